#ifndef ZEMRO_SKEL_TREE_SKELETON_HXX
#define ZEMRO_SKEL_TREE_SKELETON_HXX

// Parser skeletons for the complex types of tree.xsd, written by zemro-skel;
// derive from them rather than edit them.

#include <string>

#include <cxx/parser/non-validating/attribute-value.hxx>
#include <cxx/parser/non-validating/parser.hxx>
#include <cxx/parser/non-validating/xml-schema.hxx>
#include <cxx/parser/parser.hxx>
#include <cxx/parser/ro-string.hxx>
#include <cxx/parser/xerces/document-fwd.hxx>

namespace tree_case {

namespace _zemro_node {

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

// Callback for next elements; X: the value their parser yields.
template <typename X>
class _zemro_next {
public:
  virtual ~_zemro_next() = default;

  // Called at the end of every next element with its value.
  virtual void next(const X&) {}

  // Called in its place at the end of a nil next element (xsi:nil
  // true), which has no value.
  virtual void next_nil() {}

  void _zemro_call_glue_next(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    next(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_next<void> {
public:
  virtual ~_zemro_next() = default;

  // Called at the end of every next element.
  virtual void next() {}

  // Called in its place at the end of a nil next element (xsi:nil
  // true), which has no value.
  virtual void next_nil() {}

  void _zemro_call_glue_next(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    next();
  }
};

// Recognises the own children and attributes of the type 'node' and hands their
// values to the callbacks.
// X1: label (xs:string); X2: next (node).
template <typename X1, typename X2>
class node
    : public virtual zemro::cxx::parser::non_validating::complex_content<char>,
      public _zemro_label<X1>,
      public _zemro_next<X2> {
public:
  node() : label_parser_(nullptr), next_parser_(nullptr) {}
  ~node() override = default;

  // Not owned; p must outlive every parse that uses this skeleton.
  void label_parser(zemro::cxx::parser::parser<X1, char>& p) {
    label_parser_ = &p;
  }

  void next_parser(zemro::cxx::parser::parser<X2, char>& p) {
    next_parser_ = &p;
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

    if (n == "next" && ns.empty()) {
      this->context_.top().parser_ = next_parser_;
      if (next_parser_ != nullptr)
        next_parser_->pre();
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

    if (n == "next" && ns.empty()) {
      if (next_parser_ != nullptr) {
        if (this->context_.top().nil_)
          this->next_nil();
        else
          this->_zemro_call_glue_next(next_parser_);
      }
      return true;
    }

    return false;
  }

protected:
  zemro::cxx::parser::parser<X1, char>* label_parser_;
  zemro::cxx::parser::parser<X2, char>* next_parser_;
};

} // namespace _zemro_node

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the type 'node'.
// X: the element's own value, which post() returns
// X1: label (xs:string)
// X2: next (node)
template <typename X = void, typename X1 = std::string, typename X2 = void>
class node : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_node::node<X1, X2> {
public:
  ~node() override = default;
};

namespace _zemro_mark {

// Recognises the own children and attributes of the type 'mark' and hands their
// values to the callbacks.
class mark
    : public virtual zemro::cxx::parser::non_validating::complex_content<char> {
public:
  ~mark() override = default;
};

} // namespace _zemro_mark

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the type 'mark'.
// X: the element's own value, which post() returns.
template <typename X = void>
class mark : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_mark::mark {
public:
  ~mark() override = default;
};

namespace _zemro_pick_type {

// Callback for number elements; X: the value their parser yields.
template <typename X>
class _zemro_number {
public:
  virtual ~_zemro_number() = default;

  // Called at the end of every number element with its value.
  virtual void number(const X&) {}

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

  void _zemro_call_glue_number(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    number();
  }
};

// Callback for word elements; X: the value their parser yields.
template <typename X>
class _zemro_word {
public:
  virtual ~_zemro_word() = default;

  // Called at the end of every word element with its value.
  virtual void word(const X&) {}

  void _zemro_call_glue_word(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    word(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_word<void> {
public:
  virtual ~_zemro_word() = default;

  // Called at the end of every word element.
  virtual void word() {}

  void _zemro_call_glue_word(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    word();
  }
};

// Callback for chain elements; X: the value their parser yields.
template <typename X>
class _zemro_chain {
public:
  virtual ~_zemro_chain() = default;

  // Called at the end of every chain element with its value.
  virtual void chain(const X&) {}

  void _zemro_call_glue_chain(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    chain(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_chain<void> {
public:
  virtual ~_zemro_chain() = default;

  // Called at the end of every chain element.
  virtual void chain() {}

  void _zemro_call_glue_chain(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    chain();
  }
};

// Callback for extra elements; X: the value their parser yields.
template <typename X>
class _zemro_extra {
public:
  virtual ~_zemro_extra() = default;

  // Called at the end of every extra element with its value.
  virtual void extra(const X&) {}

  void _zemro_call_glue_extra(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    extra(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_extra<void> {
public:
  virtual ~_zemro_extra() = default;

  // Called at the end of every extra element.
  virtual void extra() {}

  void _zemro_call_glue_extra(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    extra();
  }
};

// Callback for flag elements; X: the value their parser yields.
template <typename X>
class _zemro_flag {
public:
  virtual ~_zemro_flag() = default;

  // Called at the end of every flag element with its value.
  virtual void flag(const X&) {}

  void _zemro_call_glue_flag(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    flag(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_flag<void> {
public:
  virtual ~_zemro_flag() = default;

  // Called at the end of every flag element.
  virtual void flag() {}

  void _zemro_call_glue_flag(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    flag();
  }
};

// Callback for the class attribute.
class _zemro_class_ {
public:
  virtual ~_zemro_class_() = default;

  // Called with the value of every class attribute.
  virtual void class_(const std::string&) {}

  void _zemro_call_glue_class_(const zemro::cxx::parser::ro_string<char>& v) {
    class_(zemro::cxx::parser::non_validating::attribute_value(class__parser_, v));
  }

protected:
  ::xml_schema::string class__parser_;
};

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

// Recognises the own children and attributes of the anonymous type of element
// 'pick' and hands their values to the callbacks.
// X1: number (xs:int)
// X2: word (xs:string)
// X3: chain (node)
// X4: extra (xs:anyType)
// X5: flag (mark)
template <typename X1, typename X2, typename X3, typename X4, typename X5>
class pick_type
    : public virtual zemro::cxx::parser::non_validating::complex_content<char>,
      public _zemro_number<X1>,
      public _zemro_word<X2>,
      public _zemro_chain<X3>,
      public _zemro_extra<X4>,
      public _zemro_flag<X5>,
      public _zemro_class_,
      public _zemro_size {
public:
  pick_type() : number_parser_(nullptr), word_parser_(nullptr), chain_parser_(nullptr), extra_parser_(nullptr), flag_parser_(nullptr) {}
  ~pick_type() override = default;

  // Not owned; p must outlive every parse that uses this skeleton.
  void number_parser(zemro::cxx::parser::parser<X1, char>& p) {
    number_parser_ = &p;
  }

  void word_parser(zemro::cxx::parser::parser<X2, char>& p) {
    word_parser_ = &p;
  }

  void chain_parser(zemro::cxx::parser::parser<X3, char>& p) {
    chain_parser_ = &p;
  }

  void extra_parser(zemro::cxx::parser::parser<X4, char>& p) {
    extra_parser_ = &p;
  }

  void flag_parser(zemro::cxx::parser::parser<X5, char>& p) {
    flag_parser_ = &p;
  }

  bool _start_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::non_validating::complex_content<char>;

    if (base::_start_element_impl(ns, n))
      return true;

    if (n == "number" && ns.empty()) {
      this->context_.top().parser_ = number_parser_;
      if (number_parser_ != nullptr)
        number_parser_->pre();
      return true;
    }

    if (n == "word" && ns.empty()) {
      this->context_.top().parser_ = word_parser_;
      if (word_parser_ != nullptr)
        word_parser_->pre();
      return true;
    }

    if (n == "chain" && ns.empty()) {
      this->context_.top().parser_ = chain_parser_;
      if (chain_parser_ != nullptr)
        chain_parser_->pre();
      return true;
    }

    if (n == "extra" && ns.empty()) {
      this->context_.top().parser_ = extra_parser_;
      if (extra_parser_ != nullptr)
        extra_parser_->pre();
      return true;
    }

    if (n == "flag" && ns.empty()) {
      this->context_.top().parser_ = flag_parser_;
      if (flag_parser_ != nullptr)
        flag_parser_->pre();
      return true;
    }

    return false;
  }

  bool _end_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::non_validating::complex_content<char>;

    if (base::_end_element_impl(ns, n))
      return true;

    if (n == "number" && ns.empty()) {
      if (number_parser_ != nullptr)
        this->_zemro_call_glue_number(number_parser_);
      return true;
    }

    if (n == "word" && ns.empty()) {
      if (word_parser_ != nullptr)
        this->_zemro_call_glue_word(word_parser_);
      return true;
    }

    if (n == "chain" && ns.empty()) {
      if (chain_parser_ != nullptr)
        this->_zemro_call_glue_chain(chain_parser_);
      return true;
    }

    if (n == "extra" && ns.empty()) {
      if (extra_parser_ != nullptr)
        this->_zemro_call_glue_extra(extra_parser_);
      return true;
    }

    if (n == "flag" && ns.empty()) {
      if (flag_parser_ != nullptr)
        this->_zemro_call_glue_flag(flag_parser_);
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

    if (n == "class" && ns.empty()) {
      this->_zemro_call_glue_class_(v);
      return true;
    }

    if (n == "size" && ns.empty()) {
      this->_zemro_call_glue_size(v);
      return true;
    }

    return false;
  }

protected:
  zemro::cxx::parser::parser<X1, char>* number_parser_;
  zemro::cxx::parser::parser<X2, char>* word_parser_;
  zemro::cxx::parser::parser<X3, char>* chain_parser_;
  zemro::cxx::parser::parser<X4, char>* extra_parser_;
  zemro::cxx::parser::parser<X5, char>* flag_parser_;
};

} // namespace _zemro_pick_type

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the anonymous type of element 'pick'.
// X: the element's own value, which post() returns
// X1: number (xs:int)
// X2: word (xs:string)
// X3: chain (node)
// X4: extra (xs:anyType)
// X5: flag (mark)
template <typename X = void,
          typename X1 = int,
          typename X2 = std::string,
          typename X3 = void,
          typename X4 = void,
          typename X5 = void>
class pick_type : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_pick_type::pick_type<X1, X2, X3, X4, X5> {
public:
  ~pick_type() override = default;
};

} // namespace tree_case

namespace tree_case {

// The document front of the root element pick: parses documents whose root is
// pick with a parser implementing the skeleton of its type, pick_type, as the
// root's parser; parse() returns that parser's post(). D is the binding's
// document, by default the Xerces-C one (include
// <cxx/parser/xerces/document.hxx>), or zemro::cxx::parser::expat::document
// (include <cxx/parser/expat/document.hxx>).
template <typename X = void,
          template <typename, typename> class D =
              zemro::cxx::parser::xerces::document>
class pick_document : public D<X, char> {
public:
  template <typename... Xn>
  explicit pick_document(::tree_case::pick_type<X, Xn...>& root)
      : D<X, char>(root, root_namespace(), root_name()) {}

  static const char* root_namespace() { return ""; }
  static const char* root_name() { return "pick"; }
};

} // namespace tree_case

// The parsers objects: their defaults and the skeletons of the types they
// reach.
#include <utility>

#include <cxx/parser/non-validating/any-content.hxx>
#include <cxx/parser/non-validating/xml-schema.hxx>
#include <cxx/parser/parser-slot.hxx>

namespace tree_case {

// The parsers of every type that a document of the root element pick reaches,
// wired to one another: a default for each (the value parser of a simple type,
// a skeleton that does nothing for a complex one) unless you give your own
// implementation with the setter that the type's name names. A complex type
// whose own value is not void has no default: parse() fails, naming it, until
// you give one. D is the binding's document, as for pick_document.
template <template <typename, typename> class D =
              zemro::cxx::parser::xerces::document>
class pick_parsers {
public:
  // Your implementation of a type in place of its default; not owned, it
  // must outlive every parse.

  // The anonymous type of element 'pick'.
  void pick_type(::tree_case::pick_type<void, int, std::string, void, void, void>& p) {
    _zemro_slot_pick_type.use(p);
  }

  // The built-in types that xml_schema::int_ reads, such as xs:int.
  void int_(zemro::cxx::parser::parser<int, char>& p) {
    _zemro_slot_int_.use(p);
  }

  // The built-in types that xml_schema::string reads, such as xs:string.
  void string(zemro::cxx::parser::parser<std::string, char>& p) {
    _zemro_slot_string.use(p);
  }

  // The type 'node'.
  void node(::tree_case::node<void, std::string, void>& p) {
    _zemro_slot_node.use(p);
  }

  // The type xs:anyType.
  void any_type(zemro::cxx::parser::parser<void, char>& p) {
    _zemro_slot_any_type.use(p);
  }

  // The type 'mark'.
  void mark(::tree_case::mark<void>& p) {
    _zemro_slot_mark.use(p);
  }

  // Wires every parser, yours included, into the skeletons that take it and
  // parses with the arguments of pick_document<void, D>::parse(), returning
  // what it returns.
  template <typename... _zemro_a>
  void parse(_zemro_a&&... a) {
    _zemro_slot_pick_type.get().number_parser(_zemro_slot_int_.get());
    _zemro_slot_pick_type.get().word_parser(_zemro_slot_string.get());
    _zemro_slot_pick_type.get().chain_parser(_zemro_slot_node.get());
    _zemro_slot_pick_type.get().extra_parser(_zemro_slot_any_type.get());
    _zemro_slot_pick_type.get().flag_parser(_zemro_slot_mark.get());
    _zemro_slot_node.get().label_parser(_zemro_slot_string.get());
    _zemro_slot_node.get().next_parser(_zemro_slot_node.get());
    ::tree_case::pick_document<void, D> doc(_zemro_slot_pick_type.get());
    return doc.parse(std::forward<_zemro_a>(a)...);
  }

private:
  zemro::cxx::parser::parser_slot<::tree_case::pick_type<void, int, std::string, void, void, void>> _zemro_slot_pick_type;
  zemro::cxx::parser::parser_slot<zemro::cxx::parser::parser<int, char>, ::xml_schema::int_> _zemro_slot_int_;
  zemro::cxx::parser::parser_slot<zemro::cxx::parser::parser<std::string, char>, ::xml_schema::string> _zemro_slot_string;
  zemro::cxx::parser::parser_slot<::tree_case::node<void, std::string, void>> _zemro_slot_node;
  zemro::cxx::parser::parser_slot<zemro::cxx::parser::parser<void, char>, zemro::cxx::parser::non_validating::any_content<char>> _zemro_slot_any_type;
  zemro::cxx::parser::parser_slot<::tree_case::mark<void>> _zemro_slot_mark;
};

} // namespace tree_case

#endif // ZEMRO_SKEL_TREE_SKELETON_HXX
