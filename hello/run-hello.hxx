#ifndef HELLO_RUN_HELLO_HXX
#define HELLO_RUN_HELLO_HXX

#include <cxx/parser/xerces/properties.hxx>

// The body of the hello programs: parses the hello document at the path or
// URI document with the given parse flags (zemro::cxx::parser::xerces::flags
// bits) and properties, prints a greeting line on standard error for every
// name, and reports any failure there. Returns the exit status: 0 after a
// clean parse, 1 after a failure.
int run_hello(const char* document, unsigned long flags,
              const zemro::cxx::parser::xerces::properties<char>& properties =
                  zemro::cxx::parser::xerces::properties<char>());

#endif // HELLO_RUN_HELLO_HXX
