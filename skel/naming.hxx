#ifndef SKEL_NAMING_HXX
#define SKEL_NAMING_HXX

#include <vector>

#include "model.hxx"

namespace zemro {
namespace skel {

// Gives every C++ name the output declares, once the layout has placed
// the types and the roots, by the rules of docs/skeleton-generator.md:
//
// - in each C++ namespace, after every part of the namespaces in use, the
//   skeletons' classes (named types first, then anonymous ones, each in the
//   order of their definitions), then the enums and their value parsers;
// - in each skeleton, its members after those of its bases; in each enum,
//   its enumerators; and the uses of the enums spelt;
// - in each C++ namespace again, the document front <element>_document of
//   every global element, the print class <type>_print of every complex
//   type (clear of the members it inherits), then the parsers object
//   <element>_parsers of every global element;
// - in each root's parsers object, the setter of every type it reaches;
// - in the print driver, whose roots are driver_roots, a member per value
//   parser and one per print class.
void name_outputs(skeleton_set& s,
                  const std::vector<const global_element*>& driver_roots);

} // namespace skel
} // namespace zemro

#endif // SKEL_NAMING_HXX
