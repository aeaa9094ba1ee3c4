// Arbitrary code units through the runtime's own UTF-8 conversions and the
// XML library's transcoder: the input's bytes in pairs as UTF-16 (unpaired
// surrogates and zero units included), whole and cut into pieces of a
// length the first byte picks, and the same bytes as narrow text. Every
// result must be the library's, byte for byte; a difference aborts.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <xercesc/util/XMLString.hpp>

#include <cxx/xml/auto-initializer.hxx>
#include <cxx/xml/local-code-page.hxx>
#include <cxx/xml/transcode.hxx>
#include <cxx/xml/utf8.hxx>

namespace {

namespace xml = zemro::cxx::xml;

[[noreturn]] void differ(const char* what, std::size_t at) {
  std::fprintf(stderr, "%s differs from the library's at unit %zu\n", what, at);
  std::abort();
}

// The first n units of s, cut off at n (or at a zero unit before).
void check_narrow(const XMLCh* s, std::size_t n, std::size_t at) {
  std::u16string cut(s, n);
  char* library = xercesc::XMLString::transcode(cut.c_str());
  std::string expected(library != nullptr ? library : "");
  xercesc::XMLString::release(&library);

  std::string own(xml::utf8::max_bytes(n), '\0');
  own.resize(xml::utf8::from_utf16(s, n, &own[0]));
  if (own != expected)
    differ("UTF-8 of UTF-16", at);
  if (n != 0 && xml::transcode<char>(s, n) != expected)
    differ("transcode of a counted text", at);
  if (xml::transcode<char>(cut.c_str()) != expected)
    differ("transcode of a terminated text", at);
}

void check_utf16(const std::string& narrow) {
  XMLCh* library = xercesc::XMLString::transcode(narrow.c_str());
  std::u16string expected(library != nullptr ? library : u"");
  xercesc::XMLString::release(&library);

  std::u16string own(xml::utf8::max_units(narrow.size()), u'\0');
  own.resize(xml::utf8::to_utf16(narrow.data(), narrow.size(), &own[0]));
  if (own != expected)
    differ("UTF-16 of UTF-8", 0);
  XMLCh* r = xml::transcode_to_xmlch<char>(narrow);
  bool same = expected == r;
  xercesc::XMLString::release(&r);
  if (!same)
    differ("transcode_to_xmlch", 0);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  xml::initialize();
  if (!xml::local_code_page_is_utf8()) {
    std::fprintf(stderr, "the local code page is not UTF-8: nothing to "
                         "compare\n");
    std::abort();
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  std::u16string units(size / 2, u'\0');
  for (std::size_t i = 0; i < units.size(); ++i)
    units[i] = static_cast<char16_t>(data[2 * i] | (data[2 * i + 1] << 8));

  check_narrow(units.data(), units.size(), 0);
  std::size_t piece = size != 0 ? 1 + data[0] % 16 : 1;
  for (std::size_t at = 0; at < units.size(); at += piece) {
    std::size_t n = units.size() - at < piece ? units.size() - at : piece;
    check_narrow(units.data() + at, n, at);
  }

  check_utf16(std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
