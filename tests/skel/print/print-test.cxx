// The drivers that zemro-skel writes with --generate-print-impl, built from
// the schemas of cases/, values.xsd and hello's, run over documents: the
// whole standard output is compared with expected/<case>.txt, the exit
// status and standard error with the table.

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

const std::string bin = ZEMRO_SKEL_PRINT_BIN;
const std::string sources = ZEMRO_SKEL_PRINT_SOURCES;
const std::string top = ZEMRO_SOURCE_DIR;

std::string read_file(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// What a driver writes for arguments it cannot use.
std::string usage(const std::string& driver) {
  return "usage: " + driver +
         " [--expat] [--noout] [--schema URI=FILE] [--location-map "
         "URI=FILE]... document.xml...\n";
}

struct print_case {
  const char* name;     // expected/<name>.txt holds the standard output
  const char* driver;   // skel-print-<driver>
  const char* document; // relative to the source tree
  int status;
  const char* err; // ECMAScript pattern for the whole standard error
};

const print_case print_cases[] = {
    // Sequences, choices and a child of a named complex type.
    {"groups", "groups", "tests/skel/cases/groups.xml", 0, ""},
    // An attribute of each kind and one that reaches the attribute
    // wildcard; through the document front of box.
    {"attributes", "attributes", "tests/skel/cases/attributes.xml", 0, ""},
    {"simple_content", "simple-content", "tests/skel/cases/simple-content.xml",
     0, ""},
    // One object serves every level of direct and mutual recursion.
    {"recursion", "recursion", "tests/skel/cases/recursion.xml", 0, ""},
    // Extension over two levels and a restriction.
    {"derivation", "derivation", "tests/skel/cases/derivation.xml", 0, ""},
    // Mixed text between the children and an element of the wildcard.
    {"mixed", "mixed", "tests/skel/cases/mixed.xml", 0, ""},
    {"substitution", "substitution", "tests/skel/cases/substitution.xml", 0,
     ""},
    // XML names printed as written, whatever their C++ names.
    {"names", "names", "tests/skel/cases/names.xml", 0, ""},
    // Enumerations as their texts, lists item by item.
    {"enumerations", "enumerations", "tests/skel/cases/enumerations.xml", 0,
     ""},
    // Headers named .hh in a folder of their own, a base in another one.
    {"files", "files", "tests/skel/cases/files.xml", 0, ""},
    {"clash", "clash", "tests/skel/cases/clash.xml", 0, ""},
    // A root in a target namespace, a look-alike of another namespace.
    {"namespaces", "namespaces", "tests/skel/cases/namespaces.xml", 0, ""},
    {"hello", "hello", "hello/sample/hello.xml", 0, ""},
    // Children and attributes found in tables: a local name in two
    // namespaces, a nil child, an extension's and its base's tables, and
    // two types sharing one layer.
    {"tables", "tables", "tests/skel/cases/tables.xml", 0, ""},
    // Nil children of simple and complex type beside empty and ordinary
    // ones; nil roots of both kinds through their fronts; nil where the
    // schema does not allow it, which the validator reports.
    {"nil", "nil", "tests/skel/cases/nil.xml", 0, ""},
    {"nil_level", "nil", "tests/skel/cases/nil-level.xml", 0, ""},
    {"nil_spot", "nil", "tests/skel/cases/nil-spot.xml", 0, ""},
    {"nil_invalid", "nil", "tests/skel/print/nil-invalid.xml", 1,
     "^[^\n]*/nil-invalid\\.xml:6:\\d+ error: 'xsi:nil' specified for "
     "non-nillable element 'plain'\n$"},
    // Every value family, xs:anyType, xsi:type, a wildcard's subtree.
    {"values", "values", "tests/skel/print/values.xml", 0, ""},
    // Without --root-element, the driver takes whichever global element
    // the document has: simple or of xs:anyType.
    {"count", "values", "tests/skel/print/count.xml", 0, ""},
    {"anything", "values", "tests/skel/print/anything.xml", 0, ""},
    // Every root through its document front: of complex type, simple and
    // of xs:anyType.
    {"values", "values-all", "tests/skel/print/values.xml", 0, ""},
    {"count", "values-all", "tests/skel/print/count.xml", 0, ""},
    {"anything", "values-all", "tests/skel/print/anything.xml", 0, ""},
    // Two roots chosen: the second one, and one that is neither.
    {"count", "values-two", "tests/skel/print/count.xml", 0, ""},
    {"empty", "values-two", "tests/skel/print/anything.xml", 1,
     "^expected element 'count' or 'values' instead of 'anything'\n$"},
    // One root chosen: the runtime's report of a wrong root.
    {"empty", "values-one", "tests/skel/print/count.xml", 1,
     "^expected element 'values' instead of 'count'\n$"},
    {"values", "values-one", "tests/skel/print/values.xml", 0, ""},
    // A root that no schema declares: the validator's report.
    {"empty", "values", "tests/skel/print/undeclared.xml", 1,
     "^[^\n]*/undeclared\\.xml:3:\\d+ error: no declaration found for "
     "element 'nothing'\n$"},
    // Invalid: what came before the error is printed, then the report.
    {"invalid", "values", "tests/skel/print/invalid.xml", 1,
     "^[^\n]*/invalid\\.xml:6:\\d+ error: [^\n]*'not a time'\n$"},
    {"empty", "values", "tests/skel/print/no-such.xml", 1,
     "^[^\n]*no-such\\.xml[^\n]*\n$"},
    // Durations whose fields reach the largest unsigned long long, seconds
    // beyond long long, years at the ends of int.
    {"bounds", "bounds", "tests/skel/print/bounds.xml", 0, ""},
    // Roots of list types print their items: dates through a document
    // front; small integers as numbers; an enumeration's texts; a nil
    // root, and the same nillable root with items; a restriction of a
    // list.
    {"root_list", "root-list", "tests/skel/print/root-list.xml", 0, ""},
    {"list_bytes", "lists", "tests/skel/print/list-bytes.xml", 0, ""},
    {"list_shades", "lists", "tests/skel/print/list-shades.xml", 0, ""},
    {"list_nil", "lists", "tests/skel/print/list-nil.xml", 0, ""},
    {"root_list", "lists", "tests/skel/print/root-list.xml", 0, ""},
    {"list_pair", "lists", "tests/skel/print/list-pair.xml", 0, ""},
    // A simple type of a type map, for elements and an attribute.
    {"ready", "ready", "tests/skel/cases/ready.xml", 0, ""},
#ifdef ZEMRO_SKEL_PRINT_FACETS
    // Values within their facets, read by checked parsers: restrictions,
    // a list, a union, anonymous types, simple content and attributes.
    {"facets", "facets", "tests/skel/print/facets.xml", 0, ""},
    {"facets_namespace", "facets-namespace",
     "tests/skel/print/facets-namespace.xml", 0, ""},
    // Roots of list types read by checked parsers.
    {"list_pair", "lists-checked", "tests/skel/print/list-pair.xml", 0, ""},
    {"list_shades", "lists-checked", "tests/skel/print/list-shades.xml", 0, ""},
#endif
};

void PrintTo(const print_case& c, std::ostream* os) {
  *os << c.driver << " " << c.document;
}

class SkelPrint : public ::testing::TestWithParam<print_case> {};

TEST_P(SkelPrint, OutputStatusAndReport) {
  const print_case& c = GetParam();
  std::string driver = bin + "/skel-print-" + c.driver;
  child::outcome r = child::run(driver, {driver, top + "/" + c.document});
  ASSERT_TRUE(r.exited) << child::describe(r);
  EXPECT_EQ(r.status, c.status) << r.err;
  std::string expected = read_file(sources + "/expected/" + c.name + ".txt");
  EXPECT_EQ(r.out, expected);
  EXPECT_TRUE(std::regex_match(r.err, std::regex(c.err)))
      << "stderr:\n"
      << r.err << "does not match:\n"
      << c.err;
}

INSTANTIATE_TEST_SUITE_P(Documents, SkelPrint, ::testing::ValuesIn(print_cases),
                         [](const ::testing::TestParamInfo<print_case>& i) {
                           std::string n =
                               std::string(i.param.driver) + "_" + i.param.name;
                           for (char& ch : n) {
                             if (ch == '-')
                               ch = '_';
                           }
                           return n + "_" + std::to_string(i.index);
                         });

// --expat: every document that its print case parses cleanly gives,
// through the Expat binding, the very output of the Xerces-C parse, both
// runs of the driver compared whole.
std::vector<print_case> clean_cases() {
  std::vector<print_case> r;
  for (const print_case& c : print_cases) {
    if (c.status == 0)
      r.push_back(c);
  }
  return r;
}

class SkelPrintExpat : public ::testing::TestWithParam<print_case> {};

TEST_P(SkelPrintExpat, SameOutputAsXerces) {
  const print_case& c = GetParam();
  std::string driver = bin + "/skel-print-" + c.driver;
  std::string document = top + "/" + c.document;
  child::outcome xerces = child::run(driver, {driver, document});
  child::outcome expat = child::run(driver, {driver, "--expat", document});
  ASSERT_TRUE(xerces.exited) << child::describe(xerces);
  ASSERT_TRUE(expat.exited) << child::describe(expat);
  EXPECT_EQ(xerces.status, 0) << xerces.err;
  EXPECT_EQ(expat.status, 0) << expat.err;
  EXPECT_NE(xerces.out, "");
  EXPECT_EQ(expat.out, xerces.out);
  EXPECT_EQ(expat.err, "");
}

INSTANTIATE_TEST_SUITE_P(Documents, SkelPrintExpat,
                         ::testing::ValuesIn(clean_cases()),
                         [](const ::testing::TestParamInfo<print_case>& i) {
                           std::string n =
                               std::string(i.param.driver) + "_" + i.param.name;
                           for (char& ch : n) {
                             if (ch == '-')
                               ch = '_';
                           }
                           return n + "_" + std::to_string(i.index);
                         });

// --schema gives the schema of a document that names none; without it
// the validator finds no declaration for the root.
TEST(SkelPrint, SchemaGivenOnTheCommandLine) {
  std::string driver = bin + "/skel-print-hello";
  std::string doc = sources + "/unnamed-schema.xml";
  child::outcome r = child::run(
      driver, {driver, "--schema", "=" + top + "/hello/sample/hello.xsd", doc});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, read_file(sources + "/expected/hello.txt"));
  EXPECT_EQ(r.err, "");

  child::outcome none = child::run(driver, {driver, doc});
  EXPECT_EQ(none.status, 1);
  EXPECT_NE(none.err.find("no declaration found for element 'hello'"),
            std::string::npos)
      << none.err;

  // A relative path is taken against the current folder, not against the
  // document's.
  child::options in_top;
  in_top.cwd = top;
  child::outcome relative =
      child::run(driver,
                 {driver, "--schema", "=hello/sample/hello.xsd",
                  "tests/skel/print/unnamed-schema.xml"},
                 in_top);
  EXPECT_EQ(relative.status, 0) << relative.err;
  EXPECT_EQ(relative.out, read_file(sources + "/expected/hello.txt"));

  // So is one in a folder whose name has white space, which the XML
  // library's list of namespaced locations would otherwise split.
  test_support::scratch_folder scratch("print");
  std::string folder = scratch.file("schema folder #1");
  std::filesystem::create_directories(folder);
  for (const char* f : {"namespaces.xsd", "namespaces-part.xsd"})
    std::filesystem::copy_file(
        top + "/tests/skel/cases/" + f, folder + "/" + f,
        std::filesystem::copy_options::overwrite_existing);
  std::string unnamed = scratch.file("namespaces-unnamed.xml");
  std::ofstream(unnamed) << std::regex_replace(
      read_file(top + "/tests/skel/cases/namespaces.xml"),
      std::regex(R"(xsi:schemaLocation="[^"]*")"), "");
  std::string namespaces = bin + "/skel-print-namespaces";
  child::options in_folder;
  in_folder.cwd = folder;
  child::outcome spaced =
      child::run(namespaces,
                 {namespaces, "--schema",
                  "http://example.com/shop/2024=namespaces.xsd", unnamed},
                 in_folder);
  EXPECT_EQ(spaced.status, 0) << spaced.err;
  EXPECT_EQ(spaced.out, read_file(sources + "/expected/namespaces.txt"));

  child::outcome bad =
      child::run(driver, {driver, "--schema", "hello.xsd", doc});
  EXPECT_EQ(bad.status, 1);
  EXPECT_EQ(bad.err, usage(driver));
}

#ifdef ZEMRO_SKEL_PRINT_FACETS
// A value that its type's facets refuse ends the parse through either
// binding. Through Expat the checked parsers alone see it, and their report
// is the whole diagnostic; through Xerces-C the validator mostly finds it
// first and reports it in its own words, naming the value, and where it
// accepts it (NaN against a bound) the checked parser refuses it there too.
TEST(SkelPrint, FacetsRefusedThroughBothParses) {
  struct refused {
    const char* driver;   // skel-print-<driver>
    const char* document; // the whole document
    const char* report;
  };
  const char* const facets = "facets";
  const char* const spaced = "facets-namespace";
  const refused cases[] = {
      {facets,
       "<facets>"
       "<item><zip>12345</zip></item>"
       "</facets>",
       "value '12345' of type 'zip' is longer than 4 characters"},
      {facets,
       "<facets>"
       "<item><qty>0</qty></item>"
       "</facets>",
       "value '0' of type 'qty' is below 1 (minInclusive)"},
      {facets,
       "<facets>"
       "<item><digit>10</digit></item>"
       "</facets>",
       "value '10' of type 'digit' is above 9 (maxInclusive)"},
      {facets,
       "<facets>"
       "<item><qtys>1 2 3 4</qtys></item>"
       "</facets>",
       "value '1 2 3 4' of type 'qtys' is longer than 3 items"},
      {facets,
       "<facets>"
       "<item><qtys>1 0</qtys></item>"
       "</facets>",
       "value '0' of type 'qty' is below 1 (minInclusive)"},
      {facets,
       "<facets>"
       "<item><either>x</either></item>"
       "</facets>",
       "value 'x' of type 'qty_or_day' is a value of none of its member "
       "types"},
      {facets,
       "<facets>"
       "<item><ratio>NaN</ratio></item>"
       "</facets>",
       "value 'NaN' of type 'ratio' is not comparable with 0 (minInclusive)"},
      {facets,
       "<facets>"
       "<item><note n=\"0\">1</note></item>"
       "</facets>",
       "value '0' of type 'digit' is below 1 (minInclusive)"},
      {facets,
       "<facets>"
       "<item><note>a</note></item>"
       "</facets>",
       "value 'a' of type 'zip' does not match pattern '[0-9]+'"},
      {facets,
       "<facets>"
       "<item price=\"1.234\"/>"
       "</facets>",
       "value '1.234' of type 'price' has more than 2 fraction digits "
       "(fractionDigits)"},
      {facets,
       "<facets>"
       "<item price=\"0\"/>"
       "</facets>",
       "value '0' of type 'price' is not above 0 (minExclusive)"},
      {facets,
       "<facets>"
       "<item since=\"2000-01-01\"/>"
       "</facets>",
       "value '2000-01-01' of type 'since' is not comparable with "
       "2000-01-01Z (minInclusive)"},
      {spaced, "<settings xmlns=\"urn:example:facets\"><modes/></settings>",
       "value '' of type 'some_modes' is shorter than 1 item"},
      {spaced,
       "<settings xmlns=\"urn:example:facets\"><modes>on up</modes>"
       "</settings>",
       "invalid mode value 'up'"},
      {spaced,
       "<settings xmlns=\"urn:example:facets\"><modes>on</modes>"
       "<either>ON</either></settings>",
       "value 'ON' of type 'lower_modes_or_int' is a value of none of its "
       "member types"},
      {spaced,
       "<settings xmlns=\"urn:example:facets\"><modes>on</modes>"
       "<either>7</either><tokens>a b c</tokens></settings>",
       "value 'a b c' of type 'two_tokens' is longer than 2 items"},
      {spaced,
       "<settings xmlns=\"urn:example:facets\"><modes>on</modes>"
       "<either>7</either><tokens>a</tokens><text>t</text>"
       "<levels>1 6</levels></settings>",
       "value '6' of type 'levels_item' is above 5 (maxInclusive)"},
  };
  test_support::scratch_folder scratch("facets");
  std::string doc = scratch.file("refused.xml");
  for (const refused& c : cases) {
    std::string driver = bin + "/skel-print-" + c.driver;
    std::string schema =
        std::string(c.driver) == facets
            ? "=" + sources + "/facets.xsd"
            : "urn:example:facets=" + sources + "/facets-namespace.xsd";
    std::ofstream(doc) << c.document << "\n";
    std::string report = c.report;
    // The offending value, quoted, which both reports name.
    std::size_t quote = report.find('\'');
    std::string value =
        report.substr(quote, report.find('\'', quote + 1) - quote + 1);
    child::outcome expat = child::run(driver, {driver, "--expat", doc});
    EXPECT_EQ(expat.status, 1) << c.document;
    // file:1:column error: report, at the value element's end tag; the
    // tests of the generated checks pin positions down.
    std::string expected_end = " error: " + report + "\n";
    EXPECT_EQ(expat.err.rfind(doc + ":1:", 0), 0U) << expat.err;
    ASSERT_GE(expat.err.size(), expected_end.size()) << expat.err;
    EXPECT_EQ(expat.err.substr(expat.err.size() - expected_end.size()),
              expected_end)
        << c.document;
    child::outcome xerces =
        child::run(driver, {driver, "--schema", schema, doc});
    EXPECT_EQ(xerces.status, 1) << c.document;
    EXPECT_NE(xerces.err.find(value), std::string::npos)
        << c.document << ": " << xerces.err;
  }
}
#endif

struct missing_schema_case {
  const char* driver; // skel-print-<driver>
  std::vector<std::string> options;
  const char* document; // in tests/skel/print, the current folder
  const char* err;      // ECMAScript pattern for the whole standard error
};

// A schema file that cannot be opened ends the run with its name before
// anything is printed, also where the document names a schema of its own,
// which the XML library would otherwise use without a word. A missing file
// of --location-map is the runtime's report where the document names the
// location.
TEST(SkelPrint, MissingSchemaFile) {
  const missing_schema_case cases[] = {
      {"hello",
       {"--schema", "=nosuch.xsd"},
       "unnamed-schema.xml",
       "^error: --schema: cannot open the schema file 'nosuch\\.xsd'\n$"},
      {"values",
       {"--schema", "=nosuch.xsd"},
       "count.xml",
       "^error: --schema: cannot open the schema file 'nosuch\\.xsd'\n$"},
      {"values",
       {"--schema", "urn:x=nosuch.xsd", "--schema", "=values.xsd"},
       "count.xml",
       "^error: --schema: cannot open the schema file 'nosuch\\.xsd'\n$"},
      {"values",
       {"--schema", "=expected"},
       "count.xml",
       "^error: --schema: cannot open the schema file 'expected'\n$"},
      {"values",
       {"--schema", "="},
       "count.xml",
       "^error: --schema: cannot open the schema file ''\n$"},
      {"values",
       {"--location-map", "values.xsd=nosuch.xsd"},
       "count.xml",
       "^[^\n]*count\\.xml:3:\\d+ error: schema location 'values\\.xsd' is "
       "mapped to 'nosuch\\.xsd', which cannot be opened\n$"},
  };
  child::options in_sources;
  in_sources.cwd = sources;
  for (const missing_schema_case& c : cases) {
    std::string driver = bin + "/skel-print-" + c.driver;
    std::vector<std::string> args{driver};
    std::string shown = c.driver;
    for (const std::string& o : c.options) {
      args.push_back(o);
      shown += " " + o;
    }
    args.emplace_back(c.document);
    SCOPED_TRACE(shown);
    child::outcome r = child::run(driver, args, in_sources);
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(std::regex_match(r.err, std::regex(c.err))) << r.err;
  }
}

// Options alone, in any order, or one that lacks its value.
TEST(SkelPrint, UsageWithoutOneDocument) {
  const std::vector<std::string> cases[] = {
      {}, {"--noout"}, {"--expat", "--noout"}, {"--noout", "--schema"}};
  std::string driver = bin + "/skel-print-groups";
  for (const std::vector<std::string>& options : cases) {
    std::vector<std::string> args{driver};
    args.insert(args.end(), options.begin(), options.end());
    SCOPED_TRACE(args.size() - 1);
    child::outcome r = child::run(driver, args);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, usage(driver));
  }
}

struct several_case {
  const char* driver;             // skel-print-<driver>
  std::vector<std::string> args;  // options and documents, in print/
  std::vector<const char*> shown; // expected/<name>.txt of each document
  int status;
  const char* err; // ECMAScript pattern for the whole standard error
};

// Runs the driver of c with its arguments in tests/skel/print and checks
// the whole standard output, the status and standard error.
void check_run(const several_case& c) {
  std::string driver = bin + "/skel-print-" + c.driver;
  std::vector<std::string> args{driver};
  args.insert(args.end(), c.args.begin(), c.args.end());
  std::string expected;
  for (const char* name : c.shown)
    expected += read_file(sources + "/expected/" + name + ".txt");
  std::string shown = c.driver;
  for (const std::string& a : c.args)
    shown += " " + a;
  SCOPED_TRACE(shown);
  child::options in_sources;
  in_sources.cwd = sources;
  child::outcome r = child::run(driver, args, in_sources);
  ASSERT_TRUE(r.exited) << child::describe(r);
  EXPECT_EQ(r.status, c.status) << r.err;
  EXPECT_EQ(r.out, expected);
  EXPECT_TRUE(std::regex_match(r.err, std::regex(c.err)))
      << "stderr:\n"
      << r.err << "does not match:\n"
      << c.err;
}

// Several documents through one driver: each one's output in turn, also
// after a document that failed, whose lines up to the failure stay; each
// failure reported on a line that names its document (the XML parser's
// diagnostics already begin with the document's path) and the run goes
// on; exit status 1 when any failed.
TEST(SkelPrint, SeveralDocuments) {
  const several_case cases[] = {
      {"values",
       {"values.xml", "count.xml", "anything.xml", "values.xml"},
       {"values", "count", "anything", "values"},
       0,
       "^$"},
      // Invalid, not well-formed, missing, of an undeclared root. The
      // invalid one fails one level deep, which must not indent the next.
      {"values",
       {"values.xml", "invalid.xml", "count.xml", "not-well-formed.xml",
        "no-such.xml", "undeclared.xml", "anything.xml"},
       {"values", "invalid", "count", "not_well_formed", "empty", "empty",
        "anything"},
       1,
       "^/[^\n]*/invalid\\.xml:6:\\d+ error: [^\n]*'not a time'\n"
       "/[^\n]*/not-well-formed\\.xml:5:\\d+ error: [^\n]*\n"
       "no-such\\.xml: :0:0 error: [^\n]*/no-such\\.xml'\n"
       "/[^\n]*/undeclared\\.xml:3:\\d+ error: no declaration found for "
       "element 'nothing'\n$"},
      // A root that is not among those chosen: the driver's report with
      // several roots, the runtime's with one.
      {"values-two",
       {"count.xml", "anything.xml", "count.xml"},
       {"count", "empty", "count"},
       1,
       "^anything\\.xml: expected element 'count' or 'values' instead of "
       "'anything'\n$"},
      // Roots that change from one document to the next: each is parsed
      // first as the root of the one before it.
      {"values-two",
       {"values.xml", "count.xml", "count.xml", "values.xml"},
       {"values", "count", "count", "values"},
       0,
       "^$"},
      {"values-one",
       {"count.xml", "values.xml", "count.xml"},
       {"empty", "values", "empty"},
       1,
       "^count\\.xml: expected element 'values' instead of 'count'\n"
       "count\\.xml: expected element 'values' instead of 'count'\n$"},
      // A document that fails with text gathered and an element open:
      // neither reaches the next document's lines.
      {"mixed",
       {"mixed-broken.xml", "../cases/mixed.xml"},
       {"mixed_broken", "mixed"},
       1,
       "^/[^\n]*/mixed-broken\\.xml:3:\\d+ error: [^\n]*\n$"},
      // The schema of --schema for every document.
      {"hello",
       {"--schema", "=../../../hello/sample/hello.xsd", "unnamed-schema.xml",
        "no-such.xml", "unnamed-schema.xml"},
       {"hello", "empty", "hello"},
       1,
       "^no-such\\.xml: [^\n]*/no-such\\.xml'\n$"},
      // A schema of --schema that does not load ends the run before the
      // first document, with the schema's diagnostic.
      {"hello",
       {"--schema", "=broken-schema.xsd", "unnamed-schema.xml",
        "unnamed-schema.xml"},
       {},
       1,
       "^/[^\n]*/broken-schema\\.xsd:4:\\d+ error: type ':greeting' not "
       "found\n$"},
  };
  for (const several_case& c : cases)
    check_run(c);
}

// --expat parses through the Expat binding, which does not validate yet: a
// well-formed document that the validator rejects prints in full (until
// validation is generated into the skeletons), a document that is not
// well-formed fails with Expat's diagnostic, roots that change from one
// document to the next go through the document fronts. --noout prints
// nothing and keeps the diagnostics and the status, with either parse;
// the options come in any order. --schema and --location-map, which only
// the Xerces-C parse reads, are refused with --expat.
TEST(SkelPrint, ExpatAndNoout) {
  const char* const undeclared_attribute =
      "^/[^\n]*/undeclared-attribute\\.xml:6:\\d+ error: attribute 'mood' "
      "is not declared for element 'hello'\n$";
  const char* const refused = "^error: --expat reads no schema: --schema and "
                              "--location-map are for the Xerces-C parse\n$";
  const several_case cases[] = {
      {"hello", {"undeclared-attribute.xml"}, {}, 1, undeclared_attribute},
      {"hello",
       {"--expat", "undeclared-attribute.xml"},
       {"undeclared_attribute"},
       0,
       "^$"},
      {"values",
       {"--expat", "not-well-formed.xml"},
       {"not_well_formed"},
       1,
       "^not-well-formed\\.xml:5:\\d+ error: mismatched tag\n$"},
      {"values-two",
       {"--expat", "values.xml", "count.xml", "anything.xml", "count.xml",
        "values.xml"},
       {"values", "count", "empty", "count", "values"},
       1,
       "^anything\\.xml: expected element 'count' or 'values' instead of "
       "'anything'\n$"},
      {"values",
       {"--noout", "values.xml", "invalid.xml", "not-well-formed.xml",
        "no-such.xml", "count.xml"},
       {},
       1,
       "^/[^\n]*/invalid\\.xml:6:\\d+ error: [^\n]*'not a time'\n"
       "/[^\n]*/not-well-formed\\.xml:5:\\d+ error: [^\n]*\n"
       "no-such\\.xml: :0:0 error: [^\n]*/no-such\\.xml'\n$"},
      {"values",
       {"--noout", "--expat", "values.xml", "not-well-formed.xml",
        "anything.xml", "no-such.xml"},
       {},
       1,
       "^not-well-formed\\.xml:5:\\d+ error: mismatched tag\n"
       "no-such\\.xml: :0:0 error: unable to open 'no-such\\.xml': "
       "[^\n]*\n$"},
      {"values-all",
       {"--expat", "--noout", "values.xml", "count.xml", "anything.xml"},
       {},
       0,
       "^$"},
      {"hello",
       {"--schema", "=../../../hello/sample/hello.xsd", "--noout",
        "unnamed-schema.xml", "undeclared-attribute.xml"},
       {},
       1,
       undeclared_attribute},
      {"hello",
       {"--expat", "--schema", "=../../../hello/sample/hello.xsd",
        "unnamed-schema.xml"},
       {},
       1,
       refused},
      {"values",
       {"--location-map", "values.xsd=values.xsd", "--expat", "count.xml"},
       {},
       1,
       refused},
  };
  for (const several_case& c : cases)
    check_run(c);
}

// Output that cannot be written ends the run at the first document, with
// "io failure"; one document that failed is told by its report alone.
TEST(SkelPrint, OutputThatCannotBeWritten) {
  std::string driver = bin + "/skel-print-values";
  child::options closed;
  closed.cwd = sources;
  closed.closed_fds = {1};
  child::outcome r =
      child::run(driver, {driver, "count.xml", "no-such.xml"}, closed);
  ASSERT_TRUE(r.exited) << child::describe(r);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "io failure\n");

  // With --noout nothing is written, so nothing fails.
  child::outcome quiet = child::run(
      driver, {driver, "--noout", "count.xml", "values.xml"}, closed);
  ASSERT_TRUE(quiet.exited) << child::describe(quiet);
  EXPECT_EQ(quiet.status, 0);
  EXPECT_EQ(quiet.err, "");

  child::outcome one = child::run(driver, {driver, "invalid.xml"}, closed);
  ASSERT_TRUE(one.exited) << child::describe(one);
  EXPECT_EQ(one.status, 1);
  EXPECT_TRUE(std::regex_match(
      one.err, std::regex("^/[^\n]*/invalid\\.xml:6:\\d+ error: [^\n]*\n$")))
      << one.err;
}

} // namespace
