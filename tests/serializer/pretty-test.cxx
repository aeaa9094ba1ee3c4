// Pretty printing: element-only content indented, elements that hold text
// as written.

#include <string>

#include <gtest/gtest.h>

#include <cxx/serializer/writer.hxx>

namespace {

using zemro::cxx::serializer::writer;
using zemro::cxx::serializer::writer_options;

writer_options pretty(std::size_t indent = 2) {
  writer_options o;
  o.pretty = true;
  o.indent = indent;
  return o;
}

// hello's document, as hello/sample/hello.xml lays it out.
TEST(SerializerPretty, HelloDocument) {
  std::string out;
  writer w(out, pretty());
  w.start_element("hello");
  w.start_element("greeting");
  w.text("Hello");
  w.end_element();
  for (const char* n : {"sun", "moon"}) {
    w.start_element("name");
    w.text(n);
    w.end_element();
  }
  w.end_element();
  w.end();
  EXPECT_EQ(out, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                 "<hello>\n"
                 "  <greeting>Hello</greeting>\n"
                 "  <name>sun</name>\n"
                 "  <name>moon</name>\n"
                 "</hello>\n");
}

TEST(SerializerPretty, NestingEmptyElementsAndMarkup) {
  writer_options o = pretty(1);
  o.xml_declaration = false;
  std::string out;
  writer w(out, o);
  w.comment("c");
  w.start_element("a");
  w.start_element("b");
  w.start_element("c");
  w.end_element();
  w.comment("in b");
  w.end_element();
  w.start_element("d");
  w.end_element();
  w.end_element();
  w.processing_instruction("after", "x");
  w.end();
  EXPECT_EQ(out, "<!--c-->\n"
                 "<a>\n"
                 " <b>\n"
                 "  <c/>\n"
                 "  <!--in b-->\n"
                 " </b>\n"
                 " <d/>\n"
                 "</a>\n"
                 "<?after x?>\n");
}

// Mixed content: once an element holds text, nothing more is added inside
// it, so its text reads back as written; its children's own element-only
// content is still indented.
TEST(SerializerPretty, ElementsHoldingTextKeepTheirContent) {
  writer_options o = pretty();
  o.xml_declaration = false;
  std::string out;
  writer w(out, o);
  w.start_element("p");
  w.text("one ");
  w.start_element("b");
  w.text("two");
  w.end_element();
  w.text(" three");
  w.start_element("list");
  w.start_element("i");
  w.end_element();
  w.end_element();
  w.end_element();
  w.end();
  EXPECT_EQ(out, "<p>one <b>two</b> three<list>\n"
                 "    <i/>\n"
                 "  </list></p>\n");
}

// Deep levels, past what one copy of the indentation holds.
TEST(SerializerPretty, DeepNesting) {
  writer_options o = pretty(3);
  o.xml_declaration = false;
  std::string out;
  writer w(out, o);
  std::string expected;
  for (std::size_t i = 0; i < 20; ++i) {
    w.start_element("e");
    expected += (i == 0 ? "" : "\n" + std::string(3 * i, ' ')) + "<e>";
  }
  w.text("x");
  expected += "x";
  for (std::size_t i = 20; i-- > 0;) {
    w.end_element();
    expected += (i == 19 ? "" : "\n" + std::string(3 * i, ' ')) + "</e>";
  }
  w.end();
  EXPECT_EQ(out, expected + "\n");
}

TEST(SerializerPretty, OffByDefault) {
  std::string out;
  writer w(out);
  w.start_element("a");
  w.start_element("b");
  w.end_element();
  w.end_element();
  w.end();
  EXPECT_EQ(out, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a><b/></a>");
}

} // namespace
