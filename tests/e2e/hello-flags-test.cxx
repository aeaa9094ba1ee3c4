// hello-flags with flags 0 is hello: the same lines, reports and exit
// status for clean parses, diagnostics, runtime failures and a failed
// write. Running out of memory is checked with hello's own test
// (e2e-test.cxx).

#include <iostream>
#include <string>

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

} // namespace
