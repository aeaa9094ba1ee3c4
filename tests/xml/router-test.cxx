/*
 * Drives the router's SAX callbacks by hand, with no reader or document, and compares what reaches
 * a recording consumer with a list of expected event strings. Attributes come from a fixed list
 * that reports a test failure when it is asked for more than the router needs. A second consumer
 * throws at a chosen event, to show where a callback stops. The tests also read the library's live
 * block count before and after the callbacks, so a converted string that is still held shows up as
 * a difference.
 */
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <xercesc/sax2/Attributes.hpp>

#include <cxx/parser/xerces/event-router.hxx>

#include "recording-consumer.hxx"
#include "support.hxx"

namespace {

using router = zemro::cxx::parser::xerces::event_router<char>;
using strings = std::vector<std::string>;
using xml_tests::exact_block;
using recorder = test_support::recording_consumer;
using xml_tests::with_platform;

// An attribute list in a fixed index order. The router may read only the
// namespace, local name and value by index; anything else is a failure.
class test_attributes : public xercesc::Attributes {
public:
  // The pointers are borrowed, so the strings must outlive the list; the tests pass literals. A
  // null uri or value is handed to the router as it is.
  struct attribute {
    const XMLCh* uri;
    const XMLCh* local;
    const XMLCh* value;
  };

  test_attributes() = default;
  explicit test_attributes(std::vector<attribute> a) : a_(std::move(a)) {}

  XMLSize_t getLength() const override { return a_.size(); }
  // at() makes an index at or past getLength() throw std::out_of_range instead of reading beyond
  // the vector.
  const XMLCh* getURI(const XMLSize_t i) const override { return a_.at(i).uri; }
  const XMLCh* getLocalName(const XMLSize_t i) const override {
    return a_.at(i).local;
  }
  const XMLCh* getValue(const XMLSize_t i) const override {
    return a_.at(i).value;
  }

  const XMLCh* getQName(const XMLSize_t) const override {
    return unexpected("getQName");
  }
  const XMLCh* getType(const XMLSize_t) const override {
    return unexpected("getType");
  }
  // unexpected() returns null, so this yields false, meaning not found, and leaves the index
  // argument unset.
  bool getIndex(const XMLCh* const, const XMLCh* const,
                XMLSize_t&) const override {
    return unexpected("getIndex") != nullptr;
  }
  // With the null from unexpected() this is -1, the library's not-found index; the 0 only
  // completes the expression.
  int getIndex(const XMLCh* const, const XMLCh* const) const override {
    return unexpected("getIndex") == nullptr ? -1 : 0;
  }
  bool getIndex(const XMLCh* const, XMLSize_t&) const override {
    return unexpected("getIndex") != nullptr;
  }
  int getIndex(const XMLCh* const) const override {
    return unexpected("getIndex") == nullptr ? -1 : 0;
  }
  const XMLCh* getType(const XMLCh* const, const XMLCh* const) const override {
    return unexpected("getType");
  }
  const XMLCh* getType(const XMLCh* const) const override {
    return unexpected("getType");
  }
  const XMLCh* getValue(const XMLCh* const, const XMLCh* const) const override {
    return unexpected("getValue by name");
  }
  const XMLCh* getValue(const XMLCh* const) const override {
    return unexpected("getValue by name");
  }

private:
  // ADD_FAILURE does not stop the test: the callback goes on with the null result, and the report
  // names the accessor that was called.
  static const XMLCh* unexpected(const char* what) {
    ADD_FAILURE() << "the router called Attributes::" << what;
    return nullptr;
  }

