#ifndef ZEMRO_CXX_PARSER_DATE_TIME_VALUES_HXX
#define ZEMRO_CXX_PARSER_DATE_TIME_VALUES_HXX

#include <cstddef>
#include <cstdlib>
#include <optional>
#include <ostream>

#include <cxx/parser/bits/short-text.hxx>

namespace zemro {
namespace cxx {
namespace parser {

// The values of the XML Schema date and time types, as written: fields are
// kept as the text gives them, with the time zone beside them rather than
// applied, so 10:00:00+02:00 keeps hour 10 and zone +02:00. An hour of 24
// (only ever 24:00:00 with a zero fraction) is kept as 24, not carried into
// the next day. Fractions of a second are whole nanoseconds. Equality
// compares the fields, not the instants they stand for. Each is named
// after its type (date); the parser of the type, date<C>, lives in
// non_validating. Each prints with << in XML Schema's form of its type:
// the fraction of a second without trailing zeros, a zone of offset 0 as
// Z, a year in at least four digits.

// An offset from UTC of at most 14 hours either way. Z, +00:00 and -00:00
// are all offset 0. hours() and minutes() both carry the offset's sign, so
// -05:30 is hours -5 and minutes -30.
class time_zone {
public:
  time_zone() : offset_(0) {}

  // minutes: -840 to 840.
  explicit time_zone(int minutes) : offset_(minutes) {}

  time_zone(int hours, int minutes) : offset_(hours * 60 + minutes) {}

  int hours() const { return offset_ / 60; }
  int minutes() const { return offset_ % 60; }
  int offset() const { return offset_; }

private:
  int offset_;
};

inline bool operator==(const time_zone& a, const time_zone& b) {
  return a.offset() == b.offset();
}

inline bool operator!=(const time_zone& a, const time_zone& b) {
  return !(a == b);
}

namespace bits {

// Z for offset 0, otherwise +hh:mm or -hh:mm; nothing without a zone.
inline void put_zone(short_text& t, const std::optional<time_zone>& z) {
  if (!z)
    return;
  if (z->offset() == 0) {
    t.put('Z');
    return;
  }
  t.put(z->offset() < 0 ? '-' : '+');
  t.digits(static_cast<unsigned long long>(std::abs(z->hours())), 2);
  t.put(':');
  t.digits(static_cast<unsigned long long>(std::abs(z->minutes())), 2);
}

// Seconds in at least width digits, then the fraction, if any, in nine
// digits with the trailing zeros dropped.
inline void put_seconds(short_text& t, unsigned long long seconds,
                        unsigned long nanoseconds, int width) {
  t.digits(seconds, width);
  if (nanoseconds == 0)
    return;
  short_text f;
  f.digits(nanoseconds, 9);
  std::size_t n = f.size();
  while (f.c_str()[n - 1] == '0')
    --n;
  t.put('.');
  for (std::size_t i = 0; i < n; ++i)
    t.put(f.c_str()[i]);
}

// yyyy-mm-dd, the year in at least four digits.
inline void put_date(short_text& t, int year, int month, int day) {
  t.signed_digits(year, 4);
  t.put('-');
  t.signed_digits(month, 2);
  t.put('-');
  t.signed_digits(day, 2);
}

// hh:mm:ss with the fraction.
inline void put_clock(short_text& t, int hours, int minutes, int seconds,
                      unsigned long nanoseconds) {
  t.signed_digits(hours, 2);
  t.put(':');
  t.signed_digits(minutes, 2);
  t.put(':');
  put_seconds(t, static_cast<unsigned long long>(seconds), nanoseconds, 2);
}

} // namespace bits

// Z, +05:30, -14:00.
template <typename C>
std::basic_ostream<C>& operator<<(std::basic_ostream<C>& os,
                                  const time_zone& z) {
  bits::short_text t;
  bits::put_zone(t, z);
  return os << t.c_str();
}

// Year, month and day. The year is never 0; a negative year is written with
// a leading '-'.
class date {
public:
  date() : year_(1), month_(1), day_(1) {}

