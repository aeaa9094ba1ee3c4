#ifndef SKEL_ROOT_PARSERS_HXX
#define SKEL_ROOT_PARSERS_HXX

#include <string>
#include <vector>

#include "model-walk.hxx"
#include "model.hxx"
#include "root-elements.hxx"

namespace zemro {
namespace skel {

// Puts after the document fronts of each header the parsers object
// <element>_parsers of each of its roots: a default parser for every type
// the root reaches, a setter per type for the user's own implementation,
// and parse(), which wires them all and parses through the front. The
// headers of the types it reaches that another document holds are
// included before it, as "<include_prefix><header>".
void add_parsers(skeleton_set& s,
                 const std::vector<const global_element*>& roots,
                 const extra_names& names, const std::string& include_prefix);

} // namespace skel
} // namespace zemro

#endif // SKEL_ROOT_PARSERS_HXX
