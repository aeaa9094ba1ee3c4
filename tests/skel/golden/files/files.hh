#ifndef ZEMRO_SKEL_FILES_HH
#define ZEMRO_SKEL_FILES_HH

// Parser skeletons for the complex types of files.xsd, written by zemro-skel;
// derive from them rather than edit them.

#include <string>

#include <cxx/parser/non-validating/parser.hxx>
#include <cxx/parser/parser.hxx>
#include <cxx/parser/ro-string.hxx>

#include "files/files-base.hh"

namespace _zemro_employee {

// Callback for role elements; X: the value their parser yields.
template <typename X>
class _zemro_role {
public:
  virtual ~_zemro_role() = default;

  // Called at the end of every role element with its value.
  virtual void role(const X&) {}

  void _zemro_call_glue_role(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    role(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_role<void> {
public:
  virtual ~_zemro_role() = default;

  // Called at the end of every role element.
  virtual void role() {}

  void _zemro_call_glue_role(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    role();
  }
};

// Recognises the own children and attributes of the type 'employee' and hands
// their values to the callbacks.
// X1: name (xs:string); X2: role (xs:string).
template <typename X1, typename X2>
class employee
    : public virtual ::_zemro_person::person<X1>,
      public _zemro_role<X2> {
public:
  employee() : role_parser_(nullptr) {}
  ~employee() override = default;

  // Not owned; p must outlive every parse that uses this skeleton.
  void role_parser(zemro::cxx::parser::parser<X2, char>& p) {
    role_parser_ = &p;
  }

  bool _start_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = ::_zemro_person::person<X1>;

    if (base::_start_element_impl(ns, n))
      return true;

    if (n == "role" && ns.empty()) {
      this->context_.top().parser_ = role_parser_;
      if (role_parser_ != nullptr)
        role_parser_->pre();
      return true;
    }

    return false;
  }

  bool _end_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = ::_zemro_person::person<X1>;

    if (base::_end_element_impl(ns, n))
      return true;

    if (n == "role" && ns.empty()) {
      if (role_parser_ != nullptr)
        this->_zemro_call_glue_role(role_parser_);
      return true;
    }

    return false;
  }

protected:
  zemro::cxx::parser::parser<X2, char>* role_parser_;
};

} // namespace _zemro_employee

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the type 'employee'.
// X: the element's own value, which post() returns
// X1: name (xs:string)
// X2: role (xs:string)
template <typename X = void,
          typename X1 = std::string,
          typename X2 = std::string>
class employee : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_employee::employee<X1, X2> {
public:
  ~employee() override = default;
};

namespace _zemro_staff_type {

// Callback for employee elements; X: the value their parser yields.
template <typename X>
class _zemro_employee {
public:
  virtual ~_zemro_employee() = default;

  // Called at the end of every employee element with its value.
  virtual void employee(const X&) {}

  void _zemro_call_glue_employee(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    employee(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_employee<void> {
public:
  virtual ~_zemro_employee() = default;

  // Called at the end of every employee element.
  virtual void employee() {}

  void _zemro_call_glue_employee(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    employee();
  }
};

// Recognises the own children and attributes of the anonymous type of element
// 'staff' and hands their values to the callbacks.
// X1: employee (employee).
template <typename X1>
class staff_type
    : public virtual zemro::cxx::parser::non_validating::complex_content<char>,
      public _zemro_employee<X1> {
public:
  staff_type() : employee_parser_(nullptr) {}
  ~staff_type() override = default;

  // Not owned; p must outlive every parse that uses this skeleton.
  void employee_parser(zemro::cxx::parser::parser<X1, char>& p) {
    employee_parser_ = &p;
  }

  bool _start_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::non_validating::complex_content<char>;

    if (base::_start_element_impl(ns, n))
      return true;

    if (n == "employee" && ns.empty()) {
      this->context_.top().parser_ = employee_parser_;
      if (employee_parser_ != nullptr)
        employee_parser_->pre();
      return true;
    }

    return false;
  }

  bool _end_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::non_validating::complex_content<char>;

    if (base::_end_element_impl(ns, n))
      return true;

    if (n == "employee" && ns.empty()) {
      if (employee_parser_ != nullptr)
        this->_zemro_call_glue_employee(employee_parser_);
      return true;
    }

    return false;
  }

protected:
  zemro::cxx::parser::parser<X1, char>* employee_parser_;
};

} // namespace _zemro_staff_type

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the anonymous type of element 'staff'.
// X: the element's own value, which post() returns; X1: employee (employee).
template <typename X = void, typename X1 = void>
class staff_type : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_staff_type::staff_type<X1> {
public:
  ~staff_type() override = default;
};

#endif // ZEMRO_SKEL_FILES_HH
