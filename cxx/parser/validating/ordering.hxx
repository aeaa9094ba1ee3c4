#ifndef ZEMRO_CXX_PARSER_VALIDATING_ORDERING_HXX
#define ZEMRO_CXX_PARSER_VALIDATING_ORDERING_HXX

namespace zemro {
namespace cxx {
namespace parser {
namespace validating {

// How two values of a type compare in its value space: dates with and
// without a time zone, durations of months against days and NaN against
// any number stand in no order.
enum class ordering { less, equal, greater, unordered };

// The ordering of a three-way comparison's result.
inline ordering ordering_of(int r) {
  return r < 0 ? ordering::less : (r > 0 ? ordering::greater : ordering::equal);
}

} // namespace validating
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_VALIDATING_ORDERING_HXX
