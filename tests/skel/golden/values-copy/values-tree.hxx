#ifndef ZEMRO_SKEL_VALUES_TREE_HXX
#define ZEMRO_SKEL_VALUES_TREE_HXX

// The object model of values.xsd, written by zemro-skel: a class per complex
// type, the parser implementations that fill them, a read function per root,
// and the writers that serialize the objects.

#include <cstddef>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <cxx/parser/ro-string.hxx>
#include <cxx/serializer/writer.hxx>

#include "values-skeleton.hxx"

namespace tree {
class base;
class derived;
class values_type;

// The type 'base' as an object.
class base {
public:
  std::string label{};

  bool operator==(const base& o) const;
  bool operator!=(const base& o) const { return !(*this == o); }
};

// The type 'derived' as an object, with the members of its base.
class derived : public ::tree::base {
public:
  std::optional<int> level;
  int extra{};

  bool operator==(const derived& o) const;
  bool operator!=(const derived& o) const { return !(*this == o); }
};

// The anonymous type of element 'values' as an object.
class values_type {
public:
  std::optional<std::string> string;
  std::optional<std::string> token;
  std::optional<std::string> uri;
  std::optional<bool> flag;
  std::optional<signed char> byte;
  std::optional<unsigned char> ubyte;
  std::optional<short> short_;
  std::optional<long long> long_;
  std::optional<unsigned long long> ulong;
  std::optional<long long> integer;
  std::optional<zemro::cxx::parser::decimal> decimal;
  std::optional<float> float_;
  std::optional<double> double_;
  std::optional<zemro::cxx::parser::date> date;
  std::optional<zemro::cxx::parser::time> time;
  std::optional<zemro::cxx::parser::date_time> dateTime;
  std::optional<zemro::cxx::parser::g_year_month> gYearMonth;
  std::optional<zemro::cxx::parser::g_year> gYear;
  std::optional<zemro::cxx::parser::g_month_day> gMonthDay;
  std::optional<zemro::cxx::parser::g_day> gDay;
  std::optional<zemro::cxx::parser::g_month> gMonth;
  std::optional<zemro::cxx::parser::duration> duration;
  std::optional<zemro::cxx::parser::qname<char>> qname;
  std::optional<std::vector<unsigned char>> hex;
  std::optional<std::vector<unsigned char>> base64;
  std::optional<std::vector<std::string>> tokens;
  std::optional<std::vector<int>> ints;
  std::vector<double> d;
  std::vector<float> f;
  std::vector<zemro::cxx::parser::date_time> when;
  std::string text{};
  std::vector<std::string> words{};
  std::vector<::tree::base> shape;

  bool operator==(const values_type& o) const;
  bool operator!=(const values_type& o) const { return !(*this == o); }
};

inline bool base::operator==(const base& o) const {
  return label == o.label;
}

inline bool derived::operator==(const derived& o) const {
  return static_cast<const ::tree::base&>(*this) == o &&
         level == o.level &&
         extra == o.extra;
}

inline bool values_type::operator==(const values_type& o) const {
  return string == o.string &&
         token == o.token &&
         uri == o.uri &&
         flag == o.flag &&
         byte == o.byte &&
         ubyte == o.ubyte &&
         short_ == o.short_ &&
         long_ == o.long_ &&
         ulong == o.ulong &&
         integer == o.integer &&
         decimal == o.decimal &&
         float_ == o.float_ &&
         double_ == o.double_ &&
         date == o.date &&
         time == o.time &&
         dateTime == o.dateTime &&
         gYearMonth == o.gYearMonth &&
         gYear == o.gYear &&
         gMonthDay == o.gMonthDay &&
         gDay == o.gDay &&
         gMonth == o.gMonth &&
         duration == o.duration &&
         qname == o.qname &&
         hex == o.hex &&
         base64 == o.base64 &&
         tokens == o.tokens &&
         ints == o.ints &&
         d == o.d &&
         f == o.f &&
         when == o.when &&
         text == o.text &&
         words == o.words &&
         shape == o.shape;
}

} // namespace tree

