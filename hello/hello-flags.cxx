// The hello program with the parse flags taken from the command line:
// hello-flags FLAGS FILE. Tests and benchmarks use it to run the program's
// work without validation; it is not installed.

#include <cstdlib>
#include <iostream>
#include <string>

#include <cxx/parser/exceptions.hxx>
#include <cxx/parser/non-validating/string.hxx>
#include <cxx/parser/xerces/properties.hxx>

#include "hello-parser.hxx"
#include "xml-schema.hxx"

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::cerr << "usage: hello-flags FLAGS hello.xml" << std::endl;
    return 2;
  }

  unsigned long flags = std::strtoul(argv[1], nullptr, 0);

  try {
    zemro::cxx::parser::non_validating::string<char> string_p;
    hello_parser hello_p;
    hello_p.greeting_parser(string_p);
    hello_p.name_parser(string_p);

    xml_schema::document<void> doc_p(hello_p, std::string("hello"));
    doc_p.parse(argv[2], flags, zemro::cxx::parser::xerces::properties<char>());
  } catch (const zemro::cxx::parser::exception<char>& e) {
    std::cerr << e << std::endl;
    return 1;
  }
  return 0;
}
