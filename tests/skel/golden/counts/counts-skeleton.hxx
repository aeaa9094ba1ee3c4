#ifndef ZEMRO_SKEL_COUNTS_SKELETON_HXX
#define ZEMRO_SKEL_COUNTS_SKELETON_HXX

// Parser skeletons for the complex types of counts.xsd, written by zemro-skel;
// derive from them rather than edit them.

#include <string>

#include <cxx/parser/non-validating/parser.hxx>
#include <cxx/parser/parser.hxx>
#include <cxx/parser/ro-string.hxx>
#include <cxx/parser/validating/complex-content.hxx>
#include <cxx/parser/validating/root-element.hxx>

namespace counts {

namespace _zemro_counts_type {

// Callback for upto elements; X: the value their parser yields.
template <typename X>
class _zemro_upto {
public:
  virtual ~_zemro_upto() = default;

  // Called at the end of every upto element with its value.
  virtual void upto(const X&) {}

  void _zemro_call_glue_upto(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    upto(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_upto<void> {
public:
  virtual ~_zemro_upto() = default;

  // Called at the end of every upto element.
  virtual void upto() {}

  void _zemro_call_glue_upto(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    upto();
  }
};

// Callback for least elements; X: the value their parser yields.
template <typename X>
class _zemro_least {
public:
  virtual ~_zemro_least() = default;

  // Called at the end of every least element with its value.
  virtual void least(const X&) {}

  void _zemro_call_glue_least(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    least(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_least<void> {
public:
  virtual ~_zemro_least() = default;

  // Called at the end of every least element.
  virtual void least() {}

  void _zemro_call_glue_least(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    least();
  }
};

// Callback for groups elements; X: the value their parser yields.
template <typename X>
class _zemro_groups {
public:
  virtual ~_zemro_groups() = default;

  // Called at the end of every groups element with its value.
  virtual void groups(const X&) {}

  void _zemro_call_glue_groups(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    groups(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_groups<void> {
public:
  virtual ~_zemro_groups() = default;

  // Called at the end of every groups element.
  virtual void groups() {}

  void _zemro_call_glue_groups(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    groups();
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

// Callback for nested elements; X: the value their parser yields.
template <typename X>
class _zemro_nested {
public:
  virtual ~_zemro_nested() = default;

  // Called at the end of every nested element with its value.
  virtual void nested(const X&) {}

  void _zemro_call_glue_nested(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    nested(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_nested<void> {
public:
  virtual ~_zemro_nested() = default;

  // Called at the end of every nested element.
  virtual void nested() {}

  void _zemro_call_glue_nested(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    nested();
  }
};

// Callback for within elements; X: the value their parser yields.
template <typename X>
class _zemro_within {
public:
  virtual ~_zemro_within() = default;

  // Called at the end of every within element with its value.
  virtual void within(const X&) {}

  void _zemro_call_glue_within(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    within(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_within<void> {
public:
  virtual ~_zemro_within() = default;

  // Called at the end of every within element.
  virtual void within() {}

  void _zemro_call_glue_within(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    within();
  }
};

// Callback for deep elements; X: the value their parser yields.
template <typename X>
class _zemro_deep {
public:
  virtual ~_zemro_deep() = default;

  // Called at the end of every deep element with its value.
  virtual void deep(const X&) {}

  void _zemro_call_glue_deep(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    deep(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_deep<void> {
public:
  virtual ~_zemro_deep() = default;

  // Called at the end of every deep element.
  virtual void deep() {}

  void _zemro_call_glue_deep(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    deep();
  }
};

// Callback for loose elements; X: the value their parser yields.
template <typename X>
class _zemro_loose {
public:
  virtual ~_zemro_loose() = default;

  // Called at the end of every loose element with its value.
  virtual void loose(const X&) {}

  void _zemro_call_glue_loose(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    loose(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_loose<void> {
public:
  virtual ~_zemro_loose() = default;

  // Called at the end of every loose element.
  virtual void loose() {}

  void _zemro_call_glue_loose(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    loose();
  }
};

// The checks of the anonymous type of element 'counts', which the validating
// base runs.
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_names[] = {
    {"deep", 4, "urn:counts", 10}, {"upto", 4, "urn:counts", 10},
    {"least", 5, "urn:counts", 10}, {"loose", 5, "urn:counts", 10},
    {"either", 6, "urn:counts", 10}, {"groups", 6, "urn:counts", 10},
    {"nested", 6, "urn:counts", 10}, {"within", 6, "urn:counts", 10}};
inline constexpr unsigned char _model_simple[] = {
    0, 0, 0, 0, 0, 0, 0, 0};
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_types[] = {
    {"", 0, "", 0}, {"", 0, "", 0}, {"", 0, "", 0}, {"", 0, "", 0},
    {"", 0, "", 0}, {"", 0, "", 0}, {"", 0, "", 0}, {"", 0, "", 0}};
inline constexpr std::uint32_t _model_states[] = {
    0, 8, 15, 21, 26, 30, 33, 35, 36, 36};
inline constexpr zemro::cxx::parser::validating::transition _model_transitions[] = {
    {0, 7}, {1, 1}, {2, 2}, {3, 8}, {4, 4}, {5, 3}, {6, 5}, {7, 6}, {0, 7},
    {2, 2}, {3, 8}, {4, 4}, {5, 3}, {6, 5}, {7, 6}, {0, 7}, {3, 8}, {4, 4},
    {5, 3}, {6, 5}, {7, 6}, {0, 7}, {3, 8}, {4, 4}, {6, 5}, {7, 6}, {0, 7},
    {3, 8}, {6, 5}, {7, 6}, {0, 7}, {3, 8}, {7, 6}, {0, 7}, {3, 8}, {3, 8}};
inline constexpr unsigned char _model_final[] = {
    1, 1, 1, 1, 1, 1, 1, 1, 1};
inline constexpr zemro::cxx::parser::validating::automaton<char> _model_children = {
    _model_names, 8, _model_simple,
    nullptr, 0, false,
    _model_states, _model_transitions, _model_final, _model_types};
inline constexpr zemro::cxx::parser::validating::content_model<char> _model = {
    zemro::cxx::parser::validating::content_kind::element, &_model_children, nullptr, nullptr};

// Recognises the own children and attributes of the anonymous type of element
// 'counts' and hands their values to the callbacks.
// X1: upto (anonymous type)
// X2: least (anonymous type)
// X3: groups (anonymous type)
// X4: either (anonymous type)
// X5: nested (anonymous type)
// X6: within (anonymous type)
// X7: deep (anonymous type)
// X8: loose (anonymous type)
template <typename X1, typename X2, typename X3, typename X4, typename X5, typename X6, typename X7, typename X8>
class counts_type
    : public virtual zemro::cxx::parser::validating::complex_content<char>,
      public _zemro_upto<X1>,
      public _zemro_least<X2>,
      public _zemro_groups<X3>,
      public _zemro_either<X4>,
      public _zemro_nested<X5>,
      public _zemro_within<X6>,
      public _zemro_deep<X7>,
      public _zemro_loose<X8> {
public:
  counts_type() : upto_parser_(nullptr), least_parser_(nullptr), groups_parser_(nullptr), either_parser_(nullptr), nested_parser_(nullptr), within_parser_(nullptr), deep_parser_(nullptr), loose_parser_(nullptr) {}
  ~counts_type() override = default;

  // Not owned; p must outlive every parse that uses this skeleton.
  void upto_parser(zemro::cxx::parser::parser<X1, char>& p) {
    upto_parser_ = &p;
  }

  void least_parser(zemro::cxx::parser::parser<X2, char>& p) {
    least_parser_ = &p;
  }

  void groups_parser(zemro::cxx::parser::parser<X3, char>& p) {
    groups_parser_ = &p;
  }

  void either_parser(zemro::cxx::parser::parser<X4, char>& p) {
    either_parser_ = &p;
  }

  void nested_parser(zemro::cxx::parser::parser<X5, char>& p) {
    nested_parser_ = &p;
  }

  void within_parser(zemro::cxx::parser::parser<X6, char>& p) {
    within_parser_ = &p;
  }

  void deep_parser(zemro::cxx::parser::parser<X7, char>& p) {
    deep_parser_ = &p;
  }

  void loose_parser(zemro::cxx::parser::parser<X8, char>& p) {
    loose_parser_ = &p;
  }

  const zemro::cxx::parser::validating::content_model<char>* _content_model() const override {
    return &_model;
  }

  bool _start_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::validating::complex_content<char>;

    if (base::_start_element_impl(ns, n))
      return true;

    if (n == "upto" && ns == "urn:counts") {
      this->context_.top().parser_ = upto_parser_;
      if (upto_parser_ != nullptr)
        upto_parser_->pre();
      return true;
    }

    if (n == "least" && ns == "urn:counts") {
      this->context_.top().parser_ = least_parser_;
      if (least_parser_ != nullptr)
        least_parser_->pre();
      return true;
    }

    if (n == "groups" && ns == "urn:counts") {
      this->context_.top().parser_ = groups_parser_;
      if (groups_parser_ != nullptr)
        groups_parser_->pre();
      return true;
    }

    if (n == "either" && ns == "urn:counts") {
      this->context_.top().parser_ = either_parser_;
      if (either_parser_ != nullptr)
        either_parser_->pre();
      return true;
    }

    if (n == "nested" && ns == "urn:counts") {
      this->context_.top().parser_ = nested_parser_;
      if (nested_parser_ != nullptr)
        nested_parser_->pre();
      return true;
    }

    if (n == "within" && ns == "urn:counts") {
      this->context_.top().parser_ = within_parser_;
      if (within_parser_ != nullptr)
        within_parser_->pre();
      return true;
    }

    if (n == "deep" && ns == "urn:counts") {
      this->context_.top().parser_ = deep_parser_;
      if (deep_parser_ != nullptr)
        deep_parser_->pre();
      return true;
    }

    if (n == "loose" && ns == "urn:counts") {
      this->context_.top().parser_ = loose_parser_;
      if (loose_parser_ != nullptr)
        loose_parser_->pre();
      return true;
    }

    return false;
  }

  bool _end_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::validating::complex_content<char>;

    if (base::_end_element_impl(ns, n))
      return true;

    if (n == "upto" && ns == "urn:counts") {
      if (upto_parser_ != nullptr)
        this->_zemro_call_glue_upto(upto_parser_);
      return true;
    }

    if (n == "least" && ns == "urn:counts") {
      if (least_parser_ != nullptr)
        this->_zemro_call_glue_least(least_parser_);
      return true;
    }

    if (n == "groups" && ns == "urn:counts") {
      if (groups_parser_ != nullptr)
        this->_zemro_call_glue_groups(groups_parser_);
      return true;
    }

    if (n == "either" && ns == "urn:counts") {
      if (either_parser_ != nullptr)
        this->_zemro_call_glue_either(either_parser_);
      return true;
    }

    if (n == "nested" && ns == "urn:counts") {
      if (nested_parser_ != nullptr)
        this->_zemro_call_glue_nested(nested_parser_);
      return true;
    }

    if (n == "within" && ns == "urn:counts") {
      if (within_parser_ != nullptr)
        this->_zemro_call_glue_within(within_parser_);
      return true;
    }

    if (n == "deep" && ns == "urn:counts") {
      if (deep_parser_ != nullptr)
        this->_zemro_call_glue_deep(deep_parser_);
      return true;
    }

    if (n == "loose" && ns == "urn:counts") {
      if (loose_parser_ != nullptr)
        this->_zemro_call_glue_loose(loose_parser_);
      return true;
    }

    return false;
  }

protected:
  zemro::cxx::parser::parser<X1, char>* upto_parser_;
  zemro::cxx::parser::parser<X2, char>* least_parser_;
  zemro::cxx::parser::parser<X3, char>* groups_parser_;
  zemro::cxx::parser::parser<X4, char>* either_parser_;
  zemro::cxx::parser::parser<X5, char>* nested_parser_;
  zemro::cxx::parser::parser<X6, char>* within_parser_;
  zemro::cxx::parser::parser<X7, char>* deep_parser_;
  zemro::cxx::parser::parser<X8, char>* loose_parser_;
};

} // namespace _zemro_counts_type

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the anonymous type of element
// 'counts'.
// X: the element's own value, which post() returns
// X1: upto (anonymous type)
// X2: least (anonymous type)
// X3: groups (anonymous type)
// X4: either (anonymous type)
// X5: nested (anonymous type)
// X6: within (anonymous type)
// X7: deep (anonymous type)
// X8: loose (anonymous type)
template <typename X = void,
          typename X1 = void,
          typename X2 = void,
          typename X3 = void,
          typename X4 = void,
          typename X5 = void,
          typename X6 = void,
          typename X7 = void,
          typename X8 = void>
class counts_type : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_counts_type::counts_type<X1, X2, X3, X4, X5, X6, X7, X8> {
public:
  ~counts_type() override = default;
};

namespace _zemro_upto_type {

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

// The checks of the anonymous type of element 'upto', which the validating base
// runs.
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_names[] = {
    {"a", 1, "urn:counts", 10}, {"b", 1, "urn:counts", 10}};
inline constexpr unsigned char _model_simple[] = {
    1, 1};
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_types[] = {
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32},
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32}};
inline constexpr std::uint32_t _model_states[] = {
    0, 2, 4, 4};
inline constexpr zemro::cxx::parser::validating::transition _model_transitions[] = {
    {0, 1}, {1, 2}, {0, 1}, {1, 2}};
inline constexpr unsigned char _model_final[] = {
    1, 1, 1};
inline constexpr zemro::cxx::parser::validating::counter_bounds _model_counter_bounds[] = {
    {0, 100}};
inline constexpr zemro::cxx::parser::validating::counter_action _model_counter_actions[] = {
    {0, zemro::cxx::parser::validating::counter_op::enter},
    {0, zemro::cxx::parser::validating::counter_op::repeat},
    {0, zemro::cxx::parser::validating::counter_op::repeat},
    {0, zemro::cxx::parser::validating::counter_op::leave},
    {0, zemro::cxx::parser::validating::counter_op::leave}};
inline constexpr std::uint32_t _model_counter_moves[] = {
    0, 2, 2, 3, 4};
inline constexpr std::uint32_t _model_counter_ends[] = {
    4, 4, 5, 5};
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

// Recognises the own children and attributes of the anonymous type of element
// 'upto' and hands their values to the callbacks.
// X1: a (xs:string); X2: b (xs:string).
template <typename X1, typename X2>
class upto_type
    : public virtual zemro::cxx::parser::validating::complex_content<char>,
      public _zemro_a<X1>,
      public _zemro_b<X2> {
public:
  upto_type() : a_parser_(nullptr), b_parser_(nullptr) {}
  ~upto_type() override = default;

  // Not owned; p must outlive every parse that uses this skeleton.
  void a_parser(zemro::cxx::parser::parser<X1, char>& p) {
    a_parser_ = &p;
  }

  void b_parser(zemro::cxx::parser::parser<X2, char>& p) {
    b_parser_ = &p;
  }

  const zemro::cxx::parser::validating::content_model<char>* _content_model() const override {
    return &_model;
  }

  bool _start_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::validating::complex_content<char>;

    if (base::_start_element_impl(ns, n))
      return true;

    if (n == "a" && ns == "urn:counts") {
      this->context_.top().parser_ = a_parser_;
      if (a_parser_ != nullptr)
        a_parser_->pre();
      return true;
    }

    if (n == "b" && ns == "urn:counts") {
      this->context_.top().parser_ = b_parser_;
      if (b_parser_ != nullptr)
        b_parser_->pre();
      return true;
    }

    return false;
  }

  bool _end_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::validating::complex_content<char>;

    if (base::_end_element_impl(ns, n))
      return true;

    if (n == "a" && ns == "urn:counts") {
      if (a_parser_ != nullptr)
        this->_zemro_call_glue_a(a_parser_);
      return true;
    }

    if (n == "b" && ns == "urn:counts") {
      if (b_parser_ != nullptr)
        this->_zemro_call_glue_b(b_parser_);
      return true;
    }

    return false;
  }

protected:
  zemro::cxx::parser::parser<X1, char>* a_parser_;
  zemro::cxx::parser::parser<X2, char>* b_parser_;
};

} // namespace _zemro_upto_type

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the anonymous type of element 'upto'.
// X: the element's own value, which post() returns
// X1: a (xs:string)
// X2: b (xs:string)
template <typename X = void,
          typename X1 = std::string,
          typename X2 = std::string>
class upto_type : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_upto_type::upto_type<X1, X2> {
public:
  ~upto_type() override = default;
};

namespace _zemro_least_type {

template <typename X>
using _zemro_a = ::counts::_zemro_upto_type::_zemro_a<X>;

template <typename X>
using _zemro_b = ::counts::_zemro_upto_type::_zemro_b<X>;

// The checks of the anonymous type of element 'least', which the validating
// base runs.
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_names[] = {
    {"a", 1, "urn:counts", 10}, {"b", 1, "urn:counts", 10}};
inline constexpr unsigned char _model_simple[] = {
    1, 1};
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_types[] = {
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32},
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32}};
inline constexpr std::uint32_t _model_states[] = {
    0, 1, 3, 3};
inline constexpr zemro::cxx::parser::validating::transition _model_transitions[] = {
    {0, 1}, {0, 1}, {1, 2}};
inline constexpr unsigned char _model_final[] = {
    0, 1, 1};
inline constexpr zemro::cxx::parser::validating::counter_bounds _model_counter_bounds[] = {
    {20, zemro::cxx::parser::validating::no_bound}};
inline constexpr zemro::cxx::parser::validating::counter_action _model_counter_actions[] = {
    {0, zemro::cxx::parser::validating::counter_op::enter},
    {0, zemro::cxx::parser::validating::counter_op::repeat},
    {0, zemro::cxx::parser::validating::counter_op::repeat},
    {0, zemro::cxx::parser::validating::counter_op::leave},
    {0, zemro::cxx::parser::validating::counter_op::leave}};
inline constexpr std::uint32_t _model_counter_moves[] = {
    0, 2, 3, 4};
inline constexpr std::uint32_t _model_counter_ends[] = {
    4, 4, 5, 5};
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

// Recognises the own children and attributes of the anonymous type of element
// 'least' and hands their values to the callbacks.
// X1: a (xs:string); X2: b (xs:string).
template <typename X1, typename X2>
class least_type
    : public virtual zemro::cxx::parser::validating::complex_content<char>,
      public _zemro_a<X1>,
      public _zemro_b<X2> {
public:
  least_type() : a_parser_(nullptr), b_parser_(nullptr) {}
  ~least_type() override = default;

  // Not owned; p must outlive every parse that uses this skeleton.
  void a_parser(zemro::cxx::parser::parser<X1, char>& p) {
    a_parser_ = &p;
  }

  void b_parser(zemro::cxx::parser::parser<X2, char>& p) {
    b_parser_ = &p;
  }

  const zemro::cxx::parser::validating::content_model<char>* _content_model() const override {
    return &_model;
  }

  bool _start_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::validating::complex_content<char>;

    if (base::_start_element_impl(ns, n))
      return true;

    if (n == "a" && ns == "urn:counts") {
      this->context_.top().parser_ = a_parser_;
      if (a_parser_ != nullptr)
        a_parser_->pre();
      return true;
    }

    if (n == "b" && ns == "urn:counts") {
      this->context_.top().parser_ = b_parser_;
      if (b_parser_ != nullptr)
        b_parser_->pre();
      return true;
    }

    return false;
  }

  bool _end_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::validating::complex_content<char>;

    if (base::_end_element_impl(ns, n))
      return true;

    if (n == "a" && ns == "urn:counts") {
      if (a_parser_ != nullptr)
        this->_zemro_call_glue_a(a_parser_);
      return true;
    }

    if (n == "b" && ns == "urn:counts") {
      if (b_parser_ != nullptr)
        this->_zemro_call_glue_b(b_parser_);
      return true;
    }

    return false;
  }

protected:
  zemro::cxx::parser::parser<X1, char>* a_parser_;
  zemro::cxx::parser::parser<X2, char>* b_parser_;
};

} // namespace _zemro_least_type

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the anonymous type of element 'least'.
// X: the element's own value, which post() returns
// X1: a (xs:string)
// X2: b (xs:string)
template <typename X = void,
          typename X1 = std::string,
          typename X2 = std::string>
class least_type : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_least_type::least_type<X1, X2> {
public:
  ~least_type() override = default;
};

namespace _zemro_groups_type {

template <typename X>
using _zemro_a = ::counts::_zemro_upto_type::_zemro_a<X>;

template <typename X>
using _zemro_b = ::counts::_zemro_upto_type::_zemro_b<X>;

// The checks of the anonymous type of element 'groups', which the validating
// base runs.
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_names[] = {
    {"a", 1, "urn:counts", 10}, {"b", 1, "urn:counts", 10}};
inline constexpr unsigned char _model_simple[] = {
    1, 1};
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_types[] = {
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32},
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32}};
inline constexpr std::uint32_t _model_states[] = {
    0, 1, 2, 3};
inline constexpr zemro::cxx::parser::validating::transition _model_transitions[] = {
    {0, 1}, {1, 2}, {0, 1}};
inline constexpr unsigned char _model_final[] = {
    0, 0, 1};
inline constexpr zemro::cxx::parser::validating::counter_bounds _model_counter_bounds[] = {
    {3, 40}};
inline constexpr zemro::cxx::parser::validating::counter_action _model_counter_actions[] = {
    {0, zemro::cxx::parser::validating::counter_op::enter},
    {0, zemro::cxx::parser::validating::counter_op::repeat},
    {0, zemro::cxx::parser::validating::counter_op::repeat},
    {0, zemro::cxx::parser::validating::counter_op::leave}};
inline constexpr std::uint32_t _model_counter_moves[] = {
    0, 2, 2, 3};
inline constexpr std::uint32_t _model_counter_ends[] = {
    3, 3, 3, 4};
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

// Recognises the own children and attributes of the anonymous type of element
// 'groups' and hands their values to the callbacks.
// X1: a (xs:string); X2: b (xs:string).
template <typename X1, typename X2>
class groups_type
    : public virtual zemro::cxx::parser::validating::complex_content<char>,
      public _zemro_a<X1>,
      public _zemro_b<X2> {
public:
  groups_type() : a_parser_(nullptr), b_parser_(nullptr) {}
  ~groups_type() override = default;

  // Not owned; p must outlive every parse that uses this skeleton.
  void a_parser(zemro::cxx::parser::parser<X1, char>& p) {
    a_parser_ = &p;
  }

  void b_parser(zemro::cxx::parser::parser<X2, char>& p) {
    b_parser_ = &p;
  }

  const zemro::cxx::parser::validating::content_model<char>* _content_model() const override {
    return &_model;
  }

  bool _start_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::validating::complex_content<char>;

    if (base::_start_element_impl(ns, n))
      return true;

    if (n == "a" && ns == "urn:counts") {
      this->context_.top().parser_ = a_parser_;
      if (a_parser_ != nullptr)
        a_parser_->pre();
      return true;
    }

    if (n == "b" && ns == "urn:counts") {
      this->context_.top().parser_ = b_parser_;
      if (b_parser_ != nullptr)
        b_parser_->pre();
      return true;
    }

    return false;
  }

  bool _end_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::validating::complex_content<char>;

    if (base::_end_element_impl(ns, n))
      return true;

    if (n == "a" && ns == "urn:counts") {
      if (a_parser_ != nullptr)
        this->_zemro_call_glue_a(a_parser_);
      return true;
    }

    if (n == "b" && ns == "urn:counts") {
      if (b_parser_ != nullptr)
        this->_zemro_call_glue_b(b_parser_);
      return true;
    }

    return false;
  }

protected:
  zemro::cxx::parser::parser<X1, char>* a_parser_;
  zemro::cxx::parser::parser<X2, char>* b_parser_;
};

} // namespace _zemro_groups_type

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the anonymous type of element
// 'groups'.
// X: the element's own value, which post() returns
// X1: a (xs:string)
// X2: b (xs:string)
template <typename X = void,
          typename X1 = std::string,
          typename X2 = std::string>
class groups_type : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_groups_type::groups_type<X1, X2> {
public:
  ~groups_type() override = default;
};

namespace _zemro_either_type {

template <typename X>
using _zemro_a = ::counts::_zemro_upto_type::_zemro_a<X>;

template <typename X>
using _zemro_b = ::counts::_zemro_upto_type::_zemro_b<X>;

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

// The checks of the anonymous type of element 'either', which the validating
// base runs.
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_names[] = {
    {"a", 1, "urn:counts", 10}, {"b", 1, "urn:counts", 10},
    {"c", 1, "urn:counts", 10}};
inline constexpr unsigned char _model_simple[] = {
    1, 1, 1};
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_types[] = {
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32},
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32},
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32}};
inline constexpr std::uint32_t _model_states[] = {
    0, 2, 4, 5, 5};
inline constexpr zemro::cxx::parser::validating::transition _model_transitions[] = {
    {0, 1}, {1, 2}, {0, 1}, {2, 3}, {2, 3}};
inline constexpr unsigned char _model_final[] = {
    0, 1, 1, 1};
inline constexpr zemro::cxx::parser::validating::counter_bounds _model_counter_bounds[] = {
    {18, 30}};
inline constexpr zemro::cxx::parser::validating::counter_action _model_counter_actions[] = {
    {0, zemro::cxx::parser::validating::counter_op::enter},
    {0, zemro::cxx::parser::validating::counter_op::repeat},
    {0, zemro::cxx::parser::validating::counter_op::repeat},
    {0, zemro::cxx::parser::validating::counter_op::leave},
    {0, zemro::cxx::parser::validating::counter_op::leave}};
inline constexpr std::uint32_t _model_counter_moves[] = {
    0, 2, 2, 3, 4, 4};
inline constexpr std::uint32_t _model_counter_ends[] = {
    4, 4, 5, 5, 5};
inline constexpr zemro::cxx::parser::validating::counter_tables _model_counters = {
    _model_counter_bounds, 1, _model_counter_moves, _model_counter_ends,
    _model_counter_actions};
inline constexpr zemro::cxx::parser::validating::automaton<char> _model_children = {
    _model_names, 3, _model_simple,
    nullptr, 0, false,
    _model_states, _model_transitions, _model_final, _model_types,
    &_model_counters};
inline constexpr zemro::cxx::parser::validating::content_model<char> _model = {
    zemro::cxx::parser::validating::content_kind::element, &_model_children, nullptr, nullptr};

// Recognises the own children and attributes of the anonymous type of element
// 'either' and hands their values to the callbacks.
// X1: a (xs:string); X2: b (xs:string); X3: c (xs:string).
template <typename X1, typename X2, typename X3>
class either_type
    : public virtual zemro::cxx::parser::validating::complex_content<char>,
      public _zemro_a<X1>,
      public _zemro_b<X2>,
      public _zemro_c<X3> {
public:
  either_type() : a_parser_(nullptr), b_parser_(nullptr), c_parser_(nullptr) {}
  ~either_type() override = default;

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

  const zemro::cxx::parser::validating::content_model<char>* _content_model() const override {
    return &_model;
  }

  bool _start_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::validating::complex_content<char>;

    if (base::_start_element_impl(ns, n))
      return true;

    if (n == "a" && ns == "urn:counts") {
      this->context_.top().parser_ = a_parser_;
      if (a_parser_ != nullptr)
        a_parser_->pre();
      return true;
    }

    if (n == "b" && ns == "urn:counts") {
      this->context_.top().parser_ = b_parser_;
      if (b_parser_ != nullptr)
        b_parser_->pre();
      return true;
    }

    if (n == "c" && ns == "urn:counts") {
      this->context_.top().parser_ = c_parser_;
      if (c_parser_ != nullptr)
        c_parser_->pre();
      return true;
    }

    return false;
  }

  bool _end_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::validating::complex_content<char>;

    if (base::_end_element_impl(ns, n))
      return true;

    if (n == "a" && ns == "urn:counts") {
      if (a_parser_ != nullptr)
        this->_zemro_call_glue_a(a_parser_);
      return true;
    }

    if (n == "b" && ns == "urn:counts") {
      if (b_parser_ != nullptr)
        this->_zemro_call_glue_b(b_parser_);
      return true;
    }

    if (n == "c" && ns == "urn:counts") {
      if (c_parser_ != nullptr)
        this->_zemro_call_glue_c(c_parser_);
      return true;
    }

    return false;
  }

protected:
  zemro::cxx::parser::parser<X1, char>* a_parser_;
  zemro::cxx::parser::parser<X2, char>* b_parser_;
  zemro::cxx::parser::parser<X3, char>* c_parser_;
};

} // namespace _zemro_either_type

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the anonymous type of element
// 'either'.
// X: the element's own value, which post() returns
// X1: a (xs:string)
// X2: b (xs:string)
// X3: c (xs:string)
template <typename X = void,
          typename X1 = std::string,
          typename X2 = std::string,
          typename X3 = std::string>
class either_type : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_either_type::either_type<X1, X2, X3> {
public:
  ~either_type() override = default;
};

namespace _zemro_nested_type {

template <typename X>
using _zemro_a = ::counts::_zemro_upto_type::_zemro_a<X>;

template <typename X>
using _zemro_b = ::counts::_zemro_upto_type::_zemro_b<X>;

// The checks of the anonymous type of element 'nested', which the validating
// base runs.
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_names[] = {
    {"a", 1, "urn:counts", 10}, {"b", 1, "urn:counts", 10}};
inline constexpr unsigned char _model_simple[] = {
    1, 1};
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_types[] = {
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32},
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32}};
inline constexpr std::uint32_t _model_states[] = {
    0, 2, 4, 6, 8, 10, 12, 12};
inline constexpr zemro::cxx::parser::validating::transition _model_transitions[] = {
    {0, 1}, {1, 2}, {0, 1}, {1, 2}, {0, 3}, {1, 4}, {0, 3}, {1, 4}, {0, 5},
    {1, 6}, {0, 5}, {1, 6}};
inline constexpr unsigned char _model_final[] = {
    0, 0, 0, 0, 1, 0, 1};
inline constexpr zemro::cxx::parser::validating::counter_bounds _model_counter_bounds[] = {
    {0, 20}};
inline constexpr zemro::cxx::parser::validating::counter_action _model_counter_actions[] = {
    {0, zemro::cxx::parser::validating::counter_op::enter},
    {0, zemro::cxx::parser::validating::counter_op::repeat},
    {0, zemro::cxx::parser::validating::counter_op::repeat},
    {0, zemro::cxx::parser::validating::counter_op::leave},
    {0, zemro::cxx::parser::validating::counter_op::enter},
    {0, zemro::cxx::parser::validating::counter_op::repeat},
    {0, zemro::cxx::parser::validating::counter_op::repeat},
    {0, zemro::cxx::parser::validating::counter_op::leave},
    {0, zemro::cxx::parser::validating::counter_op::enter},
    {0, zemro::cxx::parser::validating::counter_op::repeat},
    {0, zemro::cxx::parser::validating::counter_op::repeat},
    {0, zemro::cxx::parser::validating::counter_op::leave}};
inline constexpr std::uint32_t _model_counter_moves[] = {
    0, 2, 2, 3, 4, 6, 6, 7, 8, 10, 10, 11, 12};
inline constexpr std::uint32_t _model_counter_ends[] = {
    12, 12, 12, 12, 12, 12, 12, 12};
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

// Recognises the own children and attributes of the anonymous type of element
// 'nested' and hands their values to the callbacks.
// X1: a (xs:string); X2: b (xs:string).
template <typename X1, typename X2>
class nested_type
    : public virtual zemro::cxx::parser::validating::complex_content<char>,
      public _zemro_a<X1>,
      public _zemro_b<X2> {
public:
  nested_type() : a_parser_(nullptr), b_parser_(nullptr) {}
  ~nested_type() override = default;

  // Not owned; p must outlive every parse that uses this skeleton.
  void a_parser(zemro::cxx::parser::parser<X1, char>& p) {
    a_parser_ = &p;
  }

  void b_parser(zemro::cxx::parser::parser<X2, char>& p) {
    b_parser_ = &p;
  }

  const zemro::cxx::parser::validating::content_model<char>* _content_model() const override {
    return &_model;
  }

  bool _start_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::validating::complex_content<char>;

    if (base::_start_element_impl(ns, n))
      return true;

    if (n == "a" && ns == "urn:counts") {
      this->context_.top().parser_ = a_parser_;
      if (a_parser_ != nullptr)
        a_parser_->pre();
      return true;
    }

    if (n == "b" && ns == "urn:counts") {
      this->context_.top().parser_ = b_parser_;
      if (b_parser_ != nullptr)
        b_parser_->pre();
      return true;
    }

    return false;
  }

  bool _end_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::validating::complex_content<char>;

    if (base::_end_element_impl(ns, n))
      return true;

    if (n == "a" && ns == "urn:counts") {
      if (a_parser_ != nullptr)
        this->_zemro_call_glue_a(a_parser_);
      return true;
    }

    if (n == "b" && ns == "urn:counts") {
      if (b_parser_ != nullptr)
        this->_zemro_call_glue_b(b_parser_);
      return true;
    }

    return false;
  }

protected:
  zemro::cxx::parser::parser<X1, char>* a_parser_;
  zemro::cxx::parser::parser<X2, char>* b_parser_;
};

} // namespace _zemro_nested_type

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the anonymous type of element
// 'nested'.
// X: the element's own value, which post() returns
// X1: a (xs:string)
// X2: b (xs:string)
template <typename X = void,
          typename X1 = std::string,
          typename X2 = std::string>
class nested_type : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_nested_type::nested_type<X1, X2> {
public:
  ~nested_type() override = default;
};

namespace _zemro_within_type {

template <typename X>
using _zemro_a = ::counts::_zemro_upto_type::_zemro_a<X>;

template <typename X>
using _zemro_b = ::counts::_zemro_upto_type::_zemro_b<X>;

// The checks of the anonymous type of element 'within', which the validating
// base runs.
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_names[] = {
    {"a", 1, "urn:counts", 10}, {"b", 1, "urn:counts", 10}};
inline constexpr unsigned char _model_simple[] = {
    1, 1};
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_types[] = {
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32},
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32}};
inline constexpr std::uint32_t _model_states[] = {
    0, 2, 4, 6};
