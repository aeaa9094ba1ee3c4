#ifndef SKEL_OPTIONS_HXX
#define SKEL_OPTIONS_HXX

#include <map>
#include <string>
#include <vector>

namespace zemro {
namespace skel {

// What the command line asks for.
struct options {
  std::vector<std::string> schemas;
  std::string output_dir = ".";
  // Target namespace URI (empty: no namespace) to C++ namespace ("a::b",
  // empty: the global namespace).
  std::map<std::string, std::string> namespace_map;
  // Schema location, as written or as resolved, to a local file.
  std::map<std::string, std::string> location_map;
  bool help = false;
  bool version = false;
};

// Reads the arguments after the program name; throws failure for an
// unknown option, a missing value or no schema.
options parse_options(const std::vector<std::string>& args);

// The text of --help.
std::string usage(const std::string& program);

} // namespace skel
} // namespace zemro

#endif // SKEL_OPTIONS_HXX
