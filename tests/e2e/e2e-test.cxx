// Runs the built hello program as a user would and checks what it leaves:
// exit status, standard error, nothing on standard output, no signal and
// no hang.

#include <cstdio>
#include <fstream>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "child.hxx"
#include "e2e-programs.hxx"
#include "quiet-regex.hxx"
#include "scratch-folder.hxx"

namespace {

const std::string hello = e2e::hello_program;
const std::string hello_flags = e2e::hello_flags_program;
const std::string fixtures = ZEMRO_E2E_FIXTURES;

enum class match { exact, regex };

struct expectation {
  int status;
  match how;
  std::string err; // exact text, or an ECMAScript pattern for the whole
};

// Checks that the child ended by itself through exit, with the expected
// status, wrote nothing to standard output and the expected standard error.
void check(const child::outcome& r, const expectation& e) {
  ASSERT_TRUE(r.started);
  ASSERT_FALSE(r.timed_out) << "stderr so far:\n" << r.err;
  ASSERT_TRUE(r.exited) << child::describe(r) << "\nstderr:\n" << r.err;
  EXPECT_EQ(r.status, e.status) << "stderr:\n" << r.err;
  EXPECT_EQ(r.out, "");
  if (e.how == match::exact)
    EXPECT_EQ(r.err, e.err);
  else
    EXPECT_TRUE(std::regex_search(r.err, std::regex(e.err)))
        << "stderr:\n"
        << r.err << "\ndoes not match:\n"
        << e.err;
}

// ---------------------------------------------------------------------------
// One document per row of fixtures/cases.tsv, run from the fixtures folder.

struct document_case {
  std::string name;
  std::string document;
  expectation expect;
};

std::string unescape(const std::string& s) {
  std::string r;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 1 < s.size()) {
      char c = s[++i];
      r += c == 'n' ? '\n' : c == 't' ? '\t' : c;
    } else {
      r += s[i];
    }
  }
  return r;
}

std::vector<document_case> read_cases() {
  std::vector<document_case> cases;
  std::ifstream in(fixtures + "/cases.tsv");
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#')
      continue;
    std::vector<std::string> f;
    std::size_t from = 0;
    for (;;) {
      std::size_t tab = line.find('\t', from);
      f.push_back(line.substr(from, tab - from));
      if (tab == std::string::npos)
        break;
      from = tab + 1;
    }
    if (f.size() != 5)
      throw std::runtime_error("cases.tsv: bad row: " + line);
    bool exact = f[3] == "exact";
    if (!exact && f[3] != "regex")
      throw std::runtime_error("cases.tsv: bad match kind: " + line);
    cases.push_back({f[0],
                     f[1],
                     {std::stoi(f[2]), exact ? match::exact : match::regex,
                      exact ? unescape(f[4]) : f[4]}});
  }
  return cases;
}

// Names the row in gtest's messages instead of dumping its bytes.
void PrintTo(const document_case& c, std::ostream* os) { *os << c.name; }

class document_table : public ::testing::TestWithParam<document_case> {};

TEST_P(document_table, exit_status_and_stderr) {
  const document_case& c = GetParam();
  child::options opt;
  opt.cwd = fixtures;
  check(child::run(hello, {hello, c.document}, opt), c.expect);
}

INSTANTIATE_TEST_SUITE_P(fixtures, document_table,
                         ::testing::ValuesIn(read_cases()),
                         [](const ::testing::TestParamInfo<document_case>& i) {
                           return i.param.name;
                         });

// ---------------------------------------------------------------------------
// The command line itself: argument count, program name, path forms.

struct command_case {
  const char* name;
  std::vector<std::string> args; // the whole argument vector
  std::string cwd;
  expectation expect;
};

TEST(command_line, table) {
  const std::string usage = "usage: " + hello + " hello.xml\n";
  const std::string greeted = "Hi, Ann!\nHi, Bo!\n";
  const command_case cases[] = {
      {"no argument", {hello}, fixtures, {1, match::exact, usage}},
      {"two arguments",
       {hello, "valid.xml", "valid.xml"},
       fixtures,
       {1, match::exact, usage}},
      {"three arguments",
       {hello, "a", "b", "c"},
       fixtures,
       {1, match::exact, usage}},
      {"program name as given",
       {"greeter"},
       fixtures,
       {1, match::exact, "usage: greeter hello.xml\n"}},
      {"empty argument vector",
       {},
       fixtures,
       {1, match::exact, "usage: hello hello.xml\n"}},
      {"empty program name",
       {""},
       fixtures,
       {1, match::exact, "usage: hello hello.xml\n"}},
      {"empty path",
       {hello, ""},
       fixtures,
       {1, match::regex, "^:0:0 error: [^\\n]+\\n$"}},
      {"absolute path from elsewhere",
       {hello, fixtures + "/valid.xml"},
       "/",
       {0, match::exact, greeted}},
      {"relative path from the parent folder",
       {hello, "fixtures/valid.xml"},
       fixtures + "/..",
       {0, match::exact, greeted}},
      {"file URI",
       {hello, "file://" + fixtures + "/valid.xml"},
       "/",
       {0, match::exact, greeted}},
      {"diagnostic names the path it was given",
       {hello, fixtures + "/invalid.xml"},
       "/",
       {1, match::exact,
        "Hi, Ann!\n" + fixtures +
            "/invalid.xml:2:153 error: no declaration found for element "
            "'farewell'\n"}},
  };
  for (const command_case& c : cases) {
    SCOPED_TRACE(c.name);
    child::options opt;
    opt.cwd = c.cwd;
    check(child::run(hello, c.args, opt), c.expect);
  }
}

