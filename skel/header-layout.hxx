#ifndef SKEL_HEADER_LAYOUT_HXX
#define SKEL_HEADER_LAYOUT_HXX

#include <string>
#include <vector>

#include "include-set.hxx"
#include "model.hxx"

namespace zemro {
namespace skel {

// Lays the walked types out in headers: one per schema document, those of
// schemas (the files named on the command line) first and always, each
// named <schema stem><header_suffix>; a type without a known document goes
// to the first. Within a header bases come first; a base of another header
// has that header included. Each header gets the enumerations its types
// use and the headers that the type maps name for them. Throws failure
// when documents' types derive from each other's in a cycle.
void lay_out_headers(skeleton_set& s, const std::vector<std::string>& schemas,
                     const std::string& header_suffix);

// The runtime's headers that a value parser held by a skeleton needs.
const include_set& value_parser_needs();

// Gives h the enumeration e, unless it has it, with the headers it needs.
void add_enumeration(header_file& h, const enumeration_type& e);

} // namespace skel
} // namespace zemro

#endif // SKEL_HEADER_LAYOUT_HXX
