#ifndef ZEMRO_SKEL_GROUPS_SKELETON_HXX
#define ZEMRO_SKEL_GROUPS_SKELETON_HXX

// Parser skeletons for the complex types of groups.xsd, written by zemro-skel;
// derive from them rather than edit them.

#include <string>

#include <cxx/parser/non-validating/parser.hxx>
#include <cxx/parser/parser.hxx>
#include <cxx/parser/ro-string.hxx>
#include <cxx/parser/validating/complex-content.hxx>
#include <cxx/parser/validating/root-element.hxx>

namespace groups {

namespace _zemro_order {

// Callback for id elements; X: the value their parser yields.
template <typename X>
class _zemro_id {
public:
  virtual ~_zemro_id() = default;

  // Called at the end of every id element with its value.
  virtual void id(const X&) {}

  void _zemro_call_glue_id(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    id(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_id<void> {
public:
  virtual ~_zemro_id() = default;

  // Called at the end of every id element.
  virtual void id() {}

  void _zemro_call_glue_id(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    id();
  }
};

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

// Callback for gift elements; X: the value their parser yields.
template <typename X>
class _zemro_gift {
public:
  virtual ~_zemro_gift() = default;

  // Called at the end of every gift element with its value.
  virtual void gift(const X&) {}

  void _zemro_call_glue_gift(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    gift(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_gift<void> {
public:
  virtual ~_zemro_gift() = default;

  // Called at the end of every gift element.
  virtual void gift() {}

  void _zemro_call_glue_gift(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    gift();
  }
};

// Callback for wrap elements; X: the value their parser yields.
template <typename X>
class _zemro_wrap {
public:
  virtual ~_zemro_wrap() = default;

  // Called at the end of every wrap element with its value.
  virtual void wrap(const X&) {}

  void _zemro_call_glue_wrap(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    wrap(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_wrap<void> {
public:
  virtual ~_zemro_wrap() = default;

  // Called at the end of every wrap element.
  virtual void wrap() {}

  void _zemro_call_glue_wrap(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    wrap();
  }
};

// Callback for flags elements; X: the value their parser yields.
template <typename X>
class _zemro_flags {
public:
  virtual ~_zemro_flags() = default;

  // Called at the end of every flags element with its value.
  virtual void flags(const X&) {}

  void _zemro_call_glue_flags(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    flags(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_flags<void> {
public:
  virtual ~_zemro_flags() = default;

  // Called at the end of every flags element.
  virtual void flags() {}

  void _zemro_call_glue_flags(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    flags();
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

// The checks of the type 'order', which the validating base runs.
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_names[] = {
    {"id", 2, "", 0}, {"gift", 4, "", 0}, {"item", 4, "", 0},
    {"note", 4, "", 0}, {"wrap", 4, "", 0}, {"flags", 5, "", 0}};
inline constexpr unsigned char _model_simple[] = {
    1, 1, 1, 1, 1, 0};
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_types[] = {
    {"int", 3, "http://www.w3.org/2001/XMLSchema", 32},
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32},
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32},
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32},
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32}, {"flags", 5, "", 0}};
inline constexpr std::uint32_t _model_states[] = {
    0, 1, 3, 6, 10, 11};
inline constexpr zemro::cxx::parser::validating::transition _model_transitions[] = {
    {0, 1}, {1, 3}, {2, 2}, {1, 3}, {2, 2}, {5, 4}, {1, 3}, {2, 2}, {4, 2},
    {5, 4}, {3, 4}};
inline constexpr unsigned char _model_final[] = {
    0, 0, 0, 0, 1};
inline constexpr zemro::cxx::parser::validating::automaton<char> _model_children = {
    _model_names, 6, _model_simple,
    nullptr, 0, false,
    _model_states, _model_transitions, _model_final, _model_types};
inline constexpr zemro::cxx::parser::validating::content_model<char> _model = {
    zemro::cxx::parser::validating::content_kind::element, &_model_children, nullptr, nullptr};
inline constexpr zemro::cxx::parser::validating::type_step<char> _type_bases[] = {
    {"anyType", 7, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction}};
inline constexpr zemro::cxx::parser::validating::type_entry<char> _type = {
    "order", 5, "", 0, false, false, 0,
    _type_bases, 1, &_model};
inline const zemro::cxx::parser::validating::type_registration<char> _type_registered{_type};

// Recognises the own children and attributes of the type 'order' and hands
// their values to the callbacks.
// X1: id (xs:int)
// X2: item (xs:string)
// X3: gift (xs:string)
// X4: wrap (xs:string)
// X5: flags (flags)
// X6: note (xs:string)
template <typename X1, typename X2, typename X3, typename X4, typename X5, typename X6>
class order
    : public virtual zemro::cxx::parser::validating::complex_content<char>,
      public _zemro_id<X1>,
      public _zemro_item<X2>,
      public _zemro_gift<X3>,
      public _zemro_wrap<X4>,
      public _zemro_flags<X5>,
      public _zemro_note<X6> {
public:
  order() : id_parser_(nullptr), item_parser_(nullptr), gift_parser_(nullptr), wrap_parser_(nullptr), flags_parser_(nullptr), note_parser_(nullptr) {}
  ~order() override = default;

  // Not owned; p must outlive every parse that uses this skeleton.
  void id_parser(zemro::cxx::parser::parser<X1, char>& p) {
    id_parser_ = &p;
  }

  void item_parser(zemro::cxx::parser::parser<X2, char>& p) {
    item_parser_ = &p;
  }

  void gift_parser(zemro::cxx::parser::parser<X3, char>& p) {
    gift_parser_ = &p;
  }

  void wrap_parser(zemro::cxx::parser::parser<X4, char>& p) {
    wrap_parser_ = &p;
  }

  void flags_parser(zemro::cxx::parser::parser<X5, char>& p) {
    flags_parser_ = &p;
  }

  void note_parser(zemro::cxx::parser::parser<X6, char>& p) {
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

    if (n == "id" && ns.empty()) {
      this->context_.top().parser_ = id_parser_;
      if (id_parser_ != nullptr)
        id_parser_->pre();
      return true;
    }

    if (n == "item" && ns.empty()) {
      this->context_.top().parser_ = item_parser_;
      if (item_parser_ != nullptr)
        item_parser_->pre();
      return true;
    }

    if (n == "gift" && ns.empty()) {
      this->context_.top().parser_ = gift_parser_;
      if (gift_parser_ != nullptr)
        gift_parser_->pre();
      return true;
    }

    if (n == "wrap" && ns.empty()) {
      this->context_.top().parser_ = wrap_parser_;
      if (wrap_parser_ != nullptr)
        wrap_parser_->pre();
      return true;
    }

    if (n == "flags" && ns.empty()) {
      this->context_.top().parser_ = flags_parser_;
      if (flags_parser_ != nullptr)
        flags_parser_->pre();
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

    if (n == "id" && ns.empty()) {
      if (id_parser_ != nullptr)
        this->_zemro_call_glue_id(id_parser_);
      return true;
    }

    if (n == "item" && ns.empty()) {
      if (item_parser_ != nullptr)
        this->_zemro_call_glue_item(item_parser_);
      return true;
    }

    if (n == "gift" && ns.empty()) {
      if (gift_parser_ != nullptr)
        this->_zemro_call_glue_gift(gift_parser_);
      return true;
    }

    if (n == "wrap" && ns.empty()) {
      if (wrap_parser_ != nullptr)
        this->_zemro_call_glue_wrap(wrap_parser_);
      return true;
    }

    if (n == "flags" && ns.empty()) {
      if (flags_parser_ != nullptr)
        this->_zemro_call_glue_flags(flags_parser_);
      return true;
    }

    if (n == "note" && ns.empty()) {
      if (note_parser_ != nullptr)
        this->_zemro_call_glue_note(note_parser_);
      return true;
    }

    return false;
  }

protected:
  zemro::cxx::parser::parser<X1, char>* id_parser_;
  zemro::cxx::parser::parser<X2, char>* item_parser_;
  zemro::cxx::parser::parser<X3, char>* gift_parser_;
  zemro::cxx::parser::parser<X4, char>* wrap_parser_;
  zemro::cxx::parser::parser<X5, char>* flags_parser_;
  zemro::cxx::parser::parser<X6, char>* note_parser_;
};

} // namespace _zemro_order

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the type 'order'.
// X: the element's own value, which post() returns
// X1: id (xs:int)
// X2: item (xs:string)
// X3: gift (xs:string)
// X4: wrap (xs:string)
// X5: flags (flags)
// X6: note (xs:string)
template <typename X = void,
          typename X1 = int,
          typename X2 = std::string,
          typename X3 = std::string,
          typename X4 = std::string,
          typename X5 = void,
          typename X6 = std::string>
class order : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_order::order<X1, X2, X3, X4, X5, X6> {
public:
  ~order() override = default;
};

namespace _zemro_flags {

// Callback for rush elements; X: the value their parser yields.
template <typename X>
class _zemro_rush {
public:
  virtual ~_zemro_rush() = default;

  // Called at the end of every rush element with its value.
  virtual void rush(const X&) {}

  void _zemro_call_glue_rush(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    rush(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_rush<void> {
public:
  virtual ~_zemro_rush() = default;

  // Called at the end of every rush element.
  virtual void rush() {}

  void _zemro_call_glue_rush(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    rush();
  }
};

// Callback for fragile elements; X: the value their parser yields.
template <typename X>
class _zemro_fragile {
public:
  virtual ~_zemro_fragile() = default;

  // Called at the end of every fragile element with its value.
  virtual void fragile(const X&) {}

  void _zemro_call_glue_fragile(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    fragile(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_fragile<void> {
public:
  virtual ~_zemro_fragile() = default;

  // Called at the end of every fragile element.
  virtual void fragile() {}

  void _zemro_call_glue_fragile(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    fragile();
  }
};

// The checks of the type 'flags', which the validating base runs.
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_names[] = {
    {"rush", 4, "", 0}, {"fragile", 7, "", 0}};
inline constexpr unsigned char _model_simple[] = {
    1, 1};
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_types[] = {
    {"boolean", 7, "http://www.w3.org/2001/XMLSchema", 32},
    {"boolean", 7, "http://www.w3.org/2001/XMLSchema", 32}};
inline constexpr unsigned char _model_members[] = {
    0, 1};
inline constexpr unsigned char _model_required[] = {
    0, 1};
inline constexpr zemro::cxx::parser::validating::all_group<char> _model_all = {
    _model_names, 2, _model_members, _model_simple, _model_required, 2, false, _model_types};
inline constexpr zemro::cxx::parser::validating::content_model<char> _model = {
    zemro::cxx::parser::validating::content_kind::element, nullptr, &_model_all, nullptr};
inline constexpr zemro::cxx::parser::validating::type_step<char> _type_bases[] = {
    {"anyType", 7, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction}};
inline constexpr zemro::cxx::parser::validating::type_entry<char> _type = {
    "flags", 5, "", 0, false, false, 0,
    _type_bases, 1, &_model};
inline const zemro::cxx::parser::validating::type_registration<char> _type_registered{_type};

// Recognises the own children and attributes of the type 'flags' and hands
// their values to the callbacks.
// X1: rush (xs:boolean); X2: fragile (xs:boolean).
template <typename X1, typename X2>
class flags
    : public virtual zemro::cxx::parser::validating::complex_content<char>,
      public _zemro_rush<X1>,
      public _zemro_fragile<X2> {
public:
  flags() : rush_parser_(nullptr), fragile_parser_(nullptr) {}
  ~flags() override = default;

  // Not owned; p must outlive every parse that uses this skeleton.
  void rush_parser(zemro::cxx::parser::parser<X1, char>& p) {
    rush_parser_ = &p;
  }

  void fragile_parser(zemro::cxx::parser::parser<X2, char>& p) {
    fragile_parser_ = &p;
  }

  const zemro::cxx::parser::validating::content_model<char>* _content_model() const override {
    return &_model;
  }

  bool _start_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::validating::complex_content<char>;

    if (base::_start_element_impl(ns, n))
      return true;

    if (n == "rush" && ns.empty()) {
      this->context_.top().parser_ = rush_parser_;
      if (rush_parser_ != nullptr)
        rush_parser_->pre();
      return true;
    }

    if (n == "fragile" && ns.empty()) {
      this->context_.top().parser_ = fragile_parser_;
      if (fragile_parser_ != nullptr)
        fragile_parser_->pre();
      return true;
    }

    return false;
  }

  bool _end_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::validating::complex_content<char>;

    if (base::_end_element_impl(ns, n))
      return true;

    if (n == "rush" && ns.empty()) {
      if (rush_parser_ != nullptr)
        this->_zemro_call_glue_rush(rush_parser_);
      return true;
    }

    if (n == "fragile" && ns.empty()) {
      if (fragile_parser_ != nullptr)
        this->_zemro_call_glue_fragile(fragile_parser_);
      return true;
    }

    return false;
  }

protected:
  zemro::cxx::parser::parser<X1, char>* rush_parser_;
  zemro::cxx::parser::parser<X2, char>* fragile_parser_;
};

} // namespace _zemro_flags

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the type 'flags'.
// X: the element's own value, which post() returns
// X1: rush (xs:boolean)
// X2: fragile (xs:boolean)
template <typename X = void, typename X1 = bool, typename X2 = bool>
class flags : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_flags::flags<X1, X2> {
public:
  ~flags() override = default;
};

} // namespace groups

// The global elements of the schemas, which a document may have as its root.
namespace _zemro_elements_groups_skeleton_hxx {

inline constexpr zemro::cxx::parser::validating::element_entry<char> _e0 = {
    "order", 5, "", 0, 0,
    {"order", 5, "", 0}};
inline const zemro::cxx::parser::validating::element_registration<char> _e0_registered{_e0};

} // namespace _zemro_elements_groups_skeleton_hxx


#endif // ZEMRO_SKEL_GROUPS_SKELETON_HXX
