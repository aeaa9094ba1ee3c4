#ifndef ZEMRO_CXX_PARSER_VALIDATING_VALUE_ORDER_HXX
#define ZEMRO_CXX_PARSER_VALIDATING_VALUE_ORDER_HXX

#include <cmath>
#include <cstddef>
#include <type_traits>
#include <vector>

#include <cxx/parser/decimal.hxx>
#include <cxx/parser/validating/date-time-order.hxx>
#include <cxx/parser/validating/duration-order.hxx>
#include <cxx/parser/validating/ordering.hxx>

namespace zemro {
namespace cxx {
namespace parser {
namespace validating {

// The order of the values of each type that facets compare: those of
// dates and durations come from their own headers.

// Integers in the order of their values.
template <typename T>
std::enable_if_t<std::is_integral<T>::value, ordering> order(T a, T b) {
  return ordering_of(a < b ? -1 : (b < a ? 1 : 0));
}

// float and double: NaN equals itself and stands in no order with any
// other value, so an enumeration may list it but no bound admits it.
template <typename T>
std::enable_if_t<std::is_floating_point<T>::value, ordering> order(T a, T b) {
  if (std::isnan(a) || std::isnan(b))
    return std::isnan(a) && std::isnan(b) ? ordering::equal
                                          : ordering::unordered;
  return ordering_of(a < b ? -1 : (b < a ? 1 : 0));
}

// Decimals exactly, every digit compared.
inline ordering order(const decimal& a, const decimal& b) {
  return ordering_of(compare(a, b));
}

// Any other type (strings, binary data, QNames, booleans) has equality
// only, which is all an enumeration needs.
template <typename T>
std::enable_if_t<!std::is_arithmetic<T>::value, ordering> order(const T& a,
                                                                const T& b) {
  return a == b ? ordering::equal : ordering::unordered;
}

// Lists are equal when their items are, item by item in the items' value
// space; they have no order.
template <typename T>
ordering order(const std::vector<T>& a, const std::vector<T>& b) {
  if (a.size() != b.size())
    return ordering::unordered;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (order(static_cast<const T&>(a[i]), static_cast<const T&>(b[i])) !=
        ordering::equal)
      return ordering::unordered;
  }
  return ordering::equal;
}

} // namespace validating
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_VALIDATING_VALUE_ORDER_HXX
