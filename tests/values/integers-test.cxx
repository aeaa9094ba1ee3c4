// The integer types: every type's bounds and one past them, signs, leading
// zeros, whitespace, and the forms that are not integers, each fed whole and
// in pieces; then the same types against the XML library's XSValue over
// generated forms.

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <cxx/parser/non-validating/xml-schema.hxx>

#include "run.hxx"
#include "xerces-value.hxx"

namespace {

using values_test::chunks;
using values_test::outcome;
using xercesc::XSValue;

struct integer_case {
  const char* text;
  const char* expected; // the value, or "error: ..." as printed
};

// Runs every case of a table through a fresh P, whole and in pieces.
template <typename P>
void check_table(const std::vector<integer_case>& table) {
  for (const integer_case& c : table) {
    SCOPED_TRACE(std::string("text '") + c.text + "'");
    for (std::size_t chunk : chunks) {
      SCOPED_TRACE("chunk " + std::to_string(chunk));
      P p;
      EXPECT_EQ(
          outcome(p, c.text, chunk, [](auto v) { return std::to_string(+v); }),
          c.expected);
    }
  }
}

TEST(Integers, Forms) {
  check_table<xml_schema::int_>({
      {"0", "0"},
      {"-0", "0"},
      {"+0", "0"},
      {"42", "42"},
      {"+42", "42"},
      {"-42", "-42"},
      {"000000000000000000000000000042", "42"},
      {"-0000000000000000000000000000000", "0"},
      {" \t\n 42 \r\n", "42"},
      {"", "error: invalid int value ''"},
      {"   ", "error: invalid int value ''"},
      {"+", "error: invalid int value '+'"},
      {"-", "error: invalid int value '-'"},
      {"12x", "error: invalid int value '12x'"},
      {"1 2", "error: invalid int value '1 2'"},
      {"1\t\t2", "error: invalid int value '1 2'"},
      {"+-1", "error: invalid int value '+-1'"},
      {"--1", "error: invalid int value '--1'"},
      {"1.0", "error: invalid int value '1.0'"},
      {"1e3", "error: invalid int value '1e3'"},
      {"0x10", "error: invalid int value '0x10'"},
      {"12,50", "error: invalid int value '12,50'"},
      {"\xd9\xa1", "error: invalid int value '\xd9\xa1'"}, // Arabic-Indic 1
  });
}

TEST(Integers, BoundsOfEveryType) {
  check_table<xml_schema::byte>({
      {"-128", "-128"},
      {"127", "127"},
      {"-129", "error: invalid byte value '-129'"},
      {"128", "error: invalid byte value '128'"},
  });
  check_table<xml_schema::unsigned_byte>({
      {"0", "0"},
      {"-0", "0"},
      {"255", "255"},
      {"-1", "error: invalid unsignedByte value '-1'"},
      {"256", "error: invalid unsignedByte value '256'"},
  });
  check_table<xml_schema::short_>({
      {"-32768", "-32768"},
      {"32767", "32767"},
      {"-32769", "error: invalid short value '-32769'"},
      {"32768", "error: invalid short value '32768'"},
  });
  check_table<xml_schema::unsigned_short>({
      {"65535", "65535"},
      {"-1", "error: invalid unsignedShort value '-1'"},
      {"65536", "error: invalid unsignedShort value '65536'"},
  });
  check_table<xml_schema::int_>({
      {"-2147483648", "-2147483648"},
      {"2147483647", "2147483647"},
      {"-2147483649", "error: invalid int value '-2147483649'"},
      {"2147483648", "error: invalid int value '2147483648'"},
  });
  check_table<xml_schema::unsigned_int>({
      {"4294967295", "4294967295"},
      {"-1", "error: invalid unsignedInt value '-1'"},
      {"4294967296", "error: invalid unsignedInt value '4294967296'"},
  });
  check_table<xml_schema::long_>({
      {"-9223372036854775808", "-9223372036854775808"},
      {"9223372036854775807", "9223372036854775807"},
      {"-9223372036854775809",
       "error: invalid long value '-9223372036854775809'"},
      {"9223372036854775808",
       "error: invalid long value '9223372036854775808'"},
  });
  check_table<xml_schema::unsigned_long>({
      {"18446744073709551615", "18446744073709551615"},
      {"-1", "error: invalid unsignedLong value '-1'"},
      {"18446744073709551616",
       "error: invalid unsignedLong value '18446744073709551616'"},
      {"99999999999999999999999",
       "error: invalid unsignedLong value '99999999999999999999999'"},
  });
  // The unbounded types hold what long long holds and report the rest.
  check_table<xml_schema::integer>({
      {"-9223372036854775808", "-9223372036854775808"},
      {"9223372036854775807", "9223372036854775807"},
      {"9223372036854775808",
       "error: invalid integer value '9223372036854775808'"},
      {"-9223372036854775809",
       "error: invalid integer value '-9223372036854775809'"},
  });
  check_table<xml_schema::non_positive_integer>({
      {"0", "0"},
      {"+0", "0"},
      {"-9223372036854775808", "-9223372036854775808"},
      {"1", "error: invalid nonPositiveInteger value '1'"},
  });
  check_table<xml_schema::negative_integer>({
      {"-1", "-1"},
      {"-9223372036854775808", "-9223372036854775808"},
      {"0", "error: invalid negativeInteger value '0'"},
      {"-0", "error: invalid negativeInteger value '-0'"},
      {"-9223372036854775809",
       "error: invalid negativeInteger value '-9223372036854775809'"},
  });
  check_table<xml_schema::non_negative_integer>({
      {"0", "0"},
      {"-0", "0"},
      {"9223372036854775807", "9223372036854775807"},
      {"-1", "error: invalid nonNegativeInteger value '-1'"},
      {"9223372036854775808",
       "error: invalid nonNegativeInteger value '9223372036854775808'"},
  });
  check_table<xml_schema::positive_integer>({
      {"1", "1"},
      {"9223372036854775807", "9223372036854775807"},
      {"0", "error: invalid positiveInteger value '0'"},
      {"-1", "error: invalid positiveInteger value '-1'"},
  });
}

// Forms built from a sign, a body and surrounding whitespace: the bounds of
// every type and one past them, zeros, and near-integers.
std::vector<std::string> integer_forms() {
  const char* signs[] = {"", "+", "-"};
  const char* bodies[] = {"0",
                          "00",
                          "1",
                          "007",
                          "127",
                          "128",
                          "129",
                          "255",
                          "256",
                          "32767",
                          "32768",
                          "32769",
                          "65535",
                          "65536",
                          "2147483647",
                          "2147483648",
                          "2147483649",
                          "4294967295",
                          "4294967296",
                          "9223372036854775807",
                          "9223372036854775808",
                          "9223372036854775809",
                          "18446744073709551615",
                          "18446744073709551616",
                          "123456789012345678901234567890",
                          "",
                          "1x",
                          "1 2",
                          "1.0",
                          "1e2",
                          "+1",
                          "0x1f",
                          "١"};
  const char* spaces[] = {"", " ", "\t\n "};
  std::vector<std::string> r;
  for (const char* s : signs)
    for (const char* b : bodies)
      for (const char* w : spaces)
        r.push_back(std::string(w) + s + b + w);
  return r;
}

// The library's value of an integer type, widened.
std::string xerces_integer(const XSValue& v, XSValue::DataType t) {
  const auto& a = v.fData.fValue;
  switch (t) {
  case XSValue::dt_byte:
    return std::to_string(static_cast<int>(a.f_char));
  case XSValue::dt_unsignedByte:
    return std::to_string(static_cast<unsigned>(a.f_uchar));
  case XSValue::dt_short:
    return std::to_string(a.f_short);
  case XSValue::dt_unsignedShort:
    return std::to_string(a.f_ushort);
  case XSValue::dt_int:
    return std::to_string(a.f_int);
  case XSValue::dt_unsignedInt:
    return std::to_string(a.f_uint);
  case XSValue::dt_unsignedLong:
    return std::to_string(a.f_ulong);
  default:
    return std::to_string(a.f_long);
  }
}

// True when n, an optional sign and digits, lies outside long long.
bool beyond_long_long(const std::string& n) {
  std::size_t b = n.find_first_not_of("+-");
  if (b > 1 || n.find_first_not_of("0123456789", b) != std::string::npos)
    return false;
  b = std::min(n.find_first_not_of('0', b), n.size());
  std::string digits = n.substr(b);
  std::string limit =
      n[0] == '-' ? "9223372036854775808" : "9223372036854775807";
  return digits.size() != limit.size() ? digits.size() > limit.size()
                                       : digits > limit;
}

// How the library treats a type, for the skips below.
struct kind {
  bool refuses_minus_zero_;
  bool unbounded_;
};
constexpr kind signed_type{false, false};
constexpr kind unsigned_type{true, false};
constexpr kind unbounded_signed{false, true};
constexpr kind unbounded_unsigned{true, true};

// The library's verdict, or "skip" where we differ on purpose.
//
// - Minus zero: the library rejects "-0" for the unsigned types of its own
//   width (it refuses any '-' before reading the number); "-0" is an
//   optional sign and digits, whose value 0 every non-negative type holds,
//   so we accept it.
// - Beyond long long: the library validates integer and its unbounded
//   relatives at any size, but its actual value is its long, and for
//   nonNegativeInteger and positiveInteger above that it hands out the
//   unsigned value wrapped to a negative one; our value type is long long,
//   so such a text is an error of the type.
std::string xerces_expected(const std::string& form, XSValue::DataType t,
                            kind k) {
  std::string n = values_test::normalized(
      form, zemro::cxx::parser::non_validating::whitespace::collapse);
  if (k.refuses_minus_zero_ && n.size() > 1 && n[0] == '-' &&
      n.find_first_not_of('0', 1) == std::string::npos)
    return "skip";
  if (k.unbounded_ && beyond_long_long(n))
    return "skip";
  values_test::xerces_verdict v = values_test::xerces_check(n, t);
  if (!v.valid_)
    return "invalid";
  if (!v.value_)
    return "no value";
  return xerces_integer(*v.value_, t);
}

template <typename P>
void differ(XSValue::DataType t, kind k) {
  std::size_t compared = 0;
  for (const std::string& form : integer_forms()) {
    std::string want = xerces_expected(form, t, k);
    if (want == "skip")
      continue;
    ++compared;
    P p;
    std::string got =
        outcome(p, form, 0, [](auto v) { return std::to_string(+v); });
    if (got.compare(0, 6, "error:") == 0)
      got = "invalid";
    EXPECT_EQ(got, want) << "form '" << form << "'";
  }
  // Most forms are compared; the skips are the few listed above.
  EXPECT_GT(compared, integer_forms().size() * 4 / 5);
}

TEST(Integers, AgreeWithTheLibrary) {
  differ<xml_schema::byte>(XSValue::dt_byte, signed_type);
  differ<xml_schema::unsigned_byte>(XSValue::dt_unsignedByte, unsigned_type);
  differ<xml_schema::short_>(XSValue::dt_short, signed_type);
  differ<xml_schema::unsigned_short>(XSValue::dt_unsignedShort, unsigned_type);
  differ<xml_schema::int_>(XSValue::dt_int, signed_type);
  differ<xml_schema::unsigned_int>(XSValue::dt_unsignedInt, unsigned_type);
  differ<xml_schema::long_>(XSValue::dt_long, signed_type);
  differ<xml_schema::unsigned_long>(XSValue::dt_unsignedLong, unsigned_type);
  differ<xml_schema::integer>(XSValue::dt_integer, unbounded_signed);
  differ<xml_schema::non_positive_integer>(XSValue::dt_nonPositiveInteger,
                                           unbounded_signed);
  differ<xml_schema::negative_integer>(XSValue::dt_negativeInteger,
                                       unbounded_signed);
  differ<xml_schema::non_negative_integer>(XSValue::dt_nonNegativeInteger,
                                           unbounded_unsigned);
  differ<xml_schema::positive_integer>(XSValue::dt_positiveInteger,
                                       unbounded_unsigned);
}

} // namespace
