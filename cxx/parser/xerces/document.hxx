#ifndef ZEMRO_CXX_PARSER_XERCES_DOCUMENT_HXX
#define ZEMRO_CXX_PARSER_XERCES_DOCUMENT_HXX

#include <memory>
#include <new>
#include <string>

#include <xercesc/sax/ErrorHandler.hpp>
#include <xercesc/sax/SAXException.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <cxx/parser/document.hxx>
#include <cxx/parser/error-handler.hxx>
#include <cxx/parser/parser.hxx>
#include <cxx/parser/xerces/entity-resolver.hxx>
#include <cxx/parser/xerces/event-router.hxx>
#include <cxx/parser/xerces/flags.hxx>
#include <cxx/parser/xerces/handler-guards.hxx>
#include <cxx/parser/xerces/library-failure.hxx>
#include <cxx/parser/xerces/properties.hxx>
#include <cxx/xml/auto-initializer.hxx>
#include <cxx/xml/sax/bits/error-handler-proxy.hxx>
#include <cxx/xml/string.hxx>
#include <cxx/xml/transcode.hxx>

namespace zemro {
namespace cxx {
namespace parser {
namespace xerces {

// Entity expansions one parse may make. Ordinary documents stay far below
// it; an entity-expansion bomb is stopped with a diagnostic.
constexpr XMLSize_t entity_expansion_limit = 100000;

// Holds the root element dispatcher and runs one parse through a freshly
// created and configured SAX2 reader. Everything a parse needs is created
// inside the call and destroyed, in reverse order, before it returns or
// throws. Exceptions pass through, except the XML library's own, which are
// converted; after any failure the same objects can parse again.
template <typename C>
class document_common {
protected:
  document_common(parser_base<C>& root, const std::basic_string<C>& ns,
                  const std::basic_string<C>& name)
      : doc_(root, ns, name) {}

  // One complete parse with its own reader and diagnostics. The XML
  // library's own exceptions are turned into runtime ones while the
  // platform is still up: their text dies with it.
  void parse_(const std::basic_string<C>& id, flags f, const properties<C>& p) {
    reset_on_failure reset(doc_);
    xml::auto_initializer init((f & flags::dont_initialize) == 0, true);

    try {
      run_(id, f, p);
    } catch (const xercesc::XMLException& e) {
      throw library_failure<C>(xml::transcode<C>(e.getMessage()));
    } catch (const xercesc::SAXException& e) {
      throw library_failure<C>(xml::transcode<C>(e.getMessage()));
    } catch (const xercesc::OutOfMemoryException&) {
      throw std::bad_alloc();
    }

    reset.release();
  }

  // Unless released, puts the dispatcher and every parser it reaches back
  // to a clean start when the parse leaves, so a failure of any kind does
  // not spoil the next parse with the same objects.
  class reset_on_failure {
  public:
    explicit reset_on_failure(zemro::cxx::parser::document<C>& doc)
        : doc_(doc) {}
    ~reset_on_failure() {
      if (!released_)
        doc_.reset();
    }
    reset_on_failure(const reset_on_failure&) = delete;
    reset_on_failure& operator=(const reset_on_failure&) = delete;

    void release() { released_ = true; }

  private:
    zemro::cxx::parser::document<C>& doc_;
    bool released_ = false;
  };

  // The reader and its diagnostics, for the length of one parse.
  void run_(const std::basic_string<C>& id, flags f, const properties<C>& p) {
    error_handler<C> handler;
    xml::sax::bits::error_handler_proxy<C> proxy(handler);

    // Must outlive the reader, which keeps a pointer to it.
    xercesc::SecurityManager security;
    security.setEntityExpansionLimit(entity_expansion_limit);

    std::unique_ptr<xercesc::SAX2XMLReader> sax(create_sax_(f, p, security));

    parse_(id, proxy, *sax, f, p);
    handler.throw_if_failed();
  }

  // A reader with the features for the flags and the external schema
  // locations that are not empty; ownership passes to the caller.
  static std::unique_ptr<xercesc::SAX2XMLReader>
  create_sax_(flags f, const properties<C>& p,
              xercesc::SecurityManager& security) {
    using xercesc::XMLUni;

    std::unique_ptr<xercesc::SAX2XMLReader> sax(
        xercesc::XMLReaderFactory::createXMLReader(
            xercesc::XMLPlatformUtils::fgMemoryManager, nullptr));

    bool validate = (f & flags::dont_validate) == 0;

    sax->setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
    sax->setFeature(XMLUni::fgSAX2CoreNameSpacePrefixes, true);
    sax->setFeature(XMLUni::fgXercesValidationErrorAsFatal, true);
    sax->setFeature(XMLUni::fgSAX2CoreValidation, validate);
    sax->setFeature(XMLUni::fgXercesSchema, validate);
    sax->setFeature(XMLUni::fgXercesSchemaFullChecking, false);

    if (!p.schema_location().empty()) {
      xml::string location(p.schema_location());
      sax->setProperty(XMLUni::fgXercesSchemaExternalSchemaLocation,
                       const_cast<XMLCh*>(location.c_str()));
    }

    if (!p.no_namespace_schema_location().empty()) {
      xml::string location(p.no_namespace_schema_location());
      sax->setProperty(XMLUni::fgXercesSchemaExternalNoNameSpaceSchemaLocation,
                       const_cast<XMLCh*>(location.c_str()));
    }

    sax->setProperty(XMLUni::fgXercesSecurityManager, &security);

    return sax;
  }

  // Runs the reader over id with the handler, the event router and the
  // entity resolver installed for the length of the reader's parse.
  void parse_(const std::basic_string<C>& id, xercesc::ErrorHandler& eh,
              xercesc::SAX2XMLReader& sax, flags f, const properties<C>& p) {
    event_router<C> router(doc_, p.max_depth());
    Bits::ErrorHandlingController error_guard(sax, eh);
    Bits::ContentHandlingController content_guard(sax, router);
    entity_resolver resolver(sax, eh, (f & flags::load_external_entities) != 0,
                             p.connect_timeout(), p.stall_timeout());

    xml::string system_id(id);
    sax.parse(system_id.c_str());
  }

  zemro::cxx::parser::document<C> doc_;
};

// The SAX-bound document: binds a root parser, whose post() yields a T, to
// the SAX2 reader. For T void it yields nothing.
template <typename T, typename C>
class document : public document_common<C> {
public:
  // The expected root element has no namespace.
  document(parser<T, C>& root, const std::basic_string<C>& name)
      : document_common<C>(root, std::basic_string<C>(), name), root_(root) {}

  document(parser<T, C>& root, const std::basic_string<C>& ns,
           const std::basic_string<C>& name)
      : document_common<C>(root, ns, name), root_(root) {}

  // Parses the document at the path or URI id. Returns only after a parse
  // without errors, with the value of the root parser's post().
  T parse(const C* id, flags f = 0, const properties<C>& p = properties<C>()) {
    {
      std::basic_string<C> copy(id);
      this->parse_(copy, f, p);
    }
    return root_.post();
  }

private:
  parser<T, C>& root_;
};

} // namespace xerces
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_XERCES_DOCUMENT_HXX
