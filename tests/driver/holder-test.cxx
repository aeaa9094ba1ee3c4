// Schemas loaded once into a schema_holder and documents parsed against them
// through reusable readers, from every input form: what reaches the root
// parser, which schemas a parse may still load, what a failure leaves
// behind, and when a reader's SAX2 reader is made.

#include <cstddef>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <vector>

#include "quiet-regex.hxx"
#include "recording-root.hxx"

#include <gtest/gtest.h>

#include <xercesc/framework/MemBufInputSource.hpp>

#include <cxx/parser/exceptions.hxx>
#include <cxx/parser/expected-element.hxx>
#include <cxx/parser/parsing.hxx>
#include <cxx/parser/xerces/document.hxx>
#include <cxx/parser/xerces/flags.hxx>
#include <cxx/parser/xerces/properties.hxx>
#include <cxx/parser/xerces/reader-factory.hxx>
#include <cxx/parser/xerces/reader.hxx>
#include <cxx/parser/xerces/schema-holder.hxx>

namespace {

namespace xerces = zemro::cxx::parser::xerces;
using properties = xerces::properties<char>;
using holder = xerces::schema_holder<char>;
using reader = xerces::reader<char>;
using xerces::flags;
using zemro::cxx::parser::parsing;

const std::string dir = ZEMRO_DRIVER_FIXTURES;
const std::string e2e = ZEMRO_E2E_FIXTURES;

std::string printed(const zemro::cxx::parser::exception<char>& e) {
  std::ostringstream os;
  os << e;
  return os.str();
}

// A document with no schema location of its own: only a held grammar, or
// one the properties name, validates it and supplies its default greeting.
const std::string bare = "<hello><greeting/><name>Ann</name></hello>";
const std::vector<std::string> bare_events{
    "pre",        "start greeting", "chars Hello", "end greeting",
    "start name", "chars Ann",      "end name",    "post"};

// hello of urn:example:hello, naming its schema (ns.xsd, relative to the
// fixtures) or not.
const std::string ns_named =
    "<hello xmlns='urn:example:hello' "
    "xmlns:xsi='http://www.w3.org/2001/XMLSchema-instance' "
    "xsi:schemaLocation='urn:example:hello ns.xsd'>"
    "<greeting/><name>Ann</name></hello>";
const std::string ns_unnamed = "<hello xmlns='urn:example:hello'>"
                               "<greeting/><name>Ann</name></hello>";
const std::vector<std::string> ns_events{
    "pre",
    "attr xmlns=urn:example:hello",
    "attr http://www.w3.org/2000/xmlns/#xsi="
    "http://www.w3.org/2001/XMLSchema-instance",
    "attr http://www.w3.org/2001/XMLSchema-instance#schemaLocation="
    "urn:example:hello ns.xsd",
    "start urn:example:hello#greeting",
    "chars Hello",
    "end urn:example:hello#greeting",
    "start urn:example:hello#name",
    "chars Ann",
    "end urn:example:hello#name",
    "post"};

// Documents in memory are named as if they were in the fixtures folder, so
// that their relative schema locations resolve there.
const std::string inline_id = dir + "/inline.xml";

// Records the events; throws in the start of the element named throw_at_.
class recorder : public test_support::recording_root {
public:
  recorder() : recording_root(test_support::text_pieces::joined) {}

  void _start_element(const ro& ns, const ro& n) override {
    recording_root::_start_element(ns, n);
    if (n == throw_at_)
      throw std::runtime_error("callback failed");
  }

  // The events since the last call.
  std::vector<std::string> take() {
    std::vector<std::string> r;
    r.swap(events);
    return r;
  }

  std::string throw_at_;
};

using hello_document = xerces::document<void, char>;

// Makes the library's readers and counts them.
class counting_factory : public xerces::reader_factory {
public:
  xercesc::SAX2XMLReader* create(xercesc::MemoryManager* memory,
                                 xercesc::XMLGrammarPool* pool) const override {
    ++made_;
    return reader_factory::create(memory, pool);
  }

  mutable int made_ = 0;
};

class held : public ::testing::Test {
protected:
  // The schema of the bare document, with its default greeting.
  static void SetUpTestSuite() {
    schemas_ = new holder({dir + "/defaults.xsd"});
  }
  static void TearDownTestSuite() {
    delete schemas_;
    schemas_ = nullptr;
  }

