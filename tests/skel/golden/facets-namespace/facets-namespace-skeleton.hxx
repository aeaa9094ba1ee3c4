#ifndef ZEMRO_SKEL_FACETS_NAMESPACE_SKELETON_HXX
#define ZEMRO_SKEL_FACETS_NAMESPACE_SKELETON_HXX

// Parser skeletons for the complex types of facets-namespace.xsd, written by
// zemro-skel; derive from them rather than edit them.

#include <ostream>
#include <string>
#include <vector>

#include <cxx/parser/non-validating/attribute-value.hxx>
#include <cxx/parser/non-validating/parser.hxx>
#include <cxx/parser/non-validating/xml-schema.hxx>
#include <cxx/parser/parser.hxx>
#include <cxx/parser/ro-string.hxx>
#include <cxx/parser/validating/complex-content.hxx>
#include <cxx/parser/validating/restriction.hxx>
#include <cxx/parser/validating/root-element.hxx>
#include <cxx/parser/validating/union-of.hxx>

namespace facets::ns {

#ifndef ZEMRO_ENUM_6facets_2ns_4mode
#define ZEMRO_ENUM_6facets_2ns_4mode

// The values of the enumeration mode.
enum class mode {
  on,
  off
};

// Reads a value of mode: one of the enumeration's texts, whitespace collapsed;
// any other text throws invalid_value.
class mode_parser
    : public zemro::cxx::parser::non_validating::enumeration<::facets::ns::mode, char> {
public:
  mode_parser()
      : enumeration("mode",
            zemro::cxx::parser::non_validating::whitespace::collapse,
            _zemro_values) {}

  // The text of v, as the schema gives it.
  static const char* to_string(::facets::ns::mode v) {
    switch (v) {
    case ::facets::ns::mode::on:
      return "on";
    case ::facets::ns::mode::off:
      return "off";
    }
    return "";
  }

private:
  static constexpr zemro::cxx::parser::non_validating::enumerator<::facets::ns::mode, char>
      _zemro_values[] = {
          {"off", ::facets::ns::mode::off},
          {"on", ::facets::ns::mode::on}};
};

// Writes v as its text in the schema.
inline std::ostream& operator<<(std::ostream& o, ::facets::ns::mode v) {
  return o << ::facets::ns::mode_parser::to_string(v);
}

#endif // ZEMRO_ENUM_6facets_2ns_4mode

#ifndef ZEMRO_CHECKED_6facets_2ns_17some_modes_parser
#define ZEMRO_CHECKED_6facets_2ns_17some_modes_parser

// Reads a value of some_modes: a list of items, each read by
// facets::ns::mode_parser, within the type's facets; any other text throws
// invalid_value (facet_violation for a facet's).
class some_modes_parser
    : public zemro::cxx::parser::validating::restriction<::xml_schema::list<::facets::ns::mode_parser>> {
public:
  some_modes_parser()
      : restriction("some_modes",
                    zemro::cxx::parser::non_validating::whitespace::collapse,
                    _zemro_facets) {}

private:
  static constexpr zemro::cxx::parser::validating::facet _zemro_facets[] = {
      {zemro::cxx::parser::validating::facet_kind::min_length, "1"}};
};

#endif // ZEMRO_CHECKED_6facets_2ns_17some_modes_parser

#ifndef ZEMRO_CHECKED_6facets_2ns_12modes_parser
#define ZEMRO_CHECKED_6facets_2ns_12modes_parser

// Reads a value of modes: a list of items, each read by
// facets::ns::mode_parser; any other text throws invalid_value (facet_violation
// for a facet's).
class modes_parser
    : public zemro::cxx::parser::validating::restriction<::xml_schema::list<::facets::ns::mode_parser>> {
public:
  modes_parser()
      : restriction("modes",
                    zemro::cxx::parser::non_validating::whitespace::collapse) {}
};

#endif // ZEMRO_CHECKED_6facets_2ns_12modes_parser

#ifndef ZEMRO_CHECKED_6facets_2ns_25lower_modes_or_int_parser
#define ZEMRO_CHECKED_6facets_2ns_25lower_modes_or_int_parser

// Reads a value of lower_modes_or_int: a text the first of its member types'
// parsers reads, within the type's facets; any other text throws invalid_value
// (facet_violation for a facet's).
class lower_modes_or_int_parser
    : public zemro::cxx::parser::validating::restriction<zemro::cxx::parser::validating::union_of<::facets::ns::modes_parser, ::xml_schema::int_>> {
public:
  lower_modes_or_int_parser()
      : restriction("lower_modes_or_int",
                    zemro::cxx::parser::non_validating::whitespace::collapse,
                    _zemro_facets) {}

private:
  static constexpr zemro::cxx::parser::validating::facet _zemro_facets[] = {
      {zemro::cxx::parser::validating::facet_kind::pattern, "[a-z0-9 ]*"}};
};

#endif // ZEMRO_CHECKED_6facets_2ns_25lower_modes_or_int_parser

#ifndef ZEMRO_CHECKED_6facets_2ns_17two_tokens_parser
#define ZEMRO_CHECKED_6facets_2ns_17two_tokens_parser

// Reads a value of two_tokens: a list of items, each read by
// xml_schema::nmtoken, within the type's facets; any other text throws
// invalid_value (facet_violation for a facet's).
class two_tokens_parser
    : public zemro::cxx::parser::validating::restriction<::xml_schema::list<::xml_schema::nmtoken>> {
public:
  two_tokens_parser()
      : restriction("two_tokens",
                    zemro::cxx::parser::non_validating::whitespace::collapse,
                    _zemro_facets) {}

private:
  static constexpr zemro::cxx::parser::validating::facet _zemro_facets[] = {
      {zemro::cxx::parser::validating::facet_kind::max_length, "2"}};
};

#endif // ZEMRO_CHECKED_6facets_2ns_17two_tokens_parser

#ifndef ZEMRO_CHECKED_6facets_2ns_16collapsed_parser
#define ZEMRO_CHECKED_6facets_2ns_16collapsed_parser

// Reads a value of collapsed: a text xml_schema::string reads; any other text
// throws invalid_value (facet_violation for a facet's).
class collapsed_parser
    : public zemro::cxx::parser::validating::restriction<::xml_schema::string> {
public:
  collapsed_parser()
      : restriction("collapsed",
                    zemro::cxx::parser::non_validating::whitespace::collapse) {}
};

#endif // ZEMRO_CHECKED_6facets_2ns_16collapsed_parser

#ifndef ZEMRO_CHECKED_6facets_2ns_23levels_item_type_parser
#define ZEMRO_CHECKED_6facets_2ns_23levels_item_type_parser

// Reads a value of levels_item: a text xml_schema::int_ reads, within the
// type's facets; any other text throws invalid_value (facet_violation for a
// facet's).
class levels_item_type_parser
    : public zemro::cxx::parser::validating::restriction<::xml_schema::int_> {
public:
  levels_item_type_parser()
      : restriction("levels_item",
                    zemro::cxx::parser::non_validating::whitespace::collapse,
                    _zemro_facets) {}

private:
  static constexpr zemro::cxx::parser::validating::facet _zemro_facets[] = {
      {zemro::cxx::parser::validating::facet_kind::max_inclusive, "5"}};
};

#endif // ZEMRO_CHECKED_6facets_2ns_23levels_item_type_parser

#ifndef ZEMRO_CHECKED_6facets_2ns_18levels_type_parser
#define ZEMRO_CHECKED_6facets_2ns_18levels_type_parser

// Reads a value of levels: a list of items, each read by
// facets::ns::levels_item_type_parser; any other text throws invalid_value
// (facet_violation for a facet's).
class levels_type_parser
    : public zemro::cxx::parser::validating::restriction<::xml_schema::list<::facets::ns::levels_item_type_parser>> {
public:
  levels_type_parser()
      : restriction("levels",
                    zemro::cxx::parser::non_validating::whitespace::collapse) {}
};

#endif // ZEMRO_CHECKED_6facets_2ns_18levels_type_parser

#ifndef ZEMRO_CHECKED_6facets_2ns_19modes_or_int_parser
#define ZEMRO_CHECKED_6facets_2ns_19modes_or_int_parser

// Reads a value of modes_or_int: a text the first of its member types' parsers
// reads; any other text throws invalid_value (facet_violation for a facet's).
class modes_or_int_parser
    : public zemro::cxx::parser::validating::restriction<zemro::cxx::parser::validating::union_of<::facets::ns::modes_parser, ::xml_schema::int_>> {
public:
  modes_or_int_parser()
      : restriction("modes_or_int",
                    zemro::cxx::parser::non_validating::whitespace::collapse) {}
};

#endif // ZEMRO_CHECKED_6facets_2ns_19modes_or_int_parser

namespace _zemro_settings_type {

// Callback for modes elements; X: the value their parser yields.
template <typename X>
class _zemro_modes {
public:
  virtual ~_zemro_modes() = default;

