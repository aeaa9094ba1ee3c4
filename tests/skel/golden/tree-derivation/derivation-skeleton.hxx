#ifndef ZEMRO_SKEL_DERIVATION_SKELETON_HXX
#define ZEMRO_SKEL_DERIVATION_SKELETON_HXX

// Parser skeletons for the complex types of derivation.xsd, written by
// zemro-skel; derive from them rather than edit them.

#include <string>

#include <cxx/parser/non-validating/attribute-value.hxx>
#include <cxx/parser/non-validating/parser.hxx>
#include <cxx/parser/non-validating/xml-schema.hxx>
#include <cxx/parser/parser.hxx>
#include <cxx/parser/ro-string.hxx>
#include <cxx/parser/xerces/document-fwd.hxx>

namespace derivation {

namespace _zemro_shape {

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
  ::xml_schema::id id_parser_;
};

// Recognises the own children and attributes of the type 'shape' and hands
// their values to the callbacks.
// X1: name (xs:string).
template <typename X1>
class shape
    : public virtual zemro::cxx::parser::non_validating::complex_content<char>,
      public _zemro_name<X1>,
      public _zemro_id {
public:
  shape() : name_parser_(nullptr) {}
  ~shape() override = default;

  // Not owned; p must outlive every parse that uses this skeleton.
  void name_parser(zemro::cxx::parser::parser<X1, char>& p) {
    name_parser_ = &p;
  }

  bool _start_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::non_validating::complex_content<char>;

    if (base::_start_element_impl(ns, n))
      return true;

    if (n == "name" && ns.empty()) {
      this->context_.top().parser_ = name_parser_;
      if (name_parser_ != nullptr)
        name_parser_->pre();
      return true;
    }

    return false;
  }

  bool _end_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::non_validating::complex_content<char>;

    if (base::_end_element_impl(ns, n))
      return true;

    if (n == "name" && ns.empty()) {
      if (name_parser_ != nullptr)
        this->_zemro_call_glue_name(name_parser_);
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

    if (n == "id" && ns.empty()) {
      this->_zemro_call_glue_id(v);
      return true;
    }

    return false;
  }

protected:
  zemro::cxx::parser::parser<X1, char>* name_parser_;
};

} // namespace _zemro_shape

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the type 'shape'.
// X: the element's own value, which post() returns; X1: name (xs:string).
template <typename X = void, typename X1 = std::string>
class shape : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_shape::shape<X1> {
public:
  ~shape() override = default;
};

namespace _zemro_circle {

// Callback for radius elements; X: the value their parser yields.
template <typename X>
class _zemro_radius {
public:
  virtual ~_zemro_radius() = default;

  // Called at the end of every radius element with its value.
  virtual void radius(const X&) {}

  void _zemro_call_glue_radius(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    radius(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_radius<void> {
public:
  virtual ~_zemro_radius() = default;

  // Called at the end of every radius element.
  virtual void radius() {}

  void _zemro_call_glue_radius(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    radius();
  }
};

// Callback for the filled attribute.
class _zemro_filled {
public:
  virtual ~_zemro_filled() = default;

  // Called with the value of every filled attribute.
  virtual void filled(const bool&) {}

  void _zemro_call_glue_filled(const zemro::cxx::parser::ro_string<char>& v) {
    filled(zemro::cxx::parser::non_validating::attribute_value(filled_parser_, v));
  }

protected:
  ::xml_schema::boolean filled_parser_;
};

// Recognises the own children and attributes of the type 'circle' and hands
// their values to the callbacks.
// X1: name (xs:string); X2: radius (xs:double).
template <typename X1, typename X2>
class circle
    : public virtual ::derivation::_zemro_shape::shape<X1>,
      public _zemro_radius<X2>,
      public _zemro_filled {
public:
  circle() : radius_parser_(nullptr) {}
  ~circle() override = default;

  // Not owned; p must outlive every parse that uses this skeleton.
  void radius_parser(zemro::cxx::parser::parser<X2, char>& p) {
    radius_parser_ = &p;
  }

  bool _start_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = ::derivation::_zemro_shape::shape<X1>;

    if (base::_start_element_impl(ns, n))
      return true;

    if (n == "radius" && ns.empty()) {
      this->context_.top().parser_ = radius_parser_;
      if (radius_parser_ != nullptr)
        radius_parser_->pre();
      return true;
    }

    return false;
  }

  bool _end_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = ::derivation::_zemro_shape::shape<X1>;

    if (base::_end_element_impl(ns, n))
      return true;

    if (n == "radius" && ns.empty()) {
      if (radius_parser_ != nullptr)
        this->_zemro_call_glue_radius(radius_parser_);
      return true;
    }

    return false;
  }

  bool _attribute_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n,
      const zemro::cxx::parser::ro_string<char>& v) override {
    using base = ::derivation::_zemro_shape::shape<X1>;

    if (base::_attribute_impl(ns, n, v))
      return true;

    if (n == "filled" && ns.empty()) {
      this->_zemro_call_glue_filled(v);
      return true;
    }

    return false;
  }

protected:
  zemro::cxx::parser::parser<X2, char>* radius_parser_;
};

} // namespace _zemro_circle

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the type 'circle'.
// X: the element's own value, which post() returns
// X1: name (xs:string)
// X2: radius (xs:double)
template <typename X = void, typename X1 = std::string, typename X2 = double>
class circle : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_circle::circle<X1, X2> {
public:
  ~circle() override = default;
};

