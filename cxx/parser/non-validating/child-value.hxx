#ifndef ZEMRO_CXX_PARSER_NON_VALIDATING_CHILD_VALUE_HXX
#define ZEMRO_CXX_PARSER_NON_VALIDATING_CHILD_VALUE_HXX

#include <type_traits>

#include <cxx/parser/parser.hxx>

namespace zemro {
namespace cxx {
namespace parser {
namespace non_validating {

// Ends a child element for a skeleton: takes the value of the child's
// parser p and hands it to the callback f of the skeleton object s. A
// child whose value type is void has a callback without an argument, so
// then p's post() is only called. For use in a skeleton's
// _end_element_impl:
//
//   if (n == "item" && ns.empty()) {
//     if (item_parser_ != nullptr)
//       child_value(*item_parser_, *this, &_zemro_item<X1>::item);
//     return true;
//   }
template <typename T, typename C, typename S, typename F>
void child_value(parser<T, C>& p, S& s, F f) {
  if constexpr (std::is_void<T>::value) {
    p.post();
    (s.*f)();
  } else {
    T v(p.post());
    (s.*f)(v);
  }
}

} // namespace non_validating
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_NON_VALIDATING_CHILD_VALUE_HXX
