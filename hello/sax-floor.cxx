// The floor: the runtime's reader with a content handler that does nothing,
// the XML library's own cost. The benchmarks time hello against it, and the
// streaming tests take its peak memory as the yardstick.
// sax-floor [--no-validate] hello.xml

#include <xercesc/sax2/DefaultHandler.hpp>

#include "sax-program.hxx"

int main(int argc, char* argv[]) {
  return sax_program::run<xercesc::DefaultHandler>(argc, argv);
}
