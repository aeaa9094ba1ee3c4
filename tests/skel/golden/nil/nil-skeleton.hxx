#ifndef ZEMRO_SKEL_NIL_SKELETON_HXX
#define ZEMRO_SKEL_NIL_SKELETON_HXX

// Parser skeletons for the complex types of nil.xsd, written by zemro-skel;
// derive from them rather than edit them.

#include <string>

#include <cxx/parser/non-validating/attribute-value.hxx>
#include <cxx/parser/non-validating/parser.hxx>
#include <cxx/parser/non-validating/xml-schema.hxx>
#include <cxx/parser/parser.hxx>
#include <cxx/parser/ro-string.hxx>
#include <cxx/parser/xerces/document-fwd.hxx>

namespace nil {

namespace _zemro_point {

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

// Callback for the label attribute.
class _zemro_label {
public:
  virtual ~_zemro_label() = default;

  // Called with the value of every label attribute.
  virtual void label(const std::string&) {}

  void _zemro_call_glue_label(const zemro::cxx::parser::ro_string<char>& v) {
    label(zemro::cxx::parser::non_validating::attribute_value(label_parser_, v));
  }

protected:
  ::xml_schema::string label_parser_;
};

// Recognises the own children and attributes of the type 'point' and hands
// their values to the callbacks.
// X1: x (xs:int).
template <typename X1>
class point
    : public virtual zemro::cxx::parser::non_validating::complex_content<char>,
      public _zemro_x<X1>,
      public _zemro_label {
public:
  point() : x_parser_(nullptr) {}
  ~point() override = default;

  // Not owned; p must outlive every parse that uses this skeleton.
  void x_parser(zemro::cxx::parser::parser<X1, char>& p) {
    x_parser_ = &p;
  }

  bool _start_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::non_validating::complex_content<char>;

    if (base::_start_element_impl(ns, n))
      return true;

    if (n == "x" && ns.empty()) {
      this->context_.top().parser_ = x_parser_;
      if (x_parser_ != nullptr)
        x_parser_->pre();
      return true;
    }

    return false;
  }

  bool _end_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::non_validating::complex_content<char>;

    if (base::_end_element_impl(ns, n))
      return true;

    if (n == "x" && ns.empty()) {
      if (x_parser_ != nullptr)
        this->_zemro_call_glue_x(x_parser_);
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

    if (n == "label" && ns.empty()) {
      this->_zemro_call_glue_label(v);
      return true;
    }

    return false;
  }

protected:
  zemro::cxx::parser::parser<X1, char>* x_parser_;
};

} // namespace _zemro_point

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the type 'point'.
// X: the element's own value, which post() returns; X1: x (xs:int).
template <typename X = void, typename X1 = int>
class point : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_point::point<X1> {
public:
  ~point() override = default;
};

namespace _zemro_readings_type {

// Callback for count elements; X: the value their parser yields.
template <typename X>
class _zemro_count {
public:
  virtual ~_zemro_count() = default;

  // Called at the end of every count element with its value.
  virtual void count(const X&) {}

  // Called in its place at the end of a nil count element (xsi:nil
  // true), which has no value.
  virtual void count_nil1() {}

