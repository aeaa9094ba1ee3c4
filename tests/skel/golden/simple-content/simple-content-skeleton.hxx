#ifndef ZEMRO_SKEL_SIMPLE_CONTENT_SKELETON_HXX
#define ZEMRO_SKEL_SIMPLE_CONTENT_SKELETON_HXX

// Parser skeletons for the complex types of simple-content.xsd, written by
// zemro-skel; derive from them rather than edit them.

#include <string>

#include <cxx/parser/non-validating/attribute-value.hxx>
#include <cxx/parser/non-validating/parser.hxx>
#include <cxx/parser/non-validating/xml-schema.hxx>
#include <cxx/parser/parser.hxx>
#include <cxx/parser/ro-string.hxx>
#include <cxx/parser/xerces/document-fwd.hxx>

namespace simple_content {

namespace _zemro_price {

// Callback for the currency attribute.
class _zemro_currency {
public:
  virtual ~_zemro_currency() = default;

  // Called with the value of every currency attribute.
  virtual void currency(const std::string&) {}

  void _zemro_call_glue_currency(const zemro::cxx::parser::ro_string<char>& v) {
    currency(zemro::cxx::parser::non_validating::attribute_value(currency_parser_, v));
  }

protected:
  ::xml_schema::string currency_parser_;
};

// Callback for the element's own value.
class _zemro_value {
public:
  virtual ~_zemro_value() = default;

  // Called at the end of the element with its text's value.
  virtual void value(const zemro::cxx::parser::decimal&) {}

  void _zemro_pre_value() {
    value_parser_.pre();
    value_parser_._pre_impl();
  }

  void _zemro_characters_value(const zemro::cxx::parser::ro_string<char>& s) {
    value_parser_._characters(s);
  }

  void _zemro_call_glue_value() {
    value_parser_._post_impl();
    value(value_parser_.post());
  }

protected:
  ::xml_schema::decimal value_parser_;
};

// Recognises the own children and attributes of the type 'price' and hands
// their values to the callbacks.
class price
    : public virtual zemro::cxx::parser::non_validating::simple_content<char>,
      public _zemro_currency,
      public _zemro_value {
public:
  ~price() override = default;

  bool _attribute_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n,
      const zemro::cxx::parser::ro_string<char>& v) override {
    using base = zemro::cxx::parser::non_validating::simple_content<char>;

    if (base::_attribute_impl(ns, n, v))
      return true;

    if (n == "currency" && ns.empty()) {
      this->_zemro_call_glue_currency(v);
      return true;
    }

    return false;
  }

  void _pre_impl() override {
    zemro::cxx::parser::non_validating::simple_content<char>::_pre_impl();
    this->_zemro_pre_value();
  }

  bool _characters_impl(const zemro::cxx::parser::ro_string<char>& s) override {
    this->_zemro_characters_value(s);
    return true;
  }

  void _post_impl() override {
    this->_zemro_call_glue_value();
    zemro::cxx::parser::non_validating::simple_content<char>::_post_impl();
  }
};

} // namespace _zemro_price

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the type 'price'.
// X: the element's own value, which post() returns.
template <typename X = void>
class price : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_price::price {
public:
  ~price() override = default;
};

namespace _zemro_taxed_price {

// Callback for the rate attribute.
class _zemro_rate {
public:
  virtual ~_zemro_rate() = default;

  // Called with the value of every rate attribute.
  virtual void rate(const int&) {}

  void _zemro_call_glue_rate(const zemro::cxx::parser::ro_string<char>& v) {
    rate(zemro::cxx::parser::non_validating::attribute_value(rate_parser_, v));
  }

protected:
  ::xml_schema::int_ rate_parser_;
};

// Recognises the own children and attributes of the type 'taxed-price' and
// hands their values to the callbacks.
class taxed_price
    : public virtual ::simple_content::_zemro_price::price,
      public _zemro_rate {
public:
  ~taxed_price() override = default;

  bool _attribute_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n,
      const zemro::cxx::parser::ro_string<char>& v) override {
    using base = ::simple_content::_zemro_price::price;

    if (base::_attribute_impl(ns, n, v))
      return true;

    if (n == "rate" && ns.empty()) {
      this->_zemro_call_glue_rate(v);
      return true;
    }

    return false;
  }
};

} // namespace _zemro_taxed_price

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the type 'taxed-price'.
// X: the element's own value, which post() returns.
template <typename X = void>
class taxed_price : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_taxed_price::taxed_price {
public:
  ~taxed_price() override = default;
};

namespace _zemro_prices_type {

// Callback for net elements; X: the value their parser yields.
template <typename X>
class _zemro_net {
public:
  virtual ~_zemro_net() = default;

  // Called at the end of every net element with its value.
  virtual void net(const X&) {}

