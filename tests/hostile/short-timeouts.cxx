// The hello program's parse with the network timeouts taken from the
// command line: short-timeouts CONNECT_MS STALL_MS FILE. The hostile test
// runs it on documents whose schema server stalls, so that the stall ends
// in a second instead of the default half minute.

#include <chrono>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

#include <cxx/parser/exceptions.hxx>
#include <cxx/parser/non-validating/string.hxx>
#include <cxx/parser/xerces/properties.hxx>

#include "hello-parser.hxx"
#include "xml-schema.hxx"

int main(int argc, char* argv[]) {
  if (argc != 4) {
    std::cerr << "usage: short-timeouts CONNECT_MS STALL_MS hello.xml"
              << std::endl;
    return 2;
  }

  zemro::cxx::parser::xerces::properties<char> p;
  p.connect_timeout(std::chrono::milliseconds(std::atol(argv[1])));
  p.stall_timeout(std::chrono::milliseconds(std::atol(argv[2])));

  try {
    zemro::cxx::parser::non_validating::string<char> string_p;
    hello_parser hello_p;
    hello_p.greeting_parser(string_p);
    hello_p.name_parser(string_p);

    xml_schema::document<void> doc_p(hello_p, std::string("hello"));
    doc_p.parse(argv[3], 0, p);
  } catch (const zemro::cxx::parser::exception<char>& e) {
    std::cerr << e << std::endl;
    return 1;
  } catch (const std::exception& e) {
    // Out of memory, or a reader that could not be set up.
    std::cerr << e.what() << std::endl;
    return 1;
  }
  return 0;
}
