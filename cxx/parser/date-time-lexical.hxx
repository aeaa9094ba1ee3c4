#ifndef ZEMRO_CXX_PARSER_DATE_TIME_LEXICAL_HXX
#define ZEMRO_CXX_PARSER_DATE_TIME_LEXICAL_HXX

#include <climits>
#include <cstddef>
#include <optional>

#include <cxx/parser/date-time-values.hxx>

namespace zemro {
namespace cxx {
namespace parser {

// Readers of the lexical forms of the date and time types, read_date and
// its siblings, named and called like the other value readers of the
// runtime (read_integer, read_decimal, ...): each takes the whole text
// [b, e), whitespace already collapsed away, and returns true after
// storing the value, or false, leaving the value as it was, for any text
// outside the type's lexical space. None allocates.
//
// The forms, with Z or +hh:mm/-hh:mm as the optional zone (at most 14:00
// either way):
//   date        -?yyyy-mm-dd zone?          year 4+ digits, no leading 0
//   time        hh:mm:ss(.s+)? zone?        past 4 digits, never 0000
//   dateTime    date 'T' time
//   gYearMonth  -?yyyy-mm zone?             gYear  -?yyyy zone?
//   gMonthDay   --mm-dd zone?               gDay   ---dd zone?
//   gMonth      --mm zone?
//   duration    -?P(nY)?(nM)?(nD)?(T(nH)?(nM)?(n(.n+)?S)?)?
//               with at least one field, and one after a T
// Days are checked against the month, with February 29 only in leap years
// (reckoned on the year as written) except in gMonthDay. Hours run to 23,
// or 24:00:00 with a zero fraction; seconds run to 59. What the value types
// cannot hold exactly is rejected too: a year outside int, a duration field
// past unsigned long long, a non-zero digit of a fraction past the ninth.
namespace date_time_lexical {

template <typename C>
bool digit(C c) {
  return c >= C('0') && c <= C('9');
}

// Exactly two digits at s[i].
template <typename C>
bool two_digits(const C* s, std::size_t n, std::size_t i, int& v) {
  if (i + 2 > n || !digit(s[i]) || !digit(s[i + 1]))
    return false;
  v = (s[i] - C('0')) * 10 + (s[i + 1] - C('0'));
  return true;
}

// The year at s[i], advancing i past it.
template <typename C>
bool year(const C* s, std::size_t n, std::size_t& i, int& v) {
  bool negative = i < n && s[i] == C('-');
  std::size_t b = negative ? i + 1 : i;
  std::size_t e = b;
  long long y = 0;
  for (; e < n && digit(s[e]); ++e) {
    y = y * 10 + (s[e] - C('0'));
    if (y > static_cast<long long>(INT_MAX) + 1)
      return false;
  }
  std::size_t count = e - b;
  if (count < 4 || (count > 4 && s[b] == C('0')) || y == 0)
    return false;
  if (negative)
    y = -y;
  if (y > INT_MAX || y < INT_MIN)
    return false;
  v = static_cast<int>(y);
  i = e;
  return true;
}

inline bool leap_year(int y) {
  return y % 4 == 0 && (y % 100 != 0 || y % 400 == 0);
}

inline int days_in_month(int y, int m) {
  if (m == 2)
    return leap_year(y) ? 29 : 28;
  return m == 4 || m == 6 || m == 9 || m == 11 ? 30 : 31;
}

// The optional zone from s[i] to the end of the text.
template <typename C>
bool zone(const C* s, std::size_t n, std::size_t i,
          std::optional<time_zone>& z) {
  if (i == n) {
    z.reset();
    return true;
  }
  if (s[i] == C('Z')) {
    if (i + 1 != n)
      return false;
    z = time_zone(0);
    return true;
  }
  if ((s[i] != C('+') && s[i] != C('-')) || i + 6 != n || s[i + 3] != C(':'))
    return false;
  int h = 0;
  int m = 0;
  if (!two_digits(s, n, i + 1, h) || !two_digits(s, n, i + 4, m) || m > 59 ||
      h > 14 || (h == 14 && m != 0))
    return false;
  int offset = h * 60 + m;
  z = time_zone(s[i] == C('-') ? -offset : offset);
  return true;
}

// The fraction after a '.' at s[i], advancing i past its digits.
template <typename C>
bool fraction(const C* s, std::size_t n, std::size_t& i,
              unsigned long& nanoseconds) {
  std::size_t b = i;
  unsigned long v = 0;
  for (; i < n && digit(s[i]); ++i) {
    std::size_t place = i - b;
    if (place < 9)
      v = v * 10 + static_cast<unsigned long>(s[i] - C('0'));
    else if (s[i] != C('0'))
      return false;
  }
  if (i == b)
    return false;
  for (std::size_t place = i - b; place < 9; ++place)
    v *= 10;
  nanoseconds = v;
  return true;
}

// hh:mm:ss(.s+)? at s[i], advancing i past it.
template <typename C>
bool clock(const C* s, std::size_t n, std::size_t& i, int& h, int& m, int& sec,
           unsigned long& ns) {
  if (!two_digits(s, n, i, h) || i + 8 > n || s[i + 2] != C(':') ||
      !two_digits(s, n, i + 3, m) || s[i + 5] != C(':') ||
      !two_digits(s, n, i + 6, sec))
    return false;
  i += 8;
  ns = 0;
  if (i < n && s[i] == C('.')) {
    ++i;
    if (!fraction(s, n, i, ns))
      return false;
  }
  if (h == 24)
    return m == 0 && sec == 0 && ns == 0;
  return h < 24 && m < 60 && sec < 60;
}

// -?yyyy-mm-dd at s[i], advancing i past it.
template <typename C>
bool calendar_date(const C* s, std::size_t n, std::size_t& i, int& y, int& m,
                   int& d) {
  if (!year(s, n, i, y) || i >= n || s[i] != C('-') ||
      !two_digits(s, n, i + 1, m) || i + 3 >= n || s[i + 3] != C('-') ||
      !two_digits(s, n, i + 4, d))
    return false;
  i += 6;
  return m >= 1 && m <= 12 && d >= 1 && d <= days_in_month(y, m);
}

// The digits at s[i] as an unsigned long long, advancing i past them.
template <typename C>
bool number(const C* s, std::size_t n, std::size_t& i, unsigned long long& v) {
  std::size_t b = i;
  unsigned long long r = 0;
  for (; i < n && digit(s[i]); ++i) {
    unsigned long long d = static_cast<unsigned long long>(s[i] - C('0'));
    if (r > (ULLONG_MAX - d) / 10)
      return false;
    r = r * 10 + d;
  }
  v = r;
  return i > b;
}

// Digits up to the designator at s[i], advancing i past both.
template <typename C>
bool field(const C* s, std::size_t n, std::size_t& i, C designator,
           unsigned long long& v) {
  if (!number(s, n, i, v) || i == n || s[i] != designator)
    return false;
  ++i;
  return true;
}

// True when digits at s[i] run up to the designator, so that a field is
// present; its digits may still overflow.
template <typename C>
bool field_ahead(const C* s, std::size_t n, std::size_t i, C designator) {
  std::size_t b = i;
  while (i < n && digit(s[i]))
    ++i;
  return i > b && i < n && s[i] == designator;
}

// The seconds field of a duration, n(.n+)?S, at s[i].
template <typename C>
bool seconds(const C* s, std::size_t n, std::size_t& i, unsigned long long& v,
             unsigned long& ns) {
  ns = 0;
  if (!number(s, n, i, v))
    return false;
  if (i < n && s[i] == C('.') && !fraction(s, n, ++i, ns))
    return false;
  if (i == n || s[i] != C('S'))
    return false;
  ++i;
  return true;
}

// True when digits at s[i] go on to a '.' or an 'S', so that a seconds
// field is meant.
template <typename C>
bool seconds_ahead(const C* s, std::size_t n, std::size_t i) {
  std::size_t b = i;
  while (i < n && digit(s[i]))
    ++i;
  return i > b && i < n && (s[i] == C('.') || s[i] == C('S'));
}

} // namespace date_time_lexical

template <typename C>
bool read_date(const C* s, const C* e, date& v) {
  std::size_t n = static_cast<std::size_t>(e - s);
  namespace l = date_time_lexical;
  std::size_t i = 0;
  int y = 0;
  int m = 0;
  int d = 0;
  std::optional<time_zone> z;
  if (!l::calendar_date(s, n, i, y, m, d) || !l::zone(s, n, i, z))
    return false;
  v = date(y, m, d, z);
  return true;
}

template <typename C>
bool read_time(const C* s, const C* e, time& v) {
  std::size_t n = static_cast<std::size_t>(e - s);
  namespace l = date_time_lexical;
  std::size_t i = 0;
  int h = 0;
  int m = 0;
  int sec = 0;
  unsigned long ns = 0;
  std::optional<time_zone> z;
  if (!l::clock(s, n, i, h, m, sec, ns) || !l::zone(s, n, i, z))
    return false;
  v = time(h, m, sec, ns, z);
  return true;
}

template <typename C>
bool read_date_time(const C* s, const C* e, date_time& v) {
  std::size_t n = static_cast<std::size_t>(e - s);
  namespace l = date_time_lexical;
  std::size_t i = 0;
  int y = 0;
  int mo = 0;
  int d = 0;
  int h = 0;
  int mi = 0;
  int sec = 0;
  unsigned long ns = 0;
  std::optional<time_zone> z;
  if (!l::calendar_date(s, n, i, y, mo, d) || i >= n || s[i] != C('T') ||
      !l::clock(s, n, ++i, h, mi, sec, ns) || !l::zone(s, n, i, z))
    return false;
  v = date_time(date(y, mo, d), time(h, mi, sec, ns, z));
  return true;
}

template <typename C>
bool read_g_year_month(const C* s, const C* e, g_year_month& v) {
  std::size_t n = static_cast<std::size_t>(e - s);
  namespace l = date_time_lexical;
  std::size_t i = 0;
  int y = 0;
  int m = 0;
  std::optional<time_zone> z;
  if (!l::year(s, n, i, y) || i >= n || s[i] != C('-') ||
      !l::two_digits(s, n, i + 1, m) || m < 1 || m > 12 ||
      !l::zone(s, n, i + 3, z))
    return false;
  v = g_year_month(y, m, z);
  return true;
}

template <typename C>
bool read_g_year(const C* s, const C* e, g_year& v) {
  std::size_t n = static_cast<std::size_t>(e - s);
  namespace l = date_time_lexical;
  std::size_t i = 0;
  int y = 0;
  std::optional<time_zone> z;
  if (!l::year(s, n, i, y) || !l::zone(s, n, i, z))
    return false;
  v = g_year(y, z);
  return true;
}

template <typename C>
bool read_g_month_day(const C* s, const C* e, g_month_day& v) {
  std::size_t n = static_cast<std::size_t>(e - s);
  namespace l = date_time_lexical;
  int m = 0;
  int d = 0;
  std::optional<time_zone> z;
  // Any year will do for the day check, as long as it is a leap year.
  if (n < 7 || s[0] != C('-') || s[1] != C('-') || s[4] != C('-') ||
      !l::two_digits(s, n, 2, m) || !l::two_digits(s, n, 5, d) || m < 1 ||
      m > 12 || d < 1 || d > l::days_in_month(2000, m) || !l::zone(s, n, 7, z))
    return false;
  v = g_month_day(m, d, z);
  return true;
}

template <typename C>
bool read_g_day(const C* s, const C* e, g_day& v) {
  std::size_t n = static_cast<std::size_t>(e - s);
  namespace l = date_time_lexical;
  int d = 0;
  std::optional<time_zone> z;
  if (n < 5 || s[0] != C('-') || s[1] != C('-') || s[2] != C('-') ||
      !l::two_digits(s, n, 3, d) || d < 1 || d > 31 || !l::zone(s, n, 5, z))
    return false;
  v = g_day(d, z);
  return true;
}

template <typename C>
bool read_g_month(const C* s, const C* e, g_month& v) {
  std::size_t n = static_cast<std::size_t>(e - s);
  namespace l = date_time_lexical;
  int m = 0;
  std::optional<time_zone> z;
  if (n < 4 || s[0] != C('-') || s[1] != C('-') || !l::two_digits(s, n, 2, m) ||
      m < 1 || m > 12 || !l::zone(s, n, 4, z))
    return false;
  v = g_month(m, z);
  return true;
}

template <typename C>
bool read_duration(const C* s, const C* e, duration& v) {
  std::size_t n = static_cast<std::size_t>(e - s);
  namespace l = date_time_lexical;
  std::size_t i = 0;
  bool negative = n > 0 && s[0] == C('-');
  if (negative)
    ++i;
  if (i >= n || s[i] != C('P'))
    return false;
  ++i;

  unsigned long long f[6] = {0, 0, 0, 0, 0, 0};
  unsigned long ns = 0;
  bool any = false;

  // Each field is optional, in this order; a field that starts but does not
  // end in its designator makes the text invalid at the end check below.
  const C date_designators[] = {C('Y'), C('M'), C('D')};
  for (std::size_t k = 0; k < 3; ++k) {
    if (l::field_ahead(s, n, i, date_designators[k])) {
      if (!l::field(s, n, i, date_designators[k], f[k]))
        return false;
      any = true;
    }
  }

  if (i < n && s[i] == C('T')) {
    ++i;
    bool any_time = false;
    const C time_designators[] = {C('H'), C('M')};
    for (std::size_t k = 0; k < 2; ++k) {
      if (l::field_ahead(s, n, i, time_designators[k])) {
        if (!l::field(s, n, i, time_designators[k], f[3 + k]))
          return false;
        any_time = true;
      }
    }
    if (l::seconds_ahead(s, n, i)) {
      if (!l::seconds(s, n, i, f[5], ns))
        return false;
      any_time = true;
    }
    if (!any_time)
      return false;
    any = true;
  }

  if (!any || i != n)
    return false;
  v = duration(negative, f[0], f[1], f[2], f[3], f[4], f[5], ns);
  return true;
}

// The readers under their former names, which took a length.
template <typename C>
[[deprecated("use read_date")]] bool parse_date(const C* s, std::size_t n,
                                                date& v) {
  return read_date(s, s + n, v);
}

template <typename C>
[[deprecated("use read_time")]] bool parse_time(const C* s, std::size_t n,
                                                time& v) {
  return read_time(s, s + n, v);
}

template <typename C>
[[deprecated("use read_date_time")]] bool
parse_date_time(const C* s, std::size_t n, date_time& v) {
  return read_date_time(s, s + n, v);
}

template <typename C>
[[deprecated("use read_g_year_month")]] bool
parse_g_year_month(const C* s, std::size_t n, g_year_month& v) {
  return read_g_year_month(s, s + n, v);
}

template <typename C>
[[deprecated("use read_g_year")]] bool parse_g_year(const C* s, std::size_t n,
                                                    g_year& v) {
  return read_g_year(s, s + n, v);
}

template <typename C>
[[deprecated("use read_g_month_day")]] bool
parse_g_month_day(const C* s, std::size_t n, g_month_day& v) {
  return read_g_month_day(s, s + n, v);
}

template <typename C>
[[deprecated("use read_g_day")]] bool parse_g_day(const C* s, std::size_t n,
                                                  g_day& v) {
  return read_g_day(s, s + n, v);
}

template <typename C>
[[deprecated("use read_g_month")]] bool parse_g_month(const C* s, std::size_t n,
                                                      g_month& v) {
  return read_g_month(s, s + n, v);
}

template <typename C>
[[deprecated("use read_duration")]] bool
parse_duration(const C* s, std::size_t n, duration& v) {
  return read_duration(s, s + n, v);
}

} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_DATE_TIME_LEXICAL_HXX
