#ifndef ZEMRO_CXX_XML_STRING_HXX
#define ZEMRO_CXX_XML_STRING_HXX

#include <string>

#include <xercesc/util/XMLString.hpp>

#include <cxx/xml/transcode.hxx>

namespace zemro {
namespace cxx {
namespace xml {

// Sole owner of a UTF-16 copy of an application string, for the one library
// call that needs it; released when the holder's scope ends.
class string {
public:
  template <typename C>
  explicit string(const std::basic_string<C>& s)
      : buffer_(transcode_to_xmlch<C>(s)) {}

  ~string() { xercesc::XMLString::release(&buffer_); }

  string(const string&) = delete;
  string& operator=(const string&) = delete;

  const XMLCh* c_str() const { return buffer_; }

private:
  XMLCh* buffer_;
};

} // namespace xml
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_XML_STRING_HXX
