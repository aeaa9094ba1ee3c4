#ifndef SKEL_DEPFILE_HXX
#define SKEL_DEPFILE_HXX

#include <string>
#include <vector>

namespace zemro {
namespace skel {

// A make rule saying that every target depends on every prerequisite, as
// build tools read it from a dependency file: paths made absolute where
// they exist (a target's folder must), spaces, '#' and '$' escaped.
std::string make_rule(const std::vector<std::string>& targets,
                      const std::vector<std::string>& prerequisites);

} // namespace skel
} // namespace zemro

#endif // SKEL_DEPFILE_HXX
