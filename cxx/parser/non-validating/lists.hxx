#ifndef ZEMRO_CXX_PARSER_NON_VALIDATING_LISTS_HXX
#define ZEMRO_CXX_PARSER_NON_VALIDATING_LISTS_HXX

#include <string>
#include <vector>

#include <cxx/parser/non-validating/value-parser.hxx>
#include <cxx/parser/non-validating/xml-names.hxx>

namespace zemro {
namespace cxx {
namespace parser {
namespace non_validating {

// The list types: items separated by whitespace, at least one, each an
// NMTOKEN (NMTOKENS) or an NCName (IDREFS, ENTITIES).
namespace list_types {

struct nmtokens {
  static constexpr const char* name = "NMTOKENS";
  template <typename C>
  static bool valid(const C* b, const C* e) {
    return is_xml_nmtoken(b, e);
  }
};

struct ncnames {
  template <typename C>
  static bool valid(const C* b, const C* e) {
    return is_xml_ncname(b, e);
  }
};

struct idrefs : ncnames {
  static constexpr const char* name = "IDREFS";
};

struct entities : ncnames {
  static constexpr const char* name = "ENTITIES";
};

} // namespace list_types

// Parser for one of the list types above: the items of the collapsed text,
// each checked by the type's rule; an empty text is no list.
template <typename L, typename C>
class list_parser : public value_parser<std::vector<std::basic_string<C>>, C> {
public:
  using value_type = std::vector<std::basic_string<C>>;

  list_parser() : value_parser<value_type, C>(L::name, whitespace::collapse) {}
  ~list_parser() override = default;

  // Collapsed, the items are separated by single spaces.
  value_type post() override {
    const std::basic_string<C>& t = this->text();
    value_type v;
    const C* p = t.data();
    const C* e = p + t.size();
    if (p == e)
      this->invalid();
    while (true) {
      const C* s = p;
      while (p != e && *p != C(' '))
        ++p;
      if (!L::valid(s, p))
        this->invalid();
      v.emplace_back(s, p);
      if (p == e)
        break;
      ++p;
    }
    return v;
  }
};

// The parsers of the list types, one class per type.
template <typename C>
class nmtokens : public list_parser<list_types::nmtokens, C> {};

template <typename C>
class idrefs : public list_parser<list_types::idrefs, C> {};

template <typename C>
class entities : public list_parser<list_types::entities, C> {};

} // namespace non_validating
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_NON_VALIDATING_LISTS_HXX
