// The hello command: parses one hello document, validated against the
// schema it names, and prints a greeting line for every name in it.

#include <iostream>

#include "run-hello.hxx"
#include "standard-descriptors.hxx"

int main(int argc, char* argv[]) {
  // Before anything opens a file: a closed standard descriptor would be
  // handed to it, and greetings would go there.
  if (!reserve_standard_descriptors())
    return 1;

  if (argc != 2) {
    // Linux hands an empty argument vector over as one empty string.
    const char* program = argc > 0 && argv[0] != nullptr && argv[0][0] != '\0'
                              ? argv[0]
                              : "hello";
    std::cerr << "usage: " << program << " hello.xml" << std::endl;
    return 1;
  }

  return run_hello(argv[1], 0);
}
