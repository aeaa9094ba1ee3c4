// What the value types print as with <<: each parser's value in the
// canonical form of its type, and that form read back by the same parser
// as the same value; values built by hand at the bounds of their fields;
// every valid form of the date and time tables printed and read back; and
// the stream's width and character type applying to the whole value.

#include <climits>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <cxx/parser/binary-text.hxx>
#include <cxx/parser/date-time-values.hxx>
#include <cxx/parser/decimal.hxx>
#include <cxx/parser/non-validating/xml-schema.hxx>
#include <cxx/parser/qname.hxx>

#include "date-time-cases.hxx"
#include "run.hxx"

namespace {

namespace zp = zemro::cxx::parser;
using values_test::value_case;

// Each call uses a new stream, so no width, fill or flag left by an earlier value can change the
// text.
template <typename T>
std::string printed(const T& v) {
  std::ostringstream os;
  os << v;
  return os.str();
}

// Each text through a fresh P: the value prints as expected, and the
// printed text reads back as the same value.
template <typename P>
void check_canonical(const std::vector<value_case>& table) {
  for (const value_case& c : table) {
    SCOPED_TRACE(std::string("text '") + c.text + "'");
    P p;
    // The same p is run again on the printed text below, so the read-back also needs the parser to
    // start over properly after its first value.
    auto v = values_test::run(p, c.text);
    std::string s = printed(v);
    EXPECT_EQ(s, c.expected);
    // Comparing the text alone would miss a part that the printer leaves out; comparing the values
    // alone would miss a non-canonical spelling such as +00:00 for Z. Both checks are needed.
    EXPECT_TRUE(values_test::run(p, s) == v) << "read back from '" << s << "'";
  }
}

TEST(Printing, Date) {
  // A zero offset of either sign prints as Z. The year is padded to four digits after its sign and
  // is not cut when longer, and the last two rows take it to the bounds of a 32-bit int.
  check_canonical<xml_schema::date>({
      {"2024-02-29", "2024-02-29"},
      {"-0044-03-15", "-0044-03-15"},
      {"0001-01-01", "0001-01-01"},
      {"12345-06-07Z", "12345-06-07Z"},
      {"2000-01-01+00:00", "2000-01-01Z"},
      {"2000-01-01-00:00", "2000-01-01Z"},
      {"2000-01-01-13:59", "2000-01-01-13:59"},
      {"2000-01-01+05:30", "2000-01-01+05:30"},
      {" -2147483648-01-01-14:00\n", "-2147483648-01-01-14:00"},
      {"2147483647-12-31+14:00", "2147483647-12-31+14:00"},
  });
}

TEST(Printing, Time) {
  // Trailing zeros of the fraction go, and the point goes with them when nothing is left: .120
  // gives .12 and .0 gives no fraction. Hour 24 stays 24 and is not folded into 00:00:00.
  check_canonical<xml_schema::time>({
      {"13:05:09.120-05:30", "13:05:09.12-05:30"},
      {"24:00:00.000Z", "24:00:00Z"},
      {"00:00:00", "00:00:00"},
      {"12:00:00.0", "12:00:00"},
      {"00:00:00.000000001", "00:00:00.000000001"},
      {"23:59:59.999999999000", "23:59:59.999999999"},
      {"08:30:00.5+00:00", "08:30:00.5Z"},
  });
}

TEST(Printing, DateTime) {
  // 24:00:00 stays on its own day; the date is not moved on to the next one.
  check_canonical<xml_schema::date_time>({
      {"2024-02-29T13:05:09.12-05:30", "2024-02-29T13:05:09.12-05:30"},
      {"-0001-12-31T24:00:00-00:00", "-0001-12-31T24:00:00Z"},
      {"0001-01-01T00:00:00.000000001", "0001-01-01T00:00:00.000000001"},
      {"12345-06-07T08:09:10.100+14:00", "12345-06-07T08:09:10.1+14:00"},
  });
}

TEST(Printing, GregorianParts) {
  // In "12345-12-00:00" the month is 12 and the rest, -00:00, is the zone, which prints as Z.
  check_canonical<xml_schema::g_year_month>({
      {"2024-02+14:00", "2024-02+14:00"},
      {"-0044-03", "-0044-03"},
      {"12345-12-00:00", "12345-12Z"},
  });
  check_canonical<xml_schema::g_year>({
      {"12345", "12345"},
      {"0044", "0044"},
      {"-0001+00:00", "-0001Z"},
      {"-2147483648-05:00", "-2147483648-05:00"},
  });
  check_canonical<xml_schema::g_month_day>({
      {"--02-29", "--02-29"},
      {"--12-31-14:00", "--12-31-14:00"},
  });
  check_canonical<xml_schema::g_day>({
      {"---07Z", "---07Z"},
      {"---31+01:00", "---31+01:00"},
  });
  check_canonical<xml_schema::g_month>({
      {"--12", "--12"},
      {"--01+00:00", "--01Z"},
  });
}

TEST(Printing, Duration) {
  // Fields that are zero are dropped, and a T with nothing after it goes too: P1DT0H gives P1D.
  // When all are zero, PT0S is printed without a sign. Nothing is carried between fields, so PT90M
  // does not become PT1H30M. The longest rows put 2^64-1 in the fields.
  check_canonical<xml_schema::duration>({
      {"-P1Y2M3DT4H5M6.789S", "-P1Y2M3DT4H5M6.789S"},
      {"P0Y", "PT0S"},
      {"-PT0S", "PT0S"},
      {"-P0DT0H0.000S", "PT0S"},
      {"PT90M", "PT90M"},
      {"P1Y0M", "P1Y"},
      {"P1DT0H", "P1D"},
      {"PT0.5S", "PT0.5S"},
      {"PT1.100S", "PT1.1S"},
      {"-PT0.000000001S", "-PT0.000000001S"},
      {"PT18446744073709551615.999999999S",
       "PT18446744073709551615.999999999S"},
      {"-P18446744073709551615Y18446744073709551615M18446744073709551615DT"
       "18446744073709551615H18446744073709551615M18446744073709551615S",
       "-P18446744073709551615Y18446744073709551615M18446744073709551615DT"
       "18446744073709551615H18446744073709551615M18446744073709551615S"},
  });
}

TEST(Printing, Decimal) {
  // Zeros that carry no value are cut at both ends, but an empty integer part prints as one 0, so
  // -.5 gives -0.5. Zero loses its sign. The last row has more digits than a double can hold, so a
  // detour through one would show.
  check_canonical<xml_schema::decimal>({
      {"-012.50", "-12.5"},
      {"+0.0", "0"},
      {"-0", "0"},
      {"-.5", "-0.5"},
      {"+1.", "1"},
      {"000.25", "0.25"},
      {"100", "100"},
      {"00123.4500", "123.45"},
      {"-98765432109876543210.01234567890123456789",
       "-98765432109876543210.01234567890123456789"},
  });
}

TEST(Printing, QName) {
  check_canonical<xml_schema::qname>({
      {"p:local", "p:local"},
      {" local\n", "local"},
      {"a.b:c-d", "a.b:c-d"},
  });
  check_canonical<xml_schema::notation>({
      {"p:gif", "p:gif"},
      {"gif", "gif"},
  });
}

// Binary values through the hex and base64 views, read back by the parsers
// of their types.
TEST(Printing, Binary) {
  // The octets are both what the views print and what the parsers must return.
  struct row {
    std::vector<unsigned char> octets;
    const char* hex;
    const char* base64;
  };
  // The rows run from zero to four octets, so base64 ends with each possible padding: none for
  // three octets, one = for two, and two for one or four. The row FBFF also brings out + and /,
  // and hex letters are expected in upper case.
  const row rows[] = {
      {{}, "", ""},
      {{0x00}, "00", "AA=="},
      {{0x00, 0x01, 0xff}, "0001FF", "AAH/"},
      {{0xfb, 0xff}, "FBFF", "+/8="},
      {{'M', 'a', 'n', 'y'}, "4D616E79", "TWFueQ=="},
  };
  for (const row& r : rows) {
    EXPECT_EQ(printed(zp::hex(r.octets)), r.hex);
    EXPECT_EQ(printed(zp::base64(r.octets)), r.base64);
    xml_schema::hex_binary h;
    EXPECT_EQ(values_test::run(h, r.hex), r.octets);
    xml_schema::base64_binary b;
    EXPECT_EQ(values_test::run(b, r.base64), r.octets);
  }
  std::ostringstream os;
  // A stream's width is spent by the first formatted insertion, so the view has to pad its text as
  // one piece: AB in a field of six gets four spaces in front. The bar marks where the field ends.
  os << std::setw(6) << zp::hex({0xab}) << '|';
  EXPECT_EQ(os.str(), "    AB|");
}

// Values no text gives: fields at their type's bounds, and zones built from
// minutes.
TEST(Printing, BuiltValues) {
  const unsigned long long m = ULLONG_MAX;
  EXPECT_EQ(printed(zp::duration()), "PT0S");
  EXPECT_EQ(printed(zp::duration(true, 0, 0, 0, 0, 0, 0, 0)), "PT0S");
  EXPECT_EQ(printed(zp::duration(true, m, m, m, m, m, m, 999999999)),
            "-P18446744073709551615Y18446744073709551615M18446744073709551615D"
            "T18446744073709551615H18446744073709551615M"
            "18446744073709551615.999999999S");
  // The last argument counts billionths of a second: 1 needs all nine places, while 100000000 is
  // cut to .1.
  EXPECT_EQ(printed(zp::duration(false, 0, 0, 0, 0, 0, 0, 1)),
            "PT0.000000001S");
  EXPECT_EQ(printed(zp::duration(false, 0, 0, 0, 0, 0, 0, 100000000)),
            "PT0.1S");
  EXPECT_EQ(printed(zp::duration(false, 0, 0, 1, 0, 0, 0)), "P1D");
  // The fifth number is minutes, and the T is what tells PT1M from one month, P1M.
  EXPECT_EQ(printed(zp::duration(false, 0, 0, 0, 0, 1, 0)), "PT1M");

  EXPECT_EQ(printed(zp::time_zone(0)), "Z");
  // A single argument is the whole offset in minutes: -330 is -(5 * 60 + 30), hence -05:30.
  EXPECT_EQ(printed(zp::time_zone(-330)), "-05:30");
  EXPECT_EQ(printed(zp::time_zone(14, 0)), "+14:00");
  EXPECT_EQ(printed(zp::time_zone(0, 1)), "+00:01");
  // With zero hours the sign can come only from the minutes.
  EXPECT_EQ(printed(zp::time_zone(0, -1)), "-00:01");

  // The year's magnitude, 2147483648, does not fit in a 32-bit int, so negating the year as an int
  // before printing would overflow.
  EXPECT_EQ(printed(zp::date(INT_MIN, 1, 1, zp::time_zone(-840))),
            "-2147483648-01-01-14:00");
  EXPECT_EQ(printed(zp::date(7, 1, 2)), "0007-01-02");
  EXPECT_EQ(printed(zp::date(-7, 1, 2)), "-0007-01-02");
  // Ten billionths are .000000010; the leading zeros must stay and the last one is cut, which
  // leaves eight places.
  EXPECT_EQ(printed(zp::time(9, 5, 3, 10)), "09:05:03.00000001");
  // The zone of a date_time is its time part's.
  EXPECT_EQ(printed(zp::date_time(zp::date(2024, 2, 29),
                                  zp::time(24, 0, 0, 0, zp::time_zone(60)))),
            "2024-02-29T24:00:00+01:00");
  EXPECT_EQ(printed(zp::g_year(INT_MAX)), "2147483647");
  EXPECT_EQ(printed(zp::g_year(-1, zp::time_zone(0))), "-0001Z");

  EXPECT_EQ(printed(zp::qname<char>("", "local")), "local");
  EXPECT_EQ(printed(zp::decimal(true, "000", "000")), "0");
  EXPECT_EQ(printed(zp::decimal(true, "0012", "3400")), "-12.34");
}

// Every form the date and time tables accept prints as a form that reads
// back as the same value.
template <typename P, typename T>
void check_read_back(const std::vector<date_time_cases::lexical_case<T>>& c) {
  // One parser serves the whole table, so each form is also read after the ones before it.
  P p;
  int n = 0;
  for (const auto& row : c) {
    // A row without a value is a form the parser must reject, so there is nothing to print.
    if (!row.value)
      continue;
    // The printed value is the table's own, not one parsed from row.text.
    std::string s = printed(*row.value);
    SCOPED_TRACE(std::string("form '") + row.text + "' printed '" + s + "'");
    EXPECT_TRUE(values_test::run(p, s) == *row.value);
    ++n;
  }
  // Without this, a table holding no accepted form would pass with nothing checked.
  EXPECT_GT(n, 0);
}

TEST(Printing, DateTimeTablesReadBack) {
  check_read_back<xml_schema::date>(date_time_cases::date);
  check_read_back<xml_schema::time>(date_time_cases::time);
  check_read_back<xml_schema::date_time>(date_time_cases::date_time);
  check_read_back<xml_schema::g_year_month>(date_time_cases::g_year_month);
  check_read_back<xml_schema::g_year>(date_time_cases::g_year);
  check_read_back<xml_schema::g_month_day>(date_time_cases::g_month_day);
  check_read_back<xml_schema::g_day>(date_time_cases::g_day);
  check_read_back<xml_schema::g_month>(date_time_cases::g_month);
  check_read_back<xml_schema::duration>(date_time_cases::duration);
}

// Width, fill and adjustment apply to the whole value, as for a string.
TEST(Printing, WidthAppliesToTheWholeValue) {
  std::ostringstream os;
  // The width lasts for one insertion, while fill and adjustment stay until changed. The date's 10
  // characters in 12 get two spaces in front; p:a in 8 gets five dots after it; after std::right,
  // -1.5 in 7 gets three dots in front. The last value has no width set and prints bare.
  os << std::setw(12) << zp::date(2024, 2, 29) << '|' << std::left
     << std::setfill('.') << std::setw(8) << zp::qname<char>("p", "a") << '|'
     << std::setw(6) << zp::duration(false, 0, 0, 0, 0, 90, 0) << '|'
     << std::right << std::setw(7) << zp::decimal(true, "1", "5") << '|'
     << std::setw(4) << zp::time_zone(0) << '|' << zp::g_day(7);
  EXPECT_EQ(os.str(), "  2024-02-29|p:a.....|PT90M.|...-1.5|...Z|---07");
}

TEST(Printing, WideStreams) {
  std::wostringstream os;
  // The qname has a character type of its own and is built wide here; the other values are the
  // same types that the narrow streams print.
  os << zp::date_time(zp::date(-44, 3, 15),
                      zp::time(12, 0, 0, 500000000, zp::time_zone(-330)))
     << L' ' << zp::duration(true, 1, 0, 0, 0, 0, 6, 789000000) << L' '
     << zp::qname<wchar_t>(L"p", L"local") << L' '
     << zp::decimal(false, "012", "50") << L' ' << zp::g_month_day(2, 29);
  EXPECT_EQ(os.str(),
            L"-0044-03-15T12:00:00.5-05:30 -P1YT6.789S p:local 12.5 --02-29");
}

} // namespace
