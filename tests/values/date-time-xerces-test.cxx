// The date and time parsers against the XML library's own datatype code:
// over lexical forms built from valid and invalid parts, whatever XSValue
// accepts is accepted with the same value and whatever it rejects is
// rejected, except for the forms marked as deliberate differences:
//
// - rejected here, accepted by the library: a second of 60 (a leap second,
//   which the value types cannot hold), a fraction with a non-zero digit
//   past the ninth (finer than the nanoseconds the values keep), a year
//   beyond int (the library wraps it), the gMonth form --MM-- (not in
//   XML Schema's lexical space, a leftover the library still takes), a '.'
//   without digits before a zone (12:00:00.Z), and a duration field without
//   digits (PY, PTS, PT.5S).
// - the same verdict, another value: a duration field beyond int, which the
//   library wraps and the value types keep exactly, and the lowest year,
//   -2147483648, whose shift to UTC by a zone east of it the library wraps
//   round to the highest year.
//
// The library reports times with a zone shifted to UTC (the zone itself is
// gone), so the values are compared as the same instant, day or time of
// day, reckoned the library's way for each type.

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <xercesc/framework/psvi/XSValue.hpp>

#include <cxx/parser/date-time-values.hxx>
#include <cxx/parser/invalid-value.hxx>
#include <cxx/parser/non-validating/xml-schema.hxx>

#include "run.hxx"
#include "xerces-value.hxx"

