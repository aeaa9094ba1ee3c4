// The differential runner: positions placed in their elements under both
// conventions, the command validator's reading of a print driver's report,
// planted disagreements reported with the document and the mutation, and
// the suite's valid documents and their mutants judged alike by the XML
// library's SAX2 reader, its DOM parser, the generated print drivers
// (which validate through the SAX2 reader) and the generated validation of
// drivers made with --generate-validation, through their Expat parse.

#include <cstddef>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "differential.hxx"
#include "document-tree.hxx"
#include "element-positions.hxx"
#include "instance-generator.hxx"
#include "mutator.hxx"
#include "scratch-folder.hxx"
#include "xerces-validators.hxx"

namespace {

using namespace zemro_mutation;

const std::string top = ZEMRO_SOURCE_DIR;
const std::string fixtures = top + "/tests/mutation/fixtures";

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)),
                     std::istreambuf_iterator<char>());
}

schema_set& shop_schemas() {
  static schema_set s({{{"urn:example:shop", fixtures + "/shop.xsd"}}, {}});
  return s;
}

struct position_case {
  unsigned long line, column;
  position_kind kind;
  const char* path;
};

// <a> 1-3, <b/> 4-7, <c> 8-10, é 11, </c> 12-15, zz 16-17; then on line
// 2: <d y="1"/> 1-10, </a> 11-14.
const char* const positions_text = "<a><b/><c>\xC3\xA9</c>zz\n<d y=\"1\"/></a>";

const position_case position_cases[] = {
    // Just after what is at fault: the start tag, the content, the end tag.
    {1, 4, position_kind::after_token, "/a"},
    {1, 8, position_kind::after_token, "/a/b[1]"},
    {1, 11, position_kind::after_token, "/a/c[1]"},
    {1, 16, position_kind::after_token, "/a/c[1]"},
    {1, 18, position_kind::after_token, "/a"}, // after the text zz
    {2, 11, position_kind::after_token, "/a/d[1]"},
    {2, 15, position_kind::after_token, "/a"},
    // At the first character of what is at fault.
    {1, 1, position_kind::at_token, "/a"},
    {1, 4, position_kind::at_token, "/a/b[1]"},
    {1, 8, position_kind::at_token, "/a/c[1]"},
    {1, 12, position_kind::at_token, "/a/c[1]"},
    {1, 16, position_kind::at_token, "/a"},
    {2, 1, position_kind::at_token, "/a/d[1]"},
    {2, 11, position_kind::at_token, "/a"},
    // No position.
    {0, 0, position_kind::after_token, ""},
};

TEST(DifferentialPositions, ElementOfAPosition) {
  element_positions p(shop_schemas(), positions_text);
  for (const position_case& c : position_cases)
    EXPECT_EQ(p.at(c.line, c.column, c.kind), c.path)
        << c.line << ":" << c.column
        << (c.kind == position_kind::at_token ? " at" : " after");
}

// The XML library's own reports fall in the element at fault.
// At a token, just after an empty-element tag is its end, unless a tag
// begins there: <a><b/> <c/><d/></a>, b 4-7, c 9-12, d 13-16, </a> 17.
TEST(DifferentialPositions, EndOfAnEmptyElementAtAToken) {
  element_positions p(shop_schemas(), "<a><b/> <c/><d/></a>");
  const position_case cases[] = {
      {1, 8, position_kind::at_token, "/a/b[1]"},
      {1, 13, position_kind::at_token, "/a/d[1]"},
      {1, 17, position_kind::at_token, "/a"},
      {1, 8, position_kind::after_token, "/a/b[1]"},
  };
  for (const position_case& c : cases)
    EXPECT_EQ(p.at(c.line, c.column, c.kind), c.path) << c.column;
  // Where </a> or <d/> begins, a report of c's end names c.
  EXPECT_EQ(p.at(1, 13, position_kind::at_token, "c"), "/a/c[1]");
  EXPECT_EQ(p.at(1, 17, position_kind::at_token, "d"), "/a/d[1]");
  EXPECT_EQ(p.at(1, 17, position_kind::at_token, "a"), "/a");
}

