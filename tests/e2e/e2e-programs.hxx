#ifndef TESTS_E2E_E2E_PROGRAMS_HXX
#define TESTS_E2E_E2E_PROGRAMS_HXX

// The programs the end-to-end table runs: hello and hello-flags built on
// the checked-in skeleton, or on the one zemro-skel writes. Each test
// executable links its own definitions (e2e-programs.cxx, compiled with
// the paths), so that the table itself is compiled once for both.

namespace e2e {

extern const char* const hello_program;
extern const char* const hello_flags_program;

} // namespace e2e

#endif
