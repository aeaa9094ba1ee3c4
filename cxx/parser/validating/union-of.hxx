#ifndef ZEMRO_CXX_PARSER_VALIDATING_UNION_OF_HXX
#define ZEMRO_CXX_PARSER_VALIDATING_UNION_OF_HXX

#include <string>
#include <tuple>
#include <utility>

#include <cxx/parser/invalid-value.hxx>
#include <cxx/parser/non-validating/attribute-value.hxx>
#include <cxx/parser/non-validating/value-parser.hxx>
#include <cxx/parser/ro-string.hxx>
#include <cxx/parser/validating/facet-violation.hxx>

namespace zemro {
namespace cxx {
namespace parser {
namespace validating {

// Value parser for a union type: the text, as delivered, is offered to the
// member types' parsers in the order the schema lists them, and the first
// that reads it (its own whitespace rule and facets included) takes it.
// The value is the text, as a union's value has always been here; a text
// no member reads throws facet_violation with the union's name.
template <typename... Members>
class union_of : public non_validating::value_parser<std::string, char> {
public:
  explicit union_of(const char* type)
      : non_validating::value_parser<std::string, char>(
            type, non_validating::whitespace::preserve) {}

  ~union_of() override = default;

  std::string post() override {
    if (!accepts(std::index_sequence_for<Members...>()))
      throw facet_violation<char>(this->type_name(), this->text(),
                                  "is a value of none of its member types");
    return this->take_text();
  }

  void _reset() override {
    non_validating::value_parser<std::string, char>::_reset();
    std::apply([](auto&... m) { (m._reset(), ...); }, members_);
  }

private:
  template <std::size_t... I>
  bool accepts(std::index_sequence<I...>) {
    return (accepted_by(std::get<I>(members_)) || ...);
  }

  template <typename P>
  bool accepted_by(P& p) {
    try {
      non_validating::attribute_value(p, ro_string<char>(this->text()));
      return true;
    } catch (const invalid_value<char>&) {
      p._reset();
      return false;
    }
  }

  std::tuple<Members...> members_;
};

} // namespace validating
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_VALIDATING_UNION_OF_HXX
