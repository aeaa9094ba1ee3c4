/*
 * Loads a config's schemas into one grammar pool and hands out SAX2 readers that work on that
 * pool. The constructor builds the location strings first, since reader() passes them to the
 * reader that does the loading, then loads schema by schema and throws at the first diagnostic.
 */
#include "schema-set.hxx"

#include <stdexcept>

#include <xercesc/framework/LocalFileInputSource.hpp>
#include <xercesc/framework/XMLGrammarPool.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLUni.hpp>
#include <xercesc/validators/common/Grammar.hpp>

#include "xml-text.hxx"

namespace zemro_mutation {

platform::platform() { xercesc::XMLPlatformUtils::Initialize(); }

platform::~platform() { xercesc::XMLPlatformUtils::Terminate(); }

xercesc::InputSource*
location_resolver::resolveEntity(xercesc::XMLResourceIdentifier* id) {
  // The system id must match exactly, and the first entry that fits wins. The parser owns the
  // returned source; on null it opens the address itself.
  std::string system = utf8(id->getSystemId());
  for (const mapped_location& l : locations_)
    if (l.uri == system) {
      std::u16string path = utf16(l.path);
      return new xercesc::LocalFileInputSource(path.c_str());
    }
  return nullptr;
}

namespace {

// Keeps the first error of a schema's loading.
class loading_errors : public xercesc::DefaultHandler {
public:
  void error(const xercesc::SAXParseException& e) override { keep(e); }
  void fatalError(const xercesc::SAXParseException& e) override { keep(e); }

  std::string first_;

private:
  void keep(const xercesc::SAXParseException& e) {
    // The stored text has colons even when the message is empty, so an empty first_ means that no
    // error has come yet.
    if (first_.empty())
      first_ = utf8(e.getSystemId()) + ":" + std::to_string(e.getLineNumber()) +
               ":" + std::to_string(e.getColumnNumber()) + ": " +
               utf8(e.getMessage());
  }
};

} // namespace

// platform_ is declared before resolver_ and pool_, so the library is up before fgMemoryManager is
// read here and goes down only after the pool is destroyed.
schema_set::schema_set(const schema_config& config)
    : config_(config),
      resolver_(std::make_unique<location_resolver>(config.locations)),
      pool_(std::make_unique<xercesc::XMLGrammarPoolImpl>(
          xercesc::XMLPlatformUtils::fgMemoryManager)) {
  for (const schema_file& s : config_.schemas) {
    if (s.ns.empty()) {
      no_namespace_ = utf16(s.path);
    } else {
      // Namespaces and files alternate, parted by spaces: urn:a in a.xsd and urn:b in b.xsd give
      // "urn:a a.xsd urn:b b.xsd".
      if (!locations_.empty())
        locations_ += u' ';
      locations_ += utf16(s.ns) + u' ' + utf16(s.path);
    }
  }

  loading_errors errors;
  {
    std::unique_ptr<xercesc::SAX2XMLReaderImpl> r = reader(true);
    r->setErrorHandler(&errors);
    for (const schema_file& s : config_.schemas) {
      std::u16string path = utf16(s.path);
      // The last argument puts the grammar into the pool; reader() turns caching from parses off,
      // so this call is what fills it.
      bool loaded =
          r->loadGrammar(path.c_str(), xercesc::Grammar::SchemaGrammarType,
                         true) != nullptr;
      // Asked before loaded, because a grammar can come back although errors were reported.
      if (!errors.first_.empty())
        throw std::runtime_error("schema " + s.path + ": " + errors.first_);
      if (!loaded)
        throw std::runtime_error("schema " + s.path + ": not loaded");
    }
  }
  // The pool stays unlocked: only then does a parse give the declarations
  // of what it validates. Parses do not add what they load to it. Its own
  // schema model is not asked for, which breaks the parses that follow.
}

schema_set::~schema_set() = default;

std::unique_ptr<xercesc::SAX2XMLReaderImpl>
schema_set::reader(bool validate) const {
  using xercesc::XMLUni;
  auto r = std::make_unique<xercesc::SAX2XMLReaderImpl>(
      xercesc::XMLPlatformUtils::fgMemoryManager, pool_.get());
  r->setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
  r->setFeature(XMLUni::fgSAX2CoreNameSpacePrefixes, true);
  r->setFeature(XMLUni::fgSAX2CoreValidation, validate);
  r->setFeature(XMLUni::fgXercesSchema, validate);
  r->setFeature(XMLUni::fgXercesSchemaFullChecking, false);
  // As a fatal error, an invalid construct ends the parse instead of letting it run on.
  r->setFeature(XMLUni::fgXercesValidationErrorAsFatal, true);
  r->setFeature(XMLUni::fgXercesUseCachedGrammarInParse, true);
  r->setFeature(XMLUni::fgXercesCacheGrammarFromParse, false);
  if (!locations_.empty())
    r->setProperty(XMLUni::fgXercesSchemaExternalSchemaLocation,
                   const_cast<char16_t*>(locations_.c_str()));
  if (!no_namespace_.empty())
    r->setProperty(XMLUni::fgXercesSchemaExternalNoNameSpaceSchemaLocation,
                   const_cast<char16_t*>(no_namespace_.c_str()));
  r->setXMLEntityResolver(resolver_.get());
  return r;
}

} // namespace zemro_mutation
