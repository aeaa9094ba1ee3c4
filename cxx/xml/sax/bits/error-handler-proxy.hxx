#ifndef ZEMRO_CXX_XML_SAX_BITS_ERROR_HANDLER_PROXY_HXX
#define ZEMRO_CXX_XML_SAX_BITS_ERROR_HANDLER_PROXY_HXX

#include <string>

#include <xercesc/sax/ErrorHandler.hpp>
#include <xercesc/sax/SAXParseException.hpp>

#include <cxx/xml/error-handler.hxx>
#include <cxx/xml/transcode.hxx>

namespace zemro {
namespace cxx {
namespace xml {
namespace sax {
namespace bits {

// Receives the SAX2 reader's diagnostics and reports each one, converted,
// to an xml::error_handler, or passes it unchanged to a native handler.
template <typename C>
class error_handler_proxy : public xercesc::ErrorHandler {
public:
  using severity = typename xml::error_handler<C>::severity;

  explicit error_handler_proxy(xml::error_handler<C>& handler)
      : failed_(false), handler_(&handler), native_handler_(nullptr) {}

  explicit error_handler_proxy(xercesc::ErrorHandler& native)
      : failed_(false), handler_(nullptr), native_handler_(&native) {}

  ~error_handler_proxy() override = default;

  void warning(const xercesc::SAXParseException& e) override {
    if (native_handler_ == nullptr)
      handle(e, severity::warning);
    else
      native_handler_->warning(e);
  }

  void error(const xercesc::SAXParseException& e) override {
    failed_ = true;
    if (native_handler_ == nullptr)
      handle(e, severity::error);
    else
      native_handler_->error(e);
  }

  void fatalError(const xercesc::SAXParseException& e) override {
    failed_ = true;
    if (native_handler_ == nullptr)
      handle(e, severity::fatal);
    else
      native_handler_->fatalError(e);
  }

  void resetErrors() override { failed_ = false; }

  bool failed() const { return failed_; }

private:
  // The public id when there is one, else the system id; a position the
  // library cannot give becomes 0.
  void handle(const xercesc::SAXParseException& e, severity s) {
    const XMLCh* id =
        e.getPublicId() != nullptr ? e.getPublicId() : e.getSystemId();
    unsigned long line = position(e.getLineNumber());
    unsigned long column = position(e.getColumnNumber());

    std::basic_string<C> message(transcode<C>(e.getMessage()));
    std::basic_string<C> id_text(transcode<C>(id));

    handler_->handle(id_text, line, column, s, message);
  }

  static unsigned long position(XMLFileLoc l) {
    return l == static_cast<XMLFileLoc>(-1) ? 0UL
                                            : static_cast<unsigned long>(l);
  }

  bool failed_;
  xml::error_handler<C>* handler_;
  xercesc::ErrorHandler* native_handler_;
};

} // namespace bits
} // namespace sax
} // namespace xml
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_XML_SAX_BITS_ERROR_HANDLER_PROXY_HXX
