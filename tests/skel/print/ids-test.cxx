// The print driver of ids.xsd, generated with --generate-validation: IDs
// unique in a document and every IDREF naming one of them, accepted alike
// by the Xerces-C parse (which validates too) and by the Expat parse
// (which has only the generated checks), the Expat parse reporting where
// and what; and the IDs of one document unseen by the next.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "child.hxx"
#include "scratch-folder.hxx"

namespace {

const std::string bin = ZEMRO_SKEL_PRINT_BIN;
const std::string sources = ZEMRO_SKEL_PRINT_SOURCES;

std::string document(const std::string& content) {
  return "<ids xmlns='urn:ids'>\n  " + content + "\n</ids>\n";
}

struct run_result {
  child::outcome expat;
  child::outcome xerces;
};

// Both parses of the driver over the files, without printing.
run_result both(const std::vector<std::string>& files) {
  const std::string driver = bin + "/skel-print-ids";
  std::vector<std::string> e{driver, "--expat", "--noout"};
  std::vector<std::string> x{driver, "--noout", "--schema",
                             "urn:ids=" + sources + "/ids.xsd"};
  e.insert(e.end(), files.begin(), files.end());
  x.insert(x.end(), files.begin(), files.end());
  return {child::run(driver, e), child::run(driver, x)};
}

struct id_case {
  const char* content; // inside the root, on line 2 from column 3
  const char* report;  // the Expat parse's, after "<file>:"; empty: valid
};

const id_case id_cases[] = {
    // IDs on attributes and on text-only elements, each once; references
    // before and after the ID they name.
    {"<item ref='b'/><item id='a'/><key>b</key><ref>a</ref>", ""},
    {"<refs> a  b </refs><item id='a' refs='b a'/><key>\n b </key>", ""},
    {"<link to='c' all='c d'/><code>c</code><labelled label='x'>d</labelled>",
     ""},
    {"<link code='e'/><item ref='e'/>", ""},
    // Duplicates: attribute and attribute, element and attribute, a
    // derived type's and a simple content's, after the whitespace rule.
    {"<item id='a'/><item id='a'/>", "2:17 error: duplicate ID 'a'"},
    {"<item id='a'/><key> a </key>", "2:25 error: duplicate ID 'a'"},
    {"<code>c</code><link code='c'/>", "2:17 error: duplicate ID 'c'"},
    {"<labelled>d</labelled><code>d</code>", "2:32 error: duplicate ID 'd'"},
    // References to no ID, seen at the end of the root element.
    {"<item id='a' ref='b'/>", "3:1 error: IDREF 'b' has no matching ID"},
    {"<item id='a'/><refs>a c</refs>",
     "3:1 error: IDREF 'c' has no matching ID"},
    {"<item id='a' refs='a  x'/><ref>a</ref>",
     "3:1 error: IDREF 'x' has no matching ID"},
    {"<link to='t'/>", "3:1 error: IDREF 't' has no matching ID"},
    {"<code>t</code><link all='t u'/>",
     "3:1 error: IDREF 'u' has no matching ID"},
    // Values of other types are no IDs.
    {"<item name='a' ref='a'/>", "3:1 error: IDREF 'a' has no matching ID"},
};

void PrintTo(const id_case& c, std::ostream* os) { *os << c.content; }

class SkelIds : public ::testing::TestWithParam<id_case> {};

TEST_P(SkelIds, BothParsesAgreeAndExpatReportsWhere) {
  const id_case& c = GetParam();
  test_support::scratch_folder folder("skel-ids");
  const std::string file = folder.write("doc.xml", document(c.content));
  run_result r = both({file});
  ASSERT_TRUE(r.expat.exited) << child::describe(r.expat);
  ASSERT_TRUE(r.xerces.exited) << child::describe(r.xerces);
  const bool valid = *c.report == '\0';
  EXPECT_EQ(r.expat.status, valid ? 0 : 1) << r.expat.err;
  EXPECT_EQ(r.xerces.status, valid ? 0 : 1) << r.xerces.err;
  EXPECT_EQ(r.expat.err, valid ? std::string() : file + ":" + c.report + "\n");
}

INSTANTIATE_TEST_SUITE_P(Documents, SkelIds, ::testing::ValuesIn(id_cases));

// One run, one set of parsers, several documents: each has its own IDs,
// whether the one before completed or failed half-way.
TEST(SkelIdsPerDocument, NoDocumentSeesAnotherOnesIds) {
  test_support::scratch_folder folder("skel-ids");
  const std::string one = folder.write("one.xml", document("<item id='a'/>"));
  const std::string again =
      folder.write("again.xml", document("<item id='a'/><ref>a</ref>"));
  const std::string broken = folder.write(
      "broken.xml", document("<item id='x'/><item id='b'/><item id='b'/>"));
  const std::string after = folder.write(
      "after.xml", document("<key>x</key><item id='b'/><ref>b</ref>"));
  const std::string stale = folder.write("stale.xml", document("<ref>a</ref>"));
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
  EXPECT_NE(r.expat.err.find(broken + ":2:31 error: duplicate ID 'b'"),
            std::string::npos)
      << r.expat.err;
  EXPECT_NE(
      r.expat.err.find(stale + ":3:1 error: IDREF 'a' has no matching ID"),
      std::string::npos)
      << r.expat.err;
}

} // namespace
