// hello-flags with flags 0 is hello: the same lines, reports and exit
// status for clean parses, diagnostics, runtime failures, a failed write
// and running out of memory.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "child.hxx"

namespace {

const std::string hello = ZEMRO_HELLO;
const std::string hello_flags = ZEMRO_HELLO_FLAGS;
const std::string fixtures = ZEMRO_E2E_FIXTURES;

// Runs both programs over document with opt and checks that each ended
// through exit with status, nothing on standard output, and that
// hello-flags wrote exactly what hello wrote on standard error.
void expect_same_report(const char* what, const std::string& document,
                        const child::options& opt, int status) {
  SCOPED_TRACE(what);
  child::outcome h = child::run(hello, {hello, document}, opt);
  child::outcome f = child::run(hello_flags, {hello_flags, "0", document}, opt);
  ASSERT_TRUE(h.exited) << "hello: " << child::describe(h) << "\n" << h.err;
  ASSERT_TRUE(f.exited) << "hello-flags: " << child::describe(f) << "\n"
                        << f.err;
  EXPECT_EQ(h.status, status) << h.err;
  EXPECT_EQ(f.status, h.status);
  EXPECT_EQ(f.err, h.err);
  EXPECT_EQ(h.out, "");
  EXPECT_EQ(f.out, "");
  std::cout << what << ": exit " << h.status << " and " << f.status << ", "
            << h.seconds << " s and " << f.seconds << " s" << std::endl;
}

struct report_case {
  const char* name;
  std::string document; // in the fixtures folder
  std::string err_file; // standard error goes here when not empty
  int status;
};

TEST(hello_flags, reports_like_hello) {
  const report_case cases[] = {
      {"clean parse", "valid.xml", "", 0},
      {"schema violation after lines", "invalid.xml", "", 1},
      {"not well-formed", "not-well-formed.xml", "", 1},
      {"missing file", "does-not-exist.xml", "", 1},
      {"wrong root element", "wrong-root.xml", "", 1},
      {"entity-expansion bomb", "bomb.xml", "", 1},
      {"unwritable stderr", "valid.xml", "/dev/full", 1},
  };
  for (const report_case& c : cases) {
    child::options opt;
    opt.cwd = fixtures;
    opt.err_file = c.err_file;
    expect_same_report(c.name, c.document, opt, c.status);
  }
}

// A 32 MiB name, validated, needs several times its size; the address space
// is limited well below that.
TEST(hello_flags, reports_out_of_memory_like_hello) {
  if (child::sanitized)
    GTEST_SKIP() << "address-space limits do not work under AddressSanitizer";

  std::string base = ::testing::TempDir() + "zemro-flags-oom-XXXXXX";
  std::vector<char> tmpl(base.begin(), base.end());
  tmpl.push_back('\0');
  ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
  std::string dir = tmpl.data();
  std::string xsd = dir + "/hello.xsd";
  std::string doc = dir + "/big-name.xml";
  {
    std::ifstream in(fixtures + "/hello.xsd", std::ios::binary);
    std::ofstream out(xsd, std::ios::binary);
    out << in.rdbuf();
    std::ofstream big(doc, std::ios::binary);
    big << "<?xml version=\"1.0\"?>\n<hello "
           "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
           "xsi:noNamespaceSchemaLocation=\"hello.xsd\">"
           "<greeting>Hi</greeting><name>"
        << std::string(32u << 20, 'x') << "</name></hello>\n";
    ASSERT_TRUE(out.good() && big.good());
  }

  child::options opt;
  opt.address_space_mib = 128;
  expect_same_report("out of memory", doc, opt, 1);
  std::remove(doc.c_str());
  std::remove(xsd.c_str());
  rmdir(dir.c_str());
}

} // namespace
