#include "schema-loader.hxx"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <set>
#include <tuple>

#include <xercesc/framework/XMLGrammarPool.hpp>
#include <xercesc/parsers/SAX2XMLReaderImpl.hpp>
#include <xercesc/sax/ErrorHandler.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLUni.hpp>
#include <xercesc/validators/common/Grammar.hpp>
#include <xercesc/validators/schema/ComplexTypeInfo.hpp>
#include <xercesc/validators/schema/SchemaGrammar.hpp>
#include <xercesc/validators/schema/XSDLocator.hpp>

#include <cxx/parser/xerces/catalog-uri.hxx>
#include <cxx/parser/xerces/catalog.hxx>

#include "document-path.hxx"
#include "failure.hxx"
#include "load-budget.hxx"
#include "location-resolver.hxx"
#include "xml-text.hxx"

namespace zemro {
namespace skel {

std::string location::text() const {
  if (line == 0)
    return file;
  return file + ":" + std::to_string(line) + ":" + std::to_string(column);
}

std::string location::error() const {
  return line == 0 ? file + ": error: " : text() + " error: ";
}

namespace {

// Collects the loader's errors as "file:line:column error: message" and
// prints its warnings at once, unless quiet.
class collecting_handler : public xercesc::ErrorHandler {
public:
  explicit collecting_handler(bool quiet) : quiet_(quiet) {}

  void warning(const xercesc::SAXParseException& e) override {
    if (!quiet_)
      std::cerr << line(e, "warning") << '\n';
  }

  void error(const xercesc::SAXParseException& e) override {
    errors_.push_back(line(e, "error"));
  }

  // The loader closes a failed document with a summary of its own at no
  // location ("fatal error during schema scan"), which adds nothing to the
  // diagnostics before it.
  void fatalError(const xercesc::SAXParseException& e) override {
    if (e.getSystemId() == nullptr || *e.getSystemId() == 0) {
      if (errors_.empty())
        errors_.push_back("error: " + xml_text(e.getMessage()));
      return;
    }
    errors_.push_back(line(e, "error"));
  }

  void resetErrors() override {}

  std::vector<std::string>& errors() { return errors_; }

private:
  static std::string line(const xercesc::SAXParseException& e,
                          const char* kind) {
    return xml_text(e.getSystemId()) + ":" + std::to_string(e.getLineNumber()) +
           ":" + std::to_string(e.getColumnNumber()) + " " + kind + ": " +
           xml_text(e.getMessage());
  }

