#ifndef ZEMRO_CXX_XML_LOCAL_CODE_PAGE_HXX
#define ZEMRO_CXX_XML_LOCAL_CODE_PAGE_HXX

#include <atomic>
#include <cstddef>
#include <cstring>
#include <string>

#include <xercesc/util/XMLString.hpp>

#include <cxx/xml/utf8.hxx>

namespace zemro {
namespace cxx {
namespace xml {

// Whether the XML library's local code page transcoder gives exactly what
// the runtime's own UTF-8 conversions give, so that the runtime may convert
// names and text itself, without a library call or an allocation. Found
// out by converting probe texts through the library, once per start of the
// platform (and on first use when the platform was started elsewhere).
// Defining ZEMRO_CXX_LIBRARY_TRANSCODER keeps every conversion on the
// library's transcoder.

namespace bits {

enum local_code_page_state { unknown, utf8, other };

inline std::atomic<int>& local_code_page() {
  static std::atomic<int> state{unknown};
  return state;
}

// The library's UTF-8 for the n units of s (zero-terminated) against the
// runtime's; false when the library fails on it.
inline bool same_narrow(const XMLCh* s, std::size_t n) {
  char* library = xercesc::XMLString::transcode(s);
  if (library == nullptr)
    return false;
  char own[64];
  bool same = n < sizeof(own) / 3 &&
              std::strlen(library) == utf8::from_utf16(s, n, own) &&
              std::memcmp(library, own, std::strlen(library)) == 0;
  xercesc::XMLString::release(&library);
  return same;
}

// The library's UTF-16 for s against the runtime's.
inline bool same_utf16(const char* s) {
  XMLCh* library = xercesc::XMLString::transcode(s);
  if (library == nullptr)
    return false;
  std::size_t n = std::strlen(s);
  XMLCh own[64];
  std::size_t m =
      n < sizeof(own) / sizeof(own[0]) ? utf8::to_utf16(s, n, own) : 0;
  bool same = n < sizeof(own) / sizeof(own[0]) &&
              std::char_traits<XMLCh>::length(library) == m &&
              std::char_traits<XMLCh>::compare(library, own, m) == 0;
  xercesc::XMLString::release(&library);
  return same;
}

// Characters of one to four UTF-8 bytes, unpaired surrogates (first, in
// the middle, last) and ill-formed UTF-8 of every kind the conversions
// treat apart.
inline bool probe_local_code_page() {
  static const XMLCh characters[] = {u'a',   0x00E9, 0x20AC, 0xD83D,
                                     0xDE00, u'z',   0};
  static const XMLCh unpaired[] = {0xDC00, u'x', 0xD800, u'y', 0xD83D, 0};
  static const XMLCh doubled[] = {0xD800, 0xD800, 0xDC00, 0xDFFF, 0};
  static const char* const narrow[] = {
      "a\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80z",
      "\x80\xc0\xc1\xbf\xe0\x80\xed\xa0\xf4\x90\xf5\xff",
      "\xe2\x82x\xf0\x9f\x98y\xc3",
  };
  try {
    if (!same_narrow(characters, sizeof(characters) / sizeof(XMLCh) - 1) ||
        !same_narrow(unpaired, sizeof(unpaired) / sizeof(XMLCh) - 1) ||
        !same_narrow(doubled, sizeof(doubled) / sizeof(XMLCh) - 1))
      return false;
    for (const char* s : narrow)
      if (!same_utf16(s))
        return false;
  } catch (...) {
    return false;
  }
  return true;
}

} // namespace bits

// Needs the platform initialised.
inline bool local_code_page_is_utf8() {
#ifdef ZEMRO_CXX_LIBRARY_TRANSCODER
  return false;
#else
  int state = bits::local_code_page().load(std::memory_order_relaxed);
  if (state == bits::unknown) {
    state = bits::probe_local_code_page() ? bits::utf8 : bits::other;
    bits::local_code_page().store(state, std::memory_order_relaxed);
  }
  return state == bits::utf8;
#endif
}

// Called around every start and stop of the platform: the next conversion
// probes the transcoder of the platform then running.
inline void forget_local_code_page() {
  bits::local_code_page().store(bits::unknown, std::memory_order_relaxed);
}

} // namespace xml
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_XML_LOCAL_CODE_PAGE_HXX
