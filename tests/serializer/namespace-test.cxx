// Namespace choices: what is declared where, with which prefix.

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

const char* const xsi = "http://www.w3.org/2001/XMLSchema-instance";

TEST(SerializerNamespaces, RegisteredOnTheRootWithChosenAndGeneratedPrefixes) {
  std::string out;
  writer w(out, bare());
  w.add_namespace("urn:a", "a");
  w.add_namespace("urn:g");
  w.add_namespace("urn:d", "");
  w.start_element("urn:d", "root");
  w.start_element("urn:a", "x");
  w.attribute("urn:g", "at", "1");
  w.end_element();
  w.start_element("urn:g", "y");
  w.end_element();
  w.end_element();
  w.end();
  EXPECT_EQ(out, "<root xmlns:a=\"urn:a\" xmlns=\"urn:d\" xmlns:p1=\"urn:g\">"
                 "<a:x p1:at=\"1\"/><p1:y/></root>");
}

// Not registered: declared where first used, in scope for the subtree
// only, so a sibling declares it again.
// What the object model's writers ask before they register the
// namespaces of a root.
TEST(SerializerNamespaces, RegisteredAndBeforeTheRoot) {
  std::string s;
  writer w(s);
  EXPECT_TRUE(w.before_root());
  w.add_namespace("urn:a", "a");
  w.add_namespace("urn:b");
  EXPECT_TRUE(w.registered("urn:a"));
  EXPECT_TRUE(w.registered("urn:b"));
  EXPECT_FALSE(w.registered("urn:c"));
  w.start_element("urn:a", "r");
  EXPECT_FALSE(w.before_root());
  w.end_element();
  EXPECT_FALSE(w.before_root());
}

TEST(SerializerNamespaces, UnregisteredDeclaredWhereFirstUsed) {
  std::string out;
  writer w(out, bare());
  w.start_element("r");
  w.start_element("urn:n", "x");
  w.start_element("urn:n", "inner");
  w.end_element();
  w.end_element();
  w.start_element("urn:n", "x");
  w.end_element();
  w.end_element();
  w.end();
  EXPECT_EQ(out, "<r><p1:x xmlns:p1=\"urn:n\"><p1:inner/></p1:x>"
                 "<p2:x xmlns:p2=\"urn:n\"/></r>");
}

// An attribute never takes the default namespace: its namespace gets a
// prefix even where it is the default.
TEST(SerializerNamespaces, AttributeInTheDefaultNamespaceGetsAPrefix) {
  std::string out;
  writer w(out, bare());
  w.add_namespace("urn:d", "");
  w.start_element("urn:d", "r");
  w.attribute("urn:d", "v", "1");
  w.attribute("", "w", "2");
  w.end_element();
  w.end();
  EXPECT_EQ(out, "<r xmlns=\"urn:d\" xmlns:p1=\"urn:d\" p1:v=\"1\" w=\"2\"/>");
}

// An element in no namespace under a default one undeclares it, for its
// subtree.
TEST(SerializerNamespaces, NoNamespaceUnderADefaultOne) {
  std::string out;
  writer w(out, bare());
  w.add_namespace("urn:d", "");
  w.start_element("urn:d", "r");
  w.start_element("", "plain");
  w.start_element("", "deeper");
  w.end_element();
  w.end_element();
  w.start_element("urn:d", "back");
  w.end_element();
  w.end_element();
  w.end();
  EXPECT_EQ(out, "<r xmlns=\"urn:d\"><plain xmlns=\"\"><deeper/></plain>"
                 "<back/></r>");
}

TEST(SerializerNamespaces, GeneratedPrefixesAvoidRegisteredOnes) {
  std::string out;
  writer w(out, bare());
  w.add_namespace("urn:mine", "p1");
  w.start_element("urn:other", "r");
  w.end_element();
  w.end();
  EXPECT_EQ(out, "<p2:r xmlns:p1=\"urn:mine\" xmlns:p2=\"urn:other\"/>");
}

TEST(SerializerNamespaces, XsiTypeAndNil) {
  std::string out;
  writer w(out, bare());
  w.add_namespace("urn:t", "t");
  w.start_element("r");
  w.start_element("e");
  w.xsi_type("urn:t", "derived");
  w.end_element();
  w.start_element("e");
  w.xsi_type("urn:new", "other");
  w.xsi_nil();
  w.end_element();
  w.start_element("e");
  w.xsi_type("", "plain");
  w.xsi_nil(false);
  w.end_element();
  w.end_element();
  w.end();
  EXPECT_EQ(out, std::string("<r xmlns:t=\"urn:t\"><e xmlns:xsi=\"") + xsi +
                     "\" xsi:type=\"t:derived\"/>"
                     "<e xmlns:p1=\"urn:new\" xmlns:xsi=\"" +
                     xsi +
                     "\" xsi:type=\"p1:other\" xsi:nil=\"true\"/>"
                     "<e xmlns:xsi=\"" +
                     xsi + "\" xsi:type=\"plain\" xsi:nil=\"false\"/></r>");
}

// Registered once on the root, xsi is declared nowhere else; a QName in
// the default namespace is written without a prefix.
TEST(SerializerNamespaces, RegisteredXsiAndDefaultQNames) {
  std::string out;
  writer w(out, bare());
  w.add_namespace(xsi, "xsi");
  w.add_namespace("urn:d", "");
  w.start_element("urn:d", "r");
  w.xsi_type("urn:d", "t");
  w.start_element("urn:d", "q");
  w.qname("urn:d", "v");
  w.end_element();
  w.start_element("urn:d", "q");
  w.qname("urn:fresh", "v");
  w.end_element();
  w.end_element();
  w.end();
  EXPECT_EQ(out, std::string("<r xmlns:xsi=\"") + xsi +
                     "\" xmlns=\"urn:d\" xsi:type=\"t\"><q>v</q>"
                     "<q xmlns:p1=\"urn:fresh\">p1:v</q></r>");
}

// The xml namespace is bound from the start and never declared; a
// namespace name is escaped as any attribute value.
TEST(SerializerNamespaces, XmlNamespaceAndEscapedNames) {
  std::string out;
  writer w(out, bare());
  w.add_namespace("http://www.w3.org/XML/1998/namespace", "xml");
  w.start_element("urn:a&b\"c", "r");
  w.attribute("http://www.w3.org/XML/1998/namespace", "lang", "en");
  w.end_element();
  w.end();
  EXPECT_EQ(out, "<p1:r xmlns:p1=\"urn:a&amp;b&quot;c\" xml:lang=\"en\"/>");
}

} // namespace
