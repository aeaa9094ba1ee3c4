#ifndef ZEMRO_CXX_PARSER_VALIDATING_DURATION_ORDER_HXX
#define ZEMRO_CXX_PARSER_VALIDATING_DURATION_ORDER_HXX

#include <cmath>

#include <cxx/parser/date-time-values.hxx>
#include <cxx/parser/validating/date-time-order.hxx>
#include <cxx/parser/validating/ordering.hxx>

namespace zemro {
namespace cxx {
namespace parser {
namespace validating {

namespace bits {

// The end of d added to the first of the given month at 00:00:00 UTC, as
// whole seconds and nanoseconds: months first, then the rest as a span of
// seconds, which from the first of a month is what XML Schema's addition
// gives. Counts of months beyond a trillion are taken as a trillion, far
// beyond any date, so the order of such durations is that of their signs.
struct duration_end {
  long double seconds;
  long long nanoseconds;
};

inline duration_end add_to(const duration& d, long long year, int month) {
  const long double sign = d.negative() ? -1.0L : 1.0L;
  const long double limit = 1e12L;
  long double months = static_cast<long double>(d.years()) * 12.0L +
                       static_cast<long double>(d.months());
  if (months > limit)
    months = limit;
  long double index = static_cast<long double>(month - 1) + sign * months;
  long double years = std::floor(index / 12.0L);
  auto y = static_cast<long long>(years) + year;
  auto m = static_cast<int>(index - years * 12.0L) + 1;
  if (year > 0 && y <= 0)
    --y; // no year 0
  long double span = static_cast<long double>(d.days()) * 86400.0L +
                     static_cast<long double>(d.hours()) * 3600.0L +
                     static_cast<long double>(d.minutes()) * 60.0L +
                     static_cast<long double>(d.seconds());
  duration_end r{static_cast<long double>(days_from_civil(y, m, 1)) * 86400.0L +
                     sign * span,
                 d.negative() ? -static_cast<long long>(d.nanoseconds())
                              : static_cast<long long>(d.nanoseconds())};
  if (r.nanoseconds < 0) {
    r.seconds -= 1.0L;
    r.nanoseconds += 1000000000LL;
  }
  return r;
}

inline int compare_ends(const duration_end& a, const duration_end& b) {
  if (a.seconds != b.seconds)
    return a.seconds < b.seconds ? -1 : 1;
  return a.nanoseconds < b.nanoseconds
             ? -1
             : (a.nanoseconds > b.nanoseconds ? 1 : 0);
}

} // namespace bits

// Durations in XML Schema's partial order: a is before b when, added to
// each of 1696-09-01, 1697-02-01, 1903-03-01 and 1903-07-01, it ends
// before b does; where the four disagree (P1M against P30D) the two stand
// in no order.
inline ordering order(const duration& a, const duration& b) {
  static const int starts[4][2] = {{1696, 9}, {1697, 2}, {1903, 3}, {1903, 7}};
  int first = 0;
  for (int i = 0; i < 4; ++i) {
    int r = bits::compare_ends(bits::add_to(a, starts[i][0], starts[i][1]),
                               bits::add_to(b, starts[i][0], starts[i][1]));
    if (i == 0)
      first = r;
    else if (r != first)
      return ordering::unordered;
  }
  return ordering_of(first);
}

} // namespace validating
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_VALIDATING_DURATION_ORDER_HXX
