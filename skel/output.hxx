#ifndef SKEL_OUTPUT_HXX
#define SKEL_OUTPUT_HXX

#include <string>
#include <utility>
#include <vector>

namespace zemro {
namespace skel {

// Writes each (file name, text) into dir: every text to a temporary file
// first, and only when all are written does each replace its file by a
// rename, so that a failure leaves no header half-written. Throws failure
// naming the file that could not be written and what it is (what: "header",
// "dependency file"); the temporary files are gone by then.
void write_files(const std::string& dir,
                 const std::vector<std::pair<std::string, std::string>>& files,
                 const std::string& what = "header");

} // namespace skel
} // namespace zemro

#endif // SKEL_OUTPUT_HXX
