// boolean, float, double and decimal: tables of forms fed whole and in
// pieces, then each type against the XML library's XSValue over generated
// forms.

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <cxx/parser/decimal.hxx>
#include <cxx/parser/non-validating/xml-schema.hxx>

#include "run.hxx"
#include "xerces-value.hxx"

namespace {

using values_test::outcome;
using values_test::value_case;
using xercesc::XSValue;
using zemro::cxx::parser::decimal;
using zemro::cxx::parser::non_validating::whitespace;

// Shortest text that reads back as the same float or double.
template <typename F>
std::string show_floating(F v) {
  if (std::isnan(v))
    return "NaN";
  if (std::isinf(v))
    return v < 0 ? "-INF" : "INF";
  char b[64];
  std::snprintf(b, sizeof b, sizeof(F) == sizeof(float) ? "%.9g" : "%.17g",
                static_cast<double>(v));
  return b;
}

std::string show(bool v) { return v ? "true" : "false"; }
std::string show(float v) { return show_floating(v); }
std::string show(double v) { return show_floating(v); }
std::string show(const decimal& v) { return v.to_string(); }

// The table through P, each value written by this file's show().
template <typename P>
void check_table(const std::vector<value_case>& table) {
  values_test::check_table<P>(table, [](auto v) { return show(v); });
}

TEST(Numbers, BooleanForms) {
  check_table<xml_schema::boolean>({
      {"true", "true"},
      {"false", "false"},
      {"1", "true"},
      {"0", "false"},
      {" \n true\t", "true"},
      {"", "error: invalid boolean value ''"},
      {"TRUE", "error: invalid boolean value 'TRUE'"},
      {"True", "error: invalid boolean value 'True'"},
      {"yes", "error: invalid boolean value 'yes'"},
      {"01", "error: invalid boolean value '01'"},
      {"2", "error: invalid boolean value '2'"},
      {"t rue", "error: invalid boolean value 't rue'"},
      {"truex", "error: invalid boolean value 'truex'"},
  });
}

TEST(Numbers, DoubleForms) {
  check_table<xml_schema::double_>({
      {"0", "0"},
      {"-0", "-0"},
      {"1.5", "1.5"},
      {"+1.5", "1.5"},
      {"-1.5E3", "-1500"},
      {"1e-3", "0.001"},
      {"1E+3", "1000"},
      {".5", "0.5"},
      {"5.", "5"},
      {"007.250", "7.25"},
      {"0.1", "0.10000000000000001"},
      {" 12.5\n", "12.5"},
      {"INF", "INF"},
      {"-INF", "-INF"},
      {"NaN", "NaN"},
      {"1.7976931348623157e308", "1.7976931348623157e+308"},
      {"4.9e-324", "4.9406564584124654e-324"},
      // Beyond the range: the nearest IEEE values, infinity or zero.
      {"1e309", "INF"},
      {"-1e309", "-INF"},
      {"1e-400", "0"},
      {"-1e-400", "-0"},
      {"0.000000000000000000001e999999999999999999999", "INF"},
      {"", "error: invalid double value ''"},
      {"+INF", "error: invalid double value '+INF'"},
      {"inf", "error: invalid double value 'inf'"},
      {"Infinity", "error: invalid double value 'Infinity'"},
      {"nan", "error: invalid double value 'nan'"},
      {"-NaN", "error: invalid double value '-NaN'"},
      {".", "error: invalid double value '.'"},
      {"-", "error: invalid double value '-'"},
      {"e5", "error: invalid double value 'e5'"},
      {"1e", "error: invalid double value '1e'"},
      {"1e+", "error: invalid double value '1e+'"},
      {"1.5.2", "error: invalid double value '1.5.2'"},
      {"12,50", "error: invalid double value '12,50'"},
      {"1 5", "error: invalid double value '1 5'"},
      {"0x1p3", "error: invalid double value '0x1p3'"},
      {"1d3", "error: invalid double value '1d3'"},
      {"++1", "error: invalid double value '++1'"},
  });
}

TEST(Numbers, FloatForms) {
  check_table<xml_schema::float_>({
      {"1.5", "1.5"},
      {"0.1", "0.100000001"},
      {"3.4028235e38", "3.40282347e+38"},
      {"3.5e38", "INF"},
      {"-3.5e38", "-INF"},
      {"1e-50", "0"},
      {"INF", "INF"},
      {"NaN", "NaN"},
      {"1.0f", "error: invalid float value '1.0f'"},
  });
}

TEST(Numbers, DecimalForms) {
  check_table<xml_schema::decimal>({
      {"12.50", "12.5"},
      {"-12.50", "-12.5"},
      {"+0012.5000", "12.5"},
      {".5", "0.5"},
      {"5.", "5"},
      {"-0.0", "0"},
      {"000", "0"},
      {" 3 ", "3"},
      // Every digit is kept, far beyond a double's.
      {"123456789012345678901234567890.000000000000000000000000000001",
       "123456789012345678901234567890.000000000000000000000000000001"},
      {"", "error: invalid decimal value ''"},
      {".", "error: invalid decimal value '.'"},
      {"-", "error: invalid decimal value '-'"},
      {"1e3", "error: invalid decimal value '1e3'"},
      {"INF", "error: invalid decimal value 'INF'"},
      {"12,50", "error: invalid decimal value '12,50'"},
      {"1.2.3", "error: invalid decimal value '1.2.3'"},
      {"1 000", "error: invalid decimal value '1 000'"},
      {"+-1", "error: invalid decimal value '+-1'"},
  });
}

TEST(Numbers, DecimalValue) {
  decimal a(false, "0012", "500"), b(false, "12", "5");
  EXPECT_EQ(a, b);
  EXPECT_EQ(a.integer_digits(), "12");
  EXPECT_EQ(a.fraction_digits(), "5");
  EXPECT_EQ(a.to_double(), 12.5);
  EXPECT_EQ(static_cast<double>(decimal(true, "", "25")), -0.25);
  EXPECT_EQ(decimal(true, "000", "000"), decimal());
  EXPECT_FALSE(decimal(true, "0", "").negative());

  // Ordered by value, sign first, then magnitude.
  const decimal ordered[] = {
      decimal(true, "100", ""),  decimal(true, "99", "9"),
      decimal(true, "", "5"),    decimal(),
      decimal(false, "", "05"),  decimal(false, "", "5"),
      decimal(false, "9", "99"), decimal(false, "10", "")};
  for (std::size_t i = 0; i + 1 < sizeof ordered / sizeof ordered[0]; ++i) {
    SCOPED_TRACE(ordered[i].to_string() + " < " + ordered[i + 1].to_string());
    EXPECT_LT(ordered[i], ordered[i + 1]);
    EXPECT_GT(ordered[i + 1], ordered[i]);
    EXPECT_NE(ordered[i], ordered[i + 1]);
  }

  std::ostringstream os;
  os << decimal(true, "3", "14");
  EXPECT_EQ(os.str(), "-3.14");
  EXPECT_TRUE(
      std::isinf(decimal(false, std::string(400, '9'), "").to_double()));
}

// Forms built from sign, mantissa, exponent and surrounding whitespace.
std::vector<std::string> number_forms() {
  const char* signs[] = {"", "+", "-"};
  const char* mantissas[] = {"0",
                             "00",
                             "1",
                             "12.50",
                             ".5",
                             "5.",
                             ".",
                             "",
                             "1.2.3",
                             "007",
                             "0.1",
                             "3.4028235",
                             "1.7976931348623157",
                             "123456789012345678901234567890.5",
                             "12,5",
                             "1 5",
                             "INF",
                             "NaN",
                             "x1"};
  const char* exponents[] = {"",     "e0",   "E3",    "e-3", "E+2", "e39",
                             "e-46", "e309", "e-400", "e",   "e+",  "e1.5"};
  const char* spaces[] = {"", " \n"};
  std::vector<std::string> r;
  for (const char* s : signs)
    for (const char* m : mantissas)
      for (const char* x : exponents)
        for (const char* w : spaces)
          r.push_back(std::string(w) + s + m + x + w);
  return r;
}

// The library's value of a float or double, shown as ours; its enum says
// which of INF, -INF, NaN or zero a converted one is.
std::string xerces_floating(const XSValue& v, XSValue::DataType t) {
  const auto& a = v.fData.fValue;
  XSValue::DoubleFloatType kind = t == XSValue::dt_float
                                      ? a.f_floatType.f_floatEnum
                                      : a.f_doubleType.f_doubleEnum;
  switch (kind) {
  case XSValue::DoubleFloatType_NegINF:
    return "-INF";
  case XSValue::DoubleFloatType_PosINF:
    return "INF";
  case XSValue::DoubleFloatType_NaN:
    return "NaN";
  case XSValue::DoubleFloatType_Zero:
    return "0";
  default:
    return t == XSValue::dt_float ? show_floating(a.f_floatType.f_float)
                                  : show_floating(a.f_doubleType.f_double);
  }
}

// The sign of a zero is left out of the comparison: the library reports
// an underflow as an unsigned zero. The tables above check it.
std::string unsigned_zero(const std::string& s) { return s == "-0" ? "0" : s; }

// The form without its sign.
std::string unsigned_form(const std::string& n) {
  return n.empty() || (n[0] != '+' && n[0] != '-') ? n : n.substr(1);
}

// Where we differ on purpose, or the library's value says nothing:
// - ".", signed or not: the library reads it as zero; a number needs a
//   digit, so we reject it.
// - INF, -INF and NaN: the library accepts them but its actual value is a
//   plain 0 of the normal kind, so only the verdict is compared.
// - Below the smallest float: the library makes every magnitude under
//   2^-149 a zero; we round to the nearest float, which for magnitudes from
//   2^-150 up is that smallest one, 2^-149.
template <typename P>
void differ_floating(XSValue::DataType t) {
  std::size_t compared = 0;
  for (const std::string& form : number_forms()) {
    std::string n = values_test::normalized(form, whitespace::collapse);
    if (unsigned_form(n) == ".")
      continue;
    values_test::xerces_verdict x = values_test::xerces_check(n, t);
    bool non_finite = n == "INF" || n == "-INF" || n == "NaN";
    std::string want = !x.valid_    ? "invalid"
                       : non_finite ? n
                       : x.value_   ? xerces_floating(*x.value_, t)
                                    : "no value";
    P p;
    std::string got = outcome(p, form, 0, [](auto v) { return show(v); });
    if (got.compare(0, 6, "error:") == 0)
      got = "invalid";
    if (t == XSValue::dt_float && want == "0" &&
        unsigned_form(got) == "1.40129846e-45")
      continue;
    ++compared;
    EXPECT_EQ(unsigned_zero(got), unsigned_zero(want))
        << "form '" << form << "'";
  }
  EXPECT_GT(compared, number_forms().size() * 9 / 10);
}

TEST(Numbers, FloatAndDoubleAgreeWithTheLibrary) {
  differ_floating<xml_schema::float_>(XSValue::dt_float);
  differ_floating<xml_schema::double_>(XSValue::dt_double);
}

// The library's decimal value is a double, so ours is compared through
// to_double(). Where we differ on purpose:
// - ".", signed or not, as for float and double above.
// - A decimal too large for a double: the library refuses its actual value
//   (its check is the double's range); we keep every digit and accept it.
TEST(Numbers, DecimalAgreesWithTheLibrary) {
  std::size_t compared = 0;
  for (const std::string& form : number_forms()) {
    std::string n = values_test::normalized(form, whitespace::collapse);
    if (unsigned_form(n) == ".")
      continue;
    values_test::xerces_verdict x =
        values_test::xerces_check(n, XSValue::dt_decimal);
    xml_schema::decimal p;
    std::string got = outcome(
        p, form, 0, [](const decimal& v) { return show(v.to_double()); });
    if (got.compare(0, 6, "error:") == 0)
      got = "invalid";
    ++compared;
    if (!x.valid_) {
      EXPECT_EQ(got, "invalid") << "form '" << form << "'";
      continue;
    }
    if (!x.value_)
      continue; // beyond a double: see above
    EXPECT_EQ(
        unsigned_zero(got),
        unsigned_zero(show_floating(x.value_->fData.fValue.f_decimal.f_dvalue)))
        << "form '" << form << "'";
  }
  EXPECT_GT(compared, number_forms().size() * 9 / 10);
}

TEST(Numbers, BooleanAgreesWithTheLibrary) {
  const char* forms[] = {"true",      "false", "1",    "0",         " true ",
                         "\tfalse\n", "",      "TRUE", "True",      "yes",
                         "01",        "t rue", "10",   "truefalse", "-1"};
  for (const char* form : forms) {
    std::string n = values_test::normalized(form, whitespace::collapse);
    values_test::xerces_verdict x =
        values_test::xerces_check(n, XSValue::dt_boolean);
    std::string want = !x.valid_  ? "invalid"
                       : x.value_ ? show(x.value_->fData.fValue.f_bool)
                                  : "no value";
    xml_schema::boolean p;
    std::string got = outcome(p, form, 0, [](bool v) { return show(v); });
    if (got.compare(0, 6, "error:") == 0)
      got = "invalid";
    EXPECT_EQ(got, want) << "form '" << form << "'";
  }
}

} // namespace
