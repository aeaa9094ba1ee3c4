#ifndef SKEL_EMITTER_HXX
#define SKEL_EMITTER_HXX

#include <string>

#include "model.hxx"

namespace zemro {
namespace skel {

// The text of one generated header: include guard, the includes it needs
// and, for every type, its callback classes and recognition layer in
// namespace _zemro_<type> and the complete skeleton <type><X, X1..Xn>.
// Another generated header is included as "<include_prefix><its name>".
std::string emit_header(const header_file& h,
                        const std::string& include_prefix = std::string());

} // namespace skel
} // namespace zemro

#endif // SKEL_EMITTER_HXX
