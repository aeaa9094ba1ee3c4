#ifndef SKEL_OUTPUT_HXX
#define SKEL_OUTPUT_HXX

#include <string>
#include <utility>
#include <vector>

namespace zemro {
namespace skel {

// Writes each (file name, text) into dir (none: the names are paths):
// every text to a temporary file beside its file first, and only when all
// are written does each replace its file by a rename, so that a failure
// leaves no header half-written. What a rename would wrongly replace is
// written in place instead, after the temporary files and before the
// renames: a character device or a FIFO (/dev/null, /dev/stdout; a FIFO
// that no one reads fails rather than waits) and a symbolic link, through
// which the file it leads to is written. A directory, a socket or a block
// device is refused before anything is written. Throws failure naming the
// file that could not be written, what it is (what: "header", "dependency
// file") and why, in the system's words where it has them; the temporary
// files are gone by then.
void write_files(const std::string& dir,
                 const std::vector<std::pair<std::string, std::string>>& files,
                 const std::string& what = "header");

} // namespace skel
} // namespace zemro

#endif // SKEL_OUTPUT_HXX
