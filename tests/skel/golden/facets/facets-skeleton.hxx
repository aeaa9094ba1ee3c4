#ifndef ZEMRO_SKEL_FACETS_SKELETON_HXX
#define ZEMRO_SKEL_FACETS_SKELETON_HXX

// Parser skeletons for the complex types of facets.xsd, written by zemro-skel;
// derive from them rather than edit them.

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

#ifndef ZEMRO_CHECKED_10zip_parser
#define ZEMRO_CHECKED_10zip_parser

// Reads a value of zip: a text xml_schema::string reads, within the type's
// facets; any other text throws invalid_value (facet_violation for a facet's).
class zip_parser
    : public zemro::cxx::parser::validating::restriction<::xml_schema::string> {
public:
  zip_parser()
      : restriction("zip",
                    zemro::cxx::parser::non_validating::whitespace::preserve,
                    _zemro_facets) {}

private:
  static constexpr zemro::cxx::parser::validating::facet _zemro_facets[] = {
      {zemro::cxx::parser::validating::facet_kind::pattern, "[0-9]+"},
      {zemro::cxx::parser::validating::facet_kind::max_length, "4"}};
};

#endif // ZEMRO_CHECKED_10zip_parser

#ifndef ZEMRO_CHECKED_10qty_parser
#define ZEMRO_CHECKED_10qty_parser

// Reads a value of qty: a text xml_schema::int_ reads, within the type's
// facets; any other text throws invalid_value (facet_violation for a facet's).
class qty_parser
    : public zemro::cxx::parser::validating::restriction<::xml_schema::int_> {
public:
  qty_parser()
      : restriction("qty",
                    zemro::cxx::parser::non_validating::whitespace::collapse,
                    _zemro_facets) {}

private:
  static constexpr zemro::cxx::parser::validating::facet _zemro_facets[] = {
      {zemro::cxx::parser::validating::facet_kind::min_inclusive, "1"},
      {zemro::cxx::parser::validating::facet_kind::max_exclusive, "100"}};
};

#endif // ZEMRO_CHECKED_10qty_parser

#ifndef ZEMRO_CHECKED_12digit_parser
#define ZEMRO_CHECKED_12digit_parser

// Reads a value of digit: a text xml_schema::int_ reads, within the type's
// facets; any other text throws invalid_value (facet_violation for a facet's).
class digit_parser
    : public zemro::cxx::parser::validating::restriction<::xml_schema::int_> {
public:
  digit_parser()
      : restriction("digit",
                    zemro::cxx::parser::non_validating::whitespace::collapse,
                    _zemro_facets) {}

private:
  static constexpr zemro::cxx::parser::validating::facet _zemro_facets[] = {
      {zemro::cxx::parser::validating::facet_kind::min_inclusive, "1"},
      {zemro::cxx::parser::validating::facet_kind::max_inclusive, "9"},
      {zemro::cxx::parser::validating::facet_kind::max_exclusive, "100"}};
};

#endif // ZEMRO_CHECKED_12digit_parser

#ifndef ZEMRO_CHECKED_11qtys_parser
#define ZEMRO_CHECKED_11qtys_parser

// Reads a value of qtys: a list of items, each read by qty_parser, within the
// type's facets; any other text throws invalid_value (facet_violation for a
// facet's).
class qtys_parser
    : public zemro::cxx::parser::validating::restriction<::xml_schema::list<::qty_parser>> {
public:
  qtys_parser()
      : restriction("qtys",
                    zemro::cxx::parser::non_validating::whitespace::collapse,
                    _zemro_facets) {}

private:
  static constexpr zemro::cxx::parser::validating::facet _zemro_facets[] = {
      {zemro::cxx::parser::validating::facet_kind::max_length, "3"}};
};

#endif // ZEMRO_CHECKED_11qtys_parser

#ifndef ZEMRO_CHECKED_17qty_or_day_parser
#define ZEMRO_CHECKED_17qty_or_day_parser

// Reads a value of qty_or_day: a text the first of its member types' parsers
// reads; any other text throws invalid_value (facet_violation for a facet's).
class qty_or_day_parser
    : public zemro::cxx::parser::validating::restriction<zemro::cxx::parser::validating::union_of<::qty_parser, ::xml_schema::date>> {
public:
  qty_or_day_parser()
      : restriction("qty_or_day",
                    zemro::cxx::parser::non_validating::whitespace::collapse) {}
};