namespace _zemro_ring {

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

// Recognises the own children and attributes of the type 'ring' and hands their
// values to the callbacks.
// X1: name (xs:string); X2: radius (xs:double); X3: inner (xs:double).
template <typename X1, typename X2, typename X3>
class ring
    : public virtual ::derivation::_zemro_circle::circle<X1, X2>,
      public _zemro_inner<X3> {
public:
  ring() : inner_parser_(nullptr) {}
  ~ring() override = default;

  // Not owned; p must outlive every parse that uses this skeleton.
  void inner_parser(zemro::cxx::parser::parser<X3, char>& p) {
    inner_parser_ = &p;
  }

  bool _start_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = ::derivation::_zemro_circle::circle<X1, X2>;

    if (base::_start_element_impl(ns, n))
      return true;

    if (n == "inner" && ns.empty()) {
      this->context_.top().parser_ = inner_parser_;
      if (inner_parser_ != nullptr)
        inner_parser_->pre();
      return true;
    }

    return false;
  }

  bool _end_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = ::derivation::_zemro_circle::circle<X1, X2>;

    if (base::_end_element_impl(ns, n))
      return true;

    if (n == "inner" && ns.empty()) {
      if (inner_parser_ != nullptr)
        this->_zemro_call_glue_inner(inner_parser_);
      return true;
    }

    return false;
  }

protected:
  zemro::cxx::parser::parser<X3, char>* inner_parser_;
};

} // namespace _zemro_ring

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the type 'ring'.
// X: the element's own value, which post() returns
// X1: name (xs:string)
// X2: radius (xs:double)
// X3: inner (xs:double)
template <typename X = void,
          typename X1 = std::string,
          typename X2 = double,
          typename X3 = double>
class ring : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_ring::ring<X1, X2, X3> {
public:
  ~ring() override = default;
};

namespace _zemro_dot {

template <typename X>
using _zemro_name = ::derivation::_zemro_shape::_zemro_name<X>;

template <typename X>
using _zemro_radius = ::derivation::_zemro_circle::_zemro_radius<X>;

using _zemro_filled = ::derivation::_zemro_circle::_zemro_filled;

using _zemro_id = ::derivation::_zemro_shape::_zemro_id;

// Recognises the own children and attributes of the type 'dot' and hands their
// values to the callbacks.
// X1: name (xs:string); X2: radius (xs:double).
template <typename X1, typename X2>
class dot
    : public virtual zemro::cxx::parser::non_validating::complex_content<char>,
      public _zemro_name<X1>,
      public _zemro_radius<X2>,
      public _zemro_filled,
      public _zemro_id {
public:
  dot() : name_parser_(nullptr), radius_parser_(nullptr) {}
  ~dot() override = default;

  // Not owned; p must outlive every parse that uses this skeleton.
  void name_parser(zemro::cxx::parser::parser<X1, char>& p) {
    name_parser_ = &p;
  }

  void radius_parser(zemro::cxx::parser::parser<X2, char>& p) {
    radius_parser_ = &p;
  }

  bool _start_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::non_validating::complex_content<char>;

    if (base::_start_element_impl(ns, n))
      return true;

    if (n == "name" && ns.empty()) {
      this->context_.top().parser_ = name_parser_;
      if (name_parser_ != nullptr)
        name_parser_->pre();
      return true;
    }

    if (n == "radius" && ns.empty()) {
      this->context_.top().parser_ = radius_parser_;
      if (radius_parser_ != nullptr)
        radius_parser_->pre();
      return true;
    }

    return false;
  }

