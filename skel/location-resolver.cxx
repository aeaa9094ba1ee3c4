#include "location-resolver.hxx"

#include <algorithm>
#include <cstddef>

#include <xercesc/framework/LocalFileInputSource.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/framework/URLInputSource.hpp>
#include <xercesc/framework/XMLBuffer.hpp>
#include <xercesc/sax/Locator.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLURL.hpp>
#include <xercesc/util/XMLUri.hpp>

#include <cxx/parser/xerces/catalog-uri.hxx>
#include <cxx/parser/xerces/counted-input-source.hxx>

#include "document-path.hxx"
#include "xml-text.hxx"

namespace zemro {
namespace skel {

std::string uri_scheme(const std::string& s) {
  return zemro::cxx::parser::xerces::catalog_uri::scheme(s);
}

std::string refusal(const std::string& uri) {
  return "schema location '" + uri +
         "' is not read from the network; map it to a local file with "
         "--location-map " +
         uri + "=FILE";
}

namespace {

std::string scheme(const std::string& s) { return uri_scheme(s); }

// location resolved against base where base is a URI with a scheme, else
// location unchanged (the loader resolves local paths itself).
std::string resolved(const std::string& base, const std::string& loc) {
  if (!scheme(loc).empty() || base.empty() || scheme(base).empty() ||
      scheme(base) == "file")
    return loc;
  try {
    std::u16string b = xml_ch(base);
    std::u16string l = xml_ch(loc);
    xercesc::XMLURL url(b.c_str(), l.c_str());
    return xml_text(url.getURLText());
  } catch (...) {
    return loc;
  }
}

// "file:line:column error: " at the reference, where it is known.
std::string at(const xercesc::XMLResourceIdentifier& r) {
  const xercesc::Locator* l = r.getLocator();
  if (l == nullptr)
    return xml_text(r.getBaseURI()) + ": error: ";
  return xml_text(l->getSystemId()) + ":" + std::to_string(l->getLineNumber()) +
         ":" + std::to_string(l->getColumnNumber()) + " error: ";
}

// The local path a location names: a file: URI's path, an absolute path as
// it is, a relative one against the folder of base (a path or a file: URI).
std::string local_path(const std::string& base, const std::string& loc) {
  auto path_of = [](const std::string& s) {
    return s.compare(0, 7, "file://") == 0 ? s.substr(7) : s;
  };
  std::string p = path_of(loc);
  if (p.empty() || p[0] == '/' || !scheme(p).empty())
    return p;
  std::string b = path_of(base);
  std::size_t slash = b.find_last_of('/');
  return slash == std::string::npos ? p : b.substr(0, slash + 1) + p;
}

xercesc::InputSource* empty_input(const XMLCh* id) {
  static const XMLByte nothing[1] = {0};
  return new xercesc::MemBufInputSource(nothing, 0, id, false);
}

// text with the characters that may not stand in an attribute value
// escaped.
std::string attribute_value(const std::string& text) {
  std::string r;
  for (char c : text) {
    if (c == '&')
      r += "&amp;";
    else if (c == '<')
      r += "&lt;";
    else if (c == '"')
      r += "&quot;";
    else
      r += c;
  }
  return r;
}

// A schema document that defines nothing, in the namespace an import
// expects: what the loader reads in place of a refused one, so that it
// goes on to the locations after it rather than stopping at an empty
// document.
xercesc::InputSource* empty_schema(const XMLCh* id, const XMLCh* ns) {
  std::string text = "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"";
  if (ns != nullptr && *ns != 0)
    text += " targetNamespace=\"" + attribute_value(xml_text(ns)) + "\"";
  text += "/>";
  auto* bytes = new XMLByte[text.size()];
  std::copy(text.begin(), text.end(), bytes);
  // Adopted: the source deletes the bytes.
  return new xercesc::MemBufInputSource(bytes, text.size(), id, true);
}

// What a resource's relative location resolves against, as the loader
// resolves it: its base URI, else the document that names it.
const XMLCh* base_of(const xercesc::XMLResourceIdentifier& r) {
  const XMLCh* base = r.getBaseURI();
  if ((base == nullptr || *base == 0) && r.getLocator() != nullptr)
    base = r.getLocator()->getSystemId();
  return base;
}

} // namespace

xercesc::InputSource* location_resolver::local(const XMLCh* base,
                                               const XMLCh* system_id,
                                               std::string& file) {
  if (system_id == nullptr || *system_id == 0)
    return nullptr;
  std::unique_ptr<xercesc::InputSource> s;
  try {
    xercesc::XMLURL url;
    bool based = base != nullptr && *base != 0;
    if (based ? url.setURL(base, system_id, url)
              : xercesc::XMLURL::parse(system_id, url)) {
      if (!url.isRelative())
        s = std::make_unique<xercesc::URLInputSource>(url);
    }
    if (s == nullptr) {
      if (based) {
        xercesc::XMLBuffer normalized;
        xercesc::XMLUri::normalizeURI(system_id, normalized);
        s = std::make_unique<xercesc::LocalFileInputSource>(
            base, normalized.getRawBuffer());
      } else {
        s = std::make_unique<xercesc::LocalFileInputSource>(system_id);
      }
      // The file under its one spelling, which the loader then knows it
      // by: it reads a document it already has only once.
      file = document_path(xml_text(s->getSystemId()));
      std::u16string path = xml_ch(file);
      s = std::make_unique<xercesc::LocalFileInputSource>(path.c_str());
    }
  } catch (const xercesc::XMLException&) {
    // The loader meets the same failure and reports it.
    return nullptr;
  }
  return counted(std::move(s));
}

xercesc::InputSource*
location_resolver::counted(std::unique_ptr<xercesc::InputSource> s) {
  if (budget_ == nullptr)
    return s.release();
  return new zemro::cxx::parser::xerces::counted_input_source(std::move(s),
                                                              *budget_);
}

xercesc::InputSource*
location_resolver::resolveEntity(xercesc::XMLResourceIdentifier* r) {
  using ri = xercesc::XMLResourceIdentifier;
  bool schema = r->getResourceIdentifierType() == ri::SchemaGrammar ||
                r->getResourceIdentifierType() == ri::SchemaImport ||
                r->getResourceIdentifierType() == ri::SchemaInclude ||
                r->getResourceIdentifierType() == ri::SchemaRedefine;
  std::string loc =
      xml_text(schema ? r->getSchemaLocation() : r->getSystemId());
  std::string base = xml_text(r->getBaseURI());
  bool named = !schema && std::find(allowed_.begin(), allowed_.end(), loc) !=
                              allowed_.end();
  // The schema document handed out is the one read from now on; a DTD or
  // an external entity is read as part of it.
  auto read = [&](xercesc::InputSource* source) {
    if (schema || named)
      reading_ = source != nullptr && source->getSystemId() != nullptr
                     ? xml_text(source->getSystemId())
                     : loc;
    return source;
  };

  if (named) {
    files_.push_back(loc);
    std::string file;
    return read(local(nullptr, r->getSystemId(), file));
  }
  if (!schema && !external_) {
    refused_.push_back(at(*r) + "external entity '" + loc +
                       "' not loaded: the generator reads no external "
                       "entity or DTD unless --load-external-dtd is given");
    return empty_input(r->getSystemId());
  }

  std::string full = resolved(base, loc);
  auto mapped = [&](const std::string& file) {
    files_.push_back(document_path(file));
    std::u16string path = xml_ch(files_.back());
    return read(
        counted(std::make_unique<xercesc::LocalFileInputSource>(path.c_str())));
  };
  for (const std::string& key : {loc, full}) {
    auto i = map_.find(key);
    if (i != map_.end())
      return mapped(i->second);
  }
  // Mapped by a catalog to a location that is not a local file: refused
  // as any remote one, never read in place of the location.
  bool elsewhere = false;
  if (catalogs_ != nullptr) {
    namespace uri = zemro::cxx::parser::xerces::catalog_uri;
    for (const std::string& key : {loc, full}) {
      std::string target = catalogs_->resolve(key);
      if (target.empty())
        continue;
      std::string file = uri::to_path(target);
      if (!file.empty())
        return mapped(file);
      full = target;
      elsewhere = true;
      break;
    }
  }

  std::string s = scheme(full);
  if (elsewhere || (!s.empty() && s != "file")) {
    refused_.push_back(at(*r) + refusal(full));
    if (!schema)
      return empty_input(r->getSystemId());
    return empty_schema(r->getSchemaLocation(),
                        r->getResourceIdentifierType() == ri::SchemaImport
                            ? r->getNameSpace()
                            : nullptr);
  }
  std::string file;
  xercesc::InputSource* source = local(base_of(*r), r->getSystemId(), file);
  files_.push_back(file.empty() ? local_path(base, loc) : file);
  return read(source);
}

} // namespace skel
} // namespace zemro