#endif // ZEMRO_CHECKED_17qty_or_day_parser

#ifndef ZEMRO_ENUM_5color
#define ZEMRO_ENUM_5color

// The values of the enumeration color.
enum class color {
  red,
  green
};

// Reads a value of color: one of the enumeration's texts, whitespace collapsed;
// any other text throws invalid_value.
class color_parser
    : public zemro::cxx::parser::non_validating::enumeration<::color, char> {
public:
  color_parser()
      : enumeration("color",
            zemro::cxx::parser::non_validating::whitespace::collapse,
            _zemro_values) {}

  // The text of v, as the schema gives it.
  static const char* to_string(::color v) {
    switch (v) {
    case ::color::red:
      return "red";
    case ::color::green:
      return "green";
    }
    return "";
  }

private:
  static constexpr zemro::cxx::parser::non_validating::enumerator<::color, char>
      _zemro_values[] = {
          {"green", ::color::green},
          {"red", ::color::red}};
};

// Writes v as its text in the schema.
inline std::ostream& operator<<(std::ostream& o, ::color v) {
  return o << ::color_parser::to_string(v);
}

#endif // ZEMRO_ENUM_5color

#ifndef ZEMRO_CHECKED_17ratio_type_parser
#define ZEMRO_CHECKED_17ratio_type_parser

// Reads a value of ratio: a text xml_schema::double_ reads, within the type's
// facets; any other text throws invalid_value (facet_violation for a facet's).
class ratio_type_parser
    : public zemro::cxx::parser::validating::restriction<::xml_schema::double_> {
public:
  ratio_type_parser()
      : restriction("ratio",
                    zemro::cxx::parser::non_validating::whitespace::collapse,
                    _zemro_facets) {}

private:
  static constexpr zemro::cxx::parser::validating::facet _zemro_facets[] = {
      {zemro::cxx::parser::validating::facet_kind::min_inclusive, "0"},
      {zemro::cxx::parser::validating::facet_kind::max_inclusive, "1"}};
};

#endif // ZEMRO_CHECKED_17ratio_type_parser

#ifndef ZEMRO_CHECKED_12price_parser
#define ZEMRO_CHECKED_12price_parser

// Reads a value of price: a text xml_schema::decimal reads, within the type's
// facets; any other text throws invalid_value (facet_violation for a facet's).
class price_parser
    : public zemro::cxx::parser::validating::restriction<::xml_schema::decimal> {
public:
  price_parser()
      : restriction("price",
                    zemro::cxx::parser::non_validating::whitespace::collapse,
                    _zemro_facets) {}

private:
  static constexpr zemro::cxx::parser::validating::facet _zemro_facets[] = {
      {zemro::cxx::parser::validating::facet_kind::min_exclusive, "0"},
      {zemro::cxx::parser::validating::facet_kind::total_digits, "5"},
      {zemro::cxx::parser::validating::facet_kind::fraction_digits, "2"}};
};

#endif // ZEMRO_CHECKED_12price_parser

#ifndef ZEMRO_CHECKED_17since_type_parser
#define ZEMRO_CHECKED_17since_type_parser

// Reads a value of since: a text xml_schema::date reads, within the type's
// facets; any other text throws invalid_value (facet_violation for a facet's).
class since_type_parser
    : public zemro::cxx::parser::validating::restriction<::xml_schema::date> {
public:
  since_type_parser()
      : restriction("since",
                    zemro::cxx::parser::non_validating::whitespace::collapse,
                    _zemro_facets) {}

private:
  static constexpr zemro::cxx::parser::validating::facet _zemro_facets[] = {
      {zemro::cxx::parser::validating::facet_kind::min_inclusive, "2000-01-01Z"}};
};

#endif // ZEMRO_CHECKED_17since_type_parser

namespace _zemro_facets_type {

// Callback for item elements; X: the value their parser yields.
template <typename X>
class _zemro_item {
public:
  virtual ~_zemro_item() = default;

  // Called at the end of every item element with its value.
  virtual void item(const X&) {}

