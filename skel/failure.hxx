#ifndef SKEL_FAILURE_HXX
#define SKEL_FAILURE_HXX

#include <stdexcept>
#include <string>

namespace zemro {
namespace skel {

// Ends a run of the generator: what() is the whole report, one or more
// lines without the final line break, each of the form
// "location: error: message" where a location is known.
class failure : public std::runtime_error {
public:
  explicit failure(const std::string& report) : std::runtime_error(report) {}
};

} // namespace skel
} // namespace zemro

#endif // SKEL_FAILURE_HXX
