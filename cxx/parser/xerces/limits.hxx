#ifndef ZEMRO_CXX_PARSER_XERCES_LIMITS_HXX
#define ZEMRO_CXX_PARSER_XERCES_LIMITS_HXX

#include <cstddef>

namespace zemro {
namespace cxx {
namespace parser {
namespace xerces {

// Nesting depth a parse allows unless its properties say otherwise. The XML
// library's cost per element grows with the depth, so a document nested
// far deeper would take minutes; ordinary documents stay well below.
constexpr std::size_t default_max_depth = 10000;

} // namespace xerces
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_XERCES_LIMITS_HXX
