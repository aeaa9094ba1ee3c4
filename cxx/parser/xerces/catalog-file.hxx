#ifndef ZEMRO_CXX_PARSER_XERCES_CATALOG_FILE_HXX
#define ZEMRO_CXX_PARSER_XERCES_CATALOG_FILE_HXX

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/Locator.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <cxx/parser/xerces/catalog-error.hxx>
#include <cxx/parser/xerces/catalog-uri.hxx>
#include <cxx/parser/xerces/limits.hxx>
#include <cxx/xml/string.hxx>
#include <cxx/xml/transcode.hxx>

namespace zemro {
namespace cxx {
namespace parser {
namespace xerces {

// The namespace of XML catalog elements.
inline const std::string catalog_namespace =
    "urn:oasis:names:tc:entity:xmlns:xml:catalog";

// One entry of a catalog file that maps locations.
struct catalog_entry {
  enum class kind {
    uri,            // uri: name as written to uri
    rewrite_uri,    // rewriteURI: uriStartString to rewritePrefix
    uri_suffix,     // uriSuffix: uriSuffix to uri
    system,         // system: systemId to uri
    rewrite_system, // rewriteSystem: systemIdStartString to rewritePrefix
    system_suffix,  // systemSuffix: systemIdSuffix to uri
    next_catalog    // nextCatalog: the catalog file to read after this one
  };

  kind type;
  // What a location must equal, start with or end with, normalised; empty
  // for next_catalog.
  std::string match;
  // The absolute URI it maps to (the prefix of one for a rewrite); for
  // next_catalog the local path of that catalog.
  std::string target;
};

// The entries of one catalog file, those of its groups included, in the
// order written.
struct catalog_file {
  std::string path;
  std::vector<catalog_entry> entries;
};

namespace bits {

// Collects the entries of one catalog document, each target resolved
// against the xml:base in effect where it stands (the file's own URI
// outside any). Throws catalog_error at the first fault: a document that
// is not well-formed, whose root is not a catalog, an entry without the
// attributes it needs, an external entity (a catalog is read alone), or a
// nextCatalog that is not a local file.
class catalog_handler : public xercesc::DefaultHandler {
public:
  catalog_handler(std::string path, std::string base)
      : path_(std::move(path)), bases_{std::move(base)} {}

  std::vector<catalog_entry>& entries() { return entries_; }

  bool saw_root() const { return root_seen_; }

  void setDocumentLocator(const xercesc::Locator* const locator) override {
    locator_ = locator;
  }

  void startElement(const XMLCh* const uri, const XMLCh* const local,
                    const XMLCh* const, const xercesc::Attributes& a) override {
    if (ignored_ > 0) {
      ++ignored_;
      return;
    }
    std::string ns = xml::transcode<char>(uri);
    std::string name = xml::transcode<char>(local);
    if (!root_seen_) {
      root_seen_ = true;
      if (ns != catalog_namespace || name != "catalog")
        fail_("not an XML catalog: the root element is '" + name + "'" +
              (ns.empty() ? std::string(" in no namespace")
                          : " in namespace '" + ns + "'") +
              ", not 'catalog' in " + catalog_namespace);
    } else if (ns != catalog_namespace) {
      // Elements of other namespaces extend a catalog; they and what they
      // hold mean nothing here.
      ++ignored_;
      return;
    }

    std::string base = bases_.back();
    static const XMLCh xml_ns[] = {
        'h', 't', 't', 'p', ':', '/', '/', 'w', 'w', 'w', '.', 'w', '3',
        '.', 'o', 'r', 'g', '/', 'X', 'M', 'L', '/', '1', '9', '9', '8',
        '/', 'n', 'a', 'm', 'e', 's', 'p', 'a', 'c', 'e', 0};
    static const XMLCh base_name[] = {'b', 'a', 's', 'e', 0};
    if (const XMLCh* b = a.getValue(xml_ns, base_name))
      base = catalog_uri::resolve(base, xml::transcode<char>(b));
    bases_.push_back(base);

    using k = catalog_entry::kind;
    if (name == "uri")
      add_(a, name, k::uri, "name", "uri");
    else if (name == "rewriteURI")
      add_(a, name, k::rewrite_uri, "uriStartString", "rewritePrefix");
    else if (name == "uriSuffix")
      add_(a, name, k::uri_suffix, "uriSuffix", "uri");
    else if (name == "system")
      add_(a, name, k::system, "systemId", "uri");
    else if (name == "rewriteSystem")
      add_(a, name, k::rewrite_system, "systemIdStartString", "rewritePrefix");
    else if (name == "systemSuffix")
      add_(a, name, k::system_suffix, "systemIdSuffix", "uri");
    else if (name == "nextCatalog") {
      std::string next = catalog_uri::resolve(base, need_(a, name, "catalog"));
      std::string file = catalog_uri::to_path(next);
      if (file.empty())
        fail_("catalog '" + next +
              "' is not read: only local catalog files are");
      entries_.push_back({k::next_catalog, std::string(), file});
    }
    // catalog and group hold entries; public, delegate* and the rest map
    // no location.
  }

