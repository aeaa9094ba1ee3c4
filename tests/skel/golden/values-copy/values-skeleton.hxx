#ifndef ZEMRO_SKEL_VALUES_SKELETON_HXX
#define ZEMRO_SKEL_VALUES_SKELETON_HXX

// Parser skeletons for the complex types of values.xsd, written by zemro-skel;
// derive from them rather than edit them.

#include <string>
#include <vector>

#include <cxx/parser/non-validating/attribute-value.hxx>
#include <cxx/parser/non-validating/name-table.hxx>
#include <cxx/parser/non-validating/parser.hxx>
#include <cxx/parser/non-validating/xml-schema.hxx>
#include <cxx/parser/parser.hxx>
#include <cxx/parser/ro-string.hxx>
#include <cxx/parser/xerces/document-fwd.hxx>

namespace _zemro_base {

// Callback for label elements; X: the value their parser yields.
template <typename X>
class _zemro_label {
public:
  virtual ~_zemro_label() = default;

  // Called at the end of every label element with its value.
  virtual void label(const X&) {}

  void _zemro_call_glue_label(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    label(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_label<void> {
public:
  virtual ~_zemro_label() = default;

  // Called at the end of every label element.
  virtual void label() {}

  void _zemro_call_glue_label(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    label();
  }
};

// Recognises the own children and attributes of the type 'base' and hands their
// values to the callbacks.
// X1: label (xs:string).
template <typename X1>
class base
    : public virtual zemro::cxx::parser::non_validating::complex_content<char>,
      public _zemro_label<X1> {
public:
  base() : label_parser_(nullptr) {}
  ~base() override = default;

  // Not owned; p must outlive every parse that uses this skeleton.
  void label_parser(zemro::cxx::parser::parser<X1, char>& p) {
    label_parser_ = &p;
  }

  bool _start_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::non_validating::complex_content<char>;

    if (base::_start_element_impl(ns, n))
      return true;

    if (n == "label" && ns.empty()) {
      this->context_.top().parser_ = label_parser_;
      if (label_parser_ != nullptr)
        label_parser_->pre();
      return true;
    }

    return false;
  }

  bool _end_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::non_validating::complex_content<char>;

    if (base::_end_element_impl(ns, n))
      return true;

    if (n == "label" && ns.empty()) {
      if (label_parser_ != nullptr)
        this->_zemro_call_glue_label(label_parser_);
      return true;
    }

    return false;
  }

protected:
  zemro::cxx::parser::parser<X1, char>* label_parser_;
};

} // namespace _zemro_base

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the type 'base'.
// X: the element's own value, which post() returns; X1: label (xs:string).
template <typename X = void, typename X1 = std::string>
class base : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_base::base<X1> {
public:
  ~base() override = default;
};

namespace _zemro_derived {

// Callback for extra elements; X: the value their parser yields.
template <typename X>
class _zemro_extra {
public:
  virtual ~_zemro_extra() = default;

  // Called at the end of every extra element with its value.
  virtual void extra(const X&) {}

  void _zemro_call_glue_extra(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    extra(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_extra<void> {
public:
  virtual ~_zemro_extra() = default;

  // Called at the end of every extra element.
  virtual void extra() {}

  void _zemro_call_glue_extra(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    extra();
  }
};

// Callback for the level attribute.
class _zemro_level {
public:
  virtual ~_zemro_level() = default;

  // Called with the value of every level attribute.
  virtual void level(const int&) {}

  void _zemro_call_glue_level(const zemro::cxx::parser::ro_string<char>& v) {
    level(zemro::cxx::parser::non_validating::attribute_value(level_parser_, v));
  }

protected:
  ::xml_schema::int_ level_parser_;
};

// Recognises the own children and attributes of the type 'derived' and hands
// their values to the callbacks.
// X1: label (xs:string); X2: extra (xs:int).
template <typename X1, typename X2>
class derived
    : public virtual ::_zemro_base::base<X1>,
      public _zemro_extra<X2>,
      public _zemro_level {
public:
  derived() : extra_parser_(nullptr) {}
  ~derived() override = default;

  // Not owned; p must outlive every parse that uses this skeleton.
  void extra_parser(zemro::cxx::parser::parser<X2, char>& p) {
    extra_parser_ = &p;
  }

  bool _start_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = ::_zemro_base::base<X1>;

    if (base::_start_element_impl(ns, n))
      return true;

    if (n == "extra" && ns.empty()) {
      this->context_.top().parser_ = extra_parser_;
      if (extra_parser_ != nullptr)
        extra_parser_->pre();
      return true;
    }

    return false;
  }

  bool _end_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = ::_zemro_base::base<X1>;

    if (base::_end_element_impl(ns, n))
      return true;

    if (n == "extra" && ns.empty()) {
      if (extra_parser_ != nullptr)
        this->_zemro_call_glue_extra(extra_parser_);
      return true;
    }

    return false;
  }

  bool _attribute_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n,
      const zemro::cxx::parser::ro_string<char>& v) override {
    using base = ::_zemro_base::base<X1>;

    if (base::_attribute_impl(ns, n, v))
      return true;

    if (n == "level" && ns.empty()) {
      this->_zemro_call_glue_level(v);
      return true;
    }

    return false;
  }

protected:
  zemro::cxx::parser::parser<X2, char>* extra_parser_;
};

} // namespace _zemro_derived

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the type 'derived'.
// X: the element's own value, which post() returns
// X1: label (xs:string)
// X2: extra (xs:int)
template <typename X = void, typename X1 = std::string, typename X2 = int>
class derived : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_derived::derived<X1, X2> {
public:
  ~derived() override = default;
};

namespace _zemro_values_type {

// Callback for d elements; X: the value their parser yields.
template <typename X>
class _zemro_d {
public:
  virtual ~_zemro_d() = default;

