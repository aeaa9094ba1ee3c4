#ifndef ZEMRO_SKEL_CLASH_SHOP_SKELETON_HXX
#define ZEMRO_SKEL_CLASH_SHOP_SKELETON_HXX

// Parser skeletons for the complex types of clash-shop.xsd, written by
// zemro-skel; derive from them rather than edit them.

#include <string>

#include <cxx/parser/non-validating/attribute-value.hxx>
#include <cxx/parser/non-validating/parser.hxx>
#include <cxx/parser/non-validating/xml-schema.hxx>
#include <cxx/parser/parser.hxx>
#include <cxx/parser/ro-string.hxx>

namespace shop {

namespace _zemro_item_type {

// Callback for the sku attribute.
class _zemro_sku {
public:
  virtual ~_zemro_sku() = default;

  // Called with the value of every sku attribute.
  virtual void sku(const std::string&) {}

  void _zemro_call_glue_sku(const zemro::cxx::parser::ro_string<char>& v) {
    sku(zemro::cxx::parser::non_validating::attribute_value(sku_parser_, v));
  }

protected:
  ::xml_schema::string sku_parser_;
};

// Recognises the own children and attributes of the anonymous type of element
// 'item' and hands their values to the callbacks.
class item_type
    : public virtual zemro::cxx::parser::non_validating::complex_content<char>,
      public _zemro_sku {
public:
  ~item_type() override = default;

  bool _attribute_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n,
      const zemro::cxx::parser::ro_string<char>& v) override {
    using base = zemro::cxx::parser::non_validating::complex_content<char>;

    if (base::_attribute_impl(ns, n, v))
      return true;

    if (n == "sku" && ns.empty()) {
      this->_zemro_call_glue_sku(v);
      return true;
    }

    return false;
  }
};

} // namespace _zemro_item_type

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the anonymous type of element 'item'.
// X: the element's own value, which post() returns.
template <typename X = void>
class item_type : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_item_type::item_type {
public:
  ~item_type() override = default;
};

} // namespace shop

#endif // ZEMRO_SKEL_CLASH_SHOP_SKELETON_HXX
