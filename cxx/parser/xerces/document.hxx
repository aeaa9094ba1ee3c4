#ifndef ZEMRO_CXX_PARSER_XERCES_DOCUMENT_HXX
#define ZEMRO_CXX_PARSER_XERCES_DOCUMENT_HXX

#include <new>
#include <string>

#include <xercesc/sax/ErrorHandler.hpp>
#include <xercesc/sax/SAXException.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/XMLException.hpp>

#include <cxx/parser/document-front.hxx>
#include <cxx/parser/document.hxx>
#include <cxx/parser/error-handler.hxx>
#include <cxx/parser/parser.hxx>
#include <cxx/parser/reset-on-failure.hxx>
#include <cxx/parser/xerces/document-fwd.hxx>
#include <cxx/parser/xerces/entity-resolver.hxx>
#include <cxx/parser/xerces/event-router.hxx>
#include <cxx/parser/xerces/flags.hxx>
#include <cxx/parser/xerces/handler-guards.hxx>
#include <cxx/parser/xerces/library-failure.hxx>
#include <cxx/parser/xerces/properties.hxx>
#include <cxx/parser/xerces/sax-reader.hxx>
#include <cxx/parser/xerces/wiring-check.hxx>
#include <cxx/xml/auto-initializer.hxx>
#include <cxx/xml/sax/bits/error-handler-proxy.hxx>
#include <cxx/xml/string.hxx>
#include <cxx/xml/transcode.hxx>

namespace zemro {
namespace cxx {
namespace parser {
namespace xerces {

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
    reset_on_failure<C> reset(doc_);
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

  // The reader and its diagnostics, for the length of one parse.
  void run_(const std::basic_string<C>& id, flags f, const properties<C>& p) {
    error_handler<C> handler;
    xml::sax::bits::error_handler_proxy<C> proxy(handler);
    sax_reader<C> reader(f, p);

    parse_(id, proxy, reader, f, p);
    handler.throw_if_failed();
  }

  // Runs the reader over id with the handler, the event router and the
  // entity resolver installed for the length of the reader's parse.
  void parse_(const std::basic_string<C>& id, xercesc::ErrorHandler& eh,
              sax_reader<C>& reader, flags f, const properties<C>& p) {
    xercesc::SAX2XMLReader& sax = reader.sax();
    wiring_check<C> wiring(doc_, p.check_wiring());
    event_router<C> router(doc_, p.max_depth(), &reader.budget());
    wiring.router(router);
    Bits::ErrorHandlingController error_guard(sax, eh);
    Bits::ContentHandlingController content_guard(sax, router);
    entity_resolver resolver(sax, eh, (f & flags::load_external_entities) != 0,
                             p.network_bounds(), &reader.budget());
    for (const auto& m : p.schema_location_map()) {
      xml::string location(m.first);
      xml::string file(m.second);
      resolver.map_schema_location(location.c_str(), file.c_str());
    }
    // A catalog that cannot be read has been reported; the parse does not
    // start.
    for (const auto& c : p.catalogs()) {
      xml::string path(c);
      if (!resolver.add_catalog(xml::transcode<char>(path.c_str())))
        return;
    }

    xml::string system_id(id);
    reader.parse(system_id.c_str());
  }

  zemro::cxx::parser::document<C> doc_;
};

// The SAX-bound document: binds a root parser, whose post() yields a T, to
// the SAX2 reader. For T void it yields nothing.
template <typename T, typename C>
class document : public document_front<T, C, document_common<C>> {
public:
  using document_front<T, C, document_common<C>>::document_front;

  // Parses the document at the path or URI id. Returns only after a parse
  // without errors, with the value of the root parser's post() (see
  // root_value() for a nil root).
  T parse(const C* id, flags f = 0, const properties<C>& p = properties<C>()) {
    {
      std::basic_string<C> copy(id);
      this->parse_(copy, f, p);
    }
    return this->root_value_();
  }
};

} // namespace xerces
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_XERCES_DOCUMENT_HXX
