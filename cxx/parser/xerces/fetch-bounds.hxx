#ifndef ZEMRO_CXX_PARSER_XERCES_FETCH_BOUNDS_HXX
#define ZEMRO_CXX_PARSER_XERCES_FETCH_BOUNDS_HXX

#include <chrono>

#include <cxx/parser/xerces/timeouts.hxx>

namespace zemro {
namespace cxx {
namespace parser {
namespace xerces {

// What one network fetch may take: the wait for a connection, the time
// without a byte once connected, and the time for the whole fetch,
// redirects included.
struct fetch_bounds {
  std::chrono::milliseconds connect_timeout = default_connect_timeout;
  std::chrono::milliseconds stall_timeout = default_stall_timeout;
  std::chrono::milliseconds fetch_timeout = default_fetch_timeout;
};

} // namespace xerces
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_XERCES_FETCH_BOUNDS_HXX
