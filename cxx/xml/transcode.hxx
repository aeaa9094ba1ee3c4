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
std::basic_string<C> transcode(const XMLCh* s, std::size_t length);

template <typename C>
std::basic_string<C> transcode(const XMLCh* s) {
  return transcode<C>(s, 0);
}

namespace bits {

// Owns a narrow string the library allocated.
struct narrow_buffer {
  explicit narrow_buffer(char* p) : p_(p) {}
  ~narrow_buffer() { xercesc::XMLString::release(&p_); }

  narrow_buffer(const narrow_buffer&) = delete;
  narrow_buffer& operator=(const narrow_buffer&) = delete;

  char* p_;
};

} // namespace bits

// Converts s up to its terminating zero or, when length is not 0, at most
// its first length code units; a zero code unit always ends the result. A
// null s gives an empty string.
template <>
inline std::string transcode<char>(const XMLCh* s, std::size_t length) {
  if (s == nullptr)
    return std::string();

  char* narrow;
  if (length != 0) {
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
    narrow = xercesc::XMLString::transcode(cut);
  } else
    narrow = xercesc::XMLString::transcode(s);

  bits::narrow_buffer owner(narrow);
  return narrow != nullptr ? std::string(narrow) : std::string();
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
