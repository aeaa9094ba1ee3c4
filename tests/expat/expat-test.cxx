// The Expat binding on its own: its three sources, its diagnostics, its
// limits and refusals (the entities it does not read among them, through
// hello-expat too), handler exceptions, and reuse after a failure.

#include <cstddef>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <cxx/parser/expat/document.hxx>
#include <cxx/parser/expat/properties.hxx>
#include <cxx/parser/non-validating/string.hxx>
#include <cxx/parser/parsing.hxx>

#include "child.hxx"
#include "hello-parser.hxx"
#include "recording-root.hxx"
#include "scratch-folder.hxx"

namespace {

namespace expat = zemro::cxx::parser::expat;
using zemro::cxx::parser::parsing;
using recording = test_support::recording_root;
using properties = expat::properties<char>;

const std::string e2e = ZEMRO_E2E_FIXTURES;
const std::string hello_expat = ZEMRO_HELLO_EXPAT;

std::string printed(const zemro::cxx::parser::exception<char>& e) {
  std::ostringstream os;
  os << e;
  return os.str();
}

// The diagnostic of a parse of text that must fail, printed.
std::string failure_of(const std::string& text,
                       const properties& p = properties()) {
  recording r;
  expat::document<void, char> d(r, "r");
  try {
    d.parse(text.data(), text.size(), "doc", p);
  } catch (const parsing<char>& e) {
    EXPECT_EQ(e.diagnostics().size(), 1U);
    return printed(e);
  }
  ADD_FAILURE() << "parsed: " << text;
  return {};
}

// ---------------------------------------------------------------------------
// Sources: a file, a stream and memory, in chunks.

// Many chunks long, with multibyte characters, names and text that cross
// every chunk boundary somewhere.
std::string long_document(std::size_t names) {
  std::string s = "<r xmlns:p='urn:p'>";
  for (std::size_t i = 0; i < names; ++i)
    s += "<p:n a='" + std::to_string(i) + "'>\xc3\xa9t\xe2\x82\xac" +
         std::to_string(i) + "</p:n>\n";
  return s + "</r>";
}

std::vector<std::string> expected_events(std::size_t names) {
  std::vector<std::string> v = {"pre",
                                "attr http://www.w3.org/2000/xmlns/#p=urn:p"};
  for (std::size_t i = 0; i < names; ++i) {
    std::string n = std::to_string(i);
    v.push_back("start urn:p#n");
    v.push_back("attr a=" + n);
    v.push_back("chars \xc3\xa9t\xe2\x82\xac" + n);
    v.push_back("end urn:p#n");
    v.emplace_back("chars \n");
  }
  v.emplace_back("post");
  return v;
}

TEST(expat_sources, file_stream_and_memory_give_every_event) {
  test_support::scratch_folder dir("expat");
  const std::size_t names = 20000; // about 600 KiB, ten chunks
  std::string text = long_document(names);
  ASSERT_GT(text.size(), 8 * expat::chunk_size);
  std::string path = dir.write("long.xml", text);
  std::vector<std::string> expected = expected_events(names);

  {
    recording r;
    expat::document<void, char> d(r, "r");
    d.parse(path.c_str());
    EXPECT_EQ(r.events, expected);
  }
  {
    recording r;
    expat::document<void, char> d(r, "r");
    std::istringstream in(text);
    d.parse(in, "stream");
    EXPECT_EQ(r.events, expected);
  }
  {
    recording r;
    expat::document<void, char> d(r, "r");
    d.parse(text.data(), text.size(), "memory");
    EXPECT_EQ(r.events, expected);
  }
}

TEST(expat_sources, root_in_namespace_yields_the_value_of_post) {
  // A string root skips the declaration and the xsi attribute it filters
  // and returns its text, gathered across the comment and the CDATA.
  zemro::cxx::parser::non_validating::string<char> root;
  expat::document<std::string, char> d(root, "urn:x", "r");
  std::string text =
      "<x:r xmlns:x='urn:x' xmlns:xsi='http://www.w3.org/2001/"
      "XMLSchema-instance' xsi:type='t'>a<!-- c -->b<![CDATA[&]]></x:r>";
  EXPECT_EQ(d.parse(text.data(), text.size()), "ab&");
}

// ---------------------------------------------------------------------------
// Diagnostics: id:line:column error: message, Expat's message, the first
// error ending the parse.

TEST(expat_diagnostics, file_line_column_and_message) {
  struct row {
    const char* file;
    const char* printed; // after the file name; the column is where the
                         // offending name or token starts
  };
  const row rows[] = {
      {"not-well-formed.xml", ":2:153 error: mismatched tag"},
      {"truncated.xml", ":2:143 error: unclosed token"},
      {"empty.xml", ":1:1 error: no element found"},
      {"plain-text.txt", ":1:1 error: syntax error"},
  };
  for (const row& c : rows) {
    SCOPED_TRACE(c.file);
    std::string path = e2e + "/" + c.file;
    recording r;
    expat::document<void, char> d(r, "hello");
    try {
      d.parse(path.c_str());
      ADD_FAILURE() << "parsed";
    } catch (const parsing<char>& e) {
      EXPECT_EQ(printed(e), path + c.printed);
    }
  }
}

TEST(expat_diagnostics, the_first_error_ends_the_parse) {
  // Text after the error, even well-formed, reaches no one.
  recording r;
  expat::document<void, char> d(r, "r");
  std::string text = "<r><a></b><c>late</c></r>";
  EXPECT_THROW(d.parse(text.data(), text.size()), parsing<char>);
  EXPECT_EQ(r.events, (std::vector<std::string>{"pre", "start a", "_reset"}));
}

TEST(expat_diagnostics, a_file_that_cannot_be_read) {
  for (const std::string& path : {e2e + "/does-not-exist.xml", e2e}) {
    SCOPED_TRACE(path);
    recording r;
    expat::document<void, char> d(r, "hello");
    try {
      d.parse(path.c_str());
      ADD_FAILURE() << "parsed";
    } catch (const parsing<char>& e) {
      std::string s = printed(e);
      EXPECT_EQ(s.compare(0, 10, ":0:0 error"), 0) << s;
      EXPECT_NE(s.find(path), std::string::npos) << s;
    }
  }
}

// ---------------------------------------------------------------------------
// Safe defaults and limits.

TEST(expat_limits, an_entity_bomb_ends_with_the_amplification_error) {
  recording r;
  expat::document<void, char> d(r, "hello");
  std::string path = e2e + "/bomb.xml";
  try {
    d.parse(path.c_str());
    ADD_FAILURE() << "parsed";
  } catch (const parsing<char>& e) {
    EXPECT_NE(printed(e).find("amplification"), std::string::npos)
        << printed(e);
  }
}

TEST(expat_limits, the_amplification_limits_of_the_properties_apply) {
  // About 100 KiB of text from a 1 KiB document: within the default
  // threshold, beyond a lowered one.
  std::string text = "<!DOCTYPE r [<!ENTITY a '" + std::string(100, 'x') +
                     "'><!ENTITY b '&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;'>"
                     "<!ENTITY c '&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;'>]>"
                     "<r>&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;</r>";
  {
    recording r;
    expat::document<void, char> d(r, "r");
    d.parse(text.data(), text.size());
    EXPECT_EQ(r.events.at(1), "chars " + std::string(100000, 'x'));
  }
  properties p;
  p.amplification_threshold(4096);
  p.max_amplification(10.0F);
  EXPECT_NE(failure_of(text, p).find("amplification"), std::string::npos);
}

TEST(expat_limits, nesting_deeper_than_max_depth_ends_the_parse) {
  properties p;
  p.max_depth(3);
  std::string ok = "<r><a><b/></a></r>";
  {
    recording r;
    expat::document<void, char> d(r, "r");
    d.parse(ok.data(), ok.size(), "doc", p);
  }
  EXPECT_EQ(failure_of("<r><a><b><c/></b></a></r>", p),
            "doc:1:10 error: element nesting deeper than 3 levels");
}

TEST(expat_limits, external_entities_are_refused) {
  test_support::scratch_folder dir("expat");
  std::string secret = dir.write("secret.txt", "secret");
  std::string text =
      "<!DOCTYPE r [<!ENTITY s SYSTEM '" + secret + "'>]>\n<r>&s;</r>";
  std::string f = failure_of(text);
  EXPECT_NE(f.find("doc:2:"), std::string::npos) << f;
  EXPECT_NE(f.find("external entity '" + secret + "' not loaded"),
            std::string::npos)
      << f;
}

TEST(expat_limits, no_external_dtd_is_read) {
  test_support::scratch_folder dir("expat");
  // A DTD that would add an attribute, named by the document: not read, so
  // no attribute and no error.
  std::string dtd = dir.write("defaults.dtd", "<!ATTLIST r d CDATA 'dv'>");
  std::string text = "<!DOCTYPE r SYSTEM '" + dtd + "'><r/>";
  recording r;
  expat::document<void, char> d(r, "r");
  d.parse(text.data(), text.size());
  EXPECT_EQ(r.events, (std::vector<std::string>{"pre", "post"}));
}

// ---------------------------------------------------------------------------
// References Expat skips because the entity may be declared where it does
// not read (an external DTD subset, a parameter entity) end the parse at
// the reference; those it reports itself keep its diagnostic.

const std::string not_loaded =
    "' not loaded: the Expat binding reads no external DTD subset or "
    "parameter entity, which may declare it";

struct failing_case {
  const char* name;
  std::string text;
  std::string printed;
};

TEST(expat_unread_entities, a_reference_that_is_not_loaded_ends_the_parse) {
  const failing_case cases[] = {
      {"external_subset_in_content",
       "<!DOCTYPE r SYSTEM 'x.dtd'>\n<r>a&e;b</r>",
       "doc:2:5 error: entity 'e" + not_loaded},
      {"external_parameter_entity_in_content",
       "<!DOCTYPE r [<!ENTITY % p SYSTEM 'p.ent'>%p;]>\n<r>&e;</r>",
       "doc:2:4 error: entity 'e" + not_loaded},
      {"declared_after_an_unread_parameter_entity",
       "<!DOCTYPE r [<!ENTITY % p SYSTEM 'p.ent'>%p;<!ENTITY e 'x'>]>\n"
       "<r>&e;</r>",
       "doc:2:4 error: entity 'e" + not_loaded},
      {"declared_in_an_internal_parameter_entity",
       "<!DOCTYPE r [<!ENTITY % p '<!ENTITY e \"x\">'>%p;]>\n<r>&e;</r>",
       "doc:2:4 error: entity 'e" + not_loaded},
      {"in_an_attribute_value",
       "<!DOCTYPE r SYSTEM 'x.dtd'>\n<r a='1' b='x&amp;&#38;&e;'/>",
       "doc:2:24 error: entity 'e" + not_loaded},
      {"in_an_attribute_after_line_breaks_and_multibyte_characters",
       "<!DOCTYPE r SYSTEM 'x.dtd'>\n<r>\n<i\r\n a=\"\xc3\xa9\t&e;\"/></r>",
       "doc:4:7 error: entity 'e" + not_loaded},
      {"in_an_attribute_through_internal_entities",
       "<!DOCTYPE r SYSTEM 'x.dtd' [<!ENTITY t 'a&e;'><!ENTITY u '&t;'>]>\n"
       "<r a='&u;'/>",
       "doc:2:7 error: entity 'e" + not_loaded},
      {"in_content_through_an_internal_entity",
       "<!DOCTYPE r SYSTEM 'x.dtd' [<!ENTITY t 'a&e;b'>]>\n<r>&t;</r>",
       "doc:2:4 error: entity 'e" + not_loaded},
      {"in_a_tag_of_an_internal_entity",
       "<!DOCTYPE r SYSTEM 'x.dtd' [<!ENTITY t '<i a=\"&e;\"/>'>]>\n"
       "<r>x&t;</r>",
       "doc:2:5 error: entity 'e" + not_loaded},
      {"in_an_attribute_default",
       "<!DOCTYPE r SYSTEM 'x.dtd' [\n<!ATTLIST r a CDATA 'x&e;'>]>\n<r/>",
       "doc:2:23 error: entity 'e" + not_loaded},
      {"in_a_fixed_default_through_an_internal_entity",
       "<!DOCTYPE r SYSTEM 'x.dtd' [<!ENTITY t '&e;'>\n"
       "<!ATTLIST r a CDATA #FIXED \"&t;\">]>\n<r/>",
       "doc:2:29 error: entity 'e" + not_loaded},
      {"in_an_attribute_of_a_latin1_document",
       "<?xml version='1.0' encoding='ISO-8859-1'?>\n"
       "<!DOCTYPE r SYSTEM 'x.dtd' [<!ENTITY \xe9 'x'>]>\n"
       "<r a='\xe9&\xe9;' b='&\xe8;'/>",
       "doc:3:16 error: entity '\xc3\xa8" + not_loaded},
      // Expat's own diagnostics stay as they are.
      {"standalone_document", // Expat checks every reference itself
       "<?xml version='1.0' standalone='yes'?>\n"
       "<!DOCTYPE r SYSTEM 'x.dtd'>\n<r a='&e;'/>",
       "doc:3:1 error: undefined entity"},
      {"no_part_unread", "<!DOCTYPE r [<!ENTITY t '&e;'>]>\n<r>&t;</r>",
       "doc:2:4 error: undefined entity"},
      {"external_entity_in_an_attribute",
       "<!DOCTYPE r SYSTEM 'x.dtd' [<!ENTITY s SYSTEM 's.ent'>]>\n"
       "<r a='&s;'/>",
       "doc:2:7 error: reference to external entity in attribute"},
      {"external_entity_in_content",
       "<!DOCTYPE r SYSTEM 'x.dtd' [<!ENTITY s SYSTEM 's.ent'>]>\n"
       "<r>&s;</r>",
       "doc:2:4 error: external entity 's.ent' not loaded: the Expat binding "
       "loads no external entities"},
      {"recursive_entity_with_a_tag",
       "<!DOCTYPE r SYSTEM 'x.dtd' [<!ENTITY t '<i/>&t;'>]>\n<r>&t;</r>",
       "doc:2:4 error: recursive entity reference"},
  };
  for (const failing_case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(failure_of(c.text), c.printed);
  }
}

// The same in UTF-16 of both byte orders: a name beyond ASCII, and a
// character outside the BMP before the reference, one column.
TEST(expat_unread_entities, in_an_attribute_of_a_utf16_document) {
  const std::u16string text =
      u"<!DOCTYPE r SYSTEM 'x.dtd' [<!ENTITY \u00e9 'x'>]>\n"
      u"<r a='\U0001D11E&\u00e9;&\u00e8;'/>";
  for (bool big_endian : {false, true}) {
    SCOPED_TRACE(big_endian ? "big endian" : "little endian");
    std::string bytes;
    for (char16_t u : text) {
      char high = static_cast<char>(u >> 8);
      char low = static_cast<char>(u & 0xFF);
      bytes += big_endian ? high : low;
      bytes += big_endian ? low : high;
    }
    EXPECT_EQ(failure_of(bytes),
              "doc:2:11 error: entity '\xc3\xa8" + not_loaded);
  }
}

struct parsing_case {
  const char* name;
  std::string text;
  std::vector<std::string> events;
};

TEST(expat_unread_entities, what_is_declared_or_no_reference_still_parses) {
  const parsing_case cases[] = {
      {"external_subset_without_references",
       "<!DOCTYPE r SYSTEM 'x.dtd'><r a='&lt;&#65;'>&amp;&gt;</r>",
       {"pre", "attr a=<A", "chars &>", "post"}},
      {"internal_entities_with_an_unread_subset",
       "<!DOCTYPE r SYSTEM 'x.dtd' [<!ENTITY v 'x&#38;#38;y'>"
       "<!ENTITY t '<i b=\"&v;\">&v;</i>'>]><r a='&v;'>&t;</r>",
       {"pre", "attr a=x&y", "start i", "attr b=x&y", "chars x&y", "end i",
        "post"}},
      {"no_references_in_markup_of_entity_text",
       "<!DOCTYPE r SYSTEM 'x.dtd' [<!ENTITY t "
       "'<![CDATA[&e;]]><!--&e;--><?p &e;?>'>]><r>&t;</r>",
       {"pre", "chars &e;", "post"}},
      {"the_first_declaration_holds",
       "<!DOCTYPE r SYSTEM 'x.dtd' [<!ENTITY t 'x'><!ENTITY t '&e;'>]>"
       "<r a='&t;'>&t;</r>",
       {"pre", "attr a=x", "chars x", "post"}},
      {"a_default_of_declared_entities",
       "<!DOCTYPE r SYSTEM 'x.dtd' [<!ENTITY v 'w'>"
       "<!ATTLIST r d CDATA '&v;&lt;'>]><r/>",
       {"pre", "attr d=w<", "post"}},
  };
  for (const parsing_case& c : cases) {
    SCOPED_TRACE(c.name);
    recording r;
    expat::document<void, char> d(r, "r");
    d.parse(c.text.data(), c.text.size(), "doc");
    EXPECT_EQ(r.events, c.events);
  }
}

// hello-expat over a name whose entity would be declared where the binding
// does not read: exit status 1 and the diagnostic alone, no line with an
// empty name; without the reference the document still parses.
TEST(expat_unread_entities, hello_expat_ends_with_the_diagnostic) {
  test_support::scratch_folder dir("expat");
  struct row {
    const char* name;
    const char* doctype;
    const char* content;
    int status;
    std::string err; // after the file name, if it is there
  };
  const row rows[] = {
      {"external_subset", "<!DOCTYPE hello SYSTEM \"x.dtd\">", "&e;", 1,
       ":5:9 error: entity 'e" + not_loaded + "\n"},
      {"external_parameter_entity",
       "<!DOCTYPE hello [<!ENTITY % p SYSTEM \"p.ent\">%p;]>", "&e;", 1,
       ":5:9 error: entity 'e" + not_loaded + "\n"},
      {"external_subset_without_the_reference",
       "<!DOCTYPE hello SYSTEM \"x.dtd\">", "sun", 0, ""},
  };
  for (const row& c : rows) {
    SCOPED_TRACE(c.name);
    std::string path =
        dir.write(std::string("hello-") + c.name + ".xml",
                  std::string("<?xml version=\"1.0\"?>\n") + c.doctype +
                      "\n<hello>\n  <greeting>Hello</greeting>\n  <name>" +
                      c.content + "</name>\n</hello>\n");
    child::outcome r = child::run(hello_expat, {hello_expat, path});
    ASSERT_TRUE(r.exited) << child::describe(r);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, c.status == 0 ? "Hello, sun!\n" : path + c.err);
  }
}

