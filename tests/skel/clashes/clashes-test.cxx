// The drivers of schemas whose names meet what the generated code meets
// (the runtime's members, macros, the names the included headers declare
// at global scope, print classes' names; see CMakeLists.txt), each built
// under -std=c++17 and -std=gnu++17, run over a document: whatever C++
// names the generator chose, every element, attribute and value arrives.

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "child.hxx"

namespace {

const std::string bin = ZEMRO_SKEL_CLASHES_BIN;
const std::string sources = ZEMRO_SKEL_CLASHES_SOURCES;

struct clash_case {
  const char* driver;   // skel-clashes-<driver>-<standard>
  const char* document; // in the source folder
  int status;
  const char* out;
  const char* err;
};

const char* const no_root =
    "the schemas declare no element that may be a document's root\n";

const clash_case clash_cases[] = {
    {"members", "members.xml", 0,
     "state\n"
     "  context\n"
     "    @context_: a\n"
     "    context: c\n"
     "    pre: p\n"
     "    post: q\n"
     "    state: s\n"
     "    state_stack: t\n"
     "    parser: u\n"
     "    complex_content: v\n",
     ""},
    {"macros", "macros.xml", 0,
     "unix\n"
     "  @unix: u\n"
     "  @stdin: i\n"
     "  NULL: n\n"
     "  EOF: -1\n"
     "  assert: a\n"
     "  errno: 2\n"
     "  linux\n"
     "    @offsetof: o\n",
     ""},
    // Through the document front of time, in the global namespace.
    {"globals", "globals.xml", 0,
     "time\n"
     "  @free: f\n"
     "  div\n"
     "    printf\n"
     "      @exit: 3\n"
     "  clock: c\n"
     "  abs\n"
     "    @at: a\n",
     ""},
    {"printers", "printers.xml", 0,
     "r\n"
     "  r_type_print: x\n"
     "  d\n"
     "    @base_print: b\n"
     "    derived_print: y\n",
     ""},
    // Enumerations whose names and values met others, through the document
    // front of r: time's 024 is its 24.
    {"enumerations", "enumerations.xml", 0,
     "r\n"
     "  @mode: linux\n"
     "  @time: 24\n"
     "  @doc: r\n",
     ""},
    // Drivers without a root to parse.
    {"no-element", "item.xml", 1, "", no_root},
    {"abstract-only", "item.xml", 1, "", no_root},
};

void PrintTo(const clash_case& c, std::ostream* os) { *os << c.driver; }

class SkelClashes : public ::testing::TestWithParam<clash_case> {};

TEST_P(SkelClashes, DriverPrintsTheDocument) {
  const clash_case& c = GetParam();
  for (const char* standard : {"c++17", "gnu++17"}) {
    SCOPED_TRACE(standard);
    std::string driver = bin + "/skel-clashes-" + c.driver + "-" + standard;
    child::outcome r = child::run(driver, {driver, sources + "/" + c.document});
    ASSERT_TRUE(r.exited) << child::describe(r);
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
  }
}

INSTANTIATE_TEST_SUITE_P(Schemas, SkelClashes, ::testing::ValuesIn(clash_cases),
                         [](const ::testing::TestParamInfo<clash_case>& i) {
                           std::string n = i.param.driver;
                           for (char& ch : n) {
                             if (ch == '-')
                               ch = '_';
                           }
                           return n;
                         });

} // namespace
