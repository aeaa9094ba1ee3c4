#ifndef ZEMRO_CXX_PARSER_NON_VALIDATING_INTEGERS_HXX
#define ZEMRO_CXX_PARSER_NON_VALIDATING_INTEGERS_HXX

#include <climits>
#include <cstddef>

#include <cxx/parser/non-validating/value-parser.hxx>

namespace zemro {
namespace cxx {
namespace parser {
namespace non_validating {

// One end of an integer type's range: a sign and a magnitude, so that every
// bound from -2^63 to 2^64 - 1 is exact.
struct integer_bound {
  bool negative_;
  unsigned long long magnitude_;
};

// The XML Schema integer types: the name the errors report, the C++ value
// type and the range. integer and its unbounded relatives have no range of
// their own; theirs is that of long long, and a value beyond it is an error
// of the type, never wrapped.
namespace integer_types {

constexpr unsigned long long llong_magnitude = 9223372036854775808ull;

#define ZEMRO_CXX_INTEGER_TYPE(id, xsd, value_type, lo_neg, lo, hi_neg, hi)    \
  struct id {                                                                  \
    using type = value_type;                                                   \
    static constexpr const char* name = xsd;                                   \
    static constexpr integer_bound min = {lo_neg, lo};                         \
    static constexpr integer_bound max = {hi_neg, hi};                         \
  };

ZEMRO_CXX_INTEGER_TYPE(byte, "byte", signed char, true, 128u, false, 127u)
ZEMRO_CXX_INTEGER_TYPE(unsigned_byte, "unsignedByte", unsigned char, false, 0u,
                       false, 255u)
ZEMRO_CXX_INTEGER_TYPE(short_, "short", short, true, 32768u, false, 32767u)
ZEMRO_CXX_INTEGER_TYPE(unsigned_short, "unsignedShort", unsigned short, false,
                       0u, false, 65535u)
ZEMRO_CXX_INTEGER_TYPE(int_, "int", int, true, 2147483648u, false, 2147483647u)
ZEMRO_CXX_INTEGER_TYPE(unsigned_int, "unsignedInt", unsigned int, false, 0u,
                       false, 4294967295u)
ZEMRO_CXX_INTEGER_TYPE(long_, "long", long long, true, llong_magnitude, false,
                       llong_magnitude - 1)
ZEMRO_CXX_INTEGER_TYPE(unsigned_long, "unsignedLong", unsigned long long, false,
                       0u, false, ULLONG_MAX)
ZEMRO_CXX_INTEGER_TYPE(integer, "integer", long long, true, llong_magnitude,
                       false, llong_magnitude - 1)
ZEMRO_CXX_INTEGER_TYPE(non_positive_integer, "nonPositiveInteger", long long,
                       true, llong_magnitude, false, 0u)
ZEMRO_CXX_INTEGER_TYPE(negative_integer, "negativeInteger", long long, true,
                       llong_magnitude, true, 1u)
ZEMRO_CXX_INTEGER_TYPE(non_negative_integer, "nonNegativeInteger", long long,
                       false, 0u, false, llong_magnitude - 1)
ZEMRO_CXX_INTEGER_TYPE(positive_integer, "positiveInteger", long long, false,
                       1u, false, llong_magnitude - 1)

#undef ZEMRO_CXX_INTEGER_TYPE

} // namespace integer_types

// Reads [b, e) as an optional sign and one or more decimal digits into a
// sign and a magnitude; false for any other text and for a magnitude beyond
// 2^64 - 1. Minus zero reads as zero.
template <typename C>
bool read_integer(const C* b, const C* e, integer_bound& v) {
  v.negative_ = false;
  v.magnitude_ = 0;
  if (b != e && (*b == C('-') || *b == C('+')))
    v.negative_ = *b++ == C('-');
  if (b == e)
    return false;
  for (; b != e; ++b) {
    if (*b < C('0') || *b > C('9'))
      return false;
    unsigned long long d = static_cast<unsigned long long>(*b - C('0'));
    if (v.magnitude_ > (ULLONG_MAX - d) / 10)
      return false;
    v.magnitude_ = v.magnitude_ * 10 + d;
  }
  if (v.magnitude_ == 0)
    v.negative_ = false;
  return true;
}

constexpr bool integer_less(const integer_bound& a, const integer_bound& b) {
  return a.negative_ != b.negative_
             ? a.negative_
             : (a.negative_ ? a.magnitude_ > b.magnitude_
                            : a.magnitude_ < b.magnitude_);
}

// Parser for one of the integer types above (integer_types::int_ and so
// on): an optional sign and decimal digits, leading zeros allowed,
// whitespace collapsed; no other character, no empty text, nothing outside
// the type's range.
template <typename I, typename C>
class integer_parser : public value_parser<typename I::type, C> {
public:
  using value_type = typename I::type;

  integer_parser()
      : value_parser<value_type, C>(I::name, whitespace::collapse) {}
  ~integer_parser() override = default;

  value_type post() override {
    const std::basic_string<C>& t = this->text();
    integer_bound v;
    if (!read_integer(t.data(), t.data() + t.size(), v) ||
        integer_less(v, I::min) || integer_less(I::max, v))
      this->invalid();
    if (!v.negative_)
      return static_cast<value_type>(v.magnitude_);
    // -(m - 1) - 1 stays within the signed type even for its minimum.
    return static_cast<value_type>(-static_cast<long long>(v.magnitude_ - 1) -
                                   1);
  }
};

// The parsers of the integer types, one class per type.
template <typename C>
class byte : public integer_parser<integer_types::byte, C> {};

template <typename C>
class unsigned_byte : public integer_parser<integer_types::unsigned_byte, C> {};

template <typename C>
class short_ : public integer_parser<integer_types::short_, C> {};

template <typename C>
class unsigned_short : public integer_parser<integer_types::unsigned_short, C> {
};

template <typename C>
class int_ : public integer_parser<integer_types::int_, C> {};

template <typename C>
class unsigned_int : public integer_parser<integer_types::unsigned_int, C> {};

template <typename C>
class long_ : public integer_parser<integer_types::long_, C> {};

template <typename C>
class unsigned_long : public integer_parser<integer_types::unsigned_long, C> {};

template <typename C>
class integer : public integer_parser<integer_types::integer, C> {};

template <typename C>
class non_positive_integer
    : public integer_parser<integer_types::non_positive_integer, C> {};

template <typename C>
class negative_integer
    : public integer_parser<integer_types::negative_integer, C> {};

template <typename C>
class non_negative_integer
    : public integer_parser<integer_types::non_negative_integer, C> {};

template <typename C>
class positive_integer
    : public integer_parser<integer_types::positive_integer, C> {};

} // namespace non_validating
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_NON_VALIDATING_INTEGERS_HXX
