// hexBinary and base64Binary: forms fed whole and in pieces, then the
// octets against the XML library's XSValue over generated forms.

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <cxx/parser/non-validating/xml-schema.hxx>

#include "run.hxx"
#include "xerces-value.hxx"

namespace {

using values_test::outcome;
using values_test::value_case;
using xercesc::XSValue;
using zemro::cxx::parser::non_validating::binary_value;
using zemro::cxx::parser::non_validating::whitespace;

std::string hex(const unsigned char* p, std::size_t n) {
  std::string r;
  char b[3];
  for (std::size_t i = 0; i < n; ++i) {
    std::snprintf(b, sizeof b, "%02x", p[i]);
    r += b;
  }
  return "[" + r + "]";
}

std::string show(const binary_value& v) { return hex(v.data(), v.size()); }

// The table through P, each value written by this file's show().
template <typename P>
void check_table(const std::vector<value_case>& table) {
  values_test::check_table<P>(table, [](auto v) { return show(v); });
}

TEST(Binary, HexForms) {
  check_table<xml_schema::hex_binary>({
      {"", "[]"},
      {"0fA0", "[0fa0]"},
      {" \n00ff\t", "[00ff]"},
      {"abc", "error: invalid hexBinary value 'abc'"},
      {"0g", "error: invalid hexBinary value '0g'"},
      {"00 ff", "error: invalid hexBinary value '00 ff'"},
      {"0x00", "error: invalid hexBinary value '0x00'"},
  });
}

TEST(Binary, Base64Forms) {
  check_table<xml_schema::base64_binary>({
      {"", "[]"},
      {"AQID", "[010203]"},
      {"AQI=", "[0102]"},
      {"AQ==", "[01]"},
      {"+/+/", "[fbffbf]"},
      // Line breaks and spaces anywhere, as in wrapped data.
      {"AQID\nBAUG\r\nBw==\n", "[01020304050607]"},
      {" A Q I D ", "[010203]"},
      {"AQ= =", "[01]"},
      {"AQI", "error: invalid base64Binary value 'AQI'"},
      {"AQ=", "error: invalid base64Binary value 'AQ='"},
      {"A===", "error: invalid base64Binary value 'A==='"},
      {"====", "error: invalid base64Binary value '===='"},
      {"AQ==AQID", "error: invalid base64Binary value 'AQ==AQID'"},
      {"AQ=A", "error: invalid base64Binary value 'AQ=A'"},
      // Bits left over by the padding must be zero.
      {"AR==", "error: invalid base64Binary value 'AR=='"},
      {"AQJ=", "error: invalid base64Binary value 'AQJ='"},
      {"AQ-_", "error: invalid base64Binary value 'AQ-_'"},
      {"AQ\xc3\xa9", "error: invalid base64Binary value 'AQ\xc3\xa9'"},
      // Whole groups before a padded one, a short one, or data after it.
      {"AQIDBAUGBw==", "[01020304050607]"},
      {"AQIDBAUGBwg=", "[0102030405060708]"},
      {"AQIDBAU", "error: invalid base64Binary value 'AQIDBAU'"},
      {"AQIDAQ==AQID", "error: invalid base64Binary value 'AQIDAQ==AQID'"},
      {"AQIDAQ=A", "error: invalid base64Binary value 'AQIDAQ=A'"},
      {"AQIDAQ-_", "error: invalid base64Binary value 'AQIDAQ-_'"},
  });
}

// Wide characters whose low byte is a base64 digit are not digits.
TEST(Binary, Base64WideCharacters) {
  using zemro::cxx::parser::non_validating::read_base64_binary;
  struct wide_case {
    std::u16string text;
    bool valid;
  } cases[] = {
      {u"AQID", true},
      {u"AQI\u0144", false},     // low byte 'D'
      {u"\u0141QID", false},     // low byte 'A', first of a whole group
      {u"AQIDAQ\u013d=", false}, // low byte '='
  };
  for (const wide_case& c : cases) {
    binary_value v;
    bool valid =
        read_base64_binary(c.text.data(), c.text.data() + c.text.size(), v);
    EXPECT_EQ(valid, c.valid) << "case of " << c.text.size() << " units";
    if (c.valid) {
      EXPECT_EQ(show(v), "[010203]");
    }
  }
}

std::vector<std::string> binary_forms() {
  const char* atoms[] = {"",     "00",   "0f",   "FF",       "abc",  "0g",
                         "AQID", "AQI=", "AQ==", "AR==",     "AQJ=", "A===",
                         "AQ=",  "+/+/", "-_",   "AQ==AQID", "AQ=A", "===="};
  const char* joins[] = {"", " ", "\n", "  \r\n"};
  std::vector<std::string> r;
  for (const char* a : atoms)
    for (const char* j : joins)
      for (const char* b : {"", "AQID", "00"}) {
        r.push_back(std::string(a) + j + b);
        r.push_back(std::string(j) + a + b + j);
      }
  return r;
}

// The library's octets, or "invalid". Its decoders return no value for an
// empty text, which it validates; XML Schema's value there is no octets.
std::string xerces_octets(const std::string& n, XSValue::DataType t) {
  values_test::xerces_verdict x = values_test::xerces_check(n, t);
  if (!x.valid_)
    return "invalid";
  if (!x.value_)
    return n.empty() ? "[]" : "no value";
  const XMLByte* p = x.value_->fData.fValue.f_byteVal;
  std::size_t size = 0;
  if (t == XSValue::dt_hexBinary) {
    size = n.size() / 2;
  } else {
    // The library gives no length; count what a canonical decoding holds.
    std::size_t chars = 0, pad = 0;
    for (char c : n) {
      chars += c != ' ';
      pad += c == '=';
    }
    size = chars / 4 * 3 - pad;
  }
  return hex(p, size);
}

// Every form is compared: no difference is left out on purpose.
template <typename P>
void differ(XSValue::DataType t) {
  std::string disagreements;
  for (const std::string& form : binary_forms()) {
    std::string n = values_test::normalized(form, whitespace::collapse);
    std::string want = xerces_octets(n, t);
    P p;
    std::string got = outcome(p, form, 0, [](auto v) { return show(v); });
    if (got.compare(0, 6, "error:") == 0)
      got = "invalid";
    if (got != want)
      disagreements +=
          "  '" + n + "': ours " + got + ", the library's " + want + "\n";
  }
  EXPECT_EQ(disagreements, "");
}

TEST(Binary, AgreeWithTheLibrary) {
  differ<xml_schema::hex_binary>(XSValue::dt_hexBinary);
  differ<xml_schema::base64_binary>(XSValue::dt_base64Binary);
}

} // namespace
