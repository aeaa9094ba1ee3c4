#ifndef SKEL_RUNTIME_PREFIX_HXX
#define SKEL_RUNTIME_PREFIX_HXX

namespace zemro {
namespace skel {

// The namespace the generated code names the runtime's classes in.
inline constexpr char runtime_prefix[] = "zemro::cxx::parser::";

} // namespace skel
} // namespace zemro

#endif // SKEL_RUNTIME_PREFIX_HXX
