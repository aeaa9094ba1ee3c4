#ifndef BENCH_READER_HXX
#define BENCH_READER_HXX

// The SAX2 reader of the baseline and the floor, written directly against
// Xerces-C and configured as the runtime configures its own: the same
// features, the same entity expansion limit, the platform initialised around
// the parse, diagnostics other than warnings collected and printed at the
// end. Also the body of main() the two programs share.

#include <cstring>
#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <xercesc/sax/ErrorHandler.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/ContentHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <cxx/parser/xerces/document.hxx>

namespace bench {

// Keeps errors and fatal errors as printable lines, in arrival order.
class collecting_error_handler : public xercesc::ErrorHandler {
public:
  void warning(const xercesc::SAXParseException&) override {}
  void error(const xercesc::SAXParseException& e) override { keep(e); }
  void fatalError(const xercesc::SAXParseException& e) override { keep(e); }
  void resetErrors() override {}

  const std::vector<std::string>& lines() const { return lines_; }

private:
  void keep(const xercesc::SAXParseException& e) {
    const XMLCh* id =
        e.getPublicId() != nullptr ? e.getPublicId() : e.getSystemId();
    std::string line(narrow(id));
    line += ':';
    line += std::to_string(e.getLineNumber());
    line += ':';
    line += std::to_string(e.getColumnNumber());
    line += " error: ";
    line += narrow(e.getMessage());
    lines_.push_back(line);
  }

  static std::string narrow(const XMLCh* s) {
    if (s == nullptr)
      return std::string();
    char* n = xercesc::XMLString::transcode(s);
    std::string r(n != nullptr ? n : "");
    xercesc::XMLString::release(&n);
    return r;
  }

  std::vector<std::string> lines_;
};

// Parses the document at path with the given content handler. Returns the
// exit status: 0 after a clean parse, 1 after reported errors.
inline int parse(const char* path, bool validate,
                 xercesc::ContentHandler& content) {
  using namespace xercesc;

  struct platform {
    platform() { XMLPlatformUtils::Initialize(); }
    ~platform() { XMLPlatformUtils::Terminate(); }
  } guard;

  int status = 0;
  {
    collecting_error_handler errors;

    SecurityManager security;
    security.setEntityExpansionLimit(
        zemro::cxx::parser::xerces::entity_expansion_limit);

    std::unique_ptr<SAX2XMLReader> sax(XMLReaderFactory::createXMLReader(
        XMLPlatformUtils::fgMemoryManager, nullptr));
    sax->setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
    sax->setFeature(XMLUni::fgSAX2CoreNameSpacePrefixes, true);
    sax->setFeature(XMLUni::fgXercesValidationErrorAsFatal, true);
    sax->setFeature(XMLUni::fgSAX2CoreValidation, validate);
    sax->setFeature(XMLUni::fgXercesSchema, validate);
    sax->setFeature(XMLUni::fgXercesSchemaFullChecking, false);
    sax->setProperty(XMLUni::fgXercesSecurityManager, &security);

    sax->setErrorHandler(&errors);
    sax->setContentHandler(&content);

    XMLCh* id = XMLString::transcode(path);
    sax->parse(id);
    XMLString::release(&id);

    sax.reset();

    for (const std::string& line : errors.lines())
      std::cerr << line << std::endl;
    if (!errors.lines().empty())
      status = 1;
  }
  return status;
}

// Arguments: [--no-validate] document. Returns false on a usage error.
inline bool arguments(int argc, char* argv[], bool& validate,
                      const char*& path) {
  validate = true;
  int i = 1;
  if (i < argc && std::strcmp(argv[i], "--no-validate") == 0) {
    validate = false;
    ++i;
  }
  if (argc - i != 1) {
    std::cerr << "usage: " << argv[0] << " [--no-validate] hello.xml"
              << std::endl;
    return false;
  }
  path = argv[i];
  return true;
}

// The whole program over a content handler of type Handler: arguments,
// parse, and any exception that leaves it reported in one line. Returns
// the exit status.
template <typename Handler>
int run(int argc, char* argv[]) {
  bool validate;
  const char* path;
  if (!arguments(argc, argv, validate, path))
    return 1;

  try {
    Handler handler;
    return parse(path, validate, handler);
  } catch (const std::exception& e) {
    std::cerr << e.what() << std::endl;
  } catch (...) {
    std::cerr << "XML library failure" << std::endl;
  }
  return 1;
}

} // namespace bench

#endif // BENCH_READER_HXX
