#ifndef SKEL_IDENTITY_EMITTER_HXX
#define SKEL_IDENTITY_EMITTER_HXX

#include <string>
#include <vector>

#include "model.hxx"

namespace zemro {
namespace skel {

// The tables of the identity constraints of names' declarations, then the
// array by name index that content_model's identity points to,
// "_model_identity", which the returned name gives; out unchanged and
// "nullptr" when no name has any.
std::string emit_identity_tables(const std::vector<checked_name>& names,
                                 std::string& out);

// The registrations of the global elements with identity constraints that
// header h's roots find them by, in a namespace of their own; empty for a
// header without.
std::string emit_root_identities(const header_file& h);

} // namespace skel
} // namespace zemro

#endif // SKEL_IDENTITY_EMITTER_HXX
