#ifndef ZEMRO_SKEL_ENUMERATIONS_SKELETON_HXX
#define ZEMRO_SKEL_ENUMERATIONS_SKELETON_HXX

// Parser skeletons for the complex types of enumerations.xsd, written by
// zemro-skel; derive from them rather than edit them.

#include <ostream>
#include <vector>

#include <cxx/parser/non-validating/attribute-value.hxx>
#include <cxx/parser/non-validating/parser.hxx>
#include <cxx/parser/non-validating/xml-schema.hxx>
#include <cxx/parser/parser.hxx>
#include <cxx/parser/ro-string.hxx>
#include <cxx/parser/xerces/document-fwd.hxx>

namespace enumerations {

#ifndef ZEMRO_ENUM_12enumerations_5level
#define ZEMRO_ENUM_12enumerations_5level

// The values of the enumeration level.
enum class level {
  x1,
  x10
};

// Reads a value of level: a text whose value, as xml_schema::int_ reads it, is
// one of the enumeration's; any other text throws invalid_value.
class level_parser
    : public zemro::cxx::parser::non_validating::value_enumeration<::enumerations::level, ::xml_schema::int_, char> {
public:
  level_parser()
      : value_enumeration("level",
            _zemro_values) {}

  // The text of v, as the schema gives it.
  static const char* to_string(::enumerations::level v) {
    switch (v) {
    case ::enumerations::level::x1:
      return "1";
    case ::enumerations::level::x10:
      return "10";
    }
    return "";
  }

private:
  static constexpr zemro::cxx::parser::non_validating::enumerator<::enumerations::level, char>
      _zemro_values[] = {
          {"1", ::enumerations::level::x1},
          {"10", ::enumerations::level::x10}};
};

// Writes v as its text in the schema.
inline std::ostream& operator<<(std::ostream& o, ::enumerations::level v) {
  return o << ::enumerations::level_parser::to_string(v);
}

#endif // ZEMRO_ENUM_12enumerations_5level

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

#ifndef ZEMRO_ENUM_12enumerations_9tone_type
#define ZEMRO_ENUM_12enumerations_9tone_type

// The values of the enumeration tone.
enum class tone_type {
  warm,
  cold
};

// Reads a value of tone: one of the enumeration's texts, whitespace preserved;
// any other text throws invalid_value.
class tone_type_parser
    : public zemro::cxx::parser::non_validating::enumeration<::enumerations::tone_type, char> {
public:
  tone_type_parser()
      : enumeration("tone",
            zemro::cxx::parser::non_validating::whitespace::preserve,
            _zemro_values) {}

  // The text of v, as the schema gives it.
  static const char* to_string(::enumerations::tone_type v) {
    switch (v) {
    case ::enumerations::tone_type::warm:
      return "warm";
    case ::enumerations::tone_type::cold:
      return "cold";
    }
    return "";
  }

private:
  static constexpr zemro::cxx::parser::non_validating::enumerator<::enumerations::tone_type, char>
      _zemro_values[] = {
          {"cold", ::enumerations::tone_type::cold},
          {"warm", ::enumerations::tone_type::warm}};
};

// Writes v as its text in the schema.
inline std::ostream& operator<<(std::ostream& o, ::enumerations::tone_type v) {
  return o << ::enumerations::tone_type_parser::to_string(v);
}

#endif // ZEMRO_ENUM_12enumerations_9tone_type

#ifndef ZEMRO_ENUM_12enumerations_11finish_type
#define ZEMRO_ENUM_12enumerations_11finish_type

// The values of the enumeration finish.
enum class finish_type {
  gloss,
  matt
};

// Reads a value of finish: one of the enumeration's texts, whitespace
// collapsed; any other text throws invalid_value.
class finish_type_parser
    : public zemro::cxx::parser::non_validating::enumeration<::enumerations::finish_type, char> {
public:
  finish_type_parser()
      : enumeration("finish",
            zemro::cxx::parser::non_validating::whitespace::collapse,
            _zemro_values) {}

  // The text of v, as the schema gives it.
  static const char* to_string(::enumerations::finish_type v) {
    switch (v) {
    case ::enumerations::finish_type::gloss:
      return "gloss";
    case ::enumerations::finish_type::matt:
      return "matt";
    }
    return "";
  }

private:
  static constexpr zemro::cxx::parser::non_validating::enumerator<::enumerations::finish_type, char>
      _zemro_values[] = {
          {"gloss", ::enumerations::finish_type::gloss},
          {"matt", ::enumerations::finish_type::matt}};
};

// Writes v as its text in the schema.
inline std::ostream& operator<<(std::ostream& o, ::enumerations::finish_type v) {
  return o << ::enumerations::finish_type_parser::to_string(v);
}

#endif // ZEMRO_ENUM_12enumerations_11finish_type

namespace _zemro_tagged {

// Callback for the levels attribute.
class _zemro_levels {
public:
  virtual ~_zemro_levels() = default;

