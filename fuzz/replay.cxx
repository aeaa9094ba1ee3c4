// Runs a fuzz target over files, without libFuzzer: every argument is a
// file or a directory of files, each one passed once to the target. This
// keeps the seed corpus and every crash found so far in the test suite.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "harness.hxx"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size);

namespace {

int replay(int argc, char* argv[]) {
  namespace fs = std::filesystem;

  std::vector<fs::path> files;
  for (int i = 1; i < argc; ++i) {
    fs::path p(argv[i]);
    if (fs::is_directory(p)) {
      for (const fs::directory_entry& e : fs::directory_iterator(p))
        if (e.is_regular_file())
          files.push_back(e.path());
    } else if (fs::is_regular_file(p))
      files.push_back(p);
    else {
      std::cout << "no such file or directory: " << p << std::endl;
      return 1;
    }
  }
  std::sort(files.begin(), files.end());

  if (files.empty()) {
    std::cout << "nothing to replay" << std::endl;
    return 1;
  }

  LLVMFuzzerInitialize(&argc, &argv);

  for (const fs::path& f : files) {
    // Named before the run, so a crash shows which input caused it.
    std::cout << f.filename().string() << std::endl;
    std::string data(zemro_fuzz::read_file(f.string().c_str()));
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(data.data()),
                           data.size());
  }

  std::cout << files.size() << " inputs replayed" << std::endl;
  return 0;
}

} // namespace

int main(int argc, char* argv[]) {
  try {
    return replay(argc, argv);
  } catch (const std::exception& e) {
    // Under libFuzzer an escaping exception is a crash; here it fails too.
    std::cout << "exception: " << e.what() << std::endl;
    return 1;
  }
}
