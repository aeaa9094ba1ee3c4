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

// The entries of the named simple types that header h registers for
// xsi:type, in a namespace of its own; empty for a header without checks.
std::string emit_simple_type_entries(const header_file& h);

// The entries of the global elements that header h registers for the
// root's own checks, in a namespace of their own; empty for a header
// without checks.
std::string emit_element_entries(const header_file& h);

} // namespace skel
} // namespace zemro

#endif // SKEL_VALIDATION_EMITTER_HXX
