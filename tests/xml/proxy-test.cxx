/*
 * Drives the adapter between the library's SAX error callbacks and a diagnostic handler, using
 * exceptions built by hand instead of a parser. The proxy is tried over a sink, where id, position
 * and message are converted to narrow strings, and over a native handler, which gets the exception
 * itself. In both forms error and fatal raise a flag that resetErrors clears and a warning leaves
 * alone. The recorded calls are compared as whole lists, so an extra or missing call shows.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <xercesc/sax/ErrorHandler.hpp>
#include <xercesc/sax/SAXParseException.hpp>

#include <cxx/xml/error-handler.hxx>
#include <cxx/xml/sax/bits/error-handler-proxy.hxx>

#include "support.hxx"

namespace {

namespace xml = zemro::cxx::xml;
using proxy = xml::sax::bits::error_handler_proxy<char>;
using strings = std::vector<std::string>;
using xercesc::SAXParseException;
using xml_tests::with_platform;

// Records each diagnostic as "severity id:line:column message". It answers
// false to show that the proxy does not act on the answer.
class sink : public xml::error_handler<char> {
public:
  bool handle(const std::string& id, unsigned long line, unsigned long column,
              severity s, const std::string& message) override {
    // Indexed by the severity itself, so the order must follow the enumerator values 0, 1 and 2.
    static const char* const names[] = {"warning", "error", "fatal"};
    calls.push_back(std::string(names[s]) + " " + id + ":" +
                    std::to_string(line) + ":" + std::to_string(column) + " " +
                    message);
    return false;
  }

  strings calls;
};

// A library handler that records which operation got which exception.
class native_sink : public xercesc::ErrorHandler {
public:
  void warning(const SAXParseException& e) override { note("warning", e); }
  void error(const SAXParseException& e) override { note("error", e); }
  void fatalError(const SAXParseException& e) override { note("fatal", e); }
  void resetErrors() override { calls.push_back("reset"); }

  strings calls;
  // Addresses, not copies, so a test can tell the very same exception from an equal one; they are
  // valid only while the test's exceptions live.
  std::vector<const SAXParseException*> received;

private:
  void note(const char* op, const SAXParseException& e) {
    calls.push_back(op);
    received.push_back(&e);
  }
};

// XMLFileLoc is unsigned, so -1 turns into its largest value.
const XMLFileLoc unknown = static_cast<XMLFileLoc>(-1);

using proxying = with_platform;

TEST_F(proxying, converts_id_position_and_message) {
  struct row {
    const char* name;
    const XMLCh* message;
    const XMLCh* public_id;
    const XMLCh* system_id;
    XMLFileLoc line;
    XMLFileLoc column;
    std::string expected;
  };
  // A public id wins whenever it is not null, even when empty; the system id is used only without
  // one. Line and column are judged separately, so an unknown line gives 0:5. Only the largest
  // value counts as unknown: one less, 18446744073709551614, passes through, as does 2^32 + 7 =
  // 4294967303, which 32 bits would cut to 7.
  const row rows[] = {
      {"public id before system id", u"bad", u"-//pub", u"a.xml", 3, 14,
       "error -//pub:3:14 bad"},
      {"system id alone", u"bad", nullptr, u"a.xml", 3, 14,
       "error a.xml:3:14 bad"},
      {"public id alone", u"bad", u"-//pub", nullptr, 3, 14,
       "error -//pub:3:14 bad"},
      {"empty public id is still the public id", u"bad", u"", u"a.xml", 3, 14,
       "error :3:14 bad"},
      {"neither id", u"bad", nullptr, nullptr, 3, 14, "error :3:14 bad"},
      {"unknown position", u"bad", nullptr, u"a.xml", unknown, unknown,
       "error a.xml:0:0 bad"},
      {"unknown line only", u"bad", nullptr, u"a.xml", unknown, 5,
       "error a.xml:0:5 bad"},
      {"zero position", u"bad", nullptr, u"a.xml", 0, 0, "error a.xml:0:0 bad"},
      {"only -1 is unknown", u"bad", nullptr, u"a.xml", unknown - 1,
       (XMLFileLoc(1) << 32) + 7,
       "error a.xml:18446744073709551614:4294967303 bad"},
      {"null message", nullptr, nullptr, u"a.xml", 1, 2, "error a.xml:1:2 "},
      {"non-ASCII", u"caf\u00e9", nullptr, u"\u00fc.xml", 1, 2,
       "error \xc3\xbc.xml:1:2 caf\xc3\xa9"},
  };
  static_assert(sizeof(unsigned long) >= sizeof(XMLFileLoc),
                "positions pass unchanged");

  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    SAXParseException e(r.message, r.public_id, r.system_id, r.line, r.column);
    sink s;
    proxy p(s);
    // Counted once the exception and the proxy exist, so only what error() leaves behind can
    // change the number.
    long before = live();
    p.error(e);
    EXPECT_EQ(live(), before) << "a converted string was not released";
    EXPECT_EQ(s.calls, strings{r.expected});
  }
}

TEST_F(proxying, severities_and_the_failed_flag) {
  SAXParseException e(u"m", nullptr, u"a.xml", 1, 2);
  sink s;
  proxy p(s);
  EXPECT_FALSE(p.failed());

  p.warning(e);
  EXPECT_FALSE(p.failed());
  p.error(e);
  EXPECT_TRUE(p.failed());
  p.warning(e);
  EXPECT_TRUE(p.failed()) << "a warning cleared the flag";
  // Clears the flag between the two severities, so that fatalError has to raise it anew.
  p.resetErrors();
  EXPECT_FALSE(p.failed());
  p.fatalError(e);
  EXPECT_TRUE(p.failed());
  p.resetErrors();
  EXPECT_FALSE(p.failed());

  // Four calls for four diagnostics: the resets leave no trace, and the sink's false after the
  // first one did not stop the rest.
  EXPECT_EQ(s.calls, (strings{"warning a.xml:1:2 m", "error a.xml:1:2 m",
                              "warning a.xml:1:2 m", "fatal a.xml:1:2 m"}));
}

// Uses a proxy that has seen no error, so the flag can come only from the fatal.
TEST_F(proxying, fatal_alone_sets_the_flag) {
  SAXParseException e(u"m", nullptr, nullptr, 1, 2);
  sink s;
  proxy p(s);
  p.fatalError(e);
  EXPECT_TRUE(p.failed());
  EXPECT_EQ(s.calls, strings{"fatal :1:2 m"});
}

TEST_F(proxying, native_handler_gets_the_exceptions_as_they_are) {
  SAXParseException w(u"w", nullptr, u"a.xml", 1, 1);
  SAXParseException e(u"e", nullptr, u"a.xml", 2, 2);
  SAXParseException f(u"f", nullptr, u"a.xml", 3, 3);
  native_sink n;
  proxy p(n);

  p.warning(w);
  EXPECT_FALSE(p.failed());
  p.error(e);
  EXPECT_TRUE(p.failed());
  p.resetErrors();
  EXPECT_FALSE(p.failed());
  p.fatalError(f);
  EXPECT_TRUE(p.failed());

  EXPECT_EQ(n.calls, (strings{"warning", "error", "fatal"}))
      << "resetErrors must not reach the native handler";
  // Compares pointers: the handler must receive these very objects, in order, not converted or
  // copied ones.
  EXPECT_EQ(n.received, (std::vector<const SAXParseException*>{&w, &e, &f}));
}

} // namespace