inline constexpr zemro::cxx::parser::validating::transition _model_transitions[] = {
    {0, 1}, {1, 2}, {0, 1}, {1, 2}, {0, 1}, {1, 2}};
inline constexpr unsigned char _model_final[] = {
    1, 0, 1};
inline constexpr zemro::cxx::parser::validating::counter_bounds _model_counter_bounds[] = {
    {0, 30}, {0, 20}};
inline constexpr zemro::cxx::parser::validating::counter_action _model_counter_actions[] = {
    {0, zemro::cxx::parser::validating::counter_op::enter},
    {0, zemro::cxx::parser::validating::counter_op::repeat},
    {1, zemro::cxx::parser::validating::counter_op::enter},
    {1, zemro::cxx::parser::validating::counter_op::repeat},
    {0, zemro::cxx::parser::validating::counter_op::enter},
    {0, zemro::cxx::parser::validating::counter_op::repeat},
    {1, zemro::cxx::parser::validating::counter_op::repeat},
    {1, zemro::cxx::parser::validating::counter_op::leave},
    {0, zemro::cxx::parser::validating::counter_op::repeat},
    {1, zemro::cxx::parser::validating::counter_op::enter},
    {1, zemro::cxx::parser::validating::counter_op::repeat},
    {0, zemro::cxx::parser::validating::counter_op::repeat},
    {0, zemro::cxx::parser::validating::counter_op::leave}};
