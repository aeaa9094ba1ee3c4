#ifndef ZEMRO_SKEL_RECURSION_SKELETON_HXX
#define ZEMRO_SKEL_RECURSION_SKELETON_HXX

// Parser skeletons for the complex types of recursion.xsd, written by
// zemro-skel; derive from them rather than edit them.

#include <string>

#include <cxx/parser/non-validating/parser.hxx>
#include <cxx/parser/parser.hxx>
#include <cxx/parser/ro-string.hxx>
#include <cxx/parser/xerces/document-fwd.hxx>

namespace recursion {

namespace _zemro_category {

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

// Callback for category elements; X: the value their parser yields.
template <typename X>
class _zemro_category1 {
public:
  virtual ~_zemro_category1() = default;

  // Called at the end of every category element with its value.
  virtual void category1(const X&) {}

  void _zemro_call_glue_category1(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    category1(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_category1<void> {
public:
  virtual ~_zemro_category1() = default;

  // Called at the end of every category element.
  virtual void category1() {}

  void _zemro_call_glue_category1(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    category1();
  }
};

// Callback for list elements; X: the value their parser yields.
template <typename X>
class _zemro_list {
public:
  virtual ~_zemro_list() = default;

  // Called at the end of every list element with its value.
  virtual void list(const X&) {}

  void _zemro_call_glue_list(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    list(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_list<void> {
public:
  virtual ~_zemro_list() = default;

  // Called at the end of every list element.
  virtual void list() {}

  void _zemro_call_glue_list(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    list();
  }
};

// Recognises the own children and attributes of the type 'category' and hands
// their values to the callbacks.
// X1: label (xs:string); X2: category (category); X3: list (list).
template <typename X1, typename X2, typename X3>
class category
    : public virtual zemro::cxx::parser::non_validating::complex_content<char>,
      public _zemro_label<X1>,
      public _zemro_category1<X2>,
      public _zemro_list<X3> {
public:
  category() : label_parser_(nullptr), category1_parser_(nullptr), list_parser_(nullptr) {}
  ~category() override = default;

  // Not owned; p must outlive every parse that uses this skeleton.
  void label_parser(zemro::cxx::parser::parser<X1, char>& p) {
    label_parser_ = &p;
  }

  void category1_parser(zemro::cxx::parser::parser<X2, char>& p) {
    category1_parser_ = &p;
  }

  void list_parser(zemro::cxx::parser::parser<X3, char>& p) {
    list_parser_ = &p;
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

    if (n == "category" && ns.empty()) {
      this->context_.top().parser_ = category1_parser_;
      if (category1_parser_ != nullptr)
        category1_parser_->pre();
      return true;
    }

    if (n == "list" && ns.empty()) {
      this->context_.top().parser_ = list_parser_;
      if (list_parser_ != nullptr)
        list_parser_->pre();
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

    if (n == "category" && ns.empty()) {
      if (category1_parser_ != nullptr)
        this->_zemro_call_glue_category1(category1_parser_);
      return true;
    }

    if (n == "list" && ns.empty()) {
      if (list_parser_ != nullptr)
        this->_zemro_call_glue_list(list_parser_);
      return true;
    }

    return false;
  }

protected:
  zemro::cxx::parser::parser<X1, char>* label_parser_;
  zemro::cxx::parser::parser<X2, char>* category1_parser_;
  zemro::cxx::parser::parser<X3, char>* list_parser_;
};

} // namespace _zemro_category

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the type 'category'.
// X: the element's own value, which post() returns
// X1: label (xs:string)
// X2: category (category)
// X3: list (list)
template <typename X = void,
          typename X1 = std::string,
          typename X2 = void,
          typename X3 = void>
class category : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_category::category<X1, X2, X3> {
public:
  ~category() override = default;
};

namespace _zemro_list {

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

// Recognises the own children and attributes of the type 'list' and hands their
// values to the callbacks.
// X1: item (item).
template <typename X1>
class list
    : public virtual zemro::cxx::parser::non_validating::complex_content<char>,
      public _zemro_item<X1> {
public:
  list() : item_parser_(nullptr) {}
  ~list() override = default;

  // Not owned; p must outlive every parse that uses this skeleton.
  void item_parser(zemro::cxx::parser::parser<X1, char>& p) {
    item_parser_ = &p;
  }

  bool _start_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::non_validating::complex_content<char>;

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
    using base = zemro::cxx::parser::non_validating::complex_content<char>;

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

} // namespace _zemro_list

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the type 'list'.
// X: the element's own value, which post() returns; X1: item (item).
template <typename X = void, typename X1 = void>
class list : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_list::list<X1> {
public:
  ~list() override = default;
};

namespace _zemro_item {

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

template <typename X>
using _zemro_list = ::recursion::_zemro_category::_zemro_list<X>;

// Recognises the own children and attributes of the type 'item' and hands their
// values to the callbacks.
// X1: text (xs:string); X2: list (list).
template <typename X1, typename X2>
class item
    : public virtual zemro::cxx::parser::non_validating::complex_content<char>,
      public _zemro_text<X1>,
      public _zemro_list<X2> {
public:
  item() : text_parser_(nullptr), list_parser_(nullptr) {}
  ~item() override = default;

  // Not owned; p must outlive every parse that uses this skeleton.
  void text_parser(zemro::cxx::parser::parser<X1, char>& p) {
    text_parser_ = &p;
  }

  void list_parser(zemro::cxx::parser::parser<X2, char>& p) {
    list_parser_ = &p;
  }

  bool _start_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::non_validating::complex_content<char>;

    if (base::_start_element_impl(ns, n))
      return true;

    if (n == "text" && ns.empty()) {
      this->context_.top().parser_ = text_parser_;
      if (text_parser_ != nullptr)
        text_parser_->pre();
      return true;
    }

    if (n == "list" && ns.empty()) {
      this->context_.top().parser_ = list_parser_;
      if (list_parser_ != nullptr)
        list_parser_->pre();
      return true;
    }

    return false;
  }

  bool _end_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::non_validating::complex_content<char>;

    if (base::_end_element_impl(ns, n))
      return true;

    if (n == "text" && ns.empty()) {
      if (text_parser_ != nullptr)
        this->_zemro_call_glue_text(text_parser_);
      return true;
    }

    if (n == "list" && ns.empty()) {
      if (list_parser_ != nullptr)
        this->_zemro_call_glue_list(list_parser_);
      return true;
    }

    return false;
  }

protected:
  zemro::cxx::parser::parser<X1, char>* text_parser_;
  zemro::cxx::parser::parser<X2, char>* list_parser_;
};

} // namespace _zemro_item

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the type 'item'.
// X: the element's own value, which post() returns
// X1: text (xs:string)
// X2: list (list)
template <typename X = void, typename X1 = std::string, typename X2 = void>
class item : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_item::item<X1, X2> {
public:
  ~item() override = default;
};

} // namespace recursion

namespace recursion {

// The document front of the root element category: parses documents whose root
// is category with a parser implementing the skeleton of its type, category, as
// the root's parser; parse() returns that parser's post(). D is the binding's
// document, by default the Xerces-C one (include
// <cxx/parser/xerces/document.hxx>), or zemro::cxx::parser::expat::document
// (include <cxx/parser/expat/document.hxx>).
template <typename X = void,
          template <typename, typename> class D =
              zemro::cxx::parser::xerces::document>
class category_document : public D<X, char> {
public:
  template <typename... Xn>
  explicit category_document(::recursion::category<X, Xn...>& root)
      : D<X, char>(root, root_namespace(), root_name()) {}

  static const char* root_namespace() { return ""; }
  static const char* root_name() { return "category"; }
};

} // namespace recursion

// The parsers objects: their defaults and the skeletons of the types they
// reach.
#include <utility>

#include <cxx/parser/non-validating/xml-schema.hxx>
#include <cxx/parser/parser-slot.hxx>

namespace recursion {

// The parsers of every type that a document of the root element category
// reaches, wired to one another: a default for each (the value parser of a
// simple type, a skeleton that does nothing for a complex one) unless you give
// your own implementation with the setter that the type's name names. A complex
// type whose own value is not void has no default: parse() fails, naming it,
// until you give one. D is the binding's document, as for category_document.
template <template <typename, typename> class D =
              zemro::cxx::parser::xerces::document>
class category_parsers {
public:
  // Your implementation of a type in place of its default; not owned, it
  // must outlive every parse.

  // The type 'category'.
  void category(::recursion::category<void, std::string, void, void>& p) {
    _zemro_slot_category.use(p);
  }

  // The built-in types that xml_schema::string reads, such as xs:string.
  void string(zemro::cxx::parser::parser<std::string, char>& p) {
    _zemro_slot_string.use(p);
  }

  // The type 'list'.
  void list(::recursion::list<void, void>& p) {
    _zemro_slot_list.use(p);
  }

  // The type 'item'.
  void item(::recursion::item<void, std::string, void>& p) {
    _zemro_slot_item.use(p);
  }

  // Wires every parser, yours included, into the skeletons that take it and
  // parses with the arguments of category_document<void, D>::parse(), returning
  // what it returns.
  template <typename... _zemro_a>
  void parse(_zemro_a&&... a) {
    _zemro_slot_category.get().label_parser(_zemro_slot_string.get());
    _zemro_slot_category.get().category1_parser(_zemro_slot_category.get());
    _zemro_slot_category.get().list_parser(_zemro_slot_list.get());
    _zemro_slot_list.get().item_parser(_zemro_slot_item.get());
    _zemro_slot_item.get().text_parser(_zemro_slot_string.get());
    _zemro_slot_item.get().list_parser(_zemro_slot_list.get());
    ::recursion::category_document<void, D> doc(_zemro_slot_category.get());
    return doc.parse(std::forward<_zemro_a>(a)...);
  }

private:
  zemro::cxx::parser::parser_slot<::recursion::category<void, std::string, void, void>> _zemro_slot_category;
  zemro::cxx::parser::parser_slot<zemro::cxx::parser::parser<std::string, char>, ::xml_schema::string> _zemro_slot_string;
  zemro::cxx::parser::parser_slot<::recursion::list<void, void>> _zemro_slot_list;
  zemro::cxx::parser::parser_slot<::recursion::item<void, std::string, void>> _zemro_slot_item;
};

} // namespace recursion

#endif // ZEMRO_SKEL_RECURSION_SKELETON_HXX