  void _zemro_call_glue_count(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    count(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_count<void> {
public:
  virtual ~_zemro_count() = default;

  // Called at the end of every count element.
  virtual void count() {}

  // Called in its place at the end of a nil count element (xsi:nil
  // true), which has no value.
  virtual void count_nil1() {}

  void _zemro_call_glue_count(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    count();
  }
};

// Callback for note elements; X: the value their parser yields.
template <typename X>
class _zemro_note {
public:
  virtual ~_zemro_note() = default;

  // Called at the end of every note element with its value.
  virtual void note(const X&) {}

  // Called in its place at the end of a nil note element (xsi:nil
  // true), which has no value.
  virtual void note_nil() {}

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

  // Called in its place at the end of a nil note element (xsi:nil
  // true), which has no value.
  virtual void note_nil() {}

  void _zemro_call_glue_note(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    note();
  }
};

// Callback for count-nil elements; X: the value their parser yields.
template <typename X>
class _zemro_count_nil {
public:
  virtual ~_zemro_count_nil() = default;

  // Called at the end of every count-nil element with its value.
  virtual void count_nil(const X&) {}

  void _zemro_call_glue_count_nil(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    count_nil(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_count_nil<void> {
public:
  virtual ~_zemro_count_nil() = default;

  // Called at the end of every count-nil element.
  virtual void count_nil() {}

  void _zemro_call_glue_count_nil(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    count_nil();
  }
};

// Callback for where elements; X: the value their parser yields.
template <typename X>
class _zemro_where {
public:
  virtual ~_zemro_where() = default;

  // Called at the end of every where element with its value.
  virtual void where(const X&) {}

  // Called in its place at the end of a nil where element (xsi:nil
  // true), which has no value.
  virtual void where_nil() {}

  void _zemro_call_glue_where(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    where(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_where<void> {
public:
  virtual ~_zemro_where() = default;

  // Called at the end of every where element.
  virtual void where() {}

  // Called in its place at the end of a nil where element (xsi:nil
  // true), which has no value.
  virtual void where_nil() {}

  void _zemro_call_glue_where(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    where();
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

// Recognises the own children and attributes of the anonymous type of element
// 'readings' and hands their values to the callbacks.
// X1: count (xs:int)
// X2: note (xs:string)
// X3: count-nil (xs:string)
// X4: where (point)
// X5: plain (xs:int)
template <typename X1, typename X2, typename X3, typename X4, typename X5>
class readings_type
    : public virtual zemro::cxx::parser::non_validating::complex_content<char>,
      public _zemro_count<X1>,
      public _zemro_note<X2>,
      public _zemro_count_nil<X3>,
      public _zemro_where<X4>,
      public _zemro_plain<X5> {
public:
  readings_type() : count_parser_(nullptr), note_parser_(nullptr), count_nil_parser_(nullptr), where_parser_(nullptr), plain_parser_(nullptr) {}
  ~readings_type() override = default;

  // Not owned; p must outlive every parse that uses this skeleton.
  void count_parser(zemro::cxx::parser::parser<X1, char>& p) {
    count_parser_ = &p;
  }

  void note_parser(zemro::cxx::parser::parser<X2, char>& p) {
    note_parser_ = &p;
  }

  void count_nil_parser(zemro::cxx::parser::parser<X3, char>& p) {
    count_nil_parser_ = &p;
  }

  void where_parser(zemro::cxx::parser::parser<X4, char>& p) {
    where_parser_ = &p;
  }

  void plain_parser(zemro::cxx::parser::parser<X5, char>& p) {
    plain_parser_ = &p;
  }

  bool _start_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::non_validating::complex_content<char>;

    if (base::_start_element_impl(ns, n))
      return true;

    if (n == "count" && ns.empty()) {
      this->context_.top().parser_ = count_parser_;
      if (count_parser_ != nullptr)
        count_parser_->pre();
      return true;
    }

    if (n == "note" && ns.empty()) {
      this->context_.top().parser_ = note_parser_;
      if (note_parser_ != nullptr)
        note_parser_->pre();
      return true;
    }

    if (n == "count-nil" && ns.empty()) {
      this->context_.top().parser_ = count_nil_parser_;
      if (count_nil_parser_ != nullptr)
        count_nil_parser_->pre();
      return true;
    }

    if (n == "where" && ns.empty()) {
      this->context_.top().parser_ = where_parser_;
      if (where_parser_ != nullptr)
        where_parser_->pre();
      return true;
    }

    if (n == "plain" && ns.empty()) {
      this->context_.top().parser_ = plain_parser_;
      if (plain_parser_ != nullptr)
        plain_parser_->pre();
      return true;
    }

    return false;
  }

  bool _end_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::non_validating::complex_content<char>;

    if (base::_end_element_impl(ns, n))
      return true;

    if (n == "count" && ns.empty()) {
      if (count_parser_ != nullptr) {
        if (this->context_.top().nil_)
          this->count_nil1();
        else
          this->_zemro_call_glue_count(count_parser_);
      }
      return true;
    }

    if (n == "note" && ns.empty()) {
      if (note_parser_ != nullptr) {
        if (this->context_.top().nil_)
          this->note_nil();
        else
          this->_zemro_call_glue_note(note_parser_);
      }
      return true;
    }

    if (n == "count-nil" && ns.empty()) {
      if (count_nil_parser_ != nullptr)
        this->_zemro_call_glue_count_nil(count_nil_parser_);
      return true;
    }

    if (n == "where" && ns.empty()) {
      if (where_parser_ != nullptr) {
        if (this->context_.top().nil_)
          this->where_nil();
        else
          this->_zemro_call_glue_where(where_parser_);
      }
      return true;
    }

    if (n == "plain" && ns.empty()) {
      if (plain_parser_ != nullptr)
        this->_zemro_call_glue_plain(plain_parser_);
      return true;
    }

    return false;
  }

protected:
  zemro::cxx::parser::parser<X1, char>* count_parser_;
  zemro::cxx::parser::parser<X2, char>* note_parser_;
  zemro::cxx::parser::parser<X3, char>* count_nil_parser_;
  zemro::cxx::parser::parser<X4, char>* where_parser_;
  zemro::cxx::parser::parser<X5, char>* plain_parser_;
};

} // namespace _zemro_readings_type

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the anonymous type of element
// 'readings'.
// X: the element's own value, which post() returns
// X1: count (xs:int)
// X2: note (xs:string)
// X3: count-nil (xs:string)
// X4: where (point)
// X5: plain (xs:int)
template <typename X = void,
          typename X1 = int,
          typename X2 = std::string,
          typename X3 = std::string,
          typename X4 = void,
          typename X5 = int>
class readings_type : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_readings_type::readings_type<X1, X2, X3, X4, X5> {
public:
  ~readings_type() override = default;
};

} // namespace nil

namespace nil {

// The document front of the root element level: parses documents whose root is
// level with a value parser of its simple type (xml_schema::int_) as the root's
// parser; parse() returns that parser's post(), or X() for a nil root, whose
// parser is not asked for a value (nil() is then true). D is the binding's
// document, by default the Xerces-C one (include
// <cxx/parser/xerces/document.hxx>), or zemro::cxx::parser::expat::document
// (include <cxx/parser/expat/document.hxx>).
template <typename X = int,
          template <typename, typename> class D =
              zemro::cxx::parser::xerces::document>
class level_document : public D<X, char> {
public:
  explicit level_document(zemro::cxx::parser::parser<X, char>& root)
      : D<X, char>(root, root_namespace(), root_name()) {}

  static const char* root_namespace() { return ""; }
  static const char* root_name() { return "level"; }
};

} // namespace nil

namespace nil {

// The document front of the root element readings: parses documents whose root
// is readings with a parser implementing the skeleton of its type,
// readings_type, as the root's parser; parse() returns that parser's post(). D
// is the binding's document, by default the Xerces-C one (include
// <cxx/parser/xerces/document.hxx>), or zemro::cxx::parser::expat::document
// (include <cxx/parser/expat/document.hxx>).
template <typename X = void,
          template <typename, typename> class D =
              zemro::cxx::parser::xerces::document>
class readings_document : public D<X, char> {
public:
  template <typename... Xn>
  explicit readings_document(::nil::readings_type<X, Xn...>& root)
      : D<X, char>(root, root_namespace(), root_name()) {}

  static const char* root_namespace() { return ""; }
  static const char* root_name() { return "readings"; }
};

} // namespace nil

namespace nil {

// The document front of the root element spot: parses documents whose root is
// spot with a parser implementing the skeleton of its type, point, as the
// root's parser; parse() returns that parser's post(), or X() for a nil root,
// whose parser is not asked for a value (nil() is then true). D is the
// binding's document, by default the Xerces-C one (include
// <cxx/parser/xerces/document.hxx>), or zemro::cxx::parser::expat::document
// (include <cxx/parser/expat/document.hxx>).
template <typename X = void,
          template <typename, typename> class D =
              zemro::cxx::parser::xerces::document>
class spot_document : public D<X, char> {
public:
  template <typename... Xn>
  explicit spot_document(::nil::point<X, Xn...>& root)
      : D<X, char>(root, root_namespace(), root_name()) {}

  static const char* root_namespace() { return ""; }
  static const char* root_name() { return "spot"; }
};

} // namespace nil

// The parsers objects: their defaults and the skeletons of the types they
// reach.
#include <utility>

#include <cxx/parser/non-validating/xml-schema.hxx>
#include <cxx/parser/parser-slot.hxx>

namespace nil {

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

  // The built-in types that xml_schema::int_ reads, such as xs:int.
  void int_(zemro::cxx::parser::parser<int, char>& p) {
    _zemro_slot_int_.use(p);
  }

  // Wires every parser, yours included, into the skeletons that take it and
  // parses with the arguments of level_document<int, D>::parse(), returning
  // what it returns.
  template <typename... _zemro_a>
  int parse(_zemro_a&&... a) {
    ::nil::level_document<int, D> doc(_zemro_slot_int_.get());
    return doc.parse(std::forward<_zemro_a>(a)...);
  }

private:
  zemro::cxx::parser::parser_slot<zemro::cxx::parser::parser<int, char>, ::xml_schema::int_> _zemro_slot_int_;
};

} // namespace nil

namespace nil {

// The parsers of every type that a document of the root element readings
// reaches, wired to one another: a default for each (the value parser of a
// simple type, a skeleton that does nothing for a complex one) unless you give
// your own implementation with the setter that the type's name names. A complex
// type whose own value is not void has no default: parse() fails, naming it,
// until you give one. D is the binding's document, as for readings_document.
template <template <typename, typename> class D =
              zemro::cxx::parser::xerces::document>
class readings_parsers {
public:
  // Your implementation of a type in place of its default; not owned, it
  // must outlive every parse.

  // The anonymous type of element 'readings'.
  void readings_type(::nil::readings_type<void, int, std::string, std::string, void, int>& p) {
    _zemro_slot_readings_type.use(p);
  }

  // The built-in types that xml_schema::int_ reads, such as xs:int.
  void int_(zemro::cxx::parser::parser<int, char>& p) {
    _zemro_slot_int_.use(p);
  }

  // The built-in types that xml_schema::string reads, such as xs:string.
  void string(zemro::cxx::parser::parser<std::string, char>& p) {
    _zemro_slot_string.use(p);
  }

  // The type 'point'.
  void point(::nil::point<void, int>& p) {
    _zemro_slot_point.use(p);
  }

  // Wires every parser, yours included, into the skeletons that take it and
  // parses with the arguments of readings_document<void, D>::parse(), returning
  // what it returns.
  template <typename... _zemro_a>
  void parse(_zemro_a&&... a) {
    _zemro_slot_readings_type.get().count_parser(_zemro_slot_int_.get());
    _zemro_slot_readings_type.get().note_parser(_zemro_slot_string.get());
    _zemro_slot_readings_type.get().count_nil_parser(_zemro_slot_string.get());
    _zemro_slot_readings_type.get().where_parser(_zemro_slot_point.get());
    _zemro_slot_readings_type.get().plain_parser(_zemro_slot_int_.get());
    _zemro_slot_point.get().x_parser(_zemro_slot_int_.get());
    ::nil::readings_document<void, D> doc(_zemro_slot_readings_type.get());
    return doc.parse(std::forward<_zemro_a>(a)...);
  }

private:
  zemro::cxx::parser::parser_slot<::nil::readings_type<void, int, std::string, std::string, void, int>> _zemro_slot_readings_type;
  zemro::cxx::parser::parser_slot<zemro::cxx::parser::parser<int, char>, ::xml_schema::int_> _zemro_slot_int_;
  zemro::cxx::parser::parser_slot<zemro::cxx::parser::parser<std::string, char>, ::xml_schema::string> _zemro_slot_string;
  zemro::cxx::parser::parser_slot<::nil::point<void, int>> _zemro_slot_point;
};

} // namespace nil

namespace nil {

// The parsers of every type that a document of the root element spot reaches,
// wired to one another: a default for each (the value parser of a simple type,
// a skeleton that does nothing for a complex one) unless you give your own
// implementation with the setter that the type's name names. A complex type
// whose own value is not void has no default: parse() fails, naming it, until
// you give one. D is the binding's document, as for spot_document.
template <template <typename, typename> class D =
              zemro::cxx::parser::xerces::document>
class spot_parsers {
public:
  // Your implementation of a type in place of its default; not owned, it
  // must outlive every parse.

  // The type 'point'.
  void point(::nil::point<void, int>& p) {
    _zemro_slot_point.use(p);
  }

  // The built-in types that xml_schema::int_ reads, such as xs:int.
  void int_(zemro::cxx::parser::parser<int, char>& p) {
    _zemro_slot_int_.use(p);
  }

  // Wires every parser, yours included, into the skeletons that take it and
  // parses with the arguments of spot_document<void, D>::parse(), returning
  // what it returns.
  template <typename... _zemro_a>
  void parse(_zemro_a&&... a) {
    _zemro_slot_point.get().x_parser(_zemro_slot_int_.get());
    ::nil::spot_document<void, D> doc(_zemro_slot_point.get());
    return doc.parse(std::forward<_zemro_a>(a)...);
  }

private:
  zemro::cxx::parser::parser_slot<::nil::point<void, int>> _zemro_slot_point;
  zemro::cxx::parser::parser_slot<zemro::cxx::parser::parser<int, char>, ::xml_schema::int_> _zemro_slot_int_;
};

} // namespace nil

#endif // ZEMRO_SKEL_NIL_SKELETON_HXX
