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
  // XML catalogs consulted, in order, for a location the map does not
  // have.
  std::vector<std::string> catalogs;
  // Each header is <schema stem><header_suffix>.
  std::string header_suffix = "-skeleton.hxx";
  // Put before the name of another generated header where one includes it.
  std::string include_prefix;
  // Where to write the make rule saying which schema documents the
  // headers were made from; empty: none.
  std::string depfile;
  // Global elements to write a document front for, as given: a local
  // name or {uri}local; all of them with root_element_all.
  std::vector<std::string> root_elements;
  bool root_element_all = false;
  // Type-map files, read in order: C++ types for schema types.
  std::vector<std::string> type_maps;
  // Also write a print implementation per header and a driver per schema
  // named.
  bool print_impl = false;
  // Write the schema's checks into the skeletons, which then validate on
  // either binding: content models, attributes and their defaults, and
  // checked value parsers for restrictions with facets, lists and unions.
  bool validation = false;
  // Also write an object model per header: a class per complex type and
  // parser implementations that fill them, with a read function per root.
  bool tree = false;
  // Also write a copy driver per schema named: a main() reading each
  // document into the object model and writing it again through the
  // generated serialization; implies tree.
  bool copy_impl = false;
  // Read external DTD subsets and entities of the schema documents (local
  // or mapped ones; never from the network).
  bool load_external_dtd = false;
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
