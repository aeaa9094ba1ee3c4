#ifndef ZEMRO_CXX_PARSER_NON_VALIDATING_XML_NAMES_HXX
#define ZEMRO_CXX_PARSER_NON_VALIDATING_XML_NAMES_HXX

namespace zemro {
namespace cxx {
namespace parser {
namespace non_validating {

// The characters of XML names (NameStartChar and NameChar of XML 1.0).
constexpr bool is_name_start_char(char32_t c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' ||
         c == ':' || (c >= 0xC0 && c <= 0xD6) || (c >= 0xD8 && c <= 0xF6) ||
         (c >= 0xF8 && c <= 0x2FF) || (c >= 0x370 && c <= 0x37D) ||
         (c >= 0x37F && c <= 0x1FFF) || (c >= 0x200C && c <= 0x200D) ||
         (c >= 0x2070 && c <= 0x218F) || (c >= 0x2C00 && c <= 0x2FEF) ||
         (c >= 0x3001 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFDCF) ||
         (c >= 0xFDF0 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0xEFFFF);
}

constexpr bool is_name_char(char32_t c) {
  return is_name_start_char(c) || c == '-' || c == '.' ||
         (c >= '0' && c <= '9') || c == 0xB7 || (c >= 0x300 && c <= 0x36F) ||
         (c >= 0x203F && c <= 0x2040);
}

// Decodes the character at p (UTF-8 for char, UTF-16 for 2-byte units, one
// unit per character otherwise) and advances p; a malformed sequence gives
// 0xFFFFFFFF, which no name contains.
template <typename C>
char32_t next_char(const C*& p, const C* e) {
  constexpr char32_t bad = 0xFFFFFFFF;
  if constexpr (sizeof(C) == 1) {
    unsigned char c = static_cast<unsigned char>(*p++);
    if (c < 0x80)
      return c;
    int n = c >= 0xF0 && c < 0xF5 ? 3 : c >= 0xE0 ? 2 : c >= 0xC2 ? 1 : -1;
    if (n < 0 || c >= 0xF5)
      return bad;
    char32_t u = c & (0x3F >> n);
    for (int i = 0; i < n; ++i, ++p) {
      if (p == e || (static_cast<unsigned char>(*p) & 0xC0) != 0x80)
        return bad;
      u = (u << 6) | (static_cast<unsigned char>(*p) & 0x3F);
    }
    // Overlong forms, surrogates and values beyond Unicode.
    if ((n == 2 && u < 0x800) || (n == 3 && (u < 0x10000 || u > 0x10FFFF)) ||
        (u >= 0xD800 && u <= 0xDFFF))
      return bad;
    return u;
  } else if constexpr (sizeof(C) == 2) {
    char32_t u = static_cast<char16_t>(*p++);
    if (u >= 0xD800 && u <= 0xDBFF && p != e) {
      char32_t l = static_cast<char16_t>(*p);
      if (l >= 0xDC00 && l <= 0xDFFF) {
        ++p;
        return 0x10000 + ((u - 0xD800) << 10) + (l - 0xDC00);
      }
    }
    return u >= 0xD800 && u <= 0xDFFF ? bad : u;
  } else {
    return static_cast<char32_t>(*p++);
  }
}

// Name: a NameStartChar, then NameChars. With colons false, an NCName.
template <typename C>
bool is_xml_name(const C* b, const C* e, bool colons = true) {
  if (b == e)
    return false;
  char32_t c = next_char(b, e);
  if (!is_name_start_char(c) || (!colons && c == ':'))
    return false;
  while (b != e) {
    c = next_char(b, e);
    if (!is_name_char(c) || (!colons && c == ':'))
      return false;
  }
  return true;
}

template <typename C>
bool is_xml_ncname(const C* b, const C* e) {
  return is_xml_name(b, e, false);
}

// Nmtoken: one or more NameChars.
template <typename C>
bool is_xml_nmtoken(const C* b, const C* e) {
  if (b == e)
    return false;
  while (b != e)
    if (!is_name_char(next_char(b, e)))
      return false;
  return true;
}

} // namespace non_validating
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_NON_VALIDATING_XML_NAMES_HXX
