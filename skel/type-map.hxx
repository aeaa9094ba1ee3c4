#ifndef SKEL_TYPE_MAP_HXX
#define SKEL_TYPE_MAP_HXX

#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace zemro {
namespace skel {

// One line of a type map: the C++ type a schema type's values take in
// place of the default one, for a simple type also the value parser that
// yields it, and the headers that declare them.
struct type_mapping {
  std::string ns; // the schema type's namespace, empty for none
  std::string local;
  bool complex = false;
  std::string cxx_type;
  std::string parser;               // simple types only
  std::vector<std::string> headers; // as included: "a/b.hxx" or <b>
  std::string file;                 // where the line stands
  std::size_t line = 0;

  // "file:line: error: ", the start of a report about this line.
  std::string error() const;
};

// The mappings by namespace and local name of their schema types.
using type_maps = std::map<std::pair<std::string, std::string>, type_mapping>;

// Reads the type-map files in order. Each line is blank, a comment
// (# first), or one of
//
//   namespace [URI]                      the namespace of the lines below
//   complex NAME CXX-TYPE [HEADER...]
//   simple NAME CXX-TYPE PARSER [HEADER...]
//
// where a HEADER is "file" or <file>. Throws failure, "file:line: error:
// ...", for a line that is none of these, a type mapped twice, and a file
// that cannot be read.
type_maps read_type_maps(const std::vector<std::string>& files);

} // namespace skel
} // namespace zemro

#endif // SKEL_TYPE_MAP_HXX
