// decimal::scaled: a decimal read by its parser, times a power of ten, as
// an integer of each width and signedness: exact values at and inside the
// type's bounds, and the scale_error for digits that would be dropped and
// for values beyond the type.

#include <climits>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <cxx/parser/decimal.hxx>
#include <cxx/parser/exceptions.hxx>
#include <cxx/parser/non-validating/xml-schema.hxx>
#include <cxx/parser/scale-error.hxx>

#include "run.hxx"

namespace {

namespace zp = zemro::cxx::parser;

// One column covers both outcomes, so a row that should fail is compared in the same way as one
// that should succeed.
struct scaled_case {
  const char* text;
  int scale;
  const char* expected; // the integer, or "error: " and what the error prints
};

template <typename I>
std::string scaled(const char* text, int scale) {
  xml_schema::decimal p;
  zp::decimal d = values_test::run(p, text);
  try {
    // The unary plus promotes signed char and unsigned char to int before to_string. The wider
    // types keep their own type, so the full range of unsigned long long still prints.
    return std::to_string(+d.scaled<I>(scale));
  } catch (const zp::scale_error& e) {
    std::ostringstream os;
    // Streaming the error gives the decimal, the scale and the reason, so the tables check the
    // message as well as the fact of failure.
    os << "error: " << e;
    return os.str();
  }
}

// Runs one table for one integer type. The trace names the text and scale of the row, since a
// failure would otherwise point at the same line whichever row caused it.
template <typename I>
void check(const std::vector<scaled_case>& table) {
  for (const scaled_case& c : table) {
    SCOPED_TRACE(std::string("'") + c.text + "' at scale " +
                 std::to_string(c.scale));
    EXPECT_EQ(scaled<I>(c.text, c.scale), c.expected);
  }
}

TEST(DecimalScaled, LongLong) {
  // Digits count as dropped only if they are not zero: 12.340 at scale 2 is 1234 and 1200 at -2 is
  // 12, but 1250 at -2 is refused. 1 at scale 18 fits, while at 19 it would be
  // 10000000000000000000, above the upper bound. Zero is 0 even at INT_MAX and INT_MIN, and other
  // values at those scales must give an error too. The lowest value is accepted although its
  // magnitude exceeds LLONG_MAX.
  check<long long>({
      {"12.34", 2, "1234"},
      {"12.340", 2, "1234"},
      {"012.34", 2, "1234"},
      {"+12.34", 2, "1234"},
      {"-12.34", 2, "-1234"},
      {"12", 0, "12"},
      {"12", 3, "12000"},
      {"0.05", 2, "5"},
      {"-0.05", 2, "-5"},
      {"1200", -2, "12"},
      {"00000000000000000000000000001", 0, "1"},
      {"1", 18, "1000000000000000000"},
      {"0", 2, "0"},
      {"-0.000", 5, "0"},
      {"0", INT_MAX, "0"},
      {"0", INT_MIN, "0"},
      {"9223372036854775807", 0, "9223372036854775807"},
      {"92233720368547758.07", 2, "9223372036854775807"},
      {"-9223372036854775808", 0, "-9223372036854775808"},
      {"-92233720368547758.08", 2, "-9223372036854775808"},
      {"12.345", 2, "error: decimal 12.345 at scale 2 would drop digits"},
      {"0.001", 2, "error: decimal 0.001 at scale 2 would drop digits"},
      {"-0.5", 0, "error: decimal -0.5 at scale 0 would drop digits"},
      {"1250", -2, "error: decimal 1250 at scale -2 would drop digits"},
      {"12.5", INT_MIN,
       "error: decimal 12.5 at scale -2147483648 would drop digits"},
      {"9223372036854775808", 0,
       "error: decimal 9223372036854775808 at scale 0 is outside "
       "-9223372036854775808 to 9223372036854775807"},
      {"92233720368547758.08", 2,
       "error: decimal 92233720368547758.08 at scale 2 is outside "
       "-9223372036854775808 to 9223372036854775807"},
      {"-9223372036854775809", 0,
       "error: decimal -9223372036854775809 at scale 0 is outside "
       "-9223372036854775808 to 9223372036854775807"},
      {"-92233720368547758.09", 2,
       "error: decimal -92233720368547758.09 at scale 2 is outside "
       "-9223372036854775808 to 9223372036854775807"},
      {"1", 19,
       "error: decimal 1 at scale 19 is outside -9223372036854775808 to "
       "9223372036854775807"},
      {"0.1", INT_MAX,
       "error: decimal 0.1 at scale 2147483647 is outside "
       "-9223372036854775808 to 9223372036854775807"},
      {"100000000000000000000000000000", 0,
       "error: decimal 100000000000000000000000000000 at scale 0 is outside "
       "-9223372036854775808 to 9223372036854775807"},
  });
}

TEST(DecimalScaled, OtherIntegerTypes) {
  // The bounds are not symmetric: -1.28 at scale 2 gives -128 and fits, while 128 does not.
  check<signed char>({
      {"1.27", 2, "127"},
      {"-1.28", 2, "-128"},
      {"128", 0, "error: decimal 128 at scale 0 is outside -128 to 127"},
      {"-1.29", 2, "error: decimal -1.29 at scale 2 is outside -128 to 127"},
  });
  // A minus sign alone does not rule out an unsigned type: -0 gives 0, but -1 is below the range.
  check<unsigned char>({
      {"2.55", 2, "255"},
      {"-0", 0, "0"},
      {"256", 0, "error: decimal 256 at scale 0 is outside 0 to 255"},
      {"-1", 0, "error: decimal -1 at scale 0 is outside 0 to 255"},
  });
  // The bounds follow the type asked for: 2147483648 is refused here although long long would hold
  // it.
  check<int>({
      {"21474836.47", 2, "2147483647"},
      {"-21474836.48", 2, "-2147483648"},
      {"21474836.48", 2,
       "error: decimal 21474836.48 at scale 2 is outside -2147483648 to "
       "2147483647"},
  });
  // The upper bound, 18446744073709551615, lies beyond long long, so the digits cannot pass
  // through a signed type. -0.01 at scale 2 is the whole number -1, so it is reported as outside
  // the range and not as dropping digits.
  check<unsigned long long>({
      {"18446744073709551615", 0, "18446744073709551615"},
      {"184467440737095516.15", 2, "18446744073709551615"},
      {"18446744073709551616", 0,
       "error: decimal 18446744073709551616 at scale 0 is outside 0 to "
       "18446744073709551615"},
      {"-0.01", 2,
       "error: decimal -0.01 at scale 2 is outside 0 to 18446744073709551615"},
  });
}

// The error is one of the parser layer's, so the handlers that report a
// parse's failures report it too, and it keeps what it names.
TEST(DecimalScaled, ErrorIsAParserException) {
  // Built directly from its parts, without a parser: false for no minus sign, then the integer
  // digits and the fraction digits, which together read as 12.345.
  zp::decimal d(false, "12", "345");
  try {
    (void)d.scaled<long long>(2);
    // FAIL records the failure and returns from the test, so a call that does not throw cannot
    // pass unnoticed.
    FAIL() << "no error";
  } catch (const zp::exception<char>& e) {
    // The handler names the general base, as a caller that reports parse errors would; the cast
    // then reaches the details that scale_error adds.
    const auto* s = dynamic_cast<const zp::scale_error*>(&e);
    // An assertion, not an expectation: it ends the test here, before the lines below would use a
    // null pointer.
    ASSERT_NE(s, nullptr);
    // what() gives fixed text without the value or the scale; those come from the accessors or
    // from streaming the error.
    EXPECT_STREQ(e.what(), "decimal not representable at scale");
    EXPECT_EQ(s->value(), "12.345");
    EXPECT_EQ(s->scale(), 2);
    // 12.345 at scale 2 fails because its last digit would be lost, although 1234 would fit long
    // long, so this is not a range error.
    EXPECT_FALSE(s->out_of_range());
  }
  try {
    (void)zp::decimal(true, "200", "").scaled<signed char>(0);
    FAIL() << "no error";
  } catch (const zp::scale_error& e) {
    // With no fraction digits and scale 0 nothing can be dropped, so the range is the reason here,
    // and the error then carries the bounds of signed char as text.
    EXPECT_TRUE(e.out_of_range());
    EXPECT_EQ(e.lowest(), "-128");
    EXPECT_EQ(e.highest(), "127");
  }
}

} // namespace
