// The hello program's parse with the network bounds taken from the command
// line: short-timeouts CONNECT_MS STALL_MS [FETCH_MS [MAX_BYTES]] FILE. The
// hostile test runs it on documents whose schema server stalls, trickles or
// sends without end, so that the run ends in a second instead of the
// default minutes, and within a small size.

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
  if (argc < 4 || argc > 6) {
    std::cerr << "usage: short-timeouts CONNECT_MS STALL_MS "
                 "[FETCH_MS [MAX_BYTES]] hello.xml"
              << std::endl;
    return 2;
  }

  zemro::cxx::parser::xerces::properties<char> p;
  p.connect_timeout(ms(argv[1]));
  p.stall_timeout(ms(argv[2]));
  if (argc > 4)
    p.fetch_timeout(ms(argv[3]));
  if (argc > 5)
    p.max_fetch_size(std::strtoull(argv[4], nullptr, 10));
  return run_hello(argv[argc - 1], 0, p);
}