  // Called at the end of every modes element with its value.
  virtual void modes(const X&) {}

  void _zemro_call_glue_modes(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    modes(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_modes<void> {
public:
  virtual ~_zemro_modes() = default;

  // Called at the end of every modes element.
  virtual void modes() {}

  void _zemro_call_glue_modes(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    modes();
  }
};

// Callback for either elements; X: the value their parser yields.
template <typename X>
class _zemro_either {
public:
  virtual ~_zemro_either() = default;

  // Called at the end of every either element with its value.
  virtual void either(const X&) {}

  void _zemro_call_glue_either(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    either(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_either<void> {
public:
  virtual ~_zemro_either() = default;

  // Called at the end of every either element.
  virtual void either() {}

  void _zemro_call_glue_either(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    either();
  }
};

// Callback for tokens elements; X: the value their parser yields.
template <typename X>
class _zemro_tokens {
public:
  virtual ~_zemro_tokens() = default;

  // Called at the end of every tokens element with its value.
  virtual void tokens(const X&) {}

  void _zemro_call_glue_tokens(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    tokens(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_tokens<void> {
public:
  virtual ~_zemro_tokens() = default;

  // Called at the end of every tokens element.
  virtual void tokens() {}

  void _zemro_call_glue_tokens(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    tokens();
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

// Callback for levels elements; X: the value their parser yields.
template <typename X>
class _zemro_levels {
public:
  virtual ~_zemro_levels() = default;

  // Called at the end of every levels element with its value.
  virtual void levels(const X&) {}

  void _zemro_call_glue_levels(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    levels(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_levels<void> {
public:
  virtual ~_zemro_levels() = default;

  // Called at the end of every levels element.
  virtual void levels() {}

  void _zemro_call_glue_levels(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    levels();
  }
};

// The checks of the anonymous type of element 'settings', which the validating
// base runs.
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_names[] = {
    {"text", 4, "urn:example:facets", 18},
    {"modes", 5, "urn:example:facets", 18},
    {"either", 6, "urn:example:facets", 18},
    {"levels", 6, "urn:example:facets", 18},
    {"tokens", 6, "urn:example:facets", 18}};
inline constexpr unsigned char _model_simple[] = {
    1, 1, 1, 1, 1};
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_types[] = {
    {"collapsed", 9, "urn:example:facets", 18},
    {"some_modes", 10, "urn:example:facets", 18},
    {"lower_modes_or_int", 18, "urn:example:facets", 18}, {"", 0, "", 0},
    {"two_tokens", 10, "urn:example:facets", 18}};
inline constexpr std::uint32_t _model_states[] = {
    0, 1, 2, 3, 4, 5, 5};
inline constexpr zemro::cxx::parser::validating::transition _model_transitions[] = {
    {1, 1}, {2, 2}, {4, 3}, {0, 4}, {3, 5}};
inline constexpr unsigned char _model_final[] = {
    0, 0, 0, 0, 0, 1};
inline constexpr zemro::cxx::parser::validating::automaton<char> _model_children = {
    _model_names, 5, _model_simple,
    nullptr, 0, false,
    _model_states, _model_transitions, _model_final, _model_types};
inline constexpr zemro::cxx::parser::validating::content_model<char> _model = {
    zemro::cxx::parser::validating::content_kind::element, &_model_children, nullptr, nullptr};

// Recognises the own children and attributes of the anonymous type of element
// 'settings' and hands their values to the callbacks.
// X1: modes (some_modes)
// X2: either (lower_modes_or_int)
// X3: tokens (two_tokens)
// X4: text (collapsed)
// X5: levels (anonymous type)
template <typename X1, typename X2, typename X3, typename X4, typename X5>
class settings_type
    : public virtual zemro::cxx::parser::validating::complex_content<char>,
      public _zemro_modes<X1>,
      public _zemro_either<X2>,
      public _zemro_tokens<X3>,
      public _zemro_text<X4>,
      public _zemro_levels<X5> {
public:
  settings_type() : modes_parser_(nullptr), either_parser_(nullptr), tokens_parser_(nullptr), text_parser_(nullptr), levels_parser_(nullptr) {}
  ~settings_type() override = default;

  // Not owned; p must outlive every parse that uses this skeleton.
  void modes_parser(zemro::cxx::parser::parser<X1, char>& p) {
    modes_parser_ = &p;
  }

  void either_parser(zemro::cxx::parser::parser<X2, char>& p) {
    either_parser_ = &p;
  }

  void tokens_parser(zemro::cxx::parser::parser<X3, char>& p) {
    tokens_parser_ = &p;
  }

  void text_parser(zemro::cxx::parser::parser<X4, char>& p) {
    text_parser_ = &p;
  }

  void levels_parser(zemro::cxx::parser::parser<X5, char>& p) {
    levels_parser_ = &p;
  }

  const zemro::cxx::parser::validating::content_model<char>* _content_model() const override {
    return &_model;
  }

  bool _start_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::validating::complex_content<char>;

    if (base::_start_element_impl(ns, n))
      return true;

    if (n == "modes" && ns == "urn:example:facets") {
      this->context_.top().parser_ = modes_parser_;
      if (modes_parser_ != nullptr)
        modes_parser_->pre();
      return true;
    }

    if (n == "either" && ns == "urn:example:facets") {
      this->context_.top().parser_ = either_parser_;
      if (either_parser_ != nullptr)
        either_parser_->pre();
      return true;
    }

    if (n == "tokens" && ns == "urn:example:facets") {
      this->context_.top().parser_ = tokens_parser_;
      if (tokens_parser_ != nullptr)
        tokens_parser_->pre();
      return true;
    }

    if (n == "text" && ns == "urn:example:facets") {
      this->context_.top().parser_ = text_parser_;
      if (text_parser_ != nullptr)
        text_parser_->pre();
      return true;
    }

    if (n == "levels" && ns == "urn:example:facets") {
      this->context_.top().parser_ = levels_parser_;
      if (levels_parser_ != nullptr)
        levels_parser_->pre();
      return true;
    }

    return false;
  }

  bool _end_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::validating::complex_content<char>;

    if (base::_end_element_impl(ns, n))
      return true;

    if (n == "modes" && ns == "urn:example:facets") {
      if (modes_parser_ != nullptr)
        this->_zemro_call_glue_modes(modes_parser_);
      return true;
    }

    if (n == "either" && ns == "urn:example:facets") {
      if (either_parser_ != nullptr)
        this->_zemro_call_glue_either(either_parser_);
      return true;
    }

    if (n == "tokens" && ns == "urn:example:facets") {
      if (tokens_parser_ != nullptr)
        this->_zemro_call_glue_tokens(tokens_parser_);
      return true;
    }

    if (n == "text" && ns == "urn:example:facets") {
      if (text_parser_ != nullptr)
        this->_zemro_call_glue_text(text_parser_);
      return true;
    }

    if (n == "levels" && ns == "urn:example:facets") {
      if (levels_parser_ != nullptr)
        this->_zemro_call_glue_levels(levels_parser_);
      return true;
    }

    return false;
  }

protected:
  zemro::cxx::parser::parser<X1, char>* modes_parser_;
  zemro::cxx::parser::parser<X2, char>* either_parser_;
  zemro::cxx::parser::parser<X3, char>* tokens_parser_;
  zemro::cxx::parser::parser<X4, char>* text_parser_;
  zemro::cxx::parser::parser<X5, char>* levels_parser_;
};

} // namespace _zemro_settings_type

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the anonymous type of element
// 'settings'.
// X: the element's own value, which post() returns
// X1: modes (some_modes)
// X2: either (lower_modes_or_int)
// X3: tokens (two_tokens)
// X4: text (collapsed)
// X5: levels (anonymous type)
template <typename X = void,
          typename X1 = std::vector<::facets::ns::mode>,
          typename X2 = std::string,
          typename X3 = std::vector<std::string>,
          typename X4 = std::string,
          typename X5 = std::vector<int>>
class settings_type : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_settings_type::settings_type<X1, X2, X3, X4, X5> {
public:
  ~settings_type() override = default;
};

} // namespace facets::ns

// The named simple types of the schemas, which xsi:type may name.
namespace _zemro_simple_types_facets_namespace_skeleton_hxx {

inline constexpr zemro::cxx::parser::validating::type_step<char> _s0_type_bases[] = {
    {"anySimpleType", 13, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction},
    {"anyType", 7, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction}};
inline constexpr zemro::cxx::parser::validating::type_entry<char> _s0_type = {
    "modes_or_int", 12, "urn:example:facets", 18, true, false, 0,
    _s0_type_bases, 2, nullptr};
inline const zemro::cxx::parser::validating::type_registration<char> _s0_type_registered{_s0_type};
inline constexpr zemro::cxx::parser::validating::type_step<char> _s1_type_bases[] = {
    {"token", 5, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction},
    {"normalizedString", 16, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction},
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction},
    {"anySimpleType", 13, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction},
    {"anyType", 7, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction}};
inline constexpr zemro::cxx::parser::validating::type_entry<char> _s1_type = {
    "mode", 4, "urn:example:facets", 18, true, false, 0,
    _s1_type_bases, 5, nullptr};
inline const zemro::cxx::parser::validating::type_registration<char> _s1_type_registered{_s1_type};
inline constexpr zemro::cxx::parser::validating::type_step<char> _s2_type_bases[] = {
    {"modes_or_int", 12, "urn:example:facets", 18, zemro::cxx::parser::validating::by_restriction},
    {"anySimpleType", 13, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction},
    {"anyType", 7, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction}};
inline constexpr zemro::cxx::parser::validating::type_entry<char> _s2_type = {
    "lower_modes_or_int", 18, "urn:example:facets", 18, true, false, 0,
    _s2_type_bases, 3, nullptr};
inline const zemro::cxx::parser::validating::type_registration<char> _s2_type_registered{_s2_type};
inline constexpr zemro::cxx::parser::validating::type_step<char> _s3_type_bases[] = {
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction},
    {"anySimpleType", 13, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction},
    {"anyType", 7, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction}};
inline constexpr zemro::cxx::parser::validating::type_entry<char> _s3_type = {
    "collapsed", 9, "urn:example:facets", 18, true, false, 0,
    _s3_type_bases, 3, nullptr};
inline const zemro::cxx::parser::validating::type_registration<char> _s3_type_registered{_s3_type};
inline constexpr zemro::cxx::parser::validating::type_step<char> _s4_type_bases[] = {
    {"modes", 5, "urn:example:facets", 18, zemro::cxx::parser::validating::by_restriction},
    {"anySimpleType", 13, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction},
    {"anyType", 7, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction}};
inline constexpr zemro::cxx::parser::validating::type_entry<char> _s4_type = {
    "some_modes", 10, "urn:example:facets", 18, true, false, 0,
    _s4_type_bases, 3, nullptr};
inline const zemro::cxx::parser::validating::type_registration<char> _s4_type_registered{_s4_type};
inline constexpr zemro::cxx::parser::validating::type_step<char> _s5_type_bases[] = {
    {"NMTOKENS", 8, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction},
    {"anySimpleType", 13, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction},
    {"anyType", 7, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction}};
inline constexpr zemro::cxx::parser::validating::type_entry<char> _s5_type = {
    "two_tokens", 10, "urn:example:facets", 18, true, false, 0,
    _s5_type_bases, 3, nullptr};
inline const zemro::cxx::parser::validating::type_registration<char> _s5_type_registered{_s5_type};
inline constexpr zemro::cxx::parser::validating::type_step<char> _s6_type_bases[] = {
    {"anySimpleType", 13, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction},
    {"anyType", 7, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction}};
inline constexpr zemro::cxx::parser::validating::type_entry<char> _s6_type = {
    "modes", 5, "urn:example:facets", 18, true, false, 0,
    _s6_type_bases, 2, nullptr};
inline const zemro::cxx::parser::validating::type_registration<char> _s6_type_registered{_s6_type};

} // namespace _zemro_simple_types_facets_namespace_skeleton_hxx


// The global elements of the schemas, which a document may have as its root.
namespace _zemro_elements_facets_namespace_skeleton_hxx {

inline constexpr zemro::cxx::parser::validating::element_entry<char> _e0 = {
    "settings", 8, "urn:example:facets", 18, 0,
    {"", 0, "", 0}};
inline const zemro::cxx::parser::validating::element_registration<char> _e0_registered{_e0};

} // namespace _zemro_elements_facets_namespace_skeleton_hxx


#endif // ZEMRO_SKEL_FACETS_NAMESPACE_SKELETON_HXX
