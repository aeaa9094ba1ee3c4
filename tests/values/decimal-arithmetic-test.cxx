// decimal's + and - with another decimal and * with an integer: exact
// results at every carry and borrow across the point, signs and zeros,
// values beyond any integer type, and the integers' own bounds; and
// scaled() refusing a sum beyond its integer rather than wrapping it.

#include <climits>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include <cxx/parser/decimal.hxx>
#include <cxx/parser/non-validating/xml-schema.hxx>
#include <cxx/parser/scale-error.hxx>

#include "run.hxx"

namespace {

namespace zp = zemro::cxx::parser;

// The parser lives for one call and the decimal is returned by value, so operands built by
// separate calls share no parser state.
zp::decimal dec(const char* text) {
  xml_schema::decimal p;
  return values_test::run(p, text);
}

// The expected results are text, compared with what to_string() prints, so a row checks the
// printed form as well as the value. The sum column also serves for b + a.
struct sum_case {
  const char* a;
  const char* b;
  const char* sum;
  const char* difference; // a - b
};

// Results print without needless zeros: 12.50 + 0 is "12.5", and 99.99 + 0.01 carries through both
// fraction digits and both integer digits to give "100", with no point left. Borrows run the other
// way: 1 - 0.001 is 0.999.
const sum_case sums[] = {
    {"0", "0", "0", "0"},
    {"12.50", "0", "12.5", "12.5"},
    {"12.5", "0.25", "12.75", "12.25"},
    {"0.9", "0.1", "1", "0.8"},
    {"99.99", "0.01", "100", "99.98"},
    {"1", "0.001", "1.001", "0.999"},
    {"0.001", "1", "1.001", "-0.999"},
    {"-1.5", "1.5", "0", "-3"},
    {"-1.5", "-2.25", "-3.75", "0.75"},
    {"2", "-3", "-1", "5"},
    {"0.1", "-0.25", "-0.15", "0.35"},
    {"-0", "0.0", "0", "0"},
    {"1000", "0.5", "1000.5", "999.5"},
    {"100000000000000000000000000", "-0.000000000000000000001",
     "99999999999999999999999999.999999999999999999999",
     "100000000000000000000000000.000000000000000000001"},
    {"99999999999999999999999999.999", "0.001", "100000000000000000000000000",
     "99999999999999999999999999.998"},
};

TEST(DecimalArithmetic, SumAndDifferenceAreExact) {
  for (const sum_case& c : sums) {
    SCOPED_TRACE(std::string(c.a) + " and " + c.b);
    zp::decimal a = dec(c.a), b = dec(c.b);
    EXPECT_EQ((a + b).to_string(), c.sum);
    EXPECT_EQ((b + a).to_string(), c.sum);
    EXPECT_EQ((a - b).to_string(), c.difference);
    // The table holds a - b alone, so the reverse difference is checked through negation. When the
    // operands are equal both sides are zero, which must compare equal after being negated.
    EXPECT_EQ((b - a), -(a - b));
    // The compound operators go out and back on a copy: t becomes a + b, then must return to
    // exactly a. A type that rounds would lose the small operand in the 27-digit rows.
    zp::decimal t = a;
    t += b;
    EXPECT_EQ(t, a + b);
    t -= b;
    EXPECT_EQ(t, a);
  }
}

TEST(DecimalArithmetic, NegationKeepsZeroUnsigned) {
  EXPECT_EQ((-dec("2.5")).to_string(), "-2.5");
  EXPECT_EQ((-dec("-2.5")).to_string(), "2.5");
  // The sign is asked for directly, because the printed text alone would not prove that the value
  // holds no minus sign.
  EXPECT_FALSE((-dec("0")).negative());
}

struct product_case {
  const char* a;
  // A long long, so that the rows can reach LLONG_MIN and LLONG_MAX.
  long long n;
  const char* product;
};

const product_case products[] = {
    {"12.50", 3, "37.5"},
    {"-0.5", 4, "-2"},
    {"0.125", 8, "1"},
    {"0.125", 3, "0.375"},
    {"1.25", 0, "0"},
    {"-1.25", 0, "0"},
    {"0", -7, "0"},
    {"-1.5", -2, "3"},
    {"9.99", 1, "9.99"},
    {"0.01", 100, "1"},
    {"0.0001", 25, "0.0025"},
    {"1", LLONG_MIN, "-9223372036854775808"},
    {"-1", LLONG_MIN, "9223372036854775808"},
    {"-0.5", LLONG_MIN, "4611686018427387904"},
    {"1.5", LLONG_MAX, "13835058055282163710.5"},
    {"92233720368547758.07", 100, "9223372036854775807"},
    {"123456789012345678901234567890.123", 999999999999,
     "123456789012222222112222222211221765432109.877"},
};

TEST(DecimalArithmetic, ProductWithAnIntegerIsExact) {
  for (const product_case& c : products) {
    SCOPED_TRACE(std::string(c.a) + " * " + std::to_string(c.n));
    zp::decimal a = dec(c.a);
    EXPECT_EQ((a * c.n).to_string(), c.product);
    // The integer on the left needs an operator of its own, since a built-in type has no members;
    // both orders must agree.
    EXPECT_EQ((c.n * a).to_string(), c.product);
    zp::decimal t = a;
    t *= c.n;
    EXPECT_EQ(t.to_string(), c.product);
  }
}

TEST(DecimalArithmetic, ProductTakesEveryIntegerType) {
  // The character types count as numbers here: 0.5 * -128 is -64, and 0.5 * 255 is 127.5.
  EXPECT_EQ((dec("0.5") * static_cast<signed char>(-128)).to_string(), "-64");
  EXPECT_EQ((dec("0.5") * static_cast<unsigned char>(255)).to_string(),
            "127.5");
  // ULLONG_MAX does not fit long long. Converted to a signed type it would become -1 and the
  // product would be 2 instead of -36893488147419103230.
  EXPECT_EQ((dec("-2") * ULLONG_MAX).to_string(), "-36893488147419103230");
  EXPECT_EQ((dec("1.1") * 3U).to_string(), "3.3");
}

// The sum itself never overflows; scaled() then refuses what long long
// cannot hold instead of wrapping it.
TEST(DecimalArithmetic, ScaledRefusesASumBeyondItsInteger) {
  // At scale 2 this is 9223372036854775807, exactly LLONG_MAX, so adding 0.01 moves the scaled
  // value one past the bound while the decimal itself stays exact.
  zp::decimal total = dec("92233720368547758.07");
  EXPECT_EQ(total.scaled<long long>(2), LLONG_MAX);
  total += dec("0.01");
  EXPECT_EQ(total.to_string(), "92233720368547758.08");
  EXPECT_THROW(total.scaled<long long>(2), zp::scale_error);
}

TEST(DecimalArithmetic, ResultsOrderByValue) {
  // a is 13.5 and b is 15, so their sum is 28.5. The last check subtracts that sum again, leaving
  // zero plus 39.89, which must order below 39.90.
  zp::decimal a = dec("4.50") * 3, b = dec("1.25") * 12;
  EXPECT_LT(a, b);
  EXPECT_EQ(a + b, dec("28.5"));
  EXPECT_GT(dec("39.90") * 1, a + b - dec("28.5") + dec("39.89"));
}

} // namespace
