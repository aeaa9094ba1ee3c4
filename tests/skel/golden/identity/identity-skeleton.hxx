/*
 * Turns the start, end, attribute and text events of a library document into typed callbacks, and
 * supplies the constant tables that the validating base checks the document against. For each
 * complex type, an inner namespace holds callback classes, tables and a class that matches names;
 * the outer template of the same name adds the parser interface with post(). Child parsers are
 * connected through setters before parsing; each child starts with pre(), and a glue method later
 * passes the result of post() to the callback. Attributes and text go through parser members
 * instead. Static registration objects enter the named types and the root element.
 */
#ifndef ZEMRO_SKEL_IDENTITY_SKELETON_HXX
#define ZEMRO_SKEL_IDENTITY_SKELETON_HXX

// Parser skeletons for the complex types of identity.xsd, written by
// zemro-skel; derive from them rather than edit them.

#include <string>

#include <cxx/parser/non-validating/attribute-value.hxx>
#include <cxx/parser/non-validating/parser.hxx>
#include <cxx/parser/non-validating/xml-schema.hxx>
#include <cxx/parser/parser.hxx>
#include <cxx/parser/ro-string.hxx>
#include <cxx/parser/validating/complex-content.hxx>
#include <cxx/parser/validating/root-element.hxx>

namespace library {

namespace _zemro_library_type {

// Callback for shelf elements; X: the value their parser yields.
template <typename X>
class _zemro_shelf {
public:
  virtual ~_zemro_shelf() = default;

  // Called at the end of every shelf element with its value.
  virtual void shelf(const X&) {}

