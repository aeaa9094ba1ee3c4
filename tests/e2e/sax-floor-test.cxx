// The floor (sax-floor) parses with the runtime's reader: validation
// follows --no-validate, diagnostics are reported as hello reports them,
// the entity-expansion limit holds, and a wrong command line is a usage
// error.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "child.hxx"
#include "quiet-regex.hxx"

namespace {

const std::string sax_floor = ZEMRO_SAX_FLOOR;
const std::string fixtures = ZEMRO_E2E_FIXTURES;

struct floor_case {
  const char* name;
  std::vector<std::string> args; // after the program name
  int status;
  const char* err; // ECMAScript regex over the whole of standard error
};

TEST(sax_floor, parses_with_the_runtime_reader) {
  const floor_case cases[] = {
      {"clean parse, validating", {"valid.xml"}, 0, "^$"},
      {"clean parse, not validating", {"--no-validate", "valid.xml"}, 0, "^$"},
      {"schema violation, validating",
       {"invalid.xml"},
       1,
       R"(^[^\n]*/invalid\.xml:2:\d+ error: [^\n]*'farewell'\n$)"},
      {"schema violation, not validating",
       {"--no-validate", "invalid.xml"},
       0,
       "^$"},
      {"schema not found, validating",
       {"no-schema.xml"},
       1,
       R"(^[^\n]*/no-schema\.xml:2:\d+ error: [^\n]*'hello'\n$)"},
      {"not well-formed",
       {"--no-validate", "not-well-formed.xml"},
       1,
       R"(^[^\n]*/not-well-formed\.xml:2:\d+ error: [^\n]*'name'\n$)"},
      {"missing file",
       {"does-not-exist.xml"},
       1,
       R"(^[^\n]*error: [^\n]*does-not-exist\.xml[^\n]*\n$)"},
      // The budget's diagnostic has a position only where the runtime's
      // event router hands it the document locator; the floor has none.
      {"entity-expansion bomb",
       {"--no-validate", "bomb.xml"},
       1,
       R"(^[^\n]*error: [^\n]*entity expansions[^\n]*\n$)"},
      {"no document", {}, 2, R"(^usage: [^\n]*\n$)"},
      {"option only", {"--no-validate"}, 2, R"(^usage: [^\n]*\n$)"},
      {"two documents",
       {"valid.xml", "invalid.xml"},
       2,
       R"(^usage: [^\n]*\n$)"},
  };
  for (const floor_case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> argv{sax_floor};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    child::options opt;
    opt.cwd = fixtures;
    child::outcome r = child::run(sax_floor, argv, opt);
    ASSERT_TRUE(r.exited) << child::describe(r) << "\n" << r.err;
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_TRUE(std::regex_search(r.err, std::regex(c.err))) << r.err;
    EXPECT_EQ(r.out, "");
  }
}

} // namespace
