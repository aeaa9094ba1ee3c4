#ifndef ZEMRO_SKEL_ATTRIBUTES_SKELETON_HXX
#define ZEMRO_SKEL_ATTRIBUTES_SKELETON_HXX

// Parser skeletons for the complex types of attributes.xsd, written by
// zemro-skel; derive from them rather than edit them.

#include <ostream>
#include <string>
#include <vector>

#include <cxx/parser/non-validating/attribute-value.hxx>
#include <cxx/parser/non-validating/name-table.hxx>
#include <cxx/parser/non-validating/parser.hxx>
#include <cxx/parser/non-validating/xml-schema.hxx>
#include <cxx/parser/parser.hxx>
#include <cxx/parser/ro-string.hxx>
#include <cxx/parser/xerces/document-fwd.hxx>

#ifndef ZEMRO_ENUM_4size
#define ZEMRO_ENUM_4size

// The values of the enumeration size.
enum class size {
  small,
  large
};

// Reads a value of size: one of the enumeration's texts, whitespace collapsed;
// any other text throws invalid_value.
class size_parser
    : public zemro::cxx::parser::non_validating::enumeration<::size, char> {
public:
  size_parser()
      : enumeration("size",
            zemro::cxx::parser::non_validating::whitespace::collapse,
            _zemro_values) {}

  // The text of v, as the schema gives it.
  static const char* to_string(::size v) {
    switch (v) {
    case ::size::small:
      return "small";
    case ::size::large:
      return "large";
    }
    return "";
  }

private:
  static constexpr zemro::cxx::parser::non_validating::enumerator<::size, char>
      _zemro_values[] = {
          {"large", ::size::large},
          {"small", ::size::small}};
};

// Writes v as its text in the schema.
inline std::ostream& operator<<(std::ostream& o, ::size v) {
  return o << ::size_parser::to_string(v);
}

#endif // ZEMRO_ENUM_4size

namespace _zemro_box_type {

// Callback for the count attribute.
class _zemro_count {
public:
  virtual ~_zemro_count() = default;

  // Called with the value of every count attribute.
  virtual void count(const int&) {}

  void _zemro_call_glue_count(const zemro::cxx::parser::ro_string<char>& v) {
    count(zemro::cxx::parser::non_validating::attribute_value(count_parser_, v));
  }

protected:
  ::xml_schema::int_ count_parser_;
};

// Callback for the open attribute.
class _zemro_open {
public:
  virtual ~_zemro_open() = default;

  // Called with the value of every open attribute.
  virtual void open(const bool&) {}

  void _zemro_call_glue_open(const zemro::cxx::parser::ro_string<char>& v) {
    open(zemro::cxx::parser::non_validating::attribute_value(open_parser_, v));
  }

protected:
  ::xml_schema::boolean open_parser_;
};

// Callback for the size attribute.
class _zemro_size {
public:
  virtual ~_zemro_size() = default;

  // Called with the value of every size attribute.
  virtual void size(const ::size&) {}

  void _zemro_call_glue_size(const zemro::cxx::parser::ro_string<char>& v) {
    size(zemro::cxx::parser::non_validating::attribute_value(size_parser_, v));
  }

protected:
  ::size_parser size_parser_;
};

// Callback for the fill attribute.
class _zemro_fill {
public:
  virtual ~_zemro_fill() = default;

  // Called with the value of every fill attribute.
  virtual void fill(const unsigned char&) {}

  void _zemro_call_glue_fill(const zemro::cxx::parser::ro_string<char>& v) {
    fill(zemro::cxx::parser::non_validating::attribute_value(fill_parser_, v));
  }

protected:
  ::xml_schema::unsigned_byte fill_parser_;
};

// Callback for the numbers attribute.
class _zemro_numbers {
public:
  virtual ~_zemro_numbers() = default;

  // Called with the value of every numbers attribute.
  virtual void numbers(const std::vector<int>&) {}

  void _zemro_call_glue_numbers(const zemro::cxx::parser::ro_string<char>& v) {
    numbers(zemro::cxx::parser::non_validating::attribute_value(numbers_parser_, v));
  }

protected:
  ::xml_schema::list<::xml_schema::int_> numbers_parser_;
};

// Callback for the words attribute.
class _zemro_words {
public:
  virtual ~_zemro_words() = default;

  // Called with the value of every words attribute.
  virtual void words(const std::vector<std::string>&) {}

  void _zemro_call_glue_words(const zemro::cxx::parser::ro_string<char>& v) {
    words(zemro::cxx::parser::non_validating::attribute_value(words_parser_, v));
  }

protected:
  ::xml_schema::nmtokens words_parser_;
};

// Callback for the either attribute.
class _zemro_either {
public:
  virtual ~_zemro_either() = default;

  // Called with the value of every either attribute.
  virtual void either(const std::string&) {}

  void _zemro_call_glue_either(const zemro::cxx::parser::ro_string<char>& v) {
    either(zemro::cxx::parser::non_validating::attribute_value(either_parser_, v));
  }

protected:
  ::xml_schema::string either_parser_;
};

// Callback for the made attribute.
class _zemro_made {
public:
  virtual ~_zemro_made() = default;

  // Called with the value of every made attribute.
  virtual void made(const zemro::cxx::parser::date&) {}

