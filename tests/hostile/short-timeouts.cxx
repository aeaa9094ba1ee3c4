// The hello program's parse with the network timeouts taken from the
// command line: short-timeouts CONNECT_MS STALL_MS FILE. The hostile test
// runs it on documents whose schema server stalls, so that the stall ends
// in a second instead of the default half minute.

#include <chrono>
#include <cstdlib>
#include <iostream>

#include <cxx/parser/xerces/properties.hxx>

#include "run-hello.hxx"

int main(int argc, char* argv[]) {
  if (argc != 4) {
    std::cerr << "usage: short-timeouts CONNECT_MS STALL_MS hello.xml"
              << std::endl;
    return 2;
  }

  zemro::cxx::parser::xerces::properties<char> p;
  p.connect_timeout(std::chrono::milliseconds(std::atol(argv[1])));
  p.stall_timeout(std::chrono::milliseconds(std::atol(argv[2])));
  return run_hello(argv[3], 0, p);
}