// ---------------------------------------------------------------------------
// Handler exceptions and reuse.

struct stop : std::runtime_error {
  stop() : std::runtime_error("stop") {}
};

TEST(expat_handlers, a_handler_exception_stops_the_parse_and_passes_out) {
  class throwing : public recording {
  public:
    void _start_element(const ro& ns, const ro& n) override {
      recording::_start_element(ns, n);
      if (n == "b")
        throw stop();
    }
  } r;
  expat::document<void, char> d(r, "r");
  std::string text = "<r><a/><b/><c/>text</r>";
  EXPECT_THROW(d.parse(text.data(), text.size()), stop);
  EXPECT_EQ(r.events, (std::vector<std::string>{"pre", "start a", "end a",
                                                "start b", "_reset"}));
}

TEST(expat_handlers, the_same_objects_parse_again_after_failures) {
  zemro::cxx::parser::non_validating::string<char> string_p;
  hello_parser hello_p;
  hello_p.greeting_parser(string_p);
  hello_p.name_parser(string_p);
  expat::document<void, char> d(hello_p, "hello");

  for (const char* bad : {"not-well-formed.xml", "truncated.xml"}) {
    std::string path = e2e + "/" + bad;
    ::testing::internal::CaptureStderr();
    EXPECT_THROW(d.parse(path.c_str()), parsing<char>);
    ::testing::internal::GetCapturedStderr();
  }

  std::string valid = e2e + "/valid.xml";
  ::testing::internal::CaptureStderr();
  d.parse(valid.c_str());
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Hi, Ann!\nHi, Bo!\n");
}

} // namespace
