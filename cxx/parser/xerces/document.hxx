#ifndef ZEMRO_CXX_PARSER_XERCES_DOCUMENT_HXX
#define ZEMRO_CXX_PARSER_XERCES_DOCUMENT_HXX

#include <cstddef>
#include <istream>
#include <string>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/ErrorHandler.hpp>
#include <xercesc/sax/InputSource.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>

#include <cxx/parser/document-front.hxx>
#include <cxx/parser/document.hxx>
#include <cxx/parser/error-handler.hxx>
#include <cxx/parser/event-consumer.hxx>
#include <cxx/parser/parser.hxx>
#include <cxx/parser/reset-on-failure.hxx>
#include <cxx/parser/xerces/document-fwd.hxx>
#include <cxx/parser/xerces/entity-resolver.hxx>
#include <cxx/parser/xerces/event-router.hxx>
#include <cxx/parser/xerces/flags.hxx>
#include <cxx/parser/xerces/handler-guards.hxx>
#include <cxx/parser/xerces/istream-input-source.hxx>
#include <cxx/parser/xerces/library-failure-conversion.hxx>
#include <cxx/parser/xerces/library-failure.hxx>
#include <cxx/parser/xerces/properties.hxx>
#include <cxx/parser/xerces/reader-factory.hxx>
#include <cxx/parser/xerces/reader.hxx>
#include <cxx/parser/xerces/sax-reader.hxx>
#include <cxx/parser/xerces/schema-holder-fwd.hxx>
#include <cxx/parser/xerces/schema-sources.hxx>
#include <cxx/parser/xerces/wiring-check.hxx>
#include <cxx/xml/auto-initializer.hxx>
#include <cxx/xml/sax/bits/error-handler-proxy.hxx>
#include <cxx/xml/string.hxx>

namespace zemro {
namespace cxx {
namespace parser {
namespace xerces {

// Holds the root element dispatcher and runs one parse through a SAX2
// reader: a freshly created and configured one, or the one a reader<C>
// keeps. Everything else a parse needs is created inside the call and
// destroyed, in reverse order, before it returns or throws. Exceptions pass
// through, except the XML library's own, which are converted; after any
// failure the same objects can parse again.
template <typename C>
class document_common {
protected:
  document_common(parser_base<C>& root, const std::basic_string<C>& ns,
                  const std::basic_string<C>& name)
      : doc_(root, ns, name) {}

  // One complete parse of the document at the path or URI id with its own
  // reader and diagnostics.
  void parse_(const std::basic_string<C>& id, flags f, const properties<C>& p) {
    parse_(f, p, path_input{id});
  }

  // The same for what input(reader) parses. The XML library's own
  // exceptions are turned into runtime ones while the platform is still
  // up: their text dies with it.
  template <typename Input>
  void parse_(flags f, const properties<C>& p, const Input& input) {
    reset_on_failure<C> reset(doc_);
    xml::auto_initializer init((f & flags::dont_initialize) == 0, true);
    converting_library_failures<C>([&] { run_(f, p, input); });
    reset.release();
  }

  // One complete parse of what input(reader) parses through the reader r
  // keeps. Events go to front when it is given (it must pass them on to
  // doc_), else straight to doc_. The reader holds the platform.
  template <typename Input>
  void parse_(reader<C>& r, flags f, const properties<C>& p, const Input& input,
              event_consumer<C>* front = nullptr) {
    reset_on_failure<C> reset(doc_);
    error_handler<C> handler;
    converting_library_failures<C>([&] {
      xml::sax::bits::error_handler_proxy<C> proxy(handler);
      sax_reader<C>& sax = r.acquire_(f, p);
      try {
        parse_(proxy, sax, f, p, input, front != nullptr ? *front : doc_);
      } catch (...) {
        r.discard_();
        throw;
      }
    });
    handler.throw_if_failed();
    reset.release();
  }

  // The reader and its diagnostics, for the length of one parse.
  template <typename Input>
  void run_(flags f, const properties<C>& p, const Input& input) {
    error_handler<C> handler;
    xml::sax::bits::error_handler_proxy<C> proxy(handler);
    sax_reader<C> reader(f, p, factory_);

    parse_(proxy, reader, f, p, input, doc_);
    handler.throw_if_failed();
  }

  // Runs input(reader) with the handler, the event router and the entity
  // resolver installed for the length of the reader's parse.
  template <typename Input>
  void parse_(xercesc::ErrorHandler& eh, sax_reader<C>& reader, flags f,
              const properties<C>& p, const Input& input,
              event_consumer<C>& consumer) {
    xercesc::SAX2XMLReader& sax = reader.sax();
    wiring_check<C> wiring(doc_, p.check_wiring());
    event_router<C> router(consumer, p.max_depth(), &reader.budget());
    wiring.router(router);
    Bits::ErrorHandlingController error_guard(sax, eh);
    Bits::ContentHandlingController content_guard(sax, router);
    entity_resolver resolver(sax, eh, (f & flags::load_external_entities) != 0,
                             p.network_bounds(), &reader.budget());
    if (p.held_schemas_only())
      resolver.refuse_schemas();
    // A catalog that cannot be read has been reported; the parse does not
    // start.
    if (!add_schema_sources(resolver, p))
      return;
    input(reader);
  }