namespace tree::_zemro_impl {

// Fills an object of the type 'base' from what its skeleton receives; post()
// hands it over.
class base : public ::base<::tree::base, std::string> {
public:
  void pre() override { _zemro_objects_.emplace_back(); }

  ::tree::base post() override {
    ::tree::base r(std::move(_zemro_objects_.back()));
    _zemro_objects_.pop_back();
    return r;
  }

  // A failed parse leaves the objects of the elements it did not end.
  void _reset() noexcept override {
    _zemro_objects_.clear();
    ::base<::tree::base, std::string>::_reset();
  }

  void label(const std::string& v) override {
    _zemro_objects_.back().label = v;
  }

private:
  std::vector<::tree::base> _zemro_objects_;
};

// Fills an object of the type 'derived' from what its skeleton receives; post()
// hands it over.
class derived : public ::derived<::tree::derived, std::string, int> {
public:
  void pre() override { _zemro_objects_.emplace_back(); }

  ::tree::derived post() override {
    ::tree::derived r(std::move(_zemro_objects_.back()));
    _zemro_objects_.pop_back();
    return r;
  }

  // A failed parse leaves the objects of the elements it did not end.
  void _reset() noexcept override {
    _zemro_objects_.clear();
    ::derived<::tree::derived, std::string, int>::_reset();
  }

  void label(const std::string& v) override {
    _zemro_objects_.back().label = v;
  }

  void extra(const int& v) override {
    _zemro_objects_.back().extra = v;
  }

  void level(const int& v) override {
    _zemro_objects_.back().level = v;
  }

private:
  std::vector<::tree::derived> _zemro_objects_;
};

// Fills an object of the anonymous type of element 'values' from what its
// skeleton receives; post() hands it over.
class values_type : public ::values_type<::tree::values_type, double, float, zemro::cxx::parser::date_time, std::string, std::vector<std::string>, ::tree::base, void> {
public:
  void pre() override { _zemro_objects_.emplace_back(); }

  ::tree::values_type post() override {
    ::tree::values_type r(std::move(_zemro_objects_.back()));
    _zemro_objects_.pop_back();
    return r;
  }

  // A failed parse leaves the objects of the elements it did not end.
  void _reset() noexcept override {
    _zemro_objects_.clear();
    ::values_type<::tree::values_type, double, float, zemro::cxx::parser::date_time, std::string, std::vector<std::string>, ::tree::base, void>::_reset();
  }

  // Hands each d child to f as it is read, in place of keeping it in the
  // object; an empty f keeps them again.
  void on_d(std::function<void(double&&)> f) {
    _zemro_d_stream_ = std::move(f);
  }

  // Hands each f child to f as it is read, in place of keeping it in the
  // object; an empty f keeps them again.
  void on_f(std::function<void(float&&)> f) {
    _zemro_f_stream_ = std::move(f);
  }

  // Hands each when child to f as it is read, in place of keeping it in the
  // object; an empty f keeps them again.
  void on_when(std::function<void(zemro::cxx::parser::date_time&&)> f) {
    _zemro_when_stream_ = std::move(f);
  }

  // Hands each shape child to f as it is read, in place of keeping it in the
  // object; an empty f keeps them again.
  void on_shape(std::function<void(::tree::base&&)> f) {
    _zemro_shape_stream_ = std::move(f);
  }

  void d(const double& v) override {
    if (_zemro_d_stream_) {
      double each(v);
      _zemro_d_stream_(std::move(each));
    } else {
      _zemro_objects_.back().d.push_back(v);
    }
  }

  void f(const float& v) override {
    if (_zemro_f_stream_) {
      float each(v);
      _zemro_f_stream_(std::move(each));
    } else {
      _zemro_objects_.back().f.push_back(v);
    }
  }

  void when(const zemro::cxx::parser::date_time& v) override {
    if (_zemro_when_stream_) {
      zemro::cxx::parser::date_time each(v);
      _zemro_when_stream_(std::move(each));
    } else {
      _zemro_objects_.back().when.push_back(v);
    }
  }

  void text(const std::string& v) override {
    _zemro_objects_.back().text = v;
  }

  void words(const std::vector<std::string>& v) override {
    _zemro_objects_.back().words = v;
  }

