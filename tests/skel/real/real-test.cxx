// The print drivers of real schemas run over real documents: each ends
// cleanly, and every element of the document is accounted for, in
// document order at its depth and with its attributes, against what a
// plain SAX2 reader of the XML library finds in the same document.

#include <cstddef>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <xercesc/parsers/SAX2XMLReaderImpl.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <gtest/gtest.h>

#include "child.hxx"

namespace {

const std::string bin = ZEMRO_SKEL_REAL_BIN;
const std::string sources = ZEMRO_SKEL_REAL_SOURCES;
const std::string xs = ZEMRO_XMLSCHEMA_SCHEMAS;
const std::string docbook = ZEMRO_DOCBOOK_SCHEMAS;

// An element as both sides see it: its depth, local name and the local
// names of its attributes.
struct element {
  std::size_t depth;
  std::string name;
  std::set<std::string> attributes;
};

std::string text(const XMLCh* s) {
  char* c = xercesc::XMLString::transcode(s);
  std::string r(c);
  xercesc::XMLString::release(&c);
  return r;
}

// What the document holds, read without validation: its own attributes,
// namespace declarations and xsi: attributes aside.
class walker : public xercesc::DefaultHandler {
public:
  void startElement(const XMLCh* const, const XMLCh* const local,
                    const XMLCh* const, const xercesc::Attributes& a) override {
    element e{depth_++, text(local), {}};
    for (XMLSize_t i = 0; i < a.getLength(); ++i) {
      std::string uri = text(a.getURI(i));
      if (uri != "http://www.w3.org/2000/xmlns/" &&
          uri != "http://www.w3.org/2001/XMLSchema-instance")
        e.attributes.insert(text(a.getLocalName(i)));
    }
    elements.push_back(e);
  }
  void endElement(const XMLCh* const, const XMLCh* const,
                  const XMLCh* const) override {
    --depth_;
  }
  void fatalError(const xercesc::SAXParseException&) override { ok = false; }

  std::vector<element> elements;
  bool ok = true;

private:
  std::size_t depth_ = 0;
};

std::vector<element> in_document(const std::string& file) {
  xercesc::XMLPlatformUtils::Initialize();
  walker w;
  {
    std::unique_ptr<xercesc::SAX2XMLReader> r(
        xercesc::XMLReaderFactory::createXMLReader());
    r->setFeature(xercesc::XMLUni::fgSAX2CoreNameSpaces, true);
    r->setFeature(xercesc::XMLUni::fgSAX2CoreValidation, false);
    r->setFeature(xercesc::XMLUni::fgXercesLoadExternalDTD, false);
    r->setContentHandler(&w);
    r->setErrorHandler(&w);
    r->parse(file.c_str());
  }
  xercesc::XMLPlatformUtils::Terminate();
  EXPECT_TRUE(w.ok) << file;
  return w.elements;
}

// What the driver printed: an element is a line that is no attribute
// (@name: value), own value or text (#...); "name: value" for one of
// simple type, "{ns}name (any)" for one that reached a wildcard.
std::vector<element> in_output(const std::string& out) {
  std::vector<element> r;
  std::istringstream lines(out);
  std::string line;
  while (std::getline(lines, line)) {
    std::size_t indent = line.find_first_not_of(' ');
    if (indent == std::string::npos)
      continue;
    std::string t = line.substr(indent);
    if (t[0] == '#')
      continue;
    if (t[0] == '@') {
      if (!r.empty() && r.back().depth + 1 == indent / 2)
        r.back().attributes.insert(t.substr(1, t.find(": ") - 1));
      continue;
    }
    std::string name = t.substr(0, t.find(": "));
    const std::string any = " (any)";
    if (name.size() > any.size() &&
        name.compare(name.size() - any.size(), any.size(), any) == 0)
      name.erase(name.size() - any.size());
    if (!name.empty() && name[0] == '{')
      name.erase(0, name.find('}') + 1);
    r.push_back({indent / 2, name, {}});
  }
  return r;
}

struct real_case {
  const char* name;
  const char* driver;            // skel-real-<driver>
  std::string document;          // absolute
  std::vector<std::string> args; // before the document
};

void PrintTo(const real_case& c, std::ostream* os) { *os << c.name; }

const std::string xml_xsd =
    "http://www.w3.org/2001/xml.xsd=" + xs + "/XML/xml_minimal.xsd";

std::vector<real_case> real_cases() {
  std::vector<real_case> r = {
      {"xhtml_page",
       "xhtml",
       sources + "/page.html",
       {"--location-map", xml_xsd, "--schema",
        "http://www.w3.org/1999/xhtml=" + xs + "/XHTML/xhtml1-strict.xsd"}},
      {"wsdl_service",
       "wsdl",
       sources + "/service.wsdl",
       {"--schema", "http://schemas.xmlsoap.org/wsdl/=" + xs + "/WSDL/wsdl.xsd",
        "--schema",
        "http://schemas.xmlsoap.org/wsdl/soap/=" + xs + "/WSDL/wsdl-soap.xsd"}},
      {"soap_encoded_values",
       "soap-encoding",
       sources + "/values.xml",
       {"--schema", "http://schemas.xmlsoap.org/soap/encoding/=" + xs +
                        "/WSDL/soap-encoding.xsd"}},
      {"xlink_links",
       "xlink",
       sources + "/links.xml",
       {"--location-map",
        "http://www.w3.org/1999/xlink.xsd=" + xs + "/XLINK/xlink.xsd",
        "--location-map", xml_xsd, "--schema",
        "urn:example:links=" + sources + "/links.xsd"}},
  };
#ifdef ZEMRO_TEST_DOCBOOK
  std::vector<std::string> db = {
      "--schema", "http://docbook.org/ns/docbook=" + docbook + "/docbook.xsd"};
  r.push_back({"docbook_article", "docbook", sources + "/article.xml", db});
  r.push_back({"docbook_manual_page", "docbook", ZEMRO_DOCBOOK_EXAMPLE, db});
#endif
  return r;
}

class SkelReal : public ::testing::TestWithParam<real_case> {};

TEST_P(SkelReal, EveryElementAccountedFor) {
  const real_case& c = GetParam();
  std::string driver = bin + "/skel-real-" + c.driver;
  std::vector<std::string> argv{driver};
  argv.insert(argv.end(), c.args.begin(), c.args.end());
  argv.push_back(c.document);
  child::outcome r = child::run(driver, argv);
  ASSERT_TRUE(r.exited) << child::describe(r);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");

  std::vector<element> expected = in_document(c.document);
  std::vector<element> printed = in_output(r.out);
  ASSERT_GE(expected.size(), 5U); // the reader saw the document
  ASSERT_EQ(printed.size(), expected.size()) << r.out;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE("element " + std::to_string(i) + ", " + expected[i].name);
    EXPECT_EQ(printed[i].depth, expected[i].depth);
    EXPECT_EQ(printed[i].name, expected[i].name);
    // The validator may add attributes with defaults, never lose one.
    for (const std::string& a : expected[i].attributes)
      EXPECT_EQ(printed[i].attributes.count(a), 1U) << "@" << a;
  }
}

INSTANTIATE_TEST_SUITE_P(Documents, SkelReal, ::testing::ValuesIn(real_cases()),
                         [](const ::testing::TestParamInfo<real_case>& i) {
                           return std::string(i.param.name);
                         });

} // namespace
