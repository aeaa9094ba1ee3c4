#ifndef ZEMRO_CXX_PARSER_XERCES_TIMEOUTS_HXX
#define ZEMRO_CXX_PARSER_XERCES_TIMEOUTS_HXX

#include <chrono>

namespace zemro {
namespace cxx {
namespace parser {
namespace xerces {

// Bounds of a network fetch (a schema named by URL) unless the parse
// properties say otherwise: the longest wait for a connection, the longest
// time without a byte once connected, and the longest time for the whole
// fetch. A silent, stalled or trickling server then ends the parse with a
// diagnostic instead of holding it.
constexpr std::chrono::milliseconds default_connect_timeout{10000};
constexpr std::chrono::milliseconds default_stall_timeout{30000};
constexpr std::chrono::milliseconds default_fetch_timeout{120000};

// What a fetch makes of any of these bounds: at least 1 ms (none of them
// is ever turned off), at most a day (beyond it the clock's arithmetic and
// the network library's would overflow).
constexpr std::chrono::milliseconds min_network_timeout{1};
constexpr std::chrono::milliseconds max_network_timeout{86400000};

} // namespace xerces
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_XERCES_TIMEOUTS_HXX
