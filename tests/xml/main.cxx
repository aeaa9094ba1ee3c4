#include <clocale>
#include <cstdlib>

#include <gtest/gtest.h>

// The narrow strings in these tests are UTF-8. With the library's ICU
// transcoder on Linux the local code page is UTF-8 whatever the locale (ICU
// is built with its default charset fixed to UTF-8); transcoders that follow
// the C locale instead get a UTF-8 one here, before the platform is first
// initialised, so the non-ASCII cases do not depend on the caller's
// environment.
int main(int argc, char** argv) {
  setenv("LC_ALL", "C.UTF-8", 1);
  std::setlocale(LC_ALL, "");

  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
