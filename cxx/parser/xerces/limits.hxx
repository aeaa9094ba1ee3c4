#ifndef ZEMRO_CXX_PARSER_XERCES_LIMITS_HXX
#define ZEMRO_CXX_PARSER_XERCES_LIMITS_HXX

#include <cstddef>

#include <cxx/parser/limits.hxx>

namespace zemro {
namespace cxx {
namespace parser {
namespace xerces {

// Nesting depth a parse allows unless its properties say otherwise: the
// one both bindings share.
using zemro::cxx::parser::default_max_depth;

// Entity expansions one parse may make, in the document and in every schema
// it loads, wherever they occur. Ordinary documents stay far below it; a
// bomb of small entities is stopped with a diagnostic.
constexpr std::size_t entity_expansion_limit = 100000;

// How much larger than the document the text it reports, and the memory
// the XML library takes for it, may grow once past the thresholds below:
// expanded entities are what makes them grow beyond the document's size.
// The factor both bindings share, under the name it had here, as a whole
// number.
constexpr std::size_t entity_amplification_limit =
    static_cast<std::size_t>(default_max_amplification);

// Bytes one network fetch (a schema named by URL) may bring unless the
// parse properties say otherwise; the body is held in memory until the
// schema is read. Real schemas are far smaller.
constexpr std::size_t default_max_fetch_size = std::size_t{64} << 20;

// Text and memory below these never count as amplified; the text's is the
// threshold both bindings share.
constexpr std::size_t amplification_text_threshold =
    default_amplification_threshold;
constexpr std::size_t amplification_memory_threshold = std::size_t{64} << 20;

} // namespace xerces
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_XERCES_LIMITS_HXX
