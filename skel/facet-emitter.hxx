#ifndef SKEL_FACET_EMITTER_HXX
#define SKEL_FACET_EMITTER_HXX

#include <string>

#include "model.hxx"

namespace zemro {
namespace skel {

// A checked type's value parser, under a guard of its own since several
// headers may hold it: a class over the runtime's restriction of its
// base's, list's or union's parser, with its facets as a static table that
// the runtime reads when the parser is made.
std::string emit_checked(const enumeration_type& e);

} // namespace skel
} // namespace zemro

#endif // SKEL_FACET_EMITTER_HXX