  // What parsing text from memory through r gives: the events, or the
  // diagnostic of the failure.
  std::vector<std::string> parse(reader& r, const std::string& text,
                                 flags f = 0, const properties& p = {}) {
    hello_document& doc =
        text.find("urn:example:hello") == std::string::npos ? doc_ : ns_doc_;
    try {
      doc.parse(text.data(), text.size(), inline_id, r, f, p);
    } catch (const zemro::cxx::parser::exception<char>& e) {
      std::vector<std::string> events = root_.take();
      events.push_back("failed: " + printed(e));
      return events;
    }
    return root_.take();
  }

  // The same for the file at path.
  std::vector<std::string> parse_file(reader& r, const std::string& path,
                                      flags f = 0, const properties& p = {}) {
    try {
      doc_.parse(path.c_str(), r, f, p);
    } catch (const zemro::cxx::parser::exception<char>& e) {
      std::vector<std::string> events = root_.take();
      events.push_back("failed: " + printed(e));
      return events;
    }
    return root_.take();
  }

  static holder* schemas_;
  recorder root_;
  hello_document doc_{root_, "hello"};
  // The same root parser for hello of urn:example:hello.
  hello_document ns_doc_{root_, "urn:example:hello", "hello"};
};

holder* held::schemas_ = nullptr;

// ---------------------------------------------------------------------------
// Input forms: each one, without a reader, through a reader and through a
// holder, gives the same events; the held grammar validates the bare
// document, which names no schema.

TEST_F(held, every_input_form_with_and_without_reader_or_holder) {
  // The same document as bare.
  const std::string file = dir + "/bare.xml";

  // Without a holder the document names no schema: the properties give it.
  properties named;
  named.no_namespace_schema_location(dir + "/defaults.xsd");
  reader own(*schemas_);

  using call = std::function<void(hello_document&)>;
  struct form {
    const char* name;
    call plain;
    call through_reader;
    call through_holder;
  };
  std::istringstream s1(bare), s2(bare), s3(bare);
  xercesc::MemBufInputSource m1(reinterpret_cast<const XMLByte*>(bare.data()),
                                bare.size(), "memory", false);
  const form forms[] = {
      {"path", [&](hello_document& d) { d.parse(file.c_str(), 0, named); },
       [&](hello_document& d) { d.parse(file.c_str(), own); },
       [&](hello_document& d) { d.parse(file.c_str(), *schemas_); }},
      {"stream", [&](hello_document& d) { d.parse(s1, inline_id, 0, named); },
       [&](hello_document& d) { d.parse(s2, inline_id, own); },
       [&](hello_document& d) { d.parse(s3, inline_id, *schemas_); }},
      {"memory",
       [&](hello_document& d) {
         d.parse(bare.data(), bare.size(), inline_id, 0, named);
       },
       [&](hello_document& d) {
         d.parse(bare.data(), bare.size(), inline_id, own);
       },
       [&](hello_document& d) {
         d.parse(bare.data(), bare.size(), inline_id, *schemas_);
       }},
      {"input source", [&](hello_document& d) { d.parse(m1, 0, named); },
       [&](hello_document& d) { d.parse(m1, own); },
       [&](hello_document& d) { d.parse(m1, *schemas_); }},
  };
  for (const form& f : forms) {
    const std::pair<const char*, const call*> ways[] = {
        {"plain", &f.plain},
        {"reader", &f.through_reader},
        {"holder", &f.through_holder}};
    for (const auto& w : ways) {
      SCOPED_TRACE(std::string(f.name) + " " + w.first);
      (*w.second)(doc_);
      EXPECT_EQ(root_.take(), bare_events);
    }
  }
}

// ---------------------------------------------------------------------------
// Documents that need schemas besides the held ones.

TEST_F(held, other_schemas_load_for_their_parse_only) {
  reader r(*schemas_);
  EXPECT_EQ(parse(r, ns_named), ns_events);
  // The grammar loaded for the last document stays with it: one that only
  // uses its namespace fails as it does through a new reader.
  std::vector<std::string> after = parse(r, ns_unnamed);
  reader fresh(*schemas_);
  EXPECT_EQ(after, parse(fresh, ns_unnamed));
  ASSERT_FALSE(after.empty());
  EXPECT_EQ(after.back().compare(0, 8, "failed: "), 0) << after.back();
  // And the holder has not taken it either.
  reader other(*schemas_);
  EXPECT_EQ(parse(other, ns_unnamed), after);
}

TEST_F(held, held_schemas_only_refuses_others) {
  properties only;
  only.held_schemas_only(true);
  reader r(*schemas_);
  std::vector<std::string> refused = parse(r, ns_named, 0, only);
  // The reference is on the root element, before any of it is reported.
  ASSERT_EQ(refused.size(), 2U);
  EXPECT_EQ(refused[0], "_reset");
  EXPECT_TRUE(std::regex_match(
      refused[1],
      std::regex(
          "failed: [^\\n]*/inline\\.xml:1:\\d+ error: schema location "
          "'ns\\.xsd' not loaded: the parse takes only the schemas "
          "held by its schema_holder \\(properties::held_schemas_only\\)")))
      << refused[1];

  // The held grammar serves, also for a document that names its schema.
  EXPECT_EQ(parse(r, bare, 0, only), bare_events);
  EXPECT_EQ(parse_file(r, dir + "/defaults.xml", 0, only).back(), "post");
  // Without the setting the same reader loads the other schema again.
  EXPECT_EQ(parse(r, ns_named), ns_events);
}

// ---------------------------------------------------------------------------
// Loading the schemas.

TEST(holder_loading, schema_failures_throw_with_the_schema_position) {
  const std::pair<std::string, const char*> rows[] = {
      {e2e + "/broken.xsd",
       "[^\\n]*/broken\\.xsd:5:1 error: unexpected end "
       "of input\\n[^\\n]*/broken\\.xsd:0:0 error: [^\\n]+"},
      {dir + "/no-such.xsd",
       R"([^\n]*no-such\.xsd:0:0 error: unable to open primary document entity '[^\n]*/no-such\.xsd')"},
      // The import of a schema at a network address where nothing serves.
      {dir + "/remote-import.xsd", "[^\\n]*remote-import\\.xsd:\\d+:\\d+ "
                                   "error: [^\\n]*127\\.0\\.0\\.1:9[^\\n]*"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.first);
    try {
      holder h({e2e + "/hello.xsd", r.first});
      ADD_FAILURE() << "no exception";
    } catch (const parsing<char>& e) {
      EXPECT_TRUE(std::regex_match(printed(e), std::regex(r.second)))
          << printed(e);
    }
  }
}

TEST(holder_loading, entity_limits_apply_while_loading) {
  EXPECT_NO_THROW(holder({dir + "/entities.xsd"}));
  properties few;
  few.max_entity_expansions(100);
  try {
    holder h({dir + "/entities.xsd"}, few);
    ADD_FAILURE() << "no exception";
  } catch (const parsing<char>& e) {
    EXPECT_TRUE(std::regex_match(
        printed(e), std::regex(R"([^\n]*/entities\.xsd:0:0 error: more )"
                               R"(than 100 entity expansions)")))
        << printed(e);
  }
}

TEST(holder_loading, imports_found_through_the_properties) {
  properties p;
  p.map_schema_location("http://127.0.0.1:9/ns.xsd", dir + "/ns.xsd");
  holder h({dir + "/remote-import.xsd"}, p);
  recorder root;
  hello_document doc(root, "urn:example:wrap", "wrap");
  properties only;
  only.held_schemas_only(true);
  // The imported grammar is held too: its default greeting appears.
  doc.parse((dir + "/remote-import.xml").c_str(), h, 0, only);
  EXPECT_EQ(
      root.take(),
      (std::vector<std::string>{
          "pre", "attr xmlns=urn:example:wrap", "start urn:example:hello#hello",
          "attr xmlns=urn:example:hello", "start urn:example:hello#greeting",
          "chars Hello", "end urn:example:hello#greeting",
          "end urn:example:hello#hello", "post"}));
}

// ---------------------------------------------------------------------------
// What a parse through a reader spends and leaves behind.

TEST_F(held, expansion_budget_is_each_parse_own) {
  // entities.xml makes 11110 expansions: twice that is over the limit.
  properties p;
  p.max_entity_expansions(15000);
  reader r(*schemas_);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(
        parse_file(r, e2e + "/entities.xml", flags::dont_validate, p).back(),
        "post")
        << i;
}

TEST_F(held, every_input_form_counts_its_bytes) {
  // Text as long as the document, just past the threshold that text may
  // reach without input: it passes only if the document's bytes count.
  std::string big = "<hello><name>" +
                    std::string((std::size_t{8} << 20) + 1000, 'x') +
                    "</name></hello>";
  properties p;
  p.max_amplification(1);
  reader r;
  std::istringstream in(big);
  xercesc::MemBufInputSource source(
      reinterpret_cast<const XMLByte*>(big.data()), big.size(), "memory",
      false);
  using call = std::function<void()>;
  const std::pair<const char*, call> forms[] = {
      {"stream", [&] { doc_.parse(in, "stream", r, flags::dont_validate, p); }},
      {"memory",
       [&] {
         doc_.parse(big.data(), big.size(), "memory", r, flags::dont_validate,
                    p);
       }},
      {"input source", [&] { doc_.parse(source, r, flags::dont_validate, p); }},
  };
  for (const auto& f : forms) {
    SCOPED_TRACE(f.first);
    EXPECT_NO_THROW(f.second());
    EXPECT_EQ(root_.take().back(), "post");
  }
  // Against a text twice as long as its document the same limit holds.
  std::string bomb = "<!DOCTYPE hello [<!ENTITY x '" +
                     std::string((std::size_t{4} << 20) + 1000, 'x') +
                     "'>]><hello><name>&x;&x;&x;</name></hello>";
  EXPECT_THROW(
      doc_.parse(bomb.data(), bomb.size(), "bomb", r, flags::dont_validate, p),
      parsing<char>);
}

TEST_F(held, failures_leave_nothing_behind) {
  properties shallow;
  shallow.max_depth(1);
  properties few;
  few.max_entity_expansions(2);
  struct bad {
    const char* name;
    std::string text;
    const char* throw_at;
    flags f;
    const properties* p;
    const char* pattern;
  };
  const properties plain;
  const bad cases[] = {
      {"not well-formed", "<hello><name>Ann</greeting></hello>", "", 0, &plain,
       R"(failed: [^\n]*inline\.xml:1:\d+ error: [^\n]+)"},
      {"invalid", "<hello><farewell/></hello>", "", 0, &plain,
       R"(failed: [^\n]*inline\.xml:1:\d+ error: [^\n]*'farewell')"},
      {"over a limit", bare, "", 0, &shallow,
       "failed: [^\\n]*inline\\.xml:1:\\d+ error: element nesting deeper "
       "than 1 levels"},
      // Refused by the reader's memory manager, which the library takes
      // as memory exhausted.
      {"over the expansion budget",
       "<!DOCTYPE hello [<!ENTITY a 'x'>]><hello><name>&a;&a;&a;</name>"
       "</hello>",
       "", 0, &few,
       "failed: [^\\n]*inline\\.xml:1:\\d+ error: more than 2 entity "
       "expansions"},
      {"callback throws", bare, "name", 0, &plain, "thrown"},
      {"wrong root", "<greeting>Hi</greeting>", "", flags::dont_validate,
       &plain, "failed: expected element 'hello' instead of 'greeting'"},
  };
  reader r(*schemas_);
  for (const bad& c : cases) {
    SCOPED_TRACE(c.name);
    root_.throw_at_ = c.throw_at;
    std::vector<std::string> events;
    try {
      events = parse(r, c.text, c.f, *c.p);
    } catch (const std::runtime_error&) {
      events = root_.take();
      events.push_back("thrown");
    }
    root_.throw_at_.clear();
    ASSERT_FALSE(events.empty());
    EXPECT_TRUE(std::regex_match(events.back(), std::regex(c.pattern)))
        << events.back();
    // Every failure resets the parsers it reached.
    EXPECT_EQ(events[events.size() - 2], "_reset");
    // The next document, through the same document, reader and holder,
    // comes out as on new ones.
    EXPECT_EQ(parse(r, bare), bare_events);
  }
}

// ---------------------------------------------------------------------------
// When a reader makes its SAX2 reader.

TEST_F(held, reader_made_again_only_when_settings_change) {
  counting_factory made;
  reader r(*schemas_, made);
  properties located;
  located.no_namespace_schema_location(dir + "/defaults.xsd");
  properties limited;
  limited.max_entity_expansions(10);
  const struct {
    flags f;
    const properties* p;
    const char* text;
    const char* throw_at;
    int made;
  } steps[] = {
      {0, nullptr, bare.c_str(), "", 1},
      {0, nullptr, bare.c_str(), "", 1},
      {0, nullptr, "<hello><bad/></hello>", "", 1}, // invalid: nothing thrown
      {0, nullptr, bare.c_str(), "", 1},
      {flags::dont_validate, nullptr, bare.c_str(), "", 2},
      {flags::dont_validate | flags::load_external_entities, nullptr,
       bare.c_str(), "", 2},
      {0, nullptr, bare.c_str(), "", 3},
      {0, &located, bare.c_str(), "", 4},
      {0, &limited, bare.c_str(), "", 5},
      {0, &limited, bare.c_str(), "", 5},
      {0, &limited, bare.c_str(), "name", 5}, // throws: made again next
      {0, &limited, bare.c_str(), "", 6},
  };
  const properties none;
  int i = 0;
  for (const auto& s : steps) {
    root_.throw_at_ = s.throw_at;
    try {
      parse(r, s.text, s.f, s.p != nullptr ? *s.p : none);
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(made.made_, s.made) << "step " << i;
    ++i;
  }
}

} // namespace
