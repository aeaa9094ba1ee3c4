#ifndef ZEMRO_CXX_PARSER_XERCES_ENTITY_RESOLVER_HXX
#define ZEMRO_CXX_PARSER_XERCES_ENTITY_RESOLVER_HXX

#include <algorithm>
#include <cstddef>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include <xercesc/framework/LocalFileInputSource.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/framework/URLInputSource.hpp>
#include <xercesc/framework/XMLBuffer.hpp>
#include <xercesc/framework/XMLErrorCodes.hpp>
#include <xercesc/parsers/SAX2XMLReaderImpl.hpp>
#include <xercesc/sax/ErrorHandler.hpp>
#include <xercesc/sax/InputSource.hpp>
#include <xercesc/sax/Locator.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/util/BinInputStream.hpp>
#include <xercesc/util/TransService.hpp>
#include <xercesc/util/XMLEntityResolver.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLResourceIdentifier.hpp>
#include <xercesc/util/XMLURL.hpp>
#include <xercesc/util/XMLUri.hpp>

#include <cxx/parser/xerces/catalog-error.hxx>
#include <cxx/parser/xerces/catalog-uri.hxx>
#include <cxx/parser/xerces/catalog.hxx>
#include <cxx/parser/xerces/counted-input-source.hxx>
#include <cxx/parser/xerces/expansion-budget.hxx>
#include <cxx/parser/xerces/fetch-bounds.hxx>
#include <cxx/parser/xerces/network-fetch.hxx>
#include <cxx/xml/string.hxx>
#include <cxx/xml/transcode.hxx>

namespace zemro {
namespace cxx {
namespace parser {
namespace xerces {

// Decides, for the length of one parse, what a document may load besides
// itself. Schemas (the ones the document names, the ones the properties
// give, and their imports and includes) load; those at http, https or ftp
// URLs are fetched here within the bounds of a fetch, local ones are
// opened as the XML library opens them, so that an expansion budget can
// count their bytes as input (without one they are left to the library).
// A schema the document or the properties name that is a local file which
// cannot be opened or read ends the parse with a diagnostic naming it,
// where the library would only warn and go on without the schema.
// A schema location that the map does not have is looked up in the
// catalogs, when there are any, and read from where they map it.
// External general and parameter entities and
// external DTD subsets load only when allowed; otherwise the reference ends
// the parse with a diagnostic at its position. Installs itself on the
// reader when made and puts the previous resolver back when destroyed.
class entity_resolver : public xercesc::XMLEntityResolver {
public:
  // With a budget, every resource it lets load is read through a source
  // that counts its bytes as the budget's input.
  entity_resolver(xercesc::SAX2XMLReader& reader,
                  xercesc::ErrorHandler& handler, bool load_entities,
                  const fetch_bounds& network,
                  expansion_budget* budget = nullptr)
      : reader_(impl(reader)), previous_(reader_.getXMLEntityResolver()),
        handler_(handler), load_entities_(load_entities), network_(network),
        budget_(budget) {
    reader_.setXMLEntityResolver(this);
  }

  ~entity_resolver() override { reader_.setXMLEntityResolver(previous_); }

  entity_resolver(const entity_resolver&) = delete;
  entity_resolver& operator=(const entity_resolver&) = delete;

  // A schema document at location, as written or as resolved, is read
  // from the local file instead.
  void map_schema_location(std::basic_string<XMLCh> location,
                           std::basic_string<XMLCh> file) {
    locations_[std::move(location)] = std::move(file);
  }

  // From now on a schema the reader asks for, which is one its grammar
  // pool does not hold, ends the parse with a diagnostic at the reference.
  void refuse_schemas() { refuse_schemas_ = true; }

  // Reads the XML catalog at path and adds it after those added before.
  // One that cannot be read or is not a catalog is reported to the handler
  // as a fatal error at the catalog file (and the position in it, where
  // there is one); false then, and the parse must not start.
  bool add_catalog(const std::string& path) {
    try {
      catalogs_.add(path);
    } catch (const catalog_error& e) {
      xml::string message(e.message());
      xml::string file(e.file());
      xercesc::SAXParseException x(message.c_str(), nullptr, file.c_str(),
                                   e.line(), e.column());
      handler_.fatalError(x);
      return false;
    }
    return true;
  }

