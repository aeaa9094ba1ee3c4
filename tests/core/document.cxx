// The root dispatcher: root check, bracketing of the root element and
// passing of inner events, and the expected_element diagnostic.

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <cxx/parser/document.hxx>
#include <cxx/parser/event-consumer.hxx>
#include <cxx/parser/expected-element.hxx>
#include <cxx/parser/parser.hxx>

#include "event-log.hxx"
#include "events.hxx"
#include "recorder.hxx"

namespace {

using core_test::feed;
using core_test::log_type;
using zemro::cxx::parser::document;
using zemro::cxx::parser::event_consumer;
using zemro::cxx::parser::expected_element;
using zemro::cxx::parser::parser_base;
using zemro::cxx::parser::ro_string;

// A root parser that records the runtime hooks themselves. It keeps the
// default _pre_impl() and _post_impl(), so they show up as "_pre" and
// "_post" right after their own lines. With fail set, the hook of that name
// throws.
class root_recorder : public parser_base<char> {
public:
  log_type log;
  std::string fail;

  void pre() override { note("pre"); }
  void _pre() override { note("_pre"); }
  void _post() override { note("_post"); }

  void _pre_impl() override {
    note("_pre_impl");
    parser_base<char>::_pre_impl();
  }

  void _post_impl() override {
    note("_post_impl");
    parser_base<char>::_post_impl();
  }

  void _start_element(const ro_string<char>& ns,
                      const ro_string<char>& n) override {
    log_.start(ns, n);
    check("start");
  }

  void _end_element(const ro_string<char>& ns,
                    const ro_string<char>& n) override {
    log_.end(ns, n);
    check("end");
  }

  void _attribute(const ro_string<char>& ns, const ro_string<char>& n,
                  const ro_string<char>& v) override {
    log_.attribute(ns, n, v);
    check("attr");
  }

  void _characters(const ro_string<char>& t) override {
    log_.characters(t);
    check("chars");
  }

private:
  void note(const std::string& hook) {
    log_.call(hook);
    check(hook);
  }

  void check(const std::string& hook) const {
    if (hook == fail)
      throw std::runtime_error("failed in " + hook);
  }