  bool _end_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::non_validating::complex_content<char>;

    if (base::_end_element_impl(ns, n))
      return true;

    if (n == "name" && ns.empty()) {
      if (name_parser_ != nullptr)
        this->_zemro_call_glue_name(name_parser_);
      return true;
    }

    if (n == "radius" && ns.empty()) {
      if (radius_parser_ != nullptr)
        this->_zemro_call_glue_radius(radius_parser_);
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

    if (n == "filled" && ns.empty()) {
      this->_zemro_call_glue_filled(v);
      return true;
    }

    if (n == "id" && ns.empty()) {
      this->_zemro_call_glue_id(v);
      return true;
    }

    return false;
  }

protected:
  zemro::cxx::parser::parser<X1, char>* name_parser_;
  zemro::cxx::parser::parser<X2, char>* radius_parser_;
};

} // namespace _zemro_dot

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the type 'dot'.
// X: the element's own value, which post() returns
// X1: name (xs:string)
// X2: radius (xs:double)
template <typename X = void, typename X1 = std::string, typename X2 = double>
class dot : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_dot::dot<X1, X2> {
public:
  ~dot() override = default;
};

namespace _zemro_drawing_type {

// Callback for ring elements; X: the value their parser yields.
template <typename X>
class _zemro_ring {
public:
  virtual ~_zemro_ring() = default;

  // Called at the end of every ring element with its value.
  virtual void ring(const X&) {}

