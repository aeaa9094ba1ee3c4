#ifndef TESTS_SUPPORT_QUIET_REGEX_HXX
#define TESTS_SUPPORT_QUIET_REGEX_HXX

// <regex>, included so that GCC 12 with the sanitizers does not warn about
// std::function inside it (maybe-uninitialized, a false positive in the
// library's own code).

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <regex>
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

#endif // TESTS_SUPPORT_QUIET_REGEX_HXX
