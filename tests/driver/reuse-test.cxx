// One set of parser objects through a failed parse and then a good one: the
// good document must come out exactly as on fresh objects, and a failure
// must leave no state behind in the dispatcher, the skeleton's stack or the
// string parser.

#include <cstddef>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include <cxx/parser/exceptions.hxx>
#include <cxx/parser/non-validating/string.hxx>
#include <cxx/parser/xerces/flags.hxx>
#include <cxx/parser/xerces/properties.hxx>

#include "hello-parser.hxx"
#include "xml-schema.hxx"

namespace {

using properties = zemro::cxx::parser::xerces::properties<char>;

const std::string e2e = ZEMRO_E2E_FIXTURES;
const std::string driver = ZEMRO_DRIVER_FIXTURES;

// The hello parser, which can show how many states its stack holds and can
// be told to fail in the callback of one name.
class probe : public hello_parser {
public:
  std::size_t states() const { return context_.count(); }

  void name(const std::string& n) override {
    if (n == fail_on_)
      throw std::runtime_error("callback failed on " + n);
    hello_parser::name(n);
  }

  std::string fail_on_;
};

// Standard error, where hello_parser writes, captured for one test.
class captured_cerr {
public:
  captured_cerr() : old_(std::cerr.rdbuf(text_.rdbuf())) {}
  ~captured_cerr() { std::cerr.rdbuf(old_); }
  captured_cerr(const captured_cerr&) = delete;
  captured_cerr& operator=(const captured_cerr&) = delete;

  std::string take() {
    std::string s = text_.str();
    text_.str(std::string());
    return s;
  }

private:
  std::ostringstream text_;
  std::streambuf* old_;
};

struct failure {
  const char* name;
  std::string document;
  unsigned long flags;
  std::size_t max_depth;      // 0: the default
  const char* fail_on;        // a name whose callback throws, or ""
  std::size_t max_expansions; // 0: the default
};

void PrintTo(const failure& f, std::ostream* os) { *os << f.name; }

properties limits(const failure& f) {
  properties p;
  if (f.max_depth != 0)
    p.max_depth(f.max_depth);
  if (f.max_expansions != 0)
    p.max_entity_expansions(f.max_expansions);
  return p;
}

class reuse : public ::testing::TestWithParam<failure> {
protected:
  reuse() {
    hello_.greeting_parser(string_);
    hello_.name_parser(string_);
  }

  // Parses, swallowing what the failure throws; true when it threw.
  bool parse(const std::string& document, unsigned long flags,
             const properties& p) {
    try {
      doc_.parse(document.c_str(), flags, p);
    } catch (const std::exception&) {
      return true;
    }
    return false;
  }

  zemro::cxx::parser::non_validating::string<char> string_;
  probe hello_;
  xml_schema::document<void> doc_{hello_, "hello"};
};

TEST_P(reuse, failure_then_good_document_gives_exact_output) {
  const failure& f = GetParam();
  captured_cerr err;

  properties limited = limits(f);
  hello_.fail_on_ = f.fail_on;

  ASSERT_TRUE(parse(f.document, f.flags, limited)) << "did not fail";
  EXPECT_EQ(hello_.states(), 0U);
  err.take();

  hello_.fail_on_.clear();
  ASSERT_FALSE(parse(e2e + "/valid.xml", 0, properties()));
  EXPECT_EQ(err.take(), "Hi, Ann!\nHi, Bo!\n");
  EXPECT_EQ(hello_.states(), 0U);

  // A greeting from the failed document would show here; this one has none
  // before its first name.
  ASSERT_FALSE(parse(e2e + "/name-first.xml", 0, properties()));
  EXPECT_EQ(err.take(), "Hi, Ann!\nHi, Bo!\n");
}

TEST_P(reuse, many_failures_leave_nothing_behind) {
  const failure& f = GetParam();
  captured_cerr err;

  properties limited = limits(f);
  hello_.fail_on_ = f.fail_on;

  for (int i = 0; i < 10; ++i) {
    ASSERT_TRUE(parse(f.document, f.flags, limited));
    ASSERT_EQ(hello_.states(), 0U) << "after failure " << i;
  }
}

const unsigned long no_validation =
    zemro::cxx::parser::xerces::flags::dont_validate;

INSTANTIATE_TEST_SUITE_P(
    kinds, reuse,
    ::testing::Values(
        failure{"schema_violation", e2e + "/invalid.xml", 0, 0, "", 0},
        failure{"wrong_root", e2e + "/wrong-root.xml", 0, 0, "", 0},
        failure{"truncated_inside_a_name", e2e + "/truncated.xml", 0, 0, "", 0},
        failure{"truncated_without_validation", e2e + "/truncated.xml",
                no_validation, 0, "", 0},
        failure{"not_well_formed", e2e + "/not-well-formed.xml", 0, 0, "", 0},
        failure{"missing_file", e2e + "/does-not-exist.xml", 0, 0, "", 0},
        failure{"schema_not_found", e2e + "/no-schema.xml", 0, 0, "", 0},
        failure{"callback_throws", e2e + "/valid.xml", 0, 0, "Bo", 0},
        failure{"too_deep", e2e + "/valid.xml", 0, 1, "", 0},
        // Past a small expansion limit: quick, also under sanitizers.
        failure{"entity_limit", e2e + "/entities.xml", 0, 0, "", 100}),
    [](const ::testing::TestParamInfo<failure>& i) {
      return std::string(i.param.name);
    });

} // namespace
