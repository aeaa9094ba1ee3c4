// The same documents through the Xerces-C binding, not validating, and the
// Expat binding: the root parser must receive the same events, and a
// document one rejects the other rejects too.

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include <cxx/parser/document-front.hxx>
#include <cxx/parser/expat/document.hxx>
#include <cxx/parser/expected-element.hxx>
#include <cxx/parser/invalid-value.hxx>
#include <cxx/parser/parsing.hxx>
#include <cxx/parser/validating/violation.hxx>
#include <cxx/parser/xerces/document.hxx>
#include <cxx/parser/xerces/flags.hxx>

#include "recording-root.hxx"
#include "scratch-folder.hxx"

namespace fs = std::filesystem;

namespace {

using zemro::cxx::parser::expected_element;
using zemro::cxx::parser::parsing;
using recording = test_support::recording_root;

struct outcome {
  std::vector<std::string> events;
  std::string failure; // empty after a clean parse
};

struct root_name {
  std::string ns;
  std::string name;
};

template <typename Parse>
outcome run(Parse parse) {
  recording r;
  outcome o;
  try {
    parse(r);
  } catch (const expected_element<char>& e) {
    o.failure = "expected_element " + e.encountered_namespace() + "#" +
                e.encountered_name();
  } catch (const parsing<char>&) {
    o.failure = "parsing";
  }
  o.events = r.events;
  return o;
}

// Both bindings' documents are the one shared front over their own
// document_common, which programs and harnesses derive from too.
template <typename Document, typename Common>
constexpr bool built_on = std::is_base_of<Common, Document>::value&&
    std::is_base_of<zemro::cxx::parser::document_front<void, char, Common>,
                    Document>::value;
static_assert(built_on<zemro::cxx::parser::xerces::document<void, char>,
                       zemro::cxx::parser::xerces::document_common<char>>,
              "the Xerces-C document");
static_assert(built_on<zemro::cxx::parser::expat::document<void, char>,
                       zemro::cxx::parser::expat::document_common<char>>,
              "the Expat document");

outcome through_xerces(const std::string& file, const root_name& root) {
  namespace xerces = zemro::cxx::parser::xerces;
  return run([&](recording& r) {
    xerces::document<void, char> d(r, root.ns, root.name);
    d.parse(file.c_str(), xerces::flags::dont_validate);
  });
}

outcome through_expat(const std::string& file, const root_name& root) {
  namespace expat = zemro::cxx::parser::expat;
  return run([&](recording& r) {
    expat::document<void, char> d(r, root.ns, root.name);
    d.parse(file.c_str());
  });
}

// The root element the document has, from a first parse expecting none.
root_name root_of(const std::string& file) {
  recording r;
  zemro::cxx::parser::expat::document<void, char> d(r, "\x01");
  try {
    d.parse(file.c_str());
  } catch (const expected_element<char>& e) {
    return {e.encountered_namespace(), e.encountered_name()};
  } catch (const parsing<char>&) {
  }
  return {};
}

// Documents beside those of the tests and the fuzz corpora: what the
// bindings must report alike, and what neither reports.
const std::vector<std::pair<std::string, std::string>> own_documents = {
    {"declarations_among_attributes",
     "<r a='1' xmlns:p='urn:p' b='2' xmlns='urn:d' p:c='3'><p:e/><e/></r>"},
    {"declarations_only", "<r xmlns='urn:d' xmlns:p='urn:p'/>"},
    {"undeclared_default", "<r xmlns='urn:d'><e xmlns=''/></r>"},
    {"xsi_attributes",
     "<r xmlns:xsi='http://www.w3.org/2001/XMLSchema-instance'"
     " xsi:noNamespaceSchemaLocation='x.xsd'><e xsi:nil='true'"
     " xsi:type='t'/></r>"},
    {"xml_prefix", "<r xml:lang='en' xml:space='preserve'>t</r>"},
    {"cdata_comments_pis",
     "<?xml version='1.0'?><!-- c --><?pi x?><r>a<!-- c -->b<?p q?>"
     "<![CDATA[<&>]]>c</r><!-- after -->"},
    {"entities",
     "<!DOCTYPE r [<!ENTITY e 'x&amp;y'><!ENTITY t '<i a=\"1\">w</i>'>]>"
     "<r v='&e;&#65;'>&e;&lt;&#x263A;&t;</r>"},
    {"defaulted_attributes",
     "<!DOCTYPE r [<!ATTLIST r d CDATA 'dv' xmlns:q CDATA 'urn:q'>]>"
     "<r a='1' xmlns:p='urn:p'/>"},
    {"defaulted_declarations_overridden",
     "<!DOCTYPE r [<!ATTLIST r xmlns CDATA 'urn:d' e CDATA 'ev'"
     " xmlns:q CDATA 'urn:q' d CDATA 'dv'>]><r xmlns:q='urn:s' b='2'><r/></r>"},
    {"attribute_normalisation", "<r a=' x\ty\n z '\n b=\"&#10;\"/>"},
    {"line_ends", "<r>a\r\nb\rc\n</r>"},
    {"latin1", "<?xml version='1.0' encoding='ISO-8859-1'?><r a='\xe9'>\xe0"
               "</r>"},
    {"unbound_prefix", "<r><p:e/></r>"},
    {"duplicate_expanded_attribute",
     "<r xmlns:a='urn:x' xmlns:b='urn:x' a:n='1' b:n='2'/>"},
    {"truncated", "<r><e>text"},
    {"second_root", "<r/><r/>"},
    // Entities declared, if anywhere, where neither binding reads.
    {"unread_subset_in_content", "<!DOCTYPE r SYSTEM 'x.dtd'><r>a&e;b</r>"},
    {"unread_subset_in_attribute", "<!DOCTYPE r SYSTEM 'x.dtd'><r a='&e;'/>"},
    {"unread_parameter_entity_in_content",
     "<!DOCTYPE r [<!ENTITY % p SYSTEM 'p.ent'>%p;]><r>&e;</r>"},
    {"unread_subset_in_entity_tag",
     "<!DOCTYPE r SYSTEM 'x.dtd' [<!ENTITY t '<i a=\"&e;\"/>'>]><r>&t;</r>"},
    {"unread_subset_in_default",
     "<!DOCTYPE r SYSTEM 'x.dtd' [<!ATTLIST r a CDATA '&e;'>]><r/>"},
};

// The documents that are not well-formed, or too costly, by file name.
bool rejected(const std::string& file) {
  static const std::vector<std::string> names = {
      "malformed.xml",
      "binary.bin",
      "bomb.xml",
      "empty.xml",
      "not-well-formed.xml",
      "plain-text.txt",
      "truncated.xml",
      "unbound_prefix.xml",
      "duplicate_expanded_attribute.xml",
      "second_root.xml",
      "unread_subset_in_content.xml",
      "unread_subset_in_attribute.xml",
      "unread_parameter_entity_in_content.xml",
      "unread_subset_in_entity_tag.xml",
      "unread_subset_in_default.xml"};
  std::string name = fs::path(file).filename().string();
  return std::find(names.begin(), names.end(), name) != names.end();
}

// The folder of this process's own documents, removed when it ends.
const test_support::scratch_folder& own_folder() {
  static const test_support::scratch_folder folder("expat-differential");
  return folder;
}

std::vector<std::string> documents() {
  const fs::path source = ZEMRO_SOURCE_DIR;
  std::vector<std::string> files;
  for (const char* dir :
       {"tests/e2e/fixtures", "tests/driver/fixtures", "fuzz/corpus/pipeline",
        "fuzz/corpus/recursive", "fuzz/regressions/pipeline",
        "fuzz/regressions/recursive"}) {
    if (!fs::is_directory(source / dir))
      continue;
    for (const fs::directory_entry& e : fs::directory_iterator(source / dir)) {
      std::string ext = e.path().extension().string();
      if (e.is_regular_file() && ext != ".xsd" && ext != ".tsv")
        files.push_back(e.path().string());
    }
  }
  files.push_back((source / "hello/sample/hello.xml").string());
  std::sort(files.begin(), files.end());

  // Every case runs in a process of its own, which writes these files into
  // a folder of its own.
  for (const auto& d : own_documents)
    files.push_back(own_folder().write(d.first + ".xml", d.second));
  return files;
}

std::string test_name(const ::testing::TestParamInfo<std::string>& info) {
  fs::path p(info.param);
  // The own documents' folder has a new name in every process; the test's
  // name must not.
  std::string folder = p.parent_path() == fs::path(own_folder().path())
                           ? "zemro-expat-differential"
                           : p.parent_path().filename().string();
  std::string name = folder + "_" + p.filename().string();
  for (char& c : name)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
          (c >= '0' && c <= '9')))
      c = '_';
  return name + "_" + std::to_string(info.index);
}

