// The hello program with the parse flags taken from the command line:
// hello-flags FLAGS FILE. Tests and benchmarks use it to run the program's
// work without validation; it is not installed.

#include <cstdlib>
#include <iostream>

#include "run-hello.hxx"
#include "standard-descriptors.hxx"

int main(int argc, char* argv[]) {
  if (!reserve_standard_descriptors())
    return 1;

  if (argc != 3) {
    std::cerr << "usage: hello-flags FLAGS hello.xml" << std::endl;
    return 2;
  }

  unsigned long flags = std::strtoul(argv[1], nullptr, 0);
  return run_hello(argv[2], flags);
}