  void _zemro_call_glue_item(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    item(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_item<void> {
public:
  virtual ~_zemro_item() = default;

  // Called at the end of every item element.
  virtual void item() {}

  void _zemro_call_glue_item(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    item();
  }
};

// The checks of the anonymous type of element 'facets', which the validating
// base runs.
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_names[] = {
    {"item", 4, "", 0}};
inline constexpr unsigned char _model_simple[] = {
    0};
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_types[] = {
    {"", 0, "", 0}};
inline constexpr std::uint32_t _model_states[] = {
    0, 1, 2};
inline constexpr zemro::cxx::parser::validating::transition _model_transitions[] = {
    {0, 1}, {0, 1}};
inline constexpr unsigned char _model_final[] = {
    0, 1};
inline constexpr zemro::cxx::parser::validating::automaton<char> _model_children = {
    _model_names, 1, _model_simple,
    nullptr, 0, false,
    _model_states, _model_transitions, _model_final, _model_types};
inline constexpr zemro::cxx::parser::validating::content_model<char> _model = {
    zemro::cxx::parser::validating::content_kind::element, &_model_children, nullptr, nullptr};

// Recognises the own children and attributes of the anonymous type of element
// 'facets' and hands their values to the callbacks.
// X1: item (anonymous type).
template <typename X1>
class facets_type
    : public virtual zemro::cxx::parser::validating::complex_content<char>,
      public _zemro_item<X1> {
public:
  facets_type() : item_parser_(nullptr) {}
  ~facets_type() override = default;

  // Not owned; p must outlive every parse that uses this skeleton.
  void item_parser(zemro::cxx::parser::parser<X1, char>& p) {
    item_parser_ = &p;
  }

  const zemro::cxx::parser::validating::content_model<char>* _content_model() const override {
    return &_model;
  }

  bool _start_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::validating::complex_content<char>;

    if (base::_start_element_impl(ns, n))
      return true;

    if (n == "item" && ns.empty()) {
      this->context_.top().parser_ = item_parser_;
      if (item_parser_ != nullptr)
        item_parser_->pre();
      return true;
    }

    return false;
  }

  bool _end_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::validating::complex_content<char>;

    if (base::_end_element_impl(ns, n))
      return true;

    if (n == "item" && ns.empty()) {
      if (item_parser_ != nullptr)
        this->_zemro_call_glue_item(item_parser_);
      return true;
    }

    return false;
  }

protected:
  zemro::cxx::parser::parser<X1, char>* item_parser_;
};

} // namespace _zemro_facets_type

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the anonymous type of element
// 'facets'.
// X: the element's own value, which post() returns; X1: item (anonymous type).
template <typename X = void, typename X1 = void>
class facets_type : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_facets_type::facets_type<X1> {
public:
  ~facets_type() override = default;
};

namespace _zemro_item_type {

// Callback for zip elements; X: the value their parser yields.
template <typename X>
class _zemro_zip {
public:
  virtual ~_zemro_zip() = default;

  // Called at the end of every zip element with its value.
  virtual void zip(const X&) {}

