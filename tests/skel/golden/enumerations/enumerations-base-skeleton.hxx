#ifndef ZEMRO_SKEL_ENUMERATIONS_BASE_SKELETON_HXX
#define ZEMRO_SKEL_ENUMERATIONS_BASE_SKELETON_HXX

// Parser skeletons for the complex types of enumerations-base.xsd, written by
// zemro-skel; derive from them rather than edit them.

#include <ostream>

#include <cxx/parser/non-validating/attribute-value.hxx>
#include <cxx/parser/non-validating/parser.hxx>
#include <cxx/parser/non-validating/xml-schema.hxx>
#include <cxx/parser/parser.hxx>
#include <cxx/parser/ro-string.hxx>

namespace enumerations {

#ifndef ZEMRO_ENUM_12enumerations_5shade
#define ZEMRO_ENUM_12enumerations_5shade

// The values of the enumeration shade.
enum class shade {
  dark,
  Dark,
  class_,
  NULL_,
  x1_0,
  a_b,
  a_b1,
  x
};

// Reads a value of shade: one of the enumeration's texts, whitespace collapsed;
// any other text throws invalid_value.
class shade_parser
    : public zemro::cxx::parser::non_validating::enumeration<::enumerations::shade, char> {
public:
  shade_parser()
      : enumeration("shade",
            zemro::cxx::parser::non_validating::whitespace::collapse,
            _zemro_values) {}

  // The text of v, as the schema gives it.
  static const char* to_string(::enumerations::shade v) {
    switch (v) {
    case ::enumerations::shade::dark:
      return "dark";
    case ::enumerations::shade::Dark:
      return "Dark";
    case ::enumerations::shade::class_:
      return "class";
    case ::enumerations::shade::NULL_:
      return "NULL";
    case ::enumerations::shade::x1_0:
      return "1.0";
    case ::enumerations::shade::a_b:
      return "a-b";
    case ::enumerations::shade::a_b1:
      return "a_b";
    case ::enumerations::shade::x:
      return "";
    }
    return "";
  }

private:
  static constexpr zemro::cxx::parser::non_validating::enumerator<::enumerations::shade, char>
      _zemro_values[] = {
          {"", ::enumerations::shade::x},
          {"1.0", ::enumerations::shade::x1_0},
          {"Dark", ::enumerations::shade::Dark},
          {"NULL", ::enumerations::shade::NULL_},
          {"a-b", ::enumerations::shade::a_b},
          {"a_b", ::enumerations::shade::a_b1},
          {"class", ::enumerations::shade::class_},
          {"dark", ::enumerations::shade::dark}};
};

// Writes v as its text in the schema.
inline std::ostream& operator<<(std::ostream& o, ::enumerations::shade v) {
  return o << ::enumerations::shade_parser::to_string(v);
}

#endif // ZEMRO_ENUM_12enumerations_5shade

namespace _zemro_swatch {

// Callback for the shade attribute.
class _zemro_shade {
public:
  virtual ~_zemro_shade() = default;

  // Called with the value of every shade attribute.
  virtual void shade(const ::enumerations::shade&) {}

  void _zemro_call_glue_shade(const zemro::cxx::parser::ro_string<char>& v) {
    shade(zemro::cxx::parser::non_validating::attribute_value(shade_parser_, v));
  }

protected:
  ::enumerations::shade_parser shade_parser_;
};

// Recognises the own children and attributes of the type 'swatch' and hands
// their values to the callbacks.
class swatch
    : public virtual zemro::cxx::parser::non_validating::complex_content<char>,
      public _zemro_shade {
public:
  ~swatch() override = default;

  bool _attribute_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n,
      const zemro::cxx::parser::ro_string<char>& v) override {
    using base = zemro::cxx::parser::non_validating::complex_content<char>;

    if (base::_attribute_impl(ns, n, v))
      return true;

    if (n == "shade" && ns.empty()) {
      this->_zemro_call_glue_shade(v);
      return true;
    }

    return false;
  }
};

} // namespace _zemro_swatch

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the type 'swatch'.
// X: the element's own value, which post() returns.
template <typename X = void>
class swatch : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_swatch::swatch {
public:
  ~swatch() override = default;
};

} // namespace enumerations

#endif // ZEMRO_SKEL_ENUMERATIONS_BASE_SKELETON_HXX
