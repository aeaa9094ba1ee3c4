#ifndef ZEMRO_SKEL_CHECKS_SKELETON_HXX
#define ZEMRO_SKEL_CHECKS_SKELETON_HXX

// Parser skeletons for the complex types of checks.xsd, written by zemro-skel;
// derive from them rather than edit them.

#include <string>

#include <cxx/parser/non-validating/attribute-value.hxx>
#include <cxx/parser/non-validating/name-table.hxx>
#include <cxx/parser/non-validating/parser.hxx>
#include <cxx/parser/non-validating/xml-schema.hxx>
#include <cxx/parser/parser.hxx>
#include <cxx/parser/ro-string.hxx>
#include <cxx/parser/validating/complex-content.hxx>
#include <cxx/parser/validating/restriction.hxx>
#include <cxx/parser/validating/root-element.hxx>

namespace checks {

#ifndef ZEMRO_CHECKED_6checks_12level_parser
#define ZEMRO_CHECKED_6checks_12level_parser

// Reads a value of level: a text xml_schema::int_ reads, within the type's
// facets; any other text throws invalid_value (facet_violation for a facet's).
class level_parser
    : public zemro::cxx::parser::validating::restriction<::xml_schema::int_> {
public:
  level_parser()
      : restriction("level",
                    zemro::cxx::parser::non_validating::whitespace::collapse,
                    _zemro_facets) {}

private:
  static constexpr zemro::cxx::parser::validating::facet _zemro_facets[] = {
      {zemro::cxx::parser::validating::facet_kind::max_inclusive, "9"}};
};

#endif // ZEMRO_CHECKED_6checks_12level_parser

namespace _zemro_checks_type {

// Callback for seq elements; X: the value their parser yields.
template <typename X>
class _zemro_seq {
public:
  virtual ~_zemro_seq() = default;

  // Called at the end of every seq element with its value.
  virtual void seq(const X&) {}

