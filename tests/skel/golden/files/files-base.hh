#ifndef ZEMRO_SKEL_FILES_BASE_HH
#define ZEMRO_SKEL_FILES_BASE_HH

// Parser skeletons for the complex types of files-base.xsd, written by
// zemro-skel; derive from them rather than edit them.

#include <string>

#include <cxx/parser/non-validating/parser.hxx>
#include <cxx/parser/parser.hxx>
#include <cxx/parser/ro-string.hxx>

namespace _zemro_person {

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

// Recognises the own children and attributes of the type 'person' and hands
// their values to the callbacks.
// X1: name (xs:string).
template <typename X1>
class person
    : public virtual zemro::cxx::parser::non_validating::complex_content<char>,
      public _zemro_name<X1> {
public:
  person() : name_parser_(nullptr) {}
  ~person() override = default;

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

protected:
  zemro::cxx::parser::parser<X1, char>* name_parser_;
};

} // namespace _zemro_person

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the type 'person'.
// X: the element's own value, which post() returns; X1: name (xs:string).
template <typename X = void, typename X1 = std::string>
class person : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_person::person<X1> {
public:
  ~person() override = default;
};

#endif // ZEMRO_SKEL_FILES_BASE_HH
