// describe(): one handler of std::exception prints the parser layer's
// exceptions with their whole diagnostic and any other with what().

#include <sstream>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include <cxx/parser/describe.hxx>
#include <cxx/parser/diagnostic.hxx>
#include <cxx/parser/scale-error.hxx>

namespace {

namespace zp = zemro::cxx::parser;

// What a handler of std::exception writes for the exception thrown.
template <typename E>
std::string reported(const E& thrown) {
  try {
    throw thrown;
  } catch (const std::exception& e) {
    std::ostringstream os;
    os << zp::describe(e);
    return os.str();
  }
}

TEST(Describe, ParserExceptionsPrintTheirDiagnostic) {
  EXPECT_EQ(reported(zp::diagnostic<char>("order.xml", 7, 9, "missing item")),
            "order.xml:7:9 error: missing item");
  EXPECT_EQ(reported(zp::scale_error("0.125", 2)),
            "decimal 0.125 at scale 2 would drop digits");
}

TEST(Describe, OtherExceptionsPrintWhat) {
  EXPECT_EQ(reported(std::runtime_error("disk full")), "disk full");
  // A wide parser exception has no char diagnostic to print.
  EXPECT_EQ(reported(zp::diagnostic<wchar_t>(L"a.xml", 1, 2, L"bad")),
            "instance document parsing failed");
}

} // namespace
