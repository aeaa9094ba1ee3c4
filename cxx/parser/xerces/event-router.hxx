#ifndef ZEMRO_CXX_PARSER_XERCES_EVENT_ROUTER_HXX
#define ZEMRO_CXX_PARSER_XERCES_EVENT_ROUTER_HXX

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

    xml::transcoded<C> t(text, count);
    consumer_.characters(view(t));
  }

  void endElement(const XMLCh* const uri, const XMLCh* const name,
                  const XMLCh* const /* qname */) override {
    xml::transcoded<C> ns(uri);
    xml::transcoded<C> n(name);
    consumer_.end_element(view(ns), view(n));
  }

  // The element's start, then its attributes in the reader's index order.
  void startElement(const XMLCh* const uri, const XMLCh* const name,
                    const XMLCh* const /* qname */,
                    const xercesc::Attributes& attributes) override {
    {
      xml::transcoded<C> ns(uri);
      xml::transcoded<C> n(name);
      consumer_.start_element(view(ns), view(n));
    }

    for (XMLSize_t i = 0; i < attributes.getLength(); ++i) {
      xml::transcoded<C> ns(attributes.getURI(i));
      xml::transcoded<C> n(attributes.getLocalName(i));
      xml::transcoded<C> v(attributes.getValue(i));
      consumer_.attribute(view(ns), view(n), view(v));
    }
  }

private:
  // The converted text is viewed where the library put it, not copied.
  static ro_string<C> view(const xml::transcoded<C>& t) {
    return ro_string<C>(t.data(), t.size());
  }

  event_consumer<C>& consumer_;
};

} // namespace xerces
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_XERCES_EVENT_ROUTER_HXX
