#ifndef SKEL_VALIDATION_EMITTER_HXX
#define SKEL_VALIDATION_EMITTER_HXX

#include <string>

#include "model.hxx"

namespace zemro {
namespace skel {

// The constant tables of a type's checks, at the namespace scope of its
// layer, ending with the content model _model that the layer's
// _content_model() returns.
std::string emit_validation_tables(const validation_tables& v);

} // namespace skel
} // namespace zemro

#endif // SKEL_VALIDATION_EMITTER_HXX
