/*
 * Checks how diagnostics are printed, collected and thrown. Single errors and lists go through
 * their stream insertions and are compared with exact text. The collecting handler is fed
 * warnings, errors and fatals by handle(), then throw_if_failed() turns what it kept into a
 * parsing exception. The last tests follow that list into the thrown object and check that it
 * stands apart from the handler. No document is parsed here: each diagnostic is written by hand.
 */
#include <exception>
#include <ios>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>

#include <gtest/gtest.h>

#include <cxx/parser/error-handler.hxx>
#include <cxx/parser/error.hxx>
#include <cxx/parser/exceptions.hxx>
#include <cxx/parser/parsing.hxx>
#include <cxx/xml/error-handler.hxx>

namespace {

namespace parser = zemro::cxx::parser;
using severity = zemro::cxx::xml::error_handler<char>::severity;

// Uses a fresh stream on each call, so formatting flags set in one check cannot reach another.
template <typename T>
std::string text(const T& x) {
  std::ostringstream os;
  os << x;
  return os.str();
}

// Prints through the insertion for the exception root, as the driver does.
std::string printed(const parser::exception<char>& e) { return text(e); }

TEST(severity, values_and_round_trip) {
  // The numbers matter to code that uses a severity as an index, so a change to them stops the
  // build.
  static_assert(severity::warning == 0 && severity::error == 1 &&
                    severity::fatal == 2,
                "fixed enumerator values");
  for (severity::value v :
       {severity::warning, severity::error, severity::fatal}) {
    // Goes in through the constructor of the class and out through its conversion to the plain
    // enumeration.
    severity s(v);
    EXPECT_EQ(static_cast<severity::value>(s), v);
  }
}

TEST(error_text, one_diagnostic) {
  struct row {
    const char* name;
    parser::error<char> e;
    std::string expected;
  };
  // Separators stay even when a field is empty: without id and message the text is still ":1:2
  // error: ", with its trailing space. 4294967295 is the largest 32-bit value, so a signed 32-bit
  // position would not print it correctly.
  const row rows[] = {
      {"plain", {"a.xml", 3, 14, "bad"}, "a.xml:3:14 error: bad"},
      {"zero position", {"a.xml", 0, 0, "bad"}, "a.xml:0:0 error: bad"},
      {"empty id and message", {"", 1, 2, ""}, ":1:2 error: "},
      {"wide position", {"x", 4294967295UL, 1, "m"}, "x:4294967295:1 error: m"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(text(r.e), r.expected);
  }
}

TEST(error_text, position_uses_the_stream_formatting) {
  std::ostringstream os;
  // The insertion writes numbers with the caller's flags: 255 comes out as ff and 14 as e.
  os << std::hex << parser::error<char>("a.xml", 255, 14, "bad");
  EXPECT_EQ(os.str(), "a.xml:ff:e error: bad");
}

TEST(error_text, list_is_joined_by_single_newlines) {
  parser::errors<char> es;
  // An empty list prints nothing at all, and the checks below show that no newline follows the
  // last item.
  EXPECT_EQ(text(es), "");
  es.push_back(parser::error<char>("a.xml", 1, 2, "first"));
  EXPECT_EQ(text(es), "a.xml:1:2 error: first");
  es.push_back(parser::error<char>("b.xml", 3, 4, "second"));
  es.push_back(parser::error<char>("c.xml", 5, 6, "third"));
  EXPECT_EQ(text(es), "a.xml:1:2 error: first\n"
                      "b.xml:3:4 error: second\n"
                      "c.xml:5:6 error: third");

  parser::errors<char> copy(es);
  EXPECT_EQ(text(copy), text(es));
}

// A moved list keeps its messages where they are: the destination owns the
// very storage the source had, so nothing is copied.
static_assert(std::is_nothrow_move_constructible<parser::errors<char>>::value);
static_assert(std::is_nothrow_move_assignable<parser::errors<char>>::value);

TEST(error_list, move_hands_the_storage_over) {
  // Longer than any short-string buffer, so it lives on the heap.
  const std::string long_message(200, 'm');
  // Builds an equal but separate list on each call; the second one gives the move assignment a
  // target that already holds items.
  const auto filled = [&] {
    parser::errors<char> es;
    es.push_back(parser::error<char>("a.xml", 1, 2, long_message));
    es.push_back(parser::error<char>("b.xml", 3, 4, "short"));
    return es;
  };

  parser::errors<char> source = filled();
  // Both addresses are taken before the move. A copied list would have equal text but other
  // addresses, so only these pointers tell a move from a copy.
  const char* message = source[0].message().data();
  const parser::error<char>* items = source.data();

  parser::errors<char> constructed(std::move(source));
  ASSERT_EQ(constructed.size(), 2u);
  EXPECT_EQ(constructed[0].message().data(), message);
  EXPECT_EQ(constructed.data(), items);
  EXPECT_EQ(constructed[0].message(), long_message);
  EXPECT_EQ(text(constructed[1]), "b.xml:3:4 error: short");

  // The target starts with two items of its own. They must be replaced, not added to, so the size
  // stays 2 and the addresses are still those taken from source.
  parser::errors<char> assigned = filled();
  assigned = std::move(constructed);
  ASSERT_EQ(assigned.size(), 2u);
  EXPECT_EQ(assigned[0].message().data(), message);
  EXPECT_EQ(assigned.data(), items);
  EXPECT_EQ(assigned[0].message(), long_message);
}

TEST(collecting_handler, keeps_errors_and_fatals_in_order_drops_warnings) {
  parser::error_handler<char> h;
  // The answer is true for each severity, fatal included; the failure shows only later, in
  // throw_if_failed().
  EXPECT_TRUE(h.handle("w.xml", 1, 1, severity::warning, "w1"));
  EXPECT_TRUE(h.handle("e.xml", 2, 3, severity::error, "bad"));
  EXPECT_TRUE(h.handle("w.xml", 4, 4, severity::warning, "w2"));
  EXPECT_TRUE(h.handle("f.xml", 5, 6, severity::fatal, "worse"));

  try {
    h.throw_if_failed();
    FAIL() << "no exception";
  } catch (const parser::parsing<char>& e) {
    EXPECT_EQ(printed(e), "e.xml:2:3 error: bad\nf.xml:5:6 error: worse");
    // what() is a fixed text; the diagnostics themselves come out only through the insertion.
    EXPECT_STREQ(e.what(), "instance document parsing failed");
  }
}

TEST(collecting_handler, only_warnings_or_nothing_does_not_throw) {
  parser::error_handler<char> quiet;
  EXPECT_NO_THROW(quiet.throw_if_failed());

  parser::error_handler<char> warned;
  warned.handle("w.xml", 1, 1, severity::warning, "w");
  warned.handle("w.xml", 2, 1, severity::warning, "w");
  EXPECT_NO_THROW(warned.throw_if_failed());
}

TEST(collecting_handler, each_diagnostic_alone_makes_it_throw) {
  for (severity::value v : {severity::error, severity::fatal}) {
    SCOPED_TRACE(v);
    parser::error_handler<char> h;
    h.handle("a.xml", 3, 14, v, "bad");
    try {
      h.throw_if_failed();
      ADD_FAILURE() << "no exception";
    } catch (const parser::parsing<char>& e) {
      EXPECT_EQ(printed(e), "a.xml:3:14 error: bad");
    }
  }
}

TEST(collecting_handler, throws_again_with_the_full_list) {
  parser::error_handler<char> h;
  h.handle("a.xml", 1, 2, severity::error, "one");
  h.handle("a.xml", 3, 4, severity::fatal, "two");

  // The second round shows that throwing neither empties the collected list nor adds to it.
  for (int call = 1; call <= 2; ++call) {
    SCOPED_TRACE(call);
    try {
      h.throw_if_failed();
      ADD_FAILURE() << "no exception";
    } catch (const parser::parsing<char>& e) {
      EXPECT_EQ(printed(e), "a.xml:1:2 error: one\na.xml:3:4 error: two");
    }
  }
}

// The exception keeps its own copy: it outlives the handler and does not
// see what the handler collects afterwards.
TEST(parsing_exception, owns_its_list) {
  // Held by pointer so that the handler can be destroyed while the exception lives on.
  std::unique_ptr<parser::error_handler<char>> h(
      new parser::error_handler<char>);
  h->handle("a.xml", 3, 14, severity::error, "bad");

  std::exception_ptr thrown;
  try {
    h->throw_if_failed();
  } catch (...) {
    // The exception_ptr keeps the exception alive after this catch block ends, until it is
    // rethrown below.
    thrown = std::current_exception();
  }
  ASSERT_TRUE(thrown);
  // Comes after the throw and before the reset: a list shared with the handler would now print a
  // 9:9 line too.
  h->handle("a.xml", 9, 9, severity::error, "later");
  h.reset();

  try {
    std::rethrow_exception(thrown);
  } catch (const parser::exception<char>& e) {
    EXPECT_EQ(printed(e), "a.xml:3:14 error: bad");
  }
}

TEST(parsing_exception, empty_list_and_what) {
  // The braces make this a variable; with parentheses in their place the line would declare a
  // function.
  parser::parsing<char> empty{parser::errors<char>()};
  // With no diagnostics to print, the insertion falls back to the text of what().
  EXPECT_EQ(printed(empty), "instance document parsing failed");
  EXPECT_STREQ(empty.what(), "instance document parsing failed");

  parser::errors<char> es;
  es.push_back(parser::error<char>("a.xml", 3, 14, "bad"));
  parser::parsing<char> full(es);
  EXPECT_STREQ(full.what(), "instance document parsing failed");
  EXPECT_EQ(printed(full), "a.xml:3:14 error: bad");

  // Reachable through every root the driver may catch.
  const std::exception& as_std = full;
  // These references compile only while parsing derives publicly and unambiguously from both
  // roots.
  const zemro::cxx::exception& as_root = full;
  EXPECT_STREQ(as_std.what(), "instance document parsing failed");
  EXPECT_STREQ(as_root.what(), "instance document parsing failed");
}

} // namespace
