#ifndef ZEMRO_CXX_PARSER_NON_VALIDATING_DATE_TIME_HXX
#define ZEMRO_CXX_PARSER_NON_VALIDATING_DATE_TIME_HXX

#include <cstddef>
#include <string>

#include <cxx/parser/date-time-lexical.hxx>
#include <cxx/parser/date-time-values.hxx>
#include <cxx/parser/non-validating/value-parser.hxx>

namespace zemro {
namespace cxx {
namespace parser {
namespace non_validating {

// The date and time types: the value type each parser yields (in
// cxx/parser/date-time-values.hxx), the name its errors report and the
// reader of its lexical form (cxx/parser/date-time-lexical.hxx).
namespace date_time_types {

struct date {
  using type = cxx::parser::date;
  static constexpr const char* name = "date";
  template <typename C>
  static bool read(const C* s, std::size_t n, type& v) {
    return cxx::parser::parse_date(s, n, v);
  }
};

struct time {
  using type = cxx::parser::time;
  static constexpr const char* name = "time";
  template <typename C>
  static bool read(const C* s, std::size_t n, type& v) {
    return cxx::parser::parse_time(s, n, v);
  }
};

struct date_time {
  using type = cxx::parser::date_time;
  static constexpr const char* name = "dateTime";
  template <typename C>
  static bool read(const C* s, std::size_t n, type& v) {
    return cxx::parser::parse_date_time(s, n, v);
  }
};

struct g_year_month {
  using type = cxx::parser::g_year_month;
  static constexpr const char* name = "gYearMonth";
  template <typename C>
  static bool read(const C* s, std::size_t n, type& v) {
    return cxx::parser::parse_g_year_month(s, n, v);
  }
};

struct g_year {
  using type = cxx::parser::g_year;
  static constexpr const char* name = "gYear";
  template <typename C>
  static bool read(const C* s, std::size_t n, type& v) {
    return cxx::parser::parse_g_year(s, n, v);
  }
};

struct g_month_day {
  using type = cxx::parser::g_month_day;
  static constexpr const char* name = "gMonthDay";
  template <typename C>
  static bool read(const C* s, std::size_t n, type& v) {
    return cxx::parser::parse_g_month_day(s, n, v);
  }
};

struct g_day {
  using type = cxx::parser::g_day;
  static constexpr const char* name = "gDay";
  template <typename C>
  static bool read(const C* s, std::size_t n, type& v) {
    return cxx::parser::parse_g_day(s, n, v);
  }
};

struct g_month {
  using type = cxx::parser::g_month;
  static constexpr const char* name = "gMonth";
  template <typename C>
  static bool read(const C* s, std::size_t n, type& v) {
    return cxx::parser::parse_g_month(s, n, v);
  }
};

struct duration {
  using type = cxx::parser::duration;
  static constexpr const char* name = "duration";
  template <typename C>
  static bool read(const C* s, std::size_t n, type& v) {
    return cxx::parser::parse_duration(s, n, v);
  }
};

} // namespace date_time_types

// Parsers for the date and time types: whitespace collapsed, then the whole
// text read by the type's reader; a text outside the lexical space throws
// invalid_value naming the type. Reading allocates nothing: the values hold
// their fields in place.
template <typename Type, typename C>
class date_time_family : public value_parser<typename Type::type, C> {
public:
  date_time_family()
      : value_parser<typename Type::type, C>(Type::name, whitespace::collapse) {
  }
  ~date_time_family() override = default;

  typename Type::type post() override {
    const std::basic_string<C>& t = this->text();
    typename Type::type v;
    if (!Type::read(t.data(), t.size(), v))
      this->invalid();
    return v;
  }
};

template <typename C>
class date : public date_time_family<date_time_types::date, C> {};

template <typename C>
class time : public date_time_family<date_time_types::time, C> {};

template <typename C>
class date_time : public date_time_family<date_time_types::date_time, C> {};

template <typename C>
class g_year_month : public date_time_family<date_time_types::g_year_month, C> {
};

template <typename C>
class g_year : public date_time_family<date_time_types::g_year, C> {};

template <typename C>
class g_month_day : public date_time_family<date_time_types::g_month_day, C> {};

template <typename C>
class g_day : public date_time_family<date_time_types::g_day, C> {};

template <typename C>
class g_month : public date_time_family<date_time_types::g_month, C> {};

template <typename C>
class duration : public date_time_family<date_time_types::duration, C> {};

} // namespace non_validating
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_NON_VALIDATING_DATE_TIME_HXX