TEST(DifferentialPositions, LibraryReportsInTheirElements) {
  schema_set& s = shop_schemas();
  std::string doc = read_file(fixtures + "/shop.xml");
  struct {
    const char* from;
    const char* to;
    const char* path;
  } cases[] = {
      {"<count>3</count>", "<count>x</count>", "/shop/item[1]/count[1]"},
      {"<empty/>", "<empty zemro=\"1\"/>", "/shop/empty[1]"},
      {"<count>1</count>", "", "/shop/item[2]"},
      {"<street>Main</street>", "zz<street>Main</street>", "/shop/address[1]"},
  };
  for (const auto& c : cases) {
    std::string text = doc;
    text.replace(text.find(c.from), std::string(c.from).size(), c.to);
    comparison r = compare(s, sax_validator(s), dom_validator(s), text,
                           "shop.xml", {c.to});
    EXPECT_TRUE(r.agree) << describe(r);
    EXPECT_FALSE(r.first.accepted);
    EXPECT_EQ(r.first.path, c.path) << describe(r);
  }
}

// A validator that gives what the reference gives, but accepts what holds
// the marker: a planted fault.
validator accepting(const validator& reference, const std::string& marker) {
  return {"planted",
          [reference, marker](const std::string& text, const std::string& id) {
            return text.find(marker) != std::string::npos
                       ? verdict()
                       : reference.run(text, id);
          },
          reference.positions};
}

TEST(DifferentialPlanted, AcceptedMutantReported) {
  schema_set& s = shop_schemas();
  document d = read_document(s, read_file(fixtures + "/shop.xml"),
                             fixtures + "/shop.xml");
  validator planted = accepting(sax_validator(s), undeclared_name);
  std::size_t reported = 0;
  for (const mutation& m : mutations_of(d, mutation_kind::rename_undeclared)) {
    std::string text = write_document(applied(d, m));
    comparison r = compare(s, sax_validator(s), planted, text, "shop.xml",
                           {m.description});
    EXPECT_FALSE(r.agree) << m.description;
    std::string line = describe(r);
    EXPECT_NE(line.find("shop.xml: " + m.description +
                        ": Xerces-C SAX2 "
                        "rejects at /"),
              std::string::npos)
        << line;
    EXPECT_NE(line.find(", planted accepts"), std::string::npos) << line;
    EXPECT_EQ(r.text, text);
    ++reported;
  }
  EXPECT_GE(reported, 5U);
  // Where the marker is absent they agree.
  comparison same = compare(s, sax_validator(s), planted,
                            read_file(fixtures + "/shop.xml"), "shop.xml", {});
  EXPECT_TRUE(same.agree) << describe(same);
}

TEST(DifferentialPlanted, OtherElementReported) {
  schema_set& s = shop_schemas();
  // Every error put at the root's start tag.
  validator at_root{"planted",
                    [&s](const std::string& text, const std::string& id) {
                      verdict v = sax_verdict(s, text, id);
                      if (!v.accepted) {
                        v.line = 2;
                        v.column = 33;
                      }
                      return v;
                    },
                    position_kind::after_token};
  std::string text = read_file(fixtures + "/shop.xml");
  text.replace(text.find("<count>3</count>"), 16, "<count>x</count>");
  comparison r =
      compare(s, sax_validator(s), at_root, text, "shop.xml", {"planted"});
  EXPECT_FALSE(r.agree);
  EXPECT_EQ(r.first.path, "/shop/item[1]/count[1]");
  EXPECT_EQ(r.second.path, "/shop");
  EXPECT_NE(describe(r).find("planted rejects at /shop (2:33"),
            std::string::npos)
      << describe(r);
}

// A child out of place is of the child or of its parent: Xerces-C reports
// a declared one at its parent's end tag, the runtime at the child.
TEST(DifferentialPlanted, ChildOutOfPlaceOfItsParent) {
  schema_set& s = shop_schemas();
  std::string text = read_file(fixtures + "/shop.xml");
  const std::string in_order = "<name>pen</name><count>3</count>";
  text.replace(text.find(in_order), in_order.size(),
               "<count>3</count><name>pen</name>");
  const unsigned long column = text.find("<count>") - text.find('\n');
  for (bool of_parent : {true, false}) {
    validator at_child{"planted",
                       [&](const std::string&, const std::string&) {
                         verdict v;
                         v.accepted = false;
                         v.line = 2;
                         v.column = column;
                         v.message = "element 'count' is not allowed here: "
                                     "expected 'name'";
                         v.of_parent = of_parent;
                         return v;
                       },
                       position_kind::at_token};
    comparison r =
        compare(s, sax_validator(s), at_child, text, "shop.xml", {"planted"});
    EXPECT_EQ(r.first.path, "/shop/item[1]") << describe(r);
    EXPECT_EQ(r.second.path, "/shop/item[1]/count[1]") << describe(r);
    EXPECT_EQ(r.agree, of_parent) << describe(r);
  }
}

