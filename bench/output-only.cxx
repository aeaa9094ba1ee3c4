// The output alone: writes the lines hello prints for a generated document,
// with nothing parsed, each line in one write to standard error and then
// flushed, as hello_parser::name does. The lines are those bench_generate
// wrote beside the document (document.xml gives document.expected), read
// whole before the first write. bench/run times hello against the floor
// plus this program: the two costs no implementation of the job avoids.
//
// Usage: bench_output document.xml

#include <cstddef>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::cerr << "usage: " << (argc > 0 ? argv[0] : "bench_output")
              << " document.xml" << std::endl;
    return 2;
  }

  std::string path(argv[1]);
  const std::string suffix = ".xml";
  if (path.size() >= suffix.size() &&
      path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0)
    path.erase(path.size() - suffix.size());
  path += ".expected";

  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::cerr << "cannot open " << path << std::endl;
    return 1;
  }
  std::string lines((std::istreambuf_iterator<char>(in)),
                    std::istreambuf_iterator<char>());
  if (in.bad()) {
    std::cerr << "cannot read " << path << std::endl;
    return 1;
  }

  const char* p = lines.data();
  const char* const end = p + lines.size();
  while (p != end) {
    const void* nl = std::memchr(p, '\n', static_cast<std::size_t>(end - p));
    const char* next = nl != nullptr ? static_cast<const char*>(nl) + 1 : end;
    std::cerr.write(p, next - p);
    std::cerr.flush();
    if (!std::cerr)
      return 1;
    p = next;
  }
  return 0;
}
