#ifndef ZEMRO_CXX_PARSER_VALIDATING_DATE_TIME_ORDER_HXX
#define ZEMRO_CXX_PARSER_VALIDATING_DATE_TIME_ORDER_HXX

#include <optional>

#include <cxx/parser/date-time-values.hxx>
#include <cxx/parser/validating/ordering.hxx>

namespace zemro {
namespace cxx {
namespace parser {
namespace validating {

namespace bits {

// A date or time as a point on one time line: seconds from 1970-01-01
// 00:00:00, in UTC where the value has a time zone, as written where it
// has none.
struct instant {
  long long seconds;
  unsigned long nanoseconds;
  bool zoned;
};

// Days from 1970-01-01 to the given day of the proleptic Gregorian
// calendar; XML Schema's year -1 is the year before 1, so it counts as 0.
inline long long days_from_civil(long long year, long long month,
                                 long long day) {
  if (year < 0)
    ++year;
  year -= month <= 2 ? 1 : 0;
  long long era = (year >= 0 ? year : year - 399) / 400;
  long long yoe = year - era * 400;
  long long doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

// The fields a type lacks are those of XML Schema's reference date,
// 1972-12-31 (a leap year, so --02-29 is a day), at 00:00:00.
inline instant make_instant(long long year, int month, int day, int hours,
                            int minutes, int seconds, unsigned long nanoseconds,
                            const std::optional<time_zone>& zone) {
  long long s = days_from_civil(year, month, day) * 86400 + hours * 3600LL +
                minutes * 60LL + seconds;
  if (zone)
    s -= zone->offset() * 60LL;
  return {s, nanoseconds, zone.has_value()};
}

inline instant instant_of(const date& v) {
  return make_instant(v.year(), v.month(), v.day(), 0, 0, 0, 0, v.zone());
}
inline instant instant_of(const time& v) {
  return make_instant(1972, 12, 31, v.hours(), v.minutes(), v.seconds(),
                      v.nanoseconds(), v.zone());
}
inline instant instant_of(const date_time& v) {
  return make_instant(v.year(), v.month(), v.day(), v.hours(), v.minutes(),
                      v.seconds(), v.nanoseconds(), v.zone());
}
inline instant instant_of(const g_year_month& v) {
  return make_instant(v.year(), v.month(), 1, 0, 0, 0, 0, v.zone());
}
inline instant instant_of(const g_year& v) {
  return make_instant(v.year(), 1, 1, 0, 0, 0, 0, v.zone());
}
inline instant instant_of(const g_month_day& v) {
  return make_instant(1972, v.month(), v.day(), 0, 0, 0, 0, v.zone());
}
inline instant instant_of(const g_day& v) {
  return make_instant(1972, 12, v.day(), 0, 0, 0, 0, v.zone());
}
inline instant instant_of(const g_month& v) {
  return make_instant(1972, v.month(), 1, 0, 0, 0, 0, v.zone());
}

inline int compare_exact(long long as, unsigned long an, long long bs,
                         unsigned long bn) {
  if (as != bs)
    return as < bs ? -1 : 1;
  return an < bn ? -1 : (an > bn ? 1 : 0);
}

// Values that both have a time zone, or both lack one, compare on the
// time line. A value without one stands for any instant from 14 hours
// before to 14 hours after its fields read in UTC, so it is before or
// after a zoned value only when all of that range is.
inline ordering compare_instants(const instant& a, const instant& b) {
  if (a.zoned == b.zoned)
    return ordering_of(
        compare_exact(a.seconds, a.nanoseconds, b.seconds, b.nanoseconds));
  const long long span = 14LL * 3600;
  const instant& local = a.zoned ? b : a;
  const instant& zoned = a.zoned ? a : b;
  int r = 0; // of local against zoned
  if (compare_exact(local.seconds + span, local.nanoseconds, zoned.seconds,
                    zoned.nanoseconds) < 0)
    r = -1;
  else if (compare_exact(local.seconds - span, local.nanoseconds, zoned.seconds,
                         zoned.nanoseconds) > 0)
    r = 1;
  if (r == 0)
    return ordering::unordered;
  return ordering_of(a.zoned ? -r : r);
}

} // namespace bits

// The date and time types in XML Schema's partial order.
inline ordering order(const date& a, const date& b) {
  return bits::compare_instants(bits::instant_of(a), bits::instant_of(b));
}
inline ordering order(const time& a, const time& b) {
  return bits::compare_instants(bits::instant_of(a), bits::instant_of(b));
}
inline ordering order(const date_time& a, const date_time& b) {
  return bits::compare_instants(bits::instant_of(a), bits::instant_of(b));
}
inline ordering order(const g_year_month& a, const g_year_month& b) {
  return bits::compare_instants(bits::instant_of(a), bits::instant_of(b));
}
inline ordering order(const g_year& a, const g_year& b) {
  return bits::compare_instants(bits::instant_of(a), bits::instant_of(b));
}
inline ordering order(const g_month_day& a, const g_month_day& b) {
  return bits::compare_instants(bits::instant_of(a), bits::instant_of(b));
}
inline ordering order(const g_day& a, const g_day& b) {
  return bits::compare_instants(bits::instant_of(a), bits::instant_of(b));
}
inline ordering order(const g_month& a, const g_month& b) {
  return bits::compare_instants(bits::instant_of(a), bits::instant_of(b));
}

} // namespace validating
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_VALIDATING_DATE_TIME_ORDER_HXX