  // A source for a network resource; for a local one the source the reader
  // would make itself when there is a budget to count it, else the reader's
  // own resolution (null). An entity that may not load does not return.
  xercesc::InputSource*
  resolveEntity(xercesc::XMLResourceIdentifier* ri) override {
    using id = xercesc::XMLResourceIdentifier;
    switch (ri->getResourceIdentifierType()) {
    case id::ExternalEntity:
      if (!load_entities_)
        fail_(*ri, widen("external entity '") + text(ri->getSystemId()) +
                       widen("' not loaded: external entities are not "
                             "loaded unless the parse sets "
                             "flags::load_external_entities"));
      return load_(*ri, false);
    case id::SchemaGrammar:
    case id::SchemaImport:
    case id::SchemaInclude:
    case id::SchemaRedefine:
      if (refuse_schemas_)
        fail_(*ri, widen("schema location '") + text(ri->getSystemId()) +
                       widen("' not loaded: the parse takes only the schemas "
                             "held by its schema_holder "
                             "(properties::held_schemas_only)"));
      if (xercesc::InputSource* mapped = mapped_(*ri))
        return mapped;
      return load_(*ri, ri->getResourceIdentifierType() == id::SchemaGrammar);
    default:
      return nullptr;
    }
  }

private:
  using xstring = std::basic_string<XMLCh>;

  static xercesc::SAX2XMLReaderImpl& impl(xercesc::SAX2XMLReader& reader) {
    auto* r = dynamic_cast<xercesc::SAX2XMLReaderImpl*>(&reader);
    if (r == nullptr)
      throw std::invalid_argument("the SAX2 reader takes no entity resolver");
    return *r;
  }

  static xstring text(const XMLCh* s) {
    return s != nullptr ? xstring(s) : xstring();
  }

  // ASCII text (what the fetch reports) as UTF-16.
  static xstring widen(const std::string& s) {
    xstring r;
    r.reserve(s.size());
    for (char c : s)
      r += static_cast<XMLCh>(static_cast<unsigned char>(c));
    return r;
  }

  // The URL as UTF-8 with every byte that is not printable ASCII
  // percent-encoded, as the network library expects it.
  static std::string narrow(const XMLCh* url) {
    static const char hex[] = "0123456789ABCDEF";
    xercesc::TranscodeToStr utf8(url, "UTF-8");
    std::string r;
    for (XMLSize_t i = 0; i < utf8.length(); ++i) {
      unsigned char b = utf8.str()[i];
      if (b > 0x20 && b < 0x7F) {
        r += static_cast<char>(b);
      } else {
        r += '%';
        r += hex[b >> 4];
        r += hex[b & 0x0F];
      }
    }
    return r;
  }

  // What a resource's relative location resolves against: its base URI,
  // else the document that names it.
  static const XMLCh* base_of(const xercesc::XMLResourceIdentifier& ri) {
    const XMLCh* base = ri.getBaseURI();
    if ((base == nullptr || *base == 0) && ri.getLocator() != nullptr)
      base = ri.getLocator()->getSystemId();
    return base;
  }

  // The mapped file of a schema location, as written or resolved against
  // its base: the map's, else the catalogs'; null when neither has one. A
  // location that the catalogs map to a network URL is fetched from there.
  xercesc::InputSource* mapped_(const xercesc::XMLResourceIdentifier& ri) {
    if (locations_.empty() && catalogs_.empty())
      return nullptr;
    const XMLCh* system_id = ri.getSystemId();
    if (system_id == nullptr || *system_id == 0)
      return nullptr;
    xstring resolved;
    {
      xercesc::XMLURL url;
      if (url.setURL(base_of(ri), system_id, url))
        resolved = url.getURLText();
    }
    auto found = locations_.find(system_id);
    if (found == locations_.end() && !resolved.empty())
      found = locations_.find(resolved);
    if (found != locations_.end())
      return mapped_file_(ri, found->second.c_str(), "' is mapped to '");
    if (catalogs_.empty())
      return nullptr;
    for (const xstring& key : {xstring(system_id), resolved}) {
      if (key.empty())
        continue;
      std::string target = catalogs_.resolve(xml::transcode<char>(key.c_str()));
      if (target.empty())
        continue;
      xml::string uri(target);
      std::string path = catalog_uri::to_path(target);
      if (path.empty())
        return load_(ri,
                     ri.getResourceIdentifierType() ==
                         xercesc::XMLResourceIdentifier::SchemaGrammar,
                     uri.c_str());
      xml::string file(path);
      return mapped_file_(ri, file.c_str(), "' is mapped by a catalog to '");
    }
    return nullptr;
  }

  // The source of the file a schema location is mapped to (how is one of
  // the words of the report). The reader would only warn about a file it
  // cannot open and go on without the schema; a mapping names a file that
  // must be there.
  xercesc::InputSource* mapped_file_(const xercesc::XMLResourceIdentifier& ri,
                                     const XMLCh* file, const char* how) {
    auto source = std::make_unique<xercesc::LocalFileInputSource>(file);
    if (const char* problem = unreadable(*source))
      fail_(ri, widen("schema location '") + ri.getSystemId() + widen(how) +
                    file + widen("', which ") + widen(problem));
    if (budget_ == nullptr)
      return source.release();
    return new counted_input_source(std::move(source), *budget_);
  }