TEST(DifferentialCommand, ReportStatusAndFailure) {
  schema_set& s = shop_schemas();
  test_support::scratch_folder folder("mutation");
  std::string text = read_file(fixtures + "/shop.xml");
  // sh -c script file: the script's $0 is the document's file.
  validator rejects =
      command_validator("sh",
                        {"/bin/sh", "-c",
                         "echo first >&2; echo \"$0:2:56 error: planted\" >&2; "
                         "echo \"$0:2:1 error: later\" >&2; exit 1"},
                        folder.path(), position_kind::after_token);
  verdict v = rejects.run(text, "shop.xml");
  EXPECT_FALSE(v.accepted);
  EXPECT_EQ(v.line, 2U);
  EXPECT_EQ(v.column, 56U);
  EXPECT_EQ(v.message, "planted");
  EXPECT_EQ(read_file(folder.path() + "/shop.xml"), text);

  validator accepts =
      command_validator("sh", {"/bin/sh", "-c", "exit 0"}, folder.path(),
                        position_kind::after_token);
  EXPECT_TRUE(
      compare(s, sax_validator(s), accepts, text, "shop.xml", {}).agree);

  validator broken =
      command_validator("sh", {"/bin/sh", "-c", "echo crashed >&2; exit 3"},
                        folder.path(), position_kind::after_token);
  comparison r = compare(s, sax_validator(s), broken, text, "shop.xml", {});
  EXPECT_FALSE(r.agree);
  EXPECT_NE(describe(r).find("sh failed (exit 3: crashed"), std::string::npos)
      << describe(r);
}

// Identity constraints are checked: a document the XML library refuses
// for one of them, and the other validator accepts, is a disagreement.
// Only a keyref whose key no element in its scope declares, which selects
// no node and so holds, counts as agreement with the reason.
TEST(DifferentialKnown, IdentityConstraintsAreCompared) {
  schema_set s({{{"urn:example:unique", fixtures + "/unique.xsd"}}, {}});
  test_support::scratch_folder folder("differential");
  validator accepts =
      command_validator("sh", {"/bin/sh", "-c", "exit 0"}, folder.path(),
                        position_kind::after_token);
  const auto doc = [](const std::string& items) {
    return "<list xmlns='urn:example:unique'>" + items + "<groups/></list>";
  };
  const char* const refused[] = {
      "<item code='a' name='x'/><item code='a' name='y'/>",
      "<item name='x'/><item name='x'/>",
      "<item name='x' see='z'/>",
      "<item code='a'/>",
      "<item name='x' group='g'/>",
  };
  for (const char* items : refused) {
    comparison r =
        compare(s, sax_validator(s), accepts, doc(items), "u.xml", {"planted"});
    EXPECT_FALSE(r.first.accepted) << items;
    EXPECT_FALSE(r.agree) << describe(r);
    EXPECT_TRUE(r.known.empty()) << describe(r);
  }
  comparison valid = compare(s, sax_validator(s), accepts,
                             doc("<item name='x' see='x'/>"), "u.xml", {});
  EXPECT_TRUE(valid.agree) << describe(valid);
  EXPECT_TRUE(valid.known.empty());
  comparison out_of_scope = compare(
      s, sax_validator(s), accepts,
      "<list xmlns='urn:example:unique'><item name='x'/></list>", "u.xml", {});
  EXPECT_FALSE(out_of_scope.first.accepted);
  EXPECT_TRUE(out_of_scope.agree) << describe(out_of_scope);
  EXPECT_FALSE(out_of_scope.known.empty()) << describe(out_of_scope);
}