  void shape(const ::tree::base& v) override {
    if (_zemro_shape_stream_) {
      ::tree::base each(std::move(const_cast<::tree::base&>(v)));
      _zemro_shape_stream_(std::move(each));
    } else {
      _zemro_objects_.back().shape.push_back(std::move(const_cast<::tree::base&>(v)));
    }
  }

  void string(const std::string& v) override {
    _zemro_objects_.back().string = v;
  }

  void token(const std::string& v) override {
    _zemro_objects_.back().token = v;
  }

  void uri(const std::string& v) override {
    _zemro_objects_.back().uri = v;
  }

  void flag(const bool& v) override {
    _zemro_objects_.back().flag = v;
  }

  void byte(const signed char& v) override {
    _zemro_objects_.back().byte = v;
  }

  void ubyte(const unsigned char& v) override {
    _zemro_objects_.back().ubyte = v;
  }

  void short_(const short& v) override {
    _zemro_objects_.back().short_ = v;
  }

  void long_(const long long& v) override {
    _zemro_objects_.back().long_ = v;
  }

  void ulong(const unsigned long long& v) override {
    _zemro_objects_.back().ulong = v;
  }

  void integer(const long long& v) override {
    _zemro_objects_.back().integer = v;
  }

  void decimal(const zemro::cxx::parser::decimal& v) override {
    _zemro_objects_.back().decimal = v;
  }

  void float_(const float& v) override {
    _zemro_objects_.back().float_ = v;
  }

  void double_(const double& v) override {
    _zemro_objects_.back().double_ = v;
  }

  void date(const zemro::cxx::parser::date& v) override {
    _zemro_objects_.back().date = v;
  }

  void time(const zemro::cxx::parser::time& v) override {
    _zemro_objects_.back().time = v;
  }

  void dateTime(const zemro::cxx::parser::date_time& v) override {
    _zemro_objects_.back().dateTime = v;
  }

  void gYearMonth(const zemro::cxx::parser::g_year_month& v) override {
    _zemro_objects_.back().gYearMonth = v;
  }

  void gYear(const zemro::cxx::parser::g_year& v) override {
    _zemro_objects_.back().gYear = v;
  }

  void gMonthDay(const zemro::cxx::parser::g_month_day& v) override {
    _zemro_objects_.back().gMonthDay = v;
  }

  void gDay(const zemro::cxx::parser::g_day& v) override {
    _zemro_objects_.back().gDay = v;
  }

  void gMonth(const zemro::cxx::parser::g_month& v) override {
    _zemro_objects_.back().gMonth = v;
  }

  void duration(const zemro::cxx::parser::duration& v) override {
    _zemro_objects_.back().duration = v;
  }

  void qname(const zemro::cxx::parser::qname<char>& v) override {
    _zemro_objects_.back().qname = v;
  }

  void hex(const std::vector<unsigned char>& v) override {
    _zemro_objects_.back().hex = v;
  }

  void base64(const std::vector<unsigned char>& v) override {
    _zemro_objects_.back().base64 = v;
  }

  void tokens(const std::vector<std::string>& v) override {
    _zemro_objects_.back().tokens = v;
  }

  void ints(const std::vector<int>& v) override {
    _zemro_objects_.back().ints = v;
  }

private:
  std::vector<::tree::values_type> _zemro_objects_;
  std::function<void(double&&)> _zemro_d_stream_;
  std::function<void(float&&)> _zemro_f_stream_;
  std::function<void(zemro::cxx::parser::date_time&&)> _zemro_when_stream_;
  std::function<void(::tree::base&&)> _zemro_shape_stream_;
};

} // namespace tree::_zemro_impl

// Reads documents whose root is values into objects: a parser implementation
// per type it reaches, wired to one another. Each complex type's implementation
// is at the call named like its setter in values_parsers, to set the callbacks
// that take repeated children as they are read. D is the binding's document, as
// for values_document.
template <template <typename, typename> class D =
              zemro::cxx::parser::xerces::document>