  void endElement(const XMLCh* const, const XMLCh* const,
                  const XMLCh* const) override {
    if (ignored_ > 0)
      --ignored_;
    else
      bases_.pop_back();
  }

  // An external entity would be another file read as part of the catalog.
  xercesc::InputSource* resolveEntity(const XMLCh* const,
                                      const XMLCh* const system_id) override {
    fail_("external entity '" + xml::transcode<char>(system_id) +
          "' not read: a catalog is read without external entities");
  }

  void warning(const xercesc::SAXParseException&) override {}

  void error(const xercesc::SAXParseException& e) override { fatalError(e); }

  void fatalError(const xercesc::SAXParseException& e) override {
    throw catalog_error(path_, static_cast<unsigned long>(e.getLineNumber()),
                        static_cast<unsigned long>(e.getColumnNumber()),
                        xml::transcode<char>(e.getMessage()));
  }

private:
  // The value of the attribute without a namespace, which the entry must
  // have.
  std::string need_(const xercesc::Attributes& a, const std::string& entry,
                    const char* attribute) {
    xml::string n{std::string(attribute)};
    const XMLCh* v = a.getValue(xercesc::XMLUni::fgZeroLenString, n.c_str());
    if (v == nullptr)
      fail_("'" + entry + "' entry without its '" + attribute + "' attribute");
    return xml::transcode<char>(v);
  }

  void add_(const xercesc::Attributes& a, const std::string& entry,
            catalog_entry::kind type, const char* match, const char* target) {
    std::string m = need_(a, entry, match);
    std::string t = need_(a, entry, target);
    entries_.push_back({type, catalog_uri::normalized(m),
                        catalog_uri::resolve(bases_.back(), t)});
  }

  [[noreturn]] void fail_(const std::string& message) const {
    unsigned long line = 0;
    unsigned long column = 0;
    if (locator_ != nullptr) {
      line = static_cast<unsigned long>(locator_->getLineNumber());
      column = static_cast<unsigned long>(locator_->getColumnNumber());
    }
    throw catalog_error(path_, line, column, message);
  }

  std::string path_;
  const xercesc::Locator* locator_ = nullptr;
  std::vector<std::string> bases_;
  std::vector<catalog_entry> entries_;
  bool root_seen_ = false;
  // Depth inside an element of another namespace.
  std::size_t ignored_ = 0;
};

} // namespace bits

// Reads the catalog document in the local file at path (as given, a
// relative one against the current folder): its entries, in order, with
// their targets resolved against the file's own location. Throws
// catalog_error naming the file when it cannot be read or is not an XML
// catalog. The XML library's platform must be up.
inline catalog_file read_catalog_file(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code e;
  if (fs::is_directory(path, e))
    throw catalog_error(path, 0, 0,
                        "cannot read the catalog: it is a folder, not a file");
  std::ifstream in(path, std::ios::binary);
  if (!in)
    throw catalog_error(path, 0, 0, "cannot open the catalog");
  std::string bytes((std::istreambuf_iterator<char>(in)),
                    std::istreambuf_iterator<char>());
  if (in.bad())
    throw catalog_error(path, 0, 0, "cannot read the catalog");

  fs::path absolute = fs::absolute(path, e);
  std::string base = catalog_uri::from_path(
      e ? path : absolute.lexically_normal().generic_string());

  using xercesc::XMLUni;
  std::unique_ptr<xercesc::SAX2XMLReader> reader(
      xercesc::XMLReaderFactory::createXMLReader());
  reader->setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
  reader->setFeature(XMLUni::fgSAX2CoreValidation, false);
  reader->setFeature(XMLUni::fgXercesSchema, false);
  reader->setFeature(XMLUni::fgXercesLoadExternalDTD, false);
  xercesc::SecurityManager security;
  security.setEntityExpansionLimit(entity_expansion_limit);
  reader->setProperty(XMLUni::fgXercesSecurityManager, &security);

  bits::catalog_handler handler(path, base);
  reader->setContentHandler(&handler);
  reader->setErrorHandler(&handler);
  reader->setEntityResolver(&handler);

  xml::string id(path);
  xercesc::MemBufInputSource source(
      reinterpret_cast<const XMLByte*>(bytes.data()), bytes.size(), id.c_str(),
      false);
  try {
    reader->parse(source);
  } catch (const xercesc::XMLException& x) {
    throw catalog_error(path, 0, 0, xml::transcode<char>(x.getMessage()));
  }
  if (!handler.saw_root())
    throw catalog_error(path, 0, 0, "not an XML catalog: no root element");
  return catalog_file{path, std::move(handler.entries())};
}

} // namespace xerces
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_XERCES_CATALOG_FILE_HXX
