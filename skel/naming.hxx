#ifndef SKEL_NAMING_HXX
#define SKEL_NAMING_HXX

#include <vector>

#include "model.hxx"

namespace zemro {
namespace skel {

// Names what is written beside the skeletons, after the walk has named
// the types, their members and the enums, and the layout has placed them:
//
// - in each C++ namespace, after its parts' namespaces and the names
//   already there, the document front <element>_document of every global
//   element, the print class <type>_print of every complex type (clear of
//   the members it inherits), then the parsers object <element>_parsers of
//   every global element;
// - in each root's parsers object, the setter of every type it reaches;
// - in the print driver, whose roots are driver_roots, a member per value
//   parser and one per print class.
void name_outputs(skeleton_set& s,
                  const std::vector<const global_element*>& driver_roots);

} // namespace skel
} // namespace zemro

#endif // SKEL_NAMING_HXX
