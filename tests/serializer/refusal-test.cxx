// Everything the writer refuses: each refusal throws writing_error with its
// reason, a message and the element path, hands the output what stood
// before the call and nothing of it, and fails the writer for good.

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include <cxx/serializer/writer.hxx>

namespace {

using zemro::cxx::serializer::writer;
using zemro::cxx::serializer::writer_options;
using zemro::cxx::serializer::writing_error;
using reason = writing_error::reason;
using step = std::function<void(writer&)>;

void in_a(writer& w) { w.start_element("a"); }

void in_a_b(writer& w) {
  w.start_element("a");
  w.start_element("urn:x", "b");
}

void root_done(writer& w) {
  w.start_element("a");
  w.end_element();
}

struct refusal {
  const char* name;
  step before;
  step call;
  reason why;
  const char* message; // a part of what()
  const char* path;
};

const refusal refusals[] = {
    {"control in text", in_a, [](writer& w) { w.text("x\x01y"); },
     reason::invalid_character, "character U+0001 at byte 1 of text", "/a"},
    // Past the first words, which are checked eight bytes at a time.
    {"control after plain words", in_a,
     [](writer& w) { w.text("0123456789abcdef0\x1f"); },
     reason::invalid_character, "character U+001F at byte 17 of text", "/a"},
    {"control in the last word", in_a,
     [](writer& w) { w.attribute("v", "0123456789\x0b"); },
     reason::invalid_character, "character U+000B at byte 10", "/a"},
    {"nul in text", in_a, [](writer& w) { w.text(std::string("x\0", 2)); },
     reason::invalid_character, "character U+0000", "/a"},
    {"U+FFFE in text", in_a, [](writer& w) { w.text("\xef\xbf\xbe"); },
     reason::invalid_character, "character U+FFFE", "/a"},
    {"U+FFFF in attribute", in_a,
     [](writer& w) { w.attribute("v", "ok\xef\xbf\xbf"); },
     reason::invalid_character,
     "character U+FFFF at byte 2 of value of attribute 'v'", "/a"},
    {"surrogate in text", in_a, [](writer& w) { w.text("\xed\xa0\x80"); },
     reason::invalid_character, "character U+D800", "/a"},
    {"low surrogate in attribute", in_a,
     [](writer& w) { w.attribute("v", "\xed\xbf\xbf"); },
     reason::invalid_character, "character U+DFFF", "/a"},
    {"control in namespace", in_a,
     [](writer& w) { w.start_element("urn:\x02", "b"); },
     reason::invalid_character, "of namespace of element 'b'", "/a"},
    {"truncated sequence", in_a, [](writer& w) { w.text("ab\xc3"); },
     reason::malformed_utf8, "malformed UTF-8 at byte 2 of text", "/a"},
    {"overlong form", in_a, [](writer& w) { w.text("\xc0\xaf"); },
     reason::malformed_utf8, "malformed UTF-8 at byte 0", "/a"},
    {"overlong three bytes", in_a, [](writer& w) { w.text("\xe0\x80\xaf"); },
     reason::malformed_utf8, "malformed UTF-8", "/a"},
    {"beyond U+10FFFF", in_a, [](writer& w) { w.text("\xf4\x90\x80\x80"); },
     reason::malformed_utf8, "malformed UTF-8", "/a"},
    {"stray continuation", in_a, [](writer& w) { w.text("a\x80"); },
     reason::malformed_utf8, "malformed UTF-8 at byte 1", "/a"},
    {"bad continuation", in_a, [](writer& w) { w.comment("\xe2\x82z"); },
     reason::malformed_utf8, "of comment", "/a"},
    {"name with a digit first", in_a, [](writer& w) { w.start_element("1a"); },
     reason::invalid_name, "invalid element name '1a'", "/a"},
    {"name with a colon", in_a, [](writer& w) { w.start_element("p:a"); },
     reason::invalid_name, "invalid element name 'p:a'", "/a"},
    {"empty name", nullptr, [](writer& w) { w.start_element(""); },
     reason::invalid_name, "invalid element name ''", "/"},
    {"name with a space", in_a, [](writer& w) { w.attribute("a b", "1"); },
     reason::invalid_name, "invalid attribute name 'a b'", "/a"},
    {"name of malformed UTF-8", nullptr,
     [](writer& w) { w.start_element("a\xff"); }, reason::invalid_name,
     "invalid element name 'a\\xff'", "/"},
    {"attribute named xmlns", in_a,
     [](writer& w) { w.attribute("xmlns", "u"); }, reason::invalid_name,
     "invalid attribute name 'xmlns'", "/a"},
    {"xmlns namespace", in_a,
     [](writer& w) {
       w.attribute("http://www.w3.org/2000/xmlns/", "p", "urn:p");
     },
     reason::invalid_namespace, "xmlns namespace", "/a"},
    {"text before the root", nullptr, [](writer& w) { w.text("x"); },
     reason::outside_element, "text outside an element", "/"},
    {"text after the root", root_done, [](writer& w) { w.text("x"); },
     reason::outside_element, "text outside an element", "/"},
    {"attribute before the root", nullptr,
     [](writer& w) { w.attribute("v", "1"); }, reason::outside_element,
     "attribute 'v' outside an element", "/"},
    {"attribute after text",
     [](writer& w) {
       w.start_element("a");
       w.text("t");
     },
     [](writer& w) { w.attribute("v", "1"); }, reason::attribute_after_content,
     "attribute 'v' after content", "/a"},
    {"attribute after a child",
     [](writer& w) {
       in_a_b(w);
       w.end_element();
     },
     [](writer& w) { w.attribute("v", "1"); }, reason::attribute_after_content,
     "after content", "/a"},
    {"duplicate attribute",
     [](writer& w) {
       w.start_element("a");
       w.attribute("urn:n", "v", "1");
     },
     [](writer& w) { w.attribute("urn:n", "v", "2"); },
     reason::duplicate_attribute, "duplicate attribute '{urn:n}v'", "/a"},
    {"second root", root_done, [](writer& w) { w.start_element("b"); },
     reason::second_root, "second root element 'b'", "/"},
    {"end with none open", nullptr, [](writer& w) { w.end_element(); },
     reason::no_open_element, "end of an element with none open", "/"},
    {"end after the root", root_done, [](writer& w) { w.end_element("", "a"); },
     reason::no_open_element, "end of element 'a' with none open", "/"},
    {"end of another name", in_a_b,
     [](writer& w) { w.end_element("urn:x", "c"); }, reason::end_mismatch,
     "end of element '{urn:x}c' while '{urn:x}b' is open", "/a/p1:b"},
    {"end in another namespace", in_a_b,
     [](writer& w) { w.end_element("", "b"); }, reason::end_mismatch,
     "end of element 'b' while '{urn:x}b' is open", "/a/p1:b"},
    {"end with elements open", in_a_b, [](writer& w) { w.end(); },
     reason::open_elements, "document ended with 2 elements open", "/a/p1:b"},
    {"end without a root", nullptr, [](writer& w) { w.end(); }, reason::no_root,
     "document ended without a root element", "/"},
    {"comment holding --", in_a, [](writer& w) { w.comment("a--b"); },
     reason::invalid_comment, "comment holding '--'", "/a"},
    {"comment ending in -", in_a, [](writer& w) { w.comment("a-"); },
     reason::invalid_comment, "ending in '-'", "/a"},
    {"instruction named xml", nullptr,
     [](writer& w) { w.processing_instruction("XmL", "a"); },
     reason::invalid_processing_instruction,
     "invalid processing instruction target 'XmL'", "/"},
    {"instruction holding ?>", in_a,
     [](writer& w) { w.processing_instruction("t", "a?>b"); },
     reason::invalid_processing_instruction, "holding '?>'", "/a"},
    {"QName out of scope",
     [](writer& w) {
       w.start_element("a");
       w.text("");
     },
     [](writer& w) { w.qname("urn:q", "v"); }, reason::invalid_namespace,
     "namespace 'urn:q' of QName 'v' not in scope", "/a"},
    {"unqualified QName under a default namespace",
     [](writer& w) {
       w.add_namespace("urn:d", "");
       w.start_element("urn:d", "a");
     },
     [](writer& w) { w.xsi_type("", "t"); }, reason::invalid_namespace,
     "QName 't' in no namespace under a default namespace", "/a"},
    {"namespace registered late", in_a,
     [](writer& w) { w.add_namespace("urn:late", "l"); },
     reason::invalid_namespace,
     "namespace 'urn:late' registered after the root", "/a"},
    {"prefix registered twice",
     [](writer& w) { w.add_namespace("urn:1", "p"); },
     [](writer& w) { w.add_namespace("urn:2", "p"); },
     reason::invalid_namespace, "prefix 'p' registered twice", "/"},
    {"prefix for no namespace", nullptr,
     [](writer& w) { w.add_namespace("", "p"); }, reason::invalid_namespace,
     "prefix 'p' bound to no namespace", "/"},
    {"the caller's own refusal", in_a_b,
     [](writer& w) { w.refuse("2 'c' elements where one is allowed"); },
     reason::invalid_content, "2 'c' elements where one is allowed", "/a/p1:b"},
    {"call after the end",
     [](writer& w) {
       root_done(w);
       w.end();
     },
     [](writer& w) { w.comment("late"); }, reason::ended,
     "call after the end of the document", "/"},
};

TEST(SerializerRefusal, EachThrowsAndLeavesTheOutputWhereItStood) {
  for (const refusal& r : refusals) {
    SCOPED_TRACE(r.name);
    // What stood before the refused call, as a flush shows it.
    std::string stood;
    {
      writer w(stood);
      if (r.before)
        r.before(w);
      try {
        w.flush();
      } catch (const writing_error&) {
        // Ended already, and so flushed.
      }
    }

    std::string out;
    writer w(out);
    if (r.before)
      r.before(w);
    try {
      r.call(w);
      ADD_FAILURE() << "no refusal";
      continue;
    } catch (const writing_error& e) {
      EXPECT_EQ(e.why(), r.why);
      EXPECT_NE(std::string(e.what()).find(r.message), std::string::npos)
          << e.what();
      EXPECT_EQ(e.path(), r.path);
      EXPECT_EQ(std::string(e.what()),
                e.message() + " at " + std::string(r.path));
    }
    EXPECT_EQ(out, stood);
    EXPECT_TRUE(w.failed());

    // Failed for good: every later call throws and writes nothing.
    try {
      w.end();
      ADD_FAILURE() << "end() after a refusal";
    } catch (const writing_error& e) {
      EXPECT_EQ(e.why(), reason::failed);
      EXPECT_NE(std::string(e.what()).find("writer failed earlier"),
                std::string::npos);
    }
    EXPECT_THROW(w.text("x"), writing_error);
    EXPECT_THROW(w.flush(), writing_error);
    EXPECT_EQ(out, stood);
  }
}

// A refused start tag leaves the parent's start tag open in the output, as
// it stood: the '>' that the child would have closed it with is not there.
TEST(SerializerRefusal, ParentStartTagStaysAsItStood) {
  std::string out;
  writer_options o;
  o.xml_declaration = false;
  writer w(out, o);
  w.start_element("a");
  w.attribute("v", "1");
  EXPECT_THROW(w.start_element("b c"), writing_error);
  EXPECT_EQ(out, "<a v=\"1\"");
}

} // namespace
