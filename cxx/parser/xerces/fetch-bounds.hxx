#ifndef ZEMRO_CXX_PARSER_XERCES_FETCH_BOUNDS_HXX
#define ZEMRO_CXX_PARSER_XERCES_FETCH_BOUNDS_HXX

#include <chrono>
#include <cstddef>

#include <cxx/parser/xerces/limits.hxx>
#include <cxx/parser/xerces/timeouts.hxx>

namespace zemro {
namespace cxx {
namespace parser {
namespace xerces {

// What one network fetch may take: the wait for a connection, the time
// without a byte once connected, the time for the whole fetch, redirects
// included, and the bytes of the body.
struct fetch_bounds {
  std::chrono::milliseconds connect_timeout = default_connect_timeout;
  std::chrono::milliseconds stall_timeout = default_stall_timeout;
  std::chrono::milliseconds fetch_timeout = default_fetch_timeout;
  std::size_t max_size = default_max_fetch_size;
};

} // namespace xerces
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_XERCES_FETCH_BOUNDS_HXX