  void _zemro_call_glue_made(const zemro::cxx::parser::ro_string<char>& v) {
    made(zemro::cxx::parser::non_validating::attribute_value(made_parser_, v));
  }

protected:
  ::xml_schema::date made_parser_;
};

// Callback for the price attribute.
class _zemro_price {
public:
  virtual ~_zemro_price() = default;

  // Called with the value of every price attribute.
  virtual void price(const zemro::cxx::parser::decimal&) {}

  void _zemro_call_glue_price(const zemro::cxx::parser::ro_string<char>& v) {
    price(zemro::cxx::parser::non_validating::attribute_value(price_parser_, v));
  }

protected:
  ::xml_schema::decimal price_parser_;
};

// The attributes of the anonymous type of element 'box', as the layer below
// finds them.
inline constexpr zemro::cxx::parser::non_validating::name_entry<char> _attribute_names[] = {
    {"fill", 4, "", 0},
    {"made", 4, "", 0},
    {"open", 4, "", 0},
    {"size", 4, "", 0},
    {"count", 5, "", 0},
    {"price", 5, "", 0},
    {"words", 5, "", 0},
    {"either", 6, "", 0},
    {"numbers", 7, "", 0}};

// Recognises the own children and attributes of the anonymous type of element
// 'box' and hands their values to the callbacks.
class box_type
    : public virtual zemro::cxx::parser::non_validating::complex_content<char>,
      public _zemro_count,
      public _zemro_open,
      public _zemro_size,
      public _zemro_fill,
      public _zemro_numbers,
      public _zemro_words,
      public _zemro_either,
      public _zemro_made,
      public _zemro_price {
public:
  ~box_type() override = default;

  bool _attribute_impl(const zemro::cxx::parser::ro_string<char>& ns,
      const zemro::cxx::parser::ro_string<char>& n,
      const zemro::cxx::parser::ro_string<char>& v) override {
    using base = zemro::cxx::parser::non_validating::complex_content<char>;

    if (base::_attribute_impl(ns, n, v))
      return true;

    switch (zemro::cxx::parser::non_validating::find_name(_attribute_names, ns, n)) {
    case 0:
      this->_zemro_call_glue_fill(v);
      return true;
    case 1:
      this->_zemro_call_glue_made(v);
      return true;
    case 2:
      this->_zemro_call_glue_open(v);
      return true;
    case 3:
      this->_zemro_call_glue_size(v);
      return true;
    case 4:
      this->_zemro_call_glue_count(v);
      return true;
    case 5:
      this->_zemro_call_glue_price(v);
      return true;
    case 6:
      this->_zemro_call_glue_words(v);
      return true;
    case 7:
      this->_zemro_call_glue_either(v);
      return true;
    case 8:
      this->_zemro_call_glue_numbers(v);
      return true;
    }

    return false;
  }
};

} // namespace _zemro_box_type

// The complete skeleton: the typed parser interface for the element's own value
// X joined with the recognition layer of the anonymous type of element 'box'.
// X: the element's own value, which post() returns.
template <typename X = void>
class box_type : public virtual zemro::cxx::parser::parser<X, char>,
    public virtual _zemro_box_type::box_type {
public:
  ~box_type() override = default;
};

// The document front of the root element box: parses documents whose root is
// box with a parser implementing the skeleton of its type, box_type, as the
// root's parser; parse() returns that parser's post(). D is the binding's
// document, by default the Xerces-C one (include
// <cxx/parser/xerces/document.hxx>), or zemro::cxx::parser::expat::document
// (include <cxx/parser/expat/document.hxx>).
template <typename X = void,
          template <typename, typename> class D =
              zemro::cxx::parser::xerces::document>
class box_document : public D<X, char> {
public:
  explicit box_document(::box_type<X>& root)
      : D<X, char>(root, root_namespace(), root_name()) {}

  static const char* root_namespace() { return ""; }
  static const char* root_name() { return "box"; }
};

// The parsers objects: their defaults and the skeletons of the types they
// reach.
#include <utility>

#include <cxx/parser/parser-slot.hxx>

// The parsers of every type that a document of the root element box reaches,
// wired to one another: a default for each (the value parser of a simple type,
// a skeleton that does nothing for a complex one) unless you give your own
// implementation with the setter that the type's name names. A complex type
// whose own value is not void has no default: parse() fails, naming it, until
// you give one. D is the binding's document, as for box_document.
template <template <typename, typename> class D =
              zemro::cxx::parser::xerces::document>
class box_parsers {
public:
  // Your implementation of a type in place of its default; not owned, it
  // must outlive every parse.

  // The anonymous type of element 'box'.
  void box_type(::box_type<void>& p) {
    _zemro_slot_box_type.use(p);
  }

  // Wires every parser, yours included, into the skeletons that take it and
  // parses with the arguments of box_document<void, D>::parse(), returning what
  // it returns.
  template <typename... _zemro_a>
  void parse(_zemro_a&&... a) {
    ::box_document<void, D> doc(_zemro_slot_box_type.get());
    return doc.parse(std::forward<_zemro_a>(a)...);
  }

private:
  zemro::cxx::parser::parser_slot<::box_type<void>> _zemro_slot_box_type;
};

#endif // ZEMRO_SKEL_ATTRIBUTES_SKELETON_HXX
