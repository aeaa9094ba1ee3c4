/*
 * Validates a text in memory against a schema set, through a SAX2 reader or a DOM parser, and
 * gives the outcome as a verdict. Both ways hang a first_error handler on the parser and run it
 * through parsed(), which returns what the handler kept. The element path and the parent and root
 * flags stay at their defaults here.
 */
#include "xerces-validators.hxx"

#include <memory>

#include <xercesc/dom/DOMDocument.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>

#include "xml-text.hxx"

namespace zemro_mutation {

namespace {

// Keeps the first error or fatal error; warnings are not verdicts.
class first_error : public xercesc::DefaultHandler {
public:
  void error(const xercesc::SAXParseException& e) override { keep(e); }
  void fatalError(const xercesc::SAXParseException& e) override { keep(e); }

  verdict verdict_;

private:
  // The accepted flag doubles as the mark that nothing was kept yet, so later reports cannot
  // overwrite the first position and message.
  void keep(const xercesc::SAXParseException& e) {
    if (!verdict_.accepted)
      return;
    verdict_.accepted = false;
    verdict_.line = static_cast<unsigned long>(e.getLineNumber());
    verdict_.column = static_cast<unsigned long>(e.getColumnNumber());
    verdict_.message = utf8(e.getMessage());
  }
};

// Runs a parse; what the library throws besides the handler's reports is a
// rejection without a position.
template <typename Parse>
verdict parsed(first_error& errors, Parse parse) {
  try {
    parse();
  } catch (const xercesc::XMLException& e) {
    // An error the handler already holds came first and has a position, so it stays; otherwise
    // line and column remain 0.
    if (errors.verdict_.accepted) {
      errors.verdict_.accepted = false;
      errors.verdict_.message = utf8(e.getMessage());
    }
  } catch (const xercesc::SAXParseException&) {
    // Already kept by the handler.
  }
  return errors.verdict_;
}

} // namespace

verdict sax_verdict(const schema_set& schemas, const std::string& text,
                    const std::string& id) {
  first_error errors;
  std::unique_ptr<xercesc::SAX2XMLReaderImpl> r = schemas.reader(true);
  r->setContentHandler(&errors);
  r->setErrorHandler(&errors);
  std::u16string system = utf16(id);
  // The source points into text without copying it, which is enough because the parse ends before
  // this function returns. The id serves as the base for relative locations.
  xercesc::MemBufInputSource source(
      reinterpret_cast<const XMLByte*>(text.data()), text.size(),
      system.c_str());
  return parsed(errors, [&] { r->parse(source); });
}

verdict dom_verdict(const schema_set& schemas, const std::string& text,
                    const std::string& id) {
  first_error errors;
  xercesc::XercesDOMParser p(
      nullptr, xercesc::XMLPlatformUtils::fgMemoryManager, &schemas.pool());
  // These settings follow schema_set::reader(true); a change to one side only would let the two
  // validators judge by different rules.
  p.setValidationScheme(xercesc::XercesDOMParser::Val_Always);
  p.setDoNamespaces(true);
  p.setDoSchema(true);
  p.setValidationSchemaFullChecking(false);
  // Both calls are needed to stop at the first invalid construct: one makes it fatal, the other
  // ends the parse there.
  p.setValidationConstraintFatal(true);
  p.setExitOnFirstFatalError(true);
  p.useCachedGrammarInParse(true);
  p.cacheGrammarFromParse(false);
  if (!schemas.schema_locations().empty())
    p.setExternalSchemaLocation(schemas.schema_locations().c_str());
  if (!schemas.no_namespace_location().empty())
    p.setExternalNoNamespaceSchemaLocation(
        schemas.no_namespace_location().c_str());
  p.setXMLEntityResolver(&schemas.resolver());
  p.setErrorHandler(&errors);
  std::u16string system = utf16(id);
  xercesc::MemBufInputSource source(
      reinterpret_cast<const XMLByte*>(text.data()), text.size(),
      system.c_str());
  return parsed(errors, [&] { p.parse(source); });
}

} // namespace zemro_mutation