inline constexpr std::uint32_t _model_counter_moves[] = {
    0, 4, 6, 7, 8, 11, 12};
inline constexpr std::uint32_t _model_counter_ends[] = {
    12, 12, 12, 13};
inline constexpr zemro::cxx::parser::validating::counter_tables _model_counters = {
    _model_counter_bounds, 2, _model_counter_moves, _model_counter_ends,
    _model_counter_actions};
inline constexpr zemro::cxx::parser::validating::automaton<char> _model_children = {
    _model_names, 2, _model_simple,
    nullptr, 0, false,
    _model_states, _model_transitions, _model_final, _model_types,
    &_model_counters};
inline constexpr zemro::cxx::parser::validating::content_model<char> _model = {
    zemro::cxx::parser::validating::content_kind::element, &_model_children, nullptr, nullptr};

// Recognises the own children and attributes of the anonymous type of element
// 'within' and hands their values to the callbacks.
// X1: a (xs:string); X2: b (xs:string).
template <typename X1, typename X2>
class within_type
    : public virtual zemro::cxx::parser::validating::complex_content<char>,
      public _zemro_a<X1>,
      public _zemro_b<X2> {
public:
  within_type() : a_parser_(nullptr), b_parser_(nullptr) {}
  ~within_type() override = default;

  // Not owned; p must outlive every parse that uses this skeleton.
  void a_parser(zemro::cxx::parser::parser<X1, char>& p) {
    a_parser_ = &p;
  }

  void b_parser(zemro::cxx::parser::parser<X2, char>& p) {
    b_parser_ = &p;
  }

  const zemro::cxx::parser::validating::content_model<char>* _content_model() const override {
    return &_model;
  }

  bool _start_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::validating::complex_content<char>;

    if (base::_start_element_impl(ns, n))
      return true;

    if (n == "a" && ns == "urn:counts") {
      this->context_.top().parser_ = a_parser_;
      if (a_parser_ != nullptr)
        a_parser_->pre();
      return true;
    }

    if (n == "b" && ns == "urn:counts") {
      this->context_.top().parser_ = b_parser_;
      if (b_parser_ != nullptr)
        b_parser_->pre();
      return true;
    }

    return false;
  }

  bool _end_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::validating::complex_content<char>;

    if (base::_end_element_impl(ns, n))
      return true;

    if (n == "a" && ns == "urn:counts") {
      if (a_parser_ != nullptr)
        this->_zemro_call_glue_a(a_parser_);
      return true;
    }

    if (n == "b" && ns == "urn:counts") {
      if (b_parser_ != nullptr)
        this->_zemro_call_glue_b(b_parser_);
      return true;
    }

    return false;
  }

