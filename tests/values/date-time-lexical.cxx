// The readers of the date and time lexical forms, on the whole text at
// once: each form in the table gives its value or is rejected, and a
// rejected form leaves the value untouched.

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <cxx/parser/non-validating/date-time-lexical.hxx>

#include "date-time-cases.hxx"

namespace {

namespace nv = zemro::cxx::parser::non_validating;
using date_time_cases::lexical_case;

template <typename T, typename F>
void check(const std::vector<lexical_case<T>>& cases, F parse,
           const T& untouched) {
  for (const lexical_case<T>& c : cases) {
    SCOPED_TRACE(std::string("'") + c.text + "'");
    T v = untouched;
    bool ok = parse(c.text, std::strlen(c.text), v);
    EXPECT_EQ(ok, c.value.has_value());
    if (c.value) {
      EXPECT_TRUE(v == *c.value);
    } else {
      EXPECT_TRUE(v == untouched);
    }
  }
}

TEST(DateTimeLexical, Date) {
  check(date_time_cases::date, nv::parse_date<char>,
        nv::date_value(7, 7, 7, nv::time_zone(7, 0)));
}

TEST(DateTimeLexical, Time) {
  check(date_time_cases::time, nv::parse_time<char>,
        nv::time_value(7, 7, 7, 7));
}

TEST(DateTimeLexical, DateTime) {
  check(date_time_cases::date_time, nv::parse_date_time<char>,
        nv::date_time_value(nv::date_value(7, 7, 7), nv::time_value(7, 7, 7)));
}

TEST(DateTimeLexical, GYearMonth) {
  check(date_time_cases::g_year_month, nv::parse_g_year_month<char>,
        nv::g_year_month_value(7, 7));
}

TEST(DateTimeLexical, GYear) {
  check(date_time_cases::g_year, nv::parse_g_year<char>, nv::g_year_value(7));
}

TEST(DateTimeLexical, GMonthDay) {
  check(date_time_cases::g_month_day, nv::parse_g_month_day<char>,
        nv::g_month_day_value(7, 7));
}

TEST(DateTimeLexical, GDay) {
  check(date_time_cases::g_day, nv::parse_g_day<char>, nv::g_day_value(7));
}

TEST(DateTimeLexical, GMonth) {
  check(date_time_cases::g_month, nv::parse_g_month<char>,
        nv::g_month_value(7));
}

TEST(DateTimeLexical, Duration) {
  check(date_time_cases::duration, nv::parse_duration<char>,
        nv::duration_value(true, 7, 7, 7, 7, 7, 7, 7));
}

// The readers are templates over the character type; the forms are ASCII,
// so a wide text reads the same.
TEST(DateTimeLexical, WideCharacters) {
  nv::date_time_value v;
  const char16_t text[] = u"2000-02-29T23:00:00.5-01:30";
  ASSERT_TRUE(nv::parse_date_time(text, sizeof(text) / 2 - 1, v));
  EXPECT_TRUE(v == nv::date_time_value(nv::date_value(2000, 2, 29),
                                       nv::time_value(23, 0, 0, 500000000,
                                                      nv::time_zone(-1, -30))));
  nv::duration_value d;
  const wchar_t wide[] = L"-P1DT2.25S";
  ASSERT_TRUE(nv::parse_duration(wide, std::wcslen(wide), d));
  EXPECT_TRUE(d == nv::duration_value(true, 0, 0, 1, 0, 0, 2, 250000000));
}

} // namespace
