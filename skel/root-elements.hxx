#ifndef SKEL_ROOT_ELEMENTS_HXX
#define SKEL_ROOT_ELEMENTS_HXX

#include <map>
#include <string>
#include <vector>

#include "model-walk.hxx"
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

// The names of the classes written beside the skeletons: the document
// front <element>_document of every global element, the print class
// <type>_print of every complex type, then the parsers object
// <element>_parsers of every global element, each claimed in its C++
// namespace after the namespaces and the types already there.
struct extra_names {
  std::map<const global_element*, std::string> fronts;
  std::map<const complex_type*, std::string> printers;
  std::map<const global_element*, std::string> parsers;
};

extra_names claim_extra_names(const skeleton_set& s);

// "::a::b::name" for a type of namespace "a::b", "::name" for the global
// one.
std::string qualified_name(const std::string& cxx_namespace,
                           const std::string& name);

// Puts the document front of each root into the header that holds its
// type, or into the first header when its type has no skeleton of its own.
void add_fronts(skeleton_set& s,
                const std::vector<const global_element*>& roots,
                const extra_names& names);

} // namespace skel
} // namespace zemro

#endif // SKEL_ROOT_ELEMENTS_HXX
