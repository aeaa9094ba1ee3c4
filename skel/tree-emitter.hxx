#ifndef SKEL_TREE_EMITTER_HXX
#define SKEL_TREE_EMITTER_HXX

#include <string>

#include "model.hxx"

namespace zemro {
namespace skel {

// The object model's header of the skeleton header h (--generate-tree):
// <stem>-tree.hxx beside <stem><header_suffix>.
std::string tree_header_name(const std::string& header,
                             const std::string& header_suffix);

// Its text: a class per complex type of h in the namespace tree of the
// type's C++ namespace, a parser implementation per type filling it, and
// for each root of h a reader wiring them and a read function; then the
// writers of the classes and of each root (tree-writer-emitter.hxx).
std::string emit_tree_header(const skeleton_set& s, const header_file& h,
                             const std::string& header_suffix,
                             const std::string& include_prefix);

} // namespace skel
} // namespace zemro

#endif // SKEL_TREE_EMITTER_HXX
