#ifndef ZEMRO_CXX_PARSER_XERCES_LIBRARY_FAILURE_HXX
#define ZEMRO_CXX_PARSER_XERCES_LIBRARY_FAILURE_HXX

#include <ostream>
#include <string>

#include <cxx/parser/exceptions.hxx>

namespace zemro {
namespace cxx {
namespace parser {
namespace xerces {

// The XML library itself failed (an unreadable URL, a transcoding fault, a
// feature it does not know). The library's own exception cannot outlive
// the platform it was thrown under, so the parse turns it into this one,
// which owns the converted message.
template <typename C>
class library_failure : public virtual exception<C> {
public:
  explicit library_failure(const std::basic_string<C>& message)
      : message_(message) {}

  ~library_failure() noexcept override = default;

  const char* what() const noexcept override { return "XML library failure"; }

  // "XML library failure: message", or the first three words alone when
  // the library gave no message.
  void print(std::basic_ostream<C>& os) const override {
    os << "XML library failure";
    if (!message_.empty())
      os << ": " << message_;
  }

  const std::basic_string<C>& message() const { return message_; }

private:
  std::basic_string<C> message_;
};

} // namespace xerces
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_XERCES_LIBRARY_FAILURE_HXX