// Xerces-C 3.2 accepts two xsi:types that do not derive from the declared
// type, which the generated validation refuses: listed, where the mutator
// says the type does not derive and the refusal says so too.
TEST(DifferentialKnown, TypesXercesTakesWronglyAreListed) {
  comparison r;
  r.agree = false;
  r.first.accepted = true;
  r.second.accepted = false;
  r.second.line = 2;
  r.second.column = 1;
  r.second.path = "/box";
  r.second.message =
      "type 'words' does not derive from the anonymous type of element 'box'";
  r.mutation = {"gave element 'box' at /box xsi:type 'words', which does "
                "not derive from its declared type"};
  EXPECT_TRUE(listed_difference(r, false));
  EXPECT_FALSE(awaits_other_checks(r));
  comparison other_step = r;
  other_step.mutation = {"set xsi:nil on non-nillable element 'box' at /box"};
  EXPECT_FALSE(listed_difference(other_step, false));
  comparison other_message = r;
  other_message.second.message = "element 'box' is not nillable";
  EXPECT_FALSE(listed_difference(other_message, false));
}

// A valid document of the suite, its schemas, and the generated print
// driver that reads it, if any (tests/skel/print/, tests/skel/real/).

// A valid document of the suite, its schemas, the generated print driver
// that reads it, if any (tests/skel/print/, tests/skel/real/), and the
// driver generated with --generate-validation (the same one for the real
// schemas, whose drivers are all made so).
struct suite_document {
  std::string name;
  std::string document;
  schema_config schemas;
  std::string driver;  // a path; empty: none
  std::string checked; // a path; empty: none
  // Its content is a lax or strict wildcard's, which the checks skip.
  bool wildcard_content = false;
};

void PrintTo(const suite_document& d, std::ostream* os) { *os << d.name; }