class values_reader {
public:
  values_reader() {
    _zemro_values_type_.d_parser(_zemro_double__);
    _zemro_values_type_.f_parser(_zemro_float__);
    _zemro_values_type_.when_parser(_zemro_date_time_);
    _zemro_values_type_.text_parser(_zemro_string_);
    _zemro_values_type_.words_parser(_zemro_nmtokens_);
    _zemro_values_type_.shape_parser(_zemro_base_);
    _zemro_values_type_.blob_parser(_zemro_any_type_);
    _zemro_base_.label_parser(_zemro_string_);
  }

  values_reader(const values_reader&) = delete;
  values_reader& operator=(const values_reader&) = delete;

  ::tree::_zemro_impl::values_type& values_type() { return _zemro_values_type_; }

  ::tree::_zemro_impl::base& base() { return _zemro_base_; }

  // Parses with the arguments of ::values_document<X, D>::parse() and returns
  // the root's object.
  template <typename... _zemro_a>
  ::tree::values_type parse(_zemro_a&&... a) {
    ::values_document<::tree::values_type, D> doc(_zemro_values_type_);
    return doc.parse(std::forward<_zemro_a>(a)...);
  }

private:
  ::tree::_zemro_impl::values_type _zemro_values_type_;
  ::xml_schema::double_ _zemro_double__;
  ::xml_schema::float_ _zemro_float__;
  ::xml_schema::date_time _zemro_date_time_;
  ::xml_schema::string _zemro_string_;
  ::xml_schema::nmtokens _zemro_nmtokens_;
  ::tree::_zemro_impl::base _zemro_base_;
  zemro::cxx::parser::non_validating::any_content<char> _zemro_any_type_;
};

// Reads a whole document whose root is values through the binding's
// document D (by default the Xerces-C one, which validates; or
// zemro::cxx::parser::expat::document), with the arguments of ::values_document's
// parse(): a file name or a stream, and the binding's flags and properties.
template <template <typename, typename> class D =
              zemro::cxx::parser::xerces::document,
          typename... _zemro_a>
::tree::values_type read_values(_zemro_a&&... a) {
  values_reader<D> r;
  return r.parse(std::forward<_zemro_a>(a)...);
}

