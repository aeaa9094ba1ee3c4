#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include <xercesc/util/PlatformUtils.hpp>

#include <cxx/xml/auto-initializer.hxx>

namespace {

namespace xml = zemro::cxx::xml;
using xercesc::XMLPlatformUtils;

// The library's memory manager exists exactly while at least one
// initialisation is open: Initialize and Terminate nest, and the last
// Terminate resets it to null.
bool running() { return XMLPlatformUtils::fgMemoryManager != nullptr; }

// Stops the platform and returns how many initialisations were still open.
int drain() {
  int open = 0;
  while (running() && open < 16) {
    XMLPlatformUtils::Terminate();
    ++open;
  }
  return open;
}

class platform : public testing::Test {
protected:
  void SetUp() override { ASSERT_FALSE(running()) << "left running before"; }
  void TearDown() override { drain(); }
};

TEST_F(platform, initialize_and_terminate_nest) {
  xml::initialize();
  EXPECT_TRUE(running());
  xml::initialize();
  xml::terminate();
  EXPECT_TRUE(running());
  xml::terminate();
  EXPECT_FALSE(running());
}

// Each pair of arguments, with and without an initialisation made outside
// the guard, leaving the scope normally and by an exception. The guard must
// start the platform only when asked and stop only what it started itself.
TEST_F(platform, auto_initializer_terminates_only_what_it_initialised) {
  struct row {
    const char* name;
    bool initialize;
    bool terminate;
  };
  const row rows[] = {
      {"initialise, terminate", true, true},
      {"initialise, keep running", true, false},
      {"no initialise, terminate asked", false, true},
      {"neither", false, false},
  };

  for (const row& r : rows) {
    for (bool outer : {false, true}) {
      for (bool by_exception : {false, true}) {
        SCOPED_TRACE(std::string(r.name) + (outer ? ", outer init" : "") +
                     (by_exception ? ", left by exception" : ""));
        ASSERT_FALSE(running());
        if (outer)
          XMLPlatformUtils::Initialize();

        bool during = false;
        bool caught = false;
        try {
          xml::auto_initializer guard(r.initialize, r.terminate);
          during = running();
          if (by_exception)
            throw std::runtime_error("leave");
        } catch (const std::runtime_error&) {
          caught = true;
        }

        EXPECT_EQ(caught, by_exception);
        EXPECT_EQ(during, outer || r.initialize);
        EXPECT_EQ(drain(), int(outer) + int(r.initialize && !r.terminate));
      }
    }
  }
}

} // namespace