  void _zemro_call_glue_net(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    net(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_net<void> {
public:
  virtual ~_zemro_net() = default;

  // Called at the end of every net element.
  virtual void net() {}

  void _zemro_call_glue_net(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    net();
  }
};

// Callback for gross elements; X: the value their parser yields.
template <typename X>
class _zemro_gross {
public:
  virtual ~_zemro_gross() = default;

  // Called at the end of every gross element with its value.
  virtual void gross(const X&) {}

  void _zemro_call_glue_gross(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    gross(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_gross<void> {
public:
  virtual ~_zemro_gross() = default;

  // Called at the end of every gross element.
  virtual void gross() {}

  void _zemro_call_glue_gross(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    gross();
  }
};

// Recognises the own children and attributes of the anonymous type of element
// 'prices' and hands their values to the callbacks.
// X1: net (price); X2: gross (taxed-price).
template <typename X1, typename X2>
class prices_type
    : public virtual zemro::cxx::parser::non_validating::complex_content<char>,
      public _zemro_net<X1>,
      public _zemro_gross<X2> {
public:
  prices_type() : net_parser_(nullptr), gross_parser_(nullptr) {}
  ~prices_type() override = default;

  // Not owned; p must outlive every parse that uses this skeleton.
  void net_parser(zemro::cxx::parser::parser<X1, char>& p) {
    net_parser_ = &p;
  }

  void gross_parser(zemro::cxx::parser::parser<X2, char>& p) {
    gross_parser_ = &p;
  }

  bool _start_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::non_validating::complex_content<char>;

    if (base::_start_element_impl(ns, n))
      return true;

    if (n == "net" && ns.empty()) {
      this->context_.top().parser_ = net_parser_;
      if (net_parser_ != nullptr)
        net_parser_->pre();
      return true;
    }

    if (n == "gross" && ns.empty()) {
      this->context_.top().parser_ = gross_parser_;
      if (gross_parser_ != nullptr)
        gross_parser_->pre();
      return true;
    }

    return false;
  }

  bool _end_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::non_validating::complex_content<char>;

    if (base::_end_element_impl(ns, n))
      return true;

    if (n == "net" && ns.empty()) {
      if (net_parser_ != nullptr)
        this->_zemro_call_glue_net(net_parser_);
      return true;
    }

    if (n == "gross" && ns.empty()) {
      if (gross_parser_ != nullptr)
        this->_zemro_call_glue_gross(gross_parser_);
      return true;
    }

    return false;
  }

protected:
  zemro::cxx::parser::parser<X1, char>* net_parser_;
  zemro::cxx::parser::parser<X2, char>* gross_parser_;
};

} // namespace _zemro_prices_type

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the anonymous type of element
// 'prices'.
// X: the element's own value, which post() returns
// X1: net (price)
// X2: gross (taxed-price)
template <typename X = void, typename X1 = void, typename X2 = void>
class prices_type : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_prices_type::prices_type<X1, X2> {
public:
  ~prices_type() override = default;
};

} // namespace simple_content

namespace simple_content {

// The document front of the root element prices: parses documents whose root is
// prices with a parser implementing the skeleton of its type, prices_type, as
// the root's parser; parse() returns that parser's post(). D is the binding's
// document, by default the Xerces-C one (include
// <cxx/parser/xerces/document.hxx>), or zemro::cxx::parser::expat::document
// (include <cxx/parser/expat/document.hxx>).
template <typename X = void,
          template <typename, typename> class D =
              zemro::cxx::parser::xerces::document>
class prices_document : public D<X, char> {
public:
  template <typename... Xn>
  explicit prices_document(::simple_content::prices_type<X, Xn...>& root)
      : D<X, char>(root, root_namespace(), root_name()) {}

  static const char* root_namespace() { return ""; }
  static const char* root_name() { return "prices"; }
};

} // namespace simple_content

// The parsers objects: their defaults and the skeletons of the types they
// reach.
#include <utility>

#include <cxx/parser/parser-slot.hxx>

namespace simple_content {

// The parsers of every type that a document of the root element prices reaches,
// wired to one another: a default for each (the value parser of a simple type,
// a skeleton that does nothing for a complex one) unless you give your own
// implementation with the setter that the type's name names. A complex type
// whose own value is not void has no default: parse() fails, naming it, until
// you give one. D is the binding's document, as for prices_document.
template <template <typename, typename> class D =
              zemro::cxx::parser::xerces::document>
class prices_parsers {
public:
  // Your implementation of a type in place of its default; not owned, it
  // must outlive every parse.

  // The anonymous type of element 'prices'.
  void prices_type(::simple_content::prices_type<void, void, void>& p) {
    _zemro_slot_prices_type.use(p);
  }

  // The type 'price'.
  void price(::simple_content::price<void>& p) {
    _zemro_slot_price.use(p);
  }

  // The type 'taxed-price'.
  void taxed_price(::simple_content::taxed_price<void>& p) {
    _zemro_slot_taxed_price.use(p);
  }

  // Wires every parser, yours included, into the skeletons that take it and
  // parses with the arguments of prices_document<void, D>::parse(), returning
  // what it returns.
  template <typename... _zemro_a>
  void parse(_zemro_a&&... a) {
    _zemro_slot_prices_type.get().net_parser(_zemro_slot_price.get());
    _zemro_slot_prices_type.get().gross_parser(_zemro_slot_taxed_price.get());
    ::simple_content::prices_document<void, D> doc(_zemro_slot_prices_type.get());
    return doc.parse(std::forward<_zemro_a>(a)...);
  }

private:
  zemro::cxx::parser::parser_slot<::simple_content::prices_type<void, void, void>> _zemro_slot_prices_type;
  zemro::cxx::parser::parser_slot<::simple_content::price<void>> _zemro_slot_price;
  zemro::cxx::parser::parser_slot<::simple_content::taxed_price<void>> _zemro_slot_taxed_price;
};

} // namespace simple_content

#endif // ZEMRO_SKEL_SIMPLE_CONTENT_SKELETON_HXX
