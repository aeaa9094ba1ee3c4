#ifndef ZEMRO_SKEL_HELLO_SKELETON_HXX
#define ZEMRO_SKEL_HELLO_SKELETON_HXX

// Parser skeletons for the complex types of hello.xsd, written by zemro-skel;
// derive from them rather than edit them.

#include <string>

#include <cxx/parser/non-validating/parser.hxx>
#include <cxx/parser/parser.hxx>
#include <cxx/parser/ro-string.hxx>

namespace _zemro_hello_type {

// Callback for greeting elements; X: the value their parser yields.
template <typename X>
class _zemro_greeting {
public:
  virtual ~_zemro_greeting() = default;

  // Called at the end of every greeting element with its value.
  virtual void greeting(const X&) {}

  void _zemro_call_glue_greeting(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    greeting(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_greeting<void> {
public:
  virtual ~_zemro_greeting() = default;

  // Called at the end of every greeting element.
  virtual void greeting() {}

  void _zemro_call_glue_greeting(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    greeting();
  }
};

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

// Recognises the own children and attributes of the anonymous type of element
// 'hello' and hands their values to the callbacks.
// X1: greeting (xs:string); X2: name (xs:string).
template <typename X1, typename X2>
class hello_type
    : public virtual zemro::cxx::parser::non_validating::complex_content<char>,
      public _zemro_greeting<X1>,
      public _zemro_name<X2> {
public:
  hello_type() : greeting_parser_(nullptr), name_parser_(nullptr) {}
  ~hello_type() override = default;

  // Not owned; p must outlive every parse that uses this skeleton.
  void greeting_parser(zemro::cxx::parser::parser<X1, char>& p) {
    greeting_parser_ = &p;
  }

  void name_parser(zemro::cxx::parser::parser<X2, char>& p) {
    name_parser_ = &p;
  }

  bool _start_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::non_validating::complex_content<char>;

    if (base::_start_element_impl(ns, n))
      return true;

    if (n == "greeting" && ns.empty()) {
      this->context_.top().parser_ = greeting_parser_;
      if (greeting_parser_ != nullptr)
        greeting_parser_->pre();
      return true;
    }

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

    if (n == "greeting" && ns.empty()) {
      if (greeting_parser_ != nullptr)
        this->_zemro_call_glue_greeting(greeting_parser_);
      return true;
    }

    if (n == "name" && ns.empty()) {
      if (name_parser_ != nullptr)
        this->_zemro_call_glue_name(name_parser_);
      return true;
    }

    return false;
  }

protected:
  zemro::cxx::parser::parser<X1, char>* greeting_parser_;
  zemro::cxx::parser::parser<X2, char>* name_parser_;
};

} // namespace _zemro_hello_type

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the anonymous type of element 'hello'.
// X: the element's own value, which post() returns
// X1: greeting (xs:string)
// X2: name (xs:string)
template <typename X = void,
          typename X1 = std::string,
          typename X2 = std::string>
class hello_type : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_hello_type::hello_type<X1, X2> {
public:
  ~hello_type() override = default;
};

#endif // ZEMRO_SKEL_HELLO_SKELETON_HXX
