// The attribute filter of the content-model bases against what a real SAX2
// reader reports: namespace declarations, prefixed or default, and the
// validation attributes never reach a parser's hooks.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <cxx/parser/document.hxx>
#include <cxx/parser/non-validating/parser.hxx>
#include <cxx/parser/xerces/event-router.hxx>

#include "support.hxx"

namespace {

namespace parser = zemro::cxx::parser;
using ro = parser::ro_string<char>;

// Records the attributes that reach its hooks, accepting none of them.
class attribute_log : public parser::non_validating::empty_content<char> {
public:
  // Notes an attribute as "namespace#name", so one in no namespace starts with "#". The value is
  // ignored, and false says that the attribute was not accepted.
  bool _attribute_impl(const ro& ns, const ro& name, const ro&) override {
    seen.push_back(std::string(ns) + "#" + std::string(name));
    return false;
  }

  std::vector<std::string> seen;
};

using filtering = xml_tests::with_platform;

TEST_F(filtering, namespace_declarations_and_validation_attributes_stay_out) {
  const std::string doc =
      "<r xmlns='urn:d' xmlns:p='urn:p' "
      "xmlns:xsi='http://www.w3.org/2001/XMLSchema-instance' "
      "xsi:type='t' xsi:nil='false' xsi:schemaLocation='urn:d d.xsd' "
      "xsi:noNamespaceSchemaLocation='n.xsd' xsi:other='1' "
      "a='1' p:b='2' type='3'/>";

  // Events run from the reader through the router and the document to root. The objects are
  // declared the other way round, so each is destroyed before those it was built on.
  attribute_log root;
  parser::document<char> consumer(root, "urn:d", "r");
  parser::xerces::event_router<char> router(consumer);

  std::unique_ptr<xercesc::SAX2XMLReader> reader(
      xercesc::XMLReaderFactory::createXMLReader(
          xercesc::XMLPlatformUtils::fgMemoryManager));
  reader->setFeature(xercesc::XMLUni::fgSAX2CoreNameSpaces, true);
  // With this feature on, the reader reports xmlns declarations as attributes too; without it the
  // filter would have none to drop.
  reader->setFeature(xercesc::XMLUni::fgSAX2CoreNameSpacePrefixes, true);
  reader->setContentHandler(&router);

  // The source reads the bytes of doc in place, so doc must stay unchanged until the parse is
  // over.
  xercesc::MemBufInputSource in(reinterpret_cast<const XMLByte*>(doc.data()),
                                doc.size(), "mem.xml");
  reader->parse(in);

  // Dropping takes both the namespace and the name: xsi:other shares the namespace of the dropped
  // attributes and the plain type shares a name with one, yet both get through.
  EXPECT_EQ(root.seen, (std::vector<std::string>{
                           "http://www.w3.org/2001/XMLSchema-instance#other",
                           "#a", "urn:p#b", "#type"}));
}

} // namespace