// With standard error unwritable the first greeting fails and ends the run
// with exit status 1; its report cannot be written either.
TEST(command_line, unwritable_stderr) {
  child::options opt;
  opt.cwd = fixtures;
  opt.err_file = "/dev/full";
  check(child::run(hello, {hello, "valid.xml"}, opt), {1, match::exact, ""});
  check(child::run(hello, {hello, "invalid.xml"}, opt), {1, match::exact, ""});
}

// ---------------------------------------------------------------------------
// Without validation the schema is not read and invalid content passes;
// the entity-expansion limit holds all the same.

TEST(no_validation, table) {
  const command_case cases[] = {
      {"schema violation passes",
       {hello_flags, "1", "invalid.xml"},
       fixtures,
       {0, match::exact, "Hi, Ann!\nHi, Bo!\n"}},
      {"missing schema is not read",
       {hello_flags, "1", "no-schema.xml"},
       fixtures,
       {0, match::exact, "Hi, Ann!\n"}},
      {"broken schema is not read",
       {hello_flags, "1", "broken-schema.xml"},
       fixtures,
       {0, match::exact, "Hi, Ann!\n"}},
      {"not well-formed still fails",
       {hello_flags, "1", "not-well-formed.xml"},
       fixtures,
       {1, match::regex,
        R"(^Hi, Ann!\n[^\n]*/not-well-formed\.xml:2:\d+ error: [^\n]+\n$)"}},
      {"wrong root still fails",
       {hello_flags, "1", "undeclared-root.xml"},
       fixtures,
       {1, match::exact, "expected element 'hello' instead of 'greeting'\n"}},
      {"entity-expansion bomb",
       {hello_flags, "1", "bomb.xml"},
       fixtures,
       {1, match::regex,
        R"(^[^\n]*/bomb\.xml:18:\d+ error: [^\n]*entity expansions)"}},
  };
  for (const command_case& c : cases) {
    SCOPED_TRACE(c.name);
    child::options opt;
    opt.cwd = c.cwd;
    check(child::run(hello_flags, c.args, opt), c.expect);
  }
}

// ---------------------------------------------------------------------------
// The billion-laughs document stops at the expansion limit, early and small.
// Without the limit it would need gigabytes; the bound is generous so that
// sanitizer builds pass too.

TEST(entity_expansion_bomb, stops_with_little_memory) {
  for (const char* flags : {"0", "1"}) {
    SCOPED_TRACE(std::string("flags ") + flags);
    child::options opt;
    opt.cwd = fixtures;
    child::outcome r =
        flags[0] == '0'
            ? child::run(hello, {hello, "bomb.xml"}, opt)
            : child::run(hello_flags, {hello_flags, flags, "bomb.xml"}, opt);
    check(r, {1, match::regex, "entity expansions"});
    EXPECT_LT(r.peak_rss_kib, 256L * 1024);
    std::cout << "bomb, flags " << flags << ": " << r.seconds << " s, peak "
              << r.peak_rss_kib << " KiB" << std::endl;
    RecordProperty(std::string("bomb_flags_") + flags + "_peak_rss_kib",
                   static_cast<int>(r.peak_rss_kib));
  }
}

// ---------------------------------------------------------------------------
// Running out of memory ends with a short line and exit status 1, not with
// an uncaught exception, from hello and hello-flags alike. A 32 MiB name,
// validated, needs several times its size; the address space is limited
// well below that.

TEST(resource_exhaustion, out_of_memory_is_reported) {
  if (child::sanitized)
    GTEST_SKIP() << "address-space limits do not work under AddressSanitizer";

  test_support::scratch_folder folder("oom");
  const std::string& dir = folder.path();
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
    ASSERT_TRUE(big.good());
  }

  child::options opt;
  opt.address_space_mib = 128;
  child::outcome r = child::run(hello, {hello, doc}, opt);
  // hello-flags shares hello's body and must report alike.
  child::outcome rf = child::run(hello_flags, {hello_flags, "0", doc}, opt);
  check(r, {1, match::exact, "out of memory\n"});
  check(rf, {1, match::exact, "out of memory\n"});
}

} // namespace