  void _zemro_call_glue_zip(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    zip(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_zip<void> {
public:
  virtual ~_zemro_zip() = default;

  // Called at the end of every zip element.
  virtual void zip() {}

  void _zemro_call_glue_zip(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    zip();
  }
};

// Callback for qty elements; X: the value their parser yields.
template <typename X>
class _zemro_qty {
public:
  virtual ~_zemro_qty() = default;

  // Called at the end of every qty element with its value.
  virtual void qty(const X&) {}

  void _zemro_call_glue_qty(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    qty(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_qty<void> {
public:
  virtual ~_zemro_qty() = default;

  // Called at the end of every qty element.
  virtual void qty() {}

  void _zemro_call_glue_qty(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    qty();
  }
};

// Callback for digit elements; X: the value their parser yields.
template <typename X>
class _zemro_digit {
public:
  virtual ~_zemro_digit() = default;

  // Called at the end of every digit element with its value.
  virtual void digit(const X&) {}

  void _zemro_call_glue_digit(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    digit(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_digit<void> {
public:
  virtual ~_zemro_digit() = default;

  // Called at the end of every digit element.
  virtual void digit() {}

  void _zemro_call_glue_digit(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    digit();
  }
};

// Callback for qtys elements; X: the value their parser yields.
template <typename X>
class _zemro_qtys {
public:
  virtual ~_zemro_qtys() = default;

  // Called at the end of every qtys element with its value.
  virtual void qtys(const X&) {}

  void _zemro_call_glue_qtys(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    qtys(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_qtys<void> {
public:
  virtual ~_zemro_qtys() = default;

  // Called at the end of every qtys element.
  virtual void qtys() {}

  void _zemro_call_glue_qtys(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    qtys();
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

// Callback for color elements; X: the value their parser yields.
template <typename X>
class _zemro_color {
public:
  virtual ~_zemro_color() = default;

  // Called at the end of every color element with its value.
  virtual void color(const X&) {}

  void _zemro_call_glue_color(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    color(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_color<void> {
public:
  virtual ~_zemro_color() = default;

  // Called at the end of every color element.
  virtual void color() {}

  void _zemro_call_glue_color(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    color();
  }
};

// Callback for ratio elements; X: the value their parser yields.
template <typename X>
class _zemro_ratio {
public:
  virtual ~_zemro_ratio() = default;

  // Called at the end of every ratio element with its value.
  virtual void ratio(const X&) {}

  void _zemro_call_glue_ratio(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    ratio(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_ratio<void> {
public:
  virtual ~_zemro_ratio() = default;

  // Called at the end of every ratio element.
  virtual void ratio() {}

  void _zemro_call_glue_ratio(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    ratio();
  }
};

// Callback for note elements; X: the value their parser yields.
template <typename X>
class _zemro_note {
public:
  virtual ~_zemro_note() = default;

  // Called at the end of every note element with its value.
  virtual void note(const X&) {}

  void _zemro_call_glue_note(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    note(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_note<void> {
public:
  virtual ~_zemro_note() = default;

  // Called at the end of every note element.
  virtual void note() {}

  void _zemro_call_glue_note(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    note();
  }
};

// Callback for the price attribute.
class _zemro_price {
public:
  virtual ~_zemro_price() = default;

  // Called with the value of every price attribute.
  virtual void price(const zemro::cxx::parser::decimal&) {}

  void _zemro_call_glue_price(const zemro::cxx::parser::ro_string<char>& v) {
    price(zemro::cxx::parser::non_validating::attribute_value(price_parser_, v));
  }

protected:
  ::price_parser price_parser_;
};

// Callback for the since attribute.
class _zemro_since {
public:
  virtual ~_zemro_since() = default;

  // Called with the value of every since attribute.
  virtual void since(const zemro::cxx::parser::date&) {}

  void _zemro_call_glue_since(const zemro::cxx::parser::ro_string<char>& v) {
    since(zemro::cxx::parser::non_validating::attribute_value(since_parser_, v));
  }

protected:
  ::since_type_parser since_parser_;
};

// The checks of the anonymous type of element 'item', which the validating base
// runs.
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_names[] = {
    {"qty", 3, "", 0}, {"zip", 3, "", 0}, {"note", 4, "", 0},
    {"qtys", 4, "", 0}, {"color", 5, "", 0}, {"digit", 5, "", 0},
    {"ratio", 5, "", 0}, {"either", 6, "", 0}};
inline constexpr unsigned char _model_simple[] = {
    1, 1, 0, 1, 1, 1, 1, 1};
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_types[] = {
    {"qty", 3, "", 0}, {"zip", 3, "", 0}, {"", 0, "", 0}, {"qtys", 4, "", 0},
    {"color", 5, "", 0}, {"digit", 5, "", 0}, {"", 0, "", 0},
    {"qty_or_day", 10, "", 0}};
inline constexpr std::uint32_t _model_states[] = {
    0, 8, 15, 21, 26, 30, 33, 35, 36, 36};
inline constexpr zemro::cxx::parser::validating::transition _model_transitions[] = {
    {0, 2}, {1, 1}, {2, 8}, {3, 4}, {4, 6}, {5, 3}, {6, 7}, {7, 5}, {0, 2},
    {2, 8}, {3, 4}, {4, 6}, {5, 3}, {6, 7}, {7, 5}, {2, 8}, {3, 4}, {4, 6},
    {5, 3}, {6, 7}, {7, 5}, {2, 8}, {3, 4}, {4, 6}, {6, 7}, {7, 5}, {2, 8},
    {4, 6}, {6, 7}, {7, 5}, {2, 8}, {4, 6}, {6, 7}, {2, 8}, {6, 7}, {2, 8}};
inline constexpr unsigned char _model_final[] = {
    1, 1, 1, 1, 1, 1, 1, 1, 1};
inline constexpr zemro::cxx::parser::validating::automaton<char> _model_children = {
    _model_names, 8, _model_simple,
    nullptr, 0, false,
    _model_states, _model_transitions, _model_final, _model_types};
inline constexpr zemro::cxx::parser::validating::attribute_check<char> _model_attribute_checks[] = {
    {"price", 5, "", 0, false,
     zemro::cxx::parser::validating::value_constraint::none, zemro::cxx::parser::validating::whitespace_rule::collapse, "", 0,
     zemro::cxx::parser::validating::id_kind::none},
    {"since", 5, "", 0, false,
     zemro::cxx::parser::validating::value_constraint::none, zemro::cxx::parser::validating::whitespace_rule::collapse, "", 0,
     zemro::cxx::parser::validating::id_kind::none}};
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_attribute_names[] = {
    {"price", 5, "", 0}, {"since", 5, "", 0}};
inline constexpr std::uint32_t _model_attribute_index[] = {
    0, 1};
inline constexpr zemro::cxx::parser::validating::attribute_set<char> _model_attributes = {
    _model_attribute_checks, 2, _model_attribute_names, _model_attribute_index, nullptr};
inline constexpr zemro::cxx::parser::validating::content_model<char> _model = {
    zemro::cxx::parser::validating::content_kind::element, &_model_children, nullptr, &_model_attributes};

// Recognises the own children and attributes of the anonymous type of element
// 'item' and hands their values to the callbacks.
// X1: zip (zip)
// X2: qty (qty)
// X3: digit (digit)
// X4: qtys (qtys)
// X5: either (qty_or_day)
// X6: color (color)
// X7: ratio (anonymous type)
// X8: note (anonymous type)
template <typename X1, typename X2, typename X3, typename X4, typename X5, typename X6, typename X7, typename X8>
class item_type
    : public virtual zemro::cxx::parser::validating::complex_content<char>,
      public _zemro_zip<X1>,
      public _zemro_qty<X2>,
      public _zemro_digit<X3>,
      public _zemro_qtys<X4>,
      public _zemro_either<X5>,
      public _zemro_color<X6>,
      public _zemro_ratio<X7>,
      public _zemro_note<X8>,
      public _zemro_price,
      public _zemro_since {
public:
  item_type() : zip_parser_(nullptr), qty_parser_(nullptr), digit_parser_(nullptr), qtys_parser_(nullptr), either_parser_(nullptr), color_parser_(nullptr), ratio_parser_(nullptr), note_parser_(nullptr) {}
  ~item_type() override = default;

  // Not owned; p must outlive every parse that uses this skeleton.
  void zip_parser(zemro::cxx::parser::parser<X1, char>& p) {
    zip_parser_ = &p;
  }

  void qty_parser(zemro::cxx::parser::parser<X2, char>& p) {
    qty_parser_ = &p;
  }

  void digit_parser(zemro::cxx::parser::parser<X3, char>& p) {
    digit_parser_ = &p;
  }

  void qtys_parser(zemro::cxx::parser::parser<X4, char>& p) {
    qtys_parser_ = &p;
  }

  void either_parser(zemro::cxx::parser::parser<X5, char>& p) {
    either_parser_ = &p;
  }

  void color_parser(zemro::cxx::parser::parser<X6, char>& p) {
    color_parser_ = &p;
  }

  void ratio_parser(zemro::cxx::parser::parser<X7, char>& p) {
    ratio_parser_ = &p;
  }

  void note_parser(zemro::cxx::parser::parser<X8, char>& p) {
    note_parser_ = &p;
  }

  const zemro::cxx::parser::validating::content_model<char>* _content_model() const override {
    return &_model;
  }

  bool _start_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::validating::complex_content<char>;

    if (base::_start_element_impl(ns, n))
      return true;

    if (n == "zip" && ns.empty()) {
      this->context_.top().parser_ = zip_parser_;
      if (zip_parser_ != nullptr)
        zip_parser_->pre();
      return true;
    }

    if (n == "qty" && ns.empty()) {
      this->context_.top().parser_ = qty_parser_;
      if (qty_parser_ != nullptr)
        qty_parser_->pre();
      return true;
    }

    if (n == "digit" && ns.empty()) {
      this->context_.top().parser_ = digit_parser_;
      if (digit_parser_ != nullptr)
        digit_parser_->pre();
      return true;
    }

    if (n == "qtys" && ns.empty()) {
      this->context_.top().parser_ = qtys_parser_;
      if (qtys_parser_ != nullptr)
        qtys_parser_->pre();
      return true;
    }

    if (n == "either" && ns.empty()) {
      this->context_.top().parser_ = either_parser_;
      if (either_parser_ != nullptr)
        either_parser_->pre();
      return true;
    }

    if (n == "color" && ns.empty()) {
      this->context_.top().parser_ = color_parser_;
      if (color_parser_ != nullptr)
        color_parser_->pre();
      return true;
    }

    if (n == "ratio" && ns.empty()) {
      this->context_.top().parser_ = ratio_parser_;
      if (ratio_parser_ != nullptr)
        ratio_parser_->pre();
      return true;
    }

    if (n == "note" && ns.empty()) {
      this->context_.top().parser_ = note_parser_;
      if (note_parser_ != nullptr)
        note_parser_->pre();
      return true;
    }

    return false;
  }

  bool _end_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::validating::complex_content<char>;

    if (base::_end_element_impl(ns, n))
      return true;

    if (n == "zip" && ns.empty()) {
      if (zip_parser_ != nullptr)
        this->_zemro_call_glue_zip(zip_parser_);
      return true;
    }

    if (n == "qty" && ns.empty()) {
      if (qty_parser_ != nullptr)
        this->_zemro_call_glue_qty(qty_parser_);
      return true;
    }

    if (n == "digit" && ns.empty()) {
      if (digit_parser_ != nullptr)
        this->_zemro_call_glue_digit(digit_parser_);
      return true;
    }

    if (n == "qtys" && ns.empty()) {
      if (qtys_parser_ != nullptr)
        this->_zemro_call_glue_qtys(qtys_parser_);
      return true;
    }

    if (n == "either" && ns.empty()) {
      if (either_parser_ != nullptr)
        this->_zemro_call_glue_either(either_parser_);
      return true;
    }

    if (n == "color" && ns.empty()) {
      if (color_parser_ != nullptr)
        this->_zemro_call_glue_color(color_parser_);
      return true;
    }

    if (n == "ratio" && ns.empty()) {
      if (ratio_parser_ != nullptr)
        this->_zemro_call_glue_ratio(ratio_parser_);
      return true;
    }

    if (n == "note" && ns.empty()) {
      if (note_parser_ != nullptr)
        this->_zemro_call_glue_note(note_parser_);
      return true;
    }

    return false;
  }

  bool _attribute_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n,
      const zemro::cxx::parser::ro_string<char>& v) override {
    using base = zemro::cxx::parser::validating::complex_content<char>;

    if (base::_attribute_impl(ns, n, v))
      return true;

    if (n == "price" && ns.empty()) {
      this->_zemro_call_glue_price(v);
      return true;
    }

    if (n == "since" && ns.empty()) {
      this->_zemro_call_glue_since(v);
      return true;
    }

    return false;
  }

protected:
  zemro::cxx::parser::parser<X1, char>* zip_parser_;
  zemro::cxx::parser::parser<X2, char>* qty_parser_;
  zemro::cxx::parser::parser<X3, char>* digit_parser_;
  zemro::cxx::parser::parser<X4, char>* qtys_parser_;
  zemro::cxx::parser::parser<X5, char>* either_parser_;
  zemro::cxx::parser::parser<X6, char>* color_parser_;
  zemro::cxx::parser::parser<X7, char>* ratio_parser_;
  zemro::cxx::parser::parser<X8, char>* note_parser_;
};

} // namespace _zemro_item_type

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the anonymous type of element 'item'.
// X: the element's own value, which post() returns
// X1: zip (zip)
// X2: qty (qty)
// X3: digit (digit)
// X4: qtys (qtys)
// X5: either (qty_or_day)
// X6: color (color)
// X7: ratio (anonymous type)
// X8: note (anonymous type)
template <typename X = void,
          typename X1 = std::string,
          typename X2 = int,
          typename X3 = int,
          typename X4 = std::vector<int>,
          typename X5 = std::string,
          typename X6 = ::color,
          typename X7 = double,
          typename X8 = void>
class item_type : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_item_type::item_type<X1, X2, X3, X4, X5, X6, X7, X8> {
public:
  ~item_type() override = default;
};

namespace _zemro_note_type {

// Callback for the n attribute.
class _zemro_n {
public:
  virtual ~_zemro_n() = default;

  // Called with the value of every n attribute.
  virtual void n(const int&) {}

  void _zemro_call_glue_n(const zemro::cxx::parser::ro_string<char>& v) {
    n(zemro::cxx::parser::non_validating::attribute_value(n_parser_, v));
  }

protected:
  ::digit_parser n_parser_;
};

// Callback for the element's own value.
class _zemro_value {
public:
  virtual ~_zemro_value() = default;

  // Called at the end of the element with its text's value.
  virtual void value(const std::string&) {}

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
  ::zip_parser value_parser_;
};

// The checks of the anonymous type of element 'note', which the validating base
// runs.
inline constexpr std::uint32_t _model_states[] = {
    0, 0};
inline constexpr unsigned char _model_final[] = {
    1};
inline constexpr zemro::cxx::parser::validating::automaton<char> _model_children = {
    nullptr, 0, nullptr,
    nullptr, 0, false,
    _model_states, nullptr, _model_final, nullptr};
inline constexpr zemro::cxx::parser::validating::attribute_check<char> _model_attribute_checks[] = {
    {"n", 1, "", 0, false,
     zemro::cxx::parser::validating::value_constraint::none, zemro::cxx::parser::validating::whitespace_rule::collapse, "", 0,
     zemro::cxx::parser::validating::id_kind::none}};
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_attribute_names[] = {
    {"n", 1, "", 0}};
inline constexpr std::uint32_t _model_attribute_index[] = {
    0};
inline constexpr zemro::cxx::parser::validating::attribute_set<char> _model_attributes = {
    _model_attribute_checks, 1, _model_attribute_names, _model_attribute_index, nullptr};
inline constexpr zemro::cxx::parser::validating::content_model<char> _model = {
    zemro::cxx::parser::validating::content_kind::simple, &_model_children, nullptr, &_model_attributes};

// Recognises the own children and attributes of the anonymous type of element
// 'note' and hands their values to the callbacks.
class note_type
    : public virtual zemro::cxx::parser::validating::complex_content<char>,
      public _zemro_n,
      public _zemro_value {
public:
  ~note_type() override = default;

  const zemro::cxx::parser::validating::content_model<char>* _content_model() const override {
    return &_model;
  }

  bool _attribute_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n,
      const zemro::cxx::parser::ro_string<char>& v) override {
    using base = zemro::cxx::parser::validating::complex_content<char>;

    if (base::_attribute_impl(ns, n, v))
      return true;

    if (n == "n" && ns.empty()) {
      this->_zemro_call_glue_n(v);
      return true;
    }

    return false;
  }

  void _pre_impl() override {
    zemro::cxx::parser::validating::complex_content<char>::_pre_impl();
    this->_zemro_pre_value();
  }

  bool _characters_impl(const zemro::cxx::parser::ro_string<char>& s) override {
    this->_zemro_characters_value(s);
    return true;
  }

  void _post_impl() override {
    this->_end_checks();
    this->_zemro_call_glue_value();
    zemro::cxx::parser::validating::complex_content<char>::_post_impl();
  }
};

} // namespace _zemro_note_type

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the anonymous type of element 'note'.
// X: the element's own value, which post() returns.
template <typename X = void>
class note_type : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_note_type::note_type {
public:
  ~note_type() override = default;
};

// The named simple types of the schemas, which xsi:type may name.
namespace _zemro_simple_types_facets_skeleton_hxx {

inline constexpr zemro::cxx::parser::validating::type_step<char> _s0_type_bases[] = {
    {"token", 5, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction},
    {"normalizedString", 16, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction},
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction},
    {"anySimpleType", 13, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction},
    {"anyType", 7, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction}};
inline constexpr zemro::cxx::parser::validating::type_entry<char> _s0_type = {
    "color", 5, "", 0, true, false, 0,
    _s0_type_bases, 5, nullptr};
inline const zemro::cxx::parser::validating::type_registration<char> _s0_type_registered{_s0_type};
inline constexpr zemro::cxx::parser::validating::type_step<char> _s1_type_bases[] = {
    {"decimal", 7, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction},
    {"anySimpleType", 13, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction},
    {"anyType", 7, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction}};
inline constexpr zemro::cxx::parser::validating::type_entry<char> _s1_type = {
    "price", 5, "", 0, true, false, 0,
    _s1_type_bases, 3, nullptr};
inline const zemro::cxx::parser::validating::type_registration<char> _s1_type_registered{_s1_type};
inline constexpr zemro::cxx::parser::validating::type_step<char> _s2_type_bases[] = {
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction},
    {"anySimpleType", 13, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction},
    {"anyType", 7, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction}};
inline constexpr zemro::cxx::parser::validating::type_entry<char> _s2_type = {
    "zip", 3, "", 0, true, false, 0,
    _s2_type_bases, 3, nullptr};
inline const zemro::cxx::parser::validating::type_registration<char> _s2_type_registered{_s2_type};
inline constexpr zemro::cxx::parser::validating::type_step<char> _s3_type_bases[] = {
    {"qty", 3, "", 0, zemro::cxx::parser::validating::by_restriction},
    {"int", 3, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction},
    {"long", 4, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction},
    {"integer", 7, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction},
    {"decimal", 7, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction},
    {"anySimpleType", 13, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction},
    {"anyType", 7, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction}};
inline constexpr zemro::cxx::parser::validating::type_entry<char> _s3_type = {
    "digit", 5, "", 0, true, false, 0,
    _s3_type_bases, 7, nullptr};
inline const zemro::cxx::parser::validating::type_registration<char> _s3_type_registered{_s3_type};
inline constexpr zemro::cxx::parser::validating::type_step<char> _s4_type_bases[] = {
    {"anySimpleType", 13, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction},
    {"anyType", 7, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction}};
inline constexpr zemro::cxx::parser::validating::type_entry<char> _s4_type = {
    "qty_or_day", 10, "", 0, true, false, 0,
    _s4_type_bases, 2, nullptr};
inline const zemro::cxx::parser::validating::type_registration<char> _s4_type_registered{_s4_type};
inline constexpr zemro::cxx::parser::validating::type_step<char> _s5_type_bases[] = {
    {"", 0, "", 0, zemro::cxx::parser::validating::by_restriction},
    {"anySimpleType", 13, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction},
    {"anyType", 7, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction}};
inline constexpr zemro::cxx::parser::validating::type_entry<char> _s5_type = {
    "qtys", 4, "", 0, true, false, 0,
    _s5_type_bases, 3, nullptr};
inline const zemro::cxx::parser::validating::type_registration<char> _s5_type_registered{_s5_type};
inline constexpr zemro::cxx::parser::validating::type_step<char> _s6_type_bases[] = {
    {"int", 3, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction},
    {"long", 4, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction},
    {"integer", 7, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction},
    {"decimal", 7, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction},
    {"anySimpleType", 13, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction},
    {"anyType", 7, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction}};
inline constexpr zemro::cxx::parser::validating::type_entry<char> _s6_type = {
    "qty", 3, "", 0, true, false, 0,
    _s6_type_bases, 6, nullptr};
inline const zemro::cxx::parser::validating::type_registration<char> _s6_type_registered{_s6_type};

} // namespace _zemro_simple_types_facets_skeleton_hxx


// The global elements of the schemas, which a document may have as its root.
namespace _zemro_elements_facets_skeleton_hxx {

inline constexpr zemro::cxx::parser::validating::element_entry<char> _e0 = {
    "facets", 6, "", 0, 0,
    {"", 0, "", 0}};
inline const zemro::cxx::parser::validating::element_registration<char> _e0_registered{_e0};

} // namespace _zemro_elements_facets_skeleton_hxx


#endif // ZEMRO_SKEL_FACETS_SKELETON_HXX
