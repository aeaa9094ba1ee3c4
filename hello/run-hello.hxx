#ifndef HELLO_RUN_HELLO_HXX
#define HELLO_RUN_HELLO_HXX

// The body of the hello programs: parses the hello document at the path or
// URI document with the given parse flags (zemro::cxx::parser::xerces::flags
// bits), prints a greeting line on standard error for every name, and
// reports any failure there. Returns the exit status: 0 after a clean
// parse, 1 after a failure.
int run_hello(const char* document, unsigned long flags);

#endif // HELLO_RUN_HELLO_HXX
