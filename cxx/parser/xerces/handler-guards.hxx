#ifndef ZEMRO_CXX_PARSER_XERCES_HANDLER_GUARDS_HXX
#define ZEMRO_CXX_PARSER_XERCES_HANDLER_GUARDS_HXX

#include <xercesc/sax/ErrorHandler.hpp>
#include <xercesc/sax2/ContentHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>

namespace zemro {
namespace cxx {
namespace parser {
namespace xerces {
namespace Bits {

// Installs an error handler on a reader for the guard's lifetime and puts
// the previous one back when it ends.
class ErrorHandlingController {
public:
  ErrorHandlingController(xercesc::SAX2XMLReader& reader,
                          xercesc::ErrorHandler& handler)
      : reader_(reader), previous_(reader.getErrorHandler()) {
    reader_.setErrorHandler(&handler);
  }

  ~ErrorHandlingController() { reader_.setErrorHandler(previous_); }

  ErrorHandlingController(const ErrorHandlingController&) = delete;
  ErrorHandlingController& operator=(const ErrorHandlingController&) = delete;

private:
  xercesc::SAX2XMLReader& reader_;
  xercesc::ErrorHandler* previous_;
};

// The same for the reader's content handler.
class ContentHandlingController {
public:
  ContentHandlingController(xercesc::SAX2XMLReader& reader,
                            xercesc::ContentHandler& handler)
      : reader_(reader), previous_(reader.getContentHandler()) {
    reader_.setContentHandler(&handler);
  }

  ~ContentHandlingController() { reader_.setContentHandler(previous_); }

  ContentHandlingController(const ContentHandlingController&) = delete;
  ContentHandlingController&
  operator=(const ContentHandlingController&) = delete;

private:
  xercesc::SAX2XMLReader& reader_;
  xercesc::ContentHandler* previous_;
};

} // namespace Bits
} // namespace xerces
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_XERCES_HANDLER_GUARDS_HXX
