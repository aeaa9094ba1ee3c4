#ifndef ZEMRO_CXX_PARSER_NON_VALIDATING_BOOLEAN_HXX
#define ZEMRO_CXX_PARSER_NON_VALIDATING_BOOLEAN_HXX

#include <string>

#include <cxx/parser/non-validating/value-parser.hxx>

namespace zemro {
namespace cxx {
namespace parser {
namespace non_validating {

// Parser for boolean: "true" or "1", "false" or "0", whitespace collapsed;
// nothing else, in particular no other case.
template <typename C>
class boolean : public value_parser<bool, C> {
public:
  boolean() : value_parser<bool, C>("boolean", whitespace::collapse) {}
  ~boolean() override = default;

  bool post() override {
    const std::basic_string<C>& t = this->text();
    if (t.size() == 1 && (t[0] == C('1') || t[0] == C('0')))
      return t[0] == C('1');
    if (t.size() == 4 && t[0] == C('t') && t[1] == C('r') && t[2] == C('u') &&
        t[3] == C('e'))
      return true;
    if (t.size() == 5 && t[0] == C('f') && t[1] == C('a') && t[2] == C('l') &&
        t[3] == C('s') && t[4] == C('e'))
      return false;
    this->invalid();
  }
};

} // namespace non_validating
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_NON_VALIDATING_BOOLEAN_HXX
