#ifndef ZEMRO_FUZZ_HARNESS_HXX
#define ZEMRO_FUZZ_HARNESS_HXX

// The parse flow of the SAX-bound document, over a memory buffer instead of
// a file: the same reader configuration, diagnostics collection, event
// router and handler guards, and the root element dispatcher. The reader is
// kept off the file system and the network: only the one schema held in
// memory can be loaded, every other external resource is refused.

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <streambuf>
#include <string>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/EntityResolver.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <cxx/parser/document.hxx>
#include <cxx/parser/error-handler.hxx>
#include <cxx/parser/event-consumer.hxx>
#include <cxx/parser/parser.hxx>
#include <cxx/parser/xerces/document.hxx>
#include <cxx/parser/xerces/event-router.hxx>
#include <cxx/parser/xerces/flags.hxx>
#include <cxx/parser/xerces/handler-guards.hxx>
#include <cxx/parser/xerces/properties.hxx>
#include <cxx/parser/xerces/sax-reader.hxx>
#include <cxx/xml/auto-initializer.hxx>
#include <cxx/xml/sax/bits/error-handler-proxy.hxx>

namespace zemro_fuzz {

// Swallows everything written to it, so that the greeting lines and
// reports cost nothing.
class null_buffer : public std::streambuf {
protected:
  int_type overflow(int_type c) override { return traits_type::not_eof(c); }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

// Points std::cerr at a buffer that is never destroyed: the standard
// streams are flushed after every static object is gone.
inline void silence_cerr() {
  static null_buffer* const sink = new null_buffer;
  std::cerr.rdbuf(sink);
}

inline std::string read_file(const char* path) {
  std::ifstream in(path, std::ios::binary);
  if (!in)
    throw std::runtime_error(std::string("cannot read ") + path);
  return std::string(std::istreambuf_iterator<char>(in),
                     std::istreambuf_iterator<char>());
}

// Serves one schema from memory for the one location it is registered
// under and refuses every other external resource (DTDs, entities, other
// schemas), so that no input can reach a file or a host.
class memory_resolver : public xercesc::EntityResolver {
public:
  memory_resolver() = default;

  memory_resolver(const std::string& location, const std::string& schema)
      : location_(location), schema_(schema) {}

  xercesc::InputSource* resolveEntity(const XMLCh* const,
                                      const XMLCh* const system_id) override {
    if (location_.empty() || system_id == nullptr)
      return nullptr;

    char* id = xercesc::XMLString::transcode(system_id);
    bool match = id != nullptr && location_ == id;
    xercesc::XMLString::release(&id);
    if (!match)
      return nullptr;

    // The reader adopts the source; the bytes stay ours.
    return new xercesc::MemBufInputSource(
        reinterpret_cast<const XMLByte*>(schema_.data()), schema_.size(),
        system_id, false);
  }

private:
  std::string location_;
  std::string schema_;
};

// A document for a root parser without a value, parsed from memory. Like
// the SAX-bound document it is good for one parse.
class memory_document
    : public zemro::cxx::parser::xerces::document_common<char> {
public:
  memory_document(zemro::cxx::parser::parser<void, char>& root,
                  const std::string& name)
      : document_common<char>(root, std::string(), name), root_(root) {}

  // The dispatcher, for callers that put a consumer of their own in front
  // of it.
  zemro::cxx::parser::event_consumer<char>& dispatcher() { return doc_; }

  // Parses size bytes at data. Events go to front when it is given (it must
  // pass them on to dispatcher()), else straight to the dispatcher. Returns
  // only after a parse without errors and the root parser's post().
  void parse(const std::uint8_t* data, std::size_t size,
             zemro::cxx::parser::xerces::flags f,
             const zemro::cxx::parser::xerces::properties<char>& p,
             xercesc::EntityResolver& resolver,
             zemro::cxx::parser::event_consumer<char>* front = nullptr) {
    namespace parser = zemro::cxx::parser;
    namespace xerces = zemro::cxx::parser::xerces;
    using xercesc::XMLUni;

    zemro::cxx::xml::auto_initializer init(
        (f & xerces::flags::dont_initialize) == 0, true);

    parser::error_handler<char> handler;
    zemro::cxx::xml::sax::bits::error_handler_proxy<char> proxy(handler);

    xerces::sax_reader<char> reader(f, p);
    xercesc::SAX2XMLReader& sax = reader.sax();
    sax.setEntityResolver(&resolver);
    sax.setFeature(XMLUni::fgXercesDisableDefaultEntityResolution, true);

    {
      xerces::event_router<char> router(front != nullptr ? *front : doc_,
                                        p.max_depth(), &reader.budget());
      xerces::Bits::ErrorHandlingController error_guard(sax, proxy);
      xerces::Bits::ContentHandlingController content_guard(sax, router);

      xercesc::MemBufInputSource input(reinterpret_cast<const XMLByte*>(data),
                                       size, "input", false);
      reader.parse(input);
    }

    handler.throw_if_failed();
    root_.post();
  }

private:
  zemro::cxx::parser::parser<void, char>& root_;
};

} // namespace zemro_fuzz

#endif // ZEMRO_FUZZ_HARNESS_HXX