  // post() runs first and its result is kept in a local, so the callback sees a finished value.
  // That local dies when this method returns; an override of shelf() that wants to keep the value
  // has to copy it.
  void _zemro_call_glue_shelf(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    shelf(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_shelf<void> {
public:
  virtual ~_zemro_shelf() = default;

  // Called at the end of every shelf element.
  virtual void shelf() {}

  // The general form declares a variable of type X and a parameter of type const X&, neither of
  // which is legal for void, hence this specialization. post() is still called although it returns
  // nothing, because it is the end step that pairs with the child's pre().
  void _zemro_call_glue_shelf(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    shelf();
  }
};

// Callback for loan elements; X: the value their parser yields.
template <typename X>
class _zemro_loan {
public:
  virtual ~_zemro_loan() = default;

  // Called at the end of every loan element with its value.
  virtual void loan(const X&) {}

  // _end_element_impl calls this after its own null test, which is why p is dereferenced here
  // without one.
  void _zemro_call_glue_loan(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    loan(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_loan<void> {
public:
  virtual ~_zemro_loan() = default;

  // Called at the end of every loan element.
  virtual void loan() {}

  // The outer library_type defaults X2 to void, so a derived class gets this version and overrides
  // loan() without a parameter, unless it names a value type.
  void _zemro_call_glue_loan(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    loan();
  }
};

// The checks of the anonymous type of element 'library', which the validating
// base runs.
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_names[] = {
    {"loan", 4, "urn:example:library", 19},
    {"shelf", 5, "urn:example:library", 19}};
// Runs parallel to _model_names. Both entries are 0 because loan and shelf have complex types; an
// xs:string child such as isbn in the book tables has a 1.
inline constexpr unsigned char _model_simple[] = {
    0, 0};
// Entry i is the type of the child at entry i of _model_names, so the two arrays have to be
// reordered together. The types loan and shelf register themselves further down under exactly
// these names.
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_types[] = {
    {"loan", 4, "urn:example:library", 19},
    {"shelf", 5, "urn:example:library", 19}};
// State s owns the transitions from _model_states[s] up to, but not including, _model_states[s +
// 1], so two states need three numbers: state 0 owns transitions 0 and 1, state 1 owns transition
// 2.
inline constexpr std::uint32_t _model_states[] = {
    0, 2, 3};
// Each pair is an index into _model_names and the state that follows. In state 0 a loan (0) leads
// to state 1 and a shelf (1) stays in state 0; state 1 accepts further loans and nothing else. So
// shelf, shelf, loan passes, while loan, shelf stops at the shelf, as state 1 has no pair for name
// 1.
inline constexpr zemro::cxx::parser::validating::transition _model_transitions[] = {
    {0, 1}, {1, 0}, {0, 1}};
// A 1 marks a state in which the element may end. Both states have it, so a library with no
// children, with shelves alone or with loans alone is complete.
inline constexpr unsigned char _model_final[] = {
    1, 1};
// The 2 is the shared length of the name, simple and type arrays; a new child has to be added to
// each of them and counted here.
inline constexpr zemro::cxx::parser::validating::automaton<char> _model_children = {
    _model_names, 2, _model_simple,
    nullptr, 0, false,
    _model_states, _model_transitions, _model_final, _model_types};
// The first flag tells attribute steps from element steps: it is false for the child element book
// here and true for the attribute code in the field below.
inline constexpr zemro::cxx::parser::validating::identity_step<char> _model_identity_1_0_selector_0[] = {
    {zemro::cxx::parser::validating::name_test::name, false, false, "urn:example:library", 19, "book", 4}};
inline constexpr zemro::cxx::parser::validating::identity_path<char> _model_identity_1_0_selector[] = {
    {_model_identity_1_0_selector_0, 1}};
inline constexpr zemro::cxx::parser::validating::identity_step<char> _model_identity_1_0_field_0_0[] = {
    {zemro::cxx::parser::validating::name_test::name, true, false, "", 0, "code", 4}};
inline constexpr zemro::cxx::parser::validating::identity_path<char> _model_identity_1_0_field_0[] = {
    {_model_identity_1_0_field_0_0, 1}};
// The decimal kind makes codes count by number and not by spelling, so 7 and 7.0 are the same
// code. The text at the end is the written form of the path, followed by its length.
inline constexpr zemro::cxx::parser::validating::identity_field<char> _model_identity_1_0_fields[] = {
    {_model_identity_1_0_field_0, 1, zemro::cxx::parser::validating::identity_value::decimal, "@code", 5}};
// A path without steps selects the element that carries the constraint. The field is therefore
// read from the shelf itself and not from its books.
inline constexpr zemro::cxx::parser::validating::identity_path<char> _model_identity_1_1_selector[] = {
    {nullptr, 0}};
inline constexpr zemro::cxx::parser::validating::identity_step<char> _model_identity_1_1_field_0_0[] = {
    {zemro::cxx::parser::validating::name_test::name, true, false, "", 0, "first", 5}};
inline constexpr zemro::cxx::parser::validating::identity_path<char> _model_identity_1_1_field_0[] = {
    {_model_identity_1_1_field_0_0, 1}};
inline constexpr zemro::cxx::parser::validating::identity_field<char> _model_identity_1_1_fields[] = {
    {_model_identity_1_1_field_0, 1, zemro::cxx::parser::validating::identity_value::decimal, "@first", 6}};
// Two rules that apply within one shelf. Under codes, no two of its books may share a code; under
// firsts, the shelf's first attribute has to equal the code of one of those books. A shelf with
// first="2" thus needs a book with code="2", or "2.0", directly inside it. By the XSD rules a book
// without a code is left out of codes, and a shelf without first has nothing to refer to.
inline constexpr zemro::cxx::parser::validating::identity_constraint<char> _model_identity_1_constraints[] = {
    {zemro::cxx::parser::validating::identity_category::unique, "urn:example:library", 19, "codes", 5,
     "", 0, "", 0,
     _model_identity_1_0_selector, 1, _model_identity_1_0_fields, 1},
    {zemro::cxx::parser::validating::identity_category::keyref, "urn:example:library", 19, "firsts", 6,
     "urn:example:library", 19, "codes", 5,
     _model_identity_1_1_selector, 1, _model_identity_1_1_fields, 1}};
inline constexpr zemro::cxx::parser::validating::identity_set<char> _model_identity_1 = {_model_identity_1_constraints, 2};
// Indexed like _model_names: slot 0, loan, has no constraints, and slot 1, shelf, has the set
// above. A new child name that sorts in front of shelf moves the slots, so this array must change
// with the name table.
inline constexpr const zemro::cxx::parser::validating::identity_set<char>* _model_identity[] = {
    nullptr,
    &_model_identity_1};
// The last slot carries the constraints of the children. Those of the library element itself
// cannot hang here, since no parent model lists that element; they are registered by name near the
// end. The attribute slot is null because this type has no attribute table.
inline constexpr zemro::cxx::parser::validating::content_model<char> _model = {
    zemro::cxx::parser::validating::content_kind::element, &_model_children, nullptr, nullptr, _model_identity};

// Recognises the own children and attributes of the anonymous type of element
// 'library' and hands their values to the callbacks.
// X1: shelf (shelf); X2: loan (loan).
template <typename X1, typename X2>
class library_type
    : public virtual zemro::cxx::parser::validating::complex_content<char>,
      public _zemro_shelf<X1>,
      public _zemro_loan<X2> {
public:
  // A null pointer means that no parser is connected. Such a child is still recognised, but
  // nothing is started for it and its callback is not called.
  library_type() : shelf_parser_(nullptr), loan_parser_(nullptr) {}
  ~library_type() override = default;

  // Not owned; p must outlive every parse that uses this skeleton.
  void shelf_parser(zemro::cxx::parser::parser<X1, char>& p) {
    // Calling this again replaces the earlier parser. Doing so while a shelf is open would make
    // the end event call post() on a parser that never got the matching pre().
    shelf_parser_ = &p;
  }

  void loan_parser(zemro::cxx::parser::parser<X2, char>& p) {
    // Taking a reference rules out passing null, so a connected parser can be exchanged through
    // this setter but not removed.
    loan_parser_ = &p;
  }

  // Hands the tables to the validating base. Each type's namespace defines its own _model and the
  // name is looked up from here, so this override has to stay inside _zemro_library_type to return
  // the right one.
  const zemro::cxx::parser::validating::content_model<char>* _content_model() const override {
    return &_model;
  }

  // Matches a child by local name and namespace together. The result tells the caller whether the
  // element was taken, not whether a parser was run for it.
  bool _start_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::validating::complex_content<char>;

    // The base gets the element first. When it reports the element as taken, the names below are
    // not compared and no child parser is started here.
    if (base::_start_element_impl(ns, n))
      return true;

    if (n == "shelf" && ns == "urn:example:library") {
      // The slot is filled before pre() runs, and also when the pointer is null, so that it holds
      // this child's parser or plainly none.
      this->context_.top().parser_ = shelf_parser_;
      if (shelf_parser_ != nullptr)
        shelf_parser_->pre();
      // Returned with or without a connected parser: a shelf that nobody listens to is still a
      // known element.
      return true;
    }

    if (n == "loan" && ns == "urn:example:library") {
      this->context_.top().parser_ = loan_parser_;
      if (loan_parser_ != nullptr)
        loan_parser_->pre();
      return true;
    }

    // Neither the base nor this type knows the name; the caller decides what follows.
    return false;
  }

  // Mirrors _start_element_impl with the same names in the same order, so that a child taken at
  // its start is also taken at its end. A name added to one method has to be added to the other.
  bool _end_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::validating::complex_content<char>;

    if (base::_end_element_impl(ns, n))
      return true;

    if (n == "shelf" && ns == "urn:example:library") {
      // The member is read again instead of the context slot, so it must not have changed since
      // the start event. The this-> on the call is needed because the glue method comes from a
      // base that depends on X1, where an unqualified name would not be found.
      if (shelf_parser_ != nullptr)
        this->_zemro_call_glue_shelf(shelf_parser_);
      return true;
    }

    if (n == "loan" && ns == "urn:example:library") {
      if (loan_parser_ != nullptr)
        this->_zemro_call_glue_loan(loan_parser_);
      return true;
    }

    return false;
  }

protected:
  zemro::cxx::parser::parser<X1, char>* shelf_parser_;
  zemro::cxx::parser::parser<X2, char>* loan_parser_;
};

} // namespace _zemro_library_type

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the anonymous type of element
// 'library'.
// X: the element's own value, which post() returns
// X1: shelf (shelf)
// X2: loan (loan)
template <typename X = void, typename X1 = void, typename X2 = void>
class library_type : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_library_type::library_type<X1, X2> {
public:
  ~library_type() override = default;
};

namespace _zemro_shelf {

// Callback for book elements; X: the value their parser yields.
template <typename X>
class _zemro_book {
public:
  virtual ~_zemro_book() = default;

  // Called at the end of every book element with its value.
  virtual void book(const X&) {}

  // Runs once for each book that ends, so a shelf parser that gathers books appends in its
  // override of book() instead of assigning.
  void _zemro_call_glue_book(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    book(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_book<void> {
public:
  virtual ~_zemro_book() = default;

  // Called at the end of every book element.
  virtual void book() {}

  void _zemro_call_glue_book(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    book();
  }
};

// Callback for the room attribute.
class _zemro_room {
public:
  virtual ~_zemro_room() = default;

  // Called with the value of every room attribute.
  virtual void room(const std::string&) {}

  // The raw text goes through the member parser and the result straight into the callback. It
  // comes as one complete value, so there is no pre() and post() pair to split over two events. An
  // override should copy the value if it is needed after the call.
  void _zemro_call_glue_room(const zemro::cxx::parser::ro_string<char>& v) {
    room(zemro::cxx::parser::non_validating::attribute_value(room_parser_, v));
  }

protected:
  ::xml_schema::token room_parser_;
};

// Callback for the number attribute.
class _zemro_number {
public:
  virtual ~_zemro_number() = default;

  // Called with the value of every number attribute.
  virtual void number(const long long&) {}

  // The value is an integer here and arrives as a long long. The loan type has a number attribute
  // too, but as a decimal, and therefore uses a class of its own.
  void _zemro_call_glue_number(const zemro::cxx::parser::ro_string<char>& v) {
    number(zemro::cxx::parser::non_validating::attribute_value(number_parser_, v));
  }

protected:
  ::xml_schema::integer number_parser_;
};

// Callback for the first attribute.
class _zemro_first {
public:
  virtual ~_zemro_first() = default;

  // Called with the value of every first attribute.
  virtual void first(const zemro::cxx::parser::decimal&) {}

  // Yields a decimal, the same type as the code of a book, with which the constraint firsts
  // compares it.
  void _zemro_call_glue_first(const zemro::cxx::parser::ro_string<char>& v) {
    first(zemro::cxx::parser::non_validating::attribute_value(first_parser_, v));
  }

protected:
  ::xml_schema::decimal first_parser_;
};

// The checks of the type 'shelf', which the validating base runs.
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_names[] = {
    {"book", 4, "urn:example:library", 19}};
inline constexpr unsigned char _model_simple[] = {
    0};
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_types[] = {
    {"book", 4, "urn:example:library", 19}};
// A single state that owns transition 0.
inline constexpr std::uint32_t _model_states[] = {
    0, 1};
// A book leads from state 0 back to state 0, so the number of books has no limit.
inline constexpr zemro::cxx::parser::validating::transition _model_transitions[] = {
    {0, 0}};
// The single state is also a valid end, so a shelf without books is complete.
inline constexpr unsigned char _model_final[] = {
    1};
inline constexpr zemro::cxx::parser::validating::automaton<char> _model_children = {
    _model_names, 1, _model_simple,
    nullptr, 0, false,
    _model_states, _model_transitions, _model_final, _model_types};
// The flag after the namespace length is set for room and number and not for first. Room and
// number are also the two fields of the root's key places, which needs both on every shelf. With
// the collapse rule, the text " 12 " counts as "12".
inline constexpr zemro::cxx::parser::validating::attribute_check<char> _model_attribute_checks[] = {
    {"room", 4, "", 0, true,
     zemro::cxx::parser::validating::value_constraint::none, zemro::cxx::parser::validating::whitespace_rule::collapse, "", 0,
     zemro::cxx::parser::validating::id_kind::none},
    {"number", 6, "", 0, true,
     zemro::cxx::parser::validating::value_constraint::none, zemro::cxx::parser::validating::whitespace_rule::collapse, "", 0,
     zemro::cxx::parser::validating::id_kind::none},
    {"first", 5, "", 0, false,
     zemro::cxx::parser::validating::value_constraint::none, zemro::cxx::parser::validating::whitespace_rule::collapse, "", 0,
     zemro::cxx::parser::validating::id_kind::none}};
// Sorted by length and then by spelling, while the checks above stand in the order room, number,
// first.
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_attribute_names[] = {
    {"room", 4, "", 0}, {"first", 5, "", 0}, {"number", 6, "", 0}};
// Leads from a position in the sorted names to the matching check. Name 1, first, points to check
// 2, and name 2, number, points to check 1. Reordering either array without this one would apply
// the wrong check to an attribute.
inline constexpr std::uint32_t _model_attribute_index[] = {
    0, 2, 1};
inline constexpr zemro::cxx::parser::validating::attribute_set<char> _model_attributes = {
    _model_attribute_checks, 3, _model_attribute_names, _model_attribute_index, nullptr};
inline constexpr zemro::cxx::parser::validating::content_model<char> _model = {
    zemro::cxx::parser::validating::content_kind::element, &_model_children, nullptr, &_model_attributes};
inline constexpr zemro::cxx::parser::validating::type_step<char> _type_bases[] = {
    {"anyType", 7, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction}};
// The lengths count characters without the closing zero: 5 for shelf and 19 for the namespace. The
// 1 after _type_bases is the number of steps in that array.
inline constexpr zemro::cxx::parser::validating::type_entry<char> _type = {
    "shelf", 5, "urn:example:library", 19, false, false, 0,
    _type_bases, 1, &_model};
// An inline variable is one object in the whole program, so shelf is registered once however many
// source files include this header. The library type has no such object, as it is anonymous and
// has no name to be found by.
inline const zemro::cxx::parser::validating::type_registration<char> _type_registered{_type};

// Recognises the own children and attributes of the type 'shelf' and hands
// their values to the callbacks.
// X1: book (book).
template <typename X1>
class shelf
    : public virtual zemro::cxx::parser::validating::complex_content<char>,
      public _zemro_book<X1>,
      public _zemro_room,
      public _zemro_number,
      public _zemro_first {
public:
  shelf() : book_parser_(nullptr) {}
  ~shelf() override = default;

  // Not owned; p must outlive every parse that uses this skeleton.
  void book_parser(zemro::cxx::parser::parser<X1, char>& p) {
    book_parser_ = &p;
  }

  const zemro::cxx::parser::validating::content_model<char>* _content_model() const override {
    return &_model;
  }

  bool _start_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::validating::complex_content<char>;

    if (base::_start_element_impl(ns, n))
      return true;

    if (n == "book" && ns == "urn:example:library") {
      // One parser object serves each book of the shelf in turn, so pre() is the place where it
      // drops what it kept from the book before.
      this->context_.top().parser_ = book_parser_;
      if (book_parser_ != nullptr)
        book_parser_->pre();
      return true;
    }

    return false;
  }

  bool _end_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::validating::complex_content<char>;

    if (base::_end_element_impl(ns, n))
      return true;

    if (n == "book" && ns == "urn:example:library") {
      if (book_parser_ != nullptr)
        this->_zemro_call_glue_book(book_parser_);
      return true;
    }

    return false;
  }

  // Attributes need no connected parser: each match goes to a glue method that converts the text
  // with its own member parser and calls the callback at once.
  bool _attribute_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n,
      const zemro::cxx::parser::ro_string<char>& v) override {
    using base = zemro::cxx::parser::validating::complex_content<char>;

    // An attribute that the base claims does not reach the callbacks below.
    if (base::_attribute_impl(ns, n, v))
      return true;

    // The attributes are unqualified, so their namespace has to be empty, whereas child elements
    // must be in urn:example:library. An attribute written with a prefix bound to that namespace
    // does not match here and ends in the final false.
    if (n == "room" && ns.empty()) {
      this->_zemro_call_glue_room(v);
      return true;
    }

    if (n == "number" && ns.empty()) {
      this->_zemro_call_glue_number(v);
      return true;
    }

    if (n == "first" && ns.empty()) {
      this->_zemro_call_glue_first(v);
      return true;
    }

    return false;
  }

protected:
  zemro::cxx::parser::parser<X1, char>* book_parser_;
};

} // namespace _zemro_shelf

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the type 'shelf'.
// X: the element's own value, which post() returns; X1: book (book).
template <typename X = void, typename X1 = void>
class shelf : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_shelf::shelf<X1> {
public:
  ~shelf() override = default;
};

namespace _zemro_book {

// Callback for isbn elements; X: the value their parser yields.
template <typename X>
class _zemro_isbn {
public:
  virtual ~_zemro_isbn() = default;

  // Called at the end of every isbn element with its value.
  virtual void isbn(const X&) {}

  // A book may hold two isbn elements, and the callback then runs twice, once with each value.
  void _zemro_call_glue_isbn(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    isbn(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_isbn<void> {
public:
  virtual ~_zemro_isbn() = default;

  // Called at the end of every isbn element.
  virtual void isbn() {}

  void _zemro_call_glue_isbn(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    isbn();
  }
};

// Callback for note elements; X: the value their parser yields.
template <typename X>
class _zemro_note {
public:
  virtual ~_zemro_note() = default;

  // Called at the end of every note element with its value.
  virtual void note(const X&) {}

  void _zemro_call_glue_note(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    note(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_note<void> {
public:
  virtual ~_zemro_note() = default;

  // Called at the end of every note element.
  virtual void note() {}

  // With the default void value the book learns just that a note has ended. The note's text and
  // number reach the callbacks of the connected note parser, before this call.
  void _zemro_call_glue_note(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    note();
  }
};

// Callback for the code attribute.
class _zemro_code {
public:
  virtual ~_zemro_code() = default;

  // Called with the value of every code attribute.
  virtual void code(const zemro::cxx::parser::decimal&) {}

  // The loan type uses this same class through an alias, so a change to the callback's parameter
  // or to its parser affects both types.
  void _zemro_call_glue_code(const zemro::cxx::parser::ro_string<char>& v) {
    code(zemro::cxx::parser::non_validating::attribute_value(code_parser_, v));
  }

protected:
  ::xml_schema::decimal code_parser_;
};

// The checks of the type 'book', which the validating base runs.
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_names[] = {
    {"isbn", 4, "urn:example:library", 19},
    {"note", 4, "urn:example:library", 19}};
// isbn is a plain xs:string, hence 1. A note holds just text as well, but it also has an
// attribute, which makes its type complex, hence 0.
inline constexpr unsigned char _model_simple[] = {
    1, 0};
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_types[] = {
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32},
    {"note", 4, "urn:example:library", 19}};
// Three states and a closing bound: state 0 owns transitions 0 and 1, state 1 owns 2 and 3, and
// state 2 owns 4.
inline constexpr std::uint32_t _model_states[] = {
    0, 2, 4, 5};
// State 1 means one isbn so far; state 2 means a second isbn or a first note, after which just
// notes may follow. The children isbn, isbn, note go 0, 1, 2, 2 and pass. A third isbn, or an isbn
// after a note, finds no pair in state 2.
inline constexpr zemro::cxx::parser::validating::transition _model_transitions[] = {
    {0, 1}, {1, 2}, {0, 2}, {1, 2}, {1, 2}};
// A book may end in each state, so the automaton accepts one without an isbn. The key books on the
// root is stricter, as a key needs its field to be present.
inline constexpr unsigned char _model_final[] = {
    1, 1, 1};
inline constexpr zemro::cxx::parser::validating::automaton<char> _model_children = {
    _model_names, 2, _model_simple,
    nullptr, 0, false,
    _model_states, _model_transitions, _model_final, _model_types};
// The flag is not set for code, so a book may come without one; the constraint codes then leaves
// that book out.
inline constexpr zemro::cxx::parser::validating::attribute_check<char> _model_attribute_checks[] = {
    {"code", 4, "", 0, false,
     zemro::cxx::parser::validating::value_constraint::none, zemro::cxx::parser::validating::whitespace_rule::collapse, "", 0,
     zemro::cxx::parser::validating::id_kind::none}};
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_attribute_names[] = {
    {"code", 4, "", 0}};
inline constexpr std::uint32_t _model_attribute_index[] = {
    0};
inline constexpr zemro::cxx::parser::validating::attribute_set<char> _model_attributes = {
    _model_attribute_checks, 1, _model_attribute_names, _model_attribute_index, nullptr};
inline constexpr zemro::cxx::parser::validating::content_model<char> _model = {
    zemro::cxx::parser::validating::content_kind::element, &_model_children, nullptr, &_model_attributes};
inline constexpr zemro::cxx::parser::validating::type_step<char> _type_bases[] = {
    {"anyType", 7, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction}};
inline constexpr zemro::cxx::parser::validating::type_entry<char> _type = {
    "book", 4, "urn:example:library", 19, false, false, 0,
    _type_bases, 1, &_model};
inline const zemro::cxx::parser::validating::type_registration<char> _type_registered{_type};

// Recognises the own children and attributes of the type 'book' and hands their
// values to the callbacks.
// X1: isbn (xs:string); X2: note (note).
template <typename X1, typename X2>
class book
    : public virtual zemro::cxx::parser::validating::complex_content<char>,
      public _zemro_isbn<X1>,
      public _zemro_note<X2>,
      public _zemro_code {
public:
  book() : isbn_parser_(nullptr), note_parser_(nullptr) {}
  ~book() override = default;

  // Not owned; p must outlive every parse that uses this skeleton.
  void isbn_parser(zemro::cxx::parser::parser<X1, char>& p) {
    isbn_parser_ = &p;
  }

  void note_parser(zemro::cxx::parser::parser<X2, char>& p) {
    note_parser_ = &p;
  }

  const zemro::cxx::parser::validating::content_model<char>* _content_model() const override {
    return &_model;
  }

  bool _start_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::validating::complex_content<char>;

    if (base::_start_element_impl(ns, n))
      return true;

    if (n == "isbn" && ns == "urn:example:library") {
      this->context_.top().parser_ = isbn_parser_;
      if (isbn_parser_ != nullptr)
        isbn_parser_->pre();
      return true;
    }

    if (n == "note" && ns == "urn:example:library") {
      this->context_.top().parser_ = note_parser_;
      if (note_parser_ != nullptr)
        note_parser_->pre();
      return true;
    }

    return false;
  }

  bool _end_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::validating::complex_content<char>;

    if (base::_end_element_impl(ns, n))
      return true;

    if (n == "isbn" && ns == "urn:example:library") {
      if (isbn_parser_ != nullptr)
        this->_zemro_call_glue_isbn(isbn_parser_);
      // Gives the same answer as the start event, also without a parser, so both events agree that
      // the child belongs to this type.
      return true;
    }

    if (n == "note" && ns == "urn:example:library") {
      if (note_parser_ != nullptr)
        this->_zemro_call_glue_note(note_parser_);
      return true;
    }

    return false;
  }

  bool _attribute_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n,
      const zemro::cxx::parser::ro_string<char>& v) override {
    using base = zemro::cxx::parser::validating::complex_content<char>;

    if (base::_attribute_impl(ns, n, v))
      return true;

    if (n == "code" && ns.empty()) {
      this->_zemro_call_glue_code(v);
      return true;
    }

    return false;
  }

protected:
  zemro::cxx::parser::parser<X1, char>* isbn_parser_;
  zemro::cxx::parser::parser<X2, char>* note_parser_;
};

} // namespace _zemro_book

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the type 'book'.
// X: the element's own value, which post() returns
// X1: isbn (xs:string)
// X2: note (note)
template <typename X = void, typename X1 = std::string, typename X2 = void>
class book : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_book::book<X1, X2> {
public:
  ~book() override = default;
};

namespace _zemro_note {

// Callback for the n attribute.
class _zemro_n {
public:
  virtual ~_zemro_n() = default;

  // Called with the value of every n attribute.
  virtual void n(const double&) {}

  // The value arrives as a double, which fits the floating kind that the constraint notes uses to
  // compare it.
  void _zemro_call_glue_n(const zemro::cxx::parser::ro_string<char>& v) {
    n(zemro::cxx::parser::non_validating::attribute_value(n_parser_, v));
  }

protected:
  ::xml_schema::double_ n_parser_;
};

// Callback for the element's own value.
class _zemro_value {
public:
  virtual ~_zemro_value() = default;

  // Called at the end of the element with its text's value.
  virtual void value(const std::string&) {}

  // The text parser is a member and is not placed on the context stack, so this class has to take
  // it through its whole cycle by hand: both start steps here, the text as it comes, and both end
  // steps in _zemro_call_glue_value.
  void _zemro_pre_value() {
    value_parser_.pre();
    value_parser_._pre_impl();
  }

  // One text may arrive in several pieces, each of which is passed on as it comes. The value is
  // taken once, at the end.
  void _zemro_characters_value(const zemro::cxx::parser::ro_string<char>& s) {
    value_parser_._characters(s);
  }

  void _zemro_call_glue_value() {
    // The start steps in reverse: _post_impl() closes the text parser before post() hands out its
    // value. Calling post() first would ask for the result of a parser that is still open.
    value_parser_._post_impl();
    value(value_parser_.post());
  }

protected:
  ::xml_schema::string value_parser_;
};

// The checks of the type 'note', which the validating base runs.
inline constexpr std::uint32_t _model_states[] = {
    0, 0};
// The single state is a valid end and owns no transitions, as its range runs from 0 up to 0. So
// there is no child element that a note accepts.
inline constexpr unsigned char _model_final[] = {
    1};
// Without children there are no name, simple, transition or type arrays; the state and end arrays
// are still supplied for the one state.
inline constexpr zemro::cxx::parser::validating::automaton<char> _model_children = {
    nullptr, 0, nullptr,
    nullptr, 0, false,
    _model_states, nullptr, _model_final, nullptr};
inline constexpr zemro::cxx::parser::validating::attribute_check<char> _model_attribute_checks[] = {
    {"n", 1, "", 0, false,
     zemro::cxx::parser::validating::value_constraint::none, zemro::cxx::parser::validating::whitespace_rule::collapse, "", 0,
     zemro::cxx::parser::validating::id_kind::none}};
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_attribute_names[] = {
    {"n", 1, "", 0}};
inline constexpr std::uint32_t _model_attribute_index[] = {
    0};
inline constexpr zemro::cxx::parser::validating::attribute_set<char> _model_attributes = {
    _model_attribute_checks, 1, _model_attribute_names, _model_attribute_index, nullptr};
// The kind is simple here and element in the other models of this namespace: a note carries text,
// and the automaton beside it admits no children.
inline constexpr zemro::cxx::parser::validating::content_model<char> _model = {
    zemro::cxx::parser::validating::content_kind::simple, &_model_children, nullptr, &_model_attributes};
// Ordered from the nearest base up to anyType. The first step is an extension because the type
// adds the attribute n to xs:string; the other two climb the built-in hierarchy of XML Schema.
inline constexpr zemro::cxx::parser::validating::type_step<char> _type_bases[] = {
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_extension},
    {"anySimpleType", 13, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction},
    {"anyType", 7, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction}};
// The 3 has to match the number of steps in _type_bases.
inline constexpr zemro::cxx::parser::validating::type_entry<char> _type = {
    "note", 4, "urn:example:library", 19, false, false, 0,
    _type_bases, 3, &_model};
inline const zemro::cxx::parser::validating::type_registration<char> _type_registered{_type};

// Recognises the own children and attributes of the type 'note' and hands their
// values to the callbacks.
class note
    : public virtual zemro::cxx::parser::validating::complex_content<char>,
      public _zemro_n,
      public _zemro_value {
public:
  ~note() override = default;

  const zemro::cxx::parser::validating::content_model<char>* _content_model() const override {
    return &_model;
  }

  // The attribute n is the one name that this type matches. Start and end elements are left to the
  // base, since the model has no children.
  bool _attribute_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n,
      const zemro::cxx::parser::ro_string<char>& v) override {
    using base = zemro::cxx::parser::validating::complex_content<char>;

    if (base::_attribute_impl(ns, n, v))
      return true;

    if (n == "n" && ns.empty()) {
      this->_zemro_call_glue_n(v);
      return true;
    }

    return false;
  }

  void _pre_impl() override {
    // The base is set up before the text parser; _post_impl() closes them in the opposite order.
    zemro::cxx::parser::validating::complex_content<char>::_pre_impl();
    this->_zemro_pre_value();
  }

  bool _characters_impl(const zemro::cxx::parser::ro_string<char>& s) override {
    // Each piece of text belongs to the note's value, so it is passed on and reported as taken
    // without asking the base.
    this->_zemro_characters_value(s);
    return true;
  }

  void _post_impl() override {
    // The end checks come ahead of the callback; with the two lines swapped, value() would be
    // given the text before those checks had run.
    this->_end_checks();
    this->_zemro_call_glue_value();
    // The base is closed last, after value() has been called, so the callback still runs while the
    // element is open.
    zemro::cxx::parser::validating::complex_content<char>::_post_impl();
  }
};

} // namespace _zemro_note

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the type 'note'.
// X: the element's own value, which post() returns.
template <typename X = void>
class note : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_note::note {
public:
  ~note() override = default;
};

namespace _zemro_loan {

// Shares the note callback of the book type. The alias also keeps the name apart from the sibling
// namespace library::_zemro_note, which holds the classes of the note type itself.
template <typename X>
using _zemro_note = ::library::_zemro_book::_zemro_note<X>;

// Callback for the isbn attribute.
class _zemro_isbn {
public:
  virtual ~_zemro_isbn() = default;

  // Called with the value of every isbn attribute.
  virtual void isbn(const std::string&) {}

  // Here isbn is an attribute and arrives as one string. In a book it is a child element, served
  // by a template of the same name with a connected parser.
  void _zemro_call_glue_isbn(const zemro::cxx::parser::ro_string<char>& v) {
    isbn(zemro::cxx::parser::non_validating::attribute_value(isbn_parser_, v));
  }

protected:
  ::xml_schema::string isbn_parser_;
};

using _zemro_room = ::library::_zemro_shelf::_zemro_room;

// Callback for the number attribute.
class _zemro_number {
public:
  virtual ~_zemro_number() = default;

  // Called with the value of every number attribute.
  virtual void number(const zemro::cxx::parser::decimal&) {}

  // The value is a decimal, unlike the long long of a shelf's number, so the shelf's class cannot
  // be shared as it is for room. An override that takes a long long would not replace this
  // callback and would not be called.
  void _zemro_call_glue_number(const zemro::cxx::parser::ro_string<char>& v) {
    number(zemro::cxx::parser::non_validating::attribute_value(number_parser_, v));
  }

protected:
  ::xml_schema::decimal number_parser_;
};

using _zemro_code = ::library::_zemro_book::_zemro_code;

// The checks of the type 'loan', which the validating base runs.
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_names[] = {
    {"note", 4, "urn:example:library", 19}};
inline constexpr unsigned char _model_simple[] = {
    0};
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_types[] = {
    {"note", 4, "urn:example:library", 19}};
inline constexpr std::uint32_t _model_states[] = {
    0, 1};
// The same loop as for the books of a shelf: a note returns to state 0, so a loan may have notes
// in any number, and none at all since that state is a valid end.
inline constexpr zemro::cxx::parser::validating::transition _model_transitions[] = {
    {0, 0}};
inline constexpr unsigned char _model_final[] = {
    1};
inline constexpr zemro::cxx::parser::validating::automaton<char> _model_children = {
    _model_names, 1, _model_simple,
    nullptr, 0, false,
    _model_states, _model_transitions, _model_final, _model_types};
// None of the four has the flag that a shelf's room and number have. isbn keeps its whitespace, in
// line with the preserve kind by which it is later compared with the books, while the others
// collapse theirs. room carries the default value main, whose length is the 4 after it.
inline constexpr zemro::cxx::parser::validating::attribute_check<char> _model_attribute_checks[] = {
    {"isbn", 4, "", 0, false,
     zemro::cxx::parser::validating::value_constraint::none, zemro::cxx::parser::validating::whitespace_rule::preserve, "", 0,
     zemro::cxx::parser::validating::id_kind::none},
    {"room", 4, "", 0, false,
     zemro::cxx::parser::validating::value_constraint::default_value, zemro::cxx::parser::validating::whitespace_rule::collapse, "main", 4,
     zemro::cxx::parser::validating::id_kind::none},
    {"number", 6, "", 0, false,
     zemro::cxx::parser::validating::value_constraint::none, zemro::cxx::parser::validating::whitespace_rule::collapse, "", 0,
     zemro::cxx::parser::validating::id_kind::none},
    {"code", 4, "", 0, false,
     zemro::cxx::parser::validating::value_constraint::none, zemro::cxx::parser::validating::whitespace_rule::collapse, "", 0,
     zemro::cxx::parser::validating::id_kind::none}};
// Three names of length 4 in order of spelling, then the longer number.
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_attribute_names[] = {
    {"code", 4, "", 0}, {"isbn", 4, "", 0}, {"room", 4, "", 0},
    {"number", 6, "", 0}};
// code comes first among the names but last among the checks, so entry 0 is 3; isbn, room and
// number then point to checks 0, 1 and 2.
inline constexpr std::uint32_t _model_attribute_index[] = {
    3, 0, 1, 2};
inline constexpr zemro::cxx::parser::validating::attribute_set<char> _model_attributes = {
    _model_attribute_checks, 4, _model_attribute_names, _model_attribute_index, nullptr};
inline constexpr zemro::cxx::parser::validating::content_model<char> _model = {
    zemro::cxx::parser::validating::content_kind::element, &_model_children, nullptr, &_model_attributes};
inline constexpr zemro::cxx::parser::validating::type_step<char> _type_bases[] = {
    {"anyType", 7, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction}};
inline constexpr zemro::cxx::parser::validating::type_entry<char> _type = {
    "loan", 4, "urn:example:library", 19, false, false, 0,
    _type_bases, 1, &_model};
inline const zemro::cxx::parser::validating::type_registration<char> _type_registered{_type};

// Recognises the own children and attributes of the type 'loan' and hands their
// values to the callbacks.
// X1: note (note).
template <typename X1>
class loan
    : public virtual zemro::cxx::parser::validating::complex_content<char>,
      public _zemro_note<X1>,
      public _zemro_isbn,
      public _zemro_room,
      public _zemro_number,
      public _zemro_code {
public:
  loan() : note_parser_(nullptr) {}
  ~loan() override = default;

  // Not owned; p must outlive every parse that uses this skeleton.
  void note_parser(zemro::cxx::parser::parser<X1, char>& p) {
    note_parser_ = &p;
  }

  const zemro::cxx::parser::validating::content_model<char>* _content_model() const override {
    return &_model;
  }

  bool _start_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::validating::complex_content<char>;

    if (base::_start_element_impl(ns, n))
      return true;

    if (n == "note" && ns == "urn:example:library") {
      this->context_.top().parser_ = note_parser_;
      if (note_parser_ != nullptr)
        note_parser_->pre();
      return true;
    }

    return false;
  }

  bool _end_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::validating::complex_content<char>;

    if (base::_end_element_impl(ns, n))
      return true;

    if (n == "note" && ns == "urn:example:library") {
      if (note_parser_ != nullptr)
        this->_zemro_call_glue_note(note_parser_);
      return true;
    }

    return false;
  }

  // Two of the four callbacks, room and code, come from the classes shared with shelf and book;
  // isbn and number have classes of their own in this namespace.
  bool _attribute_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n,
      const zemro::cxx::parser::ro_string<char>& v) override {
    using base = zemro::cxx::parser::validating::complex_content<char>;

    if (base::_attribute_impl(ns, n, v))
      return true;

    // The empty namespace marks the attribute form of isbn. The element form in a book is tested
    // against urn:example:library, so the two conditions cannot be swapped.
    if (n == "isbn" && ns.empty()) {
      this->_zemro_call_glue_isbn(v);
      return true;
    }

    if (n == "room" && ns.empty()) {
      this->_zemro_call_glue_room(v);
      return true;
    }

    if (n == "number" && ns.empty()) {
      this->_zemro_call_glue_number(v);
      return true;
    }

    if (n == "code" && ns.empty()) {
      this->_zemro_call_glue_code(v);
      return true;
    }

    return false;
  }

protected:
  zemro::cxx::parser::parser<X1, char>* note_parser_;
};

} // namespace _zemro_loan

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the type 'loan'.
// X: the element's own value, which post() returns; X1: note (note).
template <typename X = void, typename X1 = void>
class loan : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_loan::loan<X1> {
public:
  ~loan() override = default;
};

} // namespace library

// The identity constraints of the global elements, which a root finds by
// its name.
namespace _zemro_identity_identity_skeleton_hxx {

// The second flag is set on this step alone. Books sit inside shelves and not directly under
// library, so the step has to reach below the root's own children to find them.
inline constexpr zemro::cxx::parser::validating::identity_step<char> _r0_0_selector_0[] = {
    {zemro::cxx::parser::validating::name_test::name, false, true, "urn:example:library", 19, "book", 4}};
inline constexpr zemro::cxx::parser::validating::identity_path<char> _r0_0_selector[] = {
    {_r0_0_selector_0, 1}};
// This field is a child element of the book and not an attribute, so its attribute flag is false
// and its namespace is the library's.
inline constexpr zemro::cxx::parser::validating::identity_step<char> _r0_0_field_0_0[] = {
    {zemro::cxx::parser::validating::name_test::name, false, false, "urn:example:library", 19, "isbn", 4}};
inline constexpr zemro::cxx::parser::validating::identity_path<char> _r0_0_field_0[] = {
    {_r0_0_field_0_0, 1}};
// With the preserve kind, spaces count: "123" and " 123" are different keys.
inline constexpr zemro::cxx::parser::validating::identity_field<char> _r0_0_fields[] = {
    {_r0_0_field_0, 1, zemro::cxx::parser::validating::identity_value::preserve, "lib:isbn", 8}};
inline constexpr zemro::cxx::parser::validating::identity_step<char> _r0_1_selector_0[] = {
    {zemro::cxx::parser::validating::name_test::name, false, false, "urn:example:library", 19, "shelf", 5}};
inline constexpr zemro::cxx::parser::validating::identity_path<char> _r0_1_selector[] = {
    {_r0_1_selector_0, 1}};
inline constexpr zemro::cxx::parser::validating::identity_step<char> _r0_1_field_0_0[] = {
    {zemro::cxx::parser::validating::name_test::name, true, false, "", 0, "room", 4}};
inline constexpr zemro::cxx::parser::validating::identity_path<char> _r0_1_field_0[] = {
    {_r0_1_field_0_0, 1}};
inline constexpr zemro::cxx::parser::validating::identity_step<char> _r0_1_field_1_0[] = {
    {zemro::cxx::parser::validating::name_test::name, true, false, "", 0, "number", 6}};
inline constexpr zemro::cxx::parser::validating::identity_path<char> _r0_1_field_1[] = {
    {_r0_1_field_1_0, 1}};
// The order of the fields is part of the key, since a reference to it is compared position by
// position. Room counts as text with collapsed whitespace and number as a decimal, so ("east", 3)
// and ("east", 3.0) are the same place.
inline constexpr zemro::cxx::parser::validating::identity_field<char> _r0_1_fields[] = {
    {_r0_1_field_0, 1, zemro::cxx::parser::validating::identity_value::collapse, "@room", 5},
    {_r0_1_field_1, 1, zemro::cxx::parser::validating::identity_value::decimal, "@number", 7}};
// The last step tests just the namespace, so it selects isbn elements as well as notes. An isbn
// has no n attribute, and a unique constraint passes over elements whose field is absent.
inline constexpr zemro::cxx::parser::validating::identity_step<char> _r0_2_selector_0[] = {
    {zemro::cxx::parser::validating::name_test::name, false, false, "urn:example:library", 19, "shelf", 5},
    {zemro::cxx::parser::validating::name_test::name, false, false, "urn:example:library", 19, "book", 4},
    {zemro::cxx::parser::validating::name_test::any_local, false, false, "urn:example:library", 19, "", 0}};
inline constexpr zemro::cxx::parser::validating::identity_step<char> _r0_2_selector_1[] = {
    {zemro::cxx::parser::validating::name_test::name, false, false, "urn:example:library", 19, "loan", 4},
    {zemro::cxx::parser::validating::name_test::name, false, false, "urn:example:library", 19, "note", 4}};
// The two paths are alternatives that feed one set of values: a number used on a note in a book
// may not return on a note in a loan.
inline constexpr zemro::cxx::parser::validating::identity_path<char> _r0_2_selector[] = {
    {_r0_2_selector_0, 3},
    {_r0_2_selector_1, 2}};
inline constexpr zemro::cxx::parser::validating::identity_step<char> _r0_2_field_0_0[] = {
    {zemro::cxx::parser::validating::name_test::name, true, false, "", 0, "n", 1}};
inline constexpr zemro::cxx::parser::validating::identity_path<char> _r0_2_field_0[] = {
    {_r0_2_field_0_0, 1}};
// Compared as floating-point numbers, in line with the double parser of the attribute, so 1 and
// 1.0 collide.
inline constexpr zemro::cxx::parser::validating::identity_field<char> _r0_2_fields[] = {
    {_r0_2_field_0, 1, zemro::cxx::parser::validating::identity_value::floating, "@n", 2}};
inline constexpr zemro::cxx::parser::validating::identity_step<char> _r0_3_selector_0[] = {
    {zemro::cxx::parser::validating::name_test::name, false, false, "urn:example:library", 19, "loan", 4}};
inline constexpr zemro::cxx::parser::validating::identity_path<char> _r0_3_selector[] = {
    {_r0_3_selector_0, 1}};
inline constexpr zemro::cxx::parser::validating::identity_step<char> _r0_3_field_0_0[] = {
    {zemro::cxx::parser::validating::name_test::name, true, false, "", 0, "isbn", 4}};
inline constexpr zemro::cxx::parser::validating::identity_path<char> _r0_3_field_0[] = {
    {_r0_3_field_0_0, 1}};
// This attribute is matched against the isbn child elements collected for books. Both fields use
// preserve, so a difference in spaces alone makes the reference fail.
inline constexpr zemro::cxx::parser::validating::identity_field<char> _r0_3_fields[] = {
    {_r0_3_field_0, 1, zemro::cxx::parser::validating::identity_value::preserve, "@isbn", 5}};
inline constexpr zemro::cxx::parser::validating::identity_step<char> _r0_4_selector_0[] = {
    {zemro::cxx::parser::validating::name_test::name, false, false, "urn:example:library", 19, "loan", 4}};
inline constexpr zemro::cxx::parser::validating::identity_path<char> _r0_4_selector[] = {
    {_r0_4_selector_0, 1}};
inline constexpr zemro::cxx::parser::validating::identity_step<char> _r0_4_field_0_0[] = {
    {zemro::cxx::parser::validating::name_test::name, true, false, "", 0, "room", 4}};
inline constexpr zemro::cxx::parser::validating::identity_path<char> _r0_4_field_0[] = {
    {_r0_4_field_0_0, 1}};
inline constexpr zemro::cxx::parser::validating::identity_step<char> _r0_4_field_1_0[] = {
    {zemro::cxx::parser::validating::name_test::name, true, false, "", 0, "number", 6}};
inline constexpr zemro::cxx::parser::validating::identity_path<char> _r0_4_field_1[] = {
    {_r0_4_field_1_0, 1}};
// Lists room and number in the same order as the fields of places, as the two are paired by
// position. number is an integer on a shelf and a decimal on a loan; the shared decimal kind lets
// 3.0 here refer to shelf 3. The second path is written out in its long form but has the same kind
// of step as @number.
inline constexpr zemro::cxx::parser::validating::identity_field<char> _r0_4_fields[] = {
    {_r0_4_field_0, 1, zemro::cxx::parser::validating::identity_value::collapse, "@room", 5},
    {_r0_4_field_1, 1, zemro::cxx::parser::validating::identity_value::decimal, "attribute::number", 17}};
inline constexpr zemro::cxx::parser::validating::identity_step<char> _r0_5_selector_0[] = {
    {zemro::cxx::parser::validating::name_test::name, false, false, "urn:example:library", 19, "loan", 4}};
inline constexpr zemro::cxx::parser::validating::identity_path<char> _r0_5_selector[] = {
    {_r0_5_selector_0, 1}};
inline constexpr zemro::cxx::parser::validating::identity_step<char> _r0_5_field_0_0[] = {
    {zemro::cxx::parser::validating::name_test::name, true, false, "", 0, "code", 4}};
inline constexpr zemro::cxx::parser::validating::identity_path<char> _r0_5_field_0[] = {
    {_r0_5_field_0_0, 1}};
inline constexpr zemro::cxx::parser::validating::identity_field<char> _r0_5_fields[] = {
    {_r0_5_field_0, 1, zemro::cxx::parser::validating::identity_value::decimal, "@code", 5}};
// Each entry gives the kind and name of the constraint, the constraint it refers to, and then the
// selector and fields with their counts, which have to match the arrays. loans refers to books and
// returns to places, both in this array. shelved refers to codes, which is declared on the shelf
// elements in the library type's tables. A loan with isbn="123" therefore needs some book whose
// isbn is 123.
inline constexpr zemro::cxx::parser::validating::identity_constraint<char> _r0_constraints[] = {
    {zemro::cxx::parser::validating::identity_category::key, "urn:example:library", 19, "books", 5,
     "", 0, "", 0,
     _r0_0_selector, 1, _r0_0_fields, 1},
    {zemro::cxx::parser::validating::identity_category::key, "urn:example:library", 19, "places", 6,
     "", 0, "", 0,
     _r0_1_selector, 1, _r0_1_fields, 2},
    {zemro::cxx::parser::validating::identity_category::unique, "urn:example:library", 19, "notes", 5,
     "", 0, "", 0,
     _r0_2_selector, 2, _r0_2_fields, 1},
    {zemro::cxx::parser::validating::identity_category::keyref, "urn:example:library", 19, "loans", 5,
     "urn:example:library", 19, "books", 5,
     _r0_3_selector, 1, _r0_3_fields, 1},
    {zemro::cxx::parser::validating::identity_category::keyref, "urn:example:library", 19, "returns", 7,
     "urn:example:library", 19, "places", 6,
     _r0_4_selector, 1, _r0_4_fields, 2},
    {zemro::cxx::parser::validating::identity_category::keyref, "urn:example:library", 19, "shelved", 7,
     "urn:example:library", 19, "codes", 5,
     _r0_5_selector, 1, _r0_5_fields, 1}};
inline constexpr zemro::cxx::parser::validating::identity_set<char> _r0 = {_r0_constraints, 6};
// Enters the set under the namespace and local name of the root. The name has to match the one in
// _e0 below, or a library root would not be joined with its constraints.
inline const zemro::cxx::parser::validating::identity_registration<char> _r0_registered{"urn:example:library", 19, "library", 7, _r0};

} // namespace _zemro_identity_identity_skeleton_hxx


// The global elements of the schemas, which a document may have as its root.
namespace _zemro_elements_identity_skeleton_hxx {

// library is the one global element entered here, so a shelf, book, note or loan is not offered as
// a root by this header.
inline constexpr zemro::cxx::parser::validating::element_entry<char> _e0 = {
    "library", 7, "urn:example:library", 19, 0,
    {"", 0, "", 0}};
// As with the type registrations, the inline variable is a single object for the whole program, so
// including the header in several source files enters the element once.
inline const zemro::cxx::parser::validating::element_registration<char> _e0_registered{_e0};

} // namespace _zemro_elements_identity_skeleton_hxx


#endif // ZEMRO_SKEL_IDENTITY_SKELETON_HXX
