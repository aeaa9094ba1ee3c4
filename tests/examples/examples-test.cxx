// The example programs of docs/examples run over their documents: what
// they print, and how they fail, is what the docs show.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "child.hxx"

namespace {

struct example_run {
  const char* name;
  const char* program;
  const char* folder; // the working folder
  std::vector<std::string> args;
  int status;
  const char* out;
  std::string err;
};

class Examples : public testing::TestWithParam<example_run> {};

TEST_P(Examples, PrintWhatTheDocsShow) {
  const example_run& e = GetParam();
  child::options opt;
  opt.cwd = e.folder;
  std::vector<std::string> args{e.program};
  args.insert(args.end(), e.args.begin(), e.args.end());
  child::outcome r = child::run(e.program, args, opt);
  ASSERT_TRUE(r.exited) << child::describe(r);
  EXPECT_EQ(r.status, e.status) << r.err;
  EXPECT_EQ(r.out, e.out);
  EXPECT_EQ(r.err, e.err);
}

const char* const order_folder = ZEMRO_EXAMPLES "/order";
const char* const fixtures = ZEMRO_EXAMPLE_FIXTURES;

const example_run runs[] = {
    {"order",
     ZEMRO_EXAMPLE_ORDER,
     order_folder,
     {"order.xml"},
     0,
     "order o-1042, 2026-12-24, Ada Lovelace\n"
     "3 items, total 68.40, dearest teapot at 39.90\n",
     ""},
    // Not valid: the schema asks for at least one item.
    {"order_without_items",
     ZEMRO_EXAMPLE_ORDER,
     fixtures,
     {"order-no-items.xml"},
     1,
     "order o-7, 2026-12-24, Bo\n",
     std::string(fixtures) +
         "/order-no-items.xml:7:9 error: missing elements in content model "
         "'(customer,item+,coupon?)'\n"},
    // Valid, but not a whole number of cents: the total would be wrong.
    {"order_with_a_fraction_of_a_cent",
     ZEMRO_EXAMPLE_ORDER,
     fixtures,
     {"order-fraction-of-a-cent.xml"},
     1,
     "order o-8, 2026-12-24, Bo\n",
     "decimal 0.125 at scale 2 would drop digits\n"},
};

INSTANTIATE_TEST_SUITE_P(Documents, Examples, testing::ValuesIn(runs),
                         [](const testing::TestParamInfo<example_run>& i) {
                           return std::string(i.param.name);
                         });

} // namespace
