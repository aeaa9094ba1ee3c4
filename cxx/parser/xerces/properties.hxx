#ifndef ZEMRO_CXX_PARSER_XERCES_PROPERTIES_HXX
#define ZEMRO_CXX_PARSER_XERCES_PROPERTIES_HXX

#include <chrono>
#include <cstddef>

#include <cxx/parser/xerces/limits.hxx>
#include <cxx/parser/xerces/timeouts.hxx>
#include <cxx/xml/properties.hxx>

namespace zemro {
namespace cxx {
namespace parser {
namespace xerces {

// Parse properties of the SAX binding: the external schema locations and
// the limits a parse enforces.
template <typename C>
class properties : public xml::properties<C> {
public:
  properties() = default;
  ~properties() = default;

  // Elements nested deeper than this end the parse with a diagnostic.
  std::size_t max_depth() const { return max_depth_; }
  void max_depth(std::size_t depth) { max_depth_ = depth; }

  // A network fetch (a schema named by URL) that has no connection within
  // this time ends the parse with a diagnostic. At least 1 ms.
  std::chrono::milliseconds connect_timeout() const { return connect_timeout_; }
  void connect_timeout(std::chrono::milliseconds t) { connect_timeout_ = t; }

  // The same for a connected fetch that receives nothing for this long;
  // checked about once a second.
  std::chrono::milliseconds stall_timeout() const { return stall_timeout_; }
  void stall_timeout(std::chrono::milliseconds t) { stall_timeout_ = t; }

private:
  std::size_t max_depth_ = default_max_depth;
  std::chrono::milliseconds connect_timeout_ = default_connect_timeout;
  std::chrono::milliseconds stall_timeout_ = default_stall_timeout;
};

} // namespace xerces
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_XERCES_PROPERTIES_HXX
