#ifndef ZEMRO_SKEL_TREE_CHECKS_SKELETON_HXX
#define ZEMRO_SKEL_TREE_CHECKS_SKELETON_HXX

// Parser skeletons for the complex types of tree-checks.xsd, written by
// zemro-skel; derive from them rather than edit them.

#include <string>

#include <cxx/parser/non-validating/parser.hxx>
#include <cxx/parser/parser.hxx>
#include <cxx/parser/ro-string.hxx>
#include <cxx/parser/validating/complex-content.hxx>
#include <cxx/parser/validating/root-element.hxx>
#include <cxx/parser/xerces/document-fwd.hxx>

namespace checked_home {

namespace _zemro_home_type {

// Callback for cat elements; X: the value their parser yields.
template <typename X>
class _zemro_cat {
public:
  virtual ~_zemro_cat() = default;

  // Called at the end of every cat element with its value.
  virtual void cat(const X&) {}

  void _zemro_call_glue_cat(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    cat(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_cat<void> {
public:
  virtual ~_zemro_cat() = default;

  // Called at the end of every cat element.
  virtual void cat() {}

  void _zemro_call_glue_cat(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    cat();
  }
};

// Callback for dog elements; X: the value their parser yields.
template <typename X>
class _zemro_dog {
public:
  virtual ~_zemro_dog() = default;

  // Called at the end of every dog element with its value.
  virtual void dog(const X&) {}

  void _zemro_call_glue_dog(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    dog(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_dog<void> {
public:
  virtual ~_zemro_dog() = default;

  // Called at the end of every dog element.
  virtual void dog() {}

  void _zemro_call_glue_dog(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    dog();
  }
};

// Callback for room elements; X: the value their parser yields.
template <typename X>
class _zemro_room {
public:
  virtual ~_zemro_room() = default;

  // Called at the end of every room element with its value.
  virtual void room(const X&) {}

  void _zemro_call_glue_room(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    room(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_room<void> {
public:
  virtual ~_zemro_room() = default;

  // Called at the end of every room element.
  virtual void room() {}

  void _zemro_call_glue_room(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    room();
  }
};

// Callback for owner elements; X: the value their parser yields.
template <typename X>
class _zemro_owner {
public:
  virtual ~_zemro_owner() = default;

  // Called at the end of every owner element with its value.
  virtual void owner(const X&) {}

  void _zemro_call_glue_owner(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    owner(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_owner<void> {
public:
  virtual ~_zemro_owner() = default;

  // Called at the end of every owner element.
  virtual void owner() {}

  void _zemro_call_glue_owner(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    owner();
  }
};

// Callback for tenant elements; X: the value their parser yields.
template <typename X>
class _zemro_tenant {
public:
  virtual ~_zemro_tenant() = default;

  // Called at the end of every tenant element with its value.
  virtual void tenant(const X&) {}

  void _zemro_call_glue_tenant(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    tenant(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_tenant<void> {
public:
  virtual ~_zemro_tenant() = default;

  // Called at the end of every tenant element.
  virtual void tenant() {}

  void _zemro_call_glue_tenant(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    tenant();
  }
};

// Callback for key elements; X: the value their parser yields.
template <typename X>
class _zemro_key {
public:
  virtual ~_zemro_key() = default;

  // Called at the end of every key element with its value.
  virtual void key(const X&) {}

  void _zemro_call_glue_key(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    key(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_key<void> {
public:
  virtual ~_zemro_key() = default;

  // Called at the end of every key element.
  virtual void key() {}

  void _zemro_call_glue_key(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    key();
  }
};

// Callback for code elements; X: the value their parser yields.
template <typename X>
class _zemro_code {
public:
  virtual ~_zemro_code() = default;

  // Called at the end of every code element with its value.
  virtual void code(const X&) {}

  void _zemro_call_glue_code(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    code(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_code<void> {
public:
  virtual ~_zemro_code() = default;

  // Called at the end of every code element.
  virtual void code() {}

  void _zemro_call_glue_code(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    code();
  }
};

// The checks of the anonymous type of element 'home', which the validating base
// runs.
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_names[] = {
    {"cat", 3, "", 0}, {"dog", 3, "", 0}, {"key", 3, "", 0},
    {"code", 4, "", 0}, {"room", 4, "", 0}, {"owner", 5, "", 0},
    {"tenant", 6, "", 0}};
inline constexpr unsigned char _model_simple[] = {
    1, 1, 1, 1, 1, 1, 1};
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_types[] = {
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32},
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32},
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32},
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32},
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32},
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32},
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32}};
inline constexpr std::uint32_t _model_states[] = {
    0, 2, 3, 4, 7, 9, 11, 11};
inline constexpr zemro::cxx::parser::validating::transition _model_transitions[] = {
    {0, 1}, {1, 1}, {4, 2}, {4, 3}, {4, 4}, {5, 5}, {6, 5}, {5, 5}, {6, 5},
    {2, 6}, {3, 6}};
inline constexpr unsigned char _model_final[] = {
    0, 0, 0, 0, 0, 1, 1};
inline constexpr zemro::cxx::parser::validating::automaton<char> _model_children = {
    _model_names, 7, _model_simple,
    nullptr, 0, false,
    _model_states, _model_transitions, _model_final, _model_types};
inline constexpr zemro::cxx::parser::validating::content_model<char> _model = {
    zemro::cxx::parser::validating::content_kind::element, &_model_children, nullptr, nullptr};

// Recognises the own children and attributes of the anonymous type of element
// 'home' and hands their values to the callbacks.
// X1: cat (xs:string)
// X2: dog (xs:string)
// X3: room (xs:string)
// X4: owner (xs:string)
// X5: tenant (xs:string)
// X6: key (xs:string)
// X7: code (xs:string)
template <typename X1, typename X2, typename X3, typename X4, typename X5, typename X6, typename X7>
class home_type
    : public virtual zemro::cxx::parser::validating::complex_content<char>,
      public _zemro_cat<X1>,
      public _zemro_dog<X2>,
      public _zemro_room<X3>,
      public _zemro_owner<X4>,
      public _zemro_tenant<X5>,
      public _zemro_key<X6>,
      public _zemro_code<X7> {
public:
  home_type() : cat_parser_(nullptr), dog_parser_(nullptr), room_parser_(nullptr), owner_parser_(nullptr), tenant_parser_(nullptr), key_parser_(nullptr), code_parser_(nullptr) {}
  ~home_type() override = default;

  // Not owned; p must outlive every parse that uses this skeleton.
  void cat_parser(zemro::cxx::parser::parser<X1, char>& p) {
    cat_parser_ = &p;
  }

  void dog_parser(zemro::cxx::parser::parser<X2, char>& p) {
    dog_parser_ = &p;
  }

  void room_parser(zemro::cxx::parser::parser<X3, char>& p) {
    room_parser_ = &p;
  }

  void owner_parser(zemro::cxx::parser::parser<X4, char>& p) {
    owner_parser_ = &p;
  }

  void tenant_parser(zemro::cxx::parser::parser<X5, char>& p) {
    tenant_parser_ = &p;
  }

  void key_parser(zemro::cxx::parser::parser<X6, char>& p) {
    key_parser_ = &p;
  }

  void code_parser(zemro::cxx::parser::parser<X7, char>& p) {
    code_parser_ = &p;
  }

  const zemro::cxx::parser::validating::content_model<char>* _content_model() const override {
    return &_model;
  }

  bool _start_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::validating::complex_content<char>;

    if (base::_start_element_impl(ns, n))
      return true;

    if (n == "cat" && ns.empty()) {
      this->context_.top().parser_ = cat_parser_;
      if (cat_parser_ != nullptr)
        cat_parser_->pre();
      return true;
    }

    if (n == "dog" && ns.empty()) {
      this->context_.top().parser_ = dog_parser_;
      if (dog_parser_ != nullptr)
        dog_parser_->pre();
      return true;
    }

    if (n == "room" && ns.empty()) {
      this->context_.top().parser_ = room_parser_;
      if (room_parser_ != nullptr)
        room_parser_->pre();
      return true;
    }

    if (n == "owner" && ns.empty()) {
      this->context_.top().parser_ = owner_parser_;
      if (owner_parser_ != nullptr)
        owner_parser_->pre();
      return true;
    }

    if (n == "tenant" && ns.empty()) {
      this->context_.top().parser_ = tenant_parser_;
      if (tenant_parser_ != nullptr)
        tenant_parser_->pre();
      return true;
    }

    if (n == "key" && ns.empty()) {
      this->context_.top().parser_ = key_parser_;
      if (key_parser_ != nullptr)
        key_parser_->pre();
      return true;
    }

    if (n == "code" && ns.empty()) {
      this->context_.top().parser_ = code_parser_;
      if (code_parser_ != nullptr)
        code_parser_->pre();
      return true;
    }

    return false;
  }

  bool _end_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::validating::complex_content<char>;

    if (base::_end_element_impl(ns, n))
      return true;

    if (n == "cat" && ns.empty()) {
      if (cat_parser_ != nullptr)
        this->_zemro_call_glue_cat(cat_parser_);
      return true;
    }

    if (n == "dog" && ns.empty()) {
      if (dog_parser_ != nullptr)
        this->_zemro_call_glue_dog(dog_parser_);
      return true;
    }

    if (n == "room" && ns.empty()) {
      if (room_parser_ != nullptr)
        this->_zemro_call_glue_room(room_parser_);
      return true;
    }

    if (n == "owner" && ns.empty()) {
      if (owner_parser_ != nullptr)
        this->_zemro_call_glue_owner(owner_parser_);
      return true;
    }

    if (n == "tenant" && ns.empty()) {
      if (tenant_parser_ != nullptr)
        this->_zemro_call_glue_tenant(tenant_parser_);
      return true;
    }

    if (n == "key" && ns.empty()) {
      if (key_parser_ != nullptr)
        this->_zemro_call_glue_key(key_parser_);
      return true;
    }

    if (n == "code" && ns.empty()) {
      if (code_parser_ != nullptr)
        this->_zemro_call_glue_code(code_parser_);
      return true;
    }

    return false;
  }

protected:
  zemro::cxx::parser::parser<X1, char>* cat_parser_;
  zemro::cxx::parser::parser<X2, char>* dog_parser_;
  zemro::cxx::parser::parser<X3, char>* room_parser_;
  zemro::cxx::parser::parser<X4, char>* owner_parser_;
  zemro::cxx::parser::parser<X5, char>* tenant_parser_;
  zemro::cxx::parser::parser<X6, char>* key_parser_;
  zemro::cxx::parser::parser<X7, char>* code_parser_;
};

} // namespace _zemro_home_type

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the anonymous type of element 'home'.
// X: the element's own value, which post() returns
// X1: cat (xs:string)
// X2: dog (xs:string)
// X3: room (xs:string)
// X4: owner (xs:string)
// X5: tenant (xs:string)
// X6: key (xs:string)
// X7: code (xs:string)
template <typename X = void,
          typename X1 = std::string,
          typename X2 = std::string,
          typename X3 = std::string,
          typename X4 = std::string,
          typename X5 = std::string,
          typename X6 = std::string,
          typename X7 = std::string>
class home_type : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_home_type::home_type<X1, X2, X3, X4, X5, X6, X7> {
public:
  ~home_type() override = default;
};

} // namespace checked_home

// The global elements of the schemas, which a document may have as its root.
namespace _zemro_elements_tree_checks_skeleton_hxx {

inline constexpr zemro::cxx::parser::validating::element_entry<char> _e0 = {
    "cat", 3, "", 0, 1,
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32}};
inline const zemro::cxx::parser::validating::element_registration<char> _e0_registered{_e0};
inline constexpr zemro::cxx::parser::validating::element_entry<char> _e1 = {
    "dog", 3, "", 0, 1,
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32}};
inline const zemro::cxx::parser::validating::element_registration<char> _e1_registered{_e1};
inline constexpr zemro::cxx::parser::validating::element_entry<char> _e2 = {
    "home", 4, "", 0, 0,
    {"", 0, "", 0}};
inline const zemro::cxx::parser::validating::element_registration<char> _e2_registered{_e2};

} // namespace _zemro_elements_tree_checks_skeleton_hxx


namespace checked_home {

// The document front of the root element home: parses documents whose root is
// home with a parser implementing the skeleton of its type, home_type, as the
// root's parser; parse() returns that parser's post(). D is the binding's
// document, by default the Xerces-C one (include
// <cxx/parser/xerces/document.hxx>), or zemro::cxx::parser::expat::document
// (include <cxx/parser/expat/document.hxx>).
template <typename X = void,
          template <typename, typename> class D =
              zemro::cxx::parser::xerces::document>
class home_document : public D<X, char> {
public:
  template <typename... Xn>
  explicit home_document(::checked_home::home_type<X, Xn...>& root)
      : D<X, char>(root, root_namespace(), root_name()) {}

  static const char* root_namespace() { return ""; }
  static const char* root_name() { return "home"; }
};

} // namespace checked_home

// The parsers objects: their defaults and the skeletons of the types they
// reach.
#include <utility>

#include <cxx/parser/non-validating/xml-schema.hxx>
#include <cxx/parser/parser-slot.hxx>

namespace checked_home {

// The parsers of every type that a document of the root element home reaches,
// wired to one another: a default for each (the value parser of a simple type,
// a skeleton that does nothing for a complex one) unless you give your own
// implementation with the setter that the type's name names. A complex type
// whose own value is not void has no default: parse() fails, naming it, until
// you give one. D is the binding's document, as for home_document.
template <template <typename, typename> class D =
              zemro::cxx::parser::xerces::document>
class home_parsers {
public:
  // Your implementation of a type in place of its default; not owned, it
  // must outlive every parse.

  // The anonymous type of element 'home'.
  void home_type(::checked_home::home_type<void, std::string, std::string, std::string, std::string, std::string, std::string, std::string>& p) {
    _zemro_slot_home_type.use(p);
  }

  // The built-in types that xml_schema::string reads, such as xs:string.
  void string(zemro::cxx::parser::parser<std::string, char>& p) {
    _zemro_slot_string.use(p);
  }

  // Wires every parser, yours included, into the skeletons that take it and
  // parses with the arguments of home_document<void, D>::parse(), returning
  // what it returns.
  template <typename... _zemro_a>
  void parse(_zemro_a&&... a) {
    _zemro_slot_home_type.get().cat_parser(_zemro_slot_string.get());
    _zemro_slot_home_type.get().dog_parser(_zemro_slot_string.get());
    _zemro_slot_home_type.get().room_parser(_zemro_slot_string.get());
    _zemro_slot_home_type.get().owner_parser(_zemro_slot_string.get());
    _zemro_slot_home_type.get().tenant_parser(_zemro_slot_string.get());
    _zemro_slot_home_type.get().key_parser(_zemro_slot_string.get());
    _zemro_slot_home_type.get().code_parser(_zemro_slot_string.get());
    ::checked_home::home_document<void, D> doc(_zemro_slot_home_type.get());
    return doc.parse(std::forward<_zemro_a>(a)...);
  }

private:
  zemro::cxx::parser::parser_slot<::checked_home::home_type<void, std::string, std::string, std::string, std::string, std::string, std::string, std::string>> _zemro_slot_home_type;
  zemro::cxx::parser::parser_slot<zemro::cxx::parser::parser<std::string, char>, ::xml_schema::string> _zemro_slot_string;
};

} // namespace checked_home

#endif // ZEMRO_SKEL_TREE_CHECKS_SKELETON_HXX
