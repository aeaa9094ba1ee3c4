#ifndef ZEMRO_SKEL_BOUNDS_SKELETON_HXX
#define ZEMRO_SKEL_BOUNDS_SKELETON_HXX

// Parser skeletons for the complex types of bounds.xsd, written by zemro-skel;
// derive from them rather than edit them.

#include <cxx/parser/non-validating/parser.hxx>
#include <cxx/parser/non-validating/xml-schema.hxx>
#include <cxx/parser/parser.hxx>
#include <cxx/parser/ro-string.hxx>

namespace _zemro_bounds_type {

// Callback for duration elements; X: the value their parser yields.
template <typename X>
class _zemro_duration {
public:
  virtual ~_zemro_duration() = default;

  // Called at the end of every duration element with its value.
  virtual void duration(const X&) {}

  void _zemro_call_glue_duration(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    duration(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_duration<void> {
public:
  virtual ~_zemro_duration() = default;

  // Called at the end of every duration element.
  virtual void duration() {}

  void _zemro_call_glue_duration(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    duration();
  }
};

// Callback for date elements; X: the value their parser yields.
template <typename X>
class _zemro_date {
public:
  virtual ~_zemro_date() = default;

  // Called at the end of every date element with its value.
  virtual void date(const X&) {}

  void _zemro_call_glue_date(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    date(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_date<void> {
public:
  virtual ~_zemro_date() = default;

  // Called at the end of every date element.
  virtual void date() {}

  void _zemro_call_glue_date(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    date();
  }
};

// Callback for year elements; X: the value their parser yields.
template <typename X>
class _zemro_year {
public:
  virtual ~_zemro_year() = default;

  // Called at the end of every year element with its value.
  virtual void year(const X&) {}

  void _zemro_call_glue_year(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    year(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_year<void> {
public:
  virtual ~_zemro_year() = default;

  // Called at the end of every year element.
  virtual void year() {}

  void _zemro_call_glue_year(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    year();
  }
};

// Recognises the own children and attributes of the anonymous type of element
// 'bounds' and hands their values to the callbacks.
// X1: duration (xs:duration); X2: date (xs:date); X3: year (xs:gYear).
template <typename X1, typename X2, typename X3>
class bounds_type
    : public virtual zemro::cxx::parser::non_validating::complex_content<char>,
      public _zemro_duration<X1>,
      public _zemro_date<X2>,
      public _zemro_year<X3> {
public:
  bounds_type() : duration_parser_(nullptr), date_parser_(nullptr), year_parser_(nullptr) {}
  ~bounds_type() override = default;

  // Not owned; p must outlive every parse that uses this skeleton.
  void duration_parser(zemro::cxx::parser::parser<X1, char>& p) {
    duration_parser_ = &p;
  }

  void date_parser(zemro::cxx::parser::parser<X2, char>& p) {
    date_parser_ = &p;
  }

  void year_parser(zemro::cxx::parser::parser<X3, char>& p) {
    year_parser_ = &p;
  }

  bool _start_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::non_validating::complex_content<char>;

    if (base::_start_element_impl(ns, n))
      return true;

    if (n == "duration" && ns.empty()) {
      this->context_.top().parser_ = duration_parser_;
      if (duration_parser_ != nullptr)
        duration_parser_->pre();
      return true;
    }

    if (n == "date" && ns.empty()) {
      this->context_.top().parser_ = date_parser_;
      if (date_parser_ != nullptr)
        date_parser_->pre();
      return true;
    }

    if (n == "year" && ns.empty()) {
      this->context_.top().parser_ = year_parser_;
      if (year_parser_ != nullptr)
        year_parser_->pre();
      return true;
    }

    return false;
  }

  bool _end_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::non_validating::complex_content<char>;

    if (base::_end_element_impl(ns, n))
      return true;

    if (n == "duration" && ns.empty()) {
      if (duration_parser_ != nullptr)
        this->_zemro_call_glue_duration(duration_parser_);
      return true;
    }

    if (n == "date" && ns.empty()) {
      if (date_parser_ != nullptr)
        this->_zemro_call_glue_date(date_parser_);
      return true;
    }

    if (n == "year" && ns.empty()) {
      if (year_parser_ != nullptr)
        this->_zemro_call_glue_year(year_parser_);
      return true;
    }

    return false;
  }

protected:
  zemro::cxx::parser::parser<X1, char>* duration_parser_;
  zemro::cxx::parser::parser<X2, char>* date_parser_;
  zemro::cxx::parser::parser<X3, char>* year_parser_;
};

} // namespace _zemro_bounds_type

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the anonymous type of element
// 'bounds'.
// X: the element's own value, which post() returns
// X1: duration (xs:duration)
// X2: date (xs:date)
// X3: year (xs:gYear)
template <typename X = void,
          typename X1 = zemro::cxx::parser::duration,
          typename X2 = zemro::cxx::parser::date,
          typename X3 = zemro::cxx::parser::g_year>
class bounds_type : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_bounds_type::bounds_type<X1, X2, X3> {
public:
  ~bounds_type() override = default;
};

#endif // ZEMRO_SKEL_BOUNDS_SKELETON_HXX