  // The input forms of a parse.
  struct path_input {
    const std::basic_string<C>& id;
    void operator()(sax_reader<C>& reader) const {
      xml::string system_id(id);
      reader.parse(system_id.c_str());
    }
  };

  struct source_input {
    const xercesc::InputSource& source;
    void operator()(sax_reader<C>& reader) const { reader.parse(source); }
  };

  struct stream_input {
    std::istream& in;
    const std::basic_string<C>& id;
    void operator()(sax_reader<C>& reader) const {
      xml::string system_id(id);
      istream_input_source<C> source(in, system_id.c_str(), id);
      reader.parse(source);
    }
  };

  struct memory_input {
    const void* data;
    std::size_t size;
    const std::basic_string<C>& id;
    void operator()(sax_reader<C>& reader) const {
      xml::string system_id(id);
      xercesc::MemBufInputSource source(static_cast<const XMLByte*>(data), size,
                                        system_id.c_str(), false);
      reader.parse(source);
    }
  };

  zemro::cxx::parser::document<C> doc_;
  // Makes the readers of parses without a reader<C>; null, the library.
  const reader_factory* factory_ = nullptr;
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

  // The same through r, which keeps its SAX2 reader and the grammars of its
  // holder from one parse to the next; the platform is r's, whatever
  // flags::dont_initialize says.
  T parse(const C* id, reader<C>& r, flags f = 0,
          const properties<C>& p = properties<C>()) {
    {
      std::basic_string<C> copy(id);
      this->parse_(r, f, p, path_input{copy});
    }
    return this->root_value_();
  }

  // The same through a reader made for this parse with the holder's
  // grammars (<cxx/parser/xerces/schema-holder.hxx> defines the holder).
  T parse(const C* id, const schema_holder<C>& h, flags f = 0,
          const properties<C>& p = properties<C>()) {
    reader<C> r(h);
    return parse(id, r, f, p);
  }

  // Parses what the stream holds; id names it in diagnostics and is the
  // base of its relative references.
  T parse(std::istream& in, const std::basic_string<C>& id = {}, flags f = 0,
          const properties<C>& p = properties<C>()) {
    this->parse_(f, p, stream_input{in, id});
    return this->root_value_();
  }

  T parse(std::istream& in, const std::basic_string<C>& id, reader<C>& r,
          flags f = 0, const properties<C>& p = properties<C>()) {
    this->parse_(r, f, p, stream_input{in, id});
    return this->root_value_();
  }

  T parse(std::istream& in, const std::basic_string<C>& id,
          const schema_holder<C>& h, flags f = 0,
          const properties<C>& p = properties<C>()) {
    reader<C> r(h);
    return parse(in, id, r, f, p);
  }

  // Parses the size bytes at data, in place; id names them in diagnostics
  // and is the base of their relative references. Unlike the Expat
  // binding's, id has no default: with one, parse(data, size) would read
  // as parse(path, flags).
  T parse(const void* data, std::size_t size, const std::basic_string<C>& id,
          flags f = 0, const properties<C>& p = properties<C>()) {
    this->parse_(f, p, memory_input{data, size, id});
    return this->root_value_();
  }

  T parse(const void* data, std::size_t size, const std::basic_string<C>& id,
          reader<C>& r, flags f = 0, const properties<C>& p = properties<C>()) {
    this->parse_(r, f, p, memory_input{data, size, id});
    return this->root_value_();
  }

  T parse(const void* data, std::size_t size, const std::basic_string<C>& id,
          const schema_holder<C>& h, flags f = 0,
          const properties<C>& p = properties<C>()) {
    reader<C> r(h);
    return parse(data, size, id, r, f, p);
  }

  // Parses what the caller's source yields (the platform must be up while
  // the caller has one).
  T parse(const xercesc::InputSource& in, flags f = 0,
          const properties<C>& p = properties<C>()) {
    this->parse_(f, p, source_input{in});
    return this->root_value_();
  }

  T parse(const xercesc::InputSource& in, reader<C>& r, flags f = 0,
          const properties<C>& p = properties<C>()) {
    this->parse_(r, f, p, source_input{in});
    return this->root_value_();
  }

  T parse(const xercesc::InputSource& in, const schema_holder<C>& h,
          flags f = 0, const properties<C>& p = properties<C>()) {
    reader<C> r(h);
    return parse(in, r, f, p);
  }

private:
  using typename document_common<C>::path_input;
  using typename document_common<C>::source_input;
  using typename document_common<C>::stream_input;
  using typename document_common<C>::memory_input;
};

} // namespace xerces
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_XERCES_DOCUMENT_HXX
