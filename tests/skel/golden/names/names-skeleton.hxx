#ifndef ZEMRO_SKEL_NAMES_SKELETON_HXX
#define ZEMRO_SKEL_NAMES_SKELETON_HXX

// Parser skeletons for the complex types of names.xsd, written by zemro-skel;
// derive from them rather than edit them.

#include <string>

#include <cxx/parser/non-validating/attribute-value.hxx>
#include <cxx/parser/non-validating/parser.hxx>
#include <cxx/parser/non-validating/xml-schema.hxx>
#include <cxx/parser/parser.hxx>
#include <cxx/parser/ro-string.hxx>

namespace names {

namespace _zemro_a_b {

// Callback for class elements; X: the value their parser yields.
template <typename X>
class _zemro_class_ {
public:
  virtual ~_zemro_class_() = default;

  // Called at the end of every class element with its value.
  virtual void class_(const X&) {}

  void _zemro_call_glue_class_(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    class_(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_class_<void> {
public:
  virtual ~_zemro_class_() = default;

  // Called at the end of every class element.
  virtual void class_() {}

  void _zemro_call_glue_class_(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    class_();
  }
};

// Callback for first-name elements; X: the value their parser yields.
template <typename X>
class _zemro_first_name {
public:
  virtual ~_zemro_first_name() = default;

  // Called at the end of every first-name element with its value.
  virtual void first_name(const X&) {}

  void _zemro_call_glue_first_name(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    first_name(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_first_name<void> {
public:
  virtual ~_zemro_first_name() = default;

  // Called at the end of every first-name element.
  virtual void first_name() {}

  void _zemro_call_glue_first_name(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    first_name();
  }
};

// Callback for v.2 elements; X: the value their parser yields.
template <typename X>
class _zemro_v_2 {
public:
  virtual ~_zemro_v_2() = default;

  // Called at the end of every v.2 element with its value.
  virtual void v_2(const X&) {}

  void _zemro_call_glue_v_2(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    v_2(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_v_2<void> {
public:
  virtual ~_zemro_v_2() = default;

  // Called at the end of every v.2 element.
  virtual void v_2() {}

  void _zemro_call_glue_v_2(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    v_2();
  }
};

// Callback for größe elements; X: the value their parser yields.
template <typename X>
class _zemro_gr_e {
public:
  virtual ~_zemro_gr_e() = default;

  // Called at the end of every größe element with its value.
  virtual void gr_e(const X&) {}

  void _zemro_call_glue_gr_e(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    gr_e(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_gr_e<void> {
public:
  virtual ~_zemro_gr_e() = default;

  // Called at the end of every größe element.
  virtual void gr_e() {}

  void _zemro_call_glue_gr_e(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    gr_e();
  }
};

// Callback for id elements; X: the value their parser yields.
template <typename X>
class _zemro_id {
public:
  virtual ~_zemro_id() = default;

  // Called at the end of every id element with its value.
  virtual void id(const X&) {}

  void _zemro_call_glue_id(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    id(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_id<void> {
public:
  virtual ~_zemro_id() = default;

  // Called at the end of every id element.
  virtual void id() {}

  void _zemro_call_glue_id(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    id();
  }
};

// Callback for a_b elements; X: the value their parser yields.
template <typename X>
class _zemro_a_b1 {
public:
  virtual ~_zemro_a_b1() = default;

  // Called at the end of every a_b element with its value.
  virtual void a_b1(const X&) {}

  void _zemro_call_glue_a_b1(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    a_b1(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_a_b1<void> {
public:
  virtual ~_zemro_a_b1() = default;

  // Called at the end of every a_b element.
  virtual void a_b1() {}

  void _zemro_call_glue_a_b1(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    a_b1();
  }
};

// Callback for post elements; X: the value their parser yields.
template <typename X>
class _zemro_post_ {
public:
  virtual ~_zemro_post_() = default;

  // Called at the end of every post element with its value.
  virtual void post_(const X&) {}

  void _zemro_call_glue_post_(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    post_(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_post_<void> {
public:
  virtual ~_zemro_post_() = default;

  // Called at the end of every post element.
  virtual void post_() {}

  void _zemro_call_glue_post_(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    post_();
  }
};

// Callback for the id attribute.
class _zemro_id1 {
public:
  virtual ~_zemro_id1() = default;

  // Called with the value of every id attribute.
  virtual void id1(const int&) {}

  void _zemro_call_glue_id1(const zemro::cxx::parser::ro_string<char>& v) {
    id1(zemro::cxx::parser::non_validating::attribute_value(id1_parser_, v));
  }

protected:
  ::xml_schema::int_ id1_parser_;
};

// Callback for the int attribute.
class _zemro_int_ {
public:
  virtual ~_zemro_int_() = default;

  // Called with the value of every int attribute.
  virtual void int_(const int&) {}

  void _zemro_call_glue_int_(const zemro::cxx::parser::ro_string<char>& v) {
    int_(zemro::cxx::parser::non_validating::attribute_value(int__parser_, v));
  }

protected:
  ::xml_schema::int_ int__parser_;
};

// Recognises the own children and attributes of the type 'a-b' and hands their
// values to the callbacks.
// X1: class (xs:string)
// X2: first-name (xs:string)
// X3: v.2 (xs:string)
// X4: größe (xs:string)
// X5: id (xs:string)
// X6: a_b (xs:string)
// X7: post (xs:string)
template <typename X1, typename X2, typename X3, typename X4, typename X5, typename X6, typename X7>
class a_b
    : public virtual zemro::cxx::parser::non_validating::complex_content<char>,
      public _zemro_class_<X1>,
      public _zemro_first_name<X2>,
      public _zemro_v_2<X3>,
      public _zemro_gr_e<X4>,
      public _zemro_id<X5>,
      public _zemro_a_b1<X6>,
      public _zemro_post_<X7>,
      public _zemro_id1,
      public _zemro_int_ {
public:
  a_b() : class__parser_(nullptr), first_name_parser_(nullptr), v_2_parser_(nullptr), gr_e_parser_(nullptr), id_parser_(nullptr), a_b1_parser_(nullptr), post__parser_(nullptr) {}
  ~a_b() override = default;

  // Not owned; p must outlive every parse that uses this skeleton.
  void class__parser(zemro::cxx::parser::parser<X1, char>& p) {
    class__parser_ = &p;
  }

  void first_name_parser(zemro::cxx::parser::parser<X2, char>& p) {
    first_name_parser_ = &p;
  }

  void v_2_parser(zemro::cxx::parser::parser<X3, char>& p) {
    v_2_parser_ = &p;
  }

  void gr_e_parser(zemro::cxx::parser::parser<X4, char>& p) {
    gr_e_parser_ = &p;
  }

  void id_parser(zemro::cxx::parser::parser<X5, char>& p) {
    id_parser_ = &p;
  }

  void a_b1_parser(zemro::cxx::parser::parser<X6, char>& p) {
    a_b1_parser_ = &p;
  }

  void post__parser(zemro::cxx::parser::parser<X7, char>& p) {
    post__parser_ = &p;
  }

  bool _start_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::non_validating::complex_content<char>;

    if (base::_start_element_impl(ns, n))
      return true;

    if (n == "class" && ns.empty()) {
      this->context_.top().parser_ = class__parser_;
      if (class__parser_ != nullptr)
        class__parser_->pre();
      return true;
    }

    if (n == "first-name" && ns.empty()) {
      this->context_.top().parser_ = first_name_parser_;
      if (first_name_parser_ != nullptr)
        first_name_parser_->pre();
      return true;
    }

    if (n == "v.2" && ns.empty()) {
      this->context_.top().parser_ = v_2_parser_;
      if (v_2_parser_ != nullptr)
        v_2_parser_->pre();
      return true;
    }

    if (n == "gr\303\266\303\237e" && ns.empty()) {
      this->context_.top().parser_ = gr_e_parser_;
      if (gr_e_parser_ != nullptr)
        gr_e_parser_->pre();
      return true;
    }

    if (n == "id" && ns.empty()) {
      this->context_.top().parser_ = id_parser_;
      if (id_parser_ != nullptr)
        id_parser_->pre();
      return true;
    }

    if (n == "a_b" && ns.empty()) {
      this->context_.top().parser_ = a_b1_parser_;
      if (a_b1_parser_ != nullptr)
        a_b1_parser_->pre();
      return true;
    }

    if (n == "post" && ns.empty()) {
      this->context_.top().parser_ = post__parser_;
      if (post__parser_ != nullptr)
        post__parser_->pre();
      return true;
    }

    return false;
  }

  bool _end_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::non_validating::complex_content<char>;

    if (base::_end_element_impl(ns, n))
      return true;

    if (n == "class" && ns.empty()) {
      if (class__parser_ != nullptr)
        this->_zemro_call_glue_class_(class__parser_);
      return true;
    }

    if (n == "first-name" && ns.empty()) {
      if (first_name_parser_ != nullptr)
        this->_zemro_call_glue_first_name(first_name_parser_);
      return true;
    }

    if (n == "v.2" && ns.empty()) {
      if (v_2_parser_ != nullptr)
        this->_zemro_call_glue_v_2(v_2_parser_);
      return true;
    }

    if (n == "gr\303\266\303\237e" && ns.empty()) {
      if (gr_e_parser_ != nullptr)
        this->_zemro_call_glue_gr_e(gr_e_parser_);
      return true;
    }

    if (n == "id" && ns.empty()) {
      if (id_parser_ != nullptr)
        this->_zemro_call_glue_id(id_parser_);
      return true;
    }

    if (n == "a_b" && ns.empty()) {
      if (a_b1_parser_ != nullptr)
        this->_zemro_call_glue_a_b1(a_b1_parser_);
      return true;
    }

    if (n == "post" && ns.empty()) {
      if (post__parser_ != nullptr)
        this->_zemro_call_glue_post_(post__parser_);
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
      this->_zemro_call_glue_id1(v);
      return true;
    }

    if (n == "int" && ns.empty()) {
      this->_zemro_call_glue_int_(v);
      return true;
    }

    return false;
  }

protected:
  zemro::cxx::parser::parser<X1, char>* class__parser_;
  zemro::cxx::parser::parser<X2, char>* first_name_parser_;
  zemro::cxx::parser::parser<X3, char>* v_2_parser_;
  zemro::cxx::parser::parser<X4, char>* gr_e_parser_;
  zemro::cxx::parser::parser<X5, char>* id_parser_;
  zemro::cxx::parser::parser<X6, char>* a_b1_parser_;
  zemro::cxx::parser::parser<X7, char>* post__parser_;
};

} // namespace _zemro_a_b

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the type 'a-b'.
// X: the element's own value, which post() returns
// X1: class (xs:string)
// X2: first-name (xs:string)
// X3: v.2 (xs:string)
// X4: größe (xs:string)
// X5: id (xs:string)
// X6: a_b (xs:string)
// X7: post (xs:string)
template <typename X = void,
          typename X1 = std::string,
          typename X2 = std::string,
          typename X3 = std::string,
          typename X4 = std::string,
          typename X5 = std::string,
          typename X6 = std::string,
          typename X7 = std::string>
class a_b : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_a_b::a_b<X1, X2, X3, X4, X5, X6, X7> {
public:
  ~a_b() override = default;
};

namespace _zemro_a_b1 {

// Callback for x elements; X: the value their parser yields.
template <typename X>
class _zemro_x {
public:
  virtual ~_zemro_x() = default;

  // Called at the end of every x element with its value.
  virtual void x(const X&) {}

  void _zemro_call_glue_x(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    x(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_x<void> {
public:
  virtual ~_zemro_x() = default;

  // Called at the end of every x element.
  virtual void x() {}

  void _zemro_call_glue_x(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    x();
  }
};

// Callback for d elements; X: the value their parser yields.
template <typename X>
class _zemro_d {
public:
  virtual ~_zemro_d() = default;

  // Called at the end of every d element with its value.
  virtual void d(const X&) {}

  void _zemro_call_glue_d(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    d(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_d<void> {
public:
  virtual ~_zemro_d() = default;

  // Called at the end of every d element.
  virtual void d() {}

  void _zemro_call_glue_d(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    d();
  }
};

// Recognises the own children and attributes of the type 'a.b' and hands their
// values to the callbacks.
// X1: x (a-b); X2: d (derived).
template <typename X1, typename X2>
class a_b1
    : public virtual zemro::cxx::parser::non_validating::complex_content<char>,
      public _zemro_x<X1>,
      public _zemro_d<X2> {
public:
  a_b1() : x_parser_(nullptr), d_parser_(nullptr) {}
  ~a_b1() override = default;

  // Not owned; p must outlive every parse that uses this skeleton.
  void x_parser(zemro::cxx::parser::parser<X1, char>& p) {
    x_parser_ = &p;
  }

  void d_parser(zemro::cxx::parser::parser<X2, char>& p) {
    d_parser_ = &p;
  }

  bool _start_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::non_validating::complex_content<char>;

    if (base::_start_element_impl(ns, n))
      return true;

    if (n == "x" && ns.empty()) {
      this->context_.top().parser_ = x_parser_;
      if (x_parser_ != nullptr)
        x_parser_->pre();
      return true;
    }

    if (n == "d" && ns.empty()) {
      this->context_.top().parser_ = d_parser_;
      if (d_parser_ != nullptr)
        d_parser_->pre();
      return true;
    }

    return false;
  }

  bool _end_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::non_validating::complex_content<char>;

    if (base::_end_element_impl(ns, n))
      return true;

    if (n == "x" && ns.empty()) {
      if (x_parser_ != nullptr)
        this->_zemro_call_glue_x(x_parser_);
      return true;
    }

    if (n == "d" && ns.empty()) {
      if (d_parser_ != nullptr)
        this->_zemro_call_glue_d(d_parser_);
      return true;
    }

    return false;
  }

protected:
  zemro::cxx::parser::parser<X1, char>* x_parser_;
  zemro::cxx::parser::parser<X2, char>* d_parser_;
};

} // namespace _zemro_a_b1

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the type 'a.b'.
// X: the element's own value, which post() returns
// X1: x (a-b)
// X2: d (derived)
template <typename X = void, typename X1 = void, typename X2 = void>
class a_b1 : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_a_b1::a_b1<X1, X2> {
public:
  ~a_b1() override = default;
};

namespace _zemro_base {

// Callback for p elements; X: the value their parser yields.
template <typename X>
class _zemro_p {
public:
  virtual ~_zemro_p() = default;

  // Called at the end of every p element with its value.
  virtual void p(const X&) {}

  void _zemro_call_glue_p(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    this->p(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_p<void> {
public:
  virtual ~_zemro_p() = default;

  // Called at the end of every p element.
  virtual void p() {}

  void _zemro_call_glue_p(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    this->p();
  }
};

// Callback for X1 elements; X: the value their parser yields.
template <typename X>
class _zemro_X1_ {
public:
  virtual ~_zemro_X1_() = default;

  // Called at the end of every X1 element with its value.
  virtual void X1_(const X&) {}

  void _zemro_call_glue_X1_(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    X1_(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_X1_<void> {
public:
  virtual ~_zemro_X1_() = default;

  // Called at the end of every X1 element.
  virtual void X1_() {}

  void _zemro_call_glue_X1_(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    X1_();
  }
};

// Callback for the v attribute.
class _zemro_v {
public:
  virtual ~_zemro_v() = default;

  // Called with the value of every v attribute.
  virtual void v(const int&) {}

  void _zemro_call_glue_v(const zemro::cxx::parser::ro_string<char>& v) {
    this->v(zemro::cxx::parser::non_validating::attribute_value(v_parser_, v));
  }

protected:
  ::xml_schema::int_ v_parser_;
};

// Recognises the own children and attributes of the type 'base' and hands their
// values to the callbacks.
// X1: p (xs:string); X2: X1 (xs:string).
template <typename X1, typename X2>
class base
    : public virtual zemro::cxx::parser::non_validating::complex_content<char>,
      public _zemro_p<X1>,
      public _zemro_X1_<X2>,
      public _zemro_v {
public:
  base() : p_parser_(nullptr), X1__parser_(nullptr) {}
  ~base() override = default;

  // Not owned; p must outlive every parse that uses this skeleton.
  void p_parser(zemro::cxx::parser::parser<X1, char>& p) {
    p_parser_ = &p;
  }

  void X1__parser(zemro::cxx::parser::parser<X2, char>& p) {
    X1__parser_ = &p;
  }

  bool _start_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::non_validating::complex_content<char>;

    if (base::_start_element_impl(ns, n))
      return true;

    if (n == "p" && ns.empty()) {
      this->context_.top().parser_ = p_parser_;
      if (p_parser_ != nullptr)
        p_parser_->pre();
      return true;
    }

    if (n == "X1" && ns.empty()) {
      this->context_.top().parser_ = X1__parser_;
      if (X1__parser_ != nullptr)
        X1__parser_->pre();
      return true;
    }

    return false;
  }

  bool _end_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::non_validating::complex_content<char>;

    if (base::_end_element_impl(ns, n))
      return true;

    if (n == "p" && ns.empty()) {
      if (p_parser_ != nullptr)
        this->_zemro_call_glue_p(p_parser_);
      return true;
    }

    if (n == "X1" && ns.empty()) {
      if (X1__parser_ != nullptr)
        this->_zemro_call_glue_X1_(X1__parser_);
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

    if (n == "v" && ns.empty()) {
      this->_zemro_call_glue_v(v);
      return true;
    }

    return false;
  }

protected:
  zemro::cxx::parser::parser<X1, char>* p_parser_;
  zemro::cxx::parser::parser<X2, char>* X1__parser_;
};

} // namespace _zemro_base

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the type 'base'.
// X: the element's own value, which post() returns
// X1: p (xs:string)
// X2: X1 (xs:string)
template <typename X = void,
          typename X1 = std::string,
          typename X2 = std::string>
class base : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_base::base<X1, X2> {
public:
  ~base() override = default;
};

namespace _zemro_derived {

// Callback for base elements; X: the value their parser yields.
template <typename X>
class _zemro_base {
public:
  virtual ~_zemro_base() = default;

  // Called at the end of every base element with its value.
  virtual void base(const X&) {}

  void _zemro_call_glue_base(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    base(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_base<void> {
public:
  virtual ~_zemro_base() = default;

  // Called at the end of every base element.
  virtual void base() {}

  void _zemro_call_glue_base(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    base();
  }
};

// Callback for v elements; X: the value their parser yields.
template <typename X>
class _zemro_v1 {
public:
  virtual ~_zemro_v1() = default;

  // Called at the end of every v element with its value.
  virtual void v1(const X&) {}

  void _zemro_call_glue_v1(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    v1(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_v1<void> {
public:
  virtual ~_zemro_v1() = default;

  // Called at the end of every v element.
  virtual void v1() {}

  void _zemro_call_glue_v1(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    v1();
  }
};

// Recognises the own children and attributes of the type 'derived' and hands
// their values to the callbacks.
// X1: p (xs:string)
// X2: X1 (xs:string)
// X3: base (xs:string)
// X4: v (xs:string)
template <typename X1, typename X2, typename X3, typename X4>
class derived
    : public virtual ::names::_zemro_base::base<X1, X2>,
      public _zemro_base<X3>,
      public _zemro_v1<X4> {
public:
  derived() : base_parser_(nullptr), v1_parser_(nullptr) {}
  ~derived() override = default;

  // Not owned; p must outlive every parse that uses this skeleton.
  void base_parser(zemro::cxx::parser::parser<X3, char>& p) {
    base_parser_ = &p;
  }

  void v1_parser(zemro::cxx::parser::parser<X4, char>& p) {
    v1_parser_ = &p;
  }

  bool _start_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = ::names::_zemro_base::base<X1, X2>;

    if (base::_start_element_impl(ns, n))
      return true;

    if (n == "base" && ns.empty()) {
      this->context_.top().parser_ = base_parser_;
      if (base_parser_ != nullptr)
        base_parser_->pre();
      return true;
    }

    if (n == "v" && ns.empty()) {
      this->context_.top().parser_ = v1_parser_;
      if (v1_parser_ != nullptr)
        v1_parser_->pre();
      return true;
    }

    return false;
  }

  bool _end_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = ::names::_zemro_base::base<X1, X2>;

    if (base::_end_element_impl(ns, n))
      return true;

    if (n == "base" && ns.empty()) {
      if (base_parser_ != nullptr)
        this->_zemro_call_glue_base(base_parser_);
      return true;
    }

    if (n == "v" && ns.empty()) {
      if (v1_parser_ != nullptr)
        this->_zemro_call_glue_v1(v1_parser_);
      return true;
    }

    return false;
  }

protected:
  zemro::cxx::parser::parser<X3, char>* base_parser_;
  zemro::cxx::parser::parser<X4, char>* v1_parser_;
};

} // namespace _zemro_derived

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the type 'derived'.
// X: the element's own value, which post() returns
// X1: p (xs:string)
// X2: X1 (xs:string)
// X3: base (xs:string)
// X4: v (xs:string)
template <typename X = void,
          typename X1 = std::string,
          typename X2 = std::string,
          typename X3 = std::string,
          typename X4 = std::string>
class derived : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_derived::derived<X1, X2, X3, X4> {
public:
  ~derived() override = default;
};

} // namespace names

#endif // ZEMRO_SKEL_NAMES_SKELETON_HXX