protected:
  zemro::cxx::parser::parser<X1, char>* a_parser_;
  zemro::cxx::parser::parser<X2, char>* b_parser_;
};

} // namespace _zemro_within_type

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the anonymous type of element
// 'within'.
// X: the element's own value, which post() returns
// X1: a (xs:string)
// X2: b (xs:string)
template <typename X = void,
          typename X1 = std::string,
          typename X2 = std::string>
class within_type : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_within_type::within_type<X1, X2> {
public:
  ~within_type() override = default;
};

namespace _zemro_deep_type {

template <typename X>
using _zemro_a = ::counts::_zemro_upto_type::_zemro_a<X>;

template <typename X>
using _zemro_b = ::counts::_zemro_upto_type::_zemro_b<X>;

// The checks of the anonymous type of element 'deep', which the validating base
// runs.
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_names[] = {
    {"a", 1, "urn:counts", 10}, {"b", 1, "urn:counts", 10}};
inline constexpr unsigned char _model_simple[] = {
    1, 1};
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_types[] = {
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32},
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32}};
inline constexpr std::uint32_t _model_states[] = {
    0, 2, 5, 7};
inline constexpr zemro::cxx::parser::validating::transition _model_transitions[] = {
    {0, 1}, {1, 2}, {0, 1}, {0, 1}, {1, 2}, {0, 1}, {1, 2}};
