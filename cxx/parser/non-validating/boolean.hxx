#ifndef ZEMRO_CXX_PARSER_NON_VALIDATING_BOOLEAN_HXX
#define ZEMRO_CXX_PARSER_NON_VALIDATING_BOOLEAN_HXX

#include <cstddef>
#include <string>

#include <cxx/parser/non-validating/value-parser.hxx>

namespace zemro {
namespace cxx {
namespace parser {
namespace non_validating {

// Reads [b, e) as a boolean: "true" or "1", "false" or "0"; nothing else,
// in particular no other case.
template <typename C>
bool read_boolean(const C* b, const C* e, bool& v) {
  std::size_t n = static_cast<std::size_t>(e - b);
  if (n == 1 && (b[0] == C('1') || b[0] == C('0'))) {
    v = b[0] == C('1');
    return true;
  }
  if (n == 4 && b[0] == C('t') && b[1] == C('r') && b[2] == C('u') &&
      b[3] == C('e')) {
    v = true;
    return true;
  }
  if (n == 5 && b[0] == C('f') && b[1] == C('a') && b[2] == C('l') &&
      b[3] == C('s') && b[4] == C('e')) {
    v = false;
    return true;
  }
  return false;
}

// Parser for boolean: the forms of read_boolean, whitespace collapsed.
template <typename C>
class boolean : public value_parser<bool, C> {
public:
  boolean() : value_parser<bool, C>("boolean", whitespace::collapse) {}
  ~boolean() override = default;

  bool post() override {
    const std::basic_string<C>& t = this->text();
    bool v = false;
    if (!read_boolean(t.data(), t.data() + t.size(), v))
      this->invalid();
    return v;
  }
};

} // namespace non_validating
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_NON_VALIDATING_BOOLEAN_HXX
