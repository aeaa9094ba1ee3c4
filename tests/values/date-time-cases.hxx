/*
 * Tables pair a text with the value a reader must produce from it, or with an empty optional when
 * the reader must refuse it, one table for each date or time type. Tests walk a table, compare the
 * reader's verdict with whether the optional is filled, and on acceptance compare the values with
 * ==. The same rows serve both the readers that take a whole text and the value parsers fed in
 * pieces, so a new row is run by each of them. The tables carry the names of the value types,
 * which is why the types are written through the alias v. The helpers stand above the tables
 * because the rows use them while the tables are being built.
 */
#ifndef TESTS_VALUES_DATE_TIME_CASES_HXX
#define TESTS_VALUES_DATE_TIME_CASES_HXX

// Lexical forms of the date and time types with the value each stands for,
// or none for a form outside the type's lexical space. The texts carry no
// surrounding whitespace; the value-parser tests add it.

#include <optional>
#include <vector>

#include <cxx/parser/date-time-values.hxx>

namespace date_time_cases {

namespace v = zemro::cxx::parser;

// One row of a table. T is the value type that the reader under test fills, so a row cannot be put
// into the table of another type.
template <typename T>
struct lexical_case {
  // Points at a string literal, so nothing owns or frees it, and readers find its end with strlen.
  // The parser tests also expect a rejected text to be quoted exactly like this in the error,
  // after whitespace is collapsed. An inner space must therefore be a single one, as in "20 00".
  const char* text;
  // Compared with the type's own ==, so a row can only tell apart what that operator tells apart.
  std::optional<T> value; // none: invalid
};

// A zone that is present with offset zero, which differs from having no zone. Z, +00:00 and -00:00
// all map to it, while a form without a zone leaves the argument out.
inline const std::optional<v::time_zone> utc = v::time_zone(0);

// Both parts carry the sign: -05:30 is tz(-5, -30), which is 330 minutes below zero. Writing
// tz(-5, 30) would not describe that offset.
inline std::optional<v::time_zone> tz(int hours, int minutes) {
  return v::time_zone(hours, minutes);
}

// Converts to an empty optional of whichever value type the table holds, so one name serves all
// the tables.
inline const std::nullopt_t invalid = std::nullopt;

// clang-format off
inline const std::vector<lexical_case<v::date>> date = {
  {"2000-01-01", v::date(2000, 1, 1)},
  {"0001-01-01", v::date(1, 1, 1)},
  {"2000-12-31", v::date(2000, 12, 31)},
  {"2000-02-29", v::date(2000, 2, 29)},          // divisible by 400
  {"2004-02-29", v::date(2004, 2, 29)},
  {"1900-02-28", v::date(1900, 2, 28)},
  {"2000-04-30", v::date(2000, 4, 30)},
  {"-0001-01-01", v::date(-1, 1, 1)},
  {"-0004-02-29", v::date(-4, 2, 29)},           // leap by the year as written
  {"12345-06-07", v::date(12345, 6, 7)},
  {"2147483647-12-31", v::date(2147483647, 12, 31)},
  {"-2147483648-01-01", v::date(-2147483647 - 1, 1, 1)},
  {"2000-01-01Z", v::date(2000, 1, 1, utc)},
  {"2000-01-01+00:00", v::date(2000, 1, 1, utc)},
  {"2000-01-01-00:00", v::date(2000, 1, 1, utc)},
  {"2000-01-01+14:00", v::date(2000, 1, 1, tz(14, 0))},
  {"2000-01-01-14:00", v::date(2000, 1, 1, tz(-14, 0))},
  {"2000-01-01+05:30", v::date(2000, 1, 1, tz(5, 30))},
  {"2000-01-01-13:59", v::date(2000, 1, 1, tz(-13, -59))},
  {"", invalid},
  {"2000", invalid},
  {"2000-01", invalid},
  {"200-01-01", invalid},
  {"0000-01-01", invalid},
  {"-0000-01-01", invalid},
  {"02000-01-01", invalid},
  {"+2000-01-01", invalid},
  {"--2000-01-01", invalid},
  {"2000-1-01", invalid},
  {"2000-01-1", invalid},
  {"2000-001-01", invalid},
  {"2000-00-01", invalid},
  {"2000-13-01", invalid},
  {"2000-01-00", invalid},
  {"2000-01-32", invalid},
  {"2000-04-31", invalid},
  {"1900-02-29", invalid},
  {"2001-02-29", invalid},
  {"-0001-02-29", invalid},
  {"2147483648-01-01", invalid},
  {"-2147483649-01-01", invalid},
  {"99999999999999999999-01-01", invalid},
  {"2000/01/01", invalid},
  {"2000-01-01T", invalid},
  {"2000-01-01T00:00:00", invalid},
  {"2000-01-01ZZ", invalid},
  {"2000-01-01z", invalid},
  {"2000-01-01+", invalid},
  {"2000-01-01+14:01", invalid},
  {"2000-01-01+15:00", invalid},
  {"2000-01-01+05:60", invalid},
  {"2000-01-01+0530", invalid},
  {"2000-01-01+05:3", invalid},
  {"2000-01-01+5:30", invalid},
  {"2000-01-01+05:30:00", invalid},
  {"2000-01-01 Z", invalid},
  {"2000-01- 01", invalid},
  {"2000-0a-01", invalid},
};

// Fractions are written as nanoseconds, so .5 becomes 500000000 and .25 becomes 250000000. Digits
// past the ninth are accepted only when they are zeros: .1234567890000 gives 123456789, but
// .1234567891 is refused. Hour 24 stays 24 in the value and needs zero minutes, seconds and
// fraction, so even 24:00:00.0000000001 fails.
inline const std::vector<lexical_case<v::time>> time = {
  {"00:00:00", v::time(0, 0, 0)},
  {"23:59:59", v::time(23, 59, 59)},
  {"24:00:00", v::time(24, 0, 0)},
  {"24:00:00.000", v::time(24, 0, 0)},
  {"12:30:45.5", v::time(12, 30, 45, 500000000)},
  {"12:30:45.000000001", v::time(12, 30, 45, 1)},
  {"12:30:45.123456789", v::time(12, 30, 45, 123456789)},
  {"12:30:45.1234567890000", v::time(12, 30, 45, 123456789)},
  {"12:00:00Z", v::time(12, 0, 0, 0, utc)},
  {"12:00:00-05:30", v::time(12, 0, 0, 0, tz(-5, -30))},
  {"12:00:00.25+14:00", v::time(12, 0, 0, 250000000, tz(14, 0))},
  {"24:00:00Z", v::time(24, 0, 0, 0, utc)},
  {"", invalid},
  {"12:00", invalid},
  {"1:00:00", invalid},
  {"12:0:00", invalid},
  {"12:00:0", invalid},
  {"120000", invalid},
  {"12-00-00", invalid},
  {"24:00:01", invalid},
  {"24:01:00", invalid},
  {"24:00:00.1", invalid},
  {"24:00:00.0000000001", invalid},
  {"25:00:00", invalid},
  {"23:60:00", invalid},
  {"23:59:60", invalid},                        // no leap seconds
  {"12:00:00.", invalid},
  {"12:00:00.Z", invalid},
  {"12:00:00.1234567891", invalid},             // finer than a nanosecond
  {"12:00:00,5", invalid},
  {"12:00:00.5.5", invalid},
  {"12:00:00.-5", invalid},
  {"12:00:000", invalid},
  {"T12:00:00", invalid},
  {"12:00:00+", invalid},
  {"12:00:00-15:00", invalid},
  {"12:00:00Z+01:00", invalid},
};

// The zone belongs to the time part, and a zone between the date and the T is refused. 24:00:00 on
// 29 February keeps that date and hour 24 instead of moving to 1 March.
inline const std::vector<lexical_case<v::date_time>> date_time = {
  {"2000-01-01T00:00:00", v::date_time(v::date(2000, 1, 1), v::time(0, 0, 0))},
  {"2000-02-29T24:00:00", v::date_time(v::date(2000, 2, 29), v::time(24, 0, 0))},
  {"-0044-03-15T12:00:00.5Z",
   v::date_time(v::date(-44, 3, 15), v::time(12, 0, 0, 500000000, utc))},
  {"2000-01-01T12:00:00+01:00",
   v::date_time(v::date(2000, 1, 1), v::time(12, 0, 0, 0, tz(1, 0)))},
  {"10000-12-31T23:59:59.999999999-14:00",
   v::date_time(v::date(10000, 12, 31),
                v::time(23, 59, 59, 999999999, tz(-14, 0)))},
  {"", invalid},
  {"2000-01-01", invalid},
  {"12:00:00", invalid},
  {"2000-01-01T", invalid},
  {"2000-01-01T12:00", invalid},
  {"2000-01-01 12:00:00", invalid},
  {"2000-01-01t12:00:00", invalid},
  {"2000-01-01TT12:00:00", invalid},
  {"2000-01-01Z12:00:00", invalid},
  {"2000-01-01ZT12:00:00", invalid},
  {"2000-02-30T00:00:00", invalid},
  {"0000-01-01T00:00:00", invalid},
  {"2000-01-01T24:00:00.5", invalid},
  {"2000-01-01T12:00:00+14:30", invalid},
  {"2000-01-01T12:00:00Zjunk", invalid},
};

// After the month, a hyphen can only begin a zone. In "2000-02-01" the rest, "-01", is not a full
// zone with hours and minutes, so the form fails, as does "+01".
inline const std::vector<lexical_case<v::g_year_month>> g_year_month = {
  {"2000-02", v::g_year_month(2000, 2)},
  {"-0001-12", v::g_year_month(-1, 12)},
  {"99999-01", v::g_year_month(99999, 1)},
  {"2000-02Z", v::g_year_month(2000, 2, utc)},
  {"2000-02+01:00", v::g_year_month(2000, 2, tz(1, 0))},
  {"", invalid},
  {"2000", invalid},
  {"2000-", invalid},
  {"2000-2", invalid},
  {"2000-00", invalid},
  {"2000-13", invalid},
  {"2000-02-01", invalid},
  {"0000-01", invalid},
  {"01999-01", invalid},
  {"2000-02+01", invalid},
};

// A year has at least four digits, and no leading zero once it has more than four: 0001 is read
// but 02000 is not. Year zero is refused with either sign. The limits are those of a 32-bit int,
// and the lowest is spelled -2147483647 - 1 because 2147483648 itself does not fit in an int.
// "2000-14:00" is the year 2000 with a zone, not a month.
inline const std::vector<lexical_case<v::g_year>> g_year = {
  {"2000", v::g_year(2000)},
  {"0001", v::g_year(1)},
  {"-0001", v::g_year(-1)},
  {"12345", v::g_year(12345)},
  {"2147483647", v::g_year(2147483647)},
  {"-2147483648", v::g_year(-2147483647 - 1)},
  {"2000Z", v::g_year(2000, utc)},
  {"2000-14:00", v::g_year(2000, tz(-14, 0))},
  {"-2000+01:00", v::g_year(-2000, tz(1, 0))},
  {"", invalid},
  {"-", invalid},
  {"200", invalid},
  {"0000", invalid},
  {"-0000", invalid},
  {"02000", invalid},
  {"+2000", invalid},
  {"2000-", invalid},
  {"2000-01", invalid},
  {"2147483648", invalid},
  {"-2147483649", invalid},
  {"20 00", invalid},
};

// With no year to test for a leap year, 29 February is accepted and 30 February is not. In
// "--04-30-05:00" the last hyphen is the sign of the zone.
inline const std::vector<lexical_case<v::g_month_day>> g_month_day = {
  {"--01-01", v::g_month_day(1, 1)},
  {"--02-29", v::g_month_day(2, 29)},
  {"--12-31", v::g_month_day(12, 31)},
  {"--04-30", v::g_month_day(4, 30)},
  {"--01-01Z", v::g_month_day(1, 1, utc)},
  {"--04-30-05:00", v::g_month_day(4, 30, tz(-5, 0))},
  {"", invalid},
  {"--02-30", invalid},
  {"--04-31", invalid},
  {"--13-01", invalid},
  {"--00-01", invalid},
  {"--01-00", invalid},
  {"--01-32", invalid},
  {"-01-01", invalid},
  {"---01-01", invalid},
  {"--1-01", invalid},
  {"--01-1", invalid},
  {"--0101", invalid},
  {"--01-01-", invalid},
  {"--01", invalid},
  {"2000-01-01", invalid},
};

// No month is known, so each day from 1 to 31 is in range. Exactly three hyphens and two digits
// are required, which rules out both "---5" and "---015".
inline const std::vector<lexical_case<v::g_day>> g_day = {
  {"---01", v::g_day(1)},
  {"---31", v::g_day(31)},
  {"---15Z", v::g_day(15, utc)},
  {"---15+14:00", v::g_day(15, tz(14, 0))},
  {"", invalid},
  {"---00", invalid},
  {"---32", invalid},
  {"--15", invalid},
  {"---5", invalid},
  {"---015", invalid},
  {"----15", invalid},
  {"---1a", invalid},
  {"---15z", invalid},
};

// "--05-05:00" is May with a zone five hours below zero, whereas "--01-01" fails because "-01" is
// not a whole zone.
inline const std::vector<lexical_case<v::g_month>> g_month = {
  {"--01", v::g_month(1)},
  {"--12", v::g_month(12)},
  {"--12Z", v::g_month(12, utc)},
  {"--05-05:00", v::g_month(5, tz(-5, 0))},
  {"", invalid},
  {"--00", invalid},
  {"--13", invalid},
  {"--1", invalid},
  {"--001", invalid},
  {"-01", invalid},
  {"--01--", invalid},                          // an old form, not XML Schema's
  {"--01-", invalid},
  {"--01-01", invalid},
};

// The arguments are the negative flag, years, months, days, hours, minutes, seconds and
// nanoseconds. Fields are kept as written and not carried over, so PT90M is 90 minutes and not an
// hour and a half. M means months before the T and minutes after it, as P1MT1M shows. Fields must
// follow that order, each at most once, and a T needs a field after it. Only seconds take a
// fraction, with digits on both sides of the point. A field may reach 18446744073709551615, the
// top of 64 bits, and one more is refused. The -PT0S row passes true, yet its value equals the
// unsigned zero.
inline const std::vector<lexical_case<v::duration>> duration = {
  {"P1Y", v::duration(false, 1, 0, 0, 0, 0, 0)},
  {"P1M", v::duration(false, 0, 1, 0, 0, 0, 0)},
  {"P1D", v::duration(false, 0, 0, 1, 0, 0, 0)},
  {"PT1H", v::duration(false, 0, 0, 0, 1, 0, 0)},
  {"PT1M", v::duration(false, 0, 0, 0, 0, 1, 0)},
  {"PT1S", v::duration(false, 0, 0, 0, 0, 0, 1)},
  {"P1Y2M3DT4H5M6.7S", v::duration(false, 1, 2, 3, 4, 5, 6, 700000000)},
  {"-P1Y2M3DT4H5M6S", v::duration(true, 1, 2, 3, 4, 5, 6)},
  {"P0D", v::duration(false, 0, 0, 0, 0, 0, 0)},
  {"-PT0S", v::duration(true, 0, 0, 0, 0, 0, 0)},
  {"PT0.5S", v::duration(false, 0, 0, 0, 0, 0, 0, 500000000)},
  {"PT1.000000001S", v::duration(false, 0, 0, 0, 0, 0, 1, 1)},
  {"PT1.5000000000S", v::duration(false, 0, 0, 0, 0, 0, 1, 500000000)},
  {"PT90M", v::duration(false, 0, 0, 0, 0, 90, 0)},
  {"P1MT1M", v::duration(false, 0, 1, 0, 0, 1, 0)},
  {"P007D", v::duration(false, 0, 0, 7, 0, 0, 0)},
  {"P18446744073709551615Y",
   v::duration(false, 18446744073709551615ULL, 0, 0, 0, 0, 0)},
  {"", invalid},
  {"P", invalid},
  {"-P", invalid},
  {"PT", invalid},
  {"P1YT", invalid},
  {"P-1Y", invalid},
  {"1Y", invalid},
  {"P1", invalid},
  {"P1H", invalid},
  {"P1S", invalid},
  {"PT1D", invalid},
  {"PT1Y", invalid},
  {"P1M1Y", invalid},
  {"P1D1M", invalid},
  {"PT1S1M", invalid},
  {"PT1M1H", invalid},
  {"P1Y1Y", invalid},
  {"P1.5Y", invalid},
  {"PT1.5M", invalid},
  {"PY", invalid},
  {"PTS", invalid},
  {"PT.5S", invalid},
  {"PT1.S", invalid},
  {"PT1,5S", invalid},
  {"PT1.1234567891S", invalid},
  {"P18446744073709551616Y", invalid},
  {"+P1Y", invalid},
  {"--P1Y", invalid},
  {"p1Y", invalid},
  {"P1y", invalid},
  {"P 1Y", invalid},
  {"P1DT", invalid},
  {"P1DTT1H", invalid},
};
// clang-format on

} // namespace date_time_cases

#endif // TESTS_VALUES_DATE_TIME_CASES_HXX