inline constexpr unsigned char _model_final[] = {
    1, 1, 1};
inline constexpr zemro::cxx::parser::validating::counter_bounds _model_counter_bounds[] = {
    {0, 25}, {17, 17}};
inline constexpr zemro::cxx::parser::validating::counter_action _model_counter_actions[] = {
    {0, zemro::cxx::parser::validating::counter_op::enter},
    {0, zemro::cxx::parser::validating::counter_op::repeat},
    {1, zemro::cxx::parser::validating::counter_op::enter},
    {1, zemro::cxx::parser::validating::counter_op::repeat},
    {0, zemro::cxx::parser::validating::counter_op::enter},
    {0, zemro::cxx::parser::validating::counter_op::repeat},
    {0, zemro::cxx::parser::validating::counter_op::repeat},
    {1, zemro::cxx::parser::validating::counter_op::leave},
    {1, zemro::cxx::parser::validating::counter_op::enter},
    {1, zemro::cxx::parser::validating::counter_op::repeat},
    {1, zemro::cxx::parser::validating::counter_op::repeat},
    {0, zemro::cxx::parser::validating::counter_op::repeat},
    {1, zemro::cxx::parser::validating::counter_op::leave},
    {0, zemro::cxx::parser::validating::counter_op::repeat},
    {1, zemro::cxx::parser::validating::counter_op::enter},
    {1, zemro::cxx::parser::validating::counter_op::repeat},
    {0, zemro::cxx::parser::validating::counter_op::repeat},
    {0, zemro::cxx::parser::validating::counter_op::leave},
    {1, zemro::cxx::parser::validating::counter_op::leave},
    {0, zemro::cxx::parser::validating::counter_op::leave}};
