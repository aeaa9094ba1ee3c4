#ifndef ZEMRO_SKEL_SUBSTITUTION_SKELETON_HXX
#define ZEMRO_SKEL_SUBSTITUTION_SKELETON_HXX

// Parser skeletons for the complex types of substitution.xsd, written by
// zemro-skel; derive from them rather than edit them.

#include <string>

#include <cxx/parser/non-validating/parser.hxx>
#include <cxx/parser/parser.hxx>
#include <cxx/parser/ro-string.hxx>

namespace substitution {

namespace _zemro_animal {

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

// Recognises the own children and attributes of the type 'animal' and hands
// their values to the callbacks.
// X1: name (xs:string).
template <typename X1>
class animal
    : public virtual zemro::cxx::parser::non_validating::complex_content<char>,
      public _zemro_name<X1> {
public:
  animal() : name_parser_(nullptr) {}
  ~animal() override = default;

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

} // namespace _zemro_animal

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the type 'animal'.
// X: the element's own value, which post() returns; X1: name (xs:string).
template <typename X = void, typename X1 = std::string>
class animal : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_animal::animal<X1> {
public:
  ~animal() override = default;
};

namespace _zemro_bird {

// Callback for wings elements; X: the value their parser yields.
template <typename X>
class _zemro_wings {
public:
  virtual ~_zemro_wings() = default;

  // Called at the end of every wings element with its value.
  virtual void wings(const X&) {}

  void _zemro_call_glue_wings(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    wings(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_wings<void> {
public:
  virtual ~_zemro_wings() = default;

  // Called at the end of every wings element.
  virtual void wings() {}

  void _zemro_call_glue_wings(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    wings();
  }
};

// Recognises the own children and attributes of the type 'bird' and hands their
// values to the callbacks.
// X1: name (xs:string); X2: wings (xs:int).
template <typename X1, typename X2>
class bird
    : public virtual ::substitution::_zemro_animal::animal<X1>,
      public _zemro_wings<X2> {
public:
  bird() : wings_parser_(nullptr) {}
  ~bird() override = default;

  // Not owned; p must outlive every parse that uses this skeleton.
  void wings_parser(zemro::cxx::parser::parser<X2, char>& p) {
    wings_parser_ = &p;
  }

  bool _start_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = ::substitution::_zemro_animal::animal<X1>;

    if (base::_start_element_impl(ns, n))
      return true;

    if (n == "wings" && ns.empty()) {
      this->context_.top().parser_ = wings_parser_;
      if (wings_parser_ != nullptr)
        wings_parser_->pre();
      return true;
    }

    return false;
  }

  bool _end_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = ::substitution::_zemro_animal::animal<X1>;

    if (base::_end_element_impl(ns, n))
      return true;

    if (n == "wings" && ns.empty()) {
      if (wings_parser_ != nullptr)
        this->_zemro_call_glue_wings(wings_parser_);
      return true;
    }

    return false;
  }

protected:
  zemro::cxx::parser::parser<X2, char>* wings_parser_;
};

} // namespace _zemro_bird

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the type 'bird'.
// X: the element's own value, which post() returns
// X1: name (xs:string)
// X2: wings (xs:int)
template <typename X = void, typename X1 = std::string, typename X2 = int>
class bird : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_bird::bird<X1, X2> {
public:
  ~bird() override = default;
};

namespace _zemro_zoo_type {

// Callback for dog elements; X: the value their parser yields.
template <typename X>
class _zemro_dog {
public:
  virtual ~_zemro_dog() = default;

  // Called at the end of every dog element with its value.
  virtual void dog(const X&) {}