  // Called at the end of every d element with its value.
  virtual void d(const X&) {}

  void _zemro_call_glue_d(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    d(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_d<void> {
public:
  virtual ~_zemro_d() = default;

  // Called at the end of every d element.
  virtual void d() {}

  void _zemro_call_glue_d(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    d();
  }
};

// Callback for f elements; X: the value their parser yields.
template <typename X>
class _zemro_f {
public:
  virtual ~_zemro_f() = default;

  // Called at the end of every f element with its value.
  virtual void f(const X&) {}

  void _zemro_call_glue_f(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    f(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_f<void> {
public:
  virtual ~_zemro_f() = default;

  // Called at the end of every f element.
  virtual void f() {}

  void _zemro_call_glue_f(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    f();
  }
};

// Callback for when elements; X: the value their parser yields.
template <typename X>
class _zemro_when {
public:
  virtual ~_zemro_when() = default;

  // Called at the end of every when element with its value.
  virtual void when(const X&) {}

  void _zemro_call_glue_when(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    when(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_when<void> {
public:
  virtual ~_zemro_when() = default;

  // Called at the end of every when element.
  virtual void when() {}

  void _zemro_call_glue_when(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    when();
  }
};

// Callback for text elements; X: the value their parser yields.
template <typename X>
class _zemro_text {
public:
  virtual ~_zemro_text() = default;

  // Called at the end of every text element with its value.
  virtual void text(const X&) {}

  void _zemro_call_glue_text(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    text(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_text<void> {
public:
  virtual ~_zemro_text() = default;

  // Called at the end of every text element.
  virtual void text() {}

  void _zemro_call_glue_text(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    text();
  }
};

// Callback for words elements; X: the value their parser yields.
template <typename X>
class _zemro_words {
public:
  virtual ~_zemro_words() = default;

  // Called at the end of every words element with its value.
  virtual void words(const X&) {}

  void _zemro_call_glue_words(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    words(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_words<void> {
public:
  virtual ~_zemro_words() = default;

  // Called at the end of every words element.
  virtual void words() {}

  void _zemro_call_glue_words(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    words();
  }
};

// Callback for shape elements; X: the value their parser yields.
template <typename X>
class _zemro_shape {
public:
  virtual ~_zemro_shape() = default;

  // Called at the end of every shape element with its value.
  virtual void shape(const X&) {}

  void _zemro_call_glue_shape(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    shape(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_shape<void> {
public:
  virtual ~_zemro_shape() = default;

  // Called at the end of every shape element.
  virtual void shape() {}

  void _zemro_call_glue_shape(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    shape();
  }
};

// Callback for blob elements; X: the value their parser yields.
template <typename X>
class _zemro_blob {
public:
  virtual ~_zemro_blob() = default;

  // Called at the end of every blob element with its value.
  virtual void blob(const X&) {}

  void _zemro_call_glue_blob(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    blob(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_blob<void> {
public:
  virtual ~_zemro_blob() = default;

  // Called at the end of every blob element.
  virtual void blob() {}

  void _zemro_call_glue_blob(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    blob();
  }
};

// Callback for the string attribute.
class _zemro_string {
public:
  virtual ~_zemro_string() = default;

  // Called with the value of every string attribute.
  virtual void string(const std::string&) {}

  void _zemro_call_glue_string(const zemro::cxx::parser::ro_string<char>& v) {
    string(zemro::cxx::parser::non_validating::attribute_value(string_parser_, v));
  }

protected:
  ::xml_schema::string string_parser_;
};

// Callback for the token attribute.
class _zemro_token {
public:
  virtual ~_zemro_token() = default;

  // Called with the value of every token attribute.
  virtual void token(const std::string&) {}

  void _zemro_call_glue_token(const zemro::cxx::parser::ro_string<char>& v) {
    token(zemro::cxx::parser::non_validating::attribute_value(token_parser_, v));
  }

protected:
  ::xml_schema::token token_parser_;
};

// Callback for the uri attribute.
class _zemro_uri {
public:
  virtual ~_zemro_uri() = default;

  // Called with the value of every uri attribute.
  virtual void uri(const std::string&) {}

  void _zemro_call_glue_uri(const zemro::cxx::parser::ro_string<char>& v) {
    uri(zemro::cxx::parser::non_validating::attribute_value(uri_parser_, v));
  }

protected:
  ::xml_schema::any_uri uri_parser_;
};

// Callback for the flag attribute.
class _zemro_flag {
public:
  virtual ~_zemro_flag() = default;

  // Called with the value of every flag attribute.
  virtual void flag(const bool&) {}

  void _zemro_call_glue_flag(const zemro::cxx::parser::ro_string<char>& v) {
    flag(zemro::cxx::parser::non_validating::attribute_value(flag_parser_, v));
  }

protected:
  ::xml_schema::boolean flag_parser_;
};

// Callback for the byte attribute.
class _zemro_byte {
public:
  virtual ~_zemro_byte() = default;

  // Called with the value of every byte attribute.
  virtual void byte(const signed char&) {}

  void _zemro_call_glue_byte(const zemro::cxx::parser::ro_string<char>& v) {
    byte(zemro::cxx::parser::non_validating::attribute_value(byte_parser_, v));
  }

protected:
  ::xml_schema::byte byte_parser_;
};

// Callback for the ubyte attribute.
class _zemro_ubyte {
public:
  virtual ~_zemro_ubyte() = default;

  // Called with the value of every ubyte attribute.
  virtual void ubyte(const unsigned char&) {}

  void _zemro_call_glue_ubyte(const zemro::cxx::parser::ro_string<char>& v) {
    ubyte(zemro::cxx::parser::non_validating::attribute_value(ubyte_parser_, v));
  }

protected:
  ::xml_schema::unsigned_byte ubyte_parser_;
};

// Callback for the short attribute.
class _zemro_short_ {
public:
  virtual ~_zemro_short_() = default;

  // Called with the value of every short attribute.
  virtual void short_(const short&) {}

  void _zemro_call_glue_short_(const zemro::cxx::parser::ro_string<char>& v) {
    short_(zemro::cxx::parser::non_validating::attribute_value(short__parser_, v));
  }

protected:
  ::xml_schema::short_ short__parser_;
};

// Callback for the long attribute.
class _zemro_long_ {
public:
  virtual ~_zemro_long_() = default;

  // Called with the value of every long attribute.
  virtual void long_(const long long&) {}

  void _zemro_call_glue_long_(const zemro::cxx::parser::ro_string<char>& v) {
    long_(zemro::cxx::parser::non_validating::attribute_value(long__parser_, v));
  }

protected:
  ::xml_schema::long_ long__parser_;
};

// Callback for the ulong attribute.
class _zemro_ulong {
public:
  virtual ~_zemro_ulong() = default;

  // Called with the value of every ulong attribute.
  virtual void ulong(const unsigned long long&) {}

  void _zemro_call_glue_ulong(const zemro::cxx::parser::ro_string<char>& v) {
    ulong(zemro::cxx::parser::non_validating::attribute_value(ulong_parser_, v));
  }

protected:
  ::xml_schema::unsigned_long ulong_parser_;
};

// Callback for the integer attribute.
class _zemro_integer {
public:
  virtual ~_zemro_integer() = default;

  // Called with the value of every integer attribute.
  virtual void integer(const long long&) {}

  void _zemro_call_glue_integer(const zemro::cxx::parser::ro_string<char>& v) {
    integer(zemro::cxx::parser::non_validating::attribute_value(integer_parser_, v));
  }

protected:
  ::xml_schema::integer integer_parser_;
};

// Callback for the decimal attribute.
class _zemro_decimal {
public:
  virtual ~_zemro_decimal() = default;

  // Called with the value of every decimal attribute.
  virtual void decimal(const zemro::cxx::parser::decimal&) {}

  void _zemro_call_glue_decimal(const zemro::cxx::parser::ro_string<char>& v) {
    decimal(zemro::cxx::parser::non_validating::attribute_value(decimal_parser_, v));
  }

protected:
  ::xml_schema::decimal decimal_parser_;
};

// Callback for the float attribute.
class _zemro_float_ {
public:
  virtual ~_zemro_float_() = default;

  // Called with the value of every float attribute.
  virtual void float_(const float&) {}

  void _zemro_call_glue_float_(const zemro::cxx::parser::ro_string<char>& v) {
    float_(zemro::cxx::parser::non_validating::attribute_value(float__parser_, v));
  }

protected:
  ::xml_schema::float_ float__parser_;
};

// Callback for the double attribute.
class _zemro_double_ {
public:
  virtual ~_zemro_double_() = default;

  // Called with the value of every double attribute.
  virtual void double_(const double&) {}

  void _zemro_call_glue_double_(const zemro::cxx::parser::ro_string<char>& v) {
    double_(zemro::cxx::parser::non_validating::attribute_value(double__parser_, v));
  }

protected:
  ::xml_schema::double_ double__parser_;
};

// Callback for the date attribute.
class _zemro_date {
public:
  virtual ~_zemro_date() = default;

  // Called with the value of every date attribute.
  virtual void date(const zemro::cxx::parser::date&) {}

  void _zemro_call_glue_date(const zemro::cxx::parser::ro_string<char>& v) {
    date(zemro::cxx::parser::non_validating::attribute_value(date_parser_, v));
  }

protected:
  ::xml_schema::date date_parser_;
};

// Callback for the time attribute.
class _zemro_time {
public:
  virtual ~_zemro_time() = default;

  // Called with the value of every time attribute.
  virtual void time(const zemro::cxx::parser::time&) {}

  void _zemro_call_glue_time(const zemro::cxx::parser::ro_string<char>& v) {
    time(zemro::cxx::parser::non_validating::attribute_value(time_parser_, v));
  }

protected:
  ::xml_schema::time time_parser_;
};

// Callback for the dateTime attribute.
class _zemro_dateTime {
public:
  virtual ~_zemro_dateTime() = default;

  // Called with the value of every dateTime attribute.
  virtual void dateTime(const zemro::cxx::parser::date_time&) {}

  void _zemro_call_glue_dateTime(const zemro::cxx::parser::ro_string<char>& v) {
    dateTime(zemro::cxx::parser::non_validating::attribute_value(dateTime_parser_, v));
  }

protected:
  ::xml_schema::date_time dateTime_parser_;
};

// Callback for the gYearMonth attribute.
class _zemro_gYearMonth {
public:
  virtual ~_zemro_gYearMonth() = default;

  // Called with the value of every gYearMonth attribute.
  virtual void gYearMonth(const zemro::cxx::parser::g_year_month&) {}

  void _zemro_call_glue_gYearMonth(const zemro::cxx::parser::ro_string<char>& v) {
    gYearMonth(zemro::cxx::parser::non_validating::attribute_value(gYearMonth_parser_, v));
  }

protected:
  ::xml_schema::g_year_month gYearMonth_parser_;
};

// Callback for the gYear attribute.
class _zemro_gYear {
public:
  virtual ~_zemro_gYear() = default;

  // Called with the value of every gYear attribute.
  virtual void gYear(const zemro::cxx::parser::g_year&) {}

  void _zemro_call_glue_gYear(const zemro::cxx::parser::ro_string<char>& v) {
    gYear(zemro::cxx::parser::non_validating::attribute_value(gYear_parser_, v));
  }

protected:
  ::xml_schema::g_year gYear_parser_;
};

// Callback for the gMonthDay attribute.
class _zemro_gMonthDay {
public:
  virtual ~_zemro_gMonthDay() = default;

  // Called with the value of every gMonthDay attribute.
  virtual void gMonthDay(const zemro::cxx::parser::g_month_day&) {}

  void _zemro_call_glue_gMonthDay(const zemro::cxx::parser::ro_string<char>& v) {
    gMonthDay(zemro::cxx::parser::non_validating::attribute_value(gMonthDay_parser_, v));
  }

protected:
  ::xml_schema::g_month_day gMonthDay_parser_;
};

// Callback for the gDay attribute.
class _zemro_gDay {
public:
  virtual ~_zemro_gDay() = default;

  // Called with the value of every gDay attribute.
  virtual void gDay(const zemro::cxx::parser::g_day&) {}

  void _zemro_call_glue_gDay(const zemro::cxx::parser::ro_string<char>& v) {
    gDay(zemro::cxx::parser::non_validating::attribute_value(gDay_parser_, v));
  }

protected:
  ::xml_schema::g_day gDay_parser_;
};

// Callback for the gMonth attribute.
class _zemro_gMonth {
public:
  virtual ~_zemro_gMonth() = default;

  // Called with the value of every gMonth attribute.
  virtual void gMonth(const zemro::cxx::parser::g_month&) {}

  void _zemro_call_glue_gMonth(const zemro::cxx::parser::ro_string<char>& v) {
    gMonth(zemro::cxx::parser::non_validating::attribute_value(gMonth_parser_, v));
  }

protected:
  ::xml_schema::g_month gMonth_parser_;
};

// Callback for the duration attribute.
class _zemro_duration {
public:
  virtual ~_zemro_duration() = default;

  // Called with the value of every duration attribute.
  virtual void duration(const zemro::cxx::parser::duration&) {}

  void _zemro_call_glue_duration(const zemro::cxx::parser::ro_string<char>& v) {
    duration(zemro::cxx::parser::non_validating::attribute_value(duration_parser_, v));
  }

protected:
  ::xml_schema::duration duration_parser_;
};

// Callback for the qname attribute.
class _zemro_qname {
public:
  virtual ~_zemro_qname() = default;

  // Called with the value of every qname attribute.
  virtual void qname(const zemro::cxx::parser::qname<char>&) {}

  void _zemro_call_glue_qname(const zemro::cxx::parser::ro_string<char>& v) {
    qname(zemro::cxx::parser::non_validating::attribute_value(qname_parser_, v));
  }

protected:
  ::xml_schema::qname qname_parser_;
};

// Callback for the hex attribute.
class _zemro_hex {
public:
  virtual ~_zemro_hex() = default;

  // Called with the value of every hex attribute.
  virtual void hex(const std::vector<unsigned char>&) {}

  void _zemro_call_glue_hex(const zemro::cxx::parser::ro_string<char>& v) {
    hex(zemro::cxx::parser::non_validating::attribute_value(hex_parser_, v));
  }

protected:
  ::xml_schema::hex_binary hex_parser_;
};

// Callback for the base64 attribute.
class _zemro_base64 {
public:
  virtual ~_zemro_base64() = default;

  // Called with the value of every base64 attribute.
  virtual void base64(const std::vector<unsigned char>&) {}

  void _zemro_call_glue_base64(const zemro::cxx::parser::ro_string<char>& v) {
    base64(zemro::cxx::parser::non_validating::attribute_value(base64_parser_, v));
  }

protected:
  ::xml_schema::base64_binary base64_parser_;
};

// Callback for the tokens attribute.
class _zemro_tokens {
public:
  virtual ~_zemro_tokens() = default;

  // Called with the value of every tokens attribute.
  virtual void tokens(const std::vector<std::string>&) {}

  void _zemro_call_glue_tokens(const zemro::cxx::parser::ro_string<char>& v) {
    tokens(zemro::cxx::parser::non_validating::attribute_value(tokens_parser_, v));
  }

protected:
  ::xml_schema::nmtokens tokens_parser_;
};

// Callback for the ints attribute.
class _zemro_ints {
public:
  virtual ~_zemro_ints() = default;

  // Called with the value of every ints attribute.
  virtual void ints(const std::vector<int>&) {}

  void _zemro_call_glue_ints(const zemro::cxx::parser::ro_string<char>& v) {
    ints(zemro::cxx::parser::non_validating::attribute_value(ints_parser_, v));
  }

protected:
  ::xml_schema::list<::xml_schema::int_> ints_parser_;
};

// The attributes of the anonymous type of element 'values', as the layer below
// finds them.
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _attribute_names[] = {
    {"hex", 3, "", 0},
    {"uri", 3, "", 0},
    {"byte", 4, "", 0},
    {"date", 4, "", 0},
    {"flag", 4, "", 0},
    {"gDay", 4, "", 0},
    {"ints", 4, "", 0},
    {"long", 4, "", 0},
    {"time", 4, "", 0},
    {"float", 5, "", 0},
    {"gYear", 5, "", 0},
    {"qname", 5, "", 0},
    {"short", 5, "", 0},
    {"token", 5, "", 0},
    {"ubyte", 5, "", 0},
    {"ulong", 5, "", 0},
    {"base64", 6, "", 0},
    {"double", 6, "", 0},
    {"gMonth", 6, "", 0},
    {"string", 6, "", 0},
    {"tokens", 6, "", 0},
    {"decimal", 7, "", 0},
    {"integer", 7, "", 0},
    {"dateTime", 8, "", 0},
    {"duration", 8, "", 0},
    {"gMonthDay", 9, "", 0},
    {"gYearMonth", 10, "", 0}};

// Recognises the own children and attributes of the anonymous type of element
// 'values' and hands their values to the callbacks.
// X1: d (xs:double)
// X2: f (xs:float)
// X3: when (xs:dateTime)
// X4: text (xs:string)
// X5: words (xs:NMTOKENS)
// X6: shape (base)
// X7: blob (xs:anyType)
template <typename X1, typename X2, typename X3, typename X4, typename X5, typename X6, typename X7>
class values_type
    : public virtual zemro::cxx::parser::non_validating::complex_content<char>,
      public _zemro_d<X1>,
      public _zemro_f<X2>,
      public _zemro_when<X3>,
      public _zemro_text<X4>,
      public _zemro_words<X5>,
      public _zemro_shape<X6>,
      public _zemro_blob<X7>,
      public _zemro_string,
      public _zemro_token,
      public _zemro_uri,
      public _zemro_flag,
      public _zemro_byte,
      public _zemro_ubyte,
      public _zemro_short_,
      public _zemro_long_,
      public _zemro_ulong,
      public _zemro_integer,
      public _zemro_decimal,
      public _zemro_float_,
      public _zemro_double_,
      public _zemro_date,
      public _zemro_time,
      public _zemro_dateTime,
      public _zemro_gYearMonth,
      public _zemro_gYear,
      public _zemro_gMonthDay,
      public _zemro_gDay,
      public _zemro_gMonth,
      public _zemro_duration,
      public _zemro_qname,
      public _zemro_hex,
      public _zemro_base64,
      public _zemro_tokens,
      public _zemro_ints {
public:
  values_type() : d_parser_(nullptr), f_parser_(nullptr), when_parser_(nullptr), text_parser_(nullptr), words_parser_(nullptr), shape_parser_(nullptr), blob_parser_(nullptr) {}
  ~values_type() override = default;

  // Not owned; p must outlive every parse that uses this skeleton.
  void d_parser(zemro::cxx::parser::parser<X1, char>& p) {
    d_parser_ = &p;
  }

  void f_parser(zemro::cxx::parser::parser<X2, char>& p) {
    f_parser_ = &p;
  }

  void when_parser(zemro::cxx::parser::parser<X3, char>& p) {
    when_parser_ = &p;
  }

  void text_parser(zemro::cxx::parser::parser<X4, char>& p) {
    text_parser_ = &p;
  }

  void words_parser(zemro::cxx::parser::parser<X5, char>& p) {
    words_parser_ = &p;
  }

  void shape_parser(zemro::cxx::parser::parser<X6, char>& p) {
    shape_parser_ = &p;
  }

  void blob_parser(zemro::cxx::parser::parser<X7, char>& p) {
    blob_parser_ = &p;
  }

  bool _start_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::non_validating::complex_content<char>;

    if (base::_start_element_impl(ns, n))
      return true;

    if (n == "d" && ns.empty()) {
      this->context_.top().parser_ = d_parser_;
      if (d_parser_ != nullptr)
        d_parser_->pre();
      return true;
    }

    if (n == "f" && ns.empty()) {
      this->context_.top().parser_ = f_parser_;
      if (f_parser_ != nullptr)
        f_parser_->pre();
      return true;
    }

    if (n == "when" && ns.empty()) {
      this->context_.top().parser_ = when_parser_;
      if (when_parser_ != nullptr)
        when_parser_->pre();
      return true;
    }

    if (n == "text" && ns.empty()) {
      this->context_.top().parser_ = text_parser_;
      if (text_parser_ != nullptr)
        text_parser_->pre();
      return true;
    }

    if (n == "words" && ns.empty()) {
      this->context_.top().parser_ = words_parser_;
      if (words_parser_ != nullptr)
        words_parser_->pre();
      return true;
    }

    if (n == "shape" && ns.empty()) {
      this->context_.top().parser_ = shape_parser_;
      if (shape_parser_ != nullptr)
        shape_parser_->pre();
      return true;
    }

    if (n == "blob" && ns.empty()) {
      this->context_.top().parser_ = blob_parser_;
      if (blob_parser_ != nullptr)
        blob_parser_->pre();
      return true;
    }

    return false;
  }

  bool _end_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::non_validating::complex_content<char>;

    if (base::_end_element_impl(ns, n))
      return true;

    if (n == "d" && ns.empty()) {
      if (d_parser_ != nullptr)
        this->_zemro_call_glue_d(d_parser_);
      return true;
    }

    if (n == "f" && ns.empty()) {
      if (f_parser_ != nullptr)
        this->_zemro_call_glue_f(f_parser_);
      return true;
    }

    if (n == "when" && ns.empty()) {
      if (when_parser_ != nullptr)
        this->_zemro_call_glue_when(when_parser_);
      return true;
    }

    if (n == "text" && ns.empty()) {
      if (text_parser_ != nullptr)
        this->_zemro_call_glue_text(text_parser_);
      return true;
    }

    if (n == "words" && ns.empty()) {
      if (words_parser_ != nullptr)
        this->_zemro_call_glue_words(words_parser_);
      return true;
    }

    if (n == "shape" && ns.empty()) {
      if (shape_parser_ != nullptr)
        this->_zemro_call_glue_shape(shape_parser_);
      return true;
    }

    if (n == "blob" && ns.empty()) {
      if (blob_parser_ != nullptr)
        this->_zemro_call_glue_blob(blob_parser_);
      return true;
    }

    return false;
  }

  bool _attribute_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n,
      const zemro::cxx::parser::ro_string<char>& v) override {
    using base = zemro::cxx::parser::non_validating::complex_content<char>;

    if (base::_attribute_impl(ns, n, v))
      return true;

    switch (zemro::cxx::parser::non_validating::find_name(_attribute_names, ns, n)) {
    case 0:
      this->_zemro_call_glue_hex(v);
      return true;
    case 1:
      this->_zemro_call_glue_uri(v);
      return true;
    case 2:
      this->_zemro_call_glue_byte(v);
      return true;
    case 3:
      this->_zemro_call_glue_date(v);
      return true;
    case 4:
      this->_zemro_call_glue_flag(v);
      return true;
    case 5:
      this->_zemro_call_glue_gDay(v);
      return true;
    case 6:
      this->_zemro_call_glue_ints(v);
      return true;
    case 7:
      this->_zemro_call_glue_long_(v);
      return true;
    case 8:
      this->_zemro_call_glue_time(v);
      return true;
    case 9:
      this->_zemro_call_glue_float_(v);
      return true;
    case 10:
      this->_zemro_call_glue_gYear(v);
      return true;
    case 11:
      this->_zemro_call_glue_qname(v);
      return true;
    case 12:
      this->_zemro_call_glue_short_(v);
      return true;
    case 13:
      this->_zemro_call_glue_token(v);
      return true;
    case 14:
      this->_zemro_call_glue_ubyte(v);
      return true;
    case 15:
      this->_zemro_call_glue_ulong(v);
      return true;
    case 16:
      this->_zemro_call_glue_base64(v);
      return true;
    case 17:
      this->_zemro_call_glue_double_(v);
      return true;
    case 18:
      this->_zemro_call_glue_gMonth(v);
      return true;
    case 19:
      this->_zemro_call_glue_string(v);
      return true;
    case 20:
      this->_zemro_call_glue_tokens(v);
      return true;
    case 21:
      this->_zemro_call_glue_decimal(v);
      return true;
    case 22:
      this->_zemro_call_glue_integer(v);
      return true;
    case 23:
      this->_zemro_call_glue_dateTime(v);
      return true;
    case 24:
      this->_zemro_call_glue_duration(v);
      return true;
    case 25:
      this->_zemro_call_glue_gMonthDay(v);
      return true;
    case 26:
      this->_zemro_call_glue_gYearMonth(v);
      return true;
    }

    return false;
  }

protected:
  zemro::cxx::parser::parser<X1, char>* d_parser_;
  zemro::cxx::parser::parser<X2, char>* f_parser_;
  zemro::cxx::parser::parser<X3, char>* when_parser_;
  zemro::cxx::parser::parser<X4, char>* text_parser_;
  zemro::cxx::parser::parser<X5, char>* words_parser_;
  zemro::cxx::parser::parser<X6, char>* shape_parser_;
  zemro::cxx::parser::parser<X7, char>* blob_parser_;
};

} // namespace _zemro_values_type

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the anonymous type of element
// 'values'.
// X: the element's own value, which post() returns
// X1: d (xs:double)
// X2: f (xs:float)
// X3: when (xs:dateTime)
// X4: text (xs:string)
// X5: words (xs:NMTOKENS)
// X6: shape (base)
// X7: blob (xs:anyType)
template <typename X = void,
          typename X1 = double,
          typename X2 = float,
          typename X3 = zemro::cxx::parser::date_time,
          typename X4 = std::string,
          typename X5 = std::vector<std::string>,
          typename X6 = void,
          typename X7 = void>
class values_type : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_values_type::values_type<X1, X2, X3, X4, X5, X6, X7> {
public:
  ~values_type() override = default;
};

// The document front of the root element anything: parses documents whose root
// is anything with any parser (its type is xs:anyType) as the root's parser;
// parse() returns that parser's post(). D is the binding's document, by default
// the Xerces-C one (include <cxx/parser/xerces/document.hxx>), or
// zemro::cxx::parser::expat::document (include
// <cxx/parser/expat/document.hxx>).
template <typename X,
          template <typename, typename> class D =
              zemro::cxx::parser::xerces::document>
class anything_document : public D<X, char> {
public:
  explicit anything_document(zemro::cxx::parser::parser<X, char>& root)
      : D<X, char>(root, root_namespace(), root_name()) {}

  static const char* root_namespace() { return ""; }
  static const char* root_name() { return "anything"; }
};

// The document front of the root element count: parses documents whose root is
// count with a value parser of its simple type (xml_schema::int_) as the root's
// parser; parse() returns that parser's post(). D is the binding's document, by
// default the Xerces-C one (include <cxx/parser/xerces/document.hxx>), or
// zemro::cxx::parser::expat::document (include
// <cxx/parser/expat/document.hxx>).
template <typename X = int,
          template <typename, typename> class D =
              zemro::cxx::parser::xerces::document>
class count_document : public D<X, char> {
public:
  explicit count_document(zemro::cxx::parser::parser<X, char>& root)
      : D<X, char>(root, root_namespace(), root_name()) {}

  static const char* root_namespace() { return ""; }
  static const char* root_name() { return "count"; }
};

// The document front of the root element values: parses documents whose root is
// values with a parser implementing the skeleton of its type, values_type, as
// the root's parser; parse() returns that parser's post(). D is the binding's
// document, by default the Xerces-C one (include
// <cxx/parser/xerces/document.hxx>), or zemro::cxx::parser::expat::document
// (include <cxx/parser/expat/document.hxx>).
template <typename X = void,
          template <typename, typename> class D =
              zemro::cxx::parser::xerces::document>
class values_document : public D<X, char> {
public:
  template <typename... Xn>
  explicit values_document(::values_type<X, Xn...>& root)
      : D<X, char>(root, root_namespace(), root_name()) {}

  static const char* root_namespace() { return ""; }
  static const char* root_name() { return "values"; }
};

// The parsers objects: their defaults and the skeletons of the types they
// reach.
#include <utility>

#include <cxx/parser/non-validating/any-content.hxx>
#include <cxx/parser/non-validating/xml-schema.hxx>
#include <cxx/parser/parser-slot.hxx>

// The parsers of every type that a document of the root element anything
// reaches, wired to one another: a default for each (the value parser of a
// simple type, a skeleton that does nothing for a complex one) unless you give
// your own implementation with the setter that the type's name names. A complex
// type whose own value is not void has no default: parse() fails, naming it,
// until you give one. D is the binding's document, as for anything_document.
template <template <typename, typename> class D =
              zemro::cxx::parser::xerces::document>
class anything_parsers {
public:
  // Your implementation of a type in place of its default; not owned, it
  // must outlive every parse.

  // The type xs:anyType.
  void any_type(zemro::cxx::parser::parser<void, char>& p) {
    _zemro_slot_any_type.use(p);
  }

  // Wires every parser, yours included, into the skeletons that take it and
  // parses with the arguments of anything_document<void, D>::parse(), returning
  // what it returns.
  template <typename... _zemro_a>
  void parse(_zemro_a&&... a) {
    ::anything_document<void, D> doc(_zemro_slot_any_type.get());
    return doc.parse(std::forward<_zemro_a>(a)...);
  }

private:
  zemro::cxx::parser::parser_slot<zemro::cxx::parser::parser<void, char>, zemro::cxx::parser::non_validating::any_content<char>> _zemro_slot_any_type;
};

// The parsers of every type that a document of the root element count reaches,
// wired to one another: a default for each (the value parser of a simple type,
// a skeleton that does nothing for a complex one) unless you give your own
// implementation with the setter that the type's name names. A complex type
// whose own value is not void has no default: parse() fails, naming it, until
// you give one. D is the binding's document, as for count_document.
template <template <typename, typename> class D =
              zemro::cxx::parser::xerces::document>
class count_parsers {
public:
  // Your implementation of a type in place of its default; not owned, it
  // must outlive every parse.

  // The built-in types that xml_schema::int_ reads, such as xs:int.
  void int_(zemro::cxx::parser::parser<int, char>& p) {
    _zemro_slot_int_.use(p);
  }

  // Wires every parser, yours included, into the skeletons that take it and
  // parses with the arguments of count_document<int, D>::parse(), returning
  // what it returns.
  template <typename... _zemro_a>
  int parse(_zemro_a&&... a) {
    ::count_document<int, D> doc(_zemro_slot_int_.get());
    return doc.parse(std::forward<_zemro_a>(a)...);
  }

private:
  zemro::cxx::parser::parser_slot<zemro::cxx::parser::parser<int, char>, ::xml_schema::int_> _zemro_slot_int_;
};

// The parsers of every type that a document of the root element values reaches,
// wired to one another: a default for each (the value parser of a simple type,
// a skeleton that does nothing for a complex one) unless you give your own
// implementation with the setter that the type's name names. A complex type
// whose own value is not void has no default: parse() fails, naming it, until
// you give one. D is the binding's document, as for values_document.
template <template <typename, typename> class D =
              zemro::cxx::parser::xerces::document>
class values_parsers {
public:
  // Your implementation of a type in place of its default; not owned, it
  // must outlive every parse.

  // The anonymous type of element 'values'.
  void values_type(::values_type<void, double, float, zemro::cxx::parser::date_time, std::string, std::vector<std::string>, void, void>& p) {
    _zemro_slot_values_type.use(p);
  }

  // The built-in types that xml_schema::double_ reads, such as xs:double.
  void double_(zemro::cxx::parser::parser<double, char>& p) {
    _zemro_slot_double_.use(p);
  }

  // The built-in types that xml_schema::float_ reads, such as xs:float.
  void float_(zemro::cxx::parser::parser<float, char>& p) {
    _zemro_slot_float_.use(p);
  }

  // The built-in types that xml_schema::date_time reads, such as xs:dateTime.
  void date_time(zemro::cxx::parser::parser<zemro::cxx::parser::date_time, char>& p) {
    _zemro_slot_date_time.use(p);
  }

  // The built-in types that xml_schema::string reads, such as xs:string.
  void string(zemro::cxx::parser::parser<std::string, char>& p) {
    _zemro_slot_string.use(p);
  }

  // The built-in types that xml_schema::nmtokens reads, such as xs:NMTOKENS.
  void nmtokens(zemro::cxx::parser::parser<std::vector<std::string>, char>& p) {
    _zemro_slot_nmtokens.use(p);
  }

  // The type 'base'.
  void base(::base<void, std::string>& p) {
    _zemro_slot_base.use(p);
  }

  // The type xs:anyType.
  void any_type(zemro::cxx::parser::parser<void, char>& p) {
    _zemro_slot_any_type.use(p);
  }

  // Wires every parser, yours included, into the skeletons that take it and
  // parses with the arguments of values_document<void, D>::parse(), returning
  // what it returns.
  template <typename... _zemro_a>
  void parse(_zemro_a&&... a) {
    _zemro_slot_values_type.get().d_parser(_zemro_slot_double_.get());
    _zemro_slot_values_type.get().f_parser(_zemro_slot_float_.get());
    _zemro_slot_values_type.get().when_parser(_zemro_slot_date_time.get());
    _zemro_slot_values_type.get().text_parser(_zemro_slot_string.get());
    _zemro_slot_values_type.get().words_parser(_zemro_slot_nmtokens.get());
    _zemro_slot_values_type.get().shape_parser(_zemro_slot_base.get());
    _zemro_slot_values_type.get().blob_parser(_zemro_slot_any_type.get());
    _zemro_slot_base.get().label_parser(_zemro_slot_string.get());
    ::values_document<void, D> doc(_zemro_slot_values_type.get());
    return doc.parse(std::forward<_zemro_a>(a)...);
  }

private:
  zemro::cxx::parser::parser_slot<::values_type<void, double, float, zemro::cxx::parser::date_time, std::string, std::vector<std::string>, void, void>> _zemro_slot_values_type;
  zemro::cxx::parser::parser_slot<zemro::cxx::parser::parser<double, char>, ::xml_schema::double_> _zemro_slot_double_;
  zemro::cxx::parser::parser_slot<zemro::cxx::parser::parser<float, char>, ::xml_schema::float_> _zemro_slot_float_;
  zemro::cxx::parser::parser_slot<zemro::cxx::parser::parser<zemro::cxx::parser::date_time, char>, ::xml_schema::date_time> _zemro_slot_date_time;
  zemro::cxx::parser::parser_slot<zemro::cxx::parser::parser<std::string, char>, ::xml_schema::string> _zemro_slot_string;
  zemro::cxx::parser::parser_slot<zemro::cxx::parser::parser<std::vector<std::string>, char>, ::xml_schema::nmtokens> _zemro_slot_nmtokens;
  zemro::cxx::parser::parser_slot<::base<void, std::string>> _zemro_slot_base;
  zemro::cxx::parser::parser_slot<zemro::cxx::parser::parser<void, char>, zemro::cxx::parser::non_validating::any_content<char>> _zemro_slot_any_type;
};

#endif // ZEMRO_SKEL_VALUES_SKELETON_HXX
