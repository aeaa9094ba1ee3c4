// The output alone: writes the lines hello prints for a generated document,
// with nothing parsed, each line in one write to standard error and then
// flushed, as hello_parser::name does. bench/run times hello against the
// floor plus this program: the two costs no implementation of the job
// avoids.
//
// Usage: bench_output document.xml

#include <cstddef>
#include <iostream>

#include "expected-lines.hxx"

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::cerr << "usage: " << (argc > 0 ? argv[0] : "bench_output")
              << " document.xml" << std::endl;
    return 2;
  }

  expected_lines lines;
  if (!lines.load(argv[1])) {
    std::cerr << "cannot read " << lines.path() << std::endl;
    return 1;
  }

  const char* line = nullptr;
  std::size_t size = 0;
  while (lines.next(line, size)) {
    std::cerr.write(line, static_cast<std::streamsize>(size));
    std::cerr.flush();
    if (!std::cerr)
      return 1;
  }
  return 0;
}
