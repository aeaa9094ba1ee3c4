#ifndef SKEL_DOCUMENT_PATH_HXX
#define SKEL_DOCUMENT_PATH_HXX

#include <string>

namespace zemro {
namespace skel {

// The one spelling of a local schema document's path, by which the
// generator knows it: without a "file://" prefix, absolute, its symbolic
// links resolved and its ".", ".." and doubled '/' taken out, so that every
// way of naming one file names one document. Of a path that does not
// exist, the part that does is resolved and the rest normalised as written.
std::string document_path(const std::string& path);

} // namespace skel
} // namespace zemro

#endif // SKEL_DOCUMENT_PATH_HXX