std::vector<suite_document> suite_documents() {
  const std::string cases = top + "/tests/skel/cases/";
  const std::string print = top + "/tests/skel/print/";
  const std::string print_bin = ZEMRO_SKEL_PRINT_BIN;
  std::vector<suite_document> r;
  // skel-print-<c>, and skel-print-checked-<c> with the checks.
  auto drivers = [&](const std::string& name, const std::string& doc,
                     const std::string& ns, const std::string& xsd,
                     const std::string& c) {
    r.push_back({name,
                 doc,
                 {{{ns, xsd}}, {}},
                 print_bin + "/skel-print-" + c,
                 print_bin + "/skel-print-checked-" + c});
  };
  for (const char* c : {"groups", "attributes", "simple-content", "recursion",
                        "derivation", "mixed", "substitution", "names",
                        "enumerations", "files", "clash", "nil"})
    drivers(c, cases + c + ".xml", "", cases + c + ".xsd", c);
  drivers("nil-level", cases + "nil-level.xml", "", cases + "nil.xsd", "nil");
  drivers("nil-spot", cases + "nil-spot.xml", "", cases + "nil.xsd", "nil");
  drivers("namespaces", cases + "namespaces.xml",
          "http://example.com/shop/2024", cases + "namespaces.xsd",
          "namespaces");
  drivers("tables", cases + "tables.xml", "urn:example:tables",
          cases + "tables.xsd", "tables");
  drivers("ready", cases + "ready.xml", "urn:example:ready",
          cases + "ready.xsd", "ready");
  drivers("hello", top + "/hello/sample/hello.xml", "",
          top + "/hello/sample/hello.xsd", "hello");
  for (const char* v : {"values", "count", "anything"})
    drivers(v, print + v + ".xml", "", print + "values.xsd", "values");
  r.back().wildcard_content = true; // anything's
  drivers("bounds", print + "bounds.xml", "", print + "bounds.xsd", "bounds");
  // Drivers made with the checks only.
  r.push_back({"facets",
               print + "facets.xml",
               {{{"", print + "facets.xsd"}}, {}},
               "",
               print_bin + "/skel-print-facets"});
  r.push_back({"facets-namespace",
               print + "facets-namespace.xml",
               {{{"urn:example:facets", print + "facets-namespace.xsd"}}, {}},
               "",
               print_bin + "/skel-print-facets-namespace"});
  // Occurrence bounds past the automaton's unrolling, counted.
  r.push_back({"counts",
               cases + "counts.xml",
               {{{"urn:counts", cases + "counts.xsd"}}, {}},
               "",
               print_bin + "/skel-print-counts"});
  r.push_back({"identity",
               cases + "identity.xml",
               {{{"urn:example:library", cases + "identity.xsd"}}, {}},
               "",
               print_bin + "/skel-print-identity"});
  r.push_back({"shop",
               fixtures + "/shop.xml",
               {{{"urn:example:shop", fixtures + "/shop.xsd"}}, {}},
               "",
               ""});
#ifdef ZEMRO_MUTATION_REAL
  const std::string xs = ZEMRO_XMLSCHEMA_SCHEMAS;
  const std::string real = top + "/tests/skel/real/";
  const std::string real_bin = ZEMRO_SKEL_REAL_BIN;
  const mapped_location xml_xsd{"http://www.w3.org/2001/xml.xsd",
                                xs + "/XML/xml_minimal.xsd"};
  r.push_back(
      {"xhtml_page",
       real + "page.html",
       {{{"http://www.w3.org/1999/xhtml", xs + "/XHTML/xhtml1-strict.xsd"}},
        {xml_xsd}},
       real_bin + "/skel-real-xhtml",
       real_bin + "/skel-real-xhtml"});
  r.push_back(
      {"wsdl_service",
       real + "service.wsdl",
       {{{"http://schemas.xmlsoap.org/wsdl/", xs + "/WSDL/wsdl.xsd"},
         {"http://schemas.xmlsoap.org/wsdl/soap/", xs + "/WSDL/wsdl-soap.xsd"}},
        {}},
       real_bin + "/skel-real-wsdl",
       real_bin + "/skel-real-wsdl"});
  r.push_back({"soap_encoded_values",
               real + "values.xml",
               {{{"http://schemas.xmlsoap.org/soap/encoding/",
                  xs + "/WSDL/soap-encoding.xsd"}},
                {}},
               real_bin + "/skel-real-soap-encoding",
               real_bin + "/skel-real-soap-encoding",
               true});
  r.push_back({"xlink_links",
               real + "links.xml",
               {{{"urn:example:links", real + "links.xsd"}},
                {{"http://www.w3.org/1999/xlink.xsd", xs + "/XLINK/xlink.xsd"},
                 xml_xsd}},
               real_bin + "/skel-real-xlink",
               real_bin + "/skel-real-xlink"});
#ifdef ZEMRO_MUTATION_DOCBOOK
  const schema_config docbook{
      {{"http://docbook.org/ns/docbook",
        std::string(ZEMRO_DOCBOOK_SCHEMAS) + "/docbook.xsd"}},
      {}};
  const std::string docbook_driver = real_bin + "/skel-real-docbook";
  r.push_back({"docbook_article", real + "article.xml", docbook, docbook_driver,
               docbook_driver});
  r.push_back({"docbook_manual_page", ZEMRO_DOCBOOK_EXAMPLE, docbook,
               docbook_driver, docbook_driver});
#endif
#endif
#ifndef ZEMRO_MUTATION_CHECKS
  // Built without the validating component: no checked drivers.
  for (suite_document& d : r)
    d.checked.clear();
#endif
  return r;
}

// The driver's command line for the schemas: it validates through the XML
// library's SAX2 reader and prints nothing but its report.
std::vector<std::string> driver_command(const std::string& driver,
                                        const schema_config& schemas) {
  std::vector<std::string> argv{driver, "--noout"};
  for (const schema_file& f : schemas.schemas)
    argv.insert(argv.end(), {"--schema", f.ns + "=" + f.path});
  for (const mapped_location& l : schemas.locations)
    argv.insert(argv.end(), {"--location-map", l.uri + "=" + l.path});
  return argv;
}

// The generated validation against Xerces-C on one mutant: they agree, or
// the disagreement is one the docs list (counted in listed), or one over
// checks not generated yet (counted in skipped); both are printed.
struct tally {
  std::size_t mutants = 0, listed = 0, skipped = 0;
};

void expect_checks_agree(const comparison& r, tally& t,
                         bool wildcard_content = false) {
  if (!r.agree && awaits_other_checks(r)) {
    ++t.skipped;
    std::cout << "not counted: " << describe(r) << "\n";
    return;
  }
  if (!r.agree && listed_difference(r, wildcard_content)) {
    ++t.listed;
    std::cout << "listed: " << describe(r) << "\n";
    return;
  }
  EXPECT_TRUE(r.agree) << describe(r);
}

// A few mutants a document, of one step and of two, fixed by the seed, so
// that the run stays within seconds.
constexpr std::size_t single_mutants = 8;
constexpr std::size_t double_mutants = 3;