class same_events : public ::testing::TestWithParam<std::string> {};

TEST_P(same_events, through_both_bindings) {
  const std::string& file = GetParam();
  root_name root = root_of(file);
  outcome x = through_xerces(file, root);
  outcome e = through_expat(file, root);

  // Agreeing is not enough: both must also be right about the document
  // (the fuzz regressions may be either).
  if (file.find("regressions") == std::string::npos) {
    EXPECT_EQ(e.failure, rejected(file) ? "parsing" : "");
  }
  EXPECT_EQ(x.failure, e.failure);
  if (x.failure.empty() && e.failure.empty()) {
    EXPECT_EQ(x.events, e.events);
    return;
  }

  // Rejected: the libraries may stop at different points of the text in
  // which the error lies, but what they reported before agrees.
  auto trimmed = [](std::vector<std::string> v) {
    while (!v.empty() &&
           (v.back() == "_reset" || v.back().compare(0, 6, "chars ") == 0))
      v.pop_back();
    return v;
  };
  std::vector<std::string> a = trimmed(x.events);
  std::vector<std::string> b = trimmed(e.events);
  const std::vector<std::string>& shorter = a.size() < b.size() ? a : b;
  const std::vector<std::string>& longer = a.size() < b.size() ? b : a;
  EXPECT_TRUE(std::equal(shorter.begin(), shorter.end(), longer.begin()))
      << "xerces:\n"
      << ::testing::PrintToString(x.events) << "\nexpat:\n"
      << ::testing::PrintToString(e.events);
}

