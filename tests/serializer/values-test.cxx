// Values in their canonical forms: the same text as the generated print
// implementation writes for a table of values, and read back to the same
// value by the runtime's value parsers.

#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "print-support.hxx"

#include <cxx/parser/non-validating/attribute-value.hxx>
#include <cxx/parser/non-validating/xml-schema.hxx>
#include <cxx/parser/ro-string.hxx>
#include <cxx/serializer/writer.hxx>

namespace {

namespace p = zemro::cxx::parser;
namespace s = zemro::cxx::serializer;

// The writer's text for v, as the content of an element and as an
// attribute, which must agree.
template <typename T>
std::string written(const T& v) {
  s::writer_options o;
  o.xml_declaration = false;
  std::string element;
  std::string attribute;
  {
    s::writer w(element, o);
    w.start_element("v");
    w.value(v);
    w.end_element();
    w.end();
  }
  {
    s::writer w(attribute, o);
    w.start_element("v");
    w.attribute("", "a", v);
    w.end_element();
    w.end();
  }
  std::string text = element.substr(3, element.size() - 7);
  EXPECT_EQ(attribute, "<v a=\"" + text + "\"/>");
  return text;
}

template <typename T>
std::string printed(const T& v) {
  std::ostringstream os;
  _zemro_print::write(os, v);
  return os.str();
}

template <typename T>
void expect_as_printed(const std::vector<T>& values) {
  for (const T& v : values) {
    std::string w = written(v);
    EXPECT_EQ(w, printed(v));
  }
}

TEST(SerializerValues, IntegersAndBooleansAsPrinted) {
  expect_as_printed<int>({0, 1, -1, std::numeric_limits<int>::min(),
                          std::numeric_limits<int>::max()});
  expect_as_printed<long long>({std::numeric_limits<long long>::min(),
                                std::numeric_limits<long long>::max()});
  expect_as_printed<unsigned long long>(
      {0ULL, std::numeric_limits<unsigned long long>::max()});
  expect_as_printed<short>({-32768, 32767});
  expect_as_printed<unsigned short>({65535});
  expect_as_printed<signed char>({-128, 0, 127});
  expect_as_printed<unsigned char>({0, 255});
  expect_as_printed<bool>({true, false});
  EXPECT_EQ(written(static_cast<signed char>(-128)), "-128");
  EXPECT_EQ(written(true), "true");
}

TEST(SerializerValues, FloatsAsPrintedAndReadBack) {
  const double inf = std::numeric_limits<double>::infinity();
  std::vector<double> doubles = {0.0,
                                 -0.0,
                                 1.0,
                                 0.1,
                                 -2.5,
                                 1.0 / 3.0,
                                 1e16,
                                 123456789012345678.0,
                                 1e-7,
                                 1e300,
                                 5e-324,
                                 std::numeric_limits<double>::max(),
                                 std::numeric_limits<double>::min(),
                                 inf,
                                 -inf,
                                 std::nan("")};
  std::vector<float> floats = {0.0F,
                               0.1F,
                               -1.5F,
                               1e20F,
                               16777216.0F,
                               1.17549435e-38F,
                               1e-45F,
                               std::numeric_limits<float>::max(),
                               std::numeric_limits<float>::infinity(),
                               -std::numeric_limits<float>::infinity(),
                               std::nanf("")};
  expect_as_printed(doubles);
  expect_as_printed(floats);
  EXPECT_EQ(written(inf), "INF");
  EXPECT_EQ(written(-inf), "-INF");
  EXPECT_EQ(written(std::nan("")), "NaN");
  EXPECT_EQ(written(0.1), "0.1");
  EXPECT_EQ(written(1e16), "1e+16");

  xml_schema::double_ dp;
  for (double d : doubles) {
    std::string t = written(d);
    double back = p::non_validating::attribute_value(dp, p::ro_string<char>(t));
    if (std::isnan(d))
      EXPECT_TRUE(std::isnan(back)) << t;
    else
      EXPECT_EQ(back, d) << t;
  }
  xml_schema::float_ fp;
  for (float f : floats) {
    std::string t = written(f);
    float back = p::non_validating::attribute_value(fp, p::ro_string<char>(t));
    if (std::isnan(f))
      EXPECT_TRUE(std::isnan(back)) << t;
    else
      EXPECT_EQ(back, f) << t;
  }
}

TEST(SerializerValues, RuntimeValueTypesAsPrinted) {
  expect_as_printed<p::decimal>({p::decimal(), p::decimal(true, "012", "50"),
                                 p::decimal(false, "", "25"),
                                 p::decimal(true, "0", "0")});
  EXPECT_EQ(written(p::decimal(true, "012", "50")), "-12.5");
  EXPECT_EQ(written(p::decimal(true, "0", "0")), "0");

  expect_as_printed<p::date>({p::date(2024, 2, 29), p::date(-44, 3, 15),
                              p::date(12345, 6, 7, p::time_zone(0))});
  expect_as_printed<p::time>(
      {p::time(13, 5, 9, 120000000, p::time_zone(-5, -30)),
       p::time(24, 0, 0, 0, p::time_zone(0))});
  expect_as_printed<p::date_time>({p::date_time(
      p::date(2024, 2, 29), p::time(1, 2, 3, 5, p::time_zone(14, 0)))});
  expect_as_printed<p::g_year_month>({p::g_year_month(2024, 2)});
  expect_as_printed<p::g_year>({p::g_year(-1), p::g_year(12345)});
  expect_as_printed<p::g_month_day>({p::g_month_day(2, 29)});
  expect_as_printed<p::g_day>({p::g_day(7, p::time_zone(0))});
  expect_as_printed<p::g_month>({p::g_month(12)});
  expect_as_printed<p::duration>(
      {p::duration(), p::duration(true, 1, 2, 3, 4, 5, 6, 789000000),
       p::duration(false, 0, 0, 0, 0, 90, 0)});
  EXPECT_EQ(written(p::date_time(
                p::date(2024, 2, 29),
                p::time(13, 5, 9, 120000000, p::time_zone(-5, -30)))),
            "2024-02-29T13:05:09.12-05:30");
  EXPECT_EQ(written(p::duration()), "PT0S");

  expect_as_printed<p::qname<char>>(
      {p::qname<char>("", "local"), p::qname<char>("x", "y")});
}

TEST(SerializerValues, ListsAsPrinted) {
  expect_as_printed<std::vector<std::string>>({{}, {"a"}, {"a", "b", "c"}});
  EXPECT_EQ(written(std::vector<int>{1, -2, 3}), "1 -2 3");
  EXPECT_EQ(written(std::vector<double>{0.5, INFINITY}), "0.5 INF");
  EXPECT_EQ(written(std::vector<p::date>{p::date(2024, 1, 2)}), "2024-01-02");
}

TEST(SerializerValues, BinaryAsBase64AndHexAndReadBack) {
  const std::vector<std::pair<std::string, std::string>> base64 = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
      {std::string("\xff\xfe\x00\x80", 4), "//4AgA=="}};
  xml_schema::base64_binary bp;
  xml_schema::hex_binary hp;
  for (const auto& c : base64) {
    std::vector<unsigned char> octets(c.first.begin(), c.first.end());
    EXPECT_EQ(written(s::base64(octets)), c.second);
    std::string hex = written(s::hex(octets));
    EXPECT_EQ(hex, printed(octets)) << "hexadecimal as printed";
    EXPECT_EQ(
        p::non_validating::attribute_value(bp, p::ro_string<char>(c.second)),
        octets);
    EXPECT_EQ(p::non_validating::attribute_value(hp, p::ro_string<char>(hex)),
              octets);
  }
  EXPECT_EQ(written(s::hex(std::vector<unsigned char>{0x0f, 0xa0})), "0FA0");
}

// A list item holding markup characters is escaped like any text.
TEST(SerializerValues, StringListItemsAreEscaped) {
  std::string out;
  s::writer_options o;
  o.xml_declaration = false;
  s::writer w(out, o);
  w.start_element("v");
  w.attribute("", "a", std::vector<std::string>{"a&b", "\"c\""});
  w.value(std::vector<std::string>{"a&b", "<c>"});
  w.end_element();
  w.end();
  EXPECT_EQ(out, "<v a=\"a&amp;b &quot;c&quot;\">a&amp;b &lt;c&gt;</v>");
}

} // namespace