  date(int year, int month, int day,
       std::optional<time_zone> zone = std::nullopt)
      : year_(year), month_(month), day_(day), zone_(zone) {}

  int year() const { return year_; }
  int month() const { return month_; }
  int day() const { return day_; }
  const std::optional<time_zone>& zone() const { return zone_; }

private:
  int year_;
  int month_;
  int day_;
  std::optional<time_zone> zone_;
};

inline bool operator==(const date& a, const date& b) {
  return a.year() == b.year() && a.month() == b.month() && a.day() == b.day() &&
         a.zone() == b.zone();
}

inline bool operator!=(const date& a, const date& b) { return !(a == b); }

// 2024-02-29, -0044-03-15, 12345-06-07Z.
template <typename C>
std::basic_ostream<C>& operator<<(std::basic_ostream<C>& os, const date& v) {
  bits::short_text t;
  bits::put_date(t, v.year(), v.month(), v.day());
  bits::put_zone(t, v.zone());
  return os << t.c_str();
}

// Hours (0 to 24), minutes, seconds and nanoseconds of the day.
class time {
public:
  time() : hours_(0), minutes_(0), seconds_(0), nanoseconds_(0) {}

  time(int hours, int minutes, int seconds, unsigned long nanoseconds = 0,
       std::optional<time_zone> zone = std::nullopt)
      : hours_(hours), minutes_(minutes), seconds_(seconds),
        nanoseconds_(nanoseconds), zone_(zone) {}

  int hours() const { return hours_; }
  int minutes() const { return minutes_; }
  int seconds() const { return seconds_; }
  unsigned long nanoseconds() const { return nanoseconds_; }
  const std::optional<time_zone>& zone() const { return zone_; }

private:
  int hours_;
  int minutes_;
  int seconds_;
  unsigned long nanoseconds_;
  std::optional<time_zone> zone_;
};

inline bool operator==(const time& a, const time& b) {
  return a.hours() == b.hours() && a.minutes() == b.minutes() &&
         a.seconds() == b.seconds() && a.nanoseconds() == b.nanoseconds() &&
         a.zone() == b.zone();
}

inline bool operator!=(const time& a, const time& b) { return !(a == b); }

// 13:05:09.12-05:30, 24:00:00Z.
template <typename C>
std::basic_ostream<C>& operator<<(std::basic_ostream<C>& os, const time& v) {
  bits::short_text t;
  bits::put_clock(t, v.hours(), v.minutes(), v.seconds(), v.nanoseconds());
  bits::put_zone(t, v.zone());
  return os << t.c_str();
}

// A date and a time of day with one optional time zone for both.
class date_time {
public:
  date_time() = default;

  date_time(const date& d, const time& t) : date_(d), time_(t) {}

  int year() const { return date_.year(); }
  int month() const { return date_.month(); }
  int day() const { return date_.day(); }
  int hours() const { return time_.hours(); }
  int minutes() const { return time_.minutes(); }
  int seconds() const { return time_.seconds(); }
  unsigned long nanoseconds() const { return time_.nanoseconds(); }
  const std::optional<time_zone>& zone() const { return time_.zone(); }

  // The date part carries no zone of its own; the time part carries the
  // value's zone.
  const date& date_part() const { return date_; }
  const time& time_part() const { return time_; }

private:
  date date_;
  time time_;
};

inline bool operator==(const date_time& a, const date_time& b) {
  return a.date_part() == b.date_part() && a.time_part() == b.time_part();
}

inline bool operator!=(const date_time& a, const date_time& b) {
  return !(a == b);
}

// 2024-02-29T13:05:09.12-05:30: the zone is the time part's.
template <typename C>
std::basic_ostream<C>& operator<<(std::basic_ostream<C>& os,
                                  const date_time& v) {
  bits::short_text t;
  bits::put_date(t, v.year(), v.month(), v.day());
  t.put('T');
  bits::put_clock(t, v.hours(), v.minutes(), v.seconds(), v.nanoseconds());
  bits::put_zone(t, v.zone());
  return os << t.c_str();
}

class g_year_month {
public:
  g_year_month() : year_(1), month_(1) {}

