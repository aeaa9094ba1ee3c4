// The floor: the reader of the baseline, configured the same way, with a
// content handler that does nothing. What hello costs above it is the price
// of the conversions, the dispatch and the output.

#include <iostream>

#include <xercesc/sax2/DefaultHandler.hpp>

#include "reader.hxx"

int main(int argc, char* argv[]) {
  bool validate;
  const char* path;
  if (!bench::arguments(argc, argv, validate, path))
    return 1;

  try {
    xercesc::DefaultHandler nothing;
    return bench::parse(path, validate, nothing);
  } catch (...) {
    std::cerr << "XML library failure" << std::endl;
  }
  return 1;
}
