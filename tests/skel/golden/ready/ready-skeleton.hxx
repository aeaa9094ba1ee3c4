#ifndef ZEMRO_SKEL_READY_SKELETON_HXX
#define ZEMRO_SKEL_READY_SKELETON_HXX

// Parser skeletons for the complex types of ready.xsd, written by zemro-skel;
// derive from them rather than edit them.

#include <string>

#include <cxx/parser/non-validating/attribute-value.hxx>
#include <cxx/parser/non-validating/parser.hxx>
#include <cxx/parser/non-validating/xml-schema.hxx>
#include <cxx/parser/parser.hxx>
#include <cxx/parser/ro-string.hxx>
#include <cxx/parser/xerces/document-fwd.hxx>

#include "ready-values.hxx"
#include <cstdint>

namespace ready {

namespace _zemro_item {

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

// Callback for the qty attribute.
class _zemro_qty {
public:
  virtual ~_zemro_qty() = default;

  // Called with the value of every qty attribute.
  virtual void qty(const int&) {}

  void _zemro_call_glue_qty(const zemro::cxx::parser::ro_string<char>& v) {
    qty(zemro::cxx::parser::non_validating::attribute_value(qty_parser_, v));
  }

protected:
  ::xml_schema::int_ qty_parser_;
};

// Recognises the own children and attributes of the type 'item' and hands their
// values to the callbacks.
// X1: name (xs:string); X2: price (money).
template <typename X1, typename X2>
class item
    : public virtual zemro::cxx::parser::non_validating::complex_content<char>,
      public _zemro_name<X1>,
      public _zemro_price<X2>,
      public _zemro_qty {
public:
  item() : name_parser_(nullptr), price_parser_(nullptr) {}
  ~item() override = default;

  // Not owned; p must outlive every parse that uses this skeleton.
  void name_parser(zemro::cxx::parser::parser<X1, char>& p) {
    name_parser_ = &p;
  }

  void price_parser(zemro::cxx::parser::parser<X2, char>& p) {
    price_parser_ = &p;
  }

  bool _start_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::non_validating::complex_content<char>;

    if (base::_start_element_impl(ns, n))
      return true;

    if (n == "name" && ns == "urn:example:ready") {
      this->context_.top().parser_ = name_parser_;
      if (name_parser_ != nullptr)
        name_parser_->pre();
      return true;
    }

    if (n == "price" && ns == "urn:example:ready") {
      this->context_.top().parser_ = price_parser_;
      if (price_parser_ != nullptr)
        price_parser_->pre();
      return true;
    }

    return false;
  }

  bool _end_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::non_validating::complex_content<char>;

    if (base::_end_element_impl(ns, n))
      return true;

    if (n == "name" && ns == "urn:example:ready") {
      if (name_parser_ != nullptr)
        this->_zemro_call_glue_name(name_parser_);
      return true;
    }

    if (n == "price" && ns == "urn:example:ready") {
      if (price_parser_ != nullptr)
        this->_zemro_call_glue_price(price_parser_);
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

    if (n == "qty" && ns.empty()) {
      this->_zemro_call_glue_qty(v);
      return true;
    }

    return false;
  }

protected:
  zemro::cxx::parser::parser<X1, char>* name_parser_;
  zemro::cxx::parser::parser<X2, char>* price_parser_;
};

} // namespace _zemro_item

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the type 'item'.
// X: the element's own value, which post() returns
// X1: name (xs:string)
// X2: price (money)
template <typename X = ::ready_values::line,
          typename X1 = std::string,
          typename X2 = ::ready_values::cents>
class item : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_item::item<X1, X2> {
public:
  ~item() override = default;
};

namespace _zemro_order {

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

// Callback for total elements; X: the value their parser yields.
template <typename X>
class _zemro_total {
public:
  virtual ~_zemro_total() = default;

  // Called at the end of every total element with its value.
  virtual void total(const X&) {}

