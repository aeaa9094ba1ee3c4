#ifndef ZEMRO_CXX_PARSER_EXPAT_LIMITS_HXX
#define ZEMRO_CXX_PARSER_EXPAT_LIMITS_HXX

#include <cstddef>

#include <cxx/parser/limits.hxx>

namespace zemro {
namespace cxx {
namespace parser {
namespace expat {

// The limits both bindings share (see <cxx/parser/limits.hxx>), under the
// names they have here: the nesting depth a parse allows, and how much
// larger than the document the text that entity expansion makes may grow
// once past the threshold. Expat's own protection against entity
// amplification enforces the last two.
using zemro::cxx::parser::default_amplification_threshold;
using zemro::cxx::parser::default_max_amplification;
using zemro::cxx::parser::default_max_depth;

// Bytes read and handed to Expat at a time, whatever the document's size.
constexpr std::size_t chunk_size = std::size_t{64} << 10;

} // namespace expat
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_EXPAT_LIMITS_HXX
