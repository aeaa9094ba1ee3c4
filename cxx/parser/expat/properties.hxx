#ifndef ZEMRO_CXX_PARSER_EXPAT_PROPERTIES_HXX
#define ZEMRO_CXX_PARSER_EXPAT_PROPERTIES_HXX

#include <cstddef>

#include <cxx/parser/expat/limits.hxx>

namespace zemro {
namespace cxx {
namespace parser {
namespace expat {

// Parse properties of the Expat binding: the limits a parse enforces and
// its wiring check.
template <typename C>
class properties {
public:
  // Elements nested deeper than this end the parse with a diagnostic.
  std::size_t max_depth() const { return max_depth_; }
  void max_depth(std::size_t depth) { max_depth_ = depth; }

  // On, a child element that its skeleton recognises but was given no
  // parser for ends the parse with a diagnostic at its start tag; off (the
  // default), such a child is skipped.
  bool check_wiring() const { return check_wiring_; }
  void check_wiring(bool on) { check_wiring_ = on; }

  // Text that entity expansion makes more than this many times the bytes
  // read ends the parse with Expat's diagnostic, once past the threshold.
  // The name and type of the Xerces-C binding's factor; Expat takes it as
  // a float.
  double max_amplification() const { return max_amplification_; }
  void max_amplification(double factor) { max_amplification_ = factor; }

  unsigned long long amplification_threshold() const {
    return amplification_threshold_;
  }
  void amplification_threshold(unsigned long long bytes) {
    amplification_threshold_ = bytes;
  }

private:
  std::size_t max_depth_ = default_max_depth;
  bool check_wiring_ = false;
  double max_amplification_ = default_max_amplification;
  unsigned long long amplification_threshold_ = default_amplification_threshold;
};

} // namespace expat
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_EXPAT_PROPERTIES_HXX