class DifferentialSuite : public ::testing::TestWithParam<suite_document> {};

TEST_P(DifferentialSuite, ValidatorsAgreeOnDocumentAndMutants) {
  const suite_document& d = GetParam();
  schema_set schemas(d.schemas);
  std::string text = read_file(d.document);
  document doc = read_document(schemas, text, d.document);

  test_support::scratch_folder folder("mutation");
  std::vector<validator> others{dom_validator(schemas)};
  if (!d.driver.empty())
    others.push_back(
        command_validator("print driver", driver_command(d.driver, d.schemas),
                          folder.path(), position_kind::after_token));

  std::vector<mutant> mutants{{text, {}, false}};
  for (mutant& m : make_mutants(doc, 1, single_mutants))
    mutants.push_back(std::move(m));
  seeded_chooser c(2);
  for (std::size_t i = 0; i < double_mutants; ++i)
    mutants.push_back(make_mutant(doc, c, 2));

  validator sax = sax_validator(schemas);
  std::size_t rejected = 0;
  tally t;
  for (const mutant& m : mutants) {
    for (const validator& other : others) {
      comparison r = compare(schemas, sax, other, m.text, d.document, m.steps);
      EXPECT_TRUE(r.agree) << describe(r);
      if (m.steps.empty()) {
        EXPECT_TRUE(r.first.accepted) << describe(r);
      }
      if (m.must_invalid) {
        EXPECT_FALSE(r.first.accepted) << describe(r);
      }
      rejected += r.first.accepted ? 0 : 1;
    }
    if (!d.checked.empty())
      expect_checks_agree(
          compare(schemas, sax, generated_validation(d.checked, folder.path()),
                  m.text, d.document, m.steps),
          t, d.wildcard_content);
  }
  // The mutants are not all harmless.
  EXPECT_GT(rejected, 0U);
  std::cout << d.name << ": " << mutants.size() - 1 << " mutants, " << t.listed
            << " listed, " << t.skipped << " not counted\n";
}

INSTANTIATE_TEST_SUITE_P(Documents, DifferentialSuite,
                         ::testing::ValuesIn(suite_documents()),
                         [](const ::testing::TestParamInfo<suite_document>& i) {
                           std::string n = i.param.name;
                           for (char& ch : n)
                             if (ch == '-')
                               ch = '_';
                           return n;
                         });

// Schemas without a valid document of their own (SAML) and others: small
// instances of their global elements, of which those Xerces-C accepts are
// mutated and judged as the suite's documents are.
struct schema_case {
  std::string name;
  schema_config schemas;
  std::string checked;           // the driver with the checks; empty: none
  bool wildcard_content = false; // as for suite_document
};

void PrintTo(const schema_case& c, std::ostream* os) { *os << c.name; }

