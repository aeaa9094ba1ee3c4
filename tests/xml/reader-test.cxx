// The router and the error proxy driven by a real SAX2 reader over small
// in-memory documents, configured as the parse driver configures it:
// namespaces and namespace prefixes on.

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <cxx/parser/error-handler.hxx>
#include <cxx/parser/parsing.hxx>
#include <cxx/parser/xerces/event-router.hxx>
#include <cxx/xml/sax/bits/error-handler-proxy.hxx>

#include "recording-consumer.hxx"
#include "support.hxx"

namespace {

namespace parser = zemro::cxx::parser;
using strings = std::vector<std::string>;
using xercesc::XMLUni;
using recorder = test_support::recording_consumer;
using xml_tests::with_platform;

// The router, counting the whitespace the reader reports as ignorable, so a
// test can tell that the reader did report some.
class probe_router : public parser::xerces::event_router<char> {
public:
  using event_router::event_router;

  void ignorableWhitespace(const XMLCh* const text,
                           const XMLSize_t count) override {
    ++ignorable;
    event_router::ignorableWhitespace(text, count);
  }

  int ignorable = 0;
};

struct outcome {
  strings events;
  std::string diagnostics; // the printed parsing exception, if any
  int ignorable = 0;
};

outcome read(const std::string& doc, bool validate = false) {
  outcome out;
  recorder r;
  probe_router router(r);
  parser::error_handler<char> errors;
  zemro::cxx::xml::sax::bits::error_handler_proxy<char> proxy(errors);

  std::unique_ptr<xercesc::SAX2XMLReader> reader(
      xercesc::XMLReaderFactory::createXMLReader(
          xercesc::XMLPlatformUtils::fgMemoryManager));
  reader->setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
  reader->setFeature(XMLUni::fgSAX2CoreNameSpacePrefixes, true);
  reader->setFeature(XMLUni::fgSAX2CoreValidation, validate);
  reader->setFeature(XMLUni::fgXercesDynamic, false);
  reader->setContentHandler(&router);
  reader->setErrorHandler(&proxy);

  xercesc::MemBufInputSource in(reinterpret_cast<const XMLByte*>(doc.data()),
                                doc.size(), "mem.xml");
  reader->parse(in);

  try {
    errors.throw_if_failed();
  } catch (const parser::parsing<char>& e) {
    std::ostringstream os;
    os << e;
    out.diagnostics = os.str();
  }
  out.events = r.events;
  out.ignorable = router.ignorable;
  return out;
}

strings element_events(const strings& events) {
  strings out;
  for (const std::string& e : events)
    if (e.compare(0, 6, "start ") == 0 || e.compare(0, 4, "end ") == 0)
      out.push_back(e);
  return out;
}

using reading = with_platform;

TEST_F(reading, prefixes_do_not_change_element_events) {
  const char* prefixed = "<p:root xmlns:p='urn:x'><p:item><p:leaf/></p:item>"
                         "<p:item/></p:root>";
  const char* defaulted =
      "<root xmlns='urn:x'><item><leaf/></item><item/></root>";
  const char* mixed = "<root xmlns='urn:x'><q:item xmlns:q='urn:x'><leaf/>"
                      "</q:item><item/></root>";
  const strings expected{"start urn:x#root", "start urn:x#item",
                         "start urn:x#leaf", "end urn:x#leaf",
                         "end urn:x#item",   "start urn:x#item",
                         "end urn:x#item",   "end urn:x#root"};

  for (const char* doc : {prefixed, defaulted, mixed}) {
    SCOPED_TRACE(doc);
    outcome o = read(doc);
    EXPECT_EQ(o.diagnostics, "");
    EXPECT_EQ(element_events(o.events), expected);
  }
}

// The router filters nothing: the reader reports namespace declarations as
// attributes, and they reach the consumer in the reader's order.
TEST_F(reading, attributes_follow_their_start_in_reader_order) {
  outcome o = read("<p:r xmlns:p='urn:x' z='1' a='2' p:m='&lt;3'><e/></p:r>");
  EXPECT_EQ(o.diagnostics, "");
  EXPECT_EQ(o.events, (strings{"start urn:x#r",
                               "attr http://www.w3.org/2000/xmlns/#p=urn:x",
                               "attr z=1", "attr a=2", "attr urn:x#m=<3",
                               "start e", "end e", "end urn:x#r"}));
}

TEST_F(reading, ignorable_whitespace_gives_no_event) {
  outcome o = read("<!DOCTYPE r [<!ELEMENT r (c*)><!ELEMENT c (#PCDATA)>]>\n"
                   "<r>\n  <c>x</c>\n  <c> y </c>\n</r>",
                   true);
  EXPECT_EQ(o.diagnostics, "");
  EXPECT_GT(o.ignorable, 0) << "the reader reported no ignorable whitespace";
  EXPECT_EQ(o.events, (strings{"start r", "start c", "chars x", "end c",
                               "start c", "chars  y ", "end c", "end r"}));
}

// Text may come in several chunks; together they are the element's text,
// converted to UTF-8, and no chunk is empty.
TEST_F(reading, text_chunks_carry_the_whole_text) {
  outcome o = read("<r>gr&#xFC;&#223;e &amp; \xe2\x82\xac<![CDATA[<x/>]]>"
                   "!</r>");
  EXPECT_EQ(o.diagnostics, "");
  ASSERT_GE(o.events.size(), 3u);
  EXPECT_EQ(o.events.front(), "start r");
  EXPECT_EQ(o.events.back(), "end r");

  std::string text;
  for (std::size_t i = 1; i + 1 < o.events.size(); ++i) {
    const std::string& e = o.events[i];
    ASSERT_EQ(e.compare(0, 6, "chars "), 0) << e;
    EXPECT_GT(e.size(), 6u) << "an empty text event";
    text += e.substr(6);
  }
  EXPECT_EQ(text, "gr\xc3\xbc\xc3\x9f"
                  "e & \xe2\x82\xac<x/>!");
}

// Ids, positions and messages are the reader's own (Xerces-C 3.2); the
// proxy and the collecting handler pass them on and print them.
TEST_F(reading, diagnostics_reach_the_collecting_handler) {
  // A validity error is not fatal: the reader goes on and reports the next.
  outcome invalid =
      read("<!DOCTYPE r [<!ELEMENT r (c*)><!ELEMENT c (#PCDATA)>]>\n"
           "<r>\n  <d/></r>",
           true);
  EXPECT_EQ(invalid.diagnostics,
            "mem.xml:3:7 error: no declaration found for element 'd'\n"
            "mem.xml:3:11 error: element 'd' is not allowed for content "
            "model '(c)*'");
  EXPECT_EQ(element_events(invalid.events),
            (strings{"start r", "start d", "end d", "end r"}));

  outcome malformed = read("<r>\n <a></b></r>");
  EXPECT_EQ(malformed.diagnostics,
            "mem.xml:2:7 error: expected end of tag 'a'");
}

TEST_F(reading, a_whole_parse_releases_what_it_allocates) {
  long before = live();
  outcome o = read("<p:r xmlns:p='urn:x' a='1'>t<e>\xc3\xa9</e></p:r>");
  EXPECT_EQ(o.diagnostics, "");
  EXPECT_EQ(live(), before);
}

} // namespace
