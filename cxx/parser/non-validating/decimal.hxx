#ifndef ZEMRO_CXX_PARSER_NON_VALIDATING_DECIMAL_HXX
#define ZEMRO_CXX_PARSER_NON_VALIDATING_DECIMAL_HXX

#include <string>

#include <cxx/parser/decimal.hxx>
#include <cxx/parser/non-validating/value-parser.hxx>

namespace zemro {
namespace cxx {
namespace parser {
namespace non_validating {

// Reads [b, e) as a decimal: an optional sign, decimal digits with at most
// one '.', at least one digit; no exponent, INF or NaN.
template <typename C>
bool read_decimal(const C* b, const C* e, cxx::parser::decimal& v) {
  bool negative = false;
  if (b != e && (*b == C('+') || *b == C('-')))
    negative = *b++ == C('-');
  const C* ie = b;
  while (ie != e && *ie >= C('0') && *ie <= C('9'))
    ++ie;
  const C* fb = ie;
  if (fb != e && *fb == C('.'))
    ++fb;
  const C* fe = fb;
  while (fe != e && *fe >= C('0') && *fe <= C('9'))
    ++fe;
  if (fe != e || (ie == b && fe == fb))
    return false;
  v.assign(negative, b, ie, fb, fe);
  return true;
}

// Parser for decimal, whitespace collapsed; the value keeps every digit.
template <typename C>
class decimal : public value_parser<cxx::parser::decimal, C> {
public:
  decimal()
      : value_parser<cxx::parser::decimal, C>("decimal", whitespace::collapse) {
  }
  ~decimal() override = default;

  cxx::parser::decimal post() override {
    const std::basic_string<C>& t = this->text();
    cxx::parser::decimal v;
    if (!read_decimal(t.data(), t.data() + t.size(), v))
      this->invalid();
    return v;
  }
};

} // namespace non_validating
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_NON_VALIDATING_DECIMAL_HXX
