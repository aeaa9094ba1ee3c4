#ifndef ZEMRO_SKEL_CLASH_SKELETON_HXX
#define ZEMRO_SKEL_CLASH_SKELETON_HXX

// Parser skeletons for the complex types of clash.xsd, written by zemro-skel;
// derive from them rather than edit them.

#include <cxx/parser/non-validating/parser.hxx>
#include <cxx/parser/parser.hxx>
#include <cxx/parser/ro-string.hxx>

namespace _zemro_shop1 {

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

// Recognises the own children and attributes of the type 'shop' and hands their
// values to the callbacks.
// X1: item (anonymous type).
template <typename X1>
class shop1
    : public virtual zemro::cxx::parser::non_validating::complex_content<char>,
      public _zemro_item<X1> {
public:
  shop1() : item_parser_(nullptr) {}
  ~shop1() override = default;

  // Not owned; p must outlive every parse that uses this skeleton.
  void item_parser(zemro::cxx::parser::parser<X1, char>& p) {
    item_parser_ = &p;
  }

  bool _start_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::non_validating::complex_content<char>;

    if (base::_start_element_impl(ns, n))
      return true;

    if (n == "item" && ns == "urn:example:shop") {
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

    if (n == "item" && ns == "urn:example:shop") {
      if (item_parser_ != nullptr)
        this->_zemro_call_glue_item(item_parser_);
      return true;
    }

    return false;
  }

protected:
  zemro::cxx::parser::parser<X1, char>* item_parser_;
};

} // namespace _zemro_shop1

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the type 'shop'.
// X: the element's own value, which post() returns; X1: item (anonymous type).
template <typename X = void, typename X1 = void>
class shop1 : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_shop1::shop1<X1> {
public:
  ~shop1() override = default;
};

#endif // ZEMRO_SKEL_CLASH_SKELETON_HXX
