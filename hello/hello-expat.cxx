// The hello program on the Expat binding: hello-expat hello.xml. The same
// skeleton, implementation and output as hello, never validating; for the
// benchmarks beside the hand-written Expat program. It is not installed.

#include <iostream>
#include <string>

#include <cxx/parser/expat/document.hxx>

#include "hello-parser.hxx"
#include "run-hello.hxx"
#include "standard-descriptors.hxx"

int main(int argc, char* argv[]) {
  if (!reserve_standard_descriptors())
    return 1;

  if (argc != 2) {
    std::cerr << "usage: " << (argc > 0 ? argv[0] : "hello-expat")
              << " hello.xml" << std::endl;
    return 1;
  }

  const char* document = argv[1];
  return run_hello_with([document](hello_parser& root) {
    zemro::cxx::parser::expat::document<void, char> doc_p(root,
                                                          std::string("hello"));
    doc_p.parse(document);
  });
}
