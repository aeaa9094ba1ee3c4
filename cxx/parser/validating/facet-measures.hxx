#ifndef ZEMRO_CXX_PARSER_VALIDATING_FACET_MEASURES_HXX
#define ZEMRO_CXX_PARSER_VALIDATING_FACET_MEASURES_HXX

#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

#include <cxx/parser/decimal.hxx>

namespace zemro {
namespace cxx {
namespace parser {
namespace validating {

// What the length facets count in a value: characters of a string (code
// points of its UTF-8), octets of binary data, items of a list. Other
// types have no length (QName and NOTATION among them, whose length
// facets XML Schema lets any value meet).
inline std::size_t length_of(const std::string& s) {
  std::size_t n = 0;
  for (char c : s) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
      ++n;
  }
  return n;
}

template <typename T>
std::size_t length_of(const std::vector<T>& v) {
  return v.size();
}

// Whether length_of() measures T.
template <typename T, typename = void>
struct has_length : std::false_type {};
template <typename T>
struct has_length<T, std::void_t<decltype(length_of(std::declval<const T&>()))>>
    : std::true_type {};

// The digits totalDigits and fractionDigits count: those of the value
// without leading zeros before the point or trailing zeros after it
// (0.050 has 2 in all, both after the point).
struct digit_count {
  std::size_t total;
  std::size_t fraction;
};

inline digit_count digits_of(const decimal& d) {
  return {d.integer_digits().size() + d.fraction_digits().size(),
          d.fraction_digits().size()};
}

template <typename T>
std::enable_if_t<std::is_integral<T>::value && !std::is_same<T, bool>::value,
                 digit_count>
digits_of(T v) {
  std::size_t n = 0;
  for (; v != 0; v = static_cast<T>(v / 10))
    ++n;
  return {n, 0};
}

// Whether digits_of() counts T.
template <typename T, typename = void>
struct has_digits : std::false_type {};
template <typename T>
struct has_digits<T, std::void_t<decltype(digits_of(std::declval<const T&>()))>>
    : std::true_type {};

} // namespace validating
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_VALIDATING_FACET_MEASURES_HXX
