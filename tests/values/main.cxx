// The value-parser tests: the XML library's platform is held for the whole
// program, because the differential tests call its datatype code.

#include <gtest/gtest.h>

#include "xerces-value.hxx"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new values_test::xerces_platform);
  return RUN_ALL_TESTS();
}
