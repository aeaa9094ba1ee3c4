#ifndef ZEMRO_CXX_PARSER_LIMITS_HXX
#define ZEMRO_CXX_PARSER_LIMITS_HXX

#include <cstddef>

namespace zemro {
namespace cxx {
namespace parser {

// The limits both bindings enforce unless a parse's properties say
// otherwise, the same on each so that a document accepted by one is
// accepted by the other.

// Nesting depth a parse allows. The XML libraries' cost per element grows
// with the depth, so a document nested far deeper would take minutes;
// ordinary documents stay well below.
constexpr std::size_t default_max_depth = 10000;

// How many times the document's size the text that entity expansion makes
// may grow, once past the threshold below. A double: it holds exactly both
// the whole factors the Xerces-C binding's budget multiplies by and any
// fraction that Expat's own protection (which takes a float) is given.
constexpr double default_max_amplification = 100.0;

// Expanded text below this many bytes never counts as amplified.
constexpr std::size_t default_amplification_threshold = std::size_t{8} << 20;

} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_LIMITS_HXX
