#ifndef SKEL_FRONT_EMITTER_HXX
#define SKEL_FRONT_EMITTER_HXX

#include <string>

#include "model.hxx"

namespace zemro {
namespace skel {

// The document fronts of the roots h holds, each in its C++ namespace: a
// class template <element>_document<X, D> over D<X, char>, the document
// class template of a binding (the Xerces-C one unless the program names
// another), bound to the root's name and namespace and taking only a
// parser of the root's type.
std::string emit_fronts(const header_file& h);

} // namespace skel
} // namespace zemro

#endif // SKEL_FRONT_EMITTER_HXX
