// Documents written and read back by Expat give the events written; a
// document written a piece at a time takes nothing more from the heap
// once its first elements are out.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "expat-events.hxx"
#include "heap-count.hxx"

#include <cxx/serializer/writer.hxx>

namespace {

using zemro::cxx::serializer::writer;
using zemro::cxx::serializer::writer_options;
using zemro_fuzz::expat_events;

const char* const xsi = "http://www.w3.org/2001/XMLSchema-instance";

std::vector<std::string> without_blank_text(std::vector<std::string> v) {
  std::vector<std::string> r;
  for (std::string& e : v)
    if (e[0] != '#' || e.find_first_not_of(" \n", 1) != std::string::npos)
      r.push_back(std::move(e));
  return r;
}

// One document with every kind of content, written plain and pretty.
TEST(SerializerRoundTrip, EveryKindOfContent) {
  for (bool pretty : {false, true}) {
    SCOPED_TRACE(pretty ? "pretty" : "plain");
    writer_options o;
    o.pretty = pretty;
    std::string out;
    writer w(out, o);
    w.add_namespace("urn:a", "a");
    w.add_namespace("urn:d", "");
    w.processing_instruction("style", "href='x'");
    w.start_element("urn:d", "root");
    w.attribute("", "plain", "tab\tnl\ncr\r \"q\" <&>");
    w.attribute("urn:a", "n", 42);
    w.start_element("urn:b", "item");
    w.xsi_type("urn:a", "T");
    w.xsi_nil(false);
    w.text("a < b && c ]]> d\r\n\t\xc3\xa9\xe6\x97\xa5\xf0\x9f\x99\x82");
    w.end_element("urn:b", "item");
    w.start_element("", "none");
    w.comment(" a - comment ");
    w.start_element("urn:d", "back");
    w.qname("urn:a", "v");
    w.end_element();
    w.end_element();
    w.end_element();
    w.end();

    zemro_fuzz::read_back r = expat_events(out);
    ASSERT_TRUE(r.well_formed) << r.error << "\n" << out;
    std::vector<std::string> expected = {
        "?style href='x'",
        "<{urn:d}root",
        "@plain=tab\tnl\ncr\r \"q\" <&>",
        "@{urn:a}n=42",
        "<{urn:b}item",
        std::string("@{") + xsi + "}nil=false",
        std::string("@{") + xsi + "}type=a:T",
        "#a < b && c ]]> d\r\n\t\xc3\xa9\xe6\x97\xa5\xf0\x9f\x99\x82",
        "/",
        "<none",
        "! a - comment ",
        "<{urn:d}back",
        "#a:v",
        "/",
        "/",
        "/"};
    EXPECT_EQ(without_blank_text(r.events), expected) << out;
  }
}

// splitmix64, for a tree that is the same on every run.
class sequence {
public:
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }

  std::size_t below(std::size_t n) { return next() % n; }

private:
  std::uint64_t state_ = 7;
};

// A few thousand elements of random depth, names, namespaces, attributes
// and texts, with a buffer small enough to be flushed often.
TEST(SerializerRoundTrip, RandomTree) {
  const char* const names[] = {
      "a", "b-c", "d.e", "_f", "\xc3\xa9t\xc3\xa9", "\xe6\x97\xa5"};
  const char* const spaces[] = {"", "urn:one", "urn:two", "http://x/y?z&w"};
  const char* const texts[] = {"t", "<&>", "\r\n", " ", "]]>", "\xce\xa9"};
  sequence r;
  writer_options o;
  o.buffer_size = 100;
  std::string out;
  writer w(out, o);
  std::vector<std::string> expected;
  auto expanded = [](const char* ns, const char* n) {
    return *ns == '\0' ? std::string(n) : std::string("{") + ns + "}" + n;
  };
  std::size_t depth = 0;
  std::string text;
  auto flush_text = [&] {
    if (!text.empty())
      expected.push_back("#" + text);
    text.clear();
  };
  for (int i = 0; i < 5000; ++i) {
    std::size_t op = depth == 0 ? 0 : r.below(4);
    if (op == 0 && (depth < 12 || i == 0) && (depth > 0 || i == 0)) {
      const char* ns = spaces[r.below(4)];
      const char* n = names[r.below(6)];
      w.start_element(ns, n);
      flush_text();
      expected.push_back("<" + expanded(ns, n));
      ++depth;
      std::vector<std::string> attributes;
      for (std::size_t k = r.below(3), j = 0; j < k; ++j) {
        const char* ans = spaces[j + 1];
        const char* an = names[r.below(6)];
        const char* v = texts[r.below(6)];
        w.attribute(ans, an, v);
        attributes.push_back("@" + expanded(ans, an) + "=" + v);
      }
      std::sort(attributes.begin(), attributes.end());
      expected.insert(expected.end(), attributes.begin(), attributes.end());
    } else if (op == 1 || op == 2) {
      const char* t = texts[r.below(6)];
      w.text(t);
      text += t;
    } else if (depth > 1 || i > 4000) {
      w.end_element();
      flush_text();
      expected.emplace_back("/");
      --depth;
      if (depth == 0)
        break;
    }
  }
  while (depth-- > 0) {
    w.end_element();
    flush_text();
    expected.emplace_back("/");
  }
  w.end();

  zemro_fuzz::read_back back = expat_events(out);
  ASSERT_TRUE(back.well_formed) << back.error;
  EXPECT_EQ(back.events, expected);
  EXPECT_GT(expected.size(), 2000U);
}

// Once the buffer, the element stack and the names have grown, writing
// another element with text and attributes allocates nothing: a document
// written a piece at a time takes constant memory.
TEST(SerializerRoundTrip, ConstantMemoryPieceByPiece) {
  std::size_t bytes = 0;
  writer_options o;
  o.pretty = true;
  writer w([&bytes](const char*, std::size_t n) { bytes += n; }, o);
  w.add_namespace("urn:h", "h");
  w.start_element("urn:h", "hello");
  w.start_element("greeting");
  w.text("Hello");
  w.end_element();
  auto one = [&w](int i) {
    w.start_element("name");
    w.attribute("urn:h", "n", i);
    w.text("a name & more");
    w.value(0.25 * i);
    w.end_element();
  };
  for (int i = 0; i < 100; ++i)
    one(i);
  ASSERT_TRUE(heap_count::counting());
  std::size_t before = heap_count::blocks();
  for (int i = 0; i < 100000; ++i)
    one(i);
  EXPECT_EQ(heap_count::blocks(), before);
  w.end_element();
  w.end();
  EXPECT_GT(bytes, 100000U * 30);
}

} // namespace
