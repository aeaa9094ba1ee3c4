#ifndef ZEMRO_CXX_PARSER_DEPTH_LIMIT_HXX
#define ZEMRO_CXX_PARSER_DEPTH_LIMIT_HXX

#include <cstddef>
#include <string>

#include <cxx/parser/limits.hxx>

namespace zemro {
namespace cxx {
namespace parser {

// The nesting depth of one parse against its limit, kept by a binding's
// event router: it enters at every start tag and leaves at every end tag,
// and where an element is nested too deep it throws the message below at
// the element's start, in its own diagnostic.
class depth_limit {
public:
  explicit depth_limit(std::size_t max = default_max_depth) : max_(max) {}

  // An element starts; false when it is nested deeper than the limit.
  bool enter() { return ++depth_ <= max_; }

  void leave() { --depth_; }

  std::size_t max() const { return max_; }

  template <typename C>
  std::basic_string<C> message() const {
    std::string text =
        "element nesting deeper than " + std::to_string(max_) + " levels";
    return std::basic_string<C>(text.begin(), text.end());
  }

private:
  std::size_t max_;
  std::size_t depth_ = 0;
};

} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_DEPTH_LIMIT_HXX
