#ifndef ZEMRO_CXX_SERIALIZER_XML_TEXT_HXX
#define ZEMRO_CXX_SERIALIZER_XML_TEXT_HXX

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace zemro {
namespace cxx {
namespace serializer {
namespace bits {

// What a byte needs where it is written: the characters escaped in text,
// those escaped in attribute values, the controls XML cannot hold, and the
// bytes of characters beyond ASCII, which are decoded and checked.
enum byte_class : unsigned char {
  escape_in_text = 1,
  escape_in_attribute = 2,
  not_allowed = 4,
  beyond_ascii = 8
};

struct byte_table {
  unsigned char c[256];

  constexpr byte_table() : c() {
    for (int i = 0; i < 0x20; ++i)
      c[i] = not_allowed;
    c[0x09] = escape_in_attribute;                  // tab
    c[0x0A] = escape_in_attribute;                  // line feed
    c[0x0D] = escape_in_text | escape_in_attribute; // carriage return
    c[0x26] = escape_in_text | escape_in_attribute; // &
    c[0x3C] = escape_in_text | escape_in_attribute; // <
    c[0x3E] = escape_in_text;                       // >
    c[0x22] = escape_in_attribute;                  // "
    for (int i = 0x80; i < 0x100; ++i)
      c[i] = beyond_ascii;
  }
};

inline constexpr byte_table byte_classes{};

// The first fault of a text, if any: where it starts and, for a character
// XML cannot hold, the character.
struct text_fault {
  enum kind { none, malformed, not_a_char } what = none;
  std::size_t offset = 0;
  char32_t character = 0;
};

// Whether the eight bytes at p are all ASCII at or above the space and
// none of them is escaped anywhere: a word at a time, the usual text is
// passed over without a look at each byte.
inline bool plain_word(const char* p) {
  constexpr std::uint64_t ones = 0x0101010101010101ULL;
  constexpr std::uint64_t highs = 0x8080808080808080ULL;
  std::uint64_t w = 0;
  std::memcpy(&w, p, sizeof w);
  // A byte below n, for words without high bits; a byte equal to c.
  auto below = [&](std::uint64_t n) { return (w - ones * n) & ~w & highs; };
  auto equal = [&](std::uint64_t c) {
    std::uint64_t x = w ^ (ones * c);
    return (x - ones) & ~x & highs;
  };
  return ((w & highs) | below(0x20) | equal('&') | equal('<') | equal('>') |
          equal('"')) == 0;
}

// Checks that [b, e) is well-formed UTF-8 of characters in XML 1.0's Char
// production (no surrogates, no U+FFFE or U+FFFF, no controls other than
// tab, line feed and carriage return), and tells in escapes whether any byte
// of the given escape class occurs, so that a text needing none is copied
// whole.
inline text_fault check_text(const char* b, const char* e, unsigned char escape,
                             bool& escapes) {
  text_fault f;
  unsigned char seen = 0;
  for (const char* p = b; p != e;) {
    if (e - p >= 8) {
      if (plain_word(p)) {
        p += 8;
        continue;
      }
    } else if (e - b >= 8 && plain_word(e - 8)) {
      // The last bytes lie in a plain word that ends with the text.
      break;
    }
    auto u = static_cast<unsigned char>(*p);
    unsigned char k = byte_classes.c[u];
    if (k == 0 || (k & (escape_in_text | escape_in_attribute)) != 0) {
      seen |= k;
      ++p;
      continue;
    }
    f.offset = static_cast<std::size_t>(p - b);
    if (k == not_allowed) {
      f.what = text_fault::not_a_char;
      f.character = u;
      return f;
    }
    int n = u >= 0xF0 ? 3 : u >= 0xE0 ? 2 : 1;
    f.what = text_fault::malformed;
    if (u < 0xC2 || u > 0xF4)
      return f;
    char32_t c = u & (0x3FU >> n);
    ++p;
    for (int i = 0; i < n; ++i, ++p) {
      if (p == e || (static_cast<unsigned char>(*p) & 0xC0) != 0x80)
        return f;
      c = (c << 6) | (static_cast<unsigned char>(*p) & 0x3FU);
    }
    if ((n == 2 && c < 0x800) || (n == 3 && (c < 0x10000 || c > 0x10FFFF)))
      return f;
    if ((c >= 0xD800 && c <= 0xDFFF) || c == 0xFFFE || c == 0xFFFF) {
      f.what = text_fault::not_a_char;
      f.character = c;
      return f;
    }
  }
  f.what = text_fault::none;
  escapes = (seen & escape) != 0;
  return f;
}

// The reference that stands for byte c of the given escape class, or
// nothing when c is written as it is.
inline std::string_view escape_of(char c, unsigned char escape) {
  if ((byte_classes.c[static_cast<unsigned char>(c)] & escape) == 0)
    return {};
  switch (c) {
  case '&':
    return "&amp;";
  case '<':
    return "&lt;";
  case '>':
    return "&gt;";
  case '"':
    return "&quot;";
  case '\t':
    return "&#x9;";
  case '\n':
    return "&#xA;";
  default:
    return "&#xD;";
  }
}

} // namespace bits
} // namespace serializer
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_SERIALIZER_XML_TEXT_HXX
