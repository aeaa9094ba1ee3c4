#ifndef SKEL_COPY_EMITTER_HXX
#define SKEL_COPY_EMITTER_HXX

#include <string>
#include <vector>

#include "model.hxx"

namespace zemro {
namespace skel {

// Where the copy driver of a skeleton header goes: the header's stem (its
// name without header_suffix) followed by -copy-driver.cxx.
std::string copy_driver_name(const std::string& header,
                             const std::string& header_suffix);

// A program copying documents (--generate-copy-impl): each one read into
// the object model through the read function of its root, one of roots
// (the roots chosen, with their read and write functions named by the tree
// naming pass), and written again through the generated serialization. Throws
// failure when no root of roots has a read function. With validation its
// comments say that the Expat parse is checked.
std::string emit_copy_driver(const skeleton_set& s, const header_file& h,
                             const std::vector<const global_element*>& roots,
                             const std::string& header_suffix,
                             const std::string& include_prefix,
                             bool validation = false);

} // namespace skel
} // namespace zemro

#endif // SKEL_COPY_EMITTER_HXX
