#ifndef SKEL_TREE_WRITER_EMITTER_HXX
#define SKEL_TREE_WRITER_EMITTER_HXX

#include <set>
#include <string>

#include "code-printer.hxx"
#include "model.hxx"

namespace zemro {
namespace skel {

// Whether the object model's header of h writes through the checks of
// --generate-validation, and so includes the runtime's checked text.
bool tree_writers_check(const header_file& h);

// The object model's serialization through the runtime's writer, written
// into the tree header of h after its readers: for each class C of h an
// overload write(w, ns, name, const C&) in the class's namespace (all
// declared before any is defined, since they call one another), and for
// each root with a read function write_<root>(w, o) and
// write_<root>(os, o, options) beside it. boxed holds the children that
// a class keeps in a vector of at most one; open is the namespace open.
void write_tree_writers(code_printer& p, const skeleton_set& s,
                        const header_file& h,
                        const std::set<const element_member*>& boxed,
                        std::string& open);

} // namespace skel
} // namespace zemro

#endif // SKEL_TREE_WRITER_EMITTER_HXX
