#ifndef ZEMRO_CXX_XML_TRANSCODE_HXX
#define ZEMRO_CXX_XML_TRANSCODE_HXX

#include <cstddef>
#include <memory>
#include <string>

#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLString.hpp>

#include <cxx/xml/local-code-page.hxx>
#include <cxx/xml/transcode-buffer.hxx>
#include <cxx/xml/utf8.hxx>

namespace zemro {
namespace cxx {
namespace xml {

// Conversions between the XML library's zero-terminated UTF-16 strings and
// narrow strings in the local code page. They need the platform initialised.
// When the local code page is UTF-8 (local_code_page_is_utf8) the runtime
// converts by itself, with the library's result byte for byte; otherwise
// every conversion goes through the library's transcoder.

template <typename C>
class transcoded;

// A UTF-16 string converted into the local code page, for callers that need
// the text only for the length of one call and read it here without
// copying it. On UTF-8 it is converted into a buffer (the caller's, which
// then serves the next conversion too, or the holder's own); otherwise it
// is the library's buffer, released when the holder's scope ends.
template <>
class transcoded<char> {
public:
  explicit transcoded(const XMLCh* s) : transcoded(s, 0) {}

  // Only the first length code units of s when length is not 0; a zero
  // code unit always ends the text. A null s gives an empty text.
  transcoded(const XMLCh* s, std::size_t length) {
    if (s == nullptr || *s == 0)
      return;
    if (local_code_page_is_utf8()) {
      std::unique_ptr<transcode_buffer<char>> own(new transcode_buffer<char>);
      own_text(s, length, *own);
      own_ = own.release();
    } else
      library_text(s, length);
  }

  // Converted into buffer, which must outlive the holder.
  transcoded(const XMLCh* s, std::size_t length,
             transcode_buffer<char>& buffer) {
    // An empty text is known without asking the transcoder, which returns
    // an empty string for it without converting anything either.
    if (s == nullptr || *s == 0)
      return;
    if (local_code_page_is_utf8())
      own_text(s, length, buffer);
    else
      library_text(s, length);
  }

  // The same, for callers that asked local_code_page_is_utf8() once for
  // many conversions while the platform stays up: own is its answer.
  transcoded(const XMLCh* s, std::size_t length, transcode_buffer<char>& buffer,
             bool own) {
    if (s == nullptr || *s == 0)
      return;
    if (own)
      own_text(s, length, buffer);
    else
      library_text(s, length);
  }

  // Small enough to inline where every event converts: what there is to
  // free is freed apart.
  ~transcoded() {
    if (library_ != nullptr || own_ != nullptr)
      release();
  }

  transcoded(const transcoded&) = delete;
  transcoded& operator=(const transcoded&) = delete;

  // NUL-terminated; valid while the holder lives (and, in a caller's
  // buffer, until that buffer's next conversion).
  const char* data() const { return data_; }
  std::size_t size() const { return size_; }

private:
  [[gnu::noinline]] void release() {
    if (library_ != nullptr)
      xercesc::XMLString::release(&library_);
    delete own_;
    own_ = nullptr;
  }

  // Counted text, the most of what a document holds, converts inline;
  // names and other terminated strings apart.
  void own_text(const XMLCh* s, std::size_t length,
                transcode_buffer<char>& buffer) {
    if (length == 0)
      own_terminated(s, buffer);
    else
      own_counted(s, length, buffer);
  }

  void own_counted(const XMLCh* s, std::size_t n,
                   transcode_buffer<char>& buffer) {
    char* out = buffer.reserve(utf8::max_bytes(n) + 1);
    size_ = utf8::from_utf16(s, n, out);
    out[size_] = '\0';
    data_ = out;
  }

  // ASCII is copied while it fits, with no pass to find the length first;
  // anything else starts over once the length is known.
  [[gnu::noinline]] void own_terminated(const XMLCh* s,
                                        transcode_buffer<char>& buffer) {
    char* out = buffer.data();
    std::size_t room = buffer.capacity() - 1;
    std::size_t i = 0;
    for (; i != room && unsigned(s[i]) - 1u < 0x7Fu; ++i)
      out[i] = static_cast<char>(s[i]);
    if (s[i] == 0) {
      out[i] = '\0';
      data_ = out;
      size_ = i;
      return;
    }
    own_counted(s, i + std::char_traits<XMLCh>::length(s + i), buffer);
  }

  void library_text(const XMLCh* s, std::size_t length) {
    library_ = convert(s, length);
    if (library_ != nullptr) {
      data_ = library_;
      size_ = std::char_traits<char>::length(library_);
    }
  }

  static char* convert(const XMLCh* s, std::size_t length) {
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

  // The buffer of a holder that converts into its own (owned).
  transcode_buffer<char>* own_ = nullptr;
  char* library_ = nullptr;
  const char* data_ = "";
  std::size_t size_ = 0;
};

// Converts s up to its terminating zero or, when length is not 0, at most
// its first length code units; a zero code unit always ends the result. A
// null s gives an empty string.
template <typename C>
std::basic_string<C> transcode(const XMLCh* s, std::size_t length) {
  transcode_buffer<C> buffer;
  transcoded<C> t(s, length, buffer);
  return std::basic_string<C>(t.data(), t.size());
}

template <typename C>
std::basic_string<C> transcode(const XMLCh* s) {
  return transcode<C>(s, 0);
}

// The caller owns the result and frees it with XMLString::release. The
// text ends at its first zero.
template <typename C>
XMLCh* transcode_to_xmlch(const std::basic_string<C>& s);

template <>
inline XMLCh* transcode_to_xmlch<char>(const std::string& s) {
  if (!local_code_page_is_utf8())
    return xercesc::XMLString::transcode(s.c_str());

  // Allocated as the library allocates its results, so that
  // XMLString::release frees it.
  std::size_t n = std::char_traits<char>::length(s.c_str());
  XMLCh* r =
      static_cast<XMLCh*>(xercesc::XMLPlatformUtils::fgMemoryManager->allocate(
          (utf8::max_units(n) + 1) * sizeof(XMLCh)));
  r[utf8::to_utf16(s.c_str(), n, r)] = 0;
  return r;
}

} // namespace xml
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_XML_TRANSCODE_HXX