  test_support::event_log log_{log};
};

std::string printed(const expected_element<char>& e) {
  std::ostringstream os;
  e.print(os);
  return os.str();
}

TEST(Document, BracketsTheRootAndPassesInnerEventsOn) {
  root_recorder root;
  document<char> doc(root, "urn:r", "doc");
  event_consumer<char>& events = doc;

  // An inner element with the root's own name is just an inner element.
  const std::string markup = "<urn:r#doc a=1 urn:x#b=2>t"
                             "<urn:r#doc c=3>u</urn:r#doc>"
                             "<e></e>v</urn:r#doc>";
  const log_type expected = {
      "pre",     "_pre_impl",       "_pre",     "attr a=1",   "attr urn:x#b=2",
      "chars t", "start urn:r#doc", "attr c=3", "chars u",    "end urn:r#doc",
      "start e", "end e",           "chars v",  "_post_impl", "_post"};

  feed(events, markup);
  EXPECT_EQ(root.log, expected);

  // The depth is back at 0: the same document takes another root element.
  root.log.clear();
  feed(events, markup);
  EXPECT_EQ(root.log, expected);
}

struct wrong_root_case {
  const char* label;
  const char* expected_ns;
  const char* expected_name;
  const char* root_tag; // the start tag met, in the markup's notation
  const char* met_ns;
  const char* met_name;
  const char* diagnostic;
};

// clang-format off
const wrong_root_case wrong_roots[] = {
  {"other name", "", "hello", "greeting", "", "greeting",
   "expected element 'hello' instead of 'greeting'"},
  {"name differs in case", "", "hello", "Hello", "", "Hello",
   "expected element 'hello' instead of 'Hello'"},
  {"name is a prefix", "", "hello", "hell", "", "hell",
   "expected element 'hello' instead of 'hell'"},
  {"namespace where none expected", "", "hello", "urn:x#hello", "urn:x",
   "hello", "expected element 'hello' instead of 'urn:x#hello'"},
  {"no namespace where one expected", "urn:h", "hello", "hello", "", "hello",
   "expected element 'urn:h#hello' instead of 'hello'"},
  {"other namespace", "urn:h", "hello", "urn:x#hello", "urn:x", "hello",
   "expected element 'urn:h#hello' instead of 'urn:x#hello'"},
};
// clang-format on

TEST(Document, WrongRootThrowsBeforeTheRootParserHearsAnything) {
  for (const wrong_root_case& c : wrong_roots) {
    SCOPED_TRACE(c.label);
    root_recorder root;
    document<char> doc(root, c.expected_ns, c.expected_name);
    event_consumer<char>& events = doc;

    bool thrown = false;
    try {
      feed(events, std::string("<") + c.root_tag + ">");
    } catch (const expected_element<char>& e) {
      thrown = true;
      EXPECT_EQ(e.expected_namespace(), c.expected_ns);
      EXPECT_EQ(e.expected_name(), c.expected_name);
      EXPECT_EQ(e.encountered_namespace(), c.met_ns);
      EXPECT_EQ(e.encountered_name(), c.met_name);
      EXPECT_STREQ(e.what(), "expected element not encountered");
      EXPECT_EQ(printed(e), c.diagnostic);
    }
    EXPECT_TRUE(thrown);
    EXPECT_TRUE(root.log.empty());

    // The rejected root was counted: the next start tag is an inner one,
    // and closing the rejected root fails the same check again.
    feed(events, "<x a=1>t</x>");
    EXPECT_EQ(root.log, (log_type{"start x", "attr a=1", "chars t", "end x"}));
    EXPECT_THROW(feed(events, std::string("</") + c.root_tag + ">"),
                 expected_element<char>);
    EXPECT_EQ(root.log.size(), 4u);
  }
}

TEST(Document, WrongRootEndTagThrowsInsteadOfEndingTheRoot) {
  // clang-format off
  const struct {
    const char* label;
    const char* end_tag;
    const char* diagnostic;
  } cases[] = {
    {"other name", "/other",
     "expected element 'urn:h#hello' instead of 'other'"},
    {"other namespace", "/urn:x#hello",
     "expected element 'urn:h#hello' instead of 'urn:x#hello'"},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    root_recorder root;
    document<char> doc(root, "urn:h", "hello");
    event_consumer<char>& events = doc;

    feed(events, "<urn:h#hello>");
    bool thrown = false;
    try {
      feed(events, std::string("<") + c.end_tag + ">");
    } catch (const expected_element<char>& e) {
      thrown = true;
      EXPECT_EQ(printed(e), c.diagnostic);
    }
    EXPECT_TRUE(thrown);
    EXPECT_EQ(root.log, (log_type{"pre", "_pre_impl", "_pre"}));

    // The depth is 0 again, so the next start tag is a root start tag.
    root.log.clear();
    feed(events, "<urn:h#hello></urn:h#hello>");
    EXPECT_EQ(root.log,
              (log_type{"pre", "_pre_impl", "_pre", "_post_impl", "_post"}));
  }
}

TEST(Document, ExceptionsFromTheRootParserPassThrough) {
  const std::string markup = "<hello a=1>t<x></x></hello>";
  for (const char* hook : {"pre", "_pre_impl", "_pre", "attr", "chars", "start",
                           "end", "_post_impl", "_post"}) {
    SCOPED_TRACE(hook);
    root_recorder root;
    root.fail = hook;
    document<char> doc(root, "", "hello");
    event_consumer<char>& events = doc;

    try {
      feed(events, markup);
      ADD_FAILURE() << "nothing thrown";
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), std::string("failed in ") + hook);
    }
  }
}