  bool quiet_;
  std::vector<std::string> errors_;
};

std::string joined(const std::vector<std::string>& lines) {
  std::string r;
  for (const std::string& l : lines) {
    if (!r.empty())
      r += '\n';
    r += l;
  }
  return r;
}

// Loads files, with what they include, import and redefine, into pool,
// within budget; throws failure with the diagnostics when any cannot be
// read or is not valid, or when entity expansion exceeds the budget.
// With external, external DTD subsets and entities at local or mapped
// locations are read too. files_read, when given, gets the local file of
// every schema document read. Without report, what cannot be read or is not
// valid is left out without a word; a budget exceeded is reported either
// way. Every location refused is reported, after those in refused, the
// refusals made before the load. Locations the location map does not have
// are looked up in catalogs, when given.
void load_grammars(xercesc::XMLGrammarPoolImpl& pool, load_budget& budget,
                   const std::vector<std::string>& load,
                   const std::map<std::string, std::string>& location_map,
                   bool external,
                   const zemro::cxx::parser::xerces::catalog* catalogs,
                   std::vector<std::string>* files_read = nullptr,
                   bool report = true, std::vector<std::string> refused = {}) {
  using xercesc::XMLUni;

  collecting_handler handler(!report);
  load_budget::load charged(budget);
  location_resolver resolver(location_map, external, &budget.budget());
  resolver.catalogs(catalogs);
  for (const std::string& s : load)
    resolver.allow(s);
  {
    auto reader = std::make_unique<xercesc::SAX2XMLReaderImpl>(&budget, &pool);
    reader->setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
    reader->setFeature(XMLUni::fgXercesSchema, true);
    reader->setFeature(XMLUni::fgXercesSchemaFullChecking, true);
    reader->setFeature(XMLUni::fgXercesHandleMultipleImports, true);
    reader->setFeature(XMLUni::fgXercesLoadExternalDTD, external);
    reader->setFeature(XMLUni::fgXercesCacheGrammarFromParse, true);
    reader->setFeature(XMLUni::fgXercesUseCachedGrammarInParse, true);
    reader->setErrorHandler(&handler);
    reader->setXMLEntityResolver(&resolver);

    for (const std::string& s : load) {
      std::u16string id = xml_ch(s);
      try {
        reader->loadGrammar(id.c_str(), xercesc::Grammar::SchemaGrammarType,
                            true);
      } catch (const xercesc::OutOfMemoryException&) {
        // The budget fails an allocation as the machine's memory would.
        if (budget.budget().exceeded())
          throw failure((resolver.reading().empty() ? s : resolver.reading()) +
                        ": error: " + budget.budget().reason());
        throw failure(s + ": error: out of memory");
      } catch (const xercesc::XMLException& e) {
        handler.errors().push_back(s + ": error: " + xml_text(e.getMessage()));
      } catch (const xercesc::SAXParseException&) {
        // Already reported to the handler.
      }
    }
  }

  if (!report)
    return;
  // A refused location leaves the loader an empty document in its place;
  // what the loader then says about it is only the consequence.
  refused.insert(refused.end(), resolver.refused().begin(),
                 resolver.refused().end());
  if (!refused.empty())
    throw failure(joined(refused));
  if (files_read != nullptr)
    *files_read = resolver.files();
  if (!handler.errors().empty())
    throw failure(joined(handler.errors()));
}

// Every complex type, anonymous ones included, with the location of its
// definition, by the key "namespace,name" it is registered under in its
// grammar; the keys of anonymous ones also go to anonymous.
std::map<std::u16string, location>
registered_types(xercesc::XMLGrammarPoolImpl& pool,
                 std::set<std::u16string>* anonymous = nullptr) {
  std::map<std::u16string, location> r;
  xercesc::RefHashTableOfEnumerator<xercesc::Grammar> grammars =
      pool.getGrammarEnumerator();
  while (grammars.hasMoreElements()) {
    xercesc::Grammar& g = grammars.nextElement();
    if (g.getGrammarType() != xercesc::Grammar::SchemaGrammarType)
      continue;
    auto& sg = static_cast<xercesc::SchemaGrammar&>(g);
    xercesc::RefHashTableOf<xercesc::ComplexTypeInfo>* registry =
        sg.getComplexTypeRegistry();
    if (registry == nullptr)
      continue;
    xercesc::RefHashTableOfEnumerator<xercesc::ComplexTypeInfo> types(registry,
                                                                      false);
    while (types.hasMoreElements()) {
      xercesc::ComplexTypeInfo& t = types.nextElement();
      xercesc::XSDLocator* l = t.getLocator();
      if (t.getTypeName() == nullptr || l == nullptr)
        continue;
      if (anonymous != nullptr && t.getAnonymous())
        anonymous->insert(t.getTypeName());
      r[std::u16string(t.getTypeName())] = {
          xml_text(l->getSystemId()),
          static_cast<unsigned long long>(l->getLineNumber()),
          static_cast<unsigned long long>(l->getColumnNumber())};
    }
  }
  return r;
}

} // namespace

schema_set::schema_set(const std::vector<std::string>& schemas,
                       const std::map<std::string, std::string>& location_map,
                       bool external,
                       const zemro::cxx::parser::xerces::catalog* catalogs)
    : budget_(new load_budget),
      pool_(new xercesc::XMLGrammarPoolImpl(budget_.get())) {
  // What to load for each schema named: its mapped file (from the location
  // map, else from the catalogs), the path itself,
  // never a remote location; a local file by its document_path(). A file that
  // cannot be opened gets a report of its own; the library's would only say
  // that it could not open the primary entity. A refused one is reported with
  // every location the load refuses.
  std::vector<std::string>& load = documents_;
  std::vector<std::string> refused;
  for (const std::string& s : schemas) {
    auto m = location_map.find(s);
    std::string file = m != location_map.end() ? m->second : s;
    if (m == location_map.end() && catalogs != nullptr) {
      std::string target = catalogs->resolve(s);
      std::string path =
          zemro::cxx::parser::xerces::catalog_uri::to_path(target);
      if (!path.empty())
        file = path;
    }
    std::string scheme = uri_scheme(file);
    if (!scheme.empty() && scheme != "file") {
      refused.push_back(s + ": error: " + refusal(s));
      continue;
    }
    if (scheme.empty() && !std::ifstream(file))
      throw failure(file + ": error: cannot open the schema");
    // Under the one spelling that the documents it includes or imports
    // reach it by, and named twice, loaded once.
    if (scheme.empty() || scheme == "file")
      file = document_path(file);
    if (std::find(load.begin(), load.end(), file) == load.end())
      load.push_back(file);
  }

  load_grammars(*pool_, *budget_, load, location_map, external, catalogs,
                &files_read_, true, refused);

  bool changed = false;
  model_ = pool_->getXSModel(changed);
  if (model_ == nullptr)
    throw failure("error: the XML library built no schema model");
  types_ = registered_types(*pool_);

  // A definition that a second document on the command line makes again
  // (a named type, or a global element with its anonymous type) is dropped
  // without a word when the documents are loaded together: each document
  // loaded alone shows which of its types the whole set has lost.
  if (load.size() > 1) {
    std::set<std::tuple<std::string, unsigned long long, unsigned long long>>
        kept;
    for (const auto& t : types_)
      kept.emplace(t.second.file, t.second.line, t.second.column);
    // By location, so that the report reads in the documents' order.
    std::map<std::tuple<std::string, unsigned long long, unsigned long long>,
             std::string>
        lost;
    for (const std::string& s : load) {
      load_budget budget;
      xercesc::XMLGrammarPoolImpl alone(&budget);
      // Alone, a document may miss what another one on the command line
      // gives it (an import without a location, say): what it still
      // defines is enough to tell what the whole set has lost.
      load_grammars(alone, budget, {s}, location_map, external, catalogs,
                    nullptr, false);
      std::set<std::u16string> anonymous;
      for (const auto& t : registered_types(alone, &anonymous)) {
        const location& w = t.second;
        if (kept.count(std::make_tuple(w.file, w.line, w.column)) != 0)
          continue;
        std::string what = "the anonymous type defined here";
        auto first = types_.find(t.first);
        if (anonymous.count(t.first) == 0 && first != types_.end())
          what = "type '" +
                 xml_text(t.first.substr(t.first.find(u',') + 1).c_str()) +
                 "', defined here and at " + first->second.text() + ",";
        lost[std::make_tuple(w.file, w.line, w.column)] =
            w.error() + "unsupported construct: " + what +
            " is lost when the schemas on the command line are "
            "loaded together: another of them defines the same "
            "name first";
      }
    }
    if (!lost.empty()) {
      std::vector<std::string> report;
      report.reserve(lost.size());
      for (const auto& l : lost)
        report.push_back(l.second);
      throw failure(joined(report));
    }
  }
}

schema_set::~schema_set() = default;

std::vector<std::string> schema_set::files_read() const {
  std::vector<std::string> r;
  for (const std::string& f : documents_)
    r.push_back(f);
  for (const std::string& f : files_read_) {
    if (std::find(r.begin(), r.end(), f) == r.end())
      r.push_back(f);
  }
  return r;
}

location schema_set::locate(const xercesc::XSComplexTypeDefinition* t) const {
  auto* type = const_cast<xercesc::XSComplexTypeDefinition*>(t);
  std::u16string key;
  if (type->getNamespace() != nullptr)
    key = type->getNamespace();
  key += u',';
  if (type->getName() != nullptr)
    key += type->getName();
  auto i = types_.find(key);
  return i == types_.end() ? location() : i->second;
}

} // namespace skel
} // namespace zemro
