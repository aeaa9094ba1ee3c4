// The hello program on the Expat binding: hello-expat hello.xml. The same
// skeleton, implementation and output as hello, never validating; for the
// benchmarks beside the hand-written Expat program. It is not installed.

#include <iostream>
#include <new>
#include <string>

#include <cxx/parser/exceptions.hxx>
#include <cxx/parser/expat/document.hxx>
#include <cxx/parser/non-validating/string.hxx>

#include "hello-parser.hxx"
#include "standard-descriptors.hxx"

int main(int argc, char* argv[]) {
  if (!reserve_standard_descriptors())
    return 1;

  if (argc != 2) {
    std::cerr << "usage: " << (argc > 0 ? argv[0] : "hello-expat")
              << " hello.xml" << std::endl;
    return 1;
  }

  try {
    zemro::cxx::parser::non_validating::string<char> string_p;
    hello_parser hello_p;

    hello_p.greeting_parser(string_p);
    hello_p.name_parser(string_p);

    zemro::cxx::parser::expat::document<void, char> doc_p(hello_p,
                                                          std::string("hello"));
    doc_p.parse(argv[1]);
  } catch (const zemro::cxx::parser::exception<char>& e) {
    std::cerr << e << std::endl;
    return 1;
  } catch (const std::ios_base::failure&) {
    std::cerr << "io failure" << std::endl;
    return 1;
  } catch (const std::bad_alloc&) {
    std::cerr << "out of memory" << std::endl;
    return 1;
  } catch (const std::exception& e) {
    std::cerr << e.what() << std::endl;
    return 1;
  }

  return 0;
}
