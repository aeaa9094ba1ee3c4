// The Expat binding fed a document piece by piece: begin(), feed(), end().
// Split anywhere, a document gives the skeletons the events, the value
// and the diagnostic of the whole; a failure ends it and leaves the
// document ready for the next; a call out of order is refused.

#include <algorithm>
#include <cstddef>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <cxx/parser/expat/document.hxx>
#include <cxx/parser/expat/properties.hxx>
#include <cxx/parser/non-validating/string.hxx>
#include <cxx/parser/parsing.hxx>

#include "hello-parser.hxx"
#include "recording-root.hxx"

namespace {

namespace expat = zemro::cxx::parser::expat;
using zemro::cxx::parser::parsing;
using properties = expat::properties<char>;
using test_support::recording_root;
using test_support::root_calls;
using test_support::text_pieces;

// Every call the root gets, text joined (the libraries split it where
// their input ends), and what the parse threw, printed.
struct outcome {
  std::vector<std::string> events;
  std::string thrown;
};

std::string printed(const zemro::cxx::parser::exception<char>& e) {
  std::ostringstream os;
  os << e;
  return os.str();
}

// chunk 0: one parse() of the whole; else begin(), feed() of chunk bytes
// at a time, end().
outcome parse_in_chunks(const std::string& text, std::size_t chunk,
                        const properties& p) {
  outcome o;
  recording_root r(o.events, text_pieces::joined, root_calls{true, true});
  expat::document<void, char> d(r, "urn:p", "r");
  try {
    if (chunk == 0)
      d.parse(text.data(), text.size(), "doc", p);
    else {
      d.begin("doc", p);
      for (std::size_t at = 0; at < text.size(); at += chunk)
        d.feed(text.data() + at, std::min(chunk, text.size() - at));
      d.end();
    }
  } catch (const zemro::cxx::parser::exception<char>& e) {
    o.thrown = printed(e);
  }
  return o;
}

struct split_case {
  const char* name;
  std::string text;
  bool fails;
};

std::string utf16le(const std::u16string& s) {
  std::string bytes;
  for (char16_t u : s) {
    bytes += static_cast<char>(u & 0xFF);
    bytes += static_cast<char>(u >> 8);
  }
  return bytes;
}

TEST(expat_incremental, a_split_anywhere_gives_what_the_whole_gives) {
  const std::string dtd =
      "<!DOCTYPE p:r [<!ENTITY e 'ent&#233;'>"
      "<!ENTITY t '<p:i a=\"&e;\">&e;<![CDATA[&e;]]></p:i>'>"
      "<!ATTLIST p:r d CDATA 'dv' xmlns:q CDATA 'urn:q'>]>\n";
  const split_case cases[] = {
      {"tags_attributes_and_declarations",
       "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
       "<p:r xmlns:p='urn:p' a=\"1\" xmlns='urn:d'   p:b = '2'>"
       "<c x=\"y\"/><!-- a comment --><?pi data?><p:c/></p:r>\n",
       false},
      {"multibyte_characters_in_names_and_text",
       "<p:r xmlns:p='urn:p' \xc3\xa9='\xc3\xbc\xe2\x82\xac'>"
       "\xe2\x82\xac\xf0\x9d\x84\x9e text \xc3\xbc</p:r>",
       false},
      {"cdata_sections",
       "<p:r xmlns:p='urn:p'>a<![CDATA[<not a tag> & ]]]]>b"
       "<![CDATA[]]><![CDATA[\xe2\x82\xac]]></p:r>",
       false},
      {"entity_references_and_attribute_defaults",
       dtd + "<p:r xmlns:p='urn:p' a='&e;&amp;'>&e;&lt;&#x20AC;&t;</p:r>",
       false},
      {"utf16_with_declarations",
       utf16le(u"\ufeff<p:r a='1' xmlns:p='urn:p' b='\u00e9'>\U0001D11E</p:r>"),
       false},
      {"mismatched_tag", "<p:r xmlns:p='urn:p'><a>text</b></p:r>", true},
      {"cut_short", "<p:r xmlns:p='urn:p'><a>te", true},
      {"wrong_root", "<r/>", true},
      {"deeper_than_max_depth", "<p:r xmlns:p='urn:p'><a><b><c/></b></a></p:r>",
       true},
      {"a_reference_expat_skips_in_an_attribute",
       "<!DOCTYPE p:r SYSTEM 'x.dtd'>\n"
       "<p:r xmlns:p='urn:p'>\n<i a='1' b='x&amp;&e;'/></p:r>",
       true},
  };
  properties p;
  p.max_depth(3);
  for (const split_case& c : cases) {
    SCOPED_TRACE(c.name);
    outcome whole = parse_in_chunks(c.text, 0, p);
    EXPECT_EQ(!whole.thrown.empty(), c.fails) << whole.thrown;
    EXPECT_FALSE(whole.events.empty());
    for (std::size_t chunk : {std::size_t{1}, std::size_t{2}, std::size_t{3},
                              std::size_t{7}, c.text.size()}) {
      SCOPED_TRACE("chunks of " + std::to_string(chunk));
      outcome fed = parse_in_chunks(c.text, chunk, p);
      EXPECT_EQ(fed.events, whole.events);
      EXPECT_EQ(fed.thrown, whole.thrown);
    }
  }
}

TEST(expat_incremental, end_returns_the_value_of_the_root) {
  zemro::cxx::parser::non_validating::string<char> root;
  expat::document<std::string, char> d(root, "r");
  std::string text = "<r>a<!-- c -->b<![CDATA[&]]>&#x20AC;</r>";
  d.begin();
  for (char c : text)
    d.feed(&c, 1);
  EXPECT_EQ(d.end(), "ab&\xe2\x82\xac");
  EXPECT_FALSE(d.nil());
}

// ---------------------------------------------------------------------------
// Failures end the document; the next begin() starts anew.

struct stop : std::runtime_error {
  stop() : std::runtime_error("stop") {}
};

TEST(expat_incremental, a_failure_ends_the_document_and_resets_the_skeletons) {
  class throwing : public recording_root {
  public:
    void _start_element(const ro& ns, const ro& n) override {
      recording_root::_start_element(ns, n);
      if (n == "stop")
        throw stop();
    }
  } r;
  expat::document<void, char> d(r, "r");
  const std::string good = "<r><a>x</a></r>";
  const std::vector<std::string> good_events = {"pre", "start a", "chars x",
                                                "end a", "post"};

  // An error in a feed, in the end, a handler's exception: each passes
  // out as parse() passes it, with the skeletons reset.
  struct row {
    const char* name;
    std::string first;  // fed first
    std::string second; // fed next, then the end
    bool handler;       // the handler throws, not Expat
  };
  const row rows[] = {
      {"not_well_formed", "<r><a>", "</b></r>", false},
      {"cut_short", "<r><a>", "x</a>", false},
      {"handler_exception", "<r><st", "op/></r>", true},
  };
  for (const row& c : rows) {
    SCOPED_TRACE(c.name);
    r.events.clear();
    d.begin("doc");
    d.feed(c.first.data(), c.first.size());
    auto rest = [&] {
      d.feed(c.second.data(), c.second.size());
      d.end();
    };
    if (c.handler)
      EXPECT_THROW(rest(), stop);
    else
      EXPECT_THROW(rest(), parsing<char>);
    ASSERT_FALSE(r.events.empty());
    EXPECT_EQ(r.events.back(), "_reset");

    // Ended: nothing more to feed, a new document to begin.
    EXPECT_THROW(d.feed(good.data(), good.size()), std::logic_error);
    EXPECT_THROW(d.end(), std::logic_error);
    r.events.clear();
    d.begin("doc");
    d.feed(good.data(), good.size());
    d.end();
    EXPECT_EQ(r.events, good_events);
  }
}

TEST(expat_incremental, a_document_destroyed_while_fed_resets_the_skeletons) {
  recording_root r;
  {
    expat::document<void, char> d(r, "r");
    d.begin();
    d.feed("<r><a>", 6);
  }
  EXPECT_EQ(r.events, (std::vector<std::string>{"pre", "start a", "_reset"}));
}

// ---------------------------------------------------------------------------
// Calls out of order are refused and change nothing.

TEST(expat_incremental, calls_out_of_order_throw_logic_error) {
  recording_root r;
  expat::document<void, char> d(r, "r");
  const std::string good = "<r><a>x</a></r>";

  // Nothing begun.
  EXPECT_THROW(d.feed(good.data(), good.size()), std::logic_error);
  EXPECT_THROW(d.end(), std::logic_error);
  EXPECT_TRUE(r.events.empty());

  // A document being fed: no second begin, no parse; the one fed goes on.
  d.begin("doc");
  d.feed(good.data(), 6);
  EXPECT_THROW(d.begin("other"), std::logic_error);
  EXPECT_THROW(d.parse(good.data(), good.size()), std::logic_error);
  d.feed(good.data() + 6, good.size() - 6);
  d.end();
  EXPECT_EQ(r.events, (std::vector<std::string>{"pre", "start a", "chars x",
                                                "end a", "post"}));

  // Ended: the same again.
  EXPECT_THROW(d.end(), std::logic_error);
  EXPECT_THROW(d.feed(good.data(), good.size()), std::logic_error);
}

TEST(expat_incremental, a_call_from_a_handler_of_the_same_document_throws) {
  class reentering : public recording_root {
  public:
    expat::document<void, char>* d = nullptr;
    void _start_element(const ro& ns, const ro& n) override {
      recording_root::_start_element(ns, n);
      d->feed("<r/>", 4);
    }
  } r;
  expat::document<void, char> d(r, "r");
  r.d = &d;
  const std::string text = "<r><a/></r>";
  d.begin();
  EXPECT_THROW(d.feed(text.data(), text.size()), std::logic_error);
  EXPECT_EQ(r.events, (std::vector<std::string>{"pre", "start a", "_reset"}));
  EXPECT_THROW(d.parse(text.data(), text.size()), std::logic_error);
}

// ---------------------------------------------------------------------------
// Two documents fed in turn on one thread: each keeps its own wiring
// check, on or off, across the other's calls.

TEST(expat_incremental, interleaved_documents_keep_their_own_wiring_check) {
  // The name has no parser: the checked document ends at its start tag,
  // the other skips it.
  hello_parser checked_p;
  hello_parser unchecked_p;
  zemro::cxx::parser::non_validating::string<char> string_p;
  checked_p.greeting_parser(string_p);
  unchecked_p.greeting_parser(string_p);
  expat::document<void, char> checked(checked_p, "hello");
  expat::document<void, char> unchecked(unchecked_p, "hello");
  properties on;
  on.check_wiring(true);

  const std::string head = "<hello><greeting>Hi</greeting>";
  const std::string tail = "<name>Ann</name></hello>";
  for (bool checked_first : {true, false}) {
    SCOPED_TRACE(checked_first ? "checked first" : "unchecked first");
    checked.begin("checked", on);
    unchecked.begin("unchecked");
    checked.feed(head.data(), head.size());
    unchecked.feed(head.data(), head.size());
    if (!checked_first) {
      unchecked.feed(tail.data(), tail.size());
      unchecked.end();
    }
    try {
      checked.feed(tail.data(), tail.size());
      checked.end();
      ADD_FAILURE() << "the checked document parsed";
    } catch (const parsing<char>& e) {
      EXPECT_EQ(printed(e), "checked:1:31 error: no parser set for element "
                            "'name' in 'hello'");
    }
    if (checked_first) {
      unchecked.feed(tail.data(), tail.size());
      unchecked.end();
    }
  }
}

} // namespace
