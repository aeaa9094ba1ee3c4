// Reading a date, time or duration takes nothing from the heap once the
// parser's text buffer has grown, and printing one takes nothing either:
// every block the program allocates is counted, so this test has a program
// of its own.

#include <cstddef>
#include <cstring>
#include <ostream>
#include <streambuf>
#include <string>

#include <gtest/gtest.h>

#include "heap-count.hxx"

#include <cxx/parser/date-time-values.hxx>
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

// Keeps what is written in a fixed array, so that the stream itself takes
// nothing from the heap.
class array_buffer : public std::streambuf {
public:
  array_buffer() { clear(); }
  void clear() { setp(text_, text_ + sizeof text_); }
  std::string text() const { return std::string(pbase(), pptr()); }

private:
  char text_[512];
};

TEST(DateTimeAllocation, PrintingAValueAllocatesNothing) {
  namespace zp = zemro::cxx::parser;
  const unsigned long long m = 18446744073709551615ULL;
  const zp::date_time dt(zp::date(-2147483647 - 1, 12, 31),
                         zp::time(23, 59, 59, 999999999, zp::time_zone(-330)));
  const zp::duration du(true, m, m, m, m, m, m, 1);
  array_buffer b;
  std::ostream os(&b);

  ASSERT_TRUE(heap_count::counting());
  const std::size_t before = heap_count::blocks();
  for (int i = 0; i < 100; ++i) {
    b.clear();
    os << dt << ' ' << du << ' ' << zp::g_month_day(2, 29, zp::time_zone(0));
  }
  const std::size_t after = heap_count::blocks();
  EXPECT_EQ(after, before);
  EXPECT_EQ(b.text(),
            "-2147483648-12-31T23:59:59.999999999-05:30 "
            "-P18446744073709551615Y18446744073709551615M18446744073709551615D"
            "T18446744073709551615H18446744073709551615M"
            "18446744073709551615.000000001S --02-29Z");
}

} // namespace