  g_year_month(int year, int month,
               std::optional<time_zone> zone = std::nullopt)
      : year_(year), month_(month), zone_(zone) {}

  int year() const { return year_; }
  int month() const { return month_; }
  const std::optional<time_zone>& zone() const { return zone_; }

private:
  int year_;
  int month_;
  std::optional<time_zone> zone_;
};

inline bool operator==(const g_year_month& a, const g_year_month& b) {
  return a.year() == b.year() && a.month() == b.month() && a.zone() == b.zone();
}

inline bool operator!=(const g_year_month& a, const g_year_month& b) {
  return !(a == b);
}

// 2024-02+14:00.
template <typename C>
std::basic_ostream<C>& operator<<(std::basic_ostream<C>& os,
                                  const g_year_month& v) {
  bits::short_text t;
  t.signed_digits(v.year(), 4);
  t.put('-');
  t.signed_digits(v.month(), 2);
  bits::put_zone(t, v.zone());
  return os << t.c_str();
}

class g_year {
public:
  g_year() : year_(1) {}

  explicit g_year(int year, std::optional<time_zone> zone = std::nullopt)
      : year_(year), zone_(zone) {}

  int year() const { return year_; }
  const std::optional<time_zone>& zone() const { return zone_; }

private:
  int year_;
  std::optional<time_zone> zone_;
};

inline bool operator==(const g_year& a, const g_year& b) {
  return a.year() == b.year() && a.zone() == b.zone();
}

inline bool operator!=(const g_year& a, const g_year& b) { return !(a == b); }

// 2024, -0001, 12345Z.
template <typename C>
std::basic_ostream<C>& operator<<(std::basic_ostream<C>& os, const g_year& v) {
  bits::short_text t;
  t.signed_digits(v.year(), 4);
  bits::put_zone(t, v.zone());
  return os << t.c_str();
}

// A day of a month in no particular year, so --02-29 is a value.
class g_month_day {
public:
  g_month_day() : month_(1), day_(1) {}

  g_month_day(int month, int day, std::optional<time_zone> zone = std::nullopt)
      : month_(month), day_(day), zone_(zone) {}

  int month() const { return month_; }
  int day() const { return day_; }
  const std::optional<time_zone>& zone() const { return zone_; }

private:
  int month_;
  int day_;
  std::optional<time_zone> zone_;
};

inline bool operator==(const g_month_day& a, const g_month_day& b) {
  return a.month() == b.month() && a.day() == b.day() && a.zone() == b.zone();
}

inline bool operator!=(const g_month_day& a, const g_month_day& b) {
  return !(a == b);
}

// --02-29.
template <typename C>
std::basic_ostream<C>& operator<<(std::basic_ostream<C>& os,
                                  const g_month_day& v) {
  bits::short_text t;
  t.put("--");
  t.signed_digits(v.month(), 2);
  t.put('-');
  t.signed_digits(v.day(), 2);
  bits::put_zone(t, v.zone());
  return os << t.c_str();
}

class g_day {
public:
  g_day() : day_(1) {}

  explicit g_day(int day, std::optional<time_zone> zone = std::nullopt)
      : day_(day), zone_(zone) {}

  int day() const { return day_; }
  const std::optional<time_zone>& zone() const { return zone_; }

private:
  int day_;
  std::optional<time_zone> zone_;
};

inline bool operator==(const g_day& a, const g_day& b) {
  return a.day() == b.day() && a.zone() == b.zone();
}

inline bool operator!=(const g_day& a, const g_day& b) { return !(a == b); }

// ---07Z.
template <typename C>
std::basic_ostream<C>& operator<<(std::basic_ostream<C>& os, const g_day& v) {
  bits::short_text t;
  t.put("---");
  t.signed_digits(v.day(), 2);
  bits::put_zone(t, v.zone());
  return os << t.c_str();
}

class g_month {
public:
  g_month() : month_(1) {}

