#ifndef ZEMRO_SKEL_NAMESPACES_PART_SKELETON_HXX
#define ZEMRO_SKEL_NAMESPACES_PART_SKELETON_HXX

// Parser skeletons for the complex types of namespaces-part.xsd, written by
// zemro-skel; derive from them rather than edit them.

#include <string>

#include <cxx/parser/non-validating/parser.hxx>
#include <cxx/parser/parser.hxx>
#include <cxx/parser/ro-string.hxx>
#include <cxx/parser/xerces/document-fwd.hxx>

namespace parts::v1 {

namespace _zemro_part_type {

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

// Recognises the own children and attributes of the anonymous type of element
// 'part' and hands their values to the callbacks.
// X1: title (xs:string).
template <typename X1>
class part_type
    : public virtual zemro::cxx::parser::non_validating::complex_content<char>,
      public _zemro_title<X1> {
public:
  part_type() : title_parser_(nullptr) {}
  ~part_type() override = default;

  // Not owned; p must outlive every parse that uses this skeleton.
  void title_parser(zemro::cxx::parser::parser<X1, char>& p) {
    title_parser_ = &p;
  }

  bool _start_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::non_validating::complex_content<char>;

    if (base::_start_element_impl(ns, n))
      return true;

    if (n == "title" && ns.empty()) {
      this->context_.top().parser_ = title_parser_;
      if (title_parser_ != nullptr)
        title_parser_->pre();
      return true;
    }

    return false;
  }

  bool _end_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::non_validating::complex_content<char>;

    if (base::_end_element_impl(ns, n))
      return true;

    if (n == "title" && ns.empty()) {
      if (title_parser_ != nullptr)
        this->_zemro_call_glue_title(title_parser_);
      return true;
    }

    return false;
  }

protected:
  zemro::cxx::parser::parser<X1, char>* title_parser_;
};

} // namespace _zemro_part_type

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the anonymous type of element 'part'.
// X: the element's own value, which post() returns; X1: title (xs:string).
template <typename X = void, typename X1 = std::string>
class part_type : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_part_type::part_type<X1> {
public:
  ~part_type() override = default;
};

} // namespace parts::v1

namespace parts::v1 {

// The document front of the root element {urn:example:part}part: parses
// documents whose root is part with a parser implementing the skeleton of its
// type, part_type, as the root's parser; parse() returns that parser's post().
// D is the binding's document, by default the Xerces-C one (include
// <cxx/parser/xerces/document.hxx>), or zemro::cxx::parser::expat::document
// (include <cxx/parser/expat/document.hxx>).
template <typename X = void,
          template <typename, typename> class D =
              zemro::cxx::parser::xerces::document>
class part_document : public D<X, char> {
public:
  template <typename... Xn>
  explicit part_document(::parts::v1::part_type<X, Xn...>& root)
      : D<X, char>(root, root_namespace(), root_name()) {}

  static const char* root_namespace() { return "urn:example:part"; }
  static const char* root_name() { return "part"; }
};

} // namespace parts::v1

// The parsers objects: their defaults and the skeletons of the types they
// reach.
#include <utility>

#include <cxx/parser/non-validating/xml-schema.hxx>
#include <cxx/parser/parser-slot.hxx>

namespace parts::v1 {

// The parsers of every type that a document of the root element
// {urn:example:part}part reaches, wired to one another: a default for each (the
// value parser of a simple type, a skeleton that does nothing for a complex
// one) unless you give your own implementation with the setter that the type's
// name names. A complex type whose own value is not void has no default:
// parse() fails, naming it, until you give one. D is the binding's document, as
// for part_document.
template <template <typename, typename> class D =
              zemro::cxx::parser::xerces::document>
class part_parsers {
public:
  // Your implementation of a type in place of its default; not owned, it
  // must outlive every parse.

  // The anonymous type of element 'part'.
  void part_type(::parts::v1::part_type<void, std::string>& p) {
    _zemro_slot_part_type.use(p);
  }

  // The built-in types that xml_schema::string reads, such as xs:string.
  void string(zemro::cxx::parser::parser<std::string, char>& p) {
    _zemro_slot_string.use(p);
  }

  // Wires every parser, yours included, into the skeletons that take it and
  // parses with the arguments of part_document<void, D>::parse(), returning
  // what it returns.
  template <typename... _zemro_a>
  void parse(_zemro_a&&... a) {
    _zemro_slot_part_type.get().title_parser(_zemro_slot_string.get());
    ::parts::v1::part_document<void, D> doc(_zemro_slot_part_type.get());
    return doc.parse(std::forward<_zemro_a>(a)...);
  }

private:
  zemro::cxx::parser::parser_slot<::parts::v1::part_type<void, std::string>> _zemro_slot_part_type;
  zemro::cxx::parser::parser_slot<zemro::cxx::parser::parser<std::string, char>, ::xml_schema::string> _zemro_slot_string;
};

} // namespace parts::v1

#endif // ZEMRO_SKEL_NAMESPACES_PART_SKELETON_HXX