  // Called with the value of every levels attribute.
  virtual void levels(const std::vector<::enumerations::level>&) {}

  void _zemro_call_glue_levels(const zemro::cxx::parser::ro_string<char>& v) {
    levels(zemro::cxx::parser::non_validating::attribute_value(levels_parser_, v));
  }

protected:
  ::xml_schema::list<::enumerations::level_parser> levels_parser_;
};

// Callback for the element's own value.
class _zemro_value {
public:
  virtual ~_zemro_value() = default;

  // Called at the end of the element with its text's value.
  virtual void value(const ::enumerations::shade&) {}

  void _zemro_pre_value() {
    value_parser_.pre();
    value_parser_._pre_impl();
  }

  void _zemro_characters_value(const zemro::cxx::parser::ro_string<char>& s) {
    value_parser_._characters(s);
  }

  void _zemro_call_glue_value() {
    value_parser_._post_impl();
    value(value_parser_.post());
  }

protected:
  ::enumerations::shade_parser value_parser_;
};

// Recognises the own children and attributes of the type 'tagged' and hands
// their values to the callbacks.
class tagged
    : public virtual zemro::cxx::parser::non_validating::simple_content<char>,
      public _zemro_levels,
      public _zemro_value {
public:
  ~tagged() override = default;

  bool _attribute_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n,
      const zemro::cxx::parser::ro_string<char>& v) override {
    using base = zemro::cxx::parser::non_validating::simple_content<char>;

    if (base::_attribute_impl(ns, n, v))
      return true;

    if (n == "levels" && ns.empty()) {
      this->_zemro_call_glue_levels(v);
      return true;
    }

    return false;
  }

  void _pre_impl() override {
    zemro::cxx::parser::non_validating::simple_content<char>::_pre_impl();
    this->_zemro_pre_value();
  }

  bool _characters_impl(const zemro::cxx::parser::ro_string<char>& s) override {
    this->_zemro_characters_value(s);
    return true;
  }

  void _post_impl() override {
    this->_zemro_call_glue_value();
    zemro::cxx::parser::non_validating::simple_content<char>::_post_impl();
  }
};

} // namespace _zemro_tagged

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the type 'tagged'.
// X: the element's own value, which post() returns.
template <typename X = void>
class tagged : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_tagged::tagged {
public:
  ~tagged() override = default;
};

namespace _zemro_paint_type {

// Callback for level elements; X: the value their parser yields.
template <typename X>
class _zemro_level {
public:
  virtual ~_zemro_level() = default;

  // Called at the end of every level element with its value.
  virtual void level(const X&) {}

