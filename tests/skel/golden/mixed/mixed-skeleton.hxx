#ifndef ZEMRO_SKEL_MIXED_SKELETON_HXX
#define ZEMRO_SKEL_MIXED_SKELETON_HXX

// Parser skeletons for the complex types of mixed.xsd, written by zemro-skel;
// derive from them rather than edit them.

#include <string>

#include <cxx/parser/non-validating/parser.hxx>
#include <cxx/parser/parser.hxx>
#include <cxx/parser/ro-string.hxx>

namespace mixed {

namespace _zemro_para_type {

// Callback for em elements; X: the value their parser yields.
template <typename X>
class _zemro_em {
public:
  virtual ~_zemro_em() = default;

  // Called at the end of every em element with its value.
  virtual void em(const X&) {}

  void _zemro_call_glue_em(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    em(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_em<void> {
public:
  virtual ~_zemro_em() = default;

  // Called at the end of every em element.
  virtual void em() {}

  void _zemro_call_glue_em(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    em();
  }
};

// Callback for the text between the children (mixed content).
class _zemro_text {
public:
  virtual ~_zemro_text() = default;

  // Called with each piece of text, possibly several per run; the
  // view is valid only during the call.
  virtual void text(const zemro::cxx::parser::ro_string<char>&) {}
};

// Recognises the own children and attributes of the anonymous type of element
// 'para' and hands their values to the callbacks.
// X1: em (xs:string).
template <typename X1>
class para_type
    : public virtual zemro::cxx::parser::non_validating::complex_content<char>,
      public _zemro_em<X1>,
      public _zemro_text {
public:
  para_type() : em_parser_(nullptr) {}
  ~para_type() override = default;

  // Not owned; p must outlive every parse that uses this skeleton.
  void em_parser(zemro::cxx::parser::parser<X1, char>& p) {
    em_parser_ = &p;
  }

  bool _start_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::non_validating::complex_content<char>;

    if (base::_start_element_impl(ns, n))
      return true;

    if (n == "em" && ns.empty()) {
      this->context_.top().parser_ = em_parser_;
      if (em_parser_ != nullptr)
        em_parser_->pre();
      return true;
    }

    return false;
  }

  bool _end_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::non_validating::complex_content<char>;

    if (base::_end_element_impl(ns, n))
      return true;

    if (n == "em" && ns.empty()) {
      if (em_parser_ != nullptr)
        this->_zemro_call_glue_em(em_parser_);
      return true;
    }

    return false;
  }

  bool _characters_impl(const zemro::cxx::parser::ro_string<char>& s) override {
    this->text(s);
    return true;
  }

protected:
  zemro::cxx::parser::parser<X1, char>* em_parser_;
};

} // namespace _zemro_para_type

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the anonymous type of element 'para'.
// X: the element's own value, which post() returns; X1: em (xs:string).
template <typename X = void, typename X1 = std::string>
class para_type : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_para_type::para_type<X1> {
public:
  ~para_type() override = default;
};

} // namespace mixed

#endif // ZEMRO_SKEL_MIXED_SKELETON_HXX