namespace {

namespace zp = zemro::cxx::parser;
using xercesc::XSValue;
using xs_date_time = decltype(XSValue::XSValue_Data::fValue)::datetime;

enum class verdict { same, rejected_here, other_value };

struct form {
  std::string text;
  verdict expect;
};

// Every concatenation of one part from each list; a form takes the
// strongest mark of its parts (rejected here over another value).
std::vector<form> product(const std::vector<std::vector<form>>& lists) {
  std::vector<form> r = {{"", verdict::same}};
  for (const std::vector<form>& parts : lists) {
    std::vector<form> next;
    for (const form& a : r)
      for (const form& b : parts) {
        verdict v = a.expect == verdict::rejected_here ||
                            b.expect == verdict::rejected_here
                        ? verdict::rejected_here
                    : a.expect == verdict::other_value ||
                            b.expect == verdict::other_value
                        ? verdict::other_value
                        : verdict::same;
        next.push_back({a.text + b.text, v});
      }
    r.swap(next);
  }
  return r;
}

const verdict same = verdict::same;
const verdict differs = verdict::rejected_here;
const verdict wraps = verdict::other_value;

// clang-format off
const std::vector<form> years = {
  {"2000", same}, {"1999", same}, {"1900", same}, {"2004", same},
  {"0001", same}, {"-0001", same}, {"-0004", same}, {"12345", same},
  {"2147483647", same}, {"-2147483648", wraps}, {"0000", same},
  {"-0000", same}, {"02000", same}, {"999", same}, {"+2000", same},
  {"2147483648", differs}, {"", same},
};
const std::vector<form> months = {
  {"-01", same}, {"-02", same}, {"-04", same}, {"-12", same}, {"-00", same},
  {"-13", same}, {"-1", same}, {"-001", same}, {"", same},
};
const std::vector<form> days = {
  {"-01", same}, {"-28", same}, {"-29", same}, {"-30", same}, {"-31", same},
  {"-00", same}, {"-32", same}, {"-1", same}, {"", same},
};
const std::vector<form> zones = {
  {"", same}, {"Z", same}, {"+00:00", same}, {"-00:00", same},
  {"+14:00", same}, {"-14:00", same}, {"+01:00", same}, {"-05:30", same},
  {"+13:59", same}, {"+14:01", same}, {"+15:00", same}, {"+05:60", same},
  {"+0530", same}, {"+5:30", same}, {"z", same}, {"ZZ", same},
};
const std::vector<form> few_zones = {
  {"", same}, {"Z", same}, {"+00:00", same}, {"-14:00", same},
  {"+01:00", same}, {"+14:30", same},
};
const std::vector<form> clocks = product({
  {{"00", same}, {"12", same}, {"23", same}, {"24", same}, {"25", same},
   {"1", same}},
  {{":00", same}, {":59", same}, {":60", same}, {"", same}},
  {{":00", same}, {":59", same}, {":60", differs}, {":5", same}},
  {{"", same}, {".0", same}, {".5", same}, {".000000001", same},
   {".123456789", same}, {".1234567890", same}, {".", differs},
   {".1234567891", differs}, {".x", same}},
});
const std::vector<form> dates = {
  {"2000-01-01", same}, {"2000-12-31", same}, {"2000-02-29", same},
  {"1999-02-29", same}, {"0001-01-01", same}, {"-0001-12-31", same},
  {"2000-13-01", same},
};
// clang-format on

// Days since 1970-01-01 in the proleptic Gregorian calendar, for any year
// number including 0 and negative ones.
long long days_from_civil(long long y, long long m, long long d) {
  y -= m <= 2 ? 1 : 0;
  long long era = (y >= 0 ? y : y - 399) / 400;
  long long yoe = y - era * 400;
  long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

struct civil {
  long long year;
  long long month;
  long long day;
};

civil civil_from_days(long long z) {
  z += 719468;
  long long era = (z >= 0 ? z : z - 146096) / 146097;
  long long doe = z - era * 146097;
  long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  long long mp = (5 * doy + 2) / 153;
  long long d = doy - (153 * mp + 2) / 5 + 1;
  long long m = mp < 10 ? mp + 3 : mp - 9;
  return {yoe + era * 400 + (m <= 2 ? 1 : 0), m, d};
}

constexpr long long minutes_per_day = 24LL * 60;

long long floor_div(long long a, long long b) {
  return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0);
}

int offset(const std::optional<zp::time_zone>& z) {
  return z ? z->offset() : 0;
}

// Minutes since the epoch of a day and a time of day, shifted to UTC.
long long utc_minutes(long long y, long long m, long long d, long long h,
                      long long mi, int zone_offset) {
  return (days_from_civil(y, m, d) * 24 + h) * 60 + mi - zone_offset;
}

bool same_fraction(unsigned long ns, double library) {
  return std::fabs(static_cast<double>(ns) / 1e9 - library) < 1e-12;
}

template <typename T, typename Same>
void differential(zp::parser<T, char>& p, XSValue::DataType type,
                  const std::vector<form>& forms, Same same_value) {
  std::size_t accepted = 0;
  std::size_t rejected = 0;
  std::size_t differences = 0;
  for (const form& f : forms) {
    // Each form bare, then with whitespace around it, which the library's
    // reader collapses away before XSValue sees it.
    for (const std::string& text : {f.text, "\t " + f.text + "\n"}) {
      SCOPED_TRACE("'" + text + "'");
      values_test::xerces_verdict lib = values_test::xerces_check(
          values_test::normalized(
              text, zemro::cxx::parser::non_validating::whitespace::collapse),
          type);
      bool ours = true;
      T v;
      try {
        v = values_test::run(p, text);
      } catch (const zp::invalid_value<char>&) {
        ours = false;
      }
      if (f.expect == verdict::rejected_here) {
        EXPECT_FALSE(ours);
        differences += lib.valid_ ? 1 : 0;
        continue;
      }
      EXPECT_EQ(ours, lib.valid_);
      if (ours)
        ++accepted;
      else
        ++rejected;
      if (ours && lib.valid_ && f.expect == verdict::same) {
        ASSERT_NE(lib.value_, nullptr);
        EXPECT_TRUE(same_value(v, lib.value_->fData.fValue.f_datetime));
      }
    }
  }
  // The set must reach both verdicts, and the differences noted above must
  // still be differences.
  EXPECT_GT(accepted, 0u);
  EXPECT_GT(rejected, 0u);
  bool marked = false;
  for (const form& f : forms)
    marked = marked || f.expect == verdict::rejected_here;
  if (marked) {
    EXPECT_GT(differences, 0u);
  }
}

TEST(DateTimeXerces, Date) {
  xml_schema::date p;
  // The library shifts midnight of the day to UTC and keeps the day.
  differential(p, XSValue::dt_date, product({years, months, days, zones}),
               [](const zp::date& v, const xs_date_time& x) {
                 long long m = utc_minutes(v.year(), v.month(), v.day(), 0, 0,
                                           offset(v.zone()));
                 return days_from_civil(x.f_year, x.f_month, x.f_day) ==
                        floor_div(m, minutes_per_day);
               });
}

TEST(DateTimeXerces, Time) {
  xml_schema::time p;
  // The time of day in UTC; 24:00 is 00:00.
  differential(p, XSValue::dt_time, product({clocks, zones}),
               [](const zp::time& v, const xs_date_time& x) {
                 long long m = (v.hours() * 60LL + v.minutes() -
                                offset(v.zone()) + 2 * minutes_per_day) %
                               minutes_per_day;
                 long long xm = (x.f_hour * 60LL + x.f_min) % minutes_per_day;
                 return m == xm && v.seconds() == x.f_second &&
                        same_fraction(v.nanoseconds(), x.f_milisec);
               });
}

TEST(DateTimeXerces, DateTime) {
  xml_schema::date_time p;
  differential(
      p, XSValue::dt_dateTime,
      product(
          {dates, {{"T", same}, {"t", same}, {" ", same}}, clocks, few_zones}),
      [](const zp::date_time& v, const xs_date_time& x) {
        return utc_minutes(v.year(), v.month(), v.day(), v.hours(), v.minutes(),
                           offset(v.zone())) == utc_minutes(x.f_year, x.f_month,
                                                            x.f_day, x.f_hour,
                                                            x.f_min, 0) &&
               v.seconds() == x.f_second &&
               same_fraction(v.nanoseconds(), x.f_milisec);
      });
}

TEST(DateTimeXerces, GYearMonth) {
  xml_schema::g_year_month p;
  // A zone never moves the 15th, the day the library puts the value on, out
  // of its month.
  differential(p, XSValue::dt_gYearMonth, product({years, months, zones}),
               [](const zp::g_year_month& v, const xs_date_time& x) {
                 return v.year() == x.f_year && v.month() == x.f_month;
               });
}

TEST(DateTimeXerces, GYear) {
  xml_schema::g_year p;
  differential(p, XSValue::dt_gYear, product({years, zones}),
               [](const zp::g_year& v, const xs_date_time& x) {
                 return v.year() == x.f_year;
               });
}

// The library places a gMonthDay in 2000 and a gDay in January 2000, then
// shifts midnight to UTC, which can move it to the day before or after.
TEST(DateTimeXerces, GMonthDay) {
  xml_schema::g_month_day p;
  differential(
      p, XSValue::dt_gMonthDay,
      product({{{"--", same}, {"-", same}, {"---", same}},
               {{"01", same},
                {"02", same},
                {"04", same},
                {"12", same},
                {"00", same},
                {"13", same},
                {"1", same}},
               days,
               zones}),
      [](const zp::g_month_day& v, const xs_date_time& x) {
        civil c = civil_from_days(floor_div(
            utc_minutes(2000, v.month(), v.day(), 0, 0, offset(v.zone())),
            minutes_per_day));
        return c.month == x.f_month && c.day == x.f_day;
      });
}

TEST(DateTimeXerces, GDay) {
  xml_schema::g_day p;
  differential(p, XSValue::dt_gDay,
               product({{{"---", same}, {"--", same}, {"----", same}},
                        {{"01", same},
                         {"15", same},
                         {"31", same},
                         {"00", same},
                         {"32", same},
                         {"1", same},
                         {"015", same}},
                        zones}),
               [](const zp::g_day& v, const xs_date_time& x) {
                 civil c = civil_from_days(floor_div(
                     utc_minutes(2000, 1, v.day(), 0, 0, offset(v.zone())),
                     minutes_per_day));
                 return c.day == x.f_day;
               });
}

TEST(DateTimeXerces, GMonth) {
  xml_schema::g_month p;
  differential(p, XSValue::dt_gMonth,
               product({{{"--", same}, {"-", same}},
                        {{"01", same},
                         {"12", same},
                         {"00", same},
                         {"13", same},
                         {"1", same},
                         {"001", same}},
                        {{"", same}, {"--", differs}, {"-", same}},
                        zones}),
               [](const zp::g_month& v, const xs_date_time& x) {
                 return v.month() == x.f_month;
               });
}

TEST(DateTimeXerces, Duration) {
  xml_schema::duration p;
  // The library negates every field of a negative duration.
  // clang-format off
  const std::vector<form> years_field = {
    {"", same}, {"0Y", same}, {"1Y", same}, {"007Y", same},
    {"2147483647Y", same}, {"4294967297Y", wraps}, {"Y", differs},
    {"1.5Y", same}, {"-1Y", same},
  };
  const std::vector<form> time_part = product({
    {{"T", same}},
    {{"", same}, {"1H", same}, {"2147483647H", same}, {"H", differs}},
    {{"", same}, {"0M", same}, {"4294967297M", wraps}},
    {{"", same}, {"1S", same}, {"0.5S", same}, {"59.000000001S", same},
     {"1.S", same}, {".5S", differs}, {"1.1234567891S", differs},
     {"S", differs}, {"1.5", same}, {"1,5S", same}},
  });
  // clang-format on
  std::vector<form> times = time_part;
  times.push_back({"", same});
  differential(
      p, XSValue::dt_duration,
      product(
          {{{"P", same}, {"-P", same}, {"+P", same}, {"p", same}, {"-", same}},
           years_field,
           {{"", same}, {"1M", same}, {"12M", same}},
           {{"", same}, {"1D", same}, {"31D", same}, {"1.5D", same}},
           times}),
      [](const zp::duration& v, const xs_date_time& x) {
        long long sign = v.negative() ? -1 : 1;
        auto eq = [sign](unsigned long long ours, int library) {
          return sign * static_cast<long long>(ours) == library;
        };
        return eq(v.years(), x.f_year) && eq(v.months(), x.f_month) &&
               eq(v.days(), x.f_day) && eq(v.hours(), x.f_hour) &&
               eq(v.minutes(), x.f_min) && eq(v.seconds(), x.f_second) &&
               same_fraction(v.nanoseconds(),
                             v.negative() ? -x.f_milisec : x.f_milisec);
      });
}

} // namespace