inline constexpr std::uint32_t _model_counter_moves[] = {
    0, 4, 6, 10, 11, 13, 16, 17};
inline constexpr std::uint32_t _model_counter_ends[] = {
    17, 17, 19, 20};
inline constexpr zemro::cxx::parser::validating::counter_tables _model_counters = {
    _model_counter_bounds, 2, _model_counter_moves, _model_counter_ends,
    _model_counter_actions};
inline constexpr zemro::cxx::parser::validating::automaton<char> _model_children = {
    _model_names, 2, _model_simple,
    nullptr, 0, false,
    _model_states, _model_transitions, _model_final, _model_types,
    &_model_counters};
inline constexpr zemro::cxx::parser::validating::content_model<char> _model = {
    zemro::cxx::parser::validating::content_kind::element, &_model_children, nullptr, nullptr};

// Recognises the own children and attributes of the anonymous type of element
// 'deep' and hands their values to the callbacks.
// X1: a (xs:string); X2: b (xs:string).
template <typename X1, typename X2>
class deep_type
    : public virtual zemro::cxx::parser::validating::complex_content<char>,
      public _zemro_a<X1>,
      public _zemro_b<X2> {
public:
  deep_type() : a_parser_(nullptr), b_parser_(nullptr) {}
  ~deep_type() override = default;

  // Not owned; p must outlive every parse that uses this skeleton.
  void a_parser(zemro::cxx::parser::parser<X1, char>& p) {
    a_parser_ = &p;
  }

  void b_parser(zemro::cxx::parser::parser<X2, char>& p) {
    b_parser_ = &p;
  }

  const zemro::cxx::parser::validating::content_model<char>* _content_model() const override {
    return &_model;
  }

  bool _start_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::validating::complex_content<char>;

    if (base::_start_element_impl(ns, n))
      return true;

    if (n == "a" && ns == "urn:counts") {
      this->context_.top().parser_ = a_parser_;
      if (a_parser_ != nullptr)
        a_parser_->pre();
      return true;
    }

    if (n == "b" && ns == "urn:counts") {
      this->context_.top().parser_ = b_parser_;
      if (b_parser_ != nullptr)
        b_parser_->pre();
      return true;
    }

    return false;
  }

  bool _end_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::validating::complex_content<char>;

    if (base::_end_element_impl(ns, n))
      return true;

    if (n == "a" && ns == "urn:counts") {
      if (a_parser_ != nullptr)
        this->_zemro_call_glue_a(a_parser_);
      return true;
    }

    if (n == "b" && ns == "urn:counts") {
      if (b_parser_ != nullptr)
        this->_zemro_call_glue_b(b_parser_);
      return true;
    }

    return false;
  }

