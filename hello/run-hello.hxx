#ifndef HELLO_RUN_HELLO_HXX
#define HELLO_RUN_HELLO_HXX

#include <functional>

#include <cxx/parser/xerces/properties.hxx>

class hello_parser;

// The body of the hello programs: builds the hello parsers, lets parse run
// the document through the root parser it is given, and reports any failure
// on standard error, where the greeting lines go. Returns the exit status:
// 0 after a clean parse, 1 after a failure.
int run_hello_with(const std::function<void(hello_parser&)>& parse);

// The same with the Xerces-C binding: the hello document at the path or URI
// document, with the given parse flags (zemro::cxx::parser::xerces::flags
// bits) and properties.
int run_hello(const char* document, unsigned long flags,
              const zemro::cxx::parser::xerces::properties<char>& properties =
                  zemro::cxx::parser::xerces::properties<char>());

#endif // HELLO_RUN_HELLO_HXX
