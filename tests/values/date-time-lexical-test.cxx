// The readers of the date and time lexical forms, on the whole text at
// once: each form in the table gives its value or is rejected, and a
// rejected form leaves the value untouched.

#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <cxx/parser/date-time-lexical.hxx>

#include "date-time-cases.hxx"

namespace {

namespace zp = zemro::cxx::parser;
using date_time_cases::lexical_case;

template <typename T, typename F>
void check(const std::vector<lexical_case<T>>& cases, F parse,
           const T& untouched) {
  for (const lexical_case<T>& c : cases) {
    SCOPED_TRACE(std::string("'") + c.text + "'");
    T v = untouched;
    bool ok = parse(c.text, c.text + std::strlen(c.text), v);
    EXPECT_EQ(ok, c.value.has_value());
    if (c.value) {
      EXPECT_TRUE(v == *c.value);
    } else {
      EXPECT_TRUE(v == untouched);
    }
  }
}

TEST(DateTimeLexical, Date) {
  check(date_time_cases::date, zp::read_date<char>,
        zp::date(7, 7, 7, zp::time_zone(7, 0)));
}

TEST(DateTimeLexical, Time) {
  check(date_time_cases::time, zp::read_time<char>, zp::time(7, 7, 7, 7));
}

TEST(DateTimeLexical, DateTime) {
  check(date_time_cases::date_time, zp::read_date_time<char>,
        zp::date_time(zp::date(7, 7, 7), zp::time(7, 7, 7)));
}

TEST(DateTimeLexical, GYearMonth) {
  check(date_time_cases::g_year_month, zp::read_g_year_month<char>,
        zp::g_year_month(7, 7));
}

TEST(DateTimeLexical, GYear) {
  check(date_time_cases::g_year, zp::read_g_year<char>, zp::g_year(7));
}

TEST(DateTimeLexical, GMonthDay) {
  check(date_time_cases::g_month_day, zp::read_g_month_day<char>,
        zp::g_month_day(7, 7));
}

TEST(DateTimeLexical, GDay) {
  check(date_time_cases::g_day, zp::read_g_day<char>, zp::g_day(7));
}

TEST(DateTimeLexical, GMonth) {
  check(date_time_cases::g_month, zp::read_g_month<char>, zp::g_month(7));
}

TEST(DateTimeLexical, Duration) {
  check(date_time_cases::duration, zp::read_duration<char>,
        zp::duration(true, 7, 7, 7, 7, 7, 7, 7));
}

// The readers are templates over the character type; the forms are ASCII,
// so a wide text reads the same.
TEST(DateTimeLexical, WideCharacters) {
  zp::date_time v;
  const char16_t text[] = u"2000-02-29T23:00:00.5-01:30";
  ASSERT_TRUE(zp::read_date_time(text, text + sizeof(text) / 2 - 1, v));
  EXPECT_TRUE(v == zp::date_time(
                       zp::date(2000, 2, 29),
                       zp::time(23, 0, 0, 500000000, zp::time_zone(-1, -30))));
  zp::duration d;
  const wchar_t wide[] = L"-P1DT2.25S";
  ASSERT_TRUE(zp::read_duration(wide, wide + std::wcslen(wide), d));
  EXPECT_TRUE(d == zp::duration(true, 0, 0, 1, 0, 0, 2, 250000000));
}

} // namespace