protected:
  zemro::cxx::parser::parser<X1, char>* a_parser_;
  zemro::cxx::parser::parser<X2, char>* b_parser_;
};

} // namespace _zemro_deep_type

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the anonymous type of element 'deep'.
// X: the element's own value, which post() returns
// X1: a (xs:string)
// X2: b (xs:string)
template <typename X = void,
          typename X1 = std::string,
          typename X2 = std::string>
class deep_type : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_deep_type::deep_type<X1, X2> {
public:
  ~deep_type() override = default;
};

namespace _zemro_loose_type {

template <typename X>
using _zemro_a = ::counts::_zemro_upto_type::_zemro_a<X>;

template <typename X>
using _zemro_b = ::counts::_zemro_upto_type::_zemro_b<X>;

// The checks of the anonymous type of element 'loose', which the validating
// base runs.
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_names[] = {
    {"a", 1, "urn:counts", 10}, {"b", 1, "urn:counts", 10}};
inline constexpr unsigned char _model_simple[] = {
    1, 1};
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_types[] = {
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32},
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32}};
inline constexpr std::uint32_t _model_states[] = {
    0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 19};
inline constexpr zemro::cxx::parser::validating::transition _model_transitions[] = {
    {0, 1}, {1, 0}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}, {0, 8},
    {0, 9}, {0, 10}, {0, 11}, {0, 12}, {0, 13}, {0, 14}, {0, 15}, {0, 16},
    {0, 16}, {1, 0}};
