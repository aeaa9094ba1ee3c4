#ifndef SKEL_ROOT_ELEMENTS_HXX
#define SKEL_ROOT_ELEMENTS_HXX

#include <string>
#include <vector>

#include "model.hxx"

namespace zemro {
namespace skel {

// The global elements that names give (each a local name, or {uri}local),
// in the order of s.globals, or with all every one that may be a root (not
// abstract). Throws failure for a name that no global element has, a
// local name that several namespaces share, and an abstract element.
std::vector<const global_element*>
choose_roots(const skeleton_set& s, const std::vector<std::string>& names,
             bool all);

// Gives each root to the header that holds its type, or to the first
// header when its type has no skeleton of its own, with what its document
// front and parsers object need: the enumeration it names, the headers of
// its value type, the types it reaches and the headers that hold them.
void place_roots(skeleton_set& s,
                 const std::vector<const global_element*>& roots);

// A type of XML Schema's own, or none declared: its value parser stands
// for it.
bool builtin_type(const element_type& e);

// The type and its extension bases, the outermost base first: the order
// of the complete skeleton's template parameters.
std::vector<const complex_type*> base_chain(const complex_type& t);

} // namespace skel
} // namespace zemro

#endif // SKEL_ROOT_ELEMENTS_HXX
