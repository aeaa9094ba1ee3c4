#ifndef ZEMRO_TESTS_SUPPORT_SCRATCH_FOLDER_HXX
#define ZEMRO_TESTS_SUPPORT_SCRATCH_FOLDER_HXX

#include <cstdlib> // getenv, and mkdtemp on POSIX systems
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace test_support {

// A folder of one test's own for the files it writes: made fresh under
// $TMPDIR (or /tmp), or under the folder given (made if missing), with a
// unique name that mkdtemp picks, so that two tests, or the suites of two
// build trees running at once, never share one, and removed with all it
// holds when the object goes. The name begins with "zemro-" and the tag,
// to tell whose it is.
class scratch_folder {
public:
  explicit scratch_folder(const std::string& tag,
                          const std::string& under = std::string()) {
    const char* tmp = std::getenv("TMPDIR");
    std::string base = !under.empty()                   ? under
                       : tmp != nullptr && *tmp != '\0' ? tmp
                                                        : "/tmp";
    std::filesystem::create_directories(base);
    std::string pattern = base + "/zemro-" + tag + "-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (::mkdtemp(name.data()) == nullptr)
      throw std::runtime_error("cannot make a folder like " + pattern);
    // The real path, so that a test can compare it with paths the code
    // under test resolves.
    path_ = std::filesystem::canonical(name.data()).string();
  }

  ~scratch_folder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  scratch_folder(const scratch_folder&) = delete;
  scratch_folder& operator=(const scratch_folder&) = delete;

  const std::string& path() const { return path_; }

  // The path of name inside the folder.
  std::string file(const std::string& name) const { return path_ + "/" + name; }

  // Writes text, as it is, to name inside the folder, making the folders
  // name passes through; returns its path.
  std::string write(const std::string& name, const std::string& text) const {
    std::filesystem::path p(file(name));
    std::filesystem::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary);
    out << text;
    out.close();
    if (!out)
      throw std::runtime_error("cannot write " + p.string());
    return p.string();
  }

private:
  std::string path_;
};

} // namespace test_support

#endif // ZEMRO_TESTS_SUPPORT_SCRATCH_FOLDER_HXX
