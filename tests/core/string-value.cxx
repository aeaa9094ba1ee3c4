// The string value parser: the value is all character data of the element,
// at any depth, exactly as delivered.

#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>

#include <gtest/gtest.h>

#include "heap-count.hxx"

#include <cxx/parser/document.hxx>
#include <cxx/parser/non-validating/string.hxx>

#include "events.hxx"
#include "virtual-base.hxx"

namespace {

using core_test::feed;
using zemro::cxx::parser::document;
using zemro::cxx::parser::parser;
using zemro::cxx::parser::parser_base;
using value_parser = zemro::cxx::parser::non_validating::string<char>;

using core_test::virtual_base;

static_assert(virtual_base<parser<std::string, char>, value_parser>);
static_assert(
    virtual_base<zemro::cxx::parser::non_validating::simple_content<char>,
                 value_parser>);
// One parser_base, reachable without ambiguity.
static_assert(std::is_convertible<value_parser*, parser_base<char>*>::value);

// Runs one element through the parser as the root of a document, the way a
// parent drives it, and takes the value.
std::string value_of(value_parser& s, const std::string& markup,
                     std::size_t chunk = 0) {
  document<char> doc(s, "", "v");
  feed(doc, markup, chunk);
  return s.post();
}

struct value_case {
  const char* label;
  const char* markup;
  const char* value;
};

// clang-format off
const value_case value_cases[] = {
  {"empty element", "<v></v>", ""},
  {"single text", "<v>Ann</v>", "Ann"},
  {"whitespace only", "<v> \t\n \r\n </v>", " \t\n \r\n "},
  {"leading and trailing whitespace", "<v>  Ann\t \n</v>", "  Ann\t \n"},
  {"inner whitespace kept", "<v>a  b\t\tc</v>", "a  b\t\tc"},
  {"nested text in document order", "<v>one <c a=1>two</c> three</v>",
   "one two three"},
  {"deeper nesting", "<v><a><b>x</b>y</a><urn:n#c>z</urn:n#c></v>", "xyz"},
  {"tags alone add nothing", "<v><a></a><b x=1></b></v>", ""},
  {"attributes never count",
   "<v a=1 http://www.w3.org/2001/XMLSchema-instance#nil=true "
   "http://www.w3.org/2000/xmlns/#p=urn:p "
   "http://www.w3.org/2001/XMLSchema-instance#other=x>Ann<c b=2></c></v>",
   "Ann"},
};
// clang-format on

TEST(StringValue, GathersAllCharacterDataUnchanged) {
  for (const value_case& c : value_cases) {
    SCOPED_TRACE(c.label);
    // Whole, then split into small pieces that must be joined unchanged.
    for (std::size_t chunk : {0, 1, 2, 3}) {
      SCOPED_TRACE("chunk " + std::to_string(chunk));
      value_parser s;
      EXPECT_EQ(value_of(s, c.markup, chunk), c.value);
    }
  }
}

TEST(StringValue, PostHandsTheTextOverAndLeavesNothing) {
  value_parser s;
  document<char> doc(s, "", "v");
  feed(doc, "<v>Ann</v>");
  EXPECT_EQ(s.post(), "Ann");
  EXPECT_EQ(s.post(), "");
}

TEST(StringValue, PostHandsTheStorageOverWithoutCopying) {
  // Longer than any string keeps in place, so the text is on the heap.
  const std::string text(100, 'x');
  value_parser s;
  document<char> doc(s, "", "v");
  feed(doc, "<v>" + text + "</v>");
  ASSERT_TRUE(heap_count::counting());
  const std::size_t before = heap_count::blocks();
  std::string v = s.post();
  EXPECT_EQ(heap_count::blocks(), before);
  EXPECT_EQ(v, text);
  EXPECT_EQ(s.post(), "");
}

TEST(StringValue, EachElementStartsEmpty) {
  value_parser s;

  // Consecutive values are independent.
  EXPECT_EQ(value_of(s, "<v>first</v>"), "first");
  EXPECT_EQ(value_of(s, "<v>second</v>"), "second");

  // Text gathered but never taken does not leak into the next element.
  document<char> doc(s, "", "v");
  feed(doc, "<v>junk</v>");
  feed(doc, "<v>ok</v>");
  EXPECT_EQ(s.post(), "ok");
}

} // namespace
