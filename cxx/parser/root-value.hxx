#ifndef ZEMRO_CXX_PARSER_ROOT_VALUE_HXX
#define ZEMRO_CXX_PARSER_ROOT_VALUE_HXX

#include <type_traits>

#include <cxx/parser/parser.hxx>

namespace zemro {
namespace cxx {
namespace parser {

// What a binding's parse() returns once the document is through: the root
// parser's post(), unless the root was nil. A nil root has no value to
// take, so its parser is not asked for one and parse() returns T() instead;
// only a T that cannot be made so still gets the root parser's post().
template <typename T, typename C>
T root_value(parser<T, C>& root, bool nil) {
  if constexpr (std::is_void<T>::value ||
                std::is_default_constructible<T>::value) {
    if (nil)
      return T();
  }
  return root.post();
}

} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_ROOT_VALUE_HXX