  void _zemro_call_glue_ring(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    ring(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_ring<void> {
public:
  virtual ~_zemro_ring() = default;

  // Called at the end of every ring element.
  virtual void ring() {}

  void _zemro_call_glue_ring(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    ring();
  }
};

// Callback for dot elements; X: the value their parser yields.
template <typename X>
class _zemro_dot {
public:
  virtual ~_zemro_dot() = default;

  // Called at the end of every dot element with its value.
  virtual void dot(const X&) {}

  void _zemro_call_glue_dot(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    dot(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_dot<void> {
public:
  virtual ~_zemro_dot() = default;

  // Called at the end of every dot element.
  virtual void dot() {}

  void _zemro_call_glue_dot(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    dot();
  }
};

// Recognises the own children and attributes of the anonymous type of element
// 'drawing' and hands their values to the callbacks.
// X1: ring (ring); X2: dot (dot).
template <typename X1, typename X2>
class drawing_type
    : public virtual zemro::cxx::parser::non_validating::complex_content<char>,
      public _zemro_ring<X1>,
      public _zemro_dot<X2> {
public:
  drawing_type() : ring_parser_(nullptr), dot_parser_(nullptr) {}
  ~drawing_type() override = default;

  // Not owned; p must outlive every parse that uses this skeleton.
  void ring_parser(zemro::cxx::parser::parser<X1, char>& p) {
    ring_parser_ = &p;
  }

  void dot_parser(zemro::cxx::parser::parser<X2, char>& p) {
    dot_parser_ = &p;
  }

  bool _start_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::non_validating::complex_content<char>;

    if (base::_start_element_impl(ns, n))
      return true;

    if (n == "ring" && ns.empty()) {
      this->context_.top().parser_ = ring_parser_;
      if (ring_parser_ != nullptr)
        ring_parser_->pre();
      return true;
    }

    if (n == "dot" && ns.empty()) {
      this->context_.top().parser_ = dot_parser_;
      if (dot_parser_ != nullptr)
        dot_parser_->pre();
      return true;
    }

    return false;
  }

  bool _end_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::non_validating::complex_content<char>;

    if (base::_end_element_impl(ns, n))
      return true;

    if (n == "ring" && ns.empty()) {
      if (ring_parser_ != nullptr)
        this->_zemro_call_glue_ring(ring_parser_);
      return true;
    }

    if (n == "dot" && ns.empty()) {
      if (dot_parser_ != nullptr)
        this->_zemro_call_glue_dot(dot_parser_);
      return true;
    }

    return false;
  }

protected:
  zemro::cxx::parser::parser<X1, char>* ring_parser_;
  zemro::cxx::parser::parser<X2, char>* dot_parser_;
};

} // namespace _zemro_drawing_type

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the anonymous type of element
// 'drawing'.
// X: the element's own value, which post() returns
// X1: ring (ring)
// X2: dot (dot)
template <typename X = void, typename X1 = void, typename X2 = void>
class drawing_type : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_drawing_type::drawing_type<X1, X2> {
public:
  ~drawing_type() override = default;
};

} // namespace derivation

namespace derivation {

// The document front of the root element drawing: parses documents whose root
// is drawing with a parser implementing the skeleton of its type, drawing_type,
// as the root's parser; parse() returns that parser's post(). D is the
// binding's document, by default the Xerces-C one (include
// <cxx/parser/xerces/document.hxx>), or zemro::cxx::parser::expat::document
// (include <cxx/parser/expat/document.hxx>).
template <typename X = void,
          template <typename, typename> class D =
              zemro::cxx::parser::xerces::document>
class drawing_document : public D<X, char> {
public:
  template <typename... Xn>
  explicit drawing_document(::derivation::drawing_type<X, Xn...>& root)
      : D<X, char>(root, root_namespace(), root_name()) {}

  static const char* root_namespace() { return ""; }
  static const char* root_name() { return "drawing"; }
};

} // namespace derivation

// The parsers objects: their defaults and the skeletons of the types they
// reach.
#include <utility>

#include <cxx/parser/non-validating/xml-schema.hxx>
#include <cxx/parser/parser-slot.hxx>

namespace derivation {

// The parsers of every type that a document of the root element drawing
// reaches, wired to one another: a default for each (the value parser of a
// simple type, a skeleton that does nothing for a complex one) unless you give
// your own implementation with the setter that the type's name names. A complex
// type whose own value is not void has no default: parse() fails, naming it,
// until you give one. D is the binding's document, as for drawing_document.
template <template <typename, typename> class D =
              zemro::cxx::parser::xerces::document>
class drawing_parsers {
public:
  // Your implementation of a type in place of its default; not owned, it
  // must outlive every parse.

  // The anonymous type of element 'drawing'.
  void drawing_type(::derivation::drawing_type<void, void, void>& p) {
    _zemro_slot_drawing_type.use(p);
  }

  // The type 'ring'.
  void ring(::derivation::ring<void, std::string, double, double>& p) {
    _zemro_slot_ring.use(p);
  }

  // The type 'dot'.
  void dot(::derivation::dot<void, std::string, double>& p) {
    _zemro_slot_dot.use(p);
  }

  // The built-in types that xml_schema::string reads, such as xs:string.
  void string(zemro::cxx::parser::parser<std::string, char>& p) {
    _zemro_slot_string.use(p);
  }

  // The built-in types that xml_schema::double_ reads, such as xs:double.
  void double_(zemro::cxx::parser::parser<double, char>& p) {
    _zemro_slot_double_.use(p);
  }

  // Wires every parser, yours included, into the skeletons that take it and
  // parses with the arguments of drawing_document<void, D>::parse(), returning
  // what it returns.
  template <typename... _zemro_a>
  void parse(_zemro_a&&... a) {
    _zemro_slot_drawing_type.get().ring_parser(_zemro_slot_ring.get());
    _zemro_slot_drawing_type.get().dot_parser(_zemro_slot_dot.get());
    _zemro_slot_ring.get().name_parser(_zemro_slot_string.get());
    _zemro_slot_ring.get().radius_parser(_zemro_slot_double_.get());
    _zemro_slot_ring.get().inner_parser(_zemro_slot_double_.get());
    _zemro_slot_dot.get().name_parser(_zemro_slot_string.get());
    _zemro_slot_dot.get().radius_parser(_zemro_slot_double_.get());
    ::derivation::drawing_document<void, D> doc(_zemro_slot_drawing_type.get());
    return doc.parse(std::forward<_zemro_a>(a)...);
  }

private:
  zemro::cxx::parser::parser_slot<::derivation::drawing_type<void, void, void>> _zemro_slot_drawing_type;
  zemro::cxx::parser::parser_slot<::derivation::ring<void, std::string, double, double>> _zemro_slot_ring;
  zemro::cxx::parser::parser_slot<::derivation::dot<void, std::string, double>> _zemro_slot_dot;
  zemro::cxx::parser::parser_slot<zemro::cxx::parser::parser<std::string, char>, ::xml_schema::string> _zemro_slot_string;
  zemro::cxx::parser::parser_slot<zemro::cxx::parser::parser<double, char>, ::xml_schema::double_> _zemro_slot_double_;
};

} // namespace derivation

#endif // ZEMRO_SKEL_DERIVATION_SKELETON_HXX