  std::vector<attribute> a_;
};

using routing = with_platform;

TEST_F(routing, start_then_attributes_in_index_order_then_end) {
  recorder r;
  router ro(r);
  test_attributes none;
  // A null and an empty namespace must give the same form, "attr a=1" and "attr b=...", with no
  // "#". The null value of c must arrive as empty text, "attr urn:y#c=".
  test_attributes three({{nullptr, u"a", u"1"},
                         {u"", u"b", u"caf\u00e9"},
                         {u"urn:y", u"c", nullptr}});

  // Taken after the router and recorder exist, so the difference covers the callbacks alone. The
  // attribute vector uses the ordinary heap and is not counted.
  long before = live();
  // The qualified name differs from the local one here, so the expected "start urn:x#root" also
  // shows that the prefix is not passed on.
  ro.startElement(u"urn:x", u"root", u"p:root", none);
  ro.startElement(u"", u"e", u"e", three);
  ro.endElement(u"", u"e", u"e");
  ro.startElement(nullptr, u"n", u"n", none);
  ro.endElement(nullptr, u"n", u"n");
  ro.endElement(u"urn:x", u"root", u"p:root");
  EXPECT_EQ(live(), before) << "a converted string was not released";

  EXPECT_EQ(r.events, (strings{"start urn:x#root", "start e", "attr a=1",
                               "attr b=caf\xc3\xa9", "attr urn:y#c=", "end e",
                               "start n", "end n", "end urn:x#root"}));
}

// Inputs sit in heap blocks of their exact size, so reading past count is
// caught by the memory checker.
TEST_F(routing, characters_take_exactly_count_units) {
  struct row {
    const char* name;
    std::u16string units;
    bool terminated;
    bool null;
    std::size_t count;
    strings expected;
  };
  // An empty expected list means no event at all, not a "chars " event without text. The euro row
  // passes 4 units and expects 6 bytes, three of them for the sign. The last row gives its length
  // explicitly to keep the units after the zero; of its 3 units only "a" may arrive.
  const row rows[] = {
      {"count 0 on text", u"abc", true, false, 0, {}},
      {"count 0 on an unterminated block", u"abc", false, false, 0, {}},
      {"count 0 on null", u"", false, true, 0, {}},
      {"count cuts the buffer", u"abcdef", true, false, 3, {"chars abc"}},
      {"count is the block", u"abc", false, false, 3, {"chars abc"}},
      {"non-ASCII", u"\u20acuro", false, false, 4, {"chars \xe2\x82\xacuro"}},
      {"zero inside the count",
       std::u16string(u"a\0b", 3),
       false,
       false,
       3,
       {"chars a"}},
  };

  for (const row& c : rows) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<XMLCh[]> block(exact_block(c.units, c.terminated));

    recorder r;
    router ro(r);
    long before = live();
    ro.characters(c.null ? nullptr : block.get(), c.count);
    EXPECT_EQ(live(), before);
    EXPECT_EQ(r.events, c.expected);
  }
}

// A consumer that fails on its n-th event, after recording it.
class failing_recorder : public recorder {
public:
  // n counts from 1, because the check runs once the event is already in the list.
  explicit failing_recorder(std::size_t n) : n_(n) {}

  void start_element(const ro& ns, const ro& name) override {
    recorder::start_element(ns, name);
    check();
  }
  void attribute(const ro& ns, const ro& name, const ro& value) override {
    recorder::attribute(ns, name, value);
    check();
  }

private:
  // With n_ = 3 and attributes a, b, c, the list grows to 1 with the start, 2 with a and 3 with b,
  // where this throws; c is never recorded.
  void check() {
    if (events.size() == n_)
      throw std::runtime_error("consumer failed");
  }

  std::size_t n_;
};

TEST_F(routing, a_consumer_failure_stops_the_callback) {
  struct row {
    const char* name;
    std::size_t fail_at;
    strings expected;
  };
  const row rows[] = {
      {"start fails: no attributes", 1, {"start e"}},
      {"second attribute fails: no third",
       3,
       {"start e", "attr a=1", "attr b=2"}},
  };
  test_attributes three(
      {{u"", u"a", u"1"}, {u"", u"b", u"2"}, {u"", u"c", u"3"}});

  for (const row& c : rows) {
    SCOPED_TRACE(c.name);
    failing_recorder r(c.fail_at);
    router ro(r);
    long before = live();
    try {
      // The exception has to travel through the router to the catch below. Reaching the next line
      // means it was swallowed or never thrown.
      ro.startElement(u"", u"e", u"e", three);
      ADD_FAILURE() << "the failure did not pass through";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "consumer failed");
    }
    // Strings converted for the failing call must be freed while the stack unwinds, or the count
    // stays above before.
    EXPECT_EQ(live(), before);
    EXPECT_EQ(r.events, c.expected);
  }
}

} // namespace
