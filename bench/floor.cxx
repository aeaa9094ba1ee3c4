// The floor: the reader of the baseline, configured the same way, with a
// content handler that does nothing. What hello costs above it is the price
// of the conversions, the dispatch and the output.

#include <xercesc/sax2/DefaultHandler.hpp>

#include "reader.hxx"

int main(int argc, char* argv[]) {
  return bench::run<xercesc::DefaultHandler>(argc, argv);
}