  void _zemro_call_glue_total(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    total(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_total<void> {
public:
  virtual ~_zemro_total() = default;

  // Called at the end of every total element.
  virtual void total() {}

  void _zemro_call_glue_total(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    total();
  }
};

// Callback for the discount attribute.
class _zemro_discount {
public:
  virtual ~_zemro_discount() = default;

  // Called with the value of every discount attribute.
  virtual void discount(const ::ready_values::cents&) {}

  void _zemro_call_glue_discount(const zemro::cxx::parser::ro_string<char>& v) {
    discount(zemro::cxx::parser::non_validating::attribute_value(discount_parser_, v));
  }

protected:
  ::ready_values::cents_parser discount_parser_;
};

// Recognises the own children and attributes of the type 'order' and hands
// their values to the callbacks.
// X1: item (item); X2: total (money).
template <typename X1, typename X2>
class order
    : public virtual zemro::cxx::parser::non_validating::complex_content<char>,
      public _zemro_item<X1>,
      public _zemro_total<X2>,
      public _zemro_discount {
public:
  order() : item_parser_(nullptr), total_parser_(nullptr) {}
  ~order() override = default;

  // Not owned; p must outlive every parse that uses this skeleton.
  void item_parser(zemro::cxx::parser::parser<X1, char>& p) {
    item_parser_ = &p;
  }

  void total_parser(zemro::cxx::parser::parser<X2, char>& p) {
    total_parser_ = &p;
  }

  bool _start_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::non_validating::complex_content<char>;

    if (base::_start_element_impl(ns, n))
      return true;

    if (n == "item" && ns == "urn:example:ready") {
      this->context_.top().parser_ = item_parser_;
      if (item_parser_ != nullptr)
        item_parser_->pre();
      return true;
    }

    if (n == "total" && ns == "urn:example:ready") {
      this->context_.top().parser_ = total_parser_;
      if (total_parser_ != nullptr)
        total_parser_->pre();
      return true;
    }

    return false;
  }

  bool _end_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::non_validating::complex_content<char>;

    if (base::_end_element_impl(ns, n))
      return true;

    if (n == "item" && ns == "urn:example:ready") {
      if (item_parser_ != nullptr)
        this->_zemro_call_glue_item(item_parser_);
      return true;
    }

    if (n == "total" && ns == "urn:example:ready") {
      if (total_parser_ != nullptr)
        this->_zemro_call_glue_total(total_parser_);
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

    if (n == "discount" && ns.empty()) {
      this->_zemro_call_glue_discount(v);
      return true;
    }

    return false;
  }

protected:
  zemro::cxx::parser::parser<X1, char>* item_parser_;
  zemro::cxx::parser::parser<X2, char>* total_parser_;
};

} // namespace _zemro_order

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the type 'order'.
// X: the element's own value, which post() returns
// X1: item (item)
// X2: total (money)
template <typename X = void,
          typename X1 = ::ready_values::line,
          typename X2 = ::ready_values::cents>
class order : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_order::order<X1, X2> {
public:
  ~order() override = default;
};

} // namespace ready

namespace ready {

// The document front of the root element {urn:example:ready}order: parses
// documents whose root is order with a parser implementing the skeleton of its
// type, order, as the root's parser; parse() returns that parser's post(). D is
// the binding's document, by default the Xerces-C one (include
// <cxx/parser/xerces/document.hxx>), or zemro::cxx::parser::expat::document
// (include <cxx/parser/expat/document.hxx>).
template <typename X = void,
          template <typename, typename> class D =
              zemro::cxx::parser::xerces::document>
class order_document : public D<X, char> {
public:
  template <typename... Xn>
  explicit order_document(::ready::order<X, Xn...>& root)
      : D<X, char>(root, root_namespace(), root_name()) {}

  static const char* root_namespace() { return "urn:example:ready"; }
  static const char* root_name() { return "order"; }
};

} // namespace ready

// The parsers objects: their defaults and the skeletons of the types they
// reach.
#include <utility>

#include <cxx/parser/non-validating/xml-schema.hxx>
#include <cxx/parser/parser-slot.hxx>

namespace ready {

// The parsers of every type that a document of the root element
// {urn:example:ready}order reaches, wired to one another: a default for each
// (the value parser of a simple type, a skeleton that does nothing for a
// complex one) unless you give your own implementation with the setter that the
// type's name names. A complex type whose own value is not void has no default:
// parse() fails, naming it, until you give one. D is the binding's document, as
// for order_document.
template <template <typename, typename> class D =
              zemro::cxx::parser::xerces::document>
class order_parsers {
public:
  // Your implementation of a type in place of its default; not owned, it
  // must outlive every parse.

  // The type 'order'.
  void order(::ready::order<void, ::ready_values::line, ::ready_values::cents>& p) {
    _zemro_slot_order.use(p);
  }

  // The type 'item'.
  void item(::ready::item<::ready_values::line, std::string, ::ready_values::cents>& p) {
    _zemro_slot_item.use(p);
  }

  // The simple type 'money'.
  void money(zemro::cxx::parser::parser<::ready_values::cents, char>& p) {
    _zemro_slot_money.use(p);
  }

  // The built-in types that xml_schema::string reads, such as xs:string.
  void string(zemro::cxx::parser::parser<std::string, char>& p) {
    _zemro_slot_string.use(p);
  }

  // Wires every parser, yours included, into the skeletons that take it and
  // parses with the arguments of order_document<void, D>::parse(), returning
  // what it returns.
  template <typename... _zemro_a>
  void parse(_zemro_a&&... a) {
    _zemro_slot_order.get().item_parser(_zemro_slot_item.get());
    _zemro_slot_order.get().total_parser(_zemro_slot_money.get());
    _zemro_slot_item.get().name_parser(_zemro_slot_string.get());
    _zemro_slot_item.get().price_parser(_zemro_slot_money.get());
    ::ready::order_document<void, D> doc(_zemro_slot_order.get());
    return doc.parse(std::forward<_zemro_a>(a)...);
  }

private:
  zemro::cxx::parser::parser_slot<::ready::order<void, ::ready_values::line, ::ready_values::cents>> _zemro_slot_order;
  zemro::cxx::parser::required_parser_slot<::ready::item<::ready_values::line, std::string, ::ready_values::cents>> _zemro_slot_item{"type 'item'", "item"};
  zemro::cxx::parser::parser_slot<zemro::cxx::parser::parser<::ready_values::cents, char>, ::ready_values::cents_parser> _zemro_slot_money;
  zemro::cxx::parser::parser_slot<zemro::cxx::parser::parser<std::string, char>, ::xml_schema::string> _zemro_slot_string;
};

} // namespace ready

#endif // ZEMRO_SKEL_READY_SKELETON_HXX