  explicit g_month(int month, std::optional<time_zone> zone = std::nullopt)
      : month_(month), zone_(zone) {}

  int month() const { return month_; }
  const std::optional<time_zone>& zone() const { return zone_; }

private:
  int month_;
  std::optional<time_zone> zone_;
};

inline bool operator==(const g_month& a, const g_month& b) {
  return a.month() == b.month() && a.zone() == b.zone();
}

inline bool operator!=(const g_month& a, const g_month& b) { return !(a == b); }

// --12.
template <typename C>
std::basic_ostream<C>& operator<<(std::basic_ostream<C>& os, const g_month& v) {
  bits::short_text t;
  t.put("--");
  t.signed_digits(v.month(), 2);
  bits::put_zone(t, v.zone());
  return os << t.c_str();
}

// A signed span of years, months, days, hours, minutes and seconds, each as
// written (PT90M stays 90 minutes; nothing is carried into the next field).
// A zero span has no sign: -PT0S is the same value as PT0S.
class duration {
public:
  duration()
      : negative_(false), years_(0), months_(0), days_(0), hours_(0),
        minutes_(0), seconds_(0), nanoseconds_(0) {}

  duration(bool negative, unsigned long long years, unsigned long long months,
           unsigned long long days, unsigned long long hours,
           unsigned long long minutes, unsigned long long seconds,
           unsigned long nanoseconds = 0)
      : negative_(negative && (years | months | days | hours | minutes |
                               seconds | nanoseconds) != 0),
        years_(years), months_(months), days_(days), hours_(hours),
        minutes_(minutes), seconds_(seconds), nanoseconds_(nanoseconds) {}

  bool negative() const { return negative_; }
  unsigned long long years() const { return years_; }
  unsigned long long months() const { return months_; }
  unsigned long long days() const { return days_; }
  unsigned long long hours() const { return hours_; }
  unsigned long long minutes() const { return minutes_; }
  unsigned long long seconds() const { return seconds_; }
  unsigned long nanoseconds() const { return nanoseconds_; }

private:
  bool negative_;
  unsigned long long years_;
  unsigned long long months_;
  unsigned long long days_;
  unsigned long long hours_;
  unsigned long long minutes_;
  unsigned long long seconds_;
  unsigned long nanoseconds_;
};

inline bool operator==(const duration& a, const duration& b) {
  return a.negative() == b.negative() && a.years() == b.years() &&
         a.months() == b.months() && a.days() == b.days() &&
         a.hours() == b.hours() && a.minutes() == b.minutes() &&
         a.seconds() == b.seconds() && a.nanoseconds() == b.nanoseconds();
}

inline bool operator!=(const duration& a, const duration& b) {
  return !(a == b);
}

// Every field that is not zero, as written (-P1Y2M3DT4H5M6.789S, PT90M);
// PT0S when none is.
template <typename C>
std::basic_ostream<C>& operator<<(std::basic_ostream<C>& os,
                                  const duration& v) {
  bool time = v.hours() != 0 || v.minutes() != 0 || v.seconds() != 0 ||
              v.nanoseconds() != 0;
  bool none = !time && v.years() == 0 && v.months() == 0 && v.days() == 0;
  bits::short_text t;
  if (v.negative())
    t.put('-');
  t.put('P');
  auto field = [&t](unsigned long long n, char unit) {
    if (n != 0) {
      t.digits(n, 1);
      t.put(unit);
    }
  };
  field(v.years(), 'Y');
  field(v.months(), 'M');
  field(v.days(), 'D');
  if (time || none)
    t.put('T');
  field(v.hours(), 'H');
  field(v.minutes(), 'M');
  if (v.seconds() != 0 || v.nanoseconds() != 0 || none) {
    bits::put_seconds(t, v.seconds(), v.nanoseconds(), 1);
    t.put('S');
  }
  return os << t.c_str();
}

} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_DATE_TIME_VALUES_HXX
