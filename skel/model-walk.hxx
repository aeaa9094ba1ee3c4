#ifndef SKEL_MODEL_WALK_HXX
#define SKEL_MODEL_WALK_HXX

#include <map>
#include <string>

#include "model.hxx"
#include "schema-loader.hxx"
#include "type-map.hxx"

namespace zemro {
namespace skel {

// Walks the schema component model into the skeletons' types, in the
// order of their definitions, and the global elements. namespace_map maps
// a target namespace URI (empty: none) to a C++ namespace; unmapped ones
// take default_namespace(), no namespace the global one. maps give schema
// types C++ types of their own. Throws failure for a construct the
// skeletons cannot express and for a mapping of a type the schemas do not
// have, or of a simple type as a complex one or the reverse. The headers
// are laid out after, by lay_out_headers(). With validation every type
// also gets the tables of its checks, and simple types with facets, lists
// and unions get checked parsers.
skeleton_set walk_model(const schema_set& set,
                        const std::map<std::string, std::string>& namespace_map,
                        const type_maps& maps = type_maps(),
                        bool validation = false);

} // namespace skel
} // namespace zemro

#endif // SKEL_MODEL_WALK_HXX
