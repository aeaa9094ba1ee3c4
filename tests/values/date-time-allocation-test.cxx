// Reading a date, time or duration takes nothing from the heap once the
// parser's text buffer has grown: every block the program allocates is
// counted, so this test has a program of its own.

#include <cstddef>
#include <cstring>

#include <gtest/gtest.h>

#include "heap-count.hxx"

#include <cxx/parser/non-validating/xml-schema.hxx>
#include <cxx/parser/ro-string.hxx>

namespace {

using zemro::cxx::parser::parser;
using zemro::cxx::parser::ro_string;

// The text in pieces of three characters straight from the literal, so the
// feeding itself allocates nothing.
template <typename T>
T read(parser<T, char>& p, const char* text) {
  p.pre();
  p._pre_impl();
  std::size_t n = std::strlen(text);
  for (std::size_t i = 0; i < n; i += 3)
    p._characters(ro_string<char>(text + i, n - i < 3 ? n - i : 3));
  p._post_impl();
  return p.post();
}

TEST(DateTimeAllocation, ReadingAValueAllocatesNothing) {
  xml_schema::date_time dt;
  xml_schema::duration du;
  xml_schema::g_month_day md;
  const char* long_text = "  2000-01-01T00:00:00.000000000000000000000Z  ";
  // Grows each buffer once.
  read(dt, long_text);
  read(du, "  -P1234567890Y12M31DT23H59M59.000000000000000000000S  ");
  read(md, "  --02-29+14:00  ");

  ASSERT_TRUE(heap_count::counting());
  const std::size_t before = heap_count::blocks();
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(read(dt, " 2004-02-29T24:00:00.000-05:30 ").hours(), 24);
    EXPECT_EQ(read(du, "\tP1Y2M3DT4H5M6.789S\n").nanoseconds(), 789000000u);
    EXPECT_EQ(read(md, "--12-31Z").day(), 31);
  }
  EXPECT_EQ(heap_count::blocks(), before);
}

} // namespace
