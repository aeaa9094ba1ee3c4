#ifndef ZEMRO_SKEL_NAMESPACES_SKELETON_HXX
#define ZEMRO_SKEL_NAMESPACES_SKELETON_HXX

// Parser skeletons for the complex types of namespaces.xsd, written by
// zemro-skel; derive from them rather than edit them.

#include <string>

#include <cxx/parser/non-validating/attribute-value.hxx>
#include <cxx/parser/non-validating/parser.hxx>
#include <cxx/parser/non-validating/xml-schema.hxx>
#include <cxx/parser/parser.hxx>
#include <cxx/parser/ro-string.hxx>
#include <cxx/parser/xerces/document-fwd.hxx>

namespace shop {

namespace _zemro_doc_type {

// Callback for title elements; X: the value their parser yields.
template <typename X>
class _zemro_title {
public:
  virtual ~_zemro_title() = default;

  // Called at the end of every title element with its value.
  virtual void title(const X&) {}

  void _zemro_call_glue_title(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    title(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_title<void> {
public:
  virtual ~_zemro_title() = default;

  // Called at the end of every title element.
  virtual void title() {}

  void _zemro_call_glue_title(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    title();
  }
};

// Callback for part elements; X: the value their parser yields.
template <typename X>
class _zemro_part {
public:
  virtual ~_zemro_part() = default;

  // Called at the end of every part element with its value.
  virtual void part(const X&) {}

  void _zemro_call_glue_part(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    part(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_part<void> {
public:
  virtual ~_zemro_part() = default;

  // Called at the end of every part element.
  virtual void part() {}

  void _zemro_call_glue_part(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    part();
  }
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
  ::xml_schema::language lang_parser_;
};

// Callback for the code attribute.
class _zemro_code {
public:
  virtual ~_zemro_code() = default;

  // Called with the value of every code attribute.
  virtual void code(const std::string&) {}

  void _zemro_call_glue_code(const zemro::cxx::parser::ro_string<char>& v) {
    code(zemro::cxx::parser::non_validating::attribute_value(code_parser_, v));
  }

protected:
  ::xml_schema::string code_parser_;
};

// Recognises the own children and attributes of the anonymous type of element
// 'doc' and hands their values to the callbacks.
// X1: title (xs:string); X2: part (anonymous type).
template <typename X1, typename X2>
class doc_type
    : public virtual zemro::cxx::parser::non_validating::complex_content<char>,
      public _zemro_title<X1>,
      public _zemro_part<X2>,
      public _zemro_lang,
      public _zemro_code {
public:
  doc_type() : title_parser_(nullptr), part_parser_(nullptr) {}
  ~doc_type() override = default;

  // Not owned; p must outlive every parse that uses this skeleton.
  void title_parser(zemro::cxx::parser::parser<X1, char>& p) {
    title_parser_ = &p;
  }

  void part_parser(zemro::cxx::parser::parser<X2, char>& p) {
    part_parser_ = &p;
  }

  bool _start_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::non_validating::complex_content<char>;

    if (base::_start_element_impl(ns, n))
      return true;

    if (n == "title" && ns == "http://example.com/shop/2024") {
      this->context_.top().parser_ = title_parser_;
      if (title_parser_ != nullptr)
        title_parser_->pre();
      return true;
    }

    if (n == "part" && ns == "urn:example:part") {
      this->context_.top().parser_ = part_parser_;
      if (part_parser_ != nullptr)
        part_parser_->pre();
      return true;
    }

    return false;
  }

  bool _end_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::non_validating::complex_content<char>;

    if (base::_end_element_impl(ns, n))
      return true;

    if (n == "title" && ns == "http://example.com/shop/2024") {
      if (title_parser_ != nullptr)
        this->_zemro_call_glue_title(title_parser_);
      return true;
    }

    if (n == "part" && ns == "urn:example:part") {
      if (part_parser_ != nullptr)
        this->_zemro_call_glue_part(part_parser_);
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

    if (n == "lang" && ns.empty()) {
      this->_zemro_call_glue_lang(v);
      return true;
    }

    if (n == "code" && ns == "http://example.com/shop/2024") {
      this->_zemro_call_glue_code(v);
      return true;
    }

    return false;
  }

protected:
  zemro::cxx::parser::parser<X1, char>* title_parser_;
  zemro::cxx::parser::parser<X2, char>* part_parser_;
};

} // namespace _zemro_doc_type

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the anonymous type of element 'doc'.
// X: the element's own value, which post() returns
// X1: title (xs:string)
// X2: part (anonymous type)
template <typename X = void, typename X1 = std::string, typename X2 = void>
class doc_type : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_doc_type::doc_type<X1, X2> {
public:
  ~doc_type() override = default;
};

} // namespace shop

namespace shop {

// The document front of the root element {http://example.com/shop/2024}doc:
// parses documents whose root is doc with a parser implementing the skeleton of
// its type, doc_type, as the root's parser; parse() returns that parser's
// post(). D is the binding's document, by default the Xerces-C one (include
// <cxx/parser/xerces/document.hxx>), or zemro::cxx::parser::expat::document
// (include <cxx/parser/expat/document.hxx>).
template <typename X = void,
          template <typename, typename> class D =
              zemro::cxx::parser::xerces::document>
class doc_document : public D<X, char> {
public:
  template <typename... Xn>
  explicit doc_document(::shop::doc_type<X, Xn...>& root)
      : D<X, char>(root, root_namespace(), root_name()) {}

  static const char* root_namespace() { return "http://example.com/shop/2024"; }
  static const char* root_name() { return "doc"; }
};

} // namespace shop

// The parsers objects: their defaults and the skeletons of the types they
// reach.
#include <utility>

#include <cxx/parser/non-validating/xml-schema.hxx>
#include <cxx/parser/parser-slot.hxx>

#include "namespaces-part-skeleton.hxx"

// Defined in the headers included above, or in one that includes this
// header and defines them after it.
namespace parts::v1 {
template <typename, typename>
class part_type;
} // namespace parts::v1

namespace shop {

// The parsers of every type that a document of the root element
// {http://example.com/shop/2024}doc reaches, wired to one another: a default
// for each (the value parser of a simple type, a skeleton that does nothing for
// a complex one) unless you give your own implementation with the setter that
// the type's name names. A complex type whose own value is not void has no
// default: parse() fails, naming it, until you give one. D is the binding's
// document, as for doc_document.
template <template <typename, typename> class D =
              zemro::cxx::parser::xerces::document>
class doc_parsers {
  // A type named through D, which needs only its declaration here.
  template <typename _zemro_type>
  using _zemro_later =
      typename zemro::cxx::parser::deferred_type<_zemro_type, D>::type;

public:
  // Your implementation of a type in place of its default; not owned, it
  // must outlive every parse.

  // The anonymous type of element 'doc'.
  void doc_type(::shop::doc_type<void, std::string, void>& p) {
    _zemro_slot_doc_type.use(p);
  }

  // The built-in types that xml_schema::string reads, such as xs:string.
  void string(zemro::cxx::parser::parser<std::string, char>& p) {
    _zemro_slot_string.use(p);
  }

  // The anonymous type of element 'part'.
  void part_type(_zemro_later<::parts::v1::part_type<void, std::string>>& p) {
    _zemro_slot_part_type.use(p);
  }

  // Wires every parser, yours included, into the skeletons that take it and
  // parses with the arguments of doc_document<void, D>::parse(), returning what
  // it returns.
  template <typename... _zemro_a>
  void parse(_zemro_a&&... a) {
    _zemro_slot_doc_type.get().title_parser(_zemro_slot_string.get());
    _zemro_slot_doc_type.get().part_parser(_zemro_slot_part_type.get());
    _zemro_slot_part_type.get().title_parser(_zemro_slot_string.get());
    ::shop::doc_document<void, D> doc(_zemro_slot_doc_type.get());
    return doc.parse(std::forward<_zemro_a>(a)...);
  }

private:
  zemro::cxx::parser::parser_slot<::shop::doc_type<void, std::string, void>> _zemro_slot_doc_type;
  zemro::cxx::parser::parser_slot<zemro::cxx::parser::parser<std::string, char>, ::xml_schema::string> _zemro_slot_string;
  zemro::cxx::parser::parser_slot<_zemro_later<::parts::v1::part_type<void, std::string>>> _zemro_slot_part_type;
};

} // namespace shop

#endif // ZEMRO_SKEL_NAMESPACES_SKELETON_HXX
