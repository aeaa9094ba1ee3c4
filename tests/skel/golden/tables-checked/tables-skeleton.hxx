#ifndef ZEMRO_SKEL_TABLES_SKELETON_HXX
#define ZEMRO_SKEL_TABLES_SKELETON_HXX

// Parser skeletons for the complex types of tables.xsd, written by zemro-skel;
// derive from them rather than edit them.

#include <string>

#include <cxx/parser/non-validating/attribute-value.hxx>
#include <cxx/parser/non-validating/name-table.hxx>
#include <cxx/parser/non-validating/parser.hxx>
#include <cxx/parser/non-validating/xml-schema.hxx>
#include <cxx/parser/parser.hxx>
#include <cxx/parser/ro-string.hxx>
#include <cxx/parser/validating/complex-content.hxx>
#include <cxx/parser/validating/root-element.hxx>
#include <cxx/parser/xerces/document-fwd.hxx>

namespace tables {

namespace _zemro_book {

// Callback for title elements; X: the value their parser yields.
template <typename X>
class _zemro_title {
public:
  virtual ~_zemro_title() = default;

  // Called at the end of every title element with its value.
  virtual void title(const X&) {}

  void _zemro_call_glue_title(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    title(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_title<void> {
public:
  virtual ~_zemro_title() = default;

  // Called at the end of every title element.
  virtual void title() {}

  void _zemro_call_glue_title(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    title();
  }
};

// Callback for title elements; X: the value their parser yields.
template <typename X>
class _zemro_title1 {
public:
  virtual ~_zemro_title1() = default;

  // Called at the end of every title element with its value.
  virtual void title1(const X&) {}

  void _zemro_call_glue_title1(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    title1(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_title1<void> {
public:
  virtual ~_zemro_title1() = default;

  // Called at the end of every title element.
  virtual void title1() {}

  void _zemro_call_glue_title1(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    title1();
  }
};

// Callback for ab elements; X: the value their parser yields.
template <typename X>
class _zemro_ab {
public:
  virtual ~_zemro_ab() = default;

  // Called at the end of every ab element with its value.
  virtual void ab(const X&) {}

  void _zemro_call_glue_ab(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    ab(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_ab<void> {
public:
  virtual ~_zemro_ab() = default;

  // Called at the end of every ab element.
  virtual void ab() {}

  void _zemro_call_glue_ab(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    ab();
  }
};

// Callback for ba elements; X: the value their parser yields.
template <typename X>
class _zemro_ba {
public:
  virtual ~_zemro_ba() = default;

  // Called at the end of every ba element with its value.
  virtual void ba(const X&) {}

  void _zemro_call_glue_ba(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    ba(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_ba<void> {
public:
  virtual ~_zemro_ba() = default;

  // Called at the end of every ba element.
  virtual void ba() {}

  void _zemro_call_glue_ba(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    ba();
  }
};

// Callback for pages elements; X: the value their parser yields.
template <typename X>
class _zemro_pages {
public:
  virtual ~_zemro_pages() = default;

  // Called at the end of every pages element with its value.
  virtual void pages(const X&) {}

  void _zemro_call_glue_pages(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    pages(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_pages<void> {
public:
  virtual ~_zemro_pages() = default;

  // Called at the end of every pages element.
  virtual void pages() {}

  void _zemro_call_glue_pages(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    pages();
  }
};

// Callback for year elements; X: the value their parser yields.
template <typename X>
class _zemro_year {
public:
  virtual ~_zemro_year() = default;

  // Called at the end of every year element with its value.
  virtual void year(const X&) {}

  void _zemro_call_glue_year(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    year(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_year<void> {
public:
  virtual ~_zemro_year() = default;

  // Called at the end of every year element.
  virtual void year() {}

  void _zemro_call_glue_year(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    year();
  }
};

// Callback for isbn elements; X: the value their parser yields.
template <typename X>
class _zemro_isbn {
public:
  virtual ~_zemro_isbn() = default;

  // Called at the end of every isbn element with its value.
  virtual void isbn(const X&) {}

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

  // Called in its place at the end of a nil note element (xsi:nil
  // true), which has no value.
  virtual void note_nil() {}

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

  // Called in its place at the end of a nil note element (xsi:nil
  // true), which has no value.
  virtual void note_nil() {}

  void _zemro_call_glue_note(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    note();
  }
};

// Callback for part elements; X: the value their parser yields.
template <typename X>
class _zemro_part {
public:
  virtual ~_zemro_part() = default;

  // Called at the end of every part element with its value.
  virtual void part(const X&) {}

  void _zemro_call_glue_part(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    part(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_part<void> {
public:
  virtual ~_zemro_part() = default;

  // Called at the end of every part element.
  virtual void part() {}

  void _zemro_call_glue_part(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    part();
  }
};

// Callback for z elements; X: the value their parser yields.
template <typename X>
class _zemro_z {
public:
  virtual ~_zemro_z() = default;

  // Called at the end of every z element with its value.
  virtual void z(const X&) {}

  void _zemro_call_glue_z(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    z(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_z<void> {
public:
  virtual ~_zemro_z() = default;

  // Called at the end of every z element.
  virtual void z() {}

  void _zemro_call_glue_z(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    z();
  }
};

// Callback for the a attribute.
class _zemro_a {
public:
  virtual ~_zemro_a() = default;

  // Called with the value of every a attribute.
  virtual void a(const std::string&) {}

  void _zemro_call_glue_a(const zemro::cxx::parser::ro_string<char>& v) {
    a(zemro::cxx::parser::non_validating::attribute_value(a_parser_, v));
  }

protected:
  ::xml_schema::string a_parser_;
};

// Callback for the b attribute.
class _zemro_b {
public:
  virtual ~_zemro_b() = default;

  // Called with the value of every b attribute.
  virtual void b(const int&) {}

  void _zemro_call_glue_b(const zemro::cxx::parser::ro_string<char>& v) {
    b(zemro::cxx::parser::non_validating::attribute_value(b_parser_, v));
  }

protected:
  ::xml_schema::int_ b_parser_;
};

// Callback for the ab attribute.
class _zemro_ab1 {
public:
  virtual ~_zemro_ab1() = default;

  // Called with the value of every ab attribute.
  virtual void ab1(const std::string&) {}

  void _zemro_call_glue_ab1(const zemro::cxx::parser::ro_string<char>& v) {
    ab1(zemro::cxx::parser::non_validating::attribute_value(ab1_parser_, v));
  }

protected:
  ::xml_schema::string ab1_parser_;
};

// Callback for the ba attribute.
class _zemro_ba1 {
public:
  virtual ~_zemro_ba1() = default;

  // Called with the value of every ba attribute.
  virtual void ba1(const std::string&) {}

  void _zemro_call_glue_ba1(const zemro::cxx::parser::ro_string<char>& v) {
    ba1(zemro::cxx::parser::non_validating::attribute_value(ba1_parser_, v));
  }

protected:
  ::xml_schema::string ba1_parser_;
};

// Callback for the id attribute.
class _zemro_id {
public:
  virtual ~_zemro_id() = default;

  // Called with the value of every id attribute.
  virtual void id(const std::string&) {}

  void _zemro_call_glue_id(const zemro::cxx::parser::ro_string<char>& v) {
    id(zemro::cxx::parser::non_validating::attribute_value(id_parser_, v));
  }

protected:
  ::xml_schema::id id_parser_;
};

// Callback for the lang attribute.
class _zemro_lang {
public:
  virtual ~_zemro_lang() = default;

  // Called with the value of every lang attribute.
  virtual void lang(const std::string&) {}

  void _zemro_call_glue_lang(const zemro::cxx::parser::ro_string<char>& v) {
    lang(zemro::cxx::parser::non_validating::attribute_value(lang_parser_, v));
  }

protected:
  ::xml_schema::language lang_parser_;
};

// Callback for the role attribute.
class _zemro_role {
public:
  virtual ~_zemro_role() = default;

  // Called with the value of every role attribute.
  virtual void role(const std::string&) {}

  void _zemro_call_glue_role(const zemro::cxx::parser::ro_string<char>& v) {
    role(zemro::cxx::parser::non_validating::attribute_value(role_parser_, v));
  }

protected:
  ::xml_schema::string role_parser_;
};

// Callback for the rank attribute.
class _zemro_rank {
public:
  virtual ~_zemro_rank() = default;

  // Called with the value of every rank attribute.
  virtual void rank(const unsigned char&) {}

  void _zemro_call_glue_rank(const zemro::cxx::parser::ro_string<char>& v) {
    rank(zemro::cxx::parser::non_validating::attribute_value(rank_parser_, v));
  }

protected:
  ::xml_schema::unsigned_byte rank_parser_;
};

// Callback for the x attribute.
class _zemro_x {
public:
  virtual ~_zemro_x() = default;

  // Called with the value of every x attribute.
  virtual void x(const bool&) {}

  void _zemro_call_glue_x(const zemro::cxx::parser::ro_string<char>& v) {
    x(zemro::cxx::parser::non_validating::attribute_value(x_parser_, v));
  }

protected:
  ::xml_schema::boolean x_parser_;
};

// The checks of the type 'book', which the validating base runs.
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_names[] = {
    {"z", 1, "urn:example:tables", 18}, {"ab", 2, "urn:example:tables", 18},
    {"ba", 2, "urn:example:tables", 18}, {"isbn", 4, "urn:example:tables", 18},
    {"note", 4, "urn:example:tables", 18},
    {"part", 4, "urn:example:tables", 18},
    {"year", 4, "urn:example:tables", 18},
    {"pages", 5, "urn:example:tables", 18}, {"title", 5, "", 0},
    {"title", 5, "urn:example:tables", 18}};
inline constexpr unsigned char _model_simple[] = {
    1, 1, 1, 1, 3, 0, 1, 1, 1, 1};
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_types[] = {
    {"boolean", 7, "http://www.w3.org/2001/XMLSchema", 32},
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32},
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32},
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32},
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32},
    {"book", 4, "urn:example:tables", 18},
    {"gYear", 5, "http://www.w3.org/2001/XMLSchema", 32},
    {"int", 3, "http://www.w3.org/2001/XMLSchema", 32},
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32},
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32}};
inline constexpr std::uint32_t _model_states[] = {
    0, 10, 19, 27, 34, 40, 45, 49, 52, 54, 54};
inline constexpr zemro::cxx::parser::validating::transition _model_transitions[] = {
    {0, 9}, {1, 3}, {2, 4}, {3, 7}, {4, 7}, {5, 8}, {6, 6}, {7, 5}, {8, 2},
    {9, 1}, {0, 9}, {1, 3}, {2, 4}, {3, 7}, {4, 7}, {5, 8}, {6, 6}, {7, 5},
    {8, 2}, {0, 9}, {1, 3}, {2, 4}, {3, 7}, {4, 7}, {5, 8}, {6, 6}, {7, 5},
    {0, 9}, {2, 4}, {3, 7}, {4, 7}, {5, 8}, {6, 6}, {7, 5}, {0, 9}, {3, 7},
    {4, 7}, {5, 8}, {6, 6}, {7, 5}, {0, 9}, {3, 7}, {4, 7}, {5, 8}, {6, 6},
    {0, 9}, {3, 7}, {4, 7}, {5, 8}, {0, 9}, {4, 7}, {5, 8}, {0, 9}, {5, 8}};
inline constexpr unsigned char _model_final[] = {
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
inline constexpr zemro::cxx::parser::validating::automaton<char> _model_children = {
    _model_names, 10, _model_simple,
    nullptr, 0, false,
    _model_states, _model_transitions, _model_final, _model_types};
inline constexpr zemro::cxx::parser::validating::attribute_check<char> _model_attribute_checks[] = {
    {"a", 1, "", 0, false,
     zemro::cxx::parser::validating::value_constraint::none, zemro::cxx::parser::validating::whitespace_rule::preserve, "", 0,
     zemro::cxx::parser::validating::id_kind::none},
    {"b", 1, "", 0, false,
     zemro::cxx::parser::validating::value_constraint::none, zemro::cxx::parser::validating::whitespace_rule::collapse, "", 0,
     zemro::cxx::parser::validating::id_kind::none},
    {"ab", 2, "", 0, false,
     zemro::cxx::parser::validating::value_constraint::none, zemro::cxx::parser::validating::whitespace_rule::preserve, "", 0,
     zemro::cxx::parser::validating::id_kind::none},
    {"ba", 2, "", 0, false,
     zemro::cxx::parser::validating::value_constraint::none, zemro::cxx::parser::validating::whitespace_rule::preserve, "", 0,
     zemro::cxx::parser::validating::id_kind::none},
    {"id", 2, "", 0, false,
     zemro::cxx::parser::validating::value_constraint::none, zemro::cxx::parser::validating::whitespace_rule::collapse, "", 0,
     zemro::cxx::parser::validating::id_kind::id},
    {"lang", 4, "", 0, false,
     zemro::cxx::parser::validating::value_constraint::none, zemro::cxx::parser::validating::whitespace_rule::collapse, "", 0,
     zemro::cxx::parser::validating::id_kind::none},
    {"role", 4, "", 0, false,
     zemro::cxx::parser::validating::value_constraint::none, zemro::cxx::parser::validating::whitespace_rule::preserve, "", 0,
     zemro::cxx::parser::validating::id_kind::none},
    {"rank", 4, "", 0, false,
     zemro::cxx::parser::validating::value_constraint::none, zemro::cxx::parser::validating::whitespace_rule::collapse, "", 0,
     zemro::cxx::parser::validating::id_kind::none},
    {"x", 1, "", 0, false,
     zemro::cxx::parser::validating::value_constraint::none, zemro::cxx::parser::validating::whitespace_rule::collapse, "", 0,
     zemro::cxx::parser::validating::id_kind::none}};
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_attribute_names[] = {
    {"a", 1, "", 0}, {"b", 1, "", 0}, {"x", 1, "", 0}, {"ab", 2, "", 0},
    {"ba", 2, "", 0}, {"id", 2, "", 0}, {"lang", 4, "", 0}, {"rank", 4, "", 0},
    {"role", 4, "", 0}};
inline constexpr std::uint32_t _model_attribute_index[] = {
    0, 1, 8, 2, 3, 4, 5, 7, 6};
inline constexpr zemro::cxx::parser::validating::attribute_set<char> _model_attributes = {
    _model_attribute_checks, 9, _model_attribute_names, _model_attribute_index, nullptr};
inline constexpr zemro::cxx::parser::validating::content_model<char> _model = {
    zemro::cxx::parser::validating::content_kind::element, &_model_children, nullptr, &_model_attributes};
inline constexpr zemro::cxx::parser::validating::type_step<char> _type_bases[] = {
    {"anyType", 7, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction}};
inline constexpr zemro::cxx::parser::validating::type_entry<char> _type = {
    "book", 4, "urn:example:tables", 18, false, false, 0,
    _type_bases, 1, &_model};
inline const zemro::cxx::parser::validating::type_registration<char> _type_registered{_type};

// The children of the type 'book', as the layer below finds them.
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _child_names[] = {
    {"z", 1, "urn:example:tables", 18},
    {"ab", 2, "urn:example:tables", 18},
    {"ba", 2, "urn:example:tables", 18},
    {"isbn", 4, "urn:example:tables", 18},
    {"note", 4, "urn:example:tables", 18},
    {"part", 4, "urn:example:tables", 18},
    {"year", 4, "urn:example:tables", 18},
    {"pages", 5, "urn:example:tables", 18},
    {"title", 5, "", 0},
    {"title", 5, "urn:example:tables", 18}};

// The attributes of the type 'book', as the layer below finds them.
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _attribute_names[] = {
    {"a", 1, "", 0},
    {"b", 1, "", 0},
    {"x", 1, "", 0},
    {"ab", 2, "", 0},
    {"ba", 2, "", 0},
    {"id", 2, "", 0},
    {"lang", 4, "", 0},
    {"rank", 4, "", 0},
    {"role", 4, "", 0}};

// Recognises the own children and attributes of the type 'book' and hands their
// values to the callbacks.
// X1: title (xs:string)
// X2: title (xs:string)
// X3: ab (xs:string)
// X4: ba (xs:string)
// X5: pages (xs:int)
// X6: year (xs:gYear)
// X7: isbn (xs:string)
// X8: note (xs:string)
// X9: part (book)
// X10: z (xs:boolean)
template <typename X1, typename X2, typename X3, typename X4, typename X5, typename X6, typename X7, typename X8, typename X9, typename X10>
class book
    : public virtual zemro::cxx::parser::validating::complex_content<char>,
      public _zemro_title<X1>,
      public _zemro_title1<X2>,
      public _zemro_ab<X3>,
      public _zemro_ba<X4>,
      public _zemro_pages<X5>,
      public _zemro_year<X6>,
      public _zemro_isbn<X7>,
      public _zemro_note<X8>,
      public _zemro_part<X9>,
      public _zemro_z<X10>,
      public _zemro_a,
      public _zemro_b,
      public _zemro_ab1,
      public _zemro_ba1,
      public _zemro_id,
      public _zemro_lang,
      public _zemro_role,
      public _zemro_rank,
      public _zemro_x {
public:
  book() : title_parser_(nullptr), title1_parser_(nullptr), ab_parser_(nullptr), ba_parser_(nullptr), pages_parser_(nullptr), year_parser_(nullptr), isbn_parser_(nullptr), note_parser_(nullptr), part_parser_(nullptr), z_parser_(nullptr) {}
  ~book() override = default;

  // Not owned; p must outlive every parse that uses this skeleton.
  void title_parser(zemro::cxx::parser::parser<X1, char>& p) {
    title_parser_ = &p;
  }

  void title1_parser(zemro::cxx::parser::parser<X2, char>& p) {
    title1_parser_ = &p;
  }

  void ab_parser(zemro::cxx::parser::parser<X3, char>& p) {
    ab_parser_ = &p;
  }

  void ba_parser(zemro::cxx::parser::parser<X4, char>& p) {
    ba_parser_ = &p;
  }

  void pages_parser(zemro::cxx::parser::parser<X5, char>& p) {
    pages_parser_ = &p;
  }

  void year_parser(zemro::cxx::parser::parser<X6, char>& p) {
    year_parser_ = &p;
  }

  void isbn_parser(zemro::cxx::parser::parser<X7, char>& p) {
    isbn_parser_ = &p;
  }

  void note_parser(zemro::cxx::parser::parser<X8, char>& p) {
    note_parser_ = &p;
  }

  void part_parser(zemro::cxx::parser::parser<X9, char>& p) {
    part_parser_ = &p;
  }

  void z_parser(zemro::cxx::parser::parser<X10, char>& p) {
    z_parser_ = &p;
  }

  const zemro::cxx::parser::validating::content_model<char>* _content_model() const override {
    return &_model;
  }

  bool _start_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::validating::complex_content<char>;

    if (base::_start_element_impl(ns, n))
      return true;

    switch (zemro::cxx::parser::non_validating::find_name(_child_names, ns, n)) {
    case 0:
      return this->_choose_child(z_parser_);
    case 1:
      return this->_choose_child(ab_parser_);
    case 2:
      return this->_choose_child(ba_parser_);
    case 3:
      return this->_choose_child(isbn_parser_);
    case 4:
      return this->_choose_child(note_parser_);
    case 5:
      return this->_choose_child(part_parser_);
    case 6:
      return this->_choose_child(year_parser_);
    case 7:
      return this->_choose_child(pages_parser_);
    case 8:
      return this->_choose_child(title1_parser_);
    case 9:
      return this->_choose_child(title_parser_);
    }

    return false;
  }

  bool _end_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::validating::complex_content<char>;

    if (base::_end_element_impl(ns, n))
      return true;

    switch (zemro::cxx::parser::non_validating::find_name(_child_names, ns, n)) {
    case 0:
      if (z_parser_ != nullptr)
        this->_zemro_call_glue_z(z_parser_);
      return true;
    case 1:
      if (ab_parser_ != nullptr)
        this->_zemro_call_glue_ab(ab_parser_);
      return true;
    case 2:
      if (ba_parser_ != nullptr)
        this->_zemro_call_glue_ba(ba_parser_);
      return true;
    case 3:
      if (isbn_parser_ != nullptr)
        this->_zemro_call_glue_isbn(isbn_parser_);
      return true;
    case 4:
      if (note_parser_ != nullptr) {
        if (this->context_.top().nil_)
          this->note_nil();
        else
          this->_zemro_call_glue_note(note_parser_);
      }
      return true;
    case 5:
      if (part_parser_ != nullptr)
        this->_zemro_call_glue_part(part_parser_);
      return true;
    case 6:
      if (year_parser_ != nullptr)
        this->_zemro_call_glue_year(year_parser_);
      return true;
    case 7:
      if (pages_parser_ != nullptr)
        this->_zemro_call_glue_pages(pages_parser_);
      return true;
    case 8:
      if (title1_parser_ != nullptr)
        this->_zemro_call_glue_title1(title1_parser_);
      return true;
    case 9:
      if (title_parser_ != nullptr)
        this->_zemro_call_glue_title(title_parser_);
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

    switch (zemro::cxx::parser::non_validating::find_name(_attribute_names, ns, n)) {
    case 0:
      this->_zemro_call_glue_a(v);
      return true;
    case 1:
      this->_zemro_call_glue_b(v);
      return true;
    case 2:
      this->_zemro_call_glue_x(v);
      return true;
    case 3:
      this->_zemro_call_glue_ab1(v);
      return true;
    case 4:
      this->_zemro_call_glue_ba1(v);
      return true;
    case 5:
      this->_zemro_call_glue_id(v);
      return true;
    case 6:
      this->_zemro_call_glue_lang(v);
      return true;
    case 7:
      this->_zemro_call_glue_rank(v);
      return true;
    case 8:
      this->_zemro_call_glue_role(v);
      return true;
    }

    return false;
  }

protected:
  zemro::cxx::parser::parser<X1, char>* title_parser_;
  zemro::cxx::parser::parser<X2, char>* title1_parser_;
  zemro::cxx::parser::parser<X3, char>* ab_parser_;
  zemro::cxx::parser::parser<X4, char>* ba_parser_;
  zemro::cxx::parser::parser<X5, char>* pages_parser_;
  zemro::cxx::parser::parser<X6, char>* year_parser_;
  zemro::cxx::parser::parser<X7, char>* isbn_parser_;
  zemro::cxx::parser::parser<X8, char>* note_parser_;
  zemro::cxx::parser::parser<X9, char>* part_parser_;
  zemro::cxx::parser::parser<X10, char>* z_parser_;
};

} // namespace _zemro_book

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the type 'book'.
// X: the element's own value, which post() returns
// X1: title (xs:string)
// X2: title (xs:string)
// X3: ab (xs:string)
// X4: ba (xs:string)
// X5: pages (xs:int)
// X6: year (xs:gYear)
// X7: isbn (xs:string)
// X8: note (xs:string)
// X9: part (book)
// X10: z (xs:boolean)
template <typename X = void,
          typename X1 = std::string,
          typename X2 = std::string,
          typename X3 = std::string,
          typename X4 = std::string,
          typename X5 = int,
          typename X6 = zemro::cxx::parser::g_year,
          typename X7 = std::string,
          typename X8 = std::string,
          typename X9 = void,
          typename X10 = bool>
class book : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_book::book<X1, X2, X3, X4, X5, X6, X7, X8, X9, X10> {
public:
  ~book() override = default;
};

namespace _zemro_manual {

// Callback for c1 elements; X: the value their parser yields.
template <typename X>
class _zemro_c1 {
public:
  virtual ~_zemro_c1() = default;

  // Called at the end of every c1 element with its value.
  virtual void c1(const X&) {}

  void _zemro_call_glue_c1(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    c1(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_c1<void> {
public:
  virtual ~_zemro_c1() = default;

  // Called at the end of every c1 element.
  virtual void c1() {}

  void _zemro_call_glue_c1(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    c1();
  }
};

// Callback for c2 elements; X: the value their parser yields.
template <typename X>
class _zemro_c2 {
public:
  virtual ~_zemro_c2() = default;

  // Called at the end of every c2 element with its value.
  virtual void c2(const X&) {}

  void _zemro_call_glue_c2(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    c2(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_c2<void> {
public:
  virtual ~_zemro_c2() = default;

  // Called at the end of every c2 element.
  virtual void c2() {}

  void _zemro_call_glue_c2(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    c2();
  }
};

// Callback for c3 elements; X: the value their parser yields.
template <typename X>
class _zemro_c3 {
public:
  virtual ~_zemro_c3() = default;

  // Called at the end of every c3 element with its value.
  virtual void c3(const X&) {}

  void _zemro_call_glue_c3(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    c3(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_c3<void> {
public:
  virtual ~_zemro_c3() = default;

  // Called at the end of every c3 element.
  virtual void c3() {}

  void _zemro_call_glue_c3(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    c3();
  }
};

// Callback for c4 elements; X: the value their parser yields.
template <typename X>
class _zemro_c4 {
public:
  virtual ~_zemro_c4() = default;

  // Called at the end of every c4 element with its value.
  virtual void c4(const X&) {}

  void _zemro_call_glue_c4(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    c4(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_c4<void> {
public:
  virtual ~_zemro_c4() = default;

  // Called at the end of every c4 element.
  virtual void c4() {}

  void _zemro_call_glue_c4(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    c4();
  }
};

// Callback for c5 elements; X: the value their parser yields.
template <typename X>
class _zemro_c5 {
public:
  virtual ~_zemro_c5() = default;

  // Called at the end of every c5 element with its value.
  virtual void c5(const X&) {}

  void _zemro_call_glue_c5(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    c5(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_c5<void> {
public:
  virtual ~_zemro_c5() = default;

  // Called at the end of every c5 element.
  virtual void c5() {}

  void _zemro_call_glue_c5(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    c5();
  }
};

// Callback for c6 elements; X: the value their parser yields.
template <typename X>
class _zemro_c6 {
public:
  virtual ~_zemro_c6() = default;

  // Called at the end of every c6 element with its value.
  virtual void c6(const X&) {}

  void _zemro_call_glue_c6(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    c6(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_c6<void> {
public:
  virtual ~_zemro_c6() = default;

  // Called at the end of every c6 element.
  virtual void c6() {}

  void _zemro_call_glue_c6(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    c6();
  }
};

// Callback for c7 elements; X: the value their parser yields.
template <typename X>
class _zemro_c7 {
public:
  virtual ~_zemro_c7() = default;

  // Called at the end of every c7 element with its value.
  virtual void c7(const X&) {}

  void _zemro_call_glue_c7(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    c7(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_c7<void> {
public:
  virtual ~_zemro_c7() = default;

  // Called at the end of every c7 element.
  virtual void c7() {}

  void _zemro_call_glue_c7(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    c7();
  }
};

// Callback for c8 elements; X: the value their parser yields.
template <typename X>
class _zemro_c8 {
public:
  virtual ~_zemro_c8() = default;

  // Called at the end of every c8 element with its value.
  virtual void c8(const X&) {}

  void _zemro_call_glue_c8(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    c8(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_c8<void> {
public:
  virtual ~_zemro_c8() = default;

  // Called at the end of every c8 element.
  virtual void c8() {}

  void _zemro_call_glue_c8(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    c8();
  }
};

// Callback for c9 elements; X: the value their parser yields.
template <typename X>
class _zemro_c9 {
public:
  virtual ~_zemro_c9() = default;

  // Called at the end of every c9 element with its value.
  virtual void c9(const X&) {}

  void _zemro_call_glue_c9(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    c9(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_c9<void> {
public:
  virtual ~_zemro_c9() = default;

  // Called at the end of every c9 element.
  virtual void c9() {}

  void _zemro_call_glue_c9(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    c9();
  }
};

// Callback for c10 elements; X: the value their parser yields.
template <typename X>
class _zemro_c10 {
public:
  virtual ~_zemro_c10() = default;

  // Called at the end of every c10 element with its value.
  virtual void c10(const X&) {}

  void _zemro_call_glue_c10(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    c10(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_c10<void> {
public:
  virtual ~_zemro_c10() = default;

  // Called at the end of every c10 element.
  virtual void c10() {}

  void _zemro_call_glue_c10(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    c10();
  }
};

// The checks of the type 'manual', which the validating base runs.
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_names[] = {
    {"z", 1, "urn:example:tables", 18}, {"ab", 2, "urn:example:tables", 18},
    {"ba", 2, "urn:example:tables", 18}, {"c1", 2, "urn:example:tables", 18},
    {"c2", 2, "urn:example:tables", 18}, {"c3", 2, "urn:example:tables", 18},
    {"c4", 2, "urn:example:tables", 18}, {"c5", 2, "urn:example:tables", 18},
    {"c6", 2, "urn:example:tables", 18}, {"c7", 2, "urn:example:tables", 18},
    {"c8", 2, "urn:example:tables", 18}, {"c9", 2, "urn:example:tables", 18},
    {"c10", 3, "urn:example:tables", 18},
    {"isbn", 4, "urn:example:tables", 18},
    {"note", 4, "urn:example:tables", 18},
    {"part", 4, "urn:example:tables", 18},
    {"year", 4, "urn:example:tables", 18},
    {"pages", 5, "urn:example:tables", 18}, {"title", 5, "", 0},
    {"title", 5, "urn:example:tables", 18}};
inline constexpr unsigned char _model_simple[] = {
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 0, 1, 1, 1, 1};
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_types[] = {
    {"boolean", 7, "http://www.w3.org/2001/XMLSchema", 32},
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32},
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32},
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32},
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32},
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32},
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32},
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32},
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32},
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32},
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32},
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32},
    {"int", 3, "http://www.w3.org/2001/XMLSchema", 32},
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32},
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32},
    {"book", 4, "urn:example:tables", 18},
    {"gYear", 5, "http://www.w3.org/2001/XMLSchema", 32},
    {"int", 3, "http://www.w3.org/2001/XMLSchema", 32},
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32},
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32}};
inline constexpr std::uint32_t _model_states[] = {
    0, 20, 39, 57, 74, 90, 105, 119, 132, 144, 154, 163, 171, 178, 184, 189,
    193, 196, 198, 199, 199};
inline constexpr zemro::cxx::parser::validating::transition _model_transitions[] = {
    {0, 9}, {1, 3}, {2, 4}, {3, 10}, {4, 11}, {5, 12}, {6, 13}, {7, 14},
    {8, 15}, {9, 16}, {10, 17}, {11, 18}, {12, 19}, {13, 7}, {14, 7}, {15, 8},
    {16, 6}, {17, 5}, {18, 2}, {19, 1}, {0, 9}, {1, 3}, {2, 4}, {3, 10},
    {4, 11}, {5, 12}, {6, 13}, {7, 14}, {8, 15}, {9, 16}, {10, 17}, {11, 18},
    {12, 19}, {13, 7}, {14, 7}, {15, 8}, {16, 6}, {17, 5}, {18, 2}, {0, 9},
    {1, 3}, {2, 4}, {3, 10}, {4, 11}, {5, 12}, {6, 13}, {7, 14}, {8, 15},
    {9, 16}, {10, 17}, {11, 18}, {12, 19}, {13, 7}, {14, 7}, {15, 8}, {16, 6},
    {17, 5}, {0, 9}, {2, 4}, {3, 10}, {4, 11}, {5, 12}, {6, 13}, {7, 14},
    {8, 15}, {9, 16}, {10, 17}, {11, 18}, {12, 19}, {13, 7}, {14, 7}, {15, 8},
    {16, 6}, {17, 5}, {0, 9}, {3, 10}, {4, 11}, {5, 12}, {6, 13}, {7, 14},
    {8, 15}, {9, 16}, {10, 17}, {11, 18}, {12, 19}, {13, 7}, {14, 7}, {15, 8},
    {16, 6}, {17, 5}, {0, 9}, {3, 10}, {4, 11}, {5, 12}, {6, 13}, {7, 14},
    {8, 15}, {9, 16}, {10, 17}, {11, 18}, {12, 19}, {13, 7}, {14, 7}, {15, 8},
    {16, 6}, {0, 9}, {3, 10}, {4, 11}, {5, 12}, {6, 13}, {7, 14}, {8, 15},
    {9, 16}, {10, 17}, {11, 18}, {12, 19}, {13, 7}, {14, 7}, {15, 8}, {0, 9},
    {3, 10}, {4, 11}, {5, 12}, {6, 13}, {7, 14}, {8, 15}, {9, 16}, {10, 17},
    {11, 18}, {12, 19}, {14, 7}, {15, 8}, {0, 9}, {3, 10}, {4, 11}, {5, 12},
    {6, 13}, {7, 14}, {8, 15}, {9, 16}, {10, 17}, {11, 18}, {12, 19}, {15, 8},
    {3, 10}, {4, 11}, {5, 12}, {6, 13}, {7, 14}, {8, 15}, {9, 16}, {10, 17},
    {11, 18}, {12, 19}, {4, 11}, {5, 12}, {6, 13}, {7, 14}, {8, 15}, {9, 16},
    {10, 17}, {11, 18}, {12, 19}, {5, 12}, {6, 13}, {7, 14}, {8, 15}, {9, 16},
    {10, 17}, {11, 18}, {12, 19}, {6, 13}, {7, 14}, {8, 15}, {9, 16}, {10, 17},
    {11, 18}, {12, 19}, {7, 14}, {8, 15}, {9, 16}, {10, 17}, {11, 18},
    {12, 19}, {8, 15}, {9, 16}, {10, 17}, {11, 18}, {12, 19}, {9, 16},
    {10, 17}, {11, 18}, {12, 19}, {10, 17}, {11, 18}, {12, 19}, {11, 18},
    {12, 19}, {12, 19}};
inline constexpr unsigned char _model_final[] = {
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
inline constexpr zemro::cxx::parser::validating::automaton<char> _model_children = {
    _model_names, 20, _model_simple,
    nullptr, 0, false,
    _model_states, _model_transitions, _model_final, _model_types};
inline constexpr zemro::cxx::parser::validating::attribute_check<char> _model_attribute_checks[] = {
    {"a", 1, "", 0, false,
     zemro::cxx::parser::validating::value_constraint::none, zemro::cxx::parser::validating::whitespace_rule::preserve, "", 0,
     zemro::cxx::parser::validating::id_kind::none},
    {"b", 1, "", 0, false,
     zemro::cxx::parser::validating::value_constraint::none, zemro::cxx::parser::validating::whitespace_rule::collapse, "", 0,
     zemro::cxx::parser::validating::id_kind::none},
    {"ab", 2, "", 0, false,
     zemro::cxx::parser::validating::value_constraint::none, zemro::cxx::parser::validating::whitespace_rule::preserve, "", 0,
     zemro::cxx::parser::validating::id_kind::none},
    {"ba", 2, "", 0, false,
     zemro::cxx::parser::validating::value_constraint::none, zemro::cxx::parser::validating::whitespace_rule::preserve, "", 0,
     zemro::cxx::parser::validating::id_kind::none},
    {"id", 2, "", 0, false,
     zemro::cxx::parser::validating::value_constraint::none, zemro::cxx::parser::validating::whitespace_rule::collapse, "", 0,
     zemro::cxx::parser::validating::id_kind::id},
    {"lang", 4, "", 0, false,
     zemro::cxx::parser::validating::value_constraint::none, zemro::cxx::parser::validating::whitespace_rule::collapse, "", 0,
     zemro::cxx::parser::validating::id_kind::none},
    {"role", 4, "", 0, false,
     zemro::cxx::parser::validating::value_constraint::none, zemro::cxx::parser::validating::whitespace_rule::preserve, "", 0,
     zemro::cxx::parser::validating::id_kind::none},
    {"rank", 4, "", 0, false,
     zemro::cxx::parser::validating::value_constraint::none, zemro::cxx::parser::validating::whitespace_rule::collapse, "", 0,
     zemro::cxx::parser::validating::id_kind::none},
    {"x", 1, "", 0, false,
     zemro::cxx::parser::validating::value_constraint::none, zemro::cxx::parser::validating::whitespace_rule::collapse, "", 0,
     zemro::cxx::parser::validating::id_kind::none}};
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_attribute_names[] = {
    {"a", 1, "", 0}, {"b", 1, "", 0}, {"x", 1, "", 0}, {"ab", 2, "", 0},
    {"ba", 2, "", 0}, {"id", 2, "", 0}, {"lang", 4, "", 0}, {"rank", 4, "", 0},
    {"role", 4, "", 0}};
inline constexpr std::uint32_t _model_attribute_index[] = {
    0, 1, 8, 2, 3, 4, 5, 7, 6};
inline constexpr zemro::cxx::parser::validating::attribute_set<char> _model_attributes = {
    _model_attribute_checks, 9, _model_attribute_names, _model_attribute_index, nullptr};
inline constexpr zemro::cxx::parser::validating::content_model<char> _model = {
    zemro::cxx::parser::validating::content_kind::element, &_model_children, nullptr, &_model_attributes};
inline constexpr zemro::cxx::parser::validating::type_step<char> _type_bases[] = {
    {"book", 4, "urn:example:tables", 18, zemro::cxx::parser::validating::by_extension},
    {"anyType", 7, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction}};
inline constexpr zemro::cxx::parser::validating::type_entry<char> _type = {
    "manual", 6, "urn:example:tables", 18, false, false, 0,
    _type_bases, 2, &_model};
inline const zemro::cxx::parser::validating::type_registration<char> _type_registered{_type};

// The children of the type 'manual', as the layer below finds them.
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _child_names[] = {
    {"c1", 2, "urn:example:tables", 18},
    {"c2", 2, "urn:example:tables", 18},
    {"c3", 2, "urn:example:tables", 18},
    {"c4", 2, "urn:example:tables", 18},
    {"c5", 2, "urn:example:tables", 18},
    {"c6", 2, "urn:example:tables", 18},
    {"c7", 2, "urn:example:tables", 18},
    {"c8", 2, "urn:example:tables", 18},
    {"c9", 2, "urn:example:tables", 18},
    {"c10", 3, "urn:example:tables", 18}};

// Recognises the own children and attributes of the type 'manual' and hands
// their values to the callbacks.
// X1: title (xs:string)
// X2: title (xs:string)
// X3: ab (xs:string)
// X4: ba (xs:string)
// X5: pages (xs:int)
// X6: year (xs:gYear)
// X7: isbn (xs:string)
// X8: note (xs:string)
// X9: part (book)
// X10: z (xs:boolean)
// X11: c1 (xs:string)
// X12: c2 (xs:string)
// X13: c3 (xs:string)
// X14: c4 (xs:string)
// X15: c5 (xs:string)
// X16: c6 (xs:string)
// X17: c7 (xs:string)
// X18: c8 (xs:string)
// X19: c9 (xs:string)
// X20: c10 (xs:int)
template <typename X1, typename X2, typename X3, typename X4, typename X5, typename X6, typename X7, typename X8, typename X9, typename X10, typename X11, typename X12, typename X13, typename X14, typename X15, typename X16, typename X17, typename X18, typename X19, typename X20>
class manual
    : public virtual ::tables::_zemro_book::book<X1, X2, X3, X4, X5, X6, X7, X8, X9, X10>,
      public _zemro_c1<X11>,
      public _zemro_c2<X12>,
      public _zemro_c3<X13>,
      public _zemro_c4<X14>,
      public _zemro_c5<X15>,
      public _zemro_c6<X16>,
      public _zemro_c7<X17>,
      public _zemro_c8<X18>,
      public _zemro_c9<X19>,
      public _zemro_c10<X20> {
public:
  manual() : c1_parser_(nullptr), c2_parser_(nullptr), c3_parser_(nullptr), c4_parser_(nullptr), c5_parser_(nullptr), c6_parser_(nullptr), c7_parser_(nullptr), c8_parser_(nullptr), c9_parser_(nullptr), c10_parser_(nullptr) {}
  ~manual() override = default;

  // Not owned; p must outlive every parse that uses this skeleton.
  void c1_parser(zemro::cxx::parser::parser<X11, char>& p) {
    c1_parser_ = &p;
  }

  void c2_parser(zemro::cxx::parser::parser<X12, char>& p) {
    c2_parser_ = &p;
  }

  void c3_parser(zemro::cxx::parser::parser<X13, char>& p) {
    c3_parser_ = &p;
  }

  void c4_parser(zemro::cxx::parser::parser<X14, char>& p) {
    c4_parser_ = &p;
  }

  void c5_parser(zemro::cxx::parser::parser<X15, char>& p) {
    c5_parser_ = &p;
  }

  void c6_parser(zemro::cxx::parser::parser<X16, char>& p) {
    c6_parser_ = &p;
  }

  void c7_parser(zemro::cxx::parser::parser<X17, char>& p) {
    c7_parser_ = &p;
  }

  void c8_parser(zemro::cxx::parser::parser<X18, char>& p) {
    c8_parser_ = &p;
  }

  void c9_parser(zemro::cxx::parser::parser<X19, char>& p) {
    c9_parser_ = &p;
  }

  void c10_parser(zemro::cxx::parser::parser<X20, char>& p) {
    c10_parser_ = &p;
  }

  const zemro::cxx::parser::validating::content_model<char>* _content_model() const override {
    return &_model;
  }

  bool _start_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = ::tables::_zemro_book::book<X1, X2, X3, X4, X5, X6, X7, X8, X9, X10>;

    if (base::_start_element_impl(ns, n))
      return true;

    switch (zemro::cxx::parser::non_validating::find_name(_child_names, ns, n)) {
    case 0:
      return this->_choose_child(c1_parser_);
    case 1:
      return this->_choose_child(c2_parser_);
    case 2:
      return this->_choose_child(c3_parser_);
    case 3:
      return this->_choose_child(c4_parser_);
    case 4:
      return this->_choose_child(c5_parser_);
    case 5:
      return this->_choose_child(c6_parser_);
    case 6:
      return this->_choose_child(c7_parser_);
    case 7:
      return this->_choose_child(c8_parser_);
    case 8:
      return this->_choose_child(c9_parser_);
    case 9:
      return this->_choose_child(c10_parser_);
    }

    return false;
  }

  bool _end_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = ::tables::_zemro_book::book<X1, X2, X3, X4, X5, X6, X7, X8, X9, X10>;

    if (base::_end_element_impl(ns, n))
      return true;

    switch (zemro::cxx::parser::non_validating::find_name(_child_names, ns, n)) {
    case 0:
      if (c1_parser_ != nullptr)
        this->_zemro_call_glue_c1(c1_parser_);
      return true;
    case 1:
      if (c2_parser_ != nullptr)
        this->_zemro_call_glue_c2(c2_parser_);
      return true;
    case 2:
      if (c3_parser_ != nullptr)
        this->_zemro_call_glue_c3(c3_parser_);
      return true;
    case 3:
      if (c4_parser_ != nullptr)
        this->_zemro_call_glue_c4(c4_parser_);
      return true;
    case 4:
      if (c5_parser_ != nullptr)
        this->_zemro_call_glue_c5(c5_parser_);
      return true;
    case 5:
      if (c6_parser_ != nullptr)
        this->_zemro_call_glue_c6(c6_parser_);
      return true;
    case 6:
      if (c7_parser_ != nullptr)
        this->_zemro_call_glue_c7(c7_parser_);
      return true;
    case 7:
      if (c8_parser_ != nullptr)
        this->_zemro_call_glue_c8(c8_parser_);
      return true;
    case 8:
      if (c9_parser_ != nullptr)
        this->_zemro_call_glue_c9(c9_parser_);
      return true;
    case 9:
      if (c10_parser_ != nullptr)
        this->_zemro_call_glue_c10(c10_parser_);
      return true;
    }

    return false;
  }

protected:
  zemro::cxx::parser::parser<X11, char>* c1_parser_;
  zemro::cxx::parser::parser<X12, char>* c2_parser_;
  zemro::cxx::parser::parser<X13, char>* c3_parser_;
  zemro::cxx::parser::parser<X14, char>* c4_parser_;
  zemro::cxx::parser::parser<X15, char>* c5_parser_;
  zemro::cxx::parser::parser<X16, char>* c6_parser_;
  zemro::cxx::parser::parser<X17, char>* c7_parser_;
  zemro::cxx::parser::parser<X18, char>* c8_parser_;
  zemro::cxx::parser::parser<X19, char>* c9_parser_;
  zemro::cxx::parser::parser<X20, char>* c10_parser_;
};

} // namespace _zemro_manual

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the type 'manual'.
// X: the element's own value, which post() returns
// X1: title (xs:string)
// X2: title (xs:string)
// X3: ab (xs:string)
// X4: ba (xs:string)
// X5: pages (xs:int)
// X6: year (xs:gYear)
// X7: isbn (xs:string)
// X8: note (xs:string)
// X9: part (book)
// X10: z (xs:boolean)
// X11: c1 (xs:string)
// X12: c2 (xs:string)
// X13: c3 (xs:string)
// X14: c4 (xs:string)
// X15: c5 (xs:string)
// X16: c6 (xs:string)
// X17: c7 (xs:string)
// X18: c8 (xs:string)
// X19: c9 (xs:string)
// X20: c10 (xs:int)
template <typename X = void,
          typename X1 = std::string,
          typename X2 = std::string,
          typename X3 = std::string,
          typename X4 = std::string,
          typename X5 = int,
          typename X6 = zemro::cxx::parser::g_year,
          typename X7 = std::string,
          typename X8 = std::string,
          typename X9 = void,
          typename X10 = bool,
          typename X11 = std::string,
          typename X12 = std::string,
          typename X13 = std::string,
          typename X14 = std::string,
          typename X15 = std::string,
          typename X16 = std::string,
          typename X17 = std::string,
          typename X18 = std::string,
          typename X19 = std::string,
          typename X20 = int>
class manual : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_manual::manual<X1, X2, X3, X4, X5, X6, X7, X8, X9, X10, X11, X12, X13, X14, X15, X16, X17, X18, X19, X20> {
public:
  ~manual() override = default;
};

namespace _zemro_volume {

template <typename X>
using _zemro_title = ::tables::_zemro_book::_zemro_title<X>;

template <typename X>
using _zemro_title1 = ::tables::_zemro_book::_zemro_title1<X>;

template <typename X>
using _zemro_ab = ::tables::_zemro_book::_zemro_ab<X>;

template <typename X>
using _zemro_ba = ::tables::_zemro_book::_zemro_ba<X>;

template <typename X>
using _zemro_pages = ::tables::_zemro_book::_zemro_pages<X>;

template <typename X>
using _zemro_year = ::tables::_zemro_book::_zemro_year<X>;

template <typename X>
using _zemro_isbn = ::tables::_zemro_book::_zemro_isbn<X>;

template <typename X>
using _zemro_note = ::tables::_zemro_book::_zemro_note<X>;

template <typename X>
using _zemro_part = ::tables::_zemro_book::_zemro_part<X>;

template <typename X>
using _zemro_z = ::tables::_zemro_book::_zemro_z<X>;

using _zemro_a = ::tables::_zemro_book::_zemro_a;

using _zemro_b = ::tables::_zemro_book::_zemro_b;

using _zemro_ab1 = ::tables::_zemro_book::_zemro_ab1;

using _zemro_ba1 = ::tables::_zemro_book::_zemro_ba1;

using _zemro_id = ::tables::_zemro_book::_zemro_id;

using _zemro_lang = ::tables::_zemro_book::_zemro_lang;

using _zemro_role = ::tables::_zemro_book::_zemro_role;

using _zemro_rank = ::tables::_zemro_book::_zemro_rank;

using _zemro_x = ::tables::_zemro_book::_zemro_x;

// The checks of the type 'volume', which the validating base runs.
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_names[] = {
    {"z", 1, "urn:example:tables", 18}, {"ab", 2, "urn:example:tables", 18},
    {"ba", 2, "urn:example:tables", 18}, {"isbn", 4, "urn:example:tables", 18},
    {"note", 4, "urn:example:tables", 18},
    {"part", 4, "urn:example:tables", 18},
    {"year", 4, "urn:example:tables", 18},
    {"pages", 5, "urn:example:tables", 18}, {"title", 5, "", 0},
    {"title", 5, "urn:example:tables", 18}};
inline constexpr unsigned char _model_simple[] = {
    1, 1, 1, 1, 3, 0, 1, 1, 1, 1};
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_types[] = {
    {"boolean", 7, "http://www.w3.org/2001/XMLSchema", 32},
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32},
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32},
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32},
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32},
    {"book", 4, "urn:example:tables", 18},
    {"gYear", 5, "http://www.w3.org/2001/XMLSchema", 32},
    {"int", 3, "http://www.w3.org/2001/XMLSchema", 32},
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32},
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32}};
inline constexpr std::uint32_t _model_states[] = {
    0, 10, 19, 27, 34, 40, 45, 49, 52, 54, 54};
inline constexpr zemro::cxx::parser::validating::transition _model_transitions[] = {
    {0, 9}, {1, 3}, {2, 4}, {3, 7}, {4, 7}, {5, 8}, {6, 6}, {7, 5}, {8, 2},
    {9, 1}, {0, 9}, {1, 3}, {2, 4}, {3, 7}, {4, 7}, {5, 8}, {6, 6}, {7, 5},
    {8, 2}, {0, 9}, {1, 3}, {2, 4}, {3, 7}, {4, 7}, {5, 8}, {6, 6}, {7, 5},
    {0, 9}, {2, 4}, {3, 7}, {4, 7}, {5, 8}, {6, 6}, {7, 5}, {0, 9}, {3, 7},
    {4, 7}, {5, 8}, {6, 6}, {7, 5}, {0, 9}, {3, 7}, {4, 7}, {5, 8}, {6, 6},
    {0, 9}, {3, 7}, {4, 7}, {5, 8}, {0, 9}, {4, 7}, {5, 8}, {0, 9}, {5, 8}};
inline constexpr unsigned char _model_final[] = {
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
inline constexpr zemro::cxx::parser::validating::automaton<char> _model_children = {
    _model_names, 10, _model_simple,
    nullptr, 0, false,
    _model_states, _model_transitions, _model_final, _model_types};
inline constexpr zemro::cxx::parser::validating::attribute_check<char> _model_attribute_checks[] = {
    {"a", 1, "", 0, false,
     zemro::cxx::parser::validating::value_constraint::none, zemro::cxx::parser::validating::whitespace_rule::preserve, "", 0,
     zemro::cxx::parser::validating::id_kind::none},
    {"b", 1, "", 0, false,
     zemro::cxx::parser::validating::value_constraint::none, zemro::cxx::parser::validating::whitespace_rule::collapse, "", 0,
     zemro::cxx::parser::validating::id_kind::none},
    {"ab", 2, "", 0, false,
     zemro::cxx::parser::validating::value_constraint::none, zemro::cxx::parser::validating::whitespace_rule::preserve, "", 0,
     zemro::cxx::parser::validating::id_kind::none},
    {"ba", 2, "", 0, false,
     zemro::cxx::parser::validating::value_constraint::none, zemro::cxx::parser::validating::whitespace_rule::preserve, "", 0,
     zemro::cxx::parser::validating::id_kind::none},
    {"id", 2, "", 0, false,
     zemro::cxx::parser::validating::value_constraint::none, zemro::cxx::parser::validating::whitespace_rule::collapse, "", 0,
     zemro::cxx::parser::validating::id_kind::id},
    {"lang", 4, "", 0, false,
     zemro::cxx::parser::validating::value_constraint::none, zemro::cxx::parser::validating::whitespace_rule::collapse, "", 0,
     zemro::cxx::parser::validating::id_kind::none},
    {"role", 4, "", 0, false,
     zemro::cxx::parser::validating::value_constraint::none, zemro::cxx::parser::validating::whitespace_rule::preserve, "", 0,
     zemro::cxx::parser::validating::id_kind::none},
    {"rank", 4, "", 0, false,
     zemro::cxx::parser::validating::value_constraint::none, zemro::cxx::parser::validating::whitespace_rule::collapse, "", 0,
     zemro::cxx::parser::validating::id_kind::none},
    {"x", 1, "", 0, false,
     zemro::cxx::parser::validating::value_constraint::none, zemro::cxx::parser::validating::whitespace_rule::collapse, "", 0,
     zemro::cxx::parser::validating::id_kind::none}};
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_attribute_names[] = {
    {"a", 1, "", 0}, {"b", 1, "", 0}, {"x", 1, "", 0}, {"ab", 2, "", 0},
    {"ba", 2, "", 0}, {"id", 2, "", 0}, {"lang", 4, "", 0}, {"rank", 4, "", 0},
    {"role", 4, "", 0}};
inline constexpr std::uint32_t _model_attribute_index[] = {
    0, 1, 8, 2, 3, 4, 5, 7, 6};
inline constexpr zemro::cxx::parser::validating::attribute_set<char> _model_attributes = {
    _model_attribute_checks, 9, _model_attribute_names, _model_attribute_index, nullptr};
inline constexpr zemro::cxx::parser::validating::content_model<char> _model = {
    zemro::cxx::parser::validating::content_kind::element, &_model_children, nullptr, &_model_attributes};
inline constexpr zemro::cxx::parser::validating::type_step<char> _type_bases[] = {
    {"anyType", 7, "http://www.w3.org/2001/XMLSchema", 32, zemro::cxx::parser::validating::by_restriction}};
inline constexpr zemro::cxx::parser::validating::type_entry<char> _type = {
    "volume", 6, "urn:example:tables", 18, false, false, 0,
    _type_bases, 1, &_model};
inline const zemro::cxx::parser::validating::type_registration<char> _type_registered{_type};

// The children of the type 'volume', as the layer below finds them.
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _child_names[] = {
    {"z", 1, "urn:example:tables", 18},
    {"ab", 2, "urn:example:tables", 18},
    {"ba", 2, "urn:example:tables", 18},
    {"isbn", 4, "urn:example:tables", 18},
    {"note", 4, "urn:example:tables", 18},
    {"part", 4, "urn:example:tables", 18},
    {"year", 4, "urn:example:tables", 18},
    {"pages", 5, "urn:example:tables", 18},
    {"title", 5, "", 0},
    {"title", 5, "urn:example:tables", 18}};

// The attributes of the type 'volume', as the layer below finds them.
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _attribute_names[] = {
    {"a", 1, "", 0},
    {"b", 1, "", 0},
    {"x", 1, "", 0},
    {"ab", 2, "", 0},
    {"ba", 2, "", 0},
    {"id", 2, "", 0},
    {"lang", 4, "", 0},
    {"rank", 4, "", 0},
    {"role", 4, "", 0}};

// Recognises the own children and attributes of the type 'volume' and hands
// their values to the callbacks.
// X1: title (xs:string)
// X2: title (xs:string)
// X3: ab (xs:string)
// X4: ba (xs:string)
// X5: pages (xs:int)
// X6: year (xs:gYear)
// X7: isbn (xs:string)
// X8: note (xs:string)
// X9: part (book)
// X10: z (xs:boolean)
template <typename X1, typename X2, typename X3, typename X4, typename X5, typename X6, typename X7, typename X8, typename X9, typename X10>
class volume
    : public virtual zemro::cxx::parser::validating::complex_content<char>,
      public _zemro_title<X1>,
      public _zemro_title1<X2>,
      public _zemro_ab<X3>,
      public _zemro_ba<X4>,
      public _zemro_pages<X5>,
      public _zemro_year<X6>,
      public _zemro_isbn<X7>,
      public _zemro_note<X8>,
      public _zemro_part<X9>,
      public _zemro_z<X10>,
      public _zemro_a,
      public _zemro_b,
      public _zemro_ab1,
      public _zemro_ba1,
      public _zemro_id,
      public _zemro_lang,
      public _zemro_role,
      public _zemro_rank,
      public _zemro_x {
public:
  volume() : title_parser_(nullptr), title1_parser_(nullptr), ab_parser_(nullptr), ba_parser_(nullptr), pages_parser_(nullptr), year_parser_(nullptr), isbn_parser_(nullptr), note_parser_(nullptr), part_parser_(nullptr), z_parser_(nullptr) {}
  ~volume() override = default;

  // Not owned; p must outlive every parse that uses this skeleton.
  void title_parser(zemro::cxx::parser::parser<X1, char>& p) {
    title_parser_ = &p;
  }

  void title1_parser(zemro::cxx::parser::parser<X2, char>& p) {
    title1_parser_ = &p;
  }

  void ab_parser(zemro::cxx::parser::parser<X3, char>& p) {
    ab_parser_ = &p;
  }

  void ba_parser(zemro::cxx::parser::parser<X4, char>& p) {
    ba_parser_ = &p;
  }

  void pages_parser(zemro::cxx::parser::parser<X5, char>& p) {
    pages_parser_ = &p;
  }

  void year_parser(zemro::cxx::parser::parser<X6, char>& p) {
    year_parser_ = &p;
  }

  void isbn_parser(zemro::cxx::parser::parser<X7, char>& p) {
    isbn_parser_ = &p;
  }

  void note_parser(zemro::cxx::parser::parser<X8, char>& p) {
    note_parser_ = &p;
  }

  void part_parser(zemro::cxx::parser::parser<X9, char>& p) {
    part_parser_ = &p;
  }

  void z_parser(zemro::cxx::parser::parser<X10, char>& p) {
    z_parser_ = &p;
  }

  const zemro::cxx::parser::validating::content_model<char>* _content_model() const override {
    return &_model;
  }

  bool _start_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::validating::complex_content<char>;

    if (base::_start_element_impl(ns, n))
      return true;

    switch (zemro::cxx::parser::non_validating::find_name(_child_names, ns, n)) {
    case 0:
      return this->_choose_child(z_parser_);
    case 1:
      return this->_choose_child(ab_parser_);
    case 2:
      return this->_choose_child(ba_parser_);
    case 3:
      return this->_choose_child(isbn_parser_);
    case 4:
      return this->_choose_child(note_parser_);
    case 5:
      return this->_choose_child(part_parser_);
    case 6:
      return this->_choose_child(year_parser_);
    case 7:
      return this->_choose_child(pages_parser_);
    case 8:
      return this->_choose_child(title1_parser_);
    case 9:
      return this->_choose_child(title_parser_);
    }

    return false;
  }

  bool _end_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::validating::complex_content<char>;

    if (base::_end_element_impl(ns, n))
      return true;

    switch (zemro::cxx::parser::non_validating::find_name(_child_names, ns, n)) {
    case 0:
      if (z_parser_ != nullptr)
        this->_zemro_call_glue_z(z_parser_);
      return true;
    case 1:
      if (ab_parser_ != nullptr)
        this->_zemro_call_glue_ab(ab_parser_);
      return true;
    case 2:
      if (ba_parser_ != nullptr)
        this->_zemro_call_glue_ba(ba_parser_);
      return true;
    case 3:
      if (isbn_parser_ != nullptr)
        this->_zemro_call_glue_isbn(isbn_parser_);
      return true;
    case 4:
      if (note_parser_ != nullptr) {
        if (this->context_.top().nil_)
          this->note_nil();
        else
          this->_zemro_call_glue_note(note_parser_);
      }
      return true;
    case 5:
      if (part_parser_ != nullptr)
        this->_zemro_call_glue_part(part_parser_);
      return true;
    case 6:
      if (year_parser_ != nullptr)
        this->_zemro_call_glue_year(year_parser_);
      return true;
    case 7:
      if (pages_parser_ != nullptr)
        this->_zemro_call_glue_pages(pages_parser_);
      return true;
    case 8:
      if (title1_parser_ != nullptr)
        this->_zemro_call_glue_title1(title1_parser_);
      return true;
    case 9:
      if (title_parser_ != nullptr)
        this->_zemro_call_glue_title(title_parser_);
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

    switch (zemro::cxx::parser::non_validating::find_name(_attribute_names, ns, n)) {
    case 0:
      this->_zemro_call_glue_a(v);
      return true;
    case 1:
      this->_zemro_call_glue_b(v);
      return true;
    case 2:
      this->_zemro_call_glue_x(v);
      return true;
    case 3:
      this->_zemro_call_glue_ab1(v);
      return true;
    case 4:
      this->_zemro_call_glue_ba1(v);
      return true;
    case 5:
      this->_zemro_call_glue_id(v);
      return true;
    case 6:
      this->_zemro_call_glue_lang(v);
      return true;
    case 7:
      this->_zemro_call_glue_rank(v);
      return true;
    case 8:
      this->_zemro_call_glue_role(v);
      return true;
    }

    return false;
  }

protected:
  zemro::cxx::parser::parser<X1, char>* title_parser_;
  zemro::cxx::parser::parser<X2, char>* title1_parser_;
  zemro::cxx::parser::parser<X3, char>* ab_parser_;
  zemro::cxx::parser::parser<X4, char>* ba_parser_;
  zemro::cxx::parser::parser<X5, char>* pages_parser_;
  zemro::cxx::parser::parser<X6, char>* year_parser_;
  zemro::cxx::parser::parser<X7, char>* isbn_parser_;
  zemro::cxx::parser::parser<X8, char>* note_parser_;
  zemro::cxx::parser::parser<X9, char>* part_parser_;
  zemro::cxx::parser::parser<X10, char>* z_parser_;
};

} // namespace _zemro_volume

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the type 'volume'.
// X: the element's own value, which post() returns
// X1: title (xs:string)
// X2: title (xs:string)
// X3: ab (xs:string)
// X4: ba (xs:string)
// X5: pages (xs:int)
// X6: year (xs:gYear)
// X7: isbn (xs:string)
// X8: note (xs:string)
// X9: part (book)
// X10: z (xs:boolean)
template <typename X = void,
          typename X1 = std::string,
          typename X2 = std::string,
          typename X3 = std::string,
          typename X4 = std::string,
          typename X5 = int,
          typename X6 = zemro::cxx::parser::g_year,
          typename X7 = std::string,
          typename X8 = std::string,
          typename X9 = void,
          typename X10 = bool>
class volume : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_volume::volume<X1, X2, X3, X4, X5, X6, X7, X8, X9, X10> {
public:
  ~volume() override = default;
};

namespace _zemro_shelf_type {

// Callback for book elements; X: the value their parser yields.
template <typename X>
class _zemro_book {
public:
  virtual ~_zemro_book() = default;

  // Called at the end of every book element with its value.
  virtual void book(const X&) {}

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

// Callback for manual elements; X: the value their parser yields.
template <typename X>
class _zemro_manual {
public:
  virtual ~_zemro_manual() = default;

  // Called at the end of every manual element with its value.
  virtual void manual(const X&) {}

  void _zemro_call_glue_manual(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    manual(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_manual<void> {
public:
  virtual ~_zemro_manual() = default;

  // Called at the end of every manual element.
  virtual void manual() {}

  void _zemro_call_glue_manual(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    manual();
  }
};

// Callback for volume elements; X: the value their parser yields.
template <typename X>
class _zemro_volume {
public:
  virtual ~_zemro_volume() = default;

  // Called at the end of every volume element with its value.
  virtual void volume(const X&) {}

  void _zemro_call_glue_volume(zemro::cxx::parser::parser<X, char>* p) {
    X v(p->post());
    volume(v);
  }
};

// A void value: the callback takes no argument.
template <>
class _zemro_volume<void> {
public:
  virtual ~_zemro_volume() = default;

  // Called at the end of every volume element.
  virtual void volume() {}

  void _zemro_call_glue_volume(zemro::cxx::parser::parser<void, char>* p) {
    p->post();
    volume();
  }
};

// The checks of the anonymous type of element 'shelf', which the validating
// base runs.
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_names[] = {
    {"book", 4, "urn:example:tables", 18},
    {"manual", 6, "urn:example:tables", 18},
    {"volume", 6, "urn:example:tables", 18}};
inline constexpr unsigned char _model_simple[] = {
    0, 0, 0};
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _model_types[] = {
    {"book", 4, "urn:example:tables", 18},
    {"manual", 6, "urn:example:tables", 18},
    {"volume", 6, "urn:example:tables", 18}};
inline constexpr std::uint32_t _model_states[] = {
    0, 1, 4, 5, 5};
inline constexpr zemro::cxx::parser::validating::transition _model_transitions[] = {
    {0, 1}, {0, 1}, {1, 2}, {2, 3}, {2, 3}};
inline constexpr unsigned char _model_final[] = {
    0, 1, 1, 1};
inline constexpr zemro::cxx::parser::validating::automaton<char> _model_children = {
    _model_names, 3, _model_simple,
    nullptr, 0, false,
    _model_states, _model_transitions, _model_final, _model_types};
inline constexpr zemro::cxx::parser::validating::content_model<char> _model = {
    zemro::cxx::parser::validating::content_kind::element, &_model_children, nullptr, nullptr};

// Recognises the own children and attributes of the anonymous type of element
// 'shelf' and hands their values to the callbacks.
// X1: book (book); X2: manual (manual); X3: volume (volume).
template <typename X1, typename X2, typename X3>
class shelf_type
    : public virtual zemro::cxx::parser::validating::complex_content<char>,
      public _zemro_book<X1>,
      public _zemro_manual<X2>,
      public _zemro_volume<X3> {
public:
  shelf_type() : book_parser_(nullptr), manual_parser_(nullptr), volume_parser_(nullptr) {}
  ~shelf_type() override = default;

  // Not owned; p must outlive every parse that uses this skeleton.
  void book_parser(zemro::cxx::parser::parser<X1, char>& p) {
    book_parser_ = &p;
  }

  void manual_parser(zemro::cxx::parser::parser<X2, char>& p) {
    manual_parser_ = &p;
  }

  void volume_parser(zemro::cxx::parser::parser<X3, char>& p) {
    volume_parser_ = &p;
  }

  const zemro::cxx::parser::validating::content_model<char>* _content_model() const override {
    return &_model;
  }

  bool _start_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::validating::complex_content<char>;

    if (base::_start_element_impl(ns, n))
      return true;

    if (n == "book" && ns == "urn:example:tables") {
      this->context_.top().parser_ = book_parser_;
      if (book_parser_ != nullptr)
        book_parser_->pre();
      return true;
    }

    if (n == "manual" && ns == "urn:example:tables") {
      this->context_.top().parser_ = manual_parser_;
      if (manual_parser_ != nullptr)
        manual_parser_->pre();
      return true;
    }

    if (n == "volume" && ns == "urn:example:tables") {
      this->context_.top().parser_ = volume_parser_;
      if (volume_parser_ != nullptr)
        volume_parser_->pre();
      return true;
    }

    return false;
  }

  bool _end_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n) override {
    using base = zemro::cxx::parser::validating::complex_content<char>;

    if (base::_end_element_impl(ns, n))
      return true;

    if (n == "book" && ns == "urn:example:tables") {
      if (book_parser_ != nullptr)
        this->_zemro_call_glue_book(book_parser_);
      return true;
    }

    if (n == "manual" && ns == "urn:example:tables") {
      if (manual_parser_ != nullptr)
        this->_zemro_call_glue_manual(manual_parser_);
      return true;
    }

    if (n == "volume" && ns == "urn:example:tables") {
      if (volume_parser_ != nullptr)
        this->_zemro_call_glue_volume(volume_parser_);
      return true;
    }

    return false;
  }

protected:
  zemro::cxx::parser::parser<X1, char>* book_parser_;
  zemro::cxx::parser::parser<X2, char>* manual_parser_;
  zemro::cxx::parser::parser<X3, char>* volume_parser_;
};

} // namespace _zemro_shelf_type

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the anonymous type of element 'shelf'.
// X: the element's own value, which post() returns
// X1: book (book)
// X2: manual (manual)
// X3: volume (volume)
template <typename X = void,
          typename X1 = void,
          typename X2 = void,
          typename X3 = void>
class shelf_type : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_shelf_type::shelf_type<X1, X2, X3> {
public:
  ~shelf_type() override = default;
};

} // namespace tables

// The global elements of the schemas, which a document may have as its root.
namespace _zemro_elements_tables_skeleton_hxx {

inline constexpr zemro::cxx::parser::validating::element_entry<char> _e0 = {
    "shelf", 5, "urn:example:tables", 18, 0,
    {"", 0, "", 0}};
inline const zemro::cxx::parser::validating::element_registration<char> _e0_registered{_e0};
inline constexpr zemro::cxx::parser::validating::element_entry<char> _e1 = {
    "title", 5, "urn:example:tables", 18, 1,
    {"string", 6, "http://www.w3.org/2001/XMLSchema", 32}};
inline const zemro::cxx::parser::validating::element_registration<char> _e1_registered{_e1};

} // namespace _zemro_elements_tables_skeleton_hxx


namespace tables {

// The document front of the root element {urn:example:tables}shelf: parses
// documents whose root is shelf with a parser implementing the skeleton of its
// type, shelf_type, as the root's parser; parse() returns that parser's post().
// D is the binding's document, by default the Xerces-C one (include
// <cxx/parser/xerces/document.hxx>), or zemro::cxx::parser::expat::document
// (include <cxx/parser/expat/document.hxx>).
template <typename X = void,
          template <typename, typename> class D =
              zemro::cxx::parser::xerces::document>
class shelf_document : public D<X, char> {
public:
  template <typename... Xn>
  explicit shelf_document(::tables::shelf_type<X, Xn...>& root)
      : D<X, char>(root, root_namespace(), root_name()) {}

  static const char* root_namespace() { return "urn:example:tables"; }
  static const char* root_name() { return "shelf"; }
};

} // namespace tables

// The parsers objects: their defaults and the skeletons of the types they
// reach.
#include <utility>

#include <cxx/parser/non-validating/xml-schema.hxx>
#include <cxx/parser/parser-slot.hxx>

namespace tables {

// The parsers of every type that a document of the root element
// {urn:example:tables}shelf reaches, wired to one another: a default for each
// (the value parser of a simple type, a skeleton that does nothing for a
// complex one) unless you give your own implementation with the setter that the
// type's name names. A complex type whose own value is not void has no default:
// parse() fails, naming it, until you give one. D is the binding's document, as
// for shelf_document.
template <template <typename, typename> class D =
              zemro::cxx::parser::xerces::document>
class shelf_parsers {
public:
  // Your implementation of a type in place of its default; not owned, it
  // must outlive every parse.

  // The anonymous type of element 'shelf'.
  void shelf_type(::tables::shelf_type<void, void, void, void>& p) {
    _zemro_slot_shelf_type.use(p);
  }

  // The type 'book'.
  void book(::tables::book<void, std::string, std::string, std::string, std::string, int, zemro::cxx::parser::g_year, std::string, std::string, void, bool>& p) {
    _zemro_slot_book.use(p);
  }

  // The type 'manual'.
  void manual(::tables::manual<void, std::string, std::string, std::string, std::string, int, zemro::cxx::parser::g_year, std::string, std::string, void, bool, std::string, std::string, std::string, std::string, std::string, std::string, std::string, std::string, std::string, int>& p) {
    _zemro_slot_manual.use(p);
  }

  // The type 'volume'.
  void volume(::tables::volume<void, std::string, std::string, std::string, std::string, int, zemro::cxx::parser::g_year, std::string, std::string, void, bool>& p) {
    _zemro_slot_volume.use(p);
  }

  // The built-in types that xml_schema::string reads, such as xs:string.
  void string(zemro::cxx::parser::parser<std::string, char>& p) {
    _zemro_slot_string.use(p);
  }

  // The built-in types that xml_schema::int_ reads, such as xs:int.
  void int_(zemro::cxx::parser::parser<int, char>& p) {
    _zemro_slot_int_.use(p);
  }

  // The built-in types that xml_schema::g_year reads, such as xs:gYear.
  void g_year(zemro::cxx::parser::parser<zemro::cxx::parser::g_year, char>& p) {
    _zemro_slot_g_year.use(p);
  }

  // The built-in types that xml_schema::boolean reads, such as xs:boolean.
  void boolean(zemro::cxx::parser::parser<bool, char>& p) {
    _zemro_slot_boolean.use(p);
  }

  // Wires every parser, yours included, into the skeletons that take it and
  // parses with the arguments of shelf_document<void, D>::parse(), returning
  // what it returns.
  template <typename... _zemro_a>
  void parse(_zemro_a&&... a) {
    _zemro_slot_shelf_type.get().book_parser(_zemro_slot_book.get());
    _zemro_slot_shelf_type.get().manual_parser(_zemro_slot_manual.get());
    _zemro_slot_shelf_type.get().volume_parser(_zemro_slot_volume.get());
    _zemro_slot_book.get().title_parser(_zemro_slot_string.get());
    _zemro_slot_book.get().title1_parser(_zemro_slot_string.get());
    _zemro_slot_book.get().ab_parser(_zemro_slot_string.get());
    _zemro_slot_book.get().ba_parser(_zemro_slot_string.get());
    _zemro_slot_book.get().pages_parser(_zemro_slot_int_.get());
    _zemro_slot_book.get().year_parser(_zemro_slot_g_year.get());
    _zemro_slot_book.get().isbn_parser(_zemro_slot_string.get());
    _zemro_slot_book.get().note_parser(_zemro_slot_string.get());
    _zemro_slot_book.get().part_parser(_zemro_slot_book.get());
    _zemro_slot_book.get().z_parser(_zemro_slot_boolean.get());
    _zemro_slot_manual.get().title_parser(_zemro_slot_string.get());
    _zemro_slot_manual.get().title1_parser(_zemro_slot_string.get());
    _zemro_slot_manual.get().ab_parser(_zemro_slot_string.get());
    _zemro_slot_manual.get().ba_parser(_zemro_slot_string.get());
    _zemro_slot_manual.get().pages_parser(_zemro_slot_int_.get());
    _zemro_slot_manual.get().year_parser(_zemro_slot_g_year.get());
    _zemro_slot_manual.get().isbn_parser(_zemro_slot_string.get());
    _zemro_slot_manual.get().note_parser(_zemro_slot_string.get());
    _zemro_slot_manual.get().part_parser(_zemro_slot_book.get());
    _zemro_slot_manual.get().z_parser(_zemro_slot_boolean.get());
    _zemro_slot_manual.get().c1_parser(_zemro_slot_string.get());
    _zemro_slot_manual.get().c2_parser(_zemro_slot_string.get());
    _zemro_slot_manual.get().c3_parser(_zemro_slot_string.get());
    _zemro_slot_manual.get().c4_parser(_zemro_slot_string.get());
    _zemro_slot_manual.get().c5_parser(_zemro_slot_string.get());
    _zemro_slot_manual.get().c6_parser(_zemro_slot_string.get());
    _zemro_slot_manual.get().c7_parser(_zemro_slot_string.get());
    _zemro_slot_manual.get().c8_parser(_zemro_slot_string.get());
    _zemro_slot_manual.get().c9_parser(_zemro_slot_string.get());
    _zemro_slot_manual.get().c10_parser(_zemro_slot_int_.get());
    _zemro_slot_volume.get().title_parser(_zemro_slot_string.get());
    _zemro_slot_volume.get().title1_parser(_zemro_slot_string.get());
    _zemro_slot_volume.get().ab_parser(_zemro_slot_string.get());
    _zemro_slot_volume.get().ba_parser(_zemro_slot_string.get());
    _zemro_slot_volume.get().pages_parser(_zemro_slot_int_.get());
    _zemro_slot_volume.get().year_parser(_zemro_slot_g_year.get());
    _zemro_slot_volume.get().isbn_parser(_zemro_slot_string.get());
    _zemro_slot_volume.get().note_parser(_zemro_slot_string.get());
    _zemro_slot_volume.get().part_parser(_zemro_slot_book.get());
    _zemro_slot_volume.get().z_parser(_zemro_slot_boolean.get());
    ::tables::shelf_document<void, D> doc(_zemro_slot_shelf_type.get());
    return doc.parse(std::forward<_zemro_a>(a)...);
  }

private:
  zemro::cxx::parser::parser_slot<::tables::shelf_type<void, void, void, void>> _zemro_slot_shelf_type;
  zemro::cxx::parser::parser_slot<::tables::book<void, std::string, std::string, std::string, std::string, int, zemro::cxx::parser::g_year, std::string, std::string, void, bool>> _zemro_slot_book;
  zemro::cxx::parser::parser_slot<::tables::manual<void, std::string, std::string, std::string, std::string, int, zemro::cxx::parser::g_year, std::string, std::string, void, bool, std::string, std::string, std::string, std::string, std::string, std::string, std::string, std::string, std::string, int>> _zemro_slot_manual;
  zemro::cxx::parser::parser_slot<::tables::volume<void, std::string, std::string, std::string, std::string, int, zemro::cxx::parser::g_year, std::string, std::string, void, bool>> _zemro_slot_volume;
  zemro::cxx::parser::parser_slot<zemro::cxx::parser::parser<std::string, char>, ::xml_schema::string> _zemro_slot_string;
  zemro::cxx::parser::parser_slot<zemro::cxx::parser::parser<int, char>, ::xml_schema::int_> _zemro_slot_int_;
  zemro::cxx::parser::parser_slot<zemro::cxx::parser::parser<zemro::cxx::parser::g_year, char>, ::xml_schema::g_year> _zemro_slot_g_year;
  zemro::cxx::parser::parser_slot<zemro::cxx::parser::parser<bool, char>, ::xml_schema::boolean> _zemro_slot_boolean;
};

} // namespace tables

#endif // ZEMRO_SKEL_TABLES_SKELETON_HXX
