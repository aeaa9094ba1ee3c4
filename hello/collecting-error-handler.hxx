#ifndef HELLO_COLLECTING_ERROR_HANDLER_HXX
#define HELLO_COLLECTING_ERROR_HANDLER_HXX

// The error handler of the programs written directly on the SAX2 API (the
// floor and the benchmarks' baseline): it keeps errors and fatal errors as
// printable lines, in arrival order, in the form hello prints them.

#include <string>
#include <vector>

#include <xercesc/sax/ErrorHandler.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/util/XMLString.hpp>

namespace sax_program {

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

} // namespace sax_program

#endif // HELLO_COLLECTING_ERROR_HANDLER_HXX
