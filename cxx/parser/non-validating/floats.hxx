#ifndef ZEMRO_CXX_PARSER_NON_VALIDATING_FLOATS_HXX
#define ZEMRO_CXX_PARSER_NON_VALIDATING_FLOATS_HXX

#include <charconv>
#include <cstddef>
#include <limits>
#include <string>
#include <system_error>
#include <type_traits>

#include <cxx/parser/non-validating/value-parser.hxx>

namespace zemro {
namespace cxx {
namespace parser {
namespace non_validating {

// True when [b, e) spells the ASCII literal s exactly.
template <typename C>
bool spells(const C* b, const C* e, const char* s) {
  for (; b != e && *s != '\0'; ++b, ++s)
    if (*b != C(*s))
      return false;
  return b == e && *s == '\0';
}

// Reads [b, e) as a float or double of XML Schema: "INF", "-INF", "NaN",
// or an optional sign, decimal digits with at most one '.' (at least one
// digit), and an optional exponent, 'e' or 'E', an optional sign and
// digits. The value is the nearest one of F (std::from_chars, which does
// not depend on the locale); a magnitude too large for F is an infinity of
// the text's sign, one too small a zero of its sign, as IEEE rounding
// gives. narrow is scratch space for character types other than char.
template <typename F, typename C>
bool read_floating(const C* b, const C* e, F& v, std::string& narrow) {
  if (spells(b, e, "INF") || spells(b, e, "-INF")) {
    v = *b == C('-') ? -std::numeric_limits<F>::infinity()
                     : std::numeric_limits<F>::infinity();
    return true;
  }
  if (spells(b, e, "NaN")) {
    v = std::numeric_limits<F>::quiet_NaN();
    return true;
  }

  const C* p = b;
  bool negative = false;
  if (p != e && (*p == C('+') || *p == C('-')))
    negative = *p++ == C('-');

  // The power of ten of the first non-zero digit, without the exponent, to
  // tell an overflow from an underflow.
  long long lead = 0;
  bool nonzero = false;
  std::size_t digits = 0, integer_digits = 0;
  for (; p != e && *p >= C('0') && *p <= C('9'); ++p, ++digits) {
    if (!nonzero && *p != C('0')) {
      nonzero = true;
      lead = 0;
    }
    if (nonzero)
      ++lead;
  }
  integer_digits = digits;
  if (p != e && *p == C('.')) {
    ++p;
    for (; p != e && *p >= C('0') && *p <= C('9'); ++p, ++digits) {
      if (!nonzero && *p != C('0')) {
        nonzero = true;
        lead = -static_cast<long long>(digits - integer_digits);
      }
    }
  }
  if (digits == 0)
    return false;
  long long exponent = 0;
  if (p != e && (*p == C('e') || *p == C('E'))) {
    ++p;
    bool minus = false;
    if (p != e && (*p == C('+') || *p == C('-')))
      minus = *p++ == C('-');
    if (p == e)
      return false;
    for (; p != e; ++p) {
      if (*p < C('0') || *p > C('9'))
        return false;
      if (exponent < 1000000000)
        exponent = exponent * 10 + (*p - C('0'));
    }
    if (minus)
      exponent = -exponent;
  }
  if (p != e)
    return false;

  // from_chars takes no leading '+'; it reads the rest as validated above.
  const C* from = *b == C('+') ? b + 1 : b;
  const char* first;
  const char* last;
  if constexpr (std::is_same<C, char>::value) {
    first = from;
    last = e;
  } else {
    narrow.clear();
    for (const C* q = from; q != e; ++q)
      narrow += static_cast<char>(*q);
    first = narrow.data();
    last = first + narrow.size();
  }
  std::from_chars_result r = std::from_chars(first, last, v);
  if (r.ec == std::errc::result_out_of_range) {
    F m = lead + exponent > 0 ? std::numeric_limits<F>::infinity() : F(0);
    v = negative ? -m : m;
    return true;
  }
  return r.ec == std::errc() && r.ptr == last;
}

// The floating-point types: the name the errors report and the C++ value
// type.
namespace floating_types {

struct float_ {
  using type = float;
  static constexpr const char* name = "float";
};

struct double_ {
  using type = double;
  static constexpr const char* name = "double";
};

} // namespace floating_types

// Parser for one of the floating-point types above: the forms of
// read_floating, whitespace collapsed.
template <typename F, typename C>
class floating_parser : public value_parser<typename F::type, C> {
public:
  using value_type = typename F::type;

  floating_parser()
      : value_parser<value_type, C>(F::name, whitespace::collapse) {}
  ~floating_parser() override = default;

  value_type post() override {
    const std::basic_string<C>& t = this->text();
    value_type v;
    if (!read_floating(t.data(), t.data() + t.size(), v, narrow_))
      this->invalid();
    return v;
  }

private:
  std::string narrow_;
};

// The parsers of the floating-point types, one class per type.
template <typename C>
class float_ : public floating_parser<floating_types::float_, C> {};

template <typename C>
class double_ : public floating_parser<floating_types::double_, C> {};

} // namespace non_validating
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_NON_VALIDATING_FLOATS_HXX
