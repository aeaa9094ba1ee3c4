#ifndef ZEMRO_CXX_PARSER_NON_VALIDATING_STRING_FAMILY_HXX
#define ZEMRO_CXX_PARSER_NON_VALIDATING_STRING_FAMILY_HXX

#include <string>

#include <cxx/parser/non-validating/binary.hxx>
#include <cxx/parser/non-validating/value-parser.hxx>
#include <cxx/parser/non-validating/xml-names.hxx>

namespace zemro {
namespace cxx {
namespace parser {
namespace non_validating {

// The types derived from string, and anyURI: the name the errors report,
// the whitespace rule and the check of the text after it.
namespace string_types {

struct normalized_string {
  static constexpr const char* name = "normalizedString";
  static constexpr whitespace rule = whitespace::replace;
  template <typename C>
  static bool valid(const C*, const C*) {
    return true;
  }
};

struct token {
  static constexpr const char* name = "token";
  static constexpr whitespace rule = whitespace::collapse;
  template <typename C>
  static bool valid(const C*, const C*) {
    return true;
  }
};

// Letters, then groups of a '-' and letters or digits, each of 1 to 8.
struct language {
  static constexpr const char* name = "language";
  static constexpr whitespace rule = whitespace::collapse;
  template <typename C>
  static bool valid(const C* b, const C* e) {
    bool first = true;
    while (true) {
      const C* s = b;
      while (b != e && ((*b >= C('a') && *b <= C('z')) ||
                        (*b >= C('A') && *b <= C('Z')) ||
                        (!first && *b >= C('0') && *b <= C('9'))))
        ++b;
      if (b == s || b - s > 8)
        return false;
      if (b == e)
        return true;
      if (*b++ != C('-'))
        return false;
      first = false;
    }
  }
};

struct xml_name {
  static constexpr const char* name = "Name";
  static constexpr whitespace rule = whitespace::collapse;
  template <typename C>
  static bool valid(const C* b, const C* e) {
    return is_xml_name(b, e);
  }
};

// NCName and the types derived from it, which differ in name only.
struct ncname_text {
  static constexpr whitespace rule = whitespace::collapse;
  template <typename C>
  static bool valid(const C* b, const C* e) {
    return is_xml_ncname(b, e);
  }
};

struct ncname : ncname_text {
  static constexpr const char* name = "NCName";
};

struct id : ncname_text {
  static constexpr const char* name = "ID";
};

struct idref : ncname_text {
  static constexpr const char* name = "IDREF";
};

struct entity : ncname_text {
  static constexpr const char* name = "ENTITY";
};

struct nmtoken {
  static constexpr const char* name = "NMTOKEN";
  static constexpr whitespace rule = whitespace::collapse;
  template <typename C>
  static bool valid(const C* b, const C* e) {
    return is_xml_nmtoken(b, e);
  }
};

// A URI reference once the characters a URI cannot hold are escaped, as
// the XML Schema rules for anyURI do: every text is one except where a
// scheme is malformed or empty, nothing follows the scheme, a '%' does not
// start an escape of two hexadecimal digits, or a second '#' appears.
struct any_uri {
  static constexpr const char* name = "anyURI";
  static constexpr whitespace rule = whitespace::collapse;
  template <typename C>
  static bool valid(const C* b, const C* e) {
    const C* p = b;
    while (p != e && *p != C(':') && *p != C('/') && *p != C('?') &&
           *p != C('#'))
      ++p;
    if (p != e && *p == C(':')) {
      if (p == b || !ascii_letter(*b))
        return false;
      for (const C* s = b + 1; s != p; ++s)
        if (!ascii_letter(*s) && !(*s >= C('0') && *s <= C('9')) &&
            *s != C('+') && *s != C('-') && *s != C('.'))
          return false;
      if (p + 1 == e || p[1] == C('#'))
        return false;
    }
    bool fragment = false;
    for (p = b; p != e; ++p) {
      if (*p == C('#')) {
        if (fragment)
          return false;
        fragment = true;
      } else if (*p == C('%')) {
        if (e - p < 3 || hex_digit(p[1]) < 0 || hex_digit(p[2]) < 0)
          return false;
      }
    }
    return true;
  }

  template <typename C>
  static bool ascii_letter(C c) {
    return (c >= C('a') && c <= C('z')) || (c >= C('A') && c <= C('Z'));
  }
};

} // namespace string_types

// Parser for one of the string types above; the value is the text after
// the type's whitespace rule.
template <typename S, typename C>
class string_parser : public value_parser<std::basic_string<C>, C> {
public:
  string_parser() : value_parser<std::basic_string<C>, C>(S::name, S::rule) {}
  ~string_parser() override = default;

  // Hands the buffer over, as string does.
  std::basic_string<C> post() override {
    const std::basic_string<C>& t = this->text();
    if (!S::valid(t.data(), t.data() + t.size()))
      this->invalid();
    return this->take_text();
  }
};

// The parsers of the string types, one class per type.
template <typename C>
class normalized_string
    : public string_parser<string_types::normalized_string, C> {};

template <typename C>
class token : public string_parser<string_types::token, C> {};

template <typename C>
class language : public string_parser<string_types::language, C> {};

template <typename C>
class name : public string_parser<string_types::xml_name, C> {};

template <typename C>
class ncname : public string_parser<string_types::ncname, C> {};

template <typename C>
class id : public string_parser<string_types::id, C> {};

template <typename C>
class idref : public string_parser<string_types::idref, C> {};

template <typename C>
class entity : public string_parser<string_types::entity, C> {};

template <typename C>
class nmtoken : public string_parser<string_types::nmtoken, C> {};

template <typename C>
class any_uri : public string_parser<string_types::any_uri, C> {};

} // namespace non_validating
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_NON_VALIDATING_STRING_FAMILY_HXX
