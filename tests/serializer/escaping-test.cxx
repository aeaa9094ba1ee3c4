// What the writer escapes in text and in attribute values, and what it
// leaves as written.

#include <string>

#include <gtest/gtest.h>

#include <cxx/serializer/writer.hxx>

namespace {

using zemro::cxx::serializer::writer;
using zemro::cxx::serializer::writer_options;

writer_options bare() {
  writer_options o;
  o.xml_declaration = false;
  return o;
}

std::string in_text(const std::string& s) {
  std::string out;
  writer w(out, bare());
  w.start_element("a");
  w.text(s);
  w.end_element();
  w.end();
  return out;
}

std::string in_attribute(const std::string& s) {
  std::string out;
  writer w(out, bare());
  w.start_element("a");
  w.attribute("v", s);
  w.end_element();
  w.end();
  return out;
}

struct escape_case {
  const char* input;
  const char* text;      // the element's content as written
  const char* attribute; // the attribute's value as written
};

const escape_case cases[] = {
    {"plain", "plain", "plain"},
    {"", "", ""},
    {"a&b", "a&amp;b", "a&amp;b"},
    {"a<b", "a&lt;b", "a&lt;b"},
    {"a>b", "a&gt;b", "a>b"},
    {"]]>", "]]&gt;", "]]>"},
    {"\"q\" 'a'", "\"q\" 'a'", "&quot;q&quot; 'a'"},
    {"t\tn\nr\r",
     "t\tn\n"
     "r&#xD;",
     "t&#x9;n&#xA;r&#xD;"},
    {"\r\n", "&#xD;\n", "&#xD;&#xA;"},
    {"&&<<", "&amp;&amp;&lt;&lt;", "&amp;&amp;&lt;&lt;"},
    // Escapes past the first words and in the last one.
    {"0123456789abcdef\"01234>", "0123456789abcdef\"01234&gt;",
     "0123456789abcdef&quot;01234>"},
    {"0123456789\t", "0123456789\t", "0123456789&#x9;"},
    // Characters beyond ASCII are written as their UTF-8 bytes.
    {"\xc3\xa9\xe2\x82\xac\xf0\x9f\x99\x82",
     "\xc3\xa9\xe2\x82\xac\xf0\x9f\x99\x82",
     "\xc3\xa9\xe2\x82\xac\xf0\x9f\x99\x82"},
    {"\xef\xbf\xbd<", "\xef\xbf\xbd&lt;", "\xef\xbf\xbd&lt;"},
};

TEST(SerializerEscaping, TextAndAttributeValues) {
  for (const escape_case& c : cases) {
    SCOPED_TRACE(c.input);
    std::string t(c.text);
    EXPECT_EQ(in_text(c.input), t.empty() ? "<a></a>" : "<a>" + t + "</a>");
    EXPECT_EQ(in_attribute(c.input),
              std::string("<a v=\"") + c.attribute + "\"/>");
  }
}

// A text longer than the buffer, with escapes across its boundaries, comes
// out whole.
TEST(SerializerEscaping, TextLongerThanTheBuffer) {
  std::string in;
  std::string expected;
  for (int i = 0; i < 500; ++i) {
    in += "ab<&\r";
    expected += "ab&lt;&amp;&#xD;";
  }
  writer_options o = bare();
  o.buffer_size = 64;
  std::string out;
  writer w(out, o);
  w.start_element("a");
  w.text(in);
  w.text(in);
  w.end_element();
  w.end();
  EXPECT_EQ(out, "<a>" + expected + expected + "</a>");
}

TEST(SerializerEscaping, CommentsAndProcessingInstructions) {
  std::string out;
  writer w(out, bare());
  w.comment(" before & < ");
  w.processing_instruction("pi", "a <b> & c");
  w.start_element("a");
  w.comment("");
  w.processing_instruction("x", "");
  w.end_element();
  w.comment("after");
  w.end();
  EXPECT_EQ(out, "<!-- before & < --><?pi a <b> & c?><a><!----><?x?></a>"
                 "<!--after-->");
}

} // namespace