namespace tree {

inline void write_content(zemro::cxx::serializer::writer& w, const ::tree::base& o);
inline void write(zemro::cxx::serializer::writer& w, std::string_view ns,
                  std::string_view name, const ::tree::base& o);

inline void write_content(zemro::cxx::serializer::writer& w, const ::tree::derived& o);
inline void write(zemro::cxx::serializer::writer& w, std::string_view ns,
                  std::string_view name, const ::tree::derived& o);

inline void write_content(zemro::cxx::serializer::writer& w, const ::tree::values_type& o);
inline void write(zemro::cxx::serializer::writer& w, std::string_view ns,
                  std::string_view name, const ::tree::values_type& o);

// Writes the attributes and content of o, of the type 'base', into the element
// open on w, whose start tag takes them.
inline void write_content(zemro::cxx::serializer::writer& w, const ::tree::base& o) {
  w.start_element("", "label");
  w.text(o.label);
  w.end_element();
}

// Writes o as the element {ns}name.
inline void write(zemro::cxx::serializer::writer& w, std::string_view ns,
                  std::string_view name, const ::tree::base& o) {
  w.start_element(ns, name);
  write_content(w, o);
  w.end_element();
}

// Writes the attributes and content of o, of the type 'derived' (its base's
// members first), into the element open on w, whose start tag takes them.
inline void write_content(zemro::cxx::serializer::writer& w, const ::tree::derived& o) {
  if (o.level) {
    w.attribute("", "level", (*o.level));
  }
  w.start_element("", "label");
  w.text(o.label);
  w.end_element();
  w.start_element("", "extra");
  w.value(o.extra);
  w.end_element();
}

// Writes o as the element {ns}name.
inline void write(zemro::cxx::serializer::writer& w, std::string_view ns,
                  std::string_view name, const ::tree::derived& o) {
  w.start_element(ns, name);
  write_content(w, o);
  w.end_element();
}

// Writes the attributes and content of o, of the anonymous type of element
// 'values', into the element open on w, whose start tag takes them.
inline void write_content(zemro::cxx::serializer::writer& w, const ::tree::values_type& o) {
  if (o.string) {
    w.attribute("", "string", (*o.string));
  }
  if (o.token) {
    w.attribute("", "token", (*o.token));
  }
  if (o.uri) {
    w.attribute("", "uri", (*o.uri));
  }
  if (o.flag) {
    w.attribute("", "flag", (*o.flag));
  }
  if (o.byte) {
    w.attribute("", "byte", (*o.byte));
  }
  if (o.ubyte) {
    w.attribute("", "ubyte", (*o.ubyte));
  }
  if (o.short_) {
    w.attribute("", "short", (*o.short_));
  }
  if (o.long_) {
    w.attribute("", "long", (*o.long_));
  }
  if (o.ulong) {
    w.attribute("", "ulong", (*o.ulong));
  }
  if (o.integer) {
    w.attribute("", "integer", (*o.integer));
  }
  if (o.decimal) {
    w.attribute("", "decimal", (*o.decimal));
  }
  if (o.float_) {
    w.attribute("", "float", (*o.float_));
  }
  if (o.double_) {
    w.attribute("", "double", (*o.double_));
  }
  if (o.date) {
    w.attribute("", "date", (*o.date));
  }
  if (o.time) {
    w.attribute("", "time", (*o.time));
  }
  if (o.dateTime) {
    w.attribute("", "dateTime", (*o.dateTime));
  }
  if (o.gYearMonth) {
    w.attribute("", "gYearMonth", (*o.gYearMonth));
  }
  if (o.gYear) {
    w.attribute("", "gYear", (*o.gYear));
  }
  if (o.gMonthDay) {
    w.attribute("", "gMonthDay", (*o.gMonthDay));
  }
  if (o.gDay) {
    w.attribute("", "gDay", (*o.gDay));
  }
  if (o.gMonth) {
    w.attribute("", "gMonth", (*o.gMonth));
  }
  if (o.duration) {
    w.attribute("", "duration", (*o.duration));
  }
  if (o.qname) {
    w.attribute("", "qname", (*o.qname));
  }
  if (o.hex) {
    w.attribute("", "hex", zemro::cxx::serializer::hex((*o.hex)));
  }
  if (o.base64) {
    w.attribute("", "base64", zemro::cxx::serializer::base64((*o.base64)));
  }
  if (o.tokens) {
    w.attribute("", "tokens", (*o.tokens));
  }
  if (o.ints) {
    w.attribute("", "ints", (*o.ints));
  }
  for (const auto& v : o.d) {
    w.start_element("", "d");
    w.value(v);
    w.end_element();
  }
  for (const auto& v : o.f) {
    w.start_element("", "f");
    w.value(v);
    w.end_element();
  }
  for (const auto& v : o.when) {
    w.start_element("", "when");
    w.value(v);
    w.end_element();
  }
  w.start_element("", "text");
  w.text(o.text);
  w.end_element();
  w.start_element("", "words");
  w.value(o.words);
  w.end_element();
  for (const auto& v : o.shape) {
    ::tree::write(w, "", "shape", v);
  }
}

// Writes o as the element {ns}name.
inline void write(zemro::cxx::serializer::writer& w, std::string_view ns,
                  std::string_view name, const ::tree::values_type& o) {
  w.start_element(ns, name);
  write_content(w, o);
  w.end_element();
}

} // namespace tree

// Writes o as the root element values on w: its start tag, with the
// namespaces the document uses declared there while the root is still to
// come (those registered on w already keep their prefixes), its attributes
// and content, and its end tag; not w.end().
inline void write_values(zemro::cxx::serializer::writer& w, const ::tree::values_type& o) {
  ::tree::write(w, "", "values", o);
}

// Writes o as a whole document to os: the XML declaration as opt says,
// the root values, and the end.
inline void write_values(std::ostream& os, const ::tree::values_type& o,
    const zemro::cxx::serializer::writer_options& opt = {}) {
  zemro::cxx::serializer::writer w(os, opt);
  write_values(w, o);
  w.end();
}

#endif // ZEMRO_SKEL_VALUES_TREE_HXX
