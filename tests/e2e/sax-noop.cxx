// The XML library alone, as a yardstick for memory: parses a file with the
// reader configured as the runtime configures it and a content handler
// that does nothing. sax-noop validate|no-validate FILE

#include <cstring>
#include <iostream>
#include <memory>

#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <cxx/parser/xerces/document.hxx>

// Sets up the library, runs one parse inside an inner block and turns the result into the exit
// status: 0 for a clean parse, 1 for a failed one, 2 for a wrong argument count.
int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::cerr << "usage: sax-noop validate|no-validate FILE" << std::endl;
    return 2;
  }
  // Any other word, a misspelt one included, turns validation off.
  bool validate = std::strcmp(argv[1], "validate") == 0;

  using namespace xercesc;
  XMLPlatformUtils::Initialize();
  int status = 0;
  {
    // Declared before the reader, which keeps pointers to it and to the handler, so both outlive
    // it; the block ends all three before Terminate().
    SecurityManager security;
    security.setEntityExpansionLimit(
        zemro::cxx::parser::xerces::entity_expansion_limit);
    DefaultHandler handler;
    std::unique_ptr<SAX2XMLReader> sax(
        XMLReaderFactory::createXMLReader(XMLPlatformUtils::fgMemoryManager));
    sax->setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
    sax->setFeature(XMLUni::fgSAX2CoreNameSpacePrefixes, true);
    sax->setFeature(XMLUni::fgXercesValidationErrorAsFatal, true);
    sax->setFeature(XMLUni::fgSAX2CoreValidation, validate);
    sax->setFeature(XMLUni::fgXercesSchema, validate);
    sax->setFeature(XMLUni::fgXercesSchemaFullChecking, false);
    sax->setProperty(XMLUni::fgXercesSecurityManager, &security);
    sax->setContentHandler(&handler);
    sax->setErrorHandler(&handler);

    XMLCh* id = XMLString::transcode(argv[2]);
    try {
      sax->parse(id);
    } catch (...) {
      status = 1;
    }
    // Reached after a throw too, since the catch swallows it.
    XMLString::release(&id);
    // DefaultHandler ignores errors that are not fatal, so parse() can return normally after one;
    // the count still shows it.
    if (sax->getErrorCount() != 0)
      status = 1;
  }
  XMLPlatformUtils::Terminate();
  return status;
}
