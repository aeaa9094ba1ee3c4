#ifndef SKEL_TREE_NAMING_HXX
#define SKEL_TREE_NAMING_HXX

#include "model.hxx"

namespace zemro {
namespace skel {

// Gives the object model's names, once name_outputs() has named
// everything else, so that the other output keeps its names:
//
// - in each C++ namespace of the types, the namespace "tree" that holds
//   the objects' classes (which take their skeletons' names);
// - for each root of complex type, its reader <element>_reader and its
//   read function read_<element> and write function write_<element>,
//   beside the document fronts;
// - for each repeated child, the setter on_<child> of the callback that
//   takes each one as it is read, clear of every skeleton's members.
void name_tree(skeleton_set& s);

} // namespace skel
} // namespace zemro

#endif // SKEL_TREE_NAMING_HXX
