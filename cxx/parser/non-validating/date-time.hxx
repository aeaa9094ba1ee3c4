#ifndef ZEMRO_CXX_PARSER_NON_VALIDATING_DATE_TIME_HXX
#define ZEMRO_CXX_PARSER_NON_VALIDATING_DATE_TIME_HXX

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
  static bool read(const C* b, const C* e, type& v) {
    return cxx::parser::read_date(b, e, v);
  }
};

struct time {
  using type = cxx::parser::time;
  static constexpr const char* name = "time";
  template <typename C>
  static bool read(const C* b, const C* e, type& v) {
    return cxx::parser::read_time(b, e, v);
  }
};

struct date_time {
  using type = cxx::parser::date_time;
  static constexpr const char* name = "dateTime";
  template <typename C>
  static bool read(const C* b, const C* e, type& v) {
    return cxx::parser::read_date_time(b, e, v);
  }
};

struct g_year_month {
  using type = cxx::parser::g_year_month;
  static constexpr const char* name = "gYearMonth";
  template <typename C>
  static bool read(const C* b, const C* e, type& v) {
    return cxx::parser::read_g_year_month(b, e, v);
  }
};

struct g_year {
  using type = cxx::parser::g_year;
  static constexpr const char* name = "gYear";
  template <typename C>
  static bool read(const C* b, const C* e, type& v) {
    return cxx::parser::read_g_year(b, e, v);
  }
};

struct g_month_day {
  using type = cxx::parser::g_month_day;
  static constexpr const char* name = "gMonthDay";
  template <typename C>
  static bool read(const C* b, const C* e, type& v) {
    return cxx::parser::read_g_month_day(b, e, v);
  }
};

struct g_day {
  using type = cxx::parser::g_day;
  static constexpr const char* name = "gDay";
  template <typename C>
  static bool read(const C* b, const C* e, type& v) {
    return cxx::parser::read_g_day(b, e, v);
  }
};

struct g_month {
  using type = cxx::parser::g_month;
  static constexpr const char* name = "gMonth";
  template <typename C>
  static bool read(const C* b, const C* e, type& v) {
    return cxx::parser::read_g_month(b, e, v);
  }
};

struct duration {
  using type = cxx::parser::duration;
  static constexpr const char* name = "duration";
  template <typename C>
  static bool read(const C* b, const C* e, type& v) {
    return cxx::parser::read_duration(b, e, v);
  }
};

} // namespace date_time_types

// Parsers for the date and time types: whitespace collapsed, then the whole
// text read by the type's reader; a text outside the lexical space throws
// invalid_value naming the type. Reading allocates nothing: the values hold
// their fields in place. The parsers of the types below derive from it.
template <typename Type, typename C>
class date_time_parser : public value_parser<typename Type::type, C> {
public:
  date_time_parser()
      : value_parser<typename Type::type, C>(Type::name, whitespace::collapse) {
  }
  ~date_time_parser() override = default;

  typename Type::type post() override {
    const std::basic_string<C>& t = this->text();
    typename Type::type v;
    if (!Type::read(t.data(), t.data() + t.size(), v))
      this->invalid();
    return v;
  }
};

template <typename C>
class date : public date_time_parser<date_time_types::date, C> {};

template <typename C>
class time : public date_time_parser<date_time_types::time, C> {};

template <typename C>
class date_time : public date_time_parser<date_time_types::date_time, C> {};

template <typename C>
class g_year_month : public date_time_parser<date_time_types::g_year_month, C> {
};

template <typename C>
class g_year : public date_time_parser<date_time_types::g_year, C> {};

template <typename C>
class g_month_day : public date_time_parser<date_time_types::g_month_day, C> {};

template <typename C>
class g_day : public date_time_parser<date_time_types::g_day, C> {};

template <typename C>
class g_month : public date_time_parser<date_time_types::g_month, C> {};

template <typename C>
class duration : public date_time_parser<date_time_types::duration, C> {};

} // namespace non_validating
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_NON_VALIDATING_DATE_TIME_HXX