// The root's own xsi:nil, noted for the binding's parse() and still passed
// to the root parser; each document starts without it.
TEST(Document, NotesWhetherTheRootIsNil) {
  const std::string xsi = "http://www.w3.org/2001/XMLSchema-instance#";
  const struct {
    std::string markup;
    bool nil;
  } cases[] = {
      {"<doc " + xsi + "nil=true></doc>", true},
      {"<doc a=1 " + xsi + "nil=1></doc>", true},
      {"<doc " + xsi + "nil=false></doc>", false},
      {"<doc nil=true></doc>", false},
      {"<doc><e " + xsi + "nil=true></e></doc>", false},
  };
  root_recorder root;
  document<char> doc(root, "", "doc");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.markup);
    // After a nil root, so that a flag left over shows.
    root.log.clear();
    feed(doc, "<doc " + xsi + "nil=true></doc>");
    ASSERT_TRUE(doc.nil());
    EXPECT_EQ(root.log,
              (log_type{"pre", "_pre_impl", "_pre", "attr " + xsi + "nil=true",
                        "_post_impl", "_post"}));
    feed(doc, c.markup);
    EXPECT_EQ(doc.nil(), c.nil);
  }

  // A parse that stopped in the middle leaves no flag either.
  feed(doc, "<doc " + xsi + "nil=true>");
  doc.reset();
  EXPECT_FALSE(doc.nil());
}

struct print_case {
  const char* expected_ns;
  const char* expected_name;
  const char* met_ns;
  const char* met_name;
  const char* text;
};

TEST(ExpectedElement, PrintsEveryNamespaceAndNameCombination) {
  // clang-format off
  const print_case cases[] = {
    {"",      "hello", "",      "",         "expected element 'hello'"},
    {"urn:h", "hello", "",      "",         "expected element 'urn:h#hello'"},
    {"",      "hello", "urn:x", "",         "expected element 'hello'"},
    {"urn:h", "hello", "urn:x", "",         "expected element 'urn:h#hello'"},
    {"",      "hello", "",      "greeting",
     "expected element 'hello' instead of 'greeting'"},
    {"",      "hello", "urn:x", "greeting",
     "expected element 'hello' instead of 'urn:x#greeting'"},
    {"urn:h", "hello", "",      "greeting",
     "expected element 'urn:h#hello' instead of 'greeting'"},
    {"urn:h", "hello", "urn:x", "greeting",
     "expected element 'urn:h#hello' instead of 'urn:x#greeting'"},
    {"",      "",      "",      "",         "expected element ''"},
  };
  // clang-format on
  for (const print_case& c : cases) {
    SCOPED_TRACE(c.text);
    expected_element<char> e(c.expected_ns, c.expected_name, c.met_ns,
                             c.met_name);
    EXPECT_EQ(printed(e), c.text);
    EXPECT_STREQ(e.what(), "expected element not encountered");

    // Stream insertion through the root reaches the same diagnostic.
    const zemro::cxx::parser::exception<char>& base = e;
    std::ostringstream os;
    os << base << std::endl;
    EXPECT_EQ(os.str(), std::string(c.text) + "\n");
  }
}

TEST(ExpectedElement, OwnsCopiesOfTheNames) {
  std::string ns("urn:h"), name("hello"), met("other");
  expected_element<char> e(ns, name, "", met);
  ns.assign("changed");
  name.assign("changed");
  met.assign("changed");
  EXPECT_EQ(printed(e), "expected element 'urn:h#hello' instead of 'other'");

  // The copy itself is what is tested.
  // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
  expected_element<char> copy(e);
  EXPECT_EQ(printed(copy), printed(e));
}

// The core tests are built with the runtime's assertions on, so the death
// tests below always run.
#ifdef NDEBUG
#error "the core tests need the runtime's assertions: build them without NDEBUG"
#endif
TEST(DocumentDeathTest, EventsOutsideTheRootBreakTheContract) {
  const struct {
    const char* label;
    void (*act)(event_consumer<char>&);
  } cases[] = {
      {"end tag", [](event_consumer<char>& c) { feed(c, "</x>"); }},
      {"text", [](event_consumer<char>& c) { feed(c, "x"); }},
      {"attribute",
       [](event_consumer<char>& c) {
         std::string none, a("a"), v("1");
         c.attribute(ro_string<char>(none), ro_string<char>(a),
                     ro_string<char>(v));
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_DEATH(
        {
          root_recorder root;
          document<char> doc(root, "", "r");
          c.act(doc);
        },
        "depth_ > 0");
  }
}

} // namespace
