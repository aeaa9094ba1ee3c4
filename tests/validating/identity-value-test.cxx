// The values of identity constraints' fields as they are compared: equal
// in their type's value space, equal keys; a text that is not of its
// type is compared as text.

#include <string>

#include <gtest/gtest.h>

#include <cxx/parser/validating/identity-value.hxx>

namespace {

using zemro::cxx::parser::validating::identity_key;
using zemro::cxx::parser::validating::identity_value;

std::string key(const std::string& text, identity_value kind) {
  std::string r;
  identity_key(text.data(), text.size(), kind, r);
  return r;
}

struct value_case {
  identity_value kind;
  const char* a;
  const char* b;
  bool equal;
};

const value_case value_cases[] = {
    {identity_value::preserve, "a", "a", true},
    {identity_value::preserve, " a", "a", false},
    {identity_value::replace, "a\tb", "a b", true},
    {identity_value::replace, " a", "a", false},
    {identity_value::collapse, " a \n b ", "a b", true},
    {identity_value::collapse, "ab", "a b", false},
    {identity_value::decimal, "1", "1.0", true},
    {identity_value::decimal, "+001.500", " 1.5 ", true},
    {identity_value::decimal, "-0.0", "0", true},
    {identity_value::decimal, ".5", "0.5", true},
    {identity_value::decimal, "-1", "1", false},
    {identity_value::decimal, "10", "1", false},
    {identity_value::decimal, "1.01", "1.1", false},
    {identity_value::floating, "1", "1.0E0", true},
    {identity_value::floating, "-0", "0", true},
    {identity_value::floating, "INF", "+INF", true},
    {identity_value::floating, "0.1", "0.10000000000000001", true},
    {identity_value::floating, "1", "1.0000001", false},
    {identity_value::floating, "INF", "-INF", false},
    {identity_value::boolean, "true", "1", true},
    {identity_value::boolean, " false ", "0", true},
    {identity_value::boolean, "true", "false", false},
    // Not of the type: as text after collapse, never equal to a value.
    {identity_value::decimal, "x  y", "x y", true},
    {identity_value::decimal, "1x", "1", false},
    {identity_value::floating, "0x10", "16", false},
    {identity_value::boolean, "yes", "true", false},
};

TEST(IdentityValue, EqualInTheValueSpaceOfTheFieldsType) {
  for (const value_case& c : value_cases)
    EXPECT_EQ(key(c.a, c.kind) == key(c.b, c.kind), c.equal)
        << "'" << c.a << "' and '" << c.b << "': " << key(c.a, c.kind)
        << " against " << key(c.b, c.kind);
}

// Values compared as different kinds never meet: a decimal 1 is not the
// string "1".
TEST(IdentityValue, KindsAreApart) {
  EXPECT_NE(key("1", identity_value::decimal),
            key("1", identity_value::preserve));
  EXPECT_NE(key("1", identity_value::boolean),
            key("1", identity_value::decimal));
}

} // namespace
