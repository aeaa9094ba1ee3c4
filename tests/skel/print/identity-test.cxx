// The print driver of identity.xsd (tests/skel/cases/), generated with
// --generate-validation: unique, key and keyref, accepted and refused
// alike by the Xerces-C parse (which validates too) and by the Expat parse
// (which has only the generated checks), the Expat parse reporting where
// and what; and the tables of one document unseen by the next.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "child.hxx"
#include "scratch-folder.hxx"

namespace {

const std::string bin = ZEMRO_SKEL_PRINT_BIN;
const std::string cases = ZEMRO_SKEL_CASES;

std::string document(const std::string& content) {
  return "<library xmlns='urn:example:library'>\n  " + content +
         "\n</library>\n";
}

struct run_result {
  child::outcome expat;
  child::outcome xerces;
};

// Both parses of the driver over the files, without printing.
run_result both(const std::vector<std::string>& files) {
  const std::string driver = bin + "/skel-print-identity";
  std::vector<std::string> e{driver, "--expat", "--noout"};
  std::vector<std::string> x{driver, "--noout", "--schema",
                             "urn:example:library=" + cases + "/identity.xsd"};
  e.insert(e.end(), files.begin(), files.end());
  x.insert(x.end(), files.begin(), files.end());
  return {child::run(driver, e), child::run(driver, x)};
}

struct identity_case {
  const char* content; // inside the root, on line 2 from column 3
  const char* report;  // the Expat parse's, after "<file>:"; empty: valid
};

const identity_case identity_cases[] = {
    // Codes unique per shelf, compared as decimals, and the shelf's first
    // naming one of its own; the same code on two shelves. A duplicate is
    // reported once its fields are known, as Xerces-C reports it: at the
    // start tag for attributes, at the end of an element field.
    {"<shelf room='A' number='1' first='1.0'><book code='1'><isbn>a</isbn>"
     "</book><book code='2'><isbn>b</isbn></book></shelf>"
     "<shelf room='B' number='1'><book code='01'><isbn>c</isbn></book>"
     "</shelf>",
     ""},
    {"<shelf room='A' number='1'><book code='1'><isbn>a</isbn></book>"
     "<book code='1.0'><isbn>b</isbn></book></shelf>",
     "2:66 error: duplicate value '1' of unique 'codes' in element 'shelf'"},
    {"<shelf room='A' number='1' first='2'><book code='1'><isbn>a</isbn>"
     "</book></shelf>",
     "2:76 error: keyref 'firsts' value '2' matches no value of 'codes' in "
     "element 'shelf'"},
    // A book without a code is left out of the unique, not of the key:
    // every book below the root has an isbn, compared as a string.
    {"<shelf room='A' number='1'><book><isbn>a</isbn></book><book><isbn> a"
     "</isbn></book></shelf>",
     ""},
    {"<shelf room='A' number='1'><book><isbn>a</isbn></book></shelf>"
     "<shelf room='B' number='1'><book><isbn>a</isbn></book></shelf>",
     "2:105 error: duplicate value 'a' of key 'books' in element 'library'"},
    {"<shelf room='A' number='1'><book code='1'/></shelf>",
     "2:46 error: key 'books' of element 'library' has no value for field "
     "'lib:isbn'"},
    {"<shelf room='A' number='1'><book><isbn>a</isbn><isbn>b</isbn></book>"
     "</shelf>",
     "2:50 error: field 'lib:isbn' of key 'books' matches more than one "
     "node"},
    // Two fields: a token and an integer.
    {"<shelf room='A' number='1'/><shelf room=' A ' number='01'/>",
     "2:31 error: duplicate value 'A', '1' of key 'places' in element "
     "'library'"},
    // Keyrefs from the root, looked up at its end: the room a loan leaves
    // out is its default, its number a decimal.
    {"<shelf room='main' number='2'><book><isbn>a</isbn></book></shelf>"
     "<loan isbn='a' number='2.0'/><loan room=' main' number='2'/>",
     ""},
    {"<shelf room='A' number='1'><book><isbn>a</isbn></book></shelf>"
     "<loan isbn='b'/>",
     "3:1 error: keyref 'loans' value 'b' matches no value of 'books' in "
     "element 'library'"},
    {"<shelf room='A' number='1'/><loan room='A' number='1.5'/>",
     "3:1 error: keyref 'returns' value 'A', '1.5' matches no value of "
     "'places' in element 'library'"},
    // A keyref from the root to the codes of the shelves below it. (With
    // several shelves, Xerces-C looks among the last one's codes alone.)
    {"<shelf room='A' number='1'><book code='1'><isbn>a</isbn></book>"
     "<book code='2'><isbn>b</isbn></book></shelf>"
     "<loan code='1.0'/><loan code='2'/>",
     ""},
    {"<shelf room='A' number='1'><book code='1'><isbn>a</isbn></book></shelf>"
     "<loan code='3'/>",
     "3:1 error: keyref 'shelved' value '3' matches no value of 'codes' in "
     "element 'library'"},
    // The union of a prefix wildcard's path and a loan's notes, compared
    // as doubles.
    {"<shelf room='A' number='1'><book><isbn>a</isbn><note n='1'>x</note>"
     "<note n='2'/></book></shelf><loan><note n='3'/></loan>",
     ""},
    {"<shelf room='A' number='1'><book><isbn>a</isbn><note n='1'>x</note>"
     "</book></shelf><loan><note n='1.0E0'/></loan>",
     "2:91 error: duplicate value '1' of unique 'notes' in element "
     "'library'"},
};

void PrintTo(const identity_case& c, std::ostream* os) { *os << c.content; }

class SkelIdentity : public ::testing::TestWithParam<identity_case> {};

TEST_P(SkelIdentity, BothParsesAgreeAndExpatReportsWhere) {
  const identity_case& c = GetParam();
  test_support::scratch_folder folder("skel-identity");
  const std::string file = folder.write("doc.xml", document(c.content));
  run_result r = both({file});
  ASSERT_TRUE(r.expat.exited) << child::describe(r.expat);
  ASSERT_TRUE(r.xerces.exited) << child::describe(r.xerces);
  const bool valid = *c.report == '\0';
  EXPECT_EQ(r.expat.status, valid ? 0 : 1) << r.expat.err;
  EXPECT_EQ(r.xerces.status, valid ? 0 : 1) << r.xerces.err;
  EXPECT_EQ(r.expat.err, valid ? std::string() : file + ":" + c.report + "\n");
}

INSTANTIATE_TEST_SUITE_P(Documents, SkelIdentity,
                         ::testing::ValuesIn(identity_cases));

// One run, one set of parsers, several documents: each has its own
// tables, whether the one before completed or failed half-way.
TEST(SkelIdentityPerDocument, NoDocumentSeesAnotherOnesValues) {
  test_support::scratch_folder folder("skel-identity");
  const std::string shelf =
      "<shelf room='A' number='1'><book code='1'><isbn>a</isbn></book>"
      "</shelf>";
  const std::string one = folder.write("one.xml", document(shelf));
  const std::string again = folder.write("again.xml", document(shelf));
  const std::string broken = folder.write(
      "broken.xml",
      document("<shelf room='B' number='1'><book code='1'><isbn>b</isbn>"
               "</book><book code='1'><isbn>c</isbn></book></shelf>"));
  const std::string after = folder.write(
      "after.xml",
      document("<shelf room='B' number='1'><book code='1'><isbn>b</isbn>"
               "</book></shelf>"));
  const std::string stale =
      folder.write("stale.xml", document("<loan isbn='a'/>"));
  run_result r = both({one, again, broken, after, stale});
  ASSERT_TRUE(r.expat.exited) << child::describe(r.expat);
  ASSERT_TRUE(r.xerces.exited) << child::describe(r.xerces);
  EXPECT_EQ(r.expat.status, 1);
  EXPECT_EQ(r.xerces.status, 1);
  // Only broken.xml and stale.xml fail, on both parses.
  for (const std::string& err : {r.expat.err, r.xerces.err}) {
    EXPECT_EQ(err.find(one + ":"), std::string::npos) << err;
    EXPECT_EQ(err.find(again + ":"), std::string::npos) << err;
    EXPECT_NE(err.find(broken + ":"), std::string::npos) << err;
    EXPECT_EQ(err.find(after + ":"), std::string::npos) << err;
    EXPECT_NE(err.find(stale + ":"), std::string::npos) << err;
  }
  EXPECT_NE(r.expat.err.find(broken + ":2:66 error: duplicate value '1' of "
                                      "unique 'codes' in element 'shelf'"),
            std::string::npos)
      << r.expat.err;
  EXPECT_NE(r.expat.err.find(stale + ":3:1 error: keyref 'loans' value 'a' "
                                     "matches no value of 'books' in element "
                                     "'library'"),
            std::string::npos)
      << r.expat.err;
}

} // namespace