  void _zemro_call_glue_seq(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    seq(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_seq<void> {
public:
  virtual ~_zemro_seq() = default;

  // Called at the end of every seq element.
  virtual void seq() {}

  void _zemro_call_glue_seq(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    seq();
  }
};

// Callback for bounds elements; X: the value their parser yields.
template <typename X>
class _zemro_bounds {
public:
  virtual ~_zemro_bounds() = default;

  // Called at the end of every bounds element with its value.
  virtual void bounds(const X&) {}

  void _zemro_call_glue_bounds(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    bounds(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_bounds<void> {
public:
  virtual ~_zemro_bounds() = default;

  // Called at the end of every bounds element.
  virtual void bounds() {}

  void _zemro_call_glue_bounds(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    bounds();
  }
};

// Callback for all elements; X: the value their parser yields.
template <typename X>
class _zemro_all {
public:
  virtual ~_zemro_all() = default;

  // Called at the end of every all element with its value.
  virtual void all(const X&) {}

  void _zemro_call_glue_all(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    all(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_all<void> {
public:
  virtual ~_zemro_all() = default;

  // Called at the end of every all element.
  virtual void all() {}

  void _zemro_call_glue_all(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    all();
  }
};

// Callback for circle elements; X: the value their parser yields.
template <typename X>
class _zemro_circle {
public:
  virtual ~_zemro_circle() = default;

  // Called at the end of every circle element with its value.
  virtual void circle(const X&) {}

  void _zemro_call_glue_circle(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    circle(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_circle<void> {
public:
  virtual ~_zemro_circle() = default;

  // Called at the end of every circle element.
  virtual void circle() {}

  void _zemro_call_glue_circle(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    circle();
  }
};

// Callback for square elements; X: the value their parser yields.
template <typename X>
class _zemro_square {
public:
  virtual ~_zemro_square() = default;

  // Called at the end of every square element with its value.
  virtual void square(const X&) {}

  void _zemro_call_glue_square(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    square(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_square<void> {
public:
  virtual ~_zemro_square() = default;

  // Called at the end of every square element.
  virtual void square() {}

  void _zemro_call_glue_square(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    square();
  }
};

// Callback for plain elements; X: the value their parser yields.
template <typename X>
class _zemro_plain {
public:
  virtual ~_zemro_plain() = default;

  // Called at the end of every plain element with its value.
  virtual void plain(const X&) {}

  void _zemro_call_glue_plain(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    plain(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_plain<void> {
public:
  virtual ~_zemro_plain() = default;

  // Called at the end of every plain element.
  virtual void plain() {}

  void _zemro_call_glue_plain(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    plain();
  }
};

// Callback for wild elements; X: the value their parser yields.
template <typename X>
class _zemro_wild {
public:
  virtual ~_zemro_wild() = default;

  // Called at the end of every wild element with its value.
  virtual void wild(const X&) {}

  void _zemro_call_glue_wild(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    wild(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_wild<void> {
public:
  virtual ~_zemro_wild() = default;

  // Called at the end of every wild element.
  virtual void wild() {}

  void _zemro_call_glue_wild(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    wild();
  }
};

// Callback for mixed elements; X: the value their parser yields.
template <typename X>
class _zemro_mixed {
public:
  virtual ~_zemro_mixed() = default;

  // Called at the end of every mixed element with its value.
  virtual void mixed(const X&) {}

  void _zemro_call_glue_mixed(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    mixed(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_mixed<void> {
public:
  virtual ~_zemro_mixed() = default;

  // Called at the end of every mixed element.
  virtual void mixed() {}

  void _zemro_call_glue_mixed(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    mixed();
  }
};

// Callback for empty elements; X: the value their parser yields.
template <typename X>
class _zemro_empty {
public:
  virtual ~_zemro_empty() = default;

  // Called at the end of every empty element with its value.
  virtual void empty(const X&) {}

  void _zemro_call_glue_empty(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    empty(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_empty<void> {
public:
  virtual ~_zemro_empty() = default;

  // Called at the end of every empty element.
  virtual void empty() {}

  void _zemro_call_glue_empty(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    empty();
  }
};

// Callback for price elements; X: the value their parser yields.
template <typename X>
class _zemro_price {
public:
  virtual ~_zemro_price() = default;

  // Called at the end of every price element with its value.
  virtual void price(const X&) {}

  void _zemro_call_glue_price(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    price(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_price<void> {
public:
  virtual ~_zemro_price() = default;

  // Called at the end of every price element.
  virtual void price() {}

  void _zemro_call_glue_price(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    price();
  }
};

// Callback for attrs elements; X: the value their parser yields.
template <typename X>
class _zemro_attrs {
public:
  virtual ~_zemro_attrs() = default;

  // Called at the end of every attrs element with its value.
  virtual void attrs(const X&) {}

  void _zemro_call_glue_attrs(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    attrs(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_attrs<void> {
public:
  virtual ~_zemro_attrs() = default;

  // Called at the end of every attrs element.
  virtual void attrs() {}

  void _zemro_call_glue_attrs(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    attrs();
  }
};

// Callback for node elements; X: the value their parser yields.
template <typename X>
class _zemro_node {
public:
  virtual ~_zemro_node() = default;

  // Called at the end of every node element with its value.
  virtual void node(const X&) {}

  void _zemro_call_glue_node(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    node(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_node<void> {
public:
  virtual ~_zemro_node() = default;

  // Called at the end of every node element.
  virtual void node() {}

  void _zemro_call_glue_node(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    node();
  }
};

// Callback for derived elements; X: the value their parser yields.
template <typename X>
class _zemro_derived {
public:
  virtual ~_zemro_derived() = default;

  // Called at the end of every derived element with its value.
  virtual void derived(const X&) {}

  void _zemro_call_glue_derived(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    derived(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_derived<void> {
public:
  virtual ~_zemro_derived() = default;

  // Called at the end of every derived element.
  virtual void derived() {}

  void _zemro_call_glue_derived(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    derived();
  }
};

// Callback for tree elements; X: the value their parser yields.
template <typename X>
class _zemro_tree {
public:
  virtual ~_zemro_tree() = default;

  // Called at the end of every tree element with its value.
  virtual void tree(const X&) {}

  void _zemro_call_glue_tree(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    tree(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_tree<void> {
public:
  virtual ~_zemro_tree() = default;

  // Called at the end of every tree element.
  virtual void tree() {}

  void _zemro_call_glue_tree(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    tree();
  }
};

// Callback for maybe elements; X: the value their parser yields.
template <typename X>
class _zemro_maybe {
public:
  virtual ~_zemro_maybe() = default;

  // Called at the end of every maybe element with its value.
  virtual void maybe(const X&) {}

  // Called in its place at the end of a nil maybe element (xsi:nil
  // true), which has no value.
  virtual void maybe_nil() {}

  void _zemro_call_glue_maybe(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    maybe(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_maybe<void> {
public:
  virtual ~_zemro_maybe() = default;

  // Called at the end of every maybe element.
  virtual void maybe() {}

  // Called in its place at the end of a nil maybe element (xsi:nil
  // true), which has no value.
  virtual void maybe_nil() {}

  void _zemro_call_glue_maybe(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    maybe();
  }
};

// Callback for narrow elements; X: the value their parser yields.
template <typename X>
class _zemro_narrow {
public:
  virtual ~_zemro_narrow() = default;

  // Called at the end of every narrow element with its value.
  virtual void narrow(const X&) {}

  void _zemro_call_glue_narrow(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    narrow(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_narrow<void> {
public:
  virtual ~_zemro_narrow() = default;

  // Called at the end of every narrow element.
  virtual void narrow() {}

  void _zemro_call_glue_narrow(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    narrow();
  }
};

// Callback for sealed elements; X: the value their parser yields.
template <typename X>
class _zemro_sealed {
public:
  virtual ~_zemro_sealed() = default;

  // Called at the end of every sealed element with its value.
  virtual void sealed(const X&) {}

  void _zemro_call_glue_sealed(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    sealed(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_sealed<void> {
public:
  virtual ~_zemro_sealed() = default;

  // Called at the end of every sealed element.
  virtual void sealed() {}

  void _zemro_call_glue_sealed(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    sealed();
  }
};

// Callback for strict elements; X: the value their parser yields.
template <typename X>
class _zemro_strict {
public:
  virtual ~_zemro_strict() = default;

  // Called at the end of every strict element with its value.
  virtual void strict(const X&) {}

  void _zemro_call_glue_strict(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    strict(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_strict<void> {
public:
  virtual ~_zemro_strict() = default;

  // Called at the end of every strict element.
  virtual void strict() {}

  void _zemro_call_glue_strict(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    strict();
  }
};

// Callback for closed elements; X: the value their parser yields.
template <typename X>
class _zemro_closed {
public:
  virtual ~_zemro_closed() = default;

  // Called at the end of every closed element with its value.
  virtual void closed(const X&) {}

  void _zemro_call_glue_closed(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    closed(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_closed<void> {
public:
  virtual ~_zemro_closed() = default;

  // Called at the end of every closed element.
  virtual void closed() {}

  void _zemro_call_glue_closed(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    closed();
  }
};

// Callback for number elements; X: the value their parser yields.
template <typename X>
class _zemro_number {
public:
  virtual ~_zemro_number() = default;

  // Called at the end of every number element with its value.
  virtual void number(const X&) {}

  // Called in its place at the end of a nil number element (xsi:nil
  // true), which has no value.
  virtual void number_nil() {}

  void _zemro_call_glue_number(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    number(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_number<void> {
public:
  virtual ~_zemro_number() = default;

  // Called at the end of every number element.
  virtual void number() {}

  // Called in its place at the end of a nil number element (xsi:nil
  // true), which has no value.
  virtual void number_nil() {}

  void _zemro_call_glue_number(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    number();
  }
};

// Callback for pinned elements; X: the value their parser yields.
template <typename X>
class _zemro_pinned {
public:
  virtual ~_zemro_pinned() = default;

  // Called at the end of every pinned element with its value.
  virtual void pinned(const X&) {}

  // Called in its place at the end of a nil pinned element (xsi:nil
  // true), which has no value.
  virtual void pinned_nil() {}

  void _zemro_call_glue_pinned(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    pinned(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_pinned<void> {
public:
  virtual ~_zemro_pinned() = default;

  // Called at the end of every pinned element.
  virtual void pinned() {}

  // Called in its place at the end of a nil pinned element (xsi:nil
  // true), which has no value.
  virtual void pinned_nil() {}

  void _zemro_call_glue_pinned(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    pinned();
  }
};

// Callback for outer elements; X: the value their parser yields.
template <typename X>
class _zemro_outer {
public:
  virtual ~_zemro_outer() = default;

  // Called at the end of every outer element with its value.
  virtual void outer(const X&) {}

  void _zemro_call_glue_outer(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    outer(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_outer<void> {
public:
  virtual ~_zemro_outer() = default;

  // Called at the end of every outer element.
  virtual void outer() {}

  void _zemro_call_glue_outer(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    outer();
  }
};

// The checks of the anonymous type of element 'checks', which the validating
// base runs.
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_names[] = {
    {"all", 3, "urn:checks", 10}, {"seq", 3, "urn:checks", 10},
    {"node", 4, "urn:checks", 10}, {"tree", 4, "urn:checks", 10},
    {"wild", 4, "urn:checks", 10}, {"attrs", 5, "urn:checks", 10},
    {"empty", 5, "urn:checks", 10}, {"maybe", 5, "urn:checks", 10},
    {"mixed", 5, "urn:checks", 10}, {"outer", 5, "urn:checks", 10},
    {"plain", 5, "urn:checks", 10}, {"price", 5, "urn:checks", 10},
    {"bounds", 6, "urn:checks", 10}, {"circle", 6, "urn:checks", 10},
    {"closed", 6, "urn:checks", 10}, {"narrow", 6, "urn:checks", 10},
    {"number", 6, "urn:checks", 10}, {"pinned", 6, "urn:checks", 10},
    {"sealed", 6, "urn:checks", 10}, {"square", 6, "urn:checks", 10},
    {"strict", 6, "urn:checks", 10}, {"derived", 7, "urn:checks", 10}};
inline constexpr unsigned char _model_simple[] = {
    0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 8, 0, 3, 7, 8, 0, 16, 0};
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_types[] = {
    {"all", 3, "urn:checks", 10}, {"seq", 3, "urn:checks", 10},
    {"node", 4, "urn:checks", 10}, {"tree", 4, "urn:checks", 10},
    {"wild", 4, "urn:checks", 10}, {"attrs", 5, "urn:checks", 10},
    {"empty", 5, "urn:checks", 10}, {"seq", 3, "urn:checks", 10},
    {"mixed", 5, "urn:checks", 10}, {"outer", 5, "urn:checks", 10},
    {"shape", 5, "urn:checks", 10}, {"price", 5, "urn:checks", 10},
    {"bounds", 6, "urn:checks", 10}, {"shape", 5, "urn:checks", 10},
    {"closed", 6, "urn:checks", 10}, {"narrow", 6, "urn:checks", 10},
    {"int", 3, "http://www.w3.org/2001/XMLSchema", 32},
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32},
    {"node", 4, "urn:checks", 10}, {"shape", 5, "urn:checks", 10},
    {"attrs", 5, "urn:checks", 10}, {"derived", 7, "urn:checks", 10}};
inline constexpr std::uint32_t _model_states[] = {
    0, 22};
inline constexpr zemro::cxx::parser::validating::transition _model_transitions[] = {
    {0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0},
    {9, 0}, {10, 0}, {11, 0}, {12, 0}, {13, 0}, {14, 0}, {15, 0}, {16, 0},
    {17, 0}, {18, 0}, {19, 0}, {20, 0}, {21, 0}};
inline constexpr unsigned char _model_final[] = {
    1};
inline constexpr zemro::cxx::parser::validating::automaton<char> _model_children = {
    _model_names, 22, _model_simple,
    nullptr, 0, false,
    _model_states, _model_transitions, _model_final, _model_types};
inline constexpr zemro::cxx::parser::validating::content_model<char> _model = {
    zemro::cxx::parser::validating::content_kind::element, &_model_children, nullptr, nullptr};

// The children of the anonymous type of element 'checks', as the layer below
// finds them.
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _child_names[] = {
    {"all", 3, "urn:checks", 10},
    {"seq", 3, "urn:checks", 10},
    {"node", 4, "urn:checks", 10},
    {"tree", 4, "urn:checks", 10},
    {"wild", 4, "urn:checks", 10},
    {"attrs", 5, "urn:checks", 10},
    {"empty", 5, "urn:checks", 10},
    {"maybe", 5, "urn:checks", 10},
    {"mixed", 5, "urn:checks", 10},
    {"outer", 5, "urn:checks", 10},
    {"plain", 5, "urn:checks", 10},
    {"price", 5, "urn:checks", 10},
    {"bounds", 6, "urn:checks", 10},
    {"circle", 6, "urn:checks", 10},
    {"closed", 6, "urn:checks", 10},
    {"narrow", 6, "urn:checks", 10},
    {"number", 6, "urn:checks", 10},
    {"pinned", 6, "urn:checks", 10},
    {"sealed", 6, "urn:checks", 10},
    {"square", 6, "urn:checks", 10},
    {"strict", 6, "urn:checks", 10},
    {"derived", 7, "urn:checks", 10}};

// Recognises the own children and attributes of the anonymous type of element
// 'checks' and hands their values to the callbacks.
// X1: seq (seq)
// X2: bounds (bounds)
// X3: all (all)
// X4: circle (shape)
// X5: square (shape)
// X6: plain (shape)
// X7: wild (wild)
// X8: mixed (mixed)
// X9: empty (empty)
// X10: price (price)
// X11: attrs (attrs)
// X12: node (node)
// X13: derived (derived)
// X14: tree (tree)
// X15: maybe (seq)
// X16: narrow (narrow)
// X17: sealed (node)
// X18: strict (attrs)
// X19: closed (closed)
// X20: number (xs:int)
// X21: pinned (xs:string)
// X22: outer (outer)
template <typename X1, typename X2, typename X3, typename X4, typename X5, typename X6, typename X7, typename X8, typename X9, typename X10, typename X11, typename X12, typename X13, typename X14, typename X15, typename X16, typename X17, typename X18, typename X19, typename X20, typename X21, typename X22>
class checks_type
    : public virtual zemro::cxx::parser::validating::complex_content<char>,
      public _zemro_seq<X1>,
      public _zemro_bounds<X2>,
      public _zemro_all<X3>,
      public _zemro_circle<X4>,
      public _zemro_square<X5>,
      public _zemro_plain<X6>,
      public _zemro_wild<X7>,
      public _zemro_mixed<X8>,
      public _zemro_empty<X9>,
      public _zemro_price<X10>,
      public _zemro_attrs<X11>,
      public _zemro_node<X12>,
      public _zemro_derived<X13>,
      public _zemro_tree<X14>,
      public _zemro_maybe<X15>,
      public _zemro_narrow<X16>,
      public _zemro_sealed<X17>,
      public _zemro_strict<X18>,
      public _zemro_closed<X19>,
      public _zemro_number<X20>,
      public _zemro_pinned<X21>,
      public _zemro_outer<X22> {
public:
  checks_type() : seq_parser_(nullptr), bounds_parser_(nullptr), all_parser_(nullptr), circle_parser_(nullptr), square_parser_(nullptr), plain_parser_(nullptr), wild_parser_(nullptr), mixed_parser_(nullptr), empty_parser_(nullptr), price_parser_(nullptr), attrs_parser_(nullptr), node_parser_(nullptr), derived_parser_(nullptr), tree_parser_(nullptr), maybe_parser_(nullptr), narrow_parser_(nullptr), sealed_parser_(nullptr), strict_parser_(nullptr), closed_parser_(nullptr), number_parser_(nullptr), pinned_parser_(nullptr), outer_parser_(nullptr) {}
  ~checks_type() override = default;

  // Not owned; p must outlive every parse that uses this skeleton.
  void seq_parser(zemro::cxx::parser::parser<X1, char>& p) {
    seq_parser_ = &p;
  }

  void bounds_parser(zemro::cxx::parser::parser<X2, char>& p) {
    bounds_parser_ = &p;
  }

  void all_parser(zemro::cxx::parser::parser<X3, char>& p) {
    all_parser_ = &p;
  }

  void circle_parser(zemro::cxx::parser::parser<X4, char>& p) {
    circle_parser_ = &p;
  }

  void square_parser(zemro::cxx::parser::parser<X5, char>& p) {
    square_parser_ = &p;
  }

  void plain_parser(zemro::cxx::parser::parser<X6, char>& p) {
    plain_parser_ = &p;
  }

  void wild_parser(zemro::cxx::parser::parser<X7, char>& p) {
    wild_parser_ = &p;
  }

  void mixed_parser(zemro::cxx::parser::parser<X8, char>& p) {
    mixed_parser_ = &p;
  }

  void empty_parser(zemro::cxx::parser::parser<X9, char>& p) {
    empty_parser_ = &p;
  }

  void price_parser(zemro::cxx::parser::parser<X10, char>& p) {
    price_parser_ = &p;
  }

  void attrs_parser(zemro::cxx::parser::parser<X11, char>& p) {
    attrs_parser_ = &p;
  }

  void node_parser(zemro::cxx::parser::parser<X12, char>& p) {
    node_parser_ = &p;
  }

  void derived_parser(zemro::cxx::parser::parser<X13, char>& p) {
    derived_parser_ = &p;
  }

  void tree_parser(zemro::cxx::parser::parser<X14, char>& p) {
    tree_parser_ = &p;
  }

  void maybe_parser(zemro::cxx::parser::parser<X15, char>& p) {
    maybe_parser_ = &p;
  }

  void narrow_parser(zemro::cxx::parser::parser<X16, char>& p) {
    narrow_parser_ = &p;
  }

  void sealed_parser(zemro::cxx::parser::parser<X17, char>& p) {
    sealed_parser_ = &p;
  }

  void strict_parser(zemro::cxx::parser::parser<X18, char>& p) {
    strict_parser_ = &p;
  }

  void closed_parser(zemro::cxx::parser::parser<X19, char>& p) {
    closed_parser_ = &p;
  }

  void number_parser(zemro::cxx::parser::parser<X20, char>& p) {
    number_parser_ = &p;
  }

  void pinned_parser(zemro::cxx::parser::parser<X21, char>& p) {
    pinned_parser_ = &p;
  }

  void outer_parser(zemro::cxx::parser::parser<X22, char>& p) {
    outer_parser_ = &p;
  }

  const zemro::cxx::parser::validating::content_model<char>* _content_model() const override {
    return &_model;
  }

  bool _start_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::validating::complex_content<char>;

    if (base::_start_element_impl(ns, n))
      return true;

    switch (zemro::cxx::parser::non_validating::find_name(_child_names, ns, n)) {
    case 0:
      return this->_choose_child(all_parser_);
    case 1:
      return this->_choose_child(seq_parser_);
    case 2:
      return this->_choose_child(node_parser_);
    case 3:
      return this->_choose_child(tree_parser_);
    case 4:
      return this->_choose_child(wild_parser_);
    case 5:
      return this->_choose_child(attrs_parser_);
    case 6:
      return this->_choose_child(empty_parser_);
    case 7:
      return this->_choose_child(maybe_parser_);
    case 8:
      return this->_choose_child(mixed_parser_);
    case 9:
      return this->_choose_child(outer_parser_);
    case 10:
      return this->_choose_child(plain_parser_);
    case 11:
      return this->_choose_child(price_parser_);
    case 12:
      return this->_choose_child(bounds_parser_);
    case 13:
      return this->_choose_child(circle_parser_);
    case 14:
      return this->_choose_child(closed_parser_);
    case 15:
      return this->_choose_child(narrow_parser_);
    case 16:
      return this->_choose_child(number_parser_);
    case 17:
      return this->_choose_child(pinned_parser_);
    case 18:
      return this->_choose_child(sealed_parser_);
    case 19:
      return this->_choose_child(square_parser_);
    case 20:
      return this->_choose_child(strict_parser_);
    case 21:
      return this->_choose_child(derived_parser_);
    }

    return false;
  }

  bool _end_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::validating::complex_content<char>;

    if (base::_end_element_impl(ns, n))
      return true;

    switch (zemro::cxx::parser::non_validating::find_name(_child_names, ns, n)) {
    case 0:
      if (all_parser_ != nullptr)
        this->_zemro_call_glue_all(all_parser_);
      return true;
    case 1:
      if (seq_parser_ != nullptr)
        this->_zemro_call_glue_seq(seq_parser_);
      return true;
    case 2:
      if (node_parser_ != nullptr)
        this->_zemro_call_glue_node(node_parser_);
      return true;
    case 3:
      if (tree_parser_ != nullptr)
        this->_zemro_call_glue_tree(tree_parser_);
      return true;
    case 4:
      if (wild_parser_ != nullptr)
        this->_zemro_call_glue_wild(wild_parser_);
      return true;
    case 5:
      if (attrs_parser_ != nullptr)
        this->_zemro_call_glue_attrs(attrs_parser_);
      return true;
    case 6:
      if (empty_parser_ != nullptr)
        this->_zemro_call_glue_empty(empty_parser_);
      return true;
    case 7:
      if (maybe_parser_ != nullptr) {
        if (this->context_.top().nil_)
          this->maybe_nil();
        else
          this->_zemro_call_glue_maybe(maybe_parser_);
      }
      return true;
    case 8:
      if (mixed_parser_ != nullptr)
        this->_zemro_call_glue_mixed(mixed_parser_);
      return true;
    case 9:
      if (outer_parser_ != nullptr)
        this->_zemro_call_glue_outer(outer_parser_);
      return true;
    case 10:
      if (plain_parser_ != nullptr)
        this->_zemro_call_glue_plain(plain_parser_);
      return true;
    case 11:
      if (price_parser_ != nullptr)
        this->_zemro_call_glue_price(price_parser_);
      return true;
    case 12:
      if (bounds_parser_ != nullptr)
        this->_zemro_call_glue_bounds(bounds_parser_);
      return true;
    case 13:
      if (circle_parser_ != nullptr)
        this->_zemro_call_glue_circle(circle_parser_);
      return true;
    case 14:
      if (closed_parser_ != nullptr)
        this->_zemro_call_glue_closed(closed_parser_);
      return true;
    case 15:
      if (narrow_parser_ != nullptr)
        this->_zemro_call_glue_narrow(narrow_parser_);
      return true;
    case 16:
      if (number_parser_ != nullptr) {
        if (this->context_.top().nil_)
          this->number_nil();
        else
          this->_zemro_call_glue_number(number_parser_);
      }
      return true;
    case 17:
      if (pinned_parser_ != nullptr) {
        if (this->context_.top().nil_)
          this->pinned_nil();
        else
          this->_zemro_call_glue_pinned(pinned_parser_);
      }
      return true;
    case 18:
      if (sealed_parser_ != nullptr)
        this->_zemro_call_glue_sealed(sealed_parser_);
      return true;
    case 19:
      if (square_parser_ != nullptr)
        this->_zemro_call_glue_square(square_parser_);
      return true;
    case 20:
      if (strict_parser_ != nullptr)
        this->_zemro_call_glue_strict(strict_parser_);
      return true;
    case 21:
      if (derived_parser_ != nullptr)
        this->_zemro_call_glue_derived(derived_parser_);
      return true;
    }

    return false;
  }

protected:
  zemro::cxx::parser::parser<X1, char>* seq_parser_;
  zemro::cxx::parser::parser<X2, char>* bounds_parser_;
  zemro::cxx::parser::parser<X3, char>* all_parser_;
  zemro::cxx::parser::parser<X4, char>* circle_parser_;
  zemro::cxx::parser::parser<X5, char>* square_parser_;
  zemro::cxx::parser::parser<X6, char>* plain_parser_;
  zemro::cxx::parser::parser<X7, char>* wild_parser_;
  zemro::cxx::parser::parser<X8, char>* mixed_parser_;
  zemro::cxx::parser::parser<X9, char>* empty_parser_;
  zemro::cxx::parser::parser<X10, char>* price_parser_;
  zemro::cxx::parser::parser<X11, char>* attrs_parser_;
  zemro::cxx::parser::parser<X12, char>* node_parser_;
  zemro::cxx::parser::parser<X13, char>* derived_parser_;
  zemro::cxx::parser::parser<X14, char>* tree_parser_;
  zemro::cxx::parser::parser<X15, char>* maybe_parser_;
  zemro::cxx::parser::parser<X16, char>* narrow_parser_;
  zemro::cxx::parser::parser<X17, char>* sealed_parser_;
  zemro::cxx::parser::parser<X18, char>* strict_parser_;
  zemro::cxx::parser::parser<X19, char>* closed_parser_;
  zemro::cxx::parser::parser<X20, char>* number_parser_;
  zemro::cxx::parser::parser<X21, char>* pinned_parser_;
  zemro::cxx::parser::parser<X22, char>* outer_parser_;
};

} // namespace _zemro_checks_type

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the anonymous type of element
// 'checks'.
// X: the element's own value, which post() returns
// X1: seq (seq)
// X2: bounds (bounds)
// X3: all (all)
// X4: circle (shape)
// X5: square (shape)
// X6: plain (shape)
// X7: wild (wild)
// X8: mixed (mixed)
// X9: empty (empty)
// X10: price (price)
// X11: attrs (attrs)
// X12: node (node)
// X13: derived (derived)
// X14: tree (tree)
// X15: maybe (seq)
// X16: narrow (narrow)
// X17: sealed (node)
// X18: strict (attrs)
// X19: closed (closed)
// X20: number (xs:int)
// X21: pinned (xs:string)
// X22: outer (outer)
template <typename X = void,
          typename X1 = void,
          typename X2 = void,
          typename X3 = void,
          typename X4 = void,
          typename X5 = void,
          typename X6 = void,
          typename X7 = void,
          typename X8 = void,
          typename X9 = void,
          typename X10 = void,
          typename X11 = void,
          typename X12 = void,
          typename X13 = void,
          typename X14 = void,
          typename X15 = void,
          typename X16 = void,
          typename X17 = void,
          typename X18 = void,
          typename X19 = void,
          typename X20 = int,
          typename X21 = std::string,
          typename X22 = void>
class checks_type : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_checks_type::checks_type<X1, X2, X3, X4, X5, X6, X7, X8, X9, X10, X11, X12, X13, X14, X15, X16, X17, X18, X19, X20, X21, X22> {
public:
  ~checks_type() override = default;
};

namespace _zemro_seq {

// Callback for a elements; X: the value their parser yields.
template <typename X>
class _zemro_a {
public:
  virtual ~_zemro_a() = default;

  // Called at the end of every a element with its value.
  virtual void a(const X&) {}

  void _zemro_call_glue_a(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    a(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_a<void> {
public:
  virtual ~_zemro_a() = default;

  // Called at the end of every a element.
  virtual void a() {}

  void _zemro_call_glue_a(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    a();
  }
};

// Callback for b elements; X: the value their parser yields.
template <typename X>
class _zemro_b {
public:
  virtual ~_zemro_b() = default;

  // Called at the end of every b element with its value.
  virtual void b(const X&) {}

  void _zemro_call_glue_b(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    b(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_b<void> {
public:
  virtual ~_zemro_b() = default;

  // Called at the end of every b element.
  virtual void b() {}

  void _zemro_call_glue_b(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    b();
  }
};

// Callback for c elements; X: the value their parser yields.
template <typename X>
class _zemro_c {
public:
  virtual ~_zemro_c() = default;

  // Called at the end of every c element with its value.
  virtual void c(const X&) {}

  void _zemro_call_glue_c(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    c(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_c<void> {
public:
  virtual ~_zemro_c() = default;

  // Called at the end of every c element.
  virtual void c() {}

  void _zemro_call_glue_c(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    c();
  }
};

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

// Callback for e elements; X: the value their parser yields.
template <typename X>
class _zemro_e {
public:
  virtual ~_zemro_e() = default;

  // Called at the end of every e element with its value.
  virtual void e(const X&) {}

  void _zemro_call_glue_e(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    e(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_e<void> {
public:
  virtual ~_zemro_e() = default;

  // Called at the end of every e element.
  virtual void e() {}

  void _zemro_call_glue_e(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    e();
  }
};

// The checks of the type 'seq', which the validating base runs.
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_names[] = {
    {"a", 1, "urn:checks", 10}, {"b", 1, "urn:checks", 10},
    {"c", 1, "urn:checks", 10}, {"d", 1, "urn:checks", 10},
    {"e", 1, "urn:checks", 10}};
inline constexpr unsigned char _model_simple[] = {
    1, 1, 1, 1, 1};
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_types[] = {
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32},
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32},
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32},
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32},
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32}};
inline constexpr std::uint32_t _model_states[] = {
    0, 1, 3, 4, 6, 6};
inline constexpr zemro::cxx::parser::validating::transition _model_transitions[] = {
    {0, 1}, {1, 2}, {2, 3}, {4, 4}, {3, 2}, {4, 4}};
inline constexpr unsigned char _model_final[] = {
    0, 0, 1, 1, 1};
inline constexpr zemro::cxx::parser::validating::automaton<char> _model_children = {
    _model_names, 5, _model_simple,
    nullptr, 0, false,
    _model_states, _model_transitions, _model_final, _model_types};
inline constexpr zemro::cxx::parser::validating::content_model<char> _model = {
    zemro::cxx::parser::validating::content_kind::element, &_model_children, nullptr, nullptr};
inline constexpr zemro::cxx::parser::validating::type_step<char> _type_bases[] = {
    {"anyType", 7, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction}};
inline constexpr zemro::cxx::parser::validating::type_entry<char> _type = {
    "seq", 3, "urn:checks", 10, false, false, 0,
    _type_bases, 1, &_model};
inline const zemro::cxx::parser::validating::type_registration<char> _type_registered{_type};

// Recognises the own children and attributes of the type 'seq' and hands their
// values to the callbacks.
// X1: a (xs:string)
// X2: b (xs:string)
// X3: c (xs:string)
// X4: d (xs:string)
// X5: e (xs:string)
template <typename X1, typename X2, typename X3, typename X4, typename X5>
class seq
    : public virtual zemro::cxx::parser::validating::complex_content<char>,
      public _zemro_a<X1>,
      public _zemro_b<X2>,
      public _zemro_c<X3>,
      public _zemro_d<X4>,
      public _zemro_e<X5> {
public:
  seq() : a_parser_(nullptr), b_parser_(nullptr), c_parser_(nullptr), d_parser_(nullptr), e_parser_(nullptr) {}
  ~seq() override = default;

  // Not owned; p must outlive every parse that uses this skeleton.
  void a_parser(zemro::cxx::parser::parser<X1, char>& p) {
    a_parser_ = &p;
  }

  void b_parser(zemro::cxx::parser::parser<X2, char>& p) {
    b_parser_ = &p;
  }

  void c_parser(zemro::cxx::parser::parser<X3, char>& p) {
    c_parser_ = &p;
  }

  void d_parser(zemro::cxx::parser::parser<X4, char>& p) {
    d_parser_ = &p;
  }

  void e_parser(zemro::cxx::parser::parser<X5, char>& p) {
    e_parser_ = &p;
  }

  const zemro::cxx::parser::validating::content_model<char>* _content_model() const override {
    return &_model;
  }

  bool _start_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::validating::complex_content<char>;

    if (base::_start_element_impl(ns, n))
      return true;

    if (n == "a" && ns == "urn:checks") {
      this->context_.top().parser_ = a_parser_;
      if (a_parser_ != nullptr)
        a_parser_->pre();
      return true;
    }

    if (n == "b" && ns == "urn:checks") {
      this->context_.top().parser_ = b_parser_;
      if (b_parser_ != nullptr)
        b_parser_->pre();
      return true;
    }

    if (n == "c" && ns == "urn:checks") {
      this->context_.top().parser_ = c_parser_;
      if (c_parser_ != nullptr)
        c_parser_->pre();
      return true;
    }

    if (n == "d" && ns == "urn:checks") {
      this->context_.top().parser_ = d_parser_;
      if (d_parser_ != nullptr)
        d_parser_->pre();
      return true;
    }

    if (n == "e" && ns == "urn:checks") {
      this->context_.top().parser_ = e_parser_;
      if (e_parser_ != nullptr)
        e_parser_->pre();
      return true;
    }

    return false;
  }

  bool _end_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::validating::complex_content<char>;

    if (base::_end_element_impl(ns, n))
      return true;

    if (n == "a" && ns == "urn:checks") {
      if (a_parser_ != nullptr)
        this->_zemro_call_glue_a(a_parser_);
      return true;
    }

    if (n == "b" && ns == "urn:checks") {
      if (b_parser_ != nullptr)
        this->_zemro_call_glue_b(b_parser_);
      return true;
    }

    if (n == "c" && ns == "urn:checks") {
      if (c_parser_ != nullptr)
        this->_zemro_call_glue_c(c_parser_);
      return true;
    }

    if (n == "d" && ns == "urn:checks") {
      if (d_parser_ != nullptr)
        this->_zemro_call_glue_d(d_parser_);
      return true;
    }

    if (n == "e" && ns == "urn:checks") {
      if (e_parser_ != nullptr)
        this->_zemro_call_glue_e(e_parser_);
      return true;
    }

    return false;
  }

protected:
  zemro::cxx::parser::parser<X1, char>* a_parser_;
  zemro::cxx::parser::parser<X2, char>* b_parser_;
  zemro::cxx::parser::parser<X3, char>* c_parser_;
  zemro::cxx::parser::parser<X4, char>* d_parser_;
  zemro::cxx::parser::parser<X5, char>* e_parser_;
};

} // namespace _zemro_seq

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the type 'seq'.
// X: the element's own value, which post() returns
// X1: a (xs:string)
// X2: b (xs:string)
// X3: c (xs:string)
// X4: d (xs:string)
// X5: e (xs:string)
template <typename X = void,
          typename X1 = std::string,
          typename X2 = std::string,
          typename X3 = std::string,
          typename X4 = std::string,
          typename X5 = std::string>
class seq : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_seq::seq<X1, X2, X3, X4, X5> {
public:
  ~seq() override = default;
};

namespace _zemro_bounds {

// Callback for x elements; X: the value their parser yields.
template <typename X>
class _zemro_x {
public:
  virtual ~_zemro_x() = default;

  // Called at the end of every x element with its value.
  virtual void x(const X&) {}

  void _zemro_call_glue_x(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    x(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_x<void> {
public:
  virtual ~_zemro_x() = default;

  // Called at the end of every x element.
  virtual void x() {}

  void _zemro_call_glue_x(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    x();
  }
};

// Callback for y elements; X: the value their parser yields.
template <typename X>
class _zemro_y {
public:
  virtual ~_zemro_y() = default;

  // Called at the end of every y element with its value.
  virtual void y(const X&) {}

  void _zemro_call_glue_y(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    y(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_y<void> {
public:
  virtual ~_zemro_y() = default;

  // Called at the end of every y element.
  virtual void y() {}

  void _zemro_call_glue_y(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    y();
  }
};

// The checks of the type 'bounds', which the validating base runs.
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_names[] = {
    {"x", 1, "urn:checks", 10}, {"y", 1, "urn:checks", 10}};
inline constexpr unsigned char _model_simple[] = {
    1, 1};
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_types[] = {
    {"int", 3, "http://www.w3.org/2001/XMLSchema", 32},
    {"int", 3, "http://www.w3.org/2001/XMLSchema", 32}};
inline constexpr std::uint32_t _model_states[] = {
    0, 1, 2, 4, 5, 6};
inline constexpr zemro::cxx::parser::validating::transition _model_transitions[] = {
    {0, 1}, {0, 2}, {0, 3}, {1, 4}, {1, 4}, {1, 4}};
inline constexpr unsigned char _model_final[] = {
    0, 0, 1, 1, 1};
inline constexpr zemro::cxx::parser::validating::counter_bounds _model_counter_bounds[] = {
    {0, 40}};
inline constexpr zemro::cxx::parser::validating::counter_action _model_counter_actions[] = {
    {0, zemro::cxx::parser::validating::counter_op::enter},
    {0, zemro::cxx::parser::validating::counter_op::repeat},
    {0, zemro::cxx::parser::validating::counter_op::enter},
    {0, zemro::cxx::parser::validating::counter_op::repeat},
    {0, zemro::cxx::parser::validating::counter_op::repeat},
    {0, zemro::cxx::parser::validating::counter_op::leave}};
inline constexpr std::uint32_t _model_counter_moves[] = {
    0, 0, 0, 0, 2, 4, 5};
inline constexpr std::uint32_t _model_counter_ends[] = {
    5, 5, 5, 5, 5, 6};
inline constexpr zemro::cxx::parser::validating::counter_tables _model_counters = {
    _model_counter_bounds, 1, _model_counter_moves, _model_counter_ends,
    _model_counter_actions};
inline constexpr zemro::cxx::parser::validating::automaton<char> _model_children = {
    _model_names, 2, _model_simple,
    nullptr, 0, false,
    _model_states, _model_transitions, _model_final, _model_types,
    &_model_counters};
inline constexpr zemro::cxx::parser::validating::content_model<char> _model = {
    zemro::cxx::parser::validating::content_kind::element, &_model_children, nullptr, nullptr};
inline constexpr zemro::cxx::parser::validating::type_step<char> _type_bases[] = {
    {"anyType", 7, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction}};
inline constexpr zemro::cxx::parser::validating::type_entry<char> _type = {
    "bounds", 6, "urn:checks", 10, false, false, 0,
    _type_bases, 1, &_model};
inline const zemro::cxx::parser::validating::type_registration<char> _type_registered{_type};

// Recognises the own children and attributes of the type 'bounds' and hands
// their values to the callbacks.
// X1: x (xs:int); X2: y (xs:int).
template <typename X1, typename X2>
class bounds
    : public virtual zemro::cxx::parser::validating::complex_content<char>,
      public _zemro_x<X1>,
      public _zemro_y<X2> {
public:
  bounds() : x_parser_(nullptr), y_parser_(nullptr) {}
  ~bounds() override = default;

  // Not owned; p must outlive every parse that uses this skeleton.
  void x_parser(zemro::cxx::parser::parser<X1, char>& p) {
    x_parser_ = &p;
  }

  void y_parser(zemro::cxx::parser::parser<X2, char>& p) {
    y_parser_ = &p;
  }

  const zemro::cxx::parser::validating::content_model<char>* _content_model() const override {
    return &_model;
  }

  bool _start_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::validating::complex_content<char>;

    if (base::_start_element_impl(ns, n))
      return true;

    if (n == "x" && ns == "urn:checks") {
      this->context_.top().parser_ = x_parser_;
      if (x_parser_ != nullptr)
        x_parser_->pre();
      return true;
    }

    if (n == "y" && ns == "urn:checks") {
      this->context_.top().parser_ = y_parser_;
      if (y_parser_ != nullptr)
        y_parser_->pre();
      return true;
    }

    return false;
  }

  bool _end_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::validating::complex_content<char>;

    if (base::_end_element_impl(ns, n))
      return true;

    if (n == "x" && ns == "urn:checks") {
      if (x_parser_ != nullptr)
        this->_zemro_call_glue_x(x_parser_);
      return true;
    }

    if (n == "y" && ns == "urn:checks") {
      if (y_parser_ != nullptr)
        this->_zemro_call_glue_y(y_parser_);
      return true;
    }

    return false;
  }

protected:
  zemro::cxx::parser::parser<X1, char>* x_parser_;
  zemro::cxx::parser::parser<X2, char>* y_parser_;
};

} // namespace _zemro_bounds

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the type 'bounds'.
// X: the element's own value, which post() returns
// X1: x (xs:int)
// X2: y (xs:int)
template <typename X = void, typename X1 = int, typename X2 = int>
class bounds : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_bounds::bounds<X1, X2> {
public:
  ~bounds() override = default;
};

namespace _zemro_all {

// Callback for p elements; X: the value their parser yields.
template <typename X>
class _zemro_p {
public:
  virtual ~_zemro_p() = default;

  // Called at the end of every p element with its value.
  virtual void p(const X&) {}

  void _zemro_call_glue_p(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    this->p(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_p<void> {
public:
  virtual ~_zemro_p() = default;

  // Called at the end of every p element.
  virtual void p() {}

  void _zemro_call_glue_p(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    this->p();
  }
};

// Callback for q elements; X: the value their parser yields.
template <typename X>
class _zemro_q {
public:
  virtual ~_zemro_q() = default;

  // Called at the end of every q element with its value.
  virtual void q(const X&) {}

  void _zemro_call_glue_q(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    q(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_q<void> {
public:
  virtual ~_zemro_q() = default;

  // Called at the end of every q element.
  virtual void q() {}

  void _zemro_call_glue_q(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    q();
  }
};

// The checks of the type 'all', which the validating base runs.
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_names[] = {
    {"p", 1, "urn:checks", 10}, {"q", 1, "urn:checks", 10}};
inline constexpr unsigned char _model_simple[] = {
    1, 1};
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_types[] = {
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32},
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32}};
inline constexpr unsigned char _model_members[] = {
    0, 1};
inline constexpr unsigned char _model_required[] = {
    1, 0};
inline constexpr zemro::cxx::parser::validating::all_group<char> _model_all = {
    _model_names, 2, _model_members, _model_simple, _model_required, 2, false, _model_types};
inline constexpr zemro::cxx::parser::validating::content_model<char> _model = {
    zemro::cxx::parser::validating::content_kind::element, nullptr, &_model_all, nullptr};
inline constexpr zemro::cxx::parser::validating::type_step<char> _type_bases[] = {
    {"anyType", 7, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction}};
inline constexpr zemro::cxx::parser::validating::type_entry<char> _type = {
    "all", 3, "urn:checks", 10, false, false, 0,
    _type_bases, 1, &_model};
inline const zemro::cxx::parser::validating::type_registration<char> _type_registered{_type};

// Recognises the own children and attributes of the type 'all' and hands their
// values to the callbacks.
// X1: p (xs:string); X2: q (xs:string).
template <typename X1, typename X2>
class all
    : public virtual zemro::cxx::parser::validating::complex_content<char>,
      public _zemro_p<X1>,
      public _zemro_q<X2> {
public:
  all() : p_parser_(nullptr), q_parser_(nullptr) {}
  ~all() override = default;

  // Not owned; p must outlive every parse that uses this skeleton.
  void p_parser(zemro::cxx::parser::parser<X1, char>& p) {
    p_parser_ = &p;
  }

  void q_parser(zemro::cxx::parser::parser<X2, char>& p) {
    q_parser_ = &p;
  }

  const zemro::cxx::parser::validating::content_model<char>* _content_model() const override {
    return &_model;
  }

  bool _start_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::validating::complex_content<char>;

    if (base::_start_element_impl(ns, n))
      return true;

    if (n == "p" && ns == "urn:checks") {
      this->context_.top().parser_ = p_parser_;
      if (p_parser_ != nullptr)
        p_parser_->pre();
      return true;
    }

    if (n == "q" && ns == "urn:checks") {
      this->context_.top().parser_ = q_parser_;
      if (q_parser_ != nullptr)
        q_parser_->pre();
      return true;
    }

    return false;
  }

  bool _end_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::validating::complex_content<char>;

    if (base::_end_element_impl(ns, n))
      return true;

    if (n == "p" && ns == "urn:checks") {
      if (p_parser_ != nullptr)
        this->_zemro_call_glue_p(p_parser_);
      return true;
    }

    if (n == "q" && ns == "urn:checks") {
      if (q_parser_ != nullptr)
        this->_zemro_call_glue_q(q_parser_);
      return true;
    }

    return false;
  }

protected:
  zemro::cxx::parser::parser<X1, char>* p_parser_;
  zemro::cxx::parser::parser<X2, char>* q_parser_;
};

} // namespace _zemro_all

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the type 'all'.
// X: the element's own value, which post() returns
// X1: p (xs:string)
// X2: q (xs:string)
template <typename X = void,
          typename X1 = std::string,
          typename X2 = std::string>
class all : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_all::all<X1, X2> {
public:
  ~all() override = default;
};

namespace _zemro_shape {

// Callback for the size attribute.
class _zemro_size {
public:
  virtual ~_zemro_size() = default;

  // Called with the value of every size attribute.
  virtual void size(const int&) {}

  void _zemro_call_glue_size(const zemro::cxx::parser::ro_string<char>& v) {
    size(zemro::cxx::parser::non_validating::attribute_value(size_parser_, v));
  }

protected:
  ::xml_schema::int_ size_parser_;
};

// The checks of the type 'shape', which the validating base runs.
inline constexpr std::uint32_t _model_states[] = {
    0, 0};
inline constexpr unsigned char _model_final[] = {
    1};
inline constexpr zemro::cxx::parser::validating::automaton<char> _model_children = {
    nullptr, 0, nullptr,
    nullptr, 0, false,
    _model_states, nullptr, _model_final, nullptr};
inline constexpr zemro::cxx::parser::validating::attribute_check<char> _model_attribute_checks[] = {
    {"size", 4, "", 0, false,
     zemro::cxx::parser::validating::value_constraint::none, zemro::cxx::parser::validating::whitespace_rule::collapse, "", 0,
     zemro::cxx::parser::validating::id_kind::none}};
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_attribute_names[] = {
    {"size", 4, "", 0}};
inline constexpr std::uint32_t _model_attribute_index[] = {
    0};
inline constexpr zemro::cxx::parser::validating::attribute_set<char> _model_attributes = {
    _model_attribute_checks, 1, _model_attribute_names, _model_attribute_index, nullptr};
inline constexpr zemro::cxx::parser::validating::content_model<char> _model = {
    zemro::cxx::parser::validating::content_kind::empty, &_model_children, nullptr, &_model_attributes};
inline constexpr zemro::cxx::parser::validating::type_step<char> _type_bases[] = {
    {"anyType", 7, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction}};
inline constexpr zemro::cxx::parser::validating::type_entry<char> _type = {
    "shape", 5, "urn:checks", 10, false, false, 0,
    _type_bases, 1, &_model};
inline const zemro::cxx::parser::validating::type_registration<char> _type_registered{_type};

// Recognises the own children and attributes of the type 'shape' and hands
// their values to the callbacks.
class shape
    : public virtual zemro::cxx::parser::validating::complex_content<char>,
      public _zemro_size {
public:
  ~shape() override = default;

  const zemro::cxx::parser::validating::content_model<char>* _content_model() const override {
    return &_model;
  }

  bool _attribute_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n,
      const zemro::cxx::parser::ro_string<char>& v) override {
    using base = zemro::cxx::parser::validating::complex_content<char>;

    if (base::_attribute_impl(ns, n, v))
      return true;

    if (n == "size" && ns.empty()) {
      this->_zemro_call_glue_size(v);
      return true;
    }

    return false;
  }
};

} // namespace _zemro_shape

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the type 'shape'.
// X: the element's own value, which post() returns.
template <typename X = void>
class shape : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_shape::shape {
public:
  ~shape() override = default;
};

namespace _zemro_wild {

// Callback for end elements; X: the value their parser yields.
template <typename X>
class _zemro_end {
public:
  virtual ~_zemro_end() = default;

  // Called at the end of every end element with its value.
  virtual void end(const X&) {}

  void _zemro_call_glue_end(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    end(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_end<void> {
public:
  virtual ~_zemro_end() = default;

  // Called at the end of every end element.
  virtual void end() {}

  void _zemro_call_glue_end(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    end();
  }
};

// The checks of the type 'wild', which the validating base runs.
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_names[] = {
    {"end", 3, "urn:checks", 10}};
inline constexpr unsigned char _model_simple[] = {
    1};
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_types[] = {
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32}};
inline constexpr zemro::cxx::parser::validating::namespace_entry<char> _model_classes[] = {
    {"", 0}, {"urn:checks", 10}, {"urn:x", 5}, {"urn:y", 5}};
inline constexpr std::uint32_t _model_states[] = {
    0, 4, 8, 11, 11, 12};
inline constexpr zemro::cxx::parser::validating::transition _model_transitions[] = {
    {0, 1}, {3, 0}, {4, 0}, {5, 0}, {1, 2}, {2, 3}, {3, 4}, {4, 4}, {2, 3},
    {3, 4}, {4, 4}, {2, 3}};
inline constexpr unsigned char _model_final[] = {
    0, 1, 1, 1, 1};
inline constexpr zemro::cxx::parser::validating::automaton<char> _model_children = {
    _model_names, 1, _model_simple,
    _model_classes, 4, true,
    _model_states, _model_transitions, _model_final, _model_types};
inline constexpr zemro::cxx::parser::validating::content_model<char> _model = {
    zemro::cxx::parser::validating::content_kind::element, &_model_children, nullptr, nullptr};
inline constexpr zemro::cxx::parser::validating::type_step<char> _type_bases[] = {
    {"anyType", 7, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction}};
inline constexpr zemro::cxx::parser::validating::type_entry<char> _type = {
    "wild", 4, "urn:checks", 10, false, false, 0,
    _type_bases, 1, &_model};
inline const zemro::cxx::parser::validating::type_registration<char> _type_registered{_type};

// Recognises the own children and attributes of the type 'wild' and hands their
// values to the callbacks.
// X1: end (xs:string).
template <typename X1>
class wild
    : public virtual zemro::cxx::parser::validating::complex_content<char>,
      public _zemro_end<X1> {
public:
  wild() : end_parser_(nullptr) {}
  ~wild() override = default;

  // Not owned; p must outlive every parse that uses this skeleton.
  void end_parser(zemro::cxx::parser::parser<X1, char>& p) {
    end_parser_ = &p;
  }

  const zemro::cxx::parser::validating::content_model<char>* _content_model() const override {
    return &_model;
  }

  bool _start_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::validating::complex_content<char>;

    if (base::_start_element_impl(ns, n))
      return true;

    if (n == "end" && ns == "urn:checks") {
      this->context_.top().parser_ = end_parser_;
      if (end_parser_ != nullptr)
        end_parser_->pre();
      return true;
    }

    return false;
  }

  bool _end_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::validating::complex_content<char>;

    if (base::_end_element_impl(ns, n))
      return true;

    if (n == "end" && ns == "urn:checks") {
      if (end_parser_ != nullptr)
        this->_zemro_call_glue_end(end_parser_);
      return true;
    }

    return false;
  }

protected:
  zemro::cxx::parser::parser<X1, char>* end_parser_;
};

} // namespace _zemro_wild

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the type 'wild'.
// X: the element's own value, which post() returns; X1: end (xs:string).
template <typename X = void, typename X1 = std::string>
class wild : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_wild::wild<X1> {
public:
  ~wild() override = default;
};

namespace _zemro_mixed {

// Callback for i elements; X: the value their parser yields.
template <typename X>
class _zemro_i {
public:
  virtual ~_zemro_i() = default;

  // Called at the end of every i element with its value.
  virtual void i(const X&) {}

  void _zemro_call_glue_i(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    i(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_i<void> {
public:
  virtual ~_zemro_i() = default;

  // Called at the end of every i element.
  virtual void i() {}

  void _zemro_call_glue_i(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    i();
  }
};

// Callback for the text between the children (mixed content).
class _zemro_text {
public:
  virtual ~_zemro_text() = default;

  // Called with each piece of text, possibly several per run; the
  // view is valid only during the call.
  virtual void text(const zemro::cxx::parser::ro_string<char>&) {}
};

// The checks of the type 'mixed', which the validating base runs.
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_names[] = {
    {"i", 1, "urn:checks", 10}};
inline constexpr unsigned char _model_simple[] = {
    1};
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_types[] = {
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32}};
inline constexpr std::uint32_t _model_states[] = {
    0, 1};
inline constexpr zemro::cxx::parser::validating::transition _model_transitions[] = {
    {0, 0}};
inline constexpr unsigned char _model_final[] = {
    1};
inline constexpr zemro::cxx::parser::validating::automaton<char> _model_children = {
    _model_names, 1, _model_simple,
    nullptr, 0, false,
    _model_states, _model_transitions, _model_final, _model_types};
inline constexpr zemro::cxx::parser::validating::content_model<char> _model = {
    zemro::cxx::parser::validating::content_kind::mixed, &_model_children, nullptr, nullptr};
inline constexpr zemro::cxx::parser::validating::type_step<char> _type_bases[] = {
    {"anyType", 7, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction}};
inline constexpr zemro::cxx::parser::validating::type_entry<char> _type = {
    "mixed", 5, "urn:checks", 10, false, false, 0,
    _type_bases, 1, &_model};
inline const zemro::cxx::parser::validating::type_registration<char> _type_registered{_type};

// Recognises the own children and attributes of the type 'mixed' and hands
// their values to the callbacks.
// X1: i (xs:string).
template <typename X1>
class mixed
    : public virtual zemro::cxx::parser::validating::complex_content<char>,
      public _zemro_i<X1>,
      public _zemro_text {
public:
  mixed() : i_parser_(nullptr) {}
  ~mixed() override = default;

  // Not owned; p must outlive every parse that uses this skeleton.
  void i_parser(zemro::cxx::parser::parser<X1, char>& p) {
    i_parser_ = &p;
  }

  const zemro::cxx::parser::validating::content_model<char>* _content_model() const override {
    return &_model;
  }

  bool _start_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::validating::complex_content<char>;

    if (base::_start_element_impl(ns, n))
      return true;

    if (n == "i" && ns == "urn:checks") {
      this->context_.top().parser_ = i_parser_;
      if (i_parser_ != nullptr)
        i_parser_->pre();
      return true;
    }

    return false;
  }

  bool _end_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::validating::complex_content<char>;

    if (base::_end_element_impl(ns, n))
      return true;

    if (n == "i" && ns == "urn:checks") {
      if (i_parser_ != nullptr)
        this->_zemro_call_glue_i(i_parser_);
      return true;
    }

    return false;
  }

  bool _characters_impl(const zemro::cxx::parser::ro_string<char>& s) override {
    this->text(s);
    return true;
  }

protected:
  zemro::cxx::parser::parser<X1, char>* i_parser_;
};

} // namespace _zemro_mixed

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the type 'mixed'.
// X: the element's own value, which post() returns; X1: i (xs:string).
template <typename X = void, typename X1 = std::string>
class mixed : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_mixed::mixed<X1> {
public:
  ~mixed() override = default;
};

namespace _zemro_empty {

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
  ::xml_schema::int_ n_parser_;
};

// The checks of the type 'empty', which the validating base runs.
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
    zemro::cxx::parser::validating::content_kind::empty, &_model_children, nullptr, &_model_attributes};
inline constexpr zemro::cxx::parser::validating::type_step<char> _type_bases[] = {
    {"anyType", 7, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction}};
inline constexpr zemro::cxx::parser::validating::type_entry<char> _type = {
    "empty", 5, "urn:checks", 10, false, false, 0,
    _type_bases, 1, &_model};
inline const zemro::cxx::parser::validating::type_registration<char> _type_registered{_type};

// Recognises the own children and attributes of the type 'empty' and hands
// their values to the callbacks.
class empty
    : public virtual zemro::cxx::parser::validating::complex_content<char>,
      public _zemro_n {
public:
  ~empty() override = default;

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
};

} // namespace _zemro_empty

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the type 'empty'.
// X: the element's own value, which post() returns.
template <typename X = void>
class empty : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_empty::empty {
public:
  ~empty() override = default;
};

namespace _zemro_price {

// Callback for the currency attribute.
class _zemro_currency {
public:
  virtual ~_zemro_currency() = default;

  // Called with the value of every currency attribute.
  virtual void currency(const std::string&) {}

  void _zemro_call_glue_currency(const zemro::cxx::parser::ro_string<char>& v) {
    currency(zemro::cxx::parser::non_validating::attribute_value(currency_parser_, v));
  }

protected:
  ::xml_schema::string currency_parser_;
};

// Callback for the element's own value.
class _zemro_value {
public:
  virtual ~_zemro_value() = default;

  // Called at the end of the element with its text's value.
  virtual void value(const zemro::cxx::parser::decimal&) {}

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
  ::xml_schema::decimal value_parser_;
};

// The checks of the type 'price', which the validating base runs.
inline constexpr std::uint32_t _model_states[] = {
    0, 0};
inline constexpr unsigned char _model_final[] = {
    1};
inline constexpr zemro::cxx::parser::validating::automaton<char> _model_children = {
    nullptr, 0, nullptr,
    nullptr, 0, false,
    _model_states, nullptr, _model_final, nullptr};
inline constexpr zemro::cxx::parser::validating::attribute_check<char> _model_attribute_checks[] = {
    {"currency", 8, "", 0, false,
     zemro::cxx::parser::validating::value_constraint::default_value, zemro::cxx::parser::validating::whitespace_rule::preserve, "EUR", 3,
     zemro::cxx::parser::validating::id_kind::none}};
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_attribute_names[] = {
    {"currency", 8, "", 0}};
inline constexpr std::uint32_t _model_attribute_index[] = {
    0};
inline constexpr zemro::cxx::parser::validating::attribute_set<char> _model_attributes = {
    _model_attribute_checks, 1, _model_attribute_names, _model_attribute_index, nullptr};
inline constexpr zemro::cxx::parser::validating::content_model<char> _model = {
    zemro::cxx::parser::validating::content_kind::simple, &_model_children, nullptr, &_model_attributes};
inline constexpr zemro::cxx::parser::validating::type_step<char> _type_bases[] = {
    {"decimal", 7, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_extension},
    {"anySimpleType", 13, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction},
    {"anyType", 7, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction}};
inline constexpr zemro::cxx::parser::validating::type_entry<char> _type = {
    "price", 5, "urn:checks", 10, false, false, 0,
    _type_bases, 3, &_model};
inline const zemro::cxx::parser::validating::type_registration<char> _type_registered{_type};

// Recognises the own children and attributes of the type 'price' and hands
// their values to the callbacks.
class price
    : public virtual zemro::cxx::parser::validating::complex_content<char>,
      public _zemro_currency,
      public _zemro_value {
public:
  ~price() override = default;

  const zemro::cxx::parser::validating::content_model<char>* _content_model() const override {
    return &_model;
  }

  bool _attribute_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n,
      const zemro::cxx::parser::ro_string<char>& v) override {
    using base = zemro::cxx::parser::validating::complex_content<char>;

    if (base::_attribute_impl(ns, n, v))
      return true;

    if (n == "currency" && ns.empty()) {
      this->_zemro_call_glue_currency(v);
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

} // namespace _zemro_price

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the type 'price'.
// X: the element's own value, which post() returns.
template <typename X = void>
class price : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_price::price {
public:
  ~price() override = default;
};

namespace _zemro_attrs {

// Callback for the id attribute.
class _zemro_id {
public:
  virtual ~_zemro_id() = default;

  // Called with the value of every id attribute.
  virtual void id(const std::string&) {}

  void _zemro_call_glue_id(const zemro::cxx::parser::ro_string<char>& v) {
    id(zemro::cxx::parser::non_validating::attribute_value(id_parser_, v));
  }

protected:
  ::xml_schema::string id_parser_;
};

// Callback for the version attribute.
class _zemro_version {
public:
  virtual ~_zemro_version() = default;

  // Called with the value of every version attribute.
  virtual void version(const std::string&) {}

  void _zemro_call_glue_version(const zemro::cxx::parser::ro_string<char>& v) {
    version(zemro::cxx::parser::non_validating::attribute_value(version_parser_, v));
  }

protected:
  ::xml_schema::token version_parser_;
};

// Callback for the lang attribute.
class _zemro_lang {
public:
  virtual ~_zemro_lang() = default;

  // Called with the value of every lang attribute.
  virtual void lang(const std::string&) {}

  void _zemro_call_glue_lang(const zemro::cxx::parser::ro_string<char>& v) {
    lang(zemro::cxx::parser::non_validating::attribute_value(lang_parser_, v));
  }

protected:
  ::xml_schema::string lang_parser_;
};

// The checks of the type 'attrs', which the validating base runs.
inline constexpr std::uint32_t _model_states[] = {
    0, 0};
inline constexpr unsigned char _model_final[] = {
    1};
inline constexpr zemro::cxx::parser::validating::automaton<char> _model_children = {
    nullptr, 0, nullptr,
    nullptr, 0, false,
    _model_states, nullptr, _model_final, nullptr};
inline constexpr zemro::cxx::parser::validating::attribute_check<char> _model_attribute_checks[] = {
    {"id", 2, "", 0, true,
     zemro::cxx::parser::validating::value_constraint::none, zemro::cxx::parser::validating::whitespace_rule::preserve, "", 0,
     zemro::cxx::parser::validating::id_kind::none},
    {"version", 7, "", 0, false,
     zemro::cxx::parser::validating::value_constraint::fixed, zemro::cxx::parser::validating::whitespace_rule::collapse, "1.0", 3,
     zemro::cxx::parser::validating::id_kind::none},
    {"lang", 4, "", 0, false,
     zemro::cxx::parser::validating::value_constraint::default_value, zemro::cxx::parser::validating::whitespace_rule::preserve, "en", 2,
     zemro::cxx::parser::validating::id_kind::none}};
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_attribute_names[] = {
    {"id", 2, "", 0}, {"lang", 4, "", 0}, {"version", 7, "", 0}};
inline constexpr std::uint32_t _model_attribute_index[] = {
    0, 2, 1};
inline constexpr zemro::cxx::parser::validating::namespace_entry<char> _model_wildcard_namespaces[] = {
    {"urn:checks", 10}};
inline constexpr zemro::cxx::parser::validating::namespace_constraint<char> _model_wildcard = {zemro::cxx::parser::validating::namespace_rule::other, _model_wildcard_namespaces, 1};
inline constexpr zemro::cxx::parser::validating::attribute_set<char> _model_attributes = {
    _model_attribute_checks, 3, _model_attribute_names, _model_attribute_index, &_model_wildcard};
inline constexpr zemro::cxx::parser::validating::content_model<char> _model = {
    zemro::cxx::parser::validating::content_kind::empty, &_model_children, nullptr, &_model_attributes};
inline constexpr zemro::cxx::parser::validating::type_step<char> _type_bases[] = {
    {"anyType", 7, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction}};
inline constexpr zemro::cxx::parser::validating::type_entry<char> _type = {
    "attrs", 5, "urn:checks", 10, false, false, 0,
    _type_bases, 1, &_model};
inline const zemro::cxx::parser::validating::type_registration<char> _type_registered{_type};

// Recognises the own children and attributes of the type 'attrs' and hands
// their values to the callbacks.
class attrs
    : public virtual zemro::cxx::parser::validating::complex_content<char>,
      public _zemro_id,
      public _zemro_version,
      public _zemro_lang {
public:
  ~attrs() override = default;

  const zemro::cxx::parser::validating::content_model<char>* _content_model() const override {
    return &_model;
  }

  bool _attribute_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n,
      const zemro::cxx::parser::ro_string<char>& v) override {
    using base = zemro::cxx::parser::validating::complex_content<char>;

    if (base::_attribute_impl(ns, n, v))
      return true;

    if (n == "id" && ns.empty()) {
      this->_zemro_call_glue_id(v);
      return true;
    }

    if (n == "version" && ns.empty()) {
      this->_zemro_call_glue_version(v);
      return true;
    }

    if (n == "lang" && ns.empty()) {
      this->_zemro_call_glue_lang(v);
      return true;
    }

    return false;
  }
};

} // namespace _zemro_attrs

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the type 'attrs'.
// X: the element's own value, which post() returns.
template <typename X = void>
class attrs : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_attrs::attrs {
public:
  ~attrs() override = default;
};

namespace _zemro_narrow {

using _zemro_id = ::checks::_zemro_attrs::_zemro_id;

using _zemro_version = ::checks::_zemro_attrs::_zemro_version;

// The checks of the type 'narrow', which the validating base runs.
inline constexpr std::uint32_t _model_states[] = {
    0, 0};
inline constexpr unsigned char _model_final[] = {
    1};
inline constexpr zemro::cxx::parser::validating::automaton<char> _model_children = {
    nullptr, 0, nullptr,
    nullptr, 0, false,
    _model_states, nullptr, _model_final, nullptr};
inline constexpr zemro::cxx::parser::validating::attribute_check<char> _model_attribute_checks[] = {
    {"id", 2, "", 0, true,
     zemro::cxx::parser::validating::value_constraint::none, zemro::cxx::parser::validating::whitespace_rule::preserve, "", 0,
     zemro::cxx::parser::validating::id_kind::none},
    {"version", 7, "", 0, false,
     zemro::cxx::parser::validating::value_constraint::fixed, zemro::cxx::parser::validating::whitespace_rule::collapse, "1.0", 3,
     zemro::cxx::parser::validating::id_kind::none}};
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_attribute_names[] = {
    {"id", 2, "", 0}, {"version", 7, "", 0}};
inline constexpr std::uint32_t _model_attribute_index[] = {
    0, 1};
inline constexpr zemro::cxx::parser::validating::attribute_set<char> _model_attributes = {
    _model_attribute_checks, 2, _model_attribute_names, _model_attribute_index, nullptr};
inline constexpr zemro::cxx::parser::validating::content_model<char> _model = {
    zemro::cxx::parser::validating::content_kind::empty, &_model_children, nullptr, &_model_attributes};
inline constexpr zemro::cxx::parser::validating::type_step<char> _type_bases[] = {
    {"attrs", 5, "urn:checks", 10, zemro::cxx::parser::validating::by_restriction},
    {"anyType", 7, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction}};
inline constexpr zemro::cxx::parser::validating::type_entry<char> _type = {
    "narrow", 6, "urn:checks", 10, false, false, 0,
    _type_bases, 2, &_model};
inline const zemro::cxx::parser::validating::type_registration<char> _type_registered{_type};

// Recognises the own children and attributes of the type 'narrow' and hands
// their values to the callbacks.
class narrow
    : public virtual zemro::cxx::parser::validating::complex_content<char>,
      public _zemro_id,
      public _zemro_version {
public:
  ~narrow() override = default;

  const zemro::cxx::parser::validating::content_model<char>* _content_model() const override {
    return &_model;
  }

  bool _attribute_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n,
      const zemro::cxx::parser::ro_string<char>& v) override {
    using base = zemro::cxx::parser::validating::complex_content<char>;

    if (base::_attribute_impl(ns, n, v))
      return true;

    if (n == "id" && ns.empty()) {
      this->_zemro_call_glue_id(v);
      return true;
    }

    if (n == "version" && ns.empty()) {
      this->_zemro_call_glue_version(v);
      return true;
    }

    return false;
  }
};

} // namespace _zemro_narrow

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the type 'narrow'.
// X: the element's own value, which post() returns.
template <typename X = void>
class narrow : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_narrow::narrow {
public:
  ~narrow() override = default;
};

namespace _zemro_node {

template <typename X>
using _zemro_a = ::checks::_zemro_seq::_zemro_a<X>;

// Callback for the kind attribute.
class _zemro_kind {
public:
  virtual ~_zemro_kind() = default;

  // Called with the value of every kind attribute.
  virtual void kind(const std::string&) {}

  void _zemro_call_glue_kind(const zemro::cxx::parser::ro_string<char>& v) {
    kind(zemro::cxx::parser::non_validating::attribute_value(kind_parser_, v));
  }

protected:
  ::xml_schema::string kind_parser_;
};

// The checks of the type 'node', which the validating base runs.
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_names[] = {
    {"a", 1, "urn:checks", 10}};
inline constexpr unsigned char _model_simple[] = {
    1};
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_types[] = {
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32}};
inline constexpr std::uint32_t _model_states[] = {
    0, 1, 1};
inline constexpr zemro::cxx::parser::validating::transition _model_transitions[] = {
    {0, 1}};
inline constexpr unsigned char _model_final[] = {
    0, 1};
inline constexpr zemro::cxx::parser::validating::automaton<char> _model_children = {
    _model_names, 1, _model_simple,
    nullptr, 0, false,
    _model_states, _model_transitions, _model_final, _model_types};
inline constexpr zemro::cxx::parser::validating::attribute_check<char> _model_attribute_checks[] = {
    {"kind", 4, "", 0, false,
     zemro::cxx::parser::validating::value_constraint::default_value, zemro::cxx::parser::validating::whitespace_rule::preserve, "leaf", 4,
     zemro::cxx::parser::validating::id_kind::none}};
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_attribute_names[] = {
    {"kind", 4, "", 0}};
inline constexpr std::uint32_t _model_attribute_index[] = {
    0};
inline constexpr zemro::cxx::parser::validating::namespace_entry<char> _model_wildcard_namespaces[] = {
    {"urn:x", 5}};
inline constexpr zemro::cxx::parser::validating::namespace_constraint<char> _model_wildcard = {zemro::cxx::parser::validating::namespace_rule::list, _model_wildcard_namespaces, 1};
inline constexpr zemro::cxx::parser::validating::attribute_set<char> _model_attributes = {
    _model_attribute_checks, 1, _model_attribute_names, _model_attribute_index, &_model_wildcard};
inline constexpr zemro::cxx::parser::validating::content_model<char> _model = {
    zemro::cxx::parser::validating::content_kind::element, &_model_children, nullptr, &_model_attributes};
inline constexpr zemro::cxx::parser::validating::type_step<char> _type_bases[] = {
    {"anyType", 7, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction}};
inline constexpr zemro::cxx::parser::validating::type_entry<char> _type = {
    "node", 4, "urn:checks", 10, false, false, 0,
    _type_bases, 1, &_model};
inline const zemro::cxx::parser::validating::type_registration<char> _type_registered{_type};

// Recognises the own children and attributes of the type 'node' and hands their
// values to the callbacks.
// X1: a (xs:string).
template <typename X1>
class node
    : public virtual zemro::cxx::parser::validating::complex_content<char>,
      public _zemro_a<X1>,
      public _zemro_kind {
public:
  node() : a_parser_(nullptr) {}
  ~node() override = default;

  // Not owned; p must outlive every parse that uses this skeleton.
  void a_parser(zemro::cxx::parser::parser<X1, char>& p) {
    a_parser_ = &p;
  }

  const zemro::cxx::parser::validating::content_model<char>* _content_model() const override {
    return &_model;
  }

  bool _start_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::validating::complex_content<char>;

    if (base::_start_element_impl(ns, n))
      return true;

    if (n == "a" && ns == "urn:checks") {
      this->context_.top().parser_ = a_parser_;
      if (a_parser_ != nullptr)
        a_parser_->pre();
      return true;
    }

    return false;
  }

  bool _end_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::validating::complex_content<char>;

    if (base::_end_element_impl(ns, n))
      return true;

    if (n == "a" && ns == "urn:checks") {
      if (a_parser_ != nullptr)
        this->_zemro_call_glue_a(a_parser_);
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

    if (n == "kind" && ns.empty()) {
      this->_zemro_call_glue_kind(v);
      return true;
    }

    return false;
  }

protected:
  zemro::cxx::parser::parser<X1, char>* a_parser_;
};

} // namespace _zemro_node

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the type 'node'.
// X: the element's own value, which post() returns; X1: a (xs:string).
template <typename X = void, typename X1 = std::string>
class node : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_node::node<X1> {
public:
  ~node() override = default;
};

namespace _zemro_derived {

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

// Callback for the extra attribute.
class _zemro_extra {
public:
  virtual ~_zemro_extra() = default;

  // Called with the value of every extra attribute.
  virtual void extra(const std::string&) {}

  void _zemro_call_glue_extra(const zemro::cxx::parser::ro_string<char>& v) {
    extra(zemro::cxx::parser::non_validating::attribute_value(extra_parser_, v));
  }

protected:
  ::xml_schema::string extra_parser_;
};

// The checks of the type 'derived', which the validating base runs.
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_names[] = {
    {"a", 1, "urn:checks", 10}, {"f", 1, "urn:checks", 10}};
inline constexpr unsigned char _model_simple[] = {
    1, 1};
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_types[] = {
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32},
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32}};
inline constexpr std::uint32_t _model_states[] = {
    0, 1, 2, 2};
inline constexpr zemro::cxx::parser::validating::transition _model_transitions[] = {
    {0, 1}, {1, 2}};
inline constexpr unsigned char _model_final[] = {
    0, 1, 1};
inline constexpr zemro::cxx::parser::validating::automaton<char> _model_children = {
    _model_names, 2, _model_simple,
    nullptr, 0, false,
    _model_states, _model_transitions, _model_final, _model_types};
inline constexpr zemro::cxx::parser::validating::attribute_check<char> _model_attribute_checks[] = {
    {"extra", 5, "", 0, false,
     zemro::cxx::parser::validating::value_constraint::default_value, zemro::cxx::parser::validating::whitespace_rule::preserve, "yes", 3,
     zemro::cxx::parser::validating::id_kind::none},
    {"kind", 4, "", 0, false,
     zemro::cxx::parser::validating::value_constraint::default_value, zemro::cxx::parser::validating::whitespace_rule::preserve, "leaf", 4,
     zemro::cxx::parser::validating::id_kind::none}};
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_attribute_names[] = {
    {"kind", 4, "", 0}, {"extra", 5, "", 0}};
inline constexpr std::uint32_t _model_attribute_index[] = {
    1, 0};
inline constexpr zemro::cxx::parser::validating::namespace_entry<char> _model_wildcard_namespaces[] = {
    {"urn:x", 5}};
inline constexpr zemro::cxx::parser::validating::namespace_constraint<char> _model_wildcard = {zemro::cxx::parser::validating::namespace_rule::list, _model_wildcard_namespaces, 1};
inline constexpr zemro::cxx::parser::validating::attribute_set<char> _model_attributes = {
    _model_attribute_checks, 2, _model_attribute_names, _model_attribute_index, &_model_wildcard};
inline constexpr zemro::cxx::parser::validating::content_model<char> _model = {
    zemro::cxx::parser::validating::content_kind::element, &_model_children, nullptr, &_model_attributes};
inline constexpr zemro::cxx::parser::validating::type_step<char> _type_bases[] = {
    {"node", 4, "urn:checks", 10, zemro::cxx::parser::validating::by_extension},
    {"anyType", 7, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction}};
inline constexpr zemro::cxx::parser::validating::type_entry<char> _type = {
    "derived", 7, "urn:checks", 10, false, false, 0,
    _type_bases, 2, &_model};
inline const zemro::cxx::parser::validating::type_registration<char> _type_registered{_type};

// Recognises the own children and attributes of the type 'derived' and hands
// their values to the callbacks.
// X1: a (xs:string); X2: f (xs:string).
template <typename X1, typename X2>
class derived
    : public virtual ::checks::_zemro_node::node<X1>,
      public _zemro_f<X2>,
      public _zemro_extra {
public:
  derived() : f_parser_(nullptr) {}
  ~derived() override = default;

  // Not owned; p must outlive every parse that uses this skeleton.
  void f_parser(zemro::cxx::parser::parser<X2, char>& p) {
    f_parser_ = &p;
  }

  const zemro::cxx::parser::validating::content_model<char>* _content_model() const override {
    return &_model;
  }

  bool _start_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = ::checks::_zemro_node::node<X1>;

    if (base::_start_element_impl(ns, n))
      return true;

    if (n == "f" && ns == "urn:checks") {
      this->context_.top().parser_ = f_parser_;
      if (f_parser_ != nullptr)
        f_parser_->pre();
      return true;
    }

    return false;
  }

  bool _end_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = ::checks::_zemro_node::node<X1>;

    if (base::_end_element_impl(ns, n))
      return true;

    if (n == "f" && ns == "urn:checks") {
      if (f_parser_ != nullptr)
        this->_zemro_call_glue_f(f_parser_);
      return true;
    }

    return false;
  }

  bool _attribute_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n,
      const zemro::cxx::parser::ro_string<char>& v) override {
    using base = ::checks::_zemro_node::node<X1>;

    if (base::_attribute_impl(ns, n, v))
      return true;

    if (n == "extra" && ns.empty()) {
      this->_zemro_call_glue_extra(v);
      return true;
    }

    return false;
  }

protected:
  zemro::cxx::parser::parser<X2, char>* f_parser_;
};

} // namespace _zemro_derived

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the type 'derived'.
// X: the element's own value, which post() returns
// X1: a (xs:string)
// X2: f (xs:string)
template <typename X = void,
          typename X1 = std::string,
          typename X2 = std::string>
class derived : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_derived::derived<X1, X2> {
public:
  ~derived() override = default;
};

namespace _zemro_closed {

template <typename X>
using _zemro_a = ::checks::_zemro_seq::_zemro_a<X>;

// The checks of the type 'closed', which the validating base runs.
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_names[] = {
    {"a", 1, "urn:checks", 10}};
inline constexpr unsigned char _model_simple[] = {
    1};
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_types[] = {
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32}};
inline constexpr std::uint32_t _model_states[] = {
    0, 1, 1};
inline constexpr zemro::cxx::parser::validating::transition _model_transitions[] = {
    {0, 1}};
inline constexpr unsigned char _model_final[] = {
    0, 1};
inline constexpr zemro::cxx::parser::validating::automaton<char> _model_children = {
    _model_names, 1, _model_simple,
    nullptr, 0, false,
    _model_states, _model_transitions, _model_final, _model_types};
inline constexpr zemro::cxx::parser::validating::content_model<char> _model = {
    zemro::cxx::parser::validating::content_kind::element, &_model_children, nullptr, nullptr};
inline constexpr zemro::cxx::parser::validating::type_step<char> _type_bases[] = {
    {"anyType", 7, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction}};
inline constexpr zemro::cxx::parser::validating::type_entry<char> _type = {
    "closed", 6, "urn:checks", 10, false, false, 1,
    _type_bases, 1, &_model};
inline const zemro::cxx::parser::validating::type_registration<char> _type_registered{_type};

// Recognises the own children and attributes of the type 'closed' and hands
// their values to the callbacks.
// X1: a (xs:string).
template <typename X1>
class closed
    : public virtual zemro::cxx::parser::validating::complex_content<char>,
      public _zemro_a<X1> {
public:
  closed() : a_parser_(nullptr) {}
  ~closed() override = default;

  // Not owned; p must outlive every parse that uses this skeleton.
  void a_parser(zemro::cxx::parser::parser<X1, char>& p) {
    a_parser_ = &p;
  }

  const zemro::cxx::parser::validating::content_model<char>* _content_model() const override {
    return &_model;
  }

  bool _start_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::validating::complex_content<char>;

    if (base::_start_element_impl(ns, n))
      return true;

    if (n == "a" && ns == "urn:checks") {
      this->context_.top().parser_ = a_parser_;
      if (a_parser_ != nullptr)
        a_parser_->pre();
      return true;
    }

    return false;
  }

  bool _end_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::validating::complex_content<char>;

    if (base::_end_element_impl(ns, n))
      return true;

    if (n == "a" && ns == "urn:checks") {
      if (a_parser_ != nullptr)
        this->_zemro_call_glue_a(a_parser_);
      return true;
    }

    return false;
  }

protected:
  zemro::cxx::parser::parser<X1, char>* a_parser_;
};

} // namespace _zemro_closed

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the type 'closed'.
// X: the element's own value, which post() returns; X1: a (xs:string).
template <typename X = void, typename X1 = std::string>
class closed : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_closed::closed<X1> {
public:
  ~closed() override = default;
};

namespace _zemro_opened {

// Callback for the more attribute.
class _zemro_more {
public:
  virtual ~_zemro_more() = default;

  // Called with the value of every more attribute.
  virtual void more(const std::string&) {}

  void _zemro_call_glue_more(const zemro::cxx::parser::ro_string<char>& v) {
    more(zemro::cxx::parser::non_validating::attribute_value(more_parser_, v));
  }

protected:
  ::xml_schema::string more_parser_;
};

// The checks of the type 'opened', which the validating base runs.
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_names[] = {
    {"a", 1, "urn:checks", 10}};
inline constexpr unsigned char _model_simple[] = {
    1};
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_types[] = {
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32}};
inline constexpr std::uint32_t _model_states[] = {
    0, 1, 1};
inline constexpr zemro::cxx::parser::validating::transition _model_transitions[] = {
    {0, 1}};
inline constexpr unsigned char _model_final[] = {
    0, 1};
inline constexpr zemro::cxx::parser::validating::automaton<char> _model_children = {
    _model_names, 1, _model_simple,
    nullptr, 0, false,
    _model_states, _model_transitions, _model_final, _model_types};
inline constexpr zemro::cxx::parser::validating::attribute_check<char> _model_attribute_checks[] = {
    {"more", 4, "", 0, false,
     zemro::cxx::parser::validating::value_constraint::none, zemro::cxx::parser::validating::whitespace_rule::preserve, "", 0,
     zemro::cxx::parser::validating::id_kind::none}};
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_attribute_names[] = {
    {"more", 4, "", 0}};
inline constexpr std::uint32_t _model_attribute_index[] = {
    0};
inline constexpr zemro::cxx::parser::validating::attribute_set<char> _model_attributes = {
    _model_attribute_checks, 1, _model_attribute_names, _model_attribute_index, nullptr};
inline constexpr zemro::cxx::parser::validating::content_model<char> _model = {
    zemro::cxx::parser::validating::content_kind::element, &_model_children, nullptr, &_model_attributes};
inline constexpr zemro::cxx::parser::validating::type_step<char> _type_bases[] = {
    {"closed", 6, "urn:checks", 10, zemro::cxx::parser::validating::by_extension},
    {"anyType", 7, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction}};
inline constexpr zemro::cxx::parser::validating::type_entry<char> _type = {
    "opened", 6, "urn:checks", 10, false, false, 0,
    _type_bases, 2, &_model};
inline const zemro::cxx::parser::validating::type_registration<char> _type_registered{_type};

// Recognises the own children and attributes of the type 'opened' and hands
// their values to the callbacks.
// X1: a (xs:string).
template <typename X1>
class opened
    : public virtual ::checks::_zemro_closed::closed<X1>,
      public _zemro_more {
public:
  ~opened() override = default;

  const zemro::cxx::parser::validating::content_model<char>* _content_model() const override {
    return &_model;
  }

  bool _attribute_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n,
      const zemro::cxx::parser::ro_string<char>& v) override {
    using base = ::checks::_zemro_closed::closed<X1>;

    if (base::_attribute_impl(ns, n, v))
      return true;

    if (n == "more" && ns.empty()) {
      this->_zemro_call_glue_more(v);
      return true;
    }

    return false;
  }
};

} // namespace _zemro_opened

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the type 'opened'.
// X: the element's own value, which post() returns; X1: a (xs:string).
template <typename X = void, typename X1 = std::string>
class opened : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_opened::opened<X1> {
public:
  ~opened() override = default;
};

namespace _zemro_outer {

// Callback for inner elements; X: the value their parser yields.
template <typename X>
class _zemro_inner {
public:
  virtual ~_zemro_inner() = default;

  // Called at the end of every inner element with its value.
  virtual void inner(const X&) {}

  void _zemro_call_glue_inner(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    inner(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_inner<void> {
public:
  virtual ~_zemro_inner() = default;

  // Called at the end of every inner element.
  virtual void inner() {}

  void _zemro_call_glue_inner(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    inner();
  }
};

// The checks of the type 'outer', which the validating base runs.
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_names[] = {
    {"inner", 5, "urn:checks", 10}};
inline constexpr unsigned char _model_simple[] = {
    0};
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_types[] = {
    {"inner", 5, "urn:checks", 10}};
inline constexpr std::uint32_t _model_states[] = {
    0, 1, 1};
inline constexpr zemro::cxx::parser::validating::transition _model_transitions[] = {
    {0, 1}};
inline constexpr unsigned char _model_final[] = {
    1, 1};
inline constexpr zemro::cxx::parser::validating::automaton<char> _model_children = {
    _model_names, 1, _model_simple,
    nullptr, 0, false,
    _model_states, _model_transitions, _model_final, _model_types};
inline constexpr zemro::cxx::parser::validating::content_model<char> _model = {
    zemro::cxx::parser::validating::content_kind::element, &_model_children, nullptr, nullptr};
inline constexpr zemro::cxx::parser::validating::type_step<char> _type_bases[] = {
    {"anyType", 7, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction}};
inline constexpr zemro::cxx::parser::validating::type_entry<char> _type = {
    "outer", 5, "urn:checks", 10, false, false, 0,
    _type_bases, 1, &_model};
inline const zemro::cxx::parser::validating::type_registration<char> _type_registered{_type};

// Recognises the own children and attributes of the type 'outer' and hands
// their values to the callbacks.
// X1: inner (inner).
template <typename X1>
class outer
    : public virtual zemro::cxx::parser::validating::complex_content<char>,
      public _zemro_inner<X1> {
public:
  outer() : inner_parser_(nullptr) {}
  ~outer() override = default;

  // Not owned; p must outlive every parse that uses this skeleton.
  void inner_parser(zemro::cxx::parser::parser<X1, char>& p) {
    inner_parser_ = &p;
  }

  const zemro::cxx::parser::validating::content_model<char>* _content_model() const override {
    return &_model;
  }

  bool _start_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::validating::complex_content<char>;

    if (base::_start_element_impl(ns, n))
      return true;

    if (n == "inner" && ns == "urn:checks") {
      this->context_.top().parser_ = inner_parser_;
      if (inner_parser_ != nullptr)
        inner_parser_->pre();
      return true;
    }

    return false;
  }

  bool _end_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::validating::complex_content<char>;

    if (base::_end_element_impl(ns, n))
      return true;

    if (n == "inner" && ns == "urn:checks") {
      if (inner_parser_ != nullptr)
        this->_zemro_call_glue_inner(inner_parser_);
      return true;
    }

    return false;
  }

protected:
  zemro::cxx::parser::parser<X1, char>* inner_parser_;
};

} // namespace _zemro_outer

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the type 'outer'.
// X: the element's own value, which post() returns; X1: inner (inner).
template <typename X = void, typename X1 = void>
class outer : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_outer::outer<X1> {
public:
  ~outer() override = default;
};

namespace _zemro_inner {

template <typename X>
using _zemro_outer = ::checks::_zemro_checks_type::_zemro_outer<X>;

// The checks of the type 'inner', which the validating base runs.
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_names[] = {
    {"outer", 5, "urn:checks", 10}};
inline constexpr unsigned char _model_simple[] = {
    0};
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_types[] = {
    {"outer", 5, "urn:checks", 10}};
inline constexpr std::uint32_t _model_states[] = {
    0, 1, 1};
inline constexpr zemro::cxx::parser::validating::transition _model_transitions[] = {
    {0, 1}};
inline constexpr unsigned char _model_final[] = {
    1, 1};
inline constexpr zemro::cxx::parser::validating::automaton<char> _model_children = {
    _model_names, 1, _model_simple,
    nullptr, 0, false,
    _model_states, _model_transitions, _model_final, _model_types};
inline constexpr zemro::cxx::parser::validating::content_model<char> _model = {
    zemro::cxx::parser::validating::content_kind::element, &_model_children, nullptr, nullptr};
inline constexpr zemro::cxx::parser::validating::type_step<char> _type_bases[] = {
    {"anyType", 7, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction}};
inline constexpr zemro::cxx::parser::validating::type_entry<char> _type = {
    "inner", 5, "urn:checks", 10, false, false, 0,
    _type_bases, 1, &_model};
inline const zemro::cxx::parser::validating::type_registration<char> _type_registered{_type};

// Recognises the own children and attributes of the type 'inner' and hands
// their values to the callbacks.
// X1: outer (outer).
template <typename X1>
class inner
    : public virtual zemro::cxx::parser::validating::complex_content<char>,
      public _zemro_outer<X1> {
public:
  inner() : outer_parser_(nullptr) {}
  ~inner() override = default;

  // Not owned; p must outlive every parse that uses this skeleton.
  void outer_parser(zemro::cxx::parser::parser<X1, char>& p) {
    outer_parser_ = &p;
  }

  const zemro::cxx::parser::validating::content_model<char>* _content_model() const override {
    return &_model;
  }

  bool _start_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::validating::complex_content<char>;

    if (base::_start_element_impl(ns, n))
      return true;

    if (n == "outer" && ns == "urn:checks") {
      this->context_.top().parser_ = outer_parser_;
      if (outer_parser_ != nullptr)
        outer_parser_->pre();
      return true;
    }

    return false;
  }

  bool _end_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::validating::complex_content<char>;

    if (base::_end_element_impl(ns, n))
      return true;

    if (n == "outer" && ns == "urn:checks") {
      if (outer_parser_ != nullptr)
        this->_zemro_call_glue_outer(outer_parser_);
      return true;
    }

    return false;
  }

protected:
  zemro::cxx::parser::parser<X1, char>* outer_parser_;
};

} // namespace _zemro_inner

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the type 'inner'.
// X: the element's own value, which post() returns; X1: outer (outer).
template <typename X = void, typename X1 = void>
class inner : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_inner::inner<X1> {
public:
  ~inner() override = default;
};

namespace _zemro_tree {

// Callback for name elements; X: the value their parser yields.
template <typename X>
class _zemro_name {
public:
  virtual ~_zemro_name() = default;

  // Called at the end of every name element with its value.
  virtual void name(const X&) {}

  void _zemro_call_glue_name(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    name(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_name<void> {
public:
  virtual ~_zemro_name() = default;

  // Called at the end of every name element.
  virtual void name() {}

  void _zemro_call_glue_name(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    name();
  }
};

// Callback for tree elements; X: the value their parser yields.
template <typename X>
class _zemro_tree1 {
public:
  virtual ~_zemro_tree1() = default;

  // Called at the end of every tree element with its value.
  virtual void tree1(const X&) {}

  void _zemro_call_glue_tree1(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    tree1(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_tree1<void> {
public:
  virtual ~_zemro_tree1() = default;

  // Called at the end of every tree element.
  virtual void tree1() {}

  void _zemro_call_glue_tree1(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    tree1();
  }
};

// Callback for size elements; X: the value their parser yields.
template <typename X>
class _zemro_size {
public:
  virtual ~_zemro_size() = default;

  // Called at the end of every size element with its value.
  virtual void size(const X&) {}

  void _zemro_call_glue_size(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    size(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_size<void> {
public:
  virtual ~_zemro_size() = default;

  // Called at the end of every size element.
  virtual void size() {}

  void _zemro_call_glue_size(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    size();
  }
};

// The checks of the type 'tree', which the validating base runs.
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_names[] = {
    {"name", 4, "urn:checks", 10}, {"size", 4, "urn:checks", 10},
    {"tree", 4, "urn:checks", 10}};
inline constexpr unsigned char _model_simple[] = {
    1, 1, 0};
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_types[] = {
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32},
    {"int", 3, "http://www.w3.org/2001/XMLSchema", 32},
    {"tree", 4, "urn:checks", 10}};
inline constexpr std::uint32_t _model_states[] = {
    0, 1, 3, 3};
inline constexpr zemro::cxx::parser::validating::transition _model_transitions[] = {
    {0, 1}, {1, 2}, {2, 1}};
inline constexpr unsigned char _model_final[] = {
    0, 0, 1};
inline constexpr zemro::cxx::parser::validating::automaton<char> _model_children = {
    _model_names, 3, _model_simple,
    nullptr, 0, false,
    _model_states, _model_transitions, _model_final, _model_types};
inline constexpr zemro::cxx::parser::validating::content_model<char> _model = {
    zemro::cxx::parser::validating::content_kind::element, &_model_children, nullptr, nullptr};
inline constexpr zemro::cxx::parser::validating::type_step<char> _type_bases[] = {
    {"anyType", 7, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction}};
inline constexpr zemro::cxx::parser::validating::type_entry<char> _type = {
    "tree", 4, "urn:checks", 10, false, false, 0,
    _type_bases, 1, &_model};
inline const zemro::cxx::parser::validating::type_registration<char> _type_registered{_type};

// Recognises the own children and attributes of the type 'tree' and hands their
// values to the callbacks.
// X1: name (xs:string); X2: tree (tree); X3: size (xs:int).
template <typename X1, typename X2, typename X3>
class tree
    : public virtual zemro::cxx::parser::validating::complex_content<char>,
      public _zemro_name<X1>,
      public _zemro_tree1<X2>,
      public _zemro_size<X3> {
public:
  tree() : name_parser_(nullptr), tree1_parser_(nullptr), size_parser_(nullptr) {}
  ~tree() override = default;

  // Not owned; p must outlive every parse that uses this skeleton.
  void name_parser(zemro::cxx::parser::parser<X1, char>& p) {
    name_parser_ = &p;
  }

  void tree1_parser(zemro::cxx::parser::parser<X2, char>& p) {
    tree1_parser_ = &p;
  }

  void size_parser(zemro::cxx::parser::parser<X3, char>& p) {
    size_parser_ = &p;
  }

  const zemro::cxx::parser::validating::content_model<char>* _content_model() const override {
    return &_model;
  }

  bool _start_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::validating::complex_content<char>;

    if (base::_start_element_impl(ns, n))
      return true;

    if (n == "name" && ns == "urn:checks") {
      this->context_.top().parser_ = name_parser_;
      if (name_parser_ != nullptr)
        name_parser_->pre();
      return true;
    }

    if (n == "tree" && ns == "urn:checks") {
      this->context_.top().parser_ = tree1_parser_;
      if (tree1_parser_ != nullptr)
        tree1_parser_->pre();
      return true;
    }

    if (n == "size" && ns == "urn:checks") {
      this->context_.top().parser_ = size_parser_;
      if (size_parser_ != nullptr)
        size_parser_->pre();
      return true;
    }

    return false;
  }

  bool _end_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::validating::complex_content<char>;

    if (base::_end_element_impl(ns, n))
      return true;

    if (n == "name" && ns == "urn:checks") {
      if (name_parser_ != nullptr)
        this->_zemro_call_glue_name(name_parser_);
      return true;
    }

    if (n == "tree" && ns == "urn:checks") {
      if (tree1_parser_ != nullptr)
        this->_zemro_call_glue_tree1(tree1_parser_);
      return true;
    }

    if (n == "size" && ns == "urn:checks") {
      if (size_parser_ != nullptr)
        this->_zemro_call_glue_size(size_parser_);
      return true;
    }

    return false;
  }

protected:
  zemro::cxx::parser::parser<X1, char>* name_parser_;
  zemro::cxx::parser::parser<X2, char>* tree1_parser_;
  zemro::cxx::parser::parser<X3, char>* size_parser_;
};

} // namespace _zemro_tree

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the type 'tree'.
// X: the element's own value, which post() returns
// X1: name (xs:string)
// X2: tree (tree)
// X3: size (xs:int)
template <typename X = void,
          typename X1 = std::string,
          typename X2 = void,
          typename X3 = int>
class tree : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_tree::tree<X1, X2, X3> {
public:
  ~tree() override = default;
};

} // namespace checks

// The named simple types of the schemas, which xsi:type may name.
namespace _zemro_simple_types_checks_skeleton_hxx {

inline constexpr zemro::cxx::parser::validating::type_step<char> _s0_type_bases[] = {
    {"int", 3, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction},
    {"long", 4, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction},
    {"integer", 7, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction},
    {"decimal", 7, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction},
    {"anySimpleType", 13, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction},
    {"anyType", 7, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction}};
inline constexpr zemro::cxx::parser::validating::type_entry<char> _s0_type = {
    "digit", 5, "urn:checks", 10, true, false, 0,
    _s0_type_bases, 6, nullptr};
inline const zemro::cxx::parser::validating::type_registration<char> _s0_type_registered{_s0_type};
inline constexpr zemro::cxx::parser::validating::type_step<char> _s1_type_bases[] = {
    {"int", 3, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction},
    {"long", 4, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction},
    {"integer", 7, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction},
    {"decimal", 7, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction},
    {"anySimpleType", 13, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction},
    {"anyType", 7, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction}};
inline constexpr zemro::cxx::parser::validating::type_entry<char> _s1_type = {
    "level", 5, "urn:checks", 10, true, false, 0,
    _s1_type_bases, 6, nullptr};
inline const zemro::cxx::parser::validating::type_registration<char> _s1_type_registered{_s1_type};

} // namespace _zemro_simple_types_checks_skeleton_hxx


// The global elements of the schemas, which a document may have as its root.
namespace _zemro_elements_checks_skeleton_hxx {

inline constexpr zemro::cxx::parser::validating::element_entry<char> _e0 = {
    "checks", 6, "urn:checks", 10, 0,
    {"", 0, "", 0}};
inline const zemro::cxx::parser::validating::element_registration<char> _e0_registered{_e0};
inline constexpr zemro::cxx::parser::validating::element_entry<char> _e1 = {
    "circle", 6, "urn:checks", 10, 0,
    {"shape", 5, "urn:checks", 10}};
inline const zemro::cxx::parser::validating::element_registration<char> _e1_registered{_e1};
inline constexpr zemro::cxx::parser::validating::element_entry<char> _e2 = {
    "dot", 3, "urn:checks", 10, 0,
    {"shape", 5, "urn:checks", 10}};
inline const zemro::cxx::parser::validating::element_registration<char> _e2_registered{_e2};
inline constexpr zemro::cxx::parser::validating::element_entry<char> _e3 = {
    "level", 5, "urn:checks", 10, 3,
    {"level", 5, "urn:checks", 10}};
inline const zemro::cxx::parser::validating::element_registration<char> _e3_registered{_e3};
inline constexpr zemro::cxx::parser::validating::element_entry<char> _e4 = {
    "locked", 6, "urn:checks", 10, 8,
    {"node", 4, "urn:checks", 10}};
inline const zemro::cxx::parser::validating::element_registration<char> _e4_registered{_e4};
inline constexpr zemro::cxx::parser::validating::element_entry<char> _e5 = {
    "mark", 4, "urn:checks", 10, 7,
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32}};
inline const zemro::cxx::parser::validating::element_registration<char> _e5_registered{_e5};
inline constexpr zemro::cxx::parser::validating::element_entry<char> _e6 = {
    "plain", 5, "urn:checks", 10, 0,
    {"shape", 5, "urn:checks", 10}};
inline const zemro::cxx::parser::validating::element_registration<char> _e6_registered{_e6};
inline constexpr zemro::cxx::parser::validating::element_entry<char> _e7 = {
    "square", 6, "urn:checks", 10, 0,
    {"shape", 5, "urn:checks", 10}};
inline const zemro::cxx::parser::validating::element_registration<char> _e7_registered{_e7};
inline constexpr zemro::cxx::parser::validating::element_entry<char> _e8 = {
    "top", 3, "urn:checks", 10, 2,
    {"node", 4, "urn:checks", 10}};
inline const zemro::cxx::parser::validating::element_registration<char> _e8_registered{_e8};

} // namespace _zemro_elements_checks_skeleton_hxx


#endif // ZEMRO_SKEL_CHECKS_SKELETON_HXX