  // Fetches a resource whose system id (or the location given in its
  // place), resolved against its base, is a network URL; any other is
  // opened as the reader opens it, and when it is required it must open
  // and read.
  xercesc::InputSource* load_(const xercesc::XMLResourceIdentifier& ri,
                              bool required, const XMLCh* location = nullptr) {
    const XMLCh* system_id = location != nullptr ? location : ri.getSystemId();
    if (system_id == nullptr || *system_id == 0)
      return nullptr;
    const XMLCh* base = base_of(ri);
    xercesc::XMLURL url;
    if (!url.setURL(base, system_id, url) || url.isRelative())
      return local_(ri, local_source(base, system_id), required);
    switch (url.getProtocol()) {
    case xercesc::XMLURL::HTTP:
    case xercesc::XMLURL::HTTPS:
    case xercesc::XMLURL::FTP:
      break;
    default:
      return local_(ri, std::make_unique<xercesc::URLInputSource>(url),
                    required);
    }

    network_fetch fetch(network_);
    if (!fetch.run(narrow(url.getURLText())))
      fail_(ri, widen(fetch.failure()));

    // The source owns the bytes and names the URL, against which the
    // resource's own relative references resolve.
    const std::string& body = fetch.body();
    if (budget_ != nullptr)
      budget_->input(body.size());
    std::unique_ptr<XMLByte[]> bytes(new XMLByte[body.size() + 1]);
    std::copy(body.begin(), body.end(), bytes.get());
    auto* source = new xercesc::MemBufInputSource(bytes.get(), body.size(),
                                                  url.getURLText(), true);
    bytes.release();
    return source;
  }

  // A file named relative to base, normalised as the reader does it.
  static std::unique_ptr<xercesc::InputSource>
  local_source(const XMLCh* base, const XMLCh* system_id) {
    xercesc::XMLBuffer normalized;
    xercesc::XMLUri::normalizeURI(system_id, normalized);
    return std::make_unique<xercesc::LocalFileInputSource>(
        base, normalized.getRawBuffer());
  }

  // The source of a local resource, counted as below; one that is required
  // but cannot serve ends the parse, naming the location as written and
  // the file it resolves to.
  xercesc::InputSource* local_(const xercesc::XMLResourceIdentifier& ri,
                               std::unique_ptr<xercesc::InputSource> s,
                               bool required) {
    if (required) {
      if (const char* problem = unreadable(*s))
        fail_(ri, widen("schema location '") + ri.getSystemId() +
                      widen("' resolves to '") + s->getSystemId() +
                      widen("', which ") + widen(problem));
    }
    return counted_(std::move(s));
  }

  // Why the resource of source cannot serve, or null when it opens and its
  // first byte reads (a folder opens, but does not read).
  static const char* unreadable(const xercesc::InputSource& source) {
    std::unique_ptr<xercesc::BinInputStream> stream;
    try {
      stream.reset(source.makeStream());
    } catch (const xercesc::XMLException&) {
    }
    if (stream == nullptr)
      return "cannot be opened";
    try {
      XMLByte byte = 0;
      stream->readBytes(&byte, 1);
    } catch (const xercesc::XMLException&) {
      return "cannot be read";
    }
    return nullptr;
  }

  // The source counted, or nothing (the reader's own resolution) without a
  // budget.
  xercesc::InputSource* counted_(std::unique_ptr<xercesc::InputSource> s) {
    if (budget_ == nullptr)
      return nullptr;
    return new counted_input_source(std::move(s), *budget_);
  }

  // Reports message as a fatal error at the reference and ends the parse.
  [[noreturn]] void fail_(const xercesc::XMLResourceIdentifier& ri,
                          const xstring& message) {
    const xercesc::Locator* at = ri.getLocator();
    if (at != nullptr) {
      xercesc::SAXParseException e(message.c_str(), *at);
      handler_.fatalError(e);
    } else {
      xercesc::SAXParseException e(message.c_str(), nullptr, ri.getSystemId(),
                                   0, 0);
      handler_.fatalError(e);
    }
    // The scanner's own way out after a fatal error when it stops at the
    // first one: it catches the code, releases what it holds and returns.
    throw xercesc::XMLErrs::Codes(xercesc::XMLErrs::XMLException_Fatal);
  }

  xercesc::SAX2XMLReaderImpl& reader_;
  xercesc::XMLEntityResolver* previous_;
  xercesc::ErrorHandler& handler_;
  bool load_entities_;
  bool refuse_schemas_ = false;
  fetch_bounds network_;
  expansion_budget* budget_;
  std::map<xstring, xstring> locations_;
  catalog catalogs_;
};

} // namespace xerces
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_XERCES_ENTITY_RESOLVER_HXX
