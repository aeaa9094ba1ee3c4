#ifndef ZEMRO_CXX_XML_TRANSCODE_HXX
#define ZEMRO_CXX_XML_TRANSCODE_HXX

#include <cstddef>
#include <memory>
#include <string>

#include <xercesc/util/XMLString.hpp>

namespace zemro {
namespace cxx {
namespace xml {

// Conversions between the XML library's zero-terminated UTF-16 strings and
// narrow strings in the local code page. They need the platform initialised.

template <typename C>
class transcoded;

// A UTF-16 string converted by the XML library into the local code page and
// held in the library's own buffer, released when the holder's scope ends.
// Callers that need the text only for the length of one call read it here
// without copying it.
template <>
class transcoded<char> {
public:
  explicit transcoded(const XMLCh* s) : transcoded(s, 0) {}

  // Only the first length code units of s when length is not 0; a zero
  // code unit always ends the text. A null s gives an empty text.
  transcoded(const XMLCh* s, std::size_t length)
      : buffer_(convert(s, length)),
        size_(buffer_ != nullptr ? std::char_traits<char>::length(buffer_)
                                 : 0) {}

  ~transcoded() { xercesc::XMLString::release(&buffer_); }

  transcoded(const transcoded&) = delete;
  transcoded& operator=(const transcoded&) = delete;

  // NUL-terminated; valid while the holder lives.
  const char* data() const { return buffer_ != nullptr ? buffer_ : ""; }
  std::size_t size() const { return size_; }

private:
  static char* convert(const XMLCh* s, std::size_t length) {
    if (s == nullptr)
      return nullptr;

    if (length == 0)
      return xercesc::XMLString::transcode(s);

    // The counted text is cut off with a zero in a temporary copy: on the
    // stack for the short chunks that make up most text, on the heap only
    // for longer ones.
    XMLCh local[128];
    std::unique_ptr<XMLCh[]> heap;
    XMLCh* cut = local;
    if (length >= sizeof(local) / sizeof(local[0])) {
      heap.reset(new XMLCh[length + 1]);
      cut = heap.get();
    }
    std::char_traits<XMLCh>::copy(cut, s, length);
    cut[length] = 0;
    return xercesc::XMLString::transcode(cut);
  }

  char* buffer_;
  std::size_t size_;
};

// Converts s up to its terminating zero or, when length is not 0, at most
// its first length code units; a zero code unit always ends the result. A
// null s gives an empty string.
template <typename C>
std::basic_string<C> transcode(const XMLCh* s, std::size_t length) {
  transcoded<C> t(s, length);
  return std::basic_string<C>(t.data(), t.size());
}

template <typename C>
std::basic_string<C> transcode(const XMLCh* s) {
  return transcode<C>(s, 0);
}

// The caller owns the result and frees it with XMLString::release.
template <typename C>
XMLCh* transcode_to_xmlch(const std::basic_string<C>& s);

template <>
inline XMLCh* transcode_to_xmlch<char>(const std::string& s) {
  return xercesc::XMLString::transcode(s.c_str());
}

} // namespace xml
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_XML_TRANSCODE_HXX
