// The copy drivers that zemro-skel writes with --generate-copy-impl, run
// over the print tests' documents and the real schemas' ones: each copy is
// validated by the print driver of its schema (through Xerces-C, against
// the schema given with --schema, since the copy names none), and the
// print driver must print it as it prints the original. Where the object
// model does not hold a construct of the document (docs/object-model.md),
// the difference is expected as such. Then the driver's command line:
// failures reported as the print driver reports them, several documents,
// output that cannot be written.

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "child.hxx"
#include "quiet-regex.hxx"
#include "scratch-folder.hxx"

namespace {

const std::string copy_bin = ZEMRO_SKEL_COPY_BIN;
const std::string print_bin = ZEMRO_SKEL_PRINT_BIN;
const std::string top = ZEMRO_SOURCE_DIR;

// What a copy of the document comes to.
enum class outcome {
  same,      // valid, and printed as the original is
  different, // valid, printed otherwise: the object model leaves a part out
  invalid,   // written, but not valid against the schema
  unwritten, // read, but the serialization refuses to write it
  unread     // not copied: its root has no read function
};

struct round_trip {
  const char* copy;     // skel-copy-<copy>
  const char* print;    // skel-print-<print>, in print/ or else here
  const char* document; // relative to the source tree
  const char* schema;   // URI=FILE for --schema, FILE relative to the tree
  outcome expected;
};

void PrintTo(const round_trip& c, std::ostream* os) {
  *os << c.copy << " " << c.document;
}

const round_trip round_trips[] = {
    // A repeated choice's children are a vector per child, and an
    // xs:all's children members in the schema's order: the copy writes
    // them in that order.
    {"groups", "groups", "tests/skel/cases/groups.xml",
     "=tests/skel/cases/groups.xsd", outcome::different},
    // The attribute of the attribute wildcard is left out.
    {"attributes", "attributes", "tests/skel/cases/attributes.xml",
     "=tests/skel/cases/attributes.xsd", outcome::different},
    {"simple-content", "simple-content", "tests/skel/cases/simple-content.xml",
     "=tests/skel/cases/simple-content.xsd", outcome::same},
    {"recursion", "recursion", "tests/skel/cases/recursion.xml",
     "=tests/skel/cases/recursion.xsd", outcome::same},
    {"derivation", "derivation", "tests/skel/cases/derivation.xml",
     "=tests/skel/cases/derivation.xsd", outcome::same},
    // Mixed text is joined before the children, the wildcard's element
    // left out.
    {"mixed", "mixed", "tests/skel/cases/mixed.xml",
     "=tests/skel/cases/mixed.xsd", outcome::different},
    // The members of a substitution group in a repeated place are a
    // vector each: written group member by group member.
    {"substitution", "substitution", "tests/skel/cases/substitution.xml",
     "=tests/skel/cases/substitution.xsd", outcome::different},
    {"names", "names", "tests/skel/cases/names.xml",
     "=tests/skel/cases/names.xsd", outcome::same},
    {"enumerations", "enumerations", "tests/skel/cases/enumerations.xml",
     "=tests/skel/cases/enumerations.xsd", outcome::same},
    {"files", "files", "tests/skel/cases/files.xml",
     "=tests/skel/cases/files.xsd", outcome::same},
    {"clash", "clash", "tests/skel/cases/clash.xml",
     "=tests/skel/cases/clash.xsd", outcome::same},
    // The element of the wildcard is left out.
    {"namespaces", "namespaces", "tests/skel/cases/namespaces.xml",
     "http://example.com/shop/2024=tests/skel/cases/namespaces.xsd",
     outcome::different},
    {"order", "order", "docs/examples/order/order.xml",
     "urn:example:shop=docs/examples/order/order.xsd", outcome::same},
    {"hello", "hello", "hello/sample/hello.xml", "=hello/sample/hello.xsd",
     outcome::same},
    {"tables", "tables", "tests/skel/cases/tables.xml",
     "urn:example:tables=tests/skel/cases/tables.xsd", outcome::same},
    // A nil child is an empty optional: its attributes are lost.
    {"nil", "nil", "tests/skel/cases/nil.xml", "=tests/skel/cases/nil.xsd",
     outcome::different},
    // A nil root of a simple type: no read function.
    {"nil", "nil", "tests/skel/cases/nil-level.xml",
     "=tests/skel/cases/nil.xsd", outcome::unread},
    // A nil root of a complex type is read as an object with its members'
    // first values and written so, not nil, its attributes lost.
    {"nil", "nil", "tests/skel/cases/nil-spot.xml", "=tests/skel/cases/nil.xsd",
     outcome::different},
    // A QName value is written as the prefix and name it was read as, the
    // prefix declared nowhere in the copy.
    {"values", "values", "tests/skel/print/values.xml",
     "=tests/skel/print/values.xsd", outcome::invalid},
    {"values", "values", "tests/skel/copy/qname.xml",
     "=tests/skel/print/values.xsd", outcome::invalid},
    {"values", "values", "tests/skel/print/count.xml",
     "=tests/skel/print/values.xsd", outcome::unread},
    {"values", "values", "tests/skel/print/anything.xml",
     "=tests/skel/print/values.xsd", outcome::unread},
    {"bounds", "bounds", "tests/skel/print/bounds.xml",
     "=tests/skel/print/bounds.xsd", outcome::same},
// The documents of lists.xsd and root-list.xsd have no copy: their
// roots are all of simple types, and the generator refuses a copy
// driver without a root it can read.
// ready.xml has no copy: the C++ type that ready.map gives its money
// has no ==, which the object model needs.
#ifdef ZEMRO_SKEL_COPY_FACETS
    {"facets", "facets", "tests/skel/print/facets.xml",
     "=tests/skel/print/facets.xsd", outcome::same},
    {"facets-namespace", "facets-namespace",
     "tests/skel/print/facets-namespace.xml",
     "urn:example:facets=tests/skel/print/facets-namespace.xsd", outcome::same},
#endif
};

// The print driver's output with each element's attribute lines in order
// of their text: the print driver prints attributes in document order,
// the serialization in the schema's, and XML gives their order no meaning.
std::string attributes_sorted(const std::string& printed) {
  std::istringstream in(printed);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  auto attribute = [](const std::string& line) {
    std::size_t at = line.find_first_not_of(' ');
    return at != std::string::npos && line[at] == '@';
  };
  for (std::size_t i = 0; i < lines.size();) {
    std::size_t j = i;
    while (j < lines.size() && attribute(lines[j]) &&
           lines[j].find_first_not_of(' ') == lines[i].find_first_not_of(' '))
      ++j;
    std::sort(lines.begin() + static_cast<std::ptrdiff_t>(i),
              lines.begin() + static_cast<std::ptrdiff_t>(j));
    i = j > i ? j : i + 1;
  }
  std::string r;
  for (const std::string& line : lines)
    r += line + "\n";
  return r;
}

void write_file(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  ASSERT_TRUE(out.good()) << path;
}

// Copies document with the copy driver, args before it, and checks the
// copy against expected: printed by the print driver, given args and then
// schema, as the original is printed with args alone.
void check_copy(const std::string& copy, const std::string& print,
                const std::vector<std::string>& args,
                const std::vector<std::string>& schema,
                const std::string& document, outcome expected) {
  std::vector<std::string> argv{copy};
  argv.insert(argv.end(), args.begin(), args.end());
  argv.push_back(document);
  child::outcome copied = child::run(copy, argv);
  ASSERT_TRUE(copied.exited) << child::describe(copied);
  if (expected == outcome::unread) {
    EXPECT_EQ(copied.status, 1);
    EXPECT_EQ(copied.out, "");
    EXPECT_TRUE(std::regex_match(
        copied.err,
        std::regex("^error: the object model has no read function for the "
                   "root element '[a-z-]+': it reads roots of the schemas' "
                   "complex types\n$")))
        << copied.err;
    return;
  }
  if (expected == outcome::unwritten) {
    EXPECT_EQ(copied.status, 1);
    EXPECT_EQ(copied.err.rfind("error: cannot write the document: ", 0), 0U)
        << copied.err;
    return;
  }
  ASSERT_EQ(copied.status, 0) << copied.err;
  EXPECT_EQ(copied.err, "");
  // The Expat parse reads the same objects, so it writes the same bytes;
  // it reads no schema.
  child::outcome by_expat = child::run(copy, {copy, "--expat", document});
  EXPECT_EQ(by_expat.status, 0) << by_expat.err;
  EXPECT_EQ(by_expat.out, copied.out);

  test_support::scratch_folder scratch("copy");
  const std::string again = scratch.file("copy.xml");
  write_file(again, copied.out);
  std::vector<std::string> original_argv{print};
  original_argv.insert(original_argv.end(), args.begin(), args.end());
  std::vector<std::string> copy_argv = original_argv;
  copy_argv.insert(copy_argv.end(), schema.begin(), schema.end());
  original_argv.push_back(document);
  copy_argv.push_back(again);
  child::outcome original = child::run(print, original_argv);
  child::outcome printed = child::run(print, copy_argv);
  ASSERT_EQ(original.status, 0) << original.err;
  // Valid against the schema: the print driver validates through Xerces-C.
  if (expected == outcome::invalid) {
    EXPECT_EQ(printed.status, 1) << "copy:\n" << copied.out;
    EXPECT_NE(printed.err, "");
    return;
  }
  EXPECT_EQ(printed.status, 0) << printed.err << "copy:\n" << copied.out;
  EXPECT_EQ(printed.err, "");
  if (expected == outcome::same)
    EXPECT_EQ(attributes_sorted(printed.out), attributes_sorted(original.out))
        << "copy:\n"
        << copied.out;
  else
    EXPECT_NE(attributes_sorted(printed.out), attributes_sorted(original.out))
        << "copy:\n"
        << copied.out;
}

class SkelCopy : public ::testing::TestWithParam<round_trip> {};

TEST_P(SkelCopy, ValidAndPrintedAsTheOriginal) {
  const round_trip& c = GetParam();
  std::string schema = c.schema;
  schema.insert(schema.find('=') + 1, top + "/");
  std::string print = print_bin + "/skel-print-" + c.print;
  if (!std::filesystem::exists(print))
    print = copy_bin + "/skel-print-" + c.print;
  check_copy(copy_bin + "/skel-copy-" + c.copy, print, {}, {"--schema", schema},
             top + "/" + c.document, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Documents, SkelCopy, ::testing::ValuesIn(round_trips),
                         [](const ::testing::TestParamInfo<round_trip>& i) {
                           std::string d = i.param.document;
                           d = d.substr(d.rfind('/') + 1);
                           std::string n = std::string(i.param.copy) + "_" +
                                           d.substr(0, d.rfind('.'));
                           for (char& ch : n) {
                             if (ch == '-')
                               ch = '_';
                           }
                           return n;
                         });

#ifdef ZEMRO_SKEL_COPY_REAL
const std::string real_bin = ZEMRO_SKEL_REAL_BIN;
const std::string real_sources = ZEMRO_SKEL_REAL_SOURCES;
const std::string xs = ZEMRO_XMLSCHEMA_SCHEMAS;

// A real document, its schemas given to both drivers as real-test.cxx
// gives them.
struct real_trip {
  const char* name;
  const char* driver;            // skel-copy-<driver>, skel-real-<driver>
  std::string document;          // absolute
  std::vector<std::string> args; // before the document
  outcome expected;
};

void PrintTo(const real_trip& c, std::ostream* os) { *os << c.name; }

const std::string xml_xsd =
    "http://www.w3.org/2001/xml.xsd=" + xs + "/XML/xml_minimal.xsd";

std::vector<real_trip> real_trips() {
  std::vector<real_trip> r = {
      {"xhtml_page",
       "xhtml",
       real_sources + "/page.html",
       {"--location-map", xml_xsd, "--schema",
        "http://www.w3.org/1999/xhtml=" + xs + "/XHTML/xhtml1-strict.xsd"},
       // Valid; mixed text is joined before the children, and the
       // children of repeated choices are regrouped child by child.
       outcome::different},
      {"wsdl_service",
       "wsdl",
       real_sources + "/service.wsdl",
       {"--schema", "http://schemas.xmlsoap.org/wsdl/=" + xs + "/WSDL/wsdl.xsd",
        "--schema",
        "http://schemas.xmlsoap.org/wsdl/soap/=" + xs + "/WSDL/wsdl-soap.xsd"},
       // The QName values (tns:...) are written with prefixes the copy
       // does not declare; the schema under types, wildcard content, is
       // left out.
       outcome::invalid},
      {"soap_encoded_values",
       "soap-encoding",
       real_sources + "/values.xml",
       {"--schema", "http://schemas.xmlsoap.org/soap/encoding/=" + xs +
                        "/WSDL/soap-encoding.xsd"},
       // The array's items, wildcard content, are left out.
       outcome::different},
      {"xlink_links",
       "xlink",
       real_sources + "/links.xml",
       {"--location-map",
        "http://www.w3.org/1999/xlink.xsd=" + xs + "/XLINK/xlink.xsd",
        "--location-map", xml_xsd, "--schema",
        "urn:example:links=" + real_sources + "/links.xsd"},
       // Valid; the wildcard content of see is left out.
       outcome::different},
  };
#ifdef ZEMRO_SKEL_COPY_DOCBOOK
  const std::vector<std::string> db = {
      "--schema", std::string("http://docbook.org/ns/docbook=") +
                      ZEMRO_DOCBOOK_SCHEMAS + "/docbook.xsd"};
  // Valid; as for XHTML, mixed text joined and children regrouped.
  r.push_back({"docbook_article", "docbook", real_sources + "/article.xml", db,
               outcome::different});
  r.push_back({"docbook_manual_page", "docbook", ZEMRO_DOCBOOK_EXAMPLE, db,
               outcome::different});
#endif
  return r;
}

class SkelCopyReal : public ::testing::TestWithParam<real_trip> {};

TEST_P(SkelCopyReal, ValidAndPrintedAsTheOriginal) {
  const real_trip& c = GetParam();
  check_copy(copy_bin + "/skel-copy-" + c.driver,
             real_bin + "/skel-real-" + c.driver, c.args, {}, c.document,
             c.expected);
}

INSTANTIATE_TEST_SUITE_P(Documents, SkelCopyReal,
                         ::testing::ValuesIn(real_trips()),
                         [](const ::testing::TestParamInfo<real_trip>& i) {
                           return std::string(i.param.name);
                         });
#endif

// A document that the print driver refuses the copy driver refuses with
// the same report and status, having written nothing; so are the command
// lines it cannot use (its name in the usage aside).
struct refused_case {
  const char* copy;              // skel-copy-<copy>
  const char* print;             // skel-print-<print>
  std::vector<std::string> args; // relative to the source tree
};

void PrintTo(const refused_case& c, std::ostream* os) {
  *os << c.copy;
  for (const std::string& a : c.args)
    *os << " " << a;
}

const refused_case refused_cases[] = {
    {"nil", "nil", {"tests/skel/print/nil-invalid.xml"}},
    {"values", "values", {"tests/skel/print/undeclared.xml"}},
    {"values", "values", {"tests/skel/print/invalid.xml"}},
    {"values", "values", {"tests/skel/print/no-such.xml"}},
    {"values", "values", {"tests/skel/print/not-well-formed.xml"}},
    {"values", "values", {"--expat", "tests/skel/print/not-well-formed.xml"}},
    {"mixed", "mixed", {"tests/skel/print/mixed-broken.xml"}},
    // A root that the only root of the driver is not.
    {"attributes", "attributes", {"tests/skel/cases/groups.xml"}},
    {"values", "values", {"--schema", "=nosuch.xsd", "hello/sample/hello.xml"}},
    {"values",
     "values",
     {"--expat", "--schema", "=tests/skel/print/values.xsd",
      "tests/skel/print/values.xml"}},
    {"values", "values", {}},
    {"values", "values", {"--noout", "--schema"}},
};

class SkelCopyRefused : public ::testing::TestWithParam<refused_case> {};

TEST_P(SkelCopyRefused, AsThePrintDriverReportsIt) {
  const refused_case& c = GetParam();
  const std::string copy = copy_bin + "/skel-copy-" + c.copy;
  const std::string print = print_bin + "/skel-print-" + c.print;
  std::vector<std::string> copy_args{copy};
  std::vector<std::string> print_args{print};
  copy_args.insert(copy_args.end(), c.args.begin(), c.args.end());
  print_args.insert(print_args.end(), c.args.begin(), c.args.end());
  child::options in_top;
  in_top.cwd = top;
  child::outcome copied = child::run(copy, copy_args, in_top);
  child::outcome printed = child::run(print, print_args, in_top);
  ASSERT_TRUE(copied.exited) << child::describe(copied);
  EXPECT_EQ(copied.status, 1);
  EXPECT_EQ(printed.status, 1);
  EXPECT_EQ(copied.out, "");
  ASSERT_NE(printed.err, "");
  std::string expected = printed.err;
  if (expected.rfind("usage: " + print, 0) == 0)
    expected.replace(7, print.size(), copy);
  EXPECT_EQ(copied.err, expected);
}

INSTANTIATE_TEST_SUITE_P(Documents, SkelCopyRefused,
                         ::testing::ValuesIn(refused_cases));

// Several documents in one run: each copy in turn, a failed one reported
// on a line that names it and the run going on, exit status 1 when any
// failed. With --noout the documents are read and serialized, and nothing
// is written.
TEST(SkelCopy, SeveralDocuments) {
  const std::string copy = copy_bin + "/skel-copy-values";
  child::options in_print;
  in_print.cwd = top + "/tests/skel/print";
  child::outcome one = child::run(copy, {copy, "values.xml"}, in_print);
  ASSERT_EQ(one.status, 0) << one.err;
  ASSERT_NE(one.out, "");

  const std::vector<std::string> args{"values.xml", "count.xml", "invalid.xml",
                                      "values.xml"};
  const std::string reports =
      "^count\\.xml: error: the object model has no read function for the "
      "root element 'count': it reads roots of the schemas' complex types\n"
      "/[^\n]*/invalid\\.xml:6:\\d+ error: [^\n]*'not a time'\n$";
  for (bool noout : {false, true}) {
    SCOPED_TRACE(noout ? "--noout" : "written");
    std::vector<std::string> argv{copy};
    if (noout)
      argv.emplace_back("--noout");
    argv.insert(argv.end(), args.begin(), args.end());
    child::outcome r = child::run(copy, argv, in_print);
    ASSERT_TRUE(r.exited) << child::describe(r);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, noout ? std::string() : one.out + one.out);
    EXPECT_TRUE(std::regex_match(r.err, std::regex(reports))) << r.err;
  }

  child::outcome quiet =
      child::run(copy, {copy, "--noout", "values.xml", "values.xml"}, in_print);
  EXPECT_EQ(quiet.status, 0) << quiet.err;
  EXPECT_EQ(quiet.out, "");
  EXPECT_EQ(quiet.err, "");
}

// Output that cannot be written fails the document, and the run ends at
// once: with several documents also with "io failure".
TEST(SkelCopy, OutputThatCannotBeWritten) {
  const std::string copy = copy_bin + "/skel-copy-values";
  child::options closed;
  closed.cwd = top + "/tests/skel/print";
  closed.closed_fds = {1};
  child::outcome r =
      child::run(copy, {copy, "values.xml", "values.xml"}, closed);
  ASSERT_TRUE(r.exited) << child::describe(r);
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(std::regex_match(
      r.err, std::regex("^values\\.xml: error: cannot write the document: "
                        "[^\n]*\nio failure\n$")))
      << r.err;

  child::outcome quiet =
      child::run(copy, {copy, "--noout", "values.xml"}, closed);
  EXPECT_EQ(quiet.status, 0) << quiet.err;
  EXPECT_EQ(quiet.err, "");
}

} // namespace