  void _zemro_call_glue_level(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    level(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_level<void> {
public:
  virtual ~_zemro_level() = default;

  // Called at the end of every level element.
  virtual void level() {}

  void _zemro_call_glue_level(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    level();
  }
};

// Callback for counts elements; X: the value their parser yields.
template <typename X>
class _zemro_counts {
public:
  virtual ~_zemro_counts() = default;

  // Called at the end of every counts element with its value.
  virtual void counts(const X&) {}

  void _zemro_call_glue_counts(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    counts(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_counts<void> {
public:
  virtual ~_zemro_counts() = default;

  // Called at the end of every counts element.
  virtual void counts() {}

  void _zemro_call_glue_counts(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    counts();
  }
};

// Callback for tone elements; X: the value their parser yields.
template <typename X>
class _zemro_tone {
public:
  virtual ~_zemro_tone() = default;

  // Called at the end of every tone element with its value.
  virtual void tone(const X&) {}

  void _zemro_call_glue_tone(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    tone(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_tone<void> {
public:
  virtual ~_zemro_tone() = default;

  // Called at the end of every tone element.
  virtual void tone() {}

  void _zemro_call_glue_tone(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    tone();
  }
};

// Callback for tag elements; X: the value their parser yields.
template <typename X>
class _zemro_tag {
public:
  virtual ~_zemro_tag() = default;

  // Called at the end of every tag element with its value.
  virtual void tag(const X&) {}

  void _zemro_call_glue_tag(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    tag(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_tag<void> {
public:
  virtual ~_zemro_tag() = default;

  // Called at the end of every tag element.
  virtual void tag() {}

  void _zemro_call_glue_tag(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    tag();
  }
};

// Callback for swatch elements; X: the value their parser yields.
template <typename X>
class _zemro_swatch {
public:
  virtual ~_zemro_swatch() = default;

  // Called at the end of every swatch element with its value.
  virtual void swatch(const X&) {}

  void _zemro_call_glue_swatch(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    swatch(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_swatch<void> {
public:
  virtual ~_zemro_swatch() = default;

  // Called at the end of every swatch element.
  virtual void swatch() {}

  void _zemro_call_glue_swatch(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    swatch();
  }
};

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

// Callback for the shades attribute.
class _zemro_shades {
public:
  virtual ~_zemro_shades() = default;

  // Called with the value of every shades attribute.
  virtual void shades(const std::vector<::enumerations::shade>&) {}

  void _zemro_call_glue_shades(const zemro::cxx::parser::ro_string<char>& v) {
    shades(zemro::cxx::parser::non_validating::attribute_value(shades_parser_, v));
  }

protected:
  ::xml_schema::list<::enumerations::shade_parser> shades_parser_;
};

// Callback for the finish attribute.
class _zemro_finish {
public:
  virtual ~_zemro_finish() = default;

  // Called with the value of every finish attribute.
  virtual void finish(const ::enumerations::finish_type&) {}

  void _zemro_call_glue_finish(const zemro::cxx::parser::ro_string<char>& v) {
    finish(zemro::cxx::parser::non_validating::attribute_value(finish_parser_, v));
  }

protected:
  ::enumerations::finish_type_parser finish_parser_;
};

// Recognises the own children and attributes of the anonymous type of element
// 'paint' and hands their values to the callbacks.
// X1: level (level)
// X2: counts (counts)
// X3: tone (anonymous type)
// X4: tag (tagged)
// X5: swatch (swatch)
template <typename X1, typename X2, typename X3, typename X4, typename X5>
class paint_type
    : public virtual zemro::cxx::parser::non_validating::complex_content<char>,
      public _zemro_level<X1>,
      public _zemro_counts<X2>,
      public _zemro_tone<X3>,
      public _zemro_tag<X4>,
      public _zemro_swatch<X5>,
      public _zemro_shade,
      public _zemro_shades,
      public _zemro_finish {
public:
  paint_type() : level_parser_(nullptr), counts_parser_(nullptr), tone_parser_(nullptr), tag_parser_(nullptr), swatch_parser_(nullptr) {}
  ~paint_type() override = default;

  // Not owned; p must outlive every parse that uses this skeleton.
  void level_parser(zemro::cxx::parser::parser<X1, char>& p) {
    level_parser_ = &p;
  }

  void counts_parser(zemro::cxx::parser::parser<X2, char>& p) {
    counts_parser_ = &p;
  }

  void tone_parser(zemro::cxx::parser::parser<X3, char>& p) {
    tone_parser_ = &p;
  }

  void tag_parser(zemro::cxx::parser::parser<X4, char>& p) {
    tag_parser_ = &p;
  }

  void swatch_parser(zemro::cxx::parser::parser<X5, char>& p) {
    swatch_parser_ = &p;
  }

  bool _start_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::non_validating::complex_content<char>;

    if (base::_start_element_impl(ns, n))
      return true;

    if (n == "level" && ns.empty()) {
      this->context_.top().parser_ = level_parser_;
      if (level_parser_ != nullptr)
        level_parser_->pre();
      return true;
    }

    if (n == "counts" && ns.empty()) {
      this->context_.top().parser_ = counts_parser_;
      if (counts_parser_ != nullptr)
        counts_parser_->pre();
      return true;
    }

    if (n == "tone" && ns.empty()) {
      this->context_.top().parser_ = tone_parser_;
      if (tone_parser_ != nullptr)
        tone_parser_->pre();
      return true;
    }

    if (n == "tag" && ns.empty()) {
      this->context_.top().parser_ = tag_parser_;
      if (tag_parser_ != nullptr)
        tag_parser_->pre();
      return true;
    }

    if (n == "swatch" && ns.empty()) {
      this->context_.top().parser_ = swatch_parser_;
      if (swatch_parser_ != nullptr)
        swatch_parser_->pre();
      return true;
    }

    return false;
  }

  bool _end_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::non_validating::complex_content<char>;

    if (base::_end_element_impl(ns, n))
      return true;

    if (n == "level" && ns.empty()) {
      if (level_parser_ != nullptr)
        this->_zemro_call_glue_level(level_parser_);
      return true;
    }

    if (n == "counts" && ns.empty()) {
      if (counts_parser_ != nullptr)
        this->_zemro_call_glue_counts(counts_parser_);
      return true;
    }

    if (n == "tone" && ns.empty()) {
      if (tone_parser_ != nullptr)
        this->_zemro_call_glue_tone(tone_parser_);
      return true;
    }

    if (n == "tag" && ns.empty()) {
      if (tag_parser_ != nullptr)
        this->_zemro_call_glue_tag(tag_parser_);
      return true;
    }

    if (n == "swatch" && ns.empty()) {
      if (swatch_parser_ != nullptr)
        this->_zemro_call_glue_swatch(swatch_parser_);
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

    if (n == "shade" && ns.empty()) {
      this->_zemro_call_glue_shade(v);
      return true;
    }

    if (n == "shades" && ns.empty()) {
      this->_zemro_call_glue_shades(v);
      return true;
    }

    if (n == "finish" && ns.empty()) {
      this->_zemro_call_glue_finish(v);
      return true;
    }

    return false;
  }

protected:
  zemro::cxx::parser::parser<X1, char>* level_parser_;
  zemro::cxx::parser::parser<X2, char>* counts_parser_;
  zemro::cxx::parser::parser<X3, char>* tone_parser_;
  zemro::cxx::parser::parser<X4, char>* tag_parser_;
  zemro::cxx::parser::parser<X5, char>* swatch_parser_;
};

} // namespace _zemro_paint_type

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the anonymous type of element 'paint'.
// X: the element's own value, which post() returns
// X1: level (level)
// X2: counts (counts)
// X3: tone (anonymous type)
// X4: tag (tagged)
// X5: swatch (swatch)
template <typename X = void,
          typename X1 = ::enumerations::level,
          typename X2 = std::vector<int>,
          typename X3 = ::enumerations::tone_type,
          typename X4 = void,
          typename X5 = void>
class paint_type : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_paint_type::paint_type<X1, X2, X3, X4, X5> {
public:
  ~paint_type() override = default;
};

} // namespace enumerations

namespace enumerations {

// The document front of the root element level: parses documents whose root is
// level with a value parser of its simple type (enumerations::level_parser) as
// the root's parser; parse() returns that parser's post(). D is the binding's
// document, by default the Xerces-C one (include
// <cxx/parser/xerces/document.hxx>), or zemro::cxx::parser::expat::document
// (include <cxx/parser/expat/document.hxx>).
template <typename X = ::enumerations::level,
          template <typename, typename> class D =
              zemro::cxx::parser::xerces::document>
class level_document : public D<X, char> {
public:
  explicit level_document(zemro::cxx::parser::parser<X, char>& root)
      : D<X, char>(root, root_namespace(), root_name()) {}

  static const char* root_namespace() { return ""; }
  static const char* root_name() { return "level"; }
};

} // namespace enumerations

namespace enumerations {

// The document front of the root element paint: parses documents whose root is
// paint with a parser implementing the skeleton of its type, paint_type, as the
// root's parser; parse() returns that parser's post(). D is the binding's
// document, by default the Xerces-C one (include
// <cxx/parser/xerces/document.hxx>), or zemro::cxx::parser::expat::document
// (include <cxx/parser/expat/document.hxx>).
template <typename X = void,
          template <typename, typename> class D =
              zemro::cxx::parser::xerces::document>
class paint_document : public D<X, char> {
public:
  template <typename... Xn>
  explicit paint_document(::enumerations::paint_type<X, Xn...>& root)
      : D<X, char>(root, root_namespace(), root_name()) {}

  static const char* root_namespace() { return ""; }
  static const char* root_name() { return "paint"; }
};

} // namespace enumerations

// The parsers objects: their defaults and the skeletons of the types they
// reach.
#include <utility>

#include <cxx/parser/non-validating/xml-schema.hxx>
#include <cxx/parser/parser-slot.hxx>

#include "enumerations-base-skeleton.hxx"

namespace enumerations {

// The parsers of every type that a document of the root element level reaches,
// wired to one another: a default for each (the value parser of a simple type,
// a skeleton that does nothing for a complex one) unless you give your own
// implementation with the setter that the type's name names. A complex type
// whose own value is not void has no default: parse() fails, naming it, until
// you give one. D is the binding's document, as for level_document.
template <template <typename, typename> class D =
              zemro::cxx::parser::xerces::document>
class level_parsers {
public:
  // Your implementation of a type in place of its default; not owned, it
  // must outlive every parse.

  // The simple type 'level'.
  void level(zemro::cxx::parser::parser<::enumerations::level, char>& p) {
    _zemro_slot_level.use(p);
  }

  // Wires every parser, yours included, into the skeletons that take it and
  // parses with the arguments of level_document<::enumerations::level,
  // D>::parse(), returning what it returns.
  template <typename... _zemro_a>
  ::enumerations::level parse(_zemro_a&&... a) {
    ::enumerations::level_document<::enumerations::level, D> doc(_zemro_slot_level.get());
    return doc.parse(std::forward<_zemro_a>(a)...);
  }

private:
  zemro::cxx::parser::parser_slot<zemro::cxx::parser::parser<::enumerations::level, char>, ::enumerations::level_parser> _zemro_slot_level;
};

} // namespace enumerations

// Defined in the headers included above, or in one that includes this
// header and defines them after it.
namespace enumerations {
template <typename>
class swatch;
} // namespace enumerations

namespace enumerations {

// The parsers of every type that a document of the root element paint reaches,
// wired to one another: a default for each (the value parser of a simple type,
// a skeleton that does nothing for a complex one) unless you give your own
// implementation with the setter that the type's name names. A complex type
// whose own value is not void has no default: parse() fails, naming it, until
// you give one. D is the binding's document, as for paint_document.
template <template <typename, typename> class D =
              zemro::cxx::parser::xerces::document>
class paint_parsers {
  // A type named through D, which needs only its declaration here.
  template <typename _zemro_type>
  using _zemro_later =
      typename zemro::cxx::parser::deferred_type<_zemro_type, D>::type;

public:
  // Your implementation of a type in place of its default; not owned, it
  // must outlive every parse.

  // The anonymous type of element 'paint'.
  void paint_type(::enumerations::paint_type<void, ::enumerations::level, std::vector<int>, ::enumerations::tone_type, void, void>& p) {
    _zemro_slot_paint_type.use(p);
  }

  // The simple type 'level'.
  void level(zemro::cxx::parser::parser<::enumerations::level, char>& p) {
    _zemro_slot_level.use(p);
  }

  // The simple type 'counts'.
  void counts(zemro::cxx::parser::parser<std::vector<int>, char>& p) {
    _zemro_slot_counts.use(p);
  }

  // The anonymous simple type of element 'tone'.
  void tone_type(zemro::cxx::parser::parser<::enumerations::tone_type, char>& p) {
    _zemro_slot_tone_type.use(p);
  }

  // The type 'tagged'.
  void tagged(::enumerations::tagged<void>& p) {
    _zemro_slot_tagged.use(p);
  }

  // The type 'swatch'.
  void swatch(_zemro_later<::enumerations::swatch<void>>& p) {
    _zemro_slot_swatch.use(p);
  }

  // Wires every parser, yours included, into the skeletons that take it and
  // parses with the arguments of paint_document<void, D>::parse(), returning
  // what it returns.
  template <typename... _zemro_a>
  void parse(_zemro_a&&... a) {
    _zemro_slot_paint_type.get().level_parser(_zemro_slot_level.get());
    _zemro_slot_paint_type.get().counts_parser(_zemro_slot_counts.get());
    _zemro_slot_paint_type.get().tone_parser(_zemro_slot_tone_type.get());
    _zemro_slot_paint_type.get().tag_parser(_zemro_slot_tagged.get());
    _zemro_slot_paint_type.get().swatch_parser(_zemro_slot_swatch.get());
    ::enumerations::paint_document<void, D> doc(_zemro_slot_paint_type.get());
    return doc.parse(std::forward<_zemro_a>(a)...);
  }

private:
  zemro::cxx::parser::parser_slot<::enumerations::paint_type<void, ::enumerations::level, std::vector<int>, ::enumerations::tone_type, void, void>> _zemro_slot_paint_type;
  zemro::cxx::parser::parser_slot<zemro::cxx::parser::parser<::enumerations::level, char>, ::enumerations::level_parser> _zemro_slot_level;
  zemro::cxx::parser::parser_slot<zemro::cxx::parser::parser<std::vector<int>, char>, ::xml_schema::list<::xml_schema::int_>> _zemro_slot_counts;
  zemro::cxx::parser::parser_slot<zemro::cxx::parser::parser<::enumerations::tone_type, char>, ::enumerations::tone_type_parser> _zemro_slot_tone_type;
  zemro::cxx::parser::parser_slot<::enumerations::tagged<void>> _zemro_slot_tagged;
  zemro::cxx::parser::parser_slot<_zemro_later<::enumerations::swatch<void>>> _zemro_slot_swatch;
};

} // namespace enumerations

#endif // ZEMRO_SKEL_ENUMERATIONS_SKELETON_HXX
