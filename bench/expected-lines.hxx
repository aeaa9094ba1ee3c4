#ifndef BENCH_EXPECTED_LINES_HXX
#define BENCH_EXPECTED_LINES_HXX

// The lines hello prints for a generated document, as bench_generate wrote
// them beside it (document.xml gives document.expected), read whole before
// the first is handed out, so that the programs that write them measure the
// writes alone.

#include <cstddef>
#include <cstring>
#include <fstream>
#include <string>

class expected_lines {
public:
  // Reads the lines for the document at path; false when they cannot be
  // read.
  bool load(const std::string& document) {
    path_ = document;
    const std::string suffix = ".xml";
    if (path_.size() >= suffix.size() &&
        path_.compare(path_.size() - suffix.size(), suffix.size(), suffix) == 0)
      path_.erase(path_.size() - suffix.size());
    path_ += ".expected";

    // Read in one piece: a character at a time would add a tenth of a
    // second at 10^6 lines to what the programs measure.
    std::ifstream in(path_, std::ios::binary | std::ios::ate);
    if (!in)
      return false;
    std::streamoff size = in.tellg();
    if (size < 0)
      return false;
    text_.resize(static_cast<std::size_t>(size));
    in.seekg(0);
    if (!in.read(&text_[0], size))
      return false;
    next_ = text_.data();
    return true;
  }

  // The next line with its line break; false after the last.
  bool next(const char*& line, std::size_t& size) {
    const char* const end = text_.data() + text_.size();
    if (next_ == nullptr || next_ == end)
      return false;
    const void* nl =
        std::memchr(next_, '\n', static_cast<std::size_t>(end - next_));
    const char* after = nl != nullptr ? static_cast<const char*>(nl) + 1 : end;
    line = next_;
    size = static_cast<std::size_t>(after - next_);
    next_ = after;
    return true;
  }

  const std::string& path() const { return path_; }

private:
  std::string path_;
  std::string text_;
  const char* next_ = nullptr;
};

#endif // BENCH_EXPECTED_LINES_HXX