INSTANTIATE_TEST_SUITE_P(documents, same_events,
                         ::testing::ValuesIn(documents()), test_name);

// What a generated check or a value parser throws from a handler ends
// either parse with one diagnostic where the reader stands: the Expat
// binding at the event's start, the Xerces-C binding after it, on the same
// line. A value parser's refusal passes the Xerces-C binding as it is.
struct thrown_case {
  const char* at;    // the event that throws: "start b", "end c", "chars x"
  bool value_error;  // invalid_value instead of a violation
  const char* expat; // the Expat parse's diagnostic
};

class throwing_root : public recording {
public:
  explicit throwing_root(const thrown_case& c) : c_(c) {}

  void _start_element(const ro& ns, const ro& n) override {
    recording::_start_element(ns, n);
    check("start " + std::string(n.data(), n.size()));
  }
  void _end_element(const ro& ns, const ro& n) override {
    recording::_end_element(ns, n);
    check("end " + std::string(n.data(), n.size()));
  }
  void _characters(const ro& t) override {
    recording::_characters(t);
    check("chars " + std::string(t.data(), t.size()));
  }

private:
  void check(const std::string& event) {
    if (event != c_.at)
      return;
    if (c_.value_error)
      throw zemro::cxx::parser::invalid_value<char>("int", "x");
    throw zemro::cxx::parser::validating::violation<char>("bad " + event);
  }

  const thrown_case& c_;
};

TEST(thrown_in_handlers, checks_become_diagnostics_at_the_position) {
  namespace xerces = zemro::cxx::parser::xerces;
  namespace expat = zemro::cxx::parser::expat;
  const std::string text = "<r>\n  <a/><b/>\n  <c>x</c>\n</r>\n";
  const thrown_case table[] = {
      {"start b", false, "doc:2:7 error: bad start b"},
      {"end c", false, "doc:3:7 error: bad end c"},
      {"chars x", false, "doc:3:6 error: bad chars x"},
      {"start b", true, "doc:2:7 error: invalid int value 'x'"},
  };
  for (const thrown_case& c : table) {
    SCOPED_TRACE(c.at);
    std::string e_text;
    unsigned long e_line = 0;
    try {
      throwing_root r(c);
      expat::document<void, char> d(r, "r");
      d.parse(text.data(), text.size(), "doc");
      ADD_FAILURE() << "Expat parsed";
    } catch (const parsing<char>& e) {
      ASSERT_EQ(e.diagnostics().size(), 1U);
      std::ostringstream o;
      o << e;
      e_text = o.str();
      e_line = e.diagnostics().front().line();
    }
    EXPECT_EQ(e_text, c.expat);
    try {
      throwing_root r(c);
      xerces::document<void, char> d(r, "r");
      d.parse(text.data(), text.size(), "doc", xerces::flags::dont_validate);
      ADD_FAILURE() << "Xerces-C parsed";
    } catch (const parsing<char>& e) {
      EXPECT_FALSE(c.value_error);
      ASSERT_EQ(e.diagnostics().size(), 1U);
      EXPECT_EQ(e.diagnostics().front().line(), e_line);
      EXPECT_EQ(e.diagnostics().front().message(), "bad " + std::string(c.at));
    } catch (const zemro::cxx::parser::invalid_value<char>& e) {
      EXPECT_TRUE(c.value_error);
      EXPECT_EQ(e.text(), "x");
    }
  }
}

} // namespace
