#ifndef ZEMRO_CXX_PARSER_XERCES_EVENT_ROUTER_HXX
#define ZEMRO_CXX_PARSER_XERCES_EVENT_ROUTER_HXX

#include <string>

#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>

#include <cxx/parser/event-consumer.hxx>
#include <cxx/parser/ro-string.hxx>
#include <cxx/xml/transcode.hxx>

namespace zemro {
namespace cxx {
namespace parser {
namespace xerces {

// Turns the SAX2 reader's content callbacks into events of a consumer, every
// name and text converted to the application's character type. It filters,
// joins and splits nothing; qualified names are never read.
template <typename C>
class event_router : public xercesc::DefaultHandler {
public:
  explicit event_router(event_consumer<C>& consumer) : consumer_(consumer) {}

  ~event_router() override = default;

  void characters(const XMLCh* const text, const XMLSize_t count) override {
    if (count == 0)
      return;

    std::basic_string<C> t(xml::transcode<C>(text, count));
    consumer_.characters(ro_string<C>(t));
  }

  void endElement(const XMLCh* const uri, const XMLCh* const name,
                  const XMLCh* const /* qname */) override {
    std::basic_string<C> ns(xml::transcode<C>(uri));
    std::basic_string<C> n(xml::transcode<C>(name));
    consumer_.end_element(ro_string<C>(ns), ro_string<C>(n));
  }

  // The element's start, then its attributes in the reader's index order.
  void startElement(const XMLCh* const uri, const XMLCh* const name,
                    const XMLCh* const /* qname */,
                    const xercesc::Attributes& attributes) override {
    {
      std::basic_string<C> ns(xml::transcode<C>(uri));
      std::basic_string<C> n(xml::transcode<C>(name));
      consumer_.start_element(ro_string<C>(ns), ro_string<C>(n));
    }

    for (XMLSize_t i = 0; i < attributes.getLength(); ++i) {
      std::basic_string<C> ns(xml::transcode<C>(attributes.getURI(i)));
      std::basic_string<C> n(xml::transcode<C>(attributes.getLocalName(i)));
      std::basic_string<C> v(xml::transcode<C>(attributes.getValue(i)));
      consumer_.attribute(ro_string<C>(ns), ro_string<C>(n), ro_string<C>(v));
    }
  }

private:
  event_consumer<C>& consumer_;
};

} // namespace xerces
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_XERCES_EVENT_ROUTER_HXX
