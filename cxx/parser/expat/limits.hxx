#ifndef ZEMRO_CXX_PARSER_EXPAT_LIMITS_HXX
#define ZEMRO_CXX_PARSER_EXPAT_LIMITS_HXX

#include <cstddef>

namespace zemro {
namespace cxx {
namespace parser {
namespace expat {

// Nesting depth a parse allows unless its properties say otherwise; the
// same as through the Xerces-C binding, so a document accepted by one is
// accepted by the other.
constexpr std::size_t default_max_depth = 10000;

// How much larger than the document the text that entity expansion makes
// may grow, once past the threshold below. Expat's own protection against
// entity amplification enforces both.
constexpr float default_max_amplification = 100.0F;

// Expanded text below this never counts as amplified.
constexpr unsigned long long default_amplification_threshold = 8ULL << 20;

// Bytes read and handed to Expat at a time, whatever the document's size.
constexpr std::size_t chunk_size = std::size_t{64} << 10;

} // namespace expat
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_EXPAT_LIMITS_HXX
