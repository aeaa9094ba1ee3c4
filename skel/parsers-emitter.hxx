#ifndef SKEL_PARSERS_EMITTER_HXX
#define SKEL_PARSERS_EMITTER_HXX

#include <string>

#include "model.hxx"

namespace zemro {
namespace skel {

// The parsers objects <element>_parsers of the roots h holds, after the
// includes they need: a default parser for every type the root reaches, a
// setter per type for the user's own implementation, and parse(), which
// wires them all and parses through the root's document front. The other
// headers that hold types they reach are included as
// "<include_prefix><header>". Empty when h holds no root.
std::string emit_parsers(const header_file& h,
                         const std::string& include_prefix);

} // namespace skel
} // namespace zemro

#endif // SKEL_PARSERS_EMITTER_HXX
