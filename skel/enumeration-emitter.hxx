#ifndef SKEL_ENUMERATION_EMITTER_HXX
#define SKEL_ENUMERATION_EMITTER_HXX

#include <string>

#include "model.hxx"

namespace zemro {
namespace skel {

// An enumeration, under a guard of its own since several headers may hold
// it: the enum class, its value parser over the runtime's table-driven
// one, which knows the values by their texts sorted as std::string orders
// them, and operator<<, which writes a value's text.
// A checked type's parser instead, with --generate-validation.
std::string emit_enumeration(const enumeration_type& e);

// The guard of an enumeration's block: ZEMRO_ENUM and its C++ name, each
// part after its length, so that no two names give one guard.
std::string enumeration_guard(const enumeration_type& e);

} // namespace skel
} // namespace zemro

#endif // SKEL_ENUMERATION_EMITTER_HXX
