#ifndef ZEMRO_CXX_PARSER_XERCES_EVENT_ROUTER_HXX
#define ZEMRO_CXX_PARSER_XERCES_EVENT_ROUTER_HXX

#include <cstddef>
#include <string>

#include <xercesc/sax/Locator.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>

#include <cxx/parser/depth-limit.hxx>
#include <cxx/parser/diagnostic.hxx>
#include <cxx/parser/event-consumer.hxx>
#include <cxx/parser/parsing.hxx>
#include <cxx/parser/ro-string.hxx>
#include <cxx/parser/validating/violation.hxx>
#include <cxx/parser/xerces/expansion-budget.hxx>
#include <cxx/parser/xerces/limits.hxx>
#include <cxx/xml/local-code-page.hxx>
#include <cxx/xml/transcode-buffer.hxx>
#include <cxx/xml/transcode.hxx>

namespace zemro {
namespace cxx {
namespace parser {
namespace xerces {

// Turns the SAX2 reader's content callbacks into events of a consumer, every
// name and text converted to the application's character type. It filters,
// joins and splits nothing; qualified names are never read. An element
// nested deeper than max_depth ends the parse. On a UTF-8 local code page
// it converts into buffers it keeps, one for each string an event carries;
// whether the code page is UTF-8 it asks once, at the document's start
// (until then, and without a start, the XML library converts, with the
// same result).
template <typename C>
class event_router : public xercesc::DefaultHandler {
public:
  // Text and names it reports are charged to the budget, when one is
  // given.
  explicit event_router(event_consumer<C>& consumer,
                        std::size_t max_depth = default_max_depth,
                        expansion_budget* budget = nullptr)
      : consumer_(consumer), depth_(max_depth), budget_(budget) {}

  ~event_router() override = default;

  void characters(const XMLCh* const text, const XMLSize_t count) override {
    if (count == 0)
      return;

    xml::transcoded<C> t(text, count, value_, utf8_);
    charge(t.size());
    try {
      consumer_.characters(view(t));
    } catch (const validating::violation<C>& v) {
      invalid(v);
    }
  }

  void endElement(const XMLCh* const uri, const XMLCh* const name,
                  const XMLCh* const /* qname */) override {
    depth_.leave();
    xml::transcoded<C> ns(uri, 0, namespace_, utf8_);
    xml::transcoded<C> n(name, 0, name_, utf8_);
    try {
      consumer_.end_element(view(ns), view(n));
    } catch (const validating::violation<C>& v) {
      invalid(v);
    }
  }

  // The element's start, then its attributes in the reader's index order.
  void startElement(const XMLCh* const uri, const XMLCh* const name,
                    const XMLCh* const /* qname */,
                    const xercesc::Attributes& attributes) override {
    if (!depth_.enter())
      too_deep();

    try {
      start_element(uri, name, attributes);
    } catch (const validating::violation<C>& v) {
      invalid(v);
    }
  }

  // The reader starts every parse with it, the platform up.
  void startDocument() override { utf8_ = xml::local_code_page_is_utf8(); }

  void setDocumentLocator(const xercesc::Locator* const locator) override {
    locator_ = locator;
    if (budget_ != nullptr)
      budget_->locator(locator);
  }

  // One diagnostic where the reader stands, in the form of its own.
  parsing<C> diagnostic(const std::basic_string<C>& message) const {
    std::basic_string<C> id;
    unsigned long line = 0;
    unsigned long column = 0;
    if (locator_ != nullptr) {
      id = xml::transcode<C>(locator_->getPublicId() != nullptr
                                 ? locator_->getPublicId()
                                 : locator_->getSystemId());
      line = static_cast<unsigned long>(locator_->getLineNumber());
      column = static_cast<unsigned long>(locator_->getColumnNumber());
    }
    return zemro::cxx::parser::diagnostic<C>(id, line, column, message);
  }

private:
  void start_element(const XMLCh* const uri, const XMLCh* const name,
                     const xercesc::Attributes& attributes) {
    {
      xml::transcoded<C> ns(uri, 0, namespace_, utf8_);
      xml::transcoded<C> n(name, 0, name_, utf8_);
      charge(n.size() + 1);
      consumer_.start_element(view(ns), view(n));
    }

    for (XMLSize_t i = 0; i < attributes.getLength(); ++i) {
      xml::transcoded<C> ns(attributes.getURI(i), 0, namespace_, utf8_);
      xml::transcoded<C> n(attributes.getLocalName(i), 0, name_, utf8_);
      xml::transcoded<C> v(attributes.getValue(i), 0, value_, utf8_);
      charge(n.size() + v.size() + 1);
      consumer_.attribute(view(ns), view(n), view(v));
    }
  }

  // Runs for every name and text: the diagnostic is built apart, so that
  // what runs every time stays a few instructions the callbacks inline.
  void charge(std::size_t n) {
    if (budget_ != nullptr && !budget_->output(n))
      over_budget();
  }

  // A check's violation, told where the reader stands.
  [[noreturn]] void invalid(const validating::violation<C>& v) const {
    throw diagnostic(v.message());
  }

  [[noreturn]] void over_budget() const { throw budget_exceeded<C>(*budget_); }

  // Reported where the element starts.
  [[noreturn]] void too_deep() const { throw diagnostic(depth_.message<C>()); }

  // The converted text is viewed where the library put it, not copied.
  static ro_string<C> view(const xml::transcoded<C>& t) {
    return ro_string<C>(t.data(), t.size());
  }

  event_consumer<C>& consumer_;
  depth_limit depth_;
  expansion_budget* budget_;
  bool utf8_ = false;
  const xercesc::Locator* locator_ = nullptr;
  xml::transcode_buffer<C> namespace_;
  xml::transcode_buffer<C> name_;
  xml::transcode_buffer<C> value_;
};

} // namespace xerces
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_XERCES_EVENT_ROUTER_HXX
