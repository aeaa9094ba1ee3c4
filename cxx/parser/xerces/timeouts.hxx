#ifndef ZEMRO_CXX_PARSER_XERCES_TIMEOUTS_HXX
#define ZEMRO_CXX_PARSER_XERCES_TIMEOUTS_HXX

#include <chrono>

namespace zemro {
namespace cxx {
namespace parser {
namespace xerces {

// Bounds of a network fetch (a schema named by URL) unless the parse
// properties say otherwise: the longest wait for a connection, and the
// longest time without a byte once connected. A silent or stalled server
// then ends the parse with a diagnostic instead of holding it.
constexpr std::chrono::milliseconds default_connect_timeout{10000};
constexpr std::chrono::milliseconds default_stall_timeout{30000};

} // namespace xerces
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_XERCES_TIMEOUTS_HXX