std::vector<schema_case> instance_schemas() {
  const std::string cases = top + "/tests/skel/cases/";
  const std::string print = top + "/tests/skel/print/";
  const std::string print_bin = ZEMRO_SKEL_PRINT_BIN;
  std::vector<schema_case> r;
  for (const char* c : {"substitution", "nil", "clash", "enumerations"})
    r.push_back({c,
                 {{{"", cases + c + ".xsd"}}, {}},
                 print_bin + "/skel-print-checked-" + c});
  r.push_back({"checks",
               {{{"urn:checks", print + "checks.xsd"}}, {}},
               print_bin + "/skel-print-checks"});
  r.push_back({"facets",
               {{{"", print + "facets.xsd"}}, {}},
               print_bin + "/skel-print-facets"});
#ifdef ZEMRO_MUTATION_REAL
  const std::string xs = ZEMRO_XMLSCHEMA_SCHEMAS;
  const std::string real_bin = ZEMRO_SKEL_REAL_BIN;
  r.push_back(
      {"xhtml",
       {{{"http://www.w3.org/1999/xhtml", xs + "/XHTML/xhtml1-strict.xsd"}},
        {{"http://www.w3.org/2001/xml.xsd", xs + "/XML/xml_minimal.xsd"}}},
       real_bin + "/skel-real-xhtml"});
  r.push_back(
      {"wsdl",
       {{{"http://schemas.xmlsoap.org/wsdl/", xs + "/WSDL/wsdl.xsd"},
         {"http://schemas.xmlsoap.org/wsdl/soap/", xs + "/WSDL/wsdl-soap.xsd"}},
        {}},
       real_bin + "/skel-real-wsdl"});
  r.push_back({"soap_encoding",
               {{{"http://schemas.xmlsoap.org/soap/encoding/",
                  xs + "/WSDL/soap-encoding.xsd"}},
                {}},
               real_bin + "/skel-real-soap-encoding",
               true});
#endif
#ifdef ZEMRO_MUTATION_DOCBOOK
  r.push_back({"docbook",
               {{{"http://docbook.org/ns/docbook",
                  std::string(ZEMRO_DOCBOOK_SCHEMAS) + "/docbook.xsd"}},
                {}},
               std::string(ZEMRO_SKEL_REAL_BIN) + "/skel-real-docbook"});
#endif
#ifdef ZEMRO_MUTATION_SAML
  const std::string saml = ZEMRO_SAML_SCHEMAS;
  const std::string tooling = ZEMRO_XMLTOOLING_SCHEMAS;
  r.push_back({"saml_metadata",
               {{{"urn:oasis:names:tc:SAML:2.0:metadata",
                  saml + "/saml-schema-metadata-2.0.xsd"}},
                {{"http://www.w3.org/TR/2002/REC-xmldsig-core-20020212/"
                  "xmldsig-core-schema.xsd",
                  tooling + "/xmldsig-core-schema.xsd"},
                 {"http://www.w3.org/TR/2002/REC-xmlenc-core-20021210/"
                  "xenc-schema.xsd",
                  tooling + "/xenc-schema.xsd"},
                 {"http://www.w3.org/2001/xml.xsd", tooling + "/xml.xsd"}}},
               ""});
#endif
#ifndef ZEMRO_MUTATION_CHECKS
  for (schema_case& c : r)
    c.checked.clear();
#endif
  return r;
}

// A few instances a schema, a few mutants each.
constexpr std::size_t instances_tried = 6;
constexpr std::size_t instances_mutated = 3;
constexpr std::size_t instance_mutants = 4;

class DifferentialInstances : public ::testing::TestWithParam<schema_case> {};

TEST_P(DifferentialInstances, ValidInstancesAndMutantsJudgedAlike) {
  const schema_case& c = GetParam();
  schema_set schemas(c.schemas);
  std::vector<instance> made = generate_instances(schemas, instances_tried);
  ASSERT_FALSE(made.empty());
  test_support::scratch_folder folder("mutation");
  std::size_t valid = 0;
  tally t;
  for (const instance& i : made) {
    std::string id = "instance.xml";
    document doc;
    try {
      doc = read_document(schemas, i.text, id);
    } catch (const std::runtime_error&) {
      continue; // not valid: left out, as any instance Xerces-C refuses
    }
    if (!c.checked.empty())
      expect_checks_agree(
          compare(schemas, sax_validator(schemas),
                  generated_validation(c.checked, folder.path()), i.text, id,
                  {}),
          t, c.wildcard_content);
    if (++valid > instances_mutated)
      continue;
    for (const mutant& m : make_mutants(doc, valid, instance_mutants)) {
      ++t.mutants;
      comparison r = compare(schemas, sax_validator(schemas),
                             dom_validator(schemas), m.text, id, m.steps);
      EXPECT_TRUE(r.agree) << i.root << ": " << describe(r);
      if (m.must_invalid) {
        EXPECT_FALSE(r.first.accepted) << i.root << ": " << describe(r);
      }
      if (!c.checked.empty())
        expect_checks_agree(
            compare(schemas, sax_validator(schemas),
                    generated_validation(c.checked, folder.path()), m.text, id,
                    m.steps),
            t, c.wildcard_content);
    }
  }
  // Most instances are valid as made.
  EXPECT_GE(2 * valid, made.size()) << valid << " of " << made.size();
  std::cout << c.name << ": " << valid << " instances, " << t.mutants
            << " mutants, " << t.listed << " listed, " << t.skipped
            << " not counted\n";
}

INSTANTIATE_TEST_SUITE_P(Schemas, DifferentialInstances,
                         ::testing::ValuesIn(instance_schemas()),
                         [](const ::testing::TestParamInfo<schema_case>& i) {
                           return i.param.name;
                         });

} // namespace