inline constexpr unsigned char _model_final[] = {
    1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
inline constexpr zemro::cxx::parser::validating::automaton<char> _model_children = {
    _model_names, 2, _model_simple,
    nullptr, 0, false,
    _model_states, _model_transitions, _model_final, _model_types};
inline constexpr zemro::cxx::parser::validating::content_model<char> _model = {
    zemro::cxx::parser::validating::content_kind::element, &_model_children, nullptr, nullptr};

// Recognises the own children and attributes of the anonymous type of element
// 'loose' and hands their values to the callbacks.
// X1: a (xs:string); X2: b (xs:string).
template <typename X1, typename X2>
class loose_type
    : public virtual zemro::cxx::parser::validating::complex_content<char>,
      public _zemro_a<X1>,
      public _zemro_b<X2> {
public:
  loose_type() : a_parser_(nullptr), b_parser_(nullptr) {}
  ~loose_type() override = default;

  // Not owned; p must outlive every parse that uses this skeleton.
  void a_parser(zemro::cxx::parser::parser<X1, char>& p) {
    a_parser_ = &p;
  }

  void b_parser(zemro::cxx::parser::parser<X2, char>& p) {
    b_parser_ = &p;
  }

  const zemro::cxx::parser::validating::content_model<char>* _content_model() const override {
    return &_model;
  }

  bool _start_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::validating::complex_content<char>;

    if (base::_start_element_impl(ns, n))
      return true;

    if (n == "a" && ns == "urn:counts") {
      this->context_.top().parser_ = a_parser_;
      if (a_parser_ != nullptr)
        a_parser_->pre();
      return true;
    }

    if (n == "b" && ns == "urn:counts") {
      this->context_.top().parser_ = b_parser_;
      if (b_parser_ != nullptr)
        b_parser_->pre();
      return true;
    }

    return false;
  }

  bool _end_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::validating::complex_content<char>;

    if (base::_end_element_impl(ns, n))
      return true;

    if (n == "a" && ns == "urn:counts") {
      if (a_parser_ != nullptr)
        this->_zemro_call_glue_a(a_parser_);
      return true;
    }

    if (n == "b" && ns == "urn:counts") {
      if (b_parser_ != nullptr)
        this->_zemro_call_glue_b(b_parser_);
      return true;
    }

    return false;
  }

protected:
  zemro::cxx::parser::parser<X1, char>* a_parser_;
  zemro::cxx::parser::parser<X2, char>* b_parser_;
};

} // namespace _zemro_loose_type

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the anonymous type of element 'loose'.
// X: the element's own value, which post() returns
// X1: a (xs:string)
// X2: b (xs:string)
template <typename X = void,
          typename X1 = std::string,
          typename X2 = std::string>
class loose_type : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_loose_type::loose_type<X1, X2> {
public:
  ~loose_type() override = default;
};

} // namespace counts

// The global elements of the schemas, which a document may have as its root.
namespace _zemro_elements_counts_skeleton_hxx {

inline constexpr zemro::cxx::parser::validating::element_entry<char> _e0 = {
    "counts", 6, "urn:counts", 10, 0,
    {"", 0, "", 0}};
inline const zemro::cxx::parser::validating::element_registration<char> _e0_registered{_e0};

} // namespace _zemro_elements_counts_skeleton_hxx


#endif // ZEMRO_SKEL_COUNTS_SKELETON_HXX
