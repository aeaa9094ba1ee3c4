// The print driver of counts.xsd, generated with --generate-validation:
// occurrence bounds past what the content model's automaton unrolls are
// counted, so that documents at and around each bound are accepted or
// refused alike by the Xerces-C parse (which validates too) and by the
// Expat parse (which has only the generated checks), the Expat parse
// reporting where and what.

#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "child.hxx"
#include "scratch-folder.hxx"

namespace {

const std::string bin = ZEMRO_SKEL_PRINT_BIN;
const std::string cases = ZEMRO_SKEL_CASES;

// The names that item stands for: "a", "a*3" for three a, "(a*2,b)*3"
// for three times two a and a b.
std::vector<std::string> expand(const std::string& item) {
  std::size_t close = item.front() == '(' ? item.rfind(')') : 0;
  std::size_t star = item.find('*', close);
  std::size_t n =
      star == std::string::npos ? 1 : std::stoul(item.substr(star + 1));
  std::vector<std::string> once;
  if (item.front() == '(') {
    std::istringstream g(item.substr(1, close - 1));
    for (std::string x; std::getline(g, x, ',');) {
      std::vector<std::string> e = expand(x);
      once.insert(once.end(), e.begin(), e.end());
    }
  } else {
    once.push_back(item.substr(0, star));
  }
  std::vector<std::string> r;
  for (std::size_t i = 0; i < n; ++i)
    r.insert(r.end(), once.begin(), once.end());
  return r;
}

// The document of one of the root's children, holding the children that
// children lists, items as expand() reads them apart by spaces: the root
// on line 1, the child on line 2, its k-th child on line 2 + k, its end on
// the line after them.
std::string document(const std::string& outer, const std::string& children) {
  std::string body;
  std::istringstream in(children);
  for (std::string item; in >> item;) {
    for (const std::string& x : expand(item))
      body += "<" + x + "/>\n";
  }
  return "<counts xmlns='urn:counts'>\n<" + outer + ">\n" + body + "</" +
         outer + ">\n</counts>\n";
}

struct run_result {
  child::outcome expat;
  child::outcome xerces;
};

// Both parses of the driver over one file, without printing.
run_result both(const std::string& file) {
  const std::string driver = bin + "/skel-print-counts";
  return {child::run(driver, {driver, "--expat", "--noout", file}),
          child::run(driver, {driver, "--noout", "--schema",
                              "urn:counts=" + cases + "/counts.xsd", file})};
}

struct count_case {
  const char* outer;    // the root's child
  const char* children; // its children, as document() reads them
  const char* report;   // the Expat parse's, after "<file>:"; empty: valid
};

const count_case count_cases[] = {
    // a 0 to 100 times, then b at most once.
    {"upto", "", ""},
    {"upto", "a*99", ""},
    {"upto", "a*100 b", ""},
    {"upto", "a*101",
     "103:1 error: element 'a' is not allowed here: expected 'b' or the end "
     "of element 'upto'"},
    {"upto", "a*100 b a",
     "104:1 error: element 'a' is not allowed here: expected the end of "
     "element 'upto'"},
    // a 20 times or more, then b at most once.
    {"least", "a*19",
     "22:1 error: element 'least' is incomplete: expected 'a'"},
    {"least", "a*19 b",
     "22:1 error: element 'b' is not allowed here: expected 'a'"},
    {"least", "a*20", ""},
    {"least", "a*21 b", ""},
    {"least", "a*400", ""},
    // The sequence of a and b 3 to 40 times.
    {"groups", "(a,b)*2",
     "7:1 error: element 'groups' is incomplete: expected 'a'"},
    {"groups", "(a,b)*3", ""},
    {"groups", "(a,b)*39 a",
     "82:1 error: element 'groups' is incomplete: expected 'b'"},
    {"groups", "(a,b)*40", ""},
    {"groups", "(a,b)*40 a",
     "83:1 error: element 'a' is not allowed here: expected the end of "
     "element 'groups'"},
    // Either a 18 to 30 times or b, then c at most once.
    {"either", "a*17 c",
     "20:1 error: element 'c' is not allowed here: expected 'a'"},
    {"either", "a*17",
     "20:1 error: element 'either' is incomplete: expected 'a'"},
    {"either", "a*18 c", ""},
    {"either", "a*30", ""},
    {"either", "a*31 c",
     "33:1 error: element 'a' is not allowed here: expected 'c' or the end "
     "of element 'either'"},
    {"either", "b c", ""},
    {"either", "b a",
     "4:1 error: element 'a' is not allowed here: expected 'c' or the end of "
     "element 'either'"},
    // The sequence of a (0 to 20 times) and b, 2 or 3 times: each of its
    // iterations counts its own a.
    {"nested", "a*20 b a*20 b", ""},
    {"nested", "a*20 b a*19 b a*20 b", ""},
    {"nested", "b b", ""},
    {"nested", "a*21 b b",
     "23:1 error: element 'a' is not allowed here: expected 'b'"},
    {"nested", "b a*20 b a*21 b",
     "45:1 error: element 'a' is not allowed here: expected 'b'"},
    {"nested", "b b b b",
     "6:1 error: element 'b' is not allowed here: expected the end of "
     "element 'nested'"},
    // The same sequence up to 30 times, counted as well.
    {"within", "(a*20,b)*30", ""},
    {"within", "b*30 a*20 b",
     "33:1 error: element 'a' is not allowed here: expected the end of "
     "element 'within'"},
    {"within", "b*29 a*21 b",
     "52:1 error: element 'a' is not allowed here: expected 'b'"},
    {"within", "b*29 a*20",
     "52:1 error: element 'within' is incomplete: expected 'b'"},
    // A sequence of exactly 17 a in a choice up to 25 times: after a, the
    // counts tell whether the next a goes on with the sequence or begins
    // another iteration of the choice.
    {"deep", "a*17 b a*17", ""},
    {"deep", "a*16 b",
     "19:1 error: element 'b' is not allowed here: expected 'a'"},
    {"deep", "a*18", "21:1 error: element 'deep' is incomplete: expected 'a'"},
    {"deep", "a*425", ""},
    {"deep", "a*425 a",
     "428:1 error: element 'a' is not allowed here: expected the end of "
     "element 'deep'"},
    {"deep", "b a*17 b*23", ""},
    {"deep", "b a*17 b*24",
     "44:1 error: element 'b' is not allowed here: expected the end of "
     "element 'deep'"},
    // The sequence 17 to 20 times: there the next a may do either, so
    // neither is counted; what is valid passes.
    {"loose", "a*20 a*17 b", ""},
    {"loose", "b*25", ""},
};

void PrintTo(const count_case& c, std::ostream* os) {
  *os << c.outer << ": " << c.children;
}

class SkelCounts : public ::testing::TestWithParam<count_case> {};

TEST_P(SkelCounts, BothParsesAgreeAndExpatReportsWhere) {
  const count_case& c = GetParam();
  test_support::scratch_folder folder("skel-counts");
  const std::string file =
      folder.write("doc.xml", document(c.outer, c.children));
  run_result r = both(file);
  ASSERT_TRUE(r.expat.exited) << child::describe(r.expat);
  ASSERT_TRUE(r.xerces.exited) << child::describe(r.xerces);
  const bool valid = *c.report == '\0';
  EXPECT_EQ(r.expat.status, valid ? 0 : 1) << r.expat.err;
  EXPECT_EQ(r.xerces.status, valid ? 0 : 1) << r.xerces.err;
  EXPECT_EQ(r.expat.err, valid ? std::string() : file + ":" + c.report + "\n");
}

INSTANTIATE_TEST_SUITE_P(Documents, SkelCounts,
                         ::testing::ValuesIn(count_cases));

} // namespace
