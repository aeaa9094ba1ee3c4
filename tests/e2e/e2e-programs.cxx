// The paths of the programs the end-to-end table runs, given by the build.

#include "e2e-programs.hxx"

const char* const e2e::hello_program = ZEMRO_HELLO;
const char* const e2e::hello_flags_program = ZEMRO_HELLO_FLAGS;
