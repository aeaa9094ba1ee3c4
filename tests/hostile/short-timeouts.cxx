// The hello program's parse with the network bounds taken from the command
// line: short-timeouts CONNECT_MS STALL_MS [FETCH_MS] FILE. The hostile
// test runs it on documents whose schema server stalls or trickles, so that
// the run ends in a second instead of the default minutes.

#include <chrono>
#include <cstdlib>
#include <iostream>

#include <cxx/parser/xerces/properties.hxx>

#include "run-hello.hxx"

namespace {

std::chrono::milliseconds ms(const char* text) {
  return std::chrono::milliseconds(std::strtoll(text, nullptr, 10));
}

} // namespace

int main(int argc, char* argv[]) {
  if (argc < 4 || argc > 5) {
    std::cerr << "usage: short-timeouts CONNECT_MS STALL_MS [FETCH_MS] "
                 "hello.xml"
              << std::endl;
    return 2;
  }

  zemro::cxx::parser::xerces::properties<char> p;
  p.connect_timeout(ms(argv[1]));
  p.stall_timeout(ms(argv[2]));
  if (argc > 4)
    p.fetch_timeout(ms(argv[3]));
  return run_hello(argv[argc - 1], 0, p);
}