  void _zemro_call_glue_dog(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    dog(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_dog<void> {
public:
  virtual ~_zemro_dog() = default;

  // Called at the end of every dog element.
  virtual void dog() {}

  void _zemro_call_glue_dog(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    dog();
  }
};

// Callback for bird elements; X: the value their parser yields.
template <typename X>
class _zemro_bird {
public:
  virtual ~_zemro_bird() = default;

  // Called at the end of every bird element with its value.
  virtual void bird(const X&) {}

  void _zemro_call_glue_bird(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    bird(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_bird<void> {
public:
  virtual ~_zemro_bird() = default;

  // Called at the end of every bird element.
  virtual void bird() {}

  void _zemro_call_glue_bird(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    bird();
  }
};

// Callback for owl elements; X: the value their parser yields.
template <typename X>
class _zemro_owl {
public:
  virtual ~_zemro_owl() = default;

  // Called at the end of every owl element with its value.
  virtual void owl(const X&) {}

  void _zemro_call_glue_owl(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    owl(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_owl<void> {
public:
  virtual ~_zemro_owl() = default;

  // Called at the end of every owl element.
  virtual void owl() {}

  void _zemro_call_glue_owl(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    owl();
  }
};

// Recognises the own children and attributes of the anonymous type of element
// 'zoo' and hands their values to the callbacks.
// X1: dog (animal); X2: bird (bird); X3: owl (bird).
template <typename X1, typename X2, typename X3>
class zoo_type
    : public virtual zemro::cxx::parser::non_validating::complex_content<char>,
      public _zemro_dog<X1>,
      public _zemro_bird<X2>,
      public _zemro_owl<X3> {
public:
  zoo_type() : dog_parser_(nullptr), bird_parser_(nullptr), owl_parser_(nullptr) {}
  ~zoo_type() override = default;

  // Not owned; p must outlive every parse that uses this skeleton.
  void dog_parser(zemro::cxx::parser::parser<X1, char>& p) {
    dog_parser_ = &p;
  }

  void bird_parser(zemro::cxx::parser::parser<X2, char>& p) {
    bird_parser_ = &p;
  }

  void owl_parser(zemro::cxx::parser::parser<X3, char>& p) {
    owl_parser_ = &p;
  }

  bool _start_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::non_validating::complex_content<char>;

    if (base::_start_element_impl(ns, n))
      return true;

    if (n == "dog" && ns.empty()) {
      this->context_.top().parser_ = dog_parser_;
      if (dog_parser_ != nullptr)
        dog_parser_->pre();
      return true;
    }

    if (n == "bird" && ns.empty()) {
      this->context_.top().parser_ = bird_parser_;
      if (bird_parser_ != nullptr)
        bird_parser_->pre();
      return true;
    }

    if (n == "owl" && ns.empty()) {
      this->context_.top().parser_ = owl_parser_;
      if (owl_parser_ != nullptr)
        owl_parser_->pre();
      return true;
    }

    return false;
  }

  bool _end_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::non_validating::complex_content<char>;

    if (base::_end_element_impl(ns, n))
      return true;

    if (n == "dog" && ns.empty()) {
      if (dog_parser_ != nullptr)
        this->_zemro_call_glue_dog(dog_parser_);
      return true;
    }

    if (n == "bird" && ns.empty()) {
      if (bird_parser_ != nullptr)
        this->_zemro_call_glue_bird(bird_parser_);
      return true;
    }

    if (n == "owl" && ns.empty()) {
      if (owl_parser_ != nullptr)
        this->_zemro_call_glue_owl(owl_parser_);
      return true;
    }

    return false;
  }

protected:
  zemro::cxx::parser::parser<X1, char>* dog_parser_;
  zemro::cxx::parser::parser<X2, char>* bird_parser_;
  zemro::cxx::parser::parser<X3, char>* owl_parser_;
};

} // namespace _zemro_zoo_type

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the anonymous type of element 'zoo'.
// X: the element's own value, which post() returns
// X1: dog (animal)
// X2: bird (bird)
// X3: owl (bird)
template <typename X = void,
          typename X1 = void,
          typename X2 = void,
          typename X3 = void>
class zoo_type : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_zoo_type::zoo_type<X1, X2, X3> {
public:
  ~zoo_type() override = default;
};

} // namespace substitution

#endif // ZEMRO_SKEL_SUBSTITUTION_SKELETON_HXX
