#ifndef ZEMRO_CXX_XML_UTF8_HXX
#define ZEMRO_CXX_XML_UTF8_HXX

#include <cstddef>
#include <cstdint>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <xercesc/util/XercesDefs.hpp>

namespace zemro {
namespace cxx {
namespace xml {
namespace utf8 {

// Conversions between UTF-16 and UTF-8 that give, byte for byte, what the XML
// library's local code page transcoder gives when that code page is UTF-8:
// an unpaired surrogate becomes U+FFFD, and so does every maximal part of an
// ill-formed UTF-8 sequence that could begin a well-formed one (a byte that
// can begin none is one U+FFFD by itself). A zero unit or byte ends the text.

static_assert(sizeof(XMLCh) == 2, "XMLCh holds one UTF-16 code unit");

// A unit alone gives at most three bytes, a surrogate pair four.
constexpr std::size_t max_bytes(std::size_t units) { return 3 * units; }

// A byte gives at most one unit, four bytes two.
constexpr std::size_t max_units(std::size_t bytes) { return bytes; }

namespace bits {

// Converts the unit at s (with the one after it, for a surrogate pair) and
// moves both pointers on; false, moving nothing, at a zero unit.
inline bool from_utf16_unit(const XMLCh*& s, const XMLCh* end,
                            unsigned char*& o) {
  unsigned c = *s;
  // 1 to 0x7F in one comparison; zero wraps around to the largest value.
  if (c - 1u < 0x7Fu) {
    *o++ = static_cast<unsigned char>(c);
    ++s;
    return true;
  }
  if (c == 0)
    return false;
  ++s;
  if (c < 0x800u) {
    o[0] = static_cast<unsigned char>(0xC0u | (c >> 6));
    o[1] = static_cast<unsigned char>(0x80u | (c & 0x3Fu));
    o += 2;
    return true;
  }
  if (c - 0xD800u < 0x800u) {
    if (c < 0xDC00u && s != end && unsigned(*s) - 0xDC00u < 0x400u) {
      unsigned p = 0x10000u + ((c - 0xD800u) << 10) + (unsigned(*s) - 0xDC00u);
      ++s;
      o[0] = static_cast<unsigned char>(0xF0u | (p >> 18));
      o[1] = static_cast<unsigned char>(0x80u | ((p >> 12) & 0x3Fu));
      o[2] = static_cast<unsigned char>(0x80u | ((p >> 6) & 0x3Fu));
      o[3] = static_cast<unsigned char>(0x80u | (p & 0x3Fu));
      o += 4;
      return true;
    }
    c = 0xFFFDu;
  }
  o[0] = static_cast<unsigned char>(0xE0u | (c >> 12));
  o[1] = static_cast<unsigned char>(0x80u | ((c >> 6) & 0x3Fu));
  o[2] = static_cast<unsigned char>(0x80u | (c & 0x3Fu));
  o += 3;
  return true;
}

#ifdef __SSE2__
// Of eight units, a bit pair for each that is not ASCII or is zero.
inline unsigned not_ascii(__m128i v) {
  __m128i zero = _mm_cmpeq_epi16(v, _mm_setzero_si128());
  __m128i ascii = _mm_cmpeq_epi16(_mm_and_si128(v, _mm_set1_epi16(-0x80)),
                                  _mm_setzero_si128());
  return ~static_cast<unsigned>(
             _mm_movemask_epi8(_mm_andnot_si128(zero, ascii))) &
         0xFFFFu;
}
#endif

} // namespace bits

// Converts at most the first n units of s into out, which holds
// max_bytes(n) bytes, and returns the number of bytes written (no
// terminator).
inline std::size_t from_utf16(const XMLCh* s, std::size_t n, char* out) {
  unsigned char* const begin = reinterpret_cast<unsigned char*>(out);
  unsigned char* o = begin;
  const XMLCh* const end = s + n;
#ifdef __SSE2__
  // Eight units at a time: the ASCII ones before the first that is not
  // ASCII, or is zero, are copied at once (the bytes stored past them are
  // overwritten later); that one unit is converted alone.
  while (end - s >= 8) {
    __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
    unsigned other = bits::not_ascii(v);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(o), _mm_packus_epi16(v, v));
    if (other == 0) {
      o += 8;
      s += 8;
      continue;
    }
    unsigned k = static_cast<unsigned>(__builtin_ctz(other)) / 2;
    o += k;
    s += k;
    if (!bits::from_utf16_unit(s, end, o))
      return static_cast<std::size_t>(o - begin);
  }
  // The last few units of a text of eight or more: when its last eight are
  // ASCII, they are stored at once over the bytes of those already
  // converted among them, which are the same.
  if (s != end && n >= 8) {
    __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(end - 8));
    if (bits::not_ascii(v) == 0) {
      std::size_t left = static_cast<std::size_t>(end - s);
      _mm_storel_epi64(reinterpret_cast<__m128i*>(o - (8 - left)),
                       _mm_packus_epi16(v, v));
      o += left;
      s = end;
    }
  }
#else
  // Four units at a time while they are all ASCII and none is zero.
  while (end - s >= 4) {
    std::uint64_t w;
    std::memcpy(&w, s, sizeof(w));
    const std::uint64_t ones = 0x0001000100010001u;
    const std::uint64_t highs = 0x8000800080008000u;
    if (((w & 0xFF80FF80FF80FF80u) | ((w - ones) & ~w & highs)) != 0) {
      if (!bits::from_utf16_unit(s, end, o))
        return static_cast<std::size_t>(o - begin);
      continue;
    }
    o[0] = static_cast<unsigned char>(s[0]);
    o[1] = static_cast<unsigned char>(s[1]);
    o[2] = static_cast<unsigned char>(s[2]);
    o[3] = static_cast<unsigned char>(s[3]);
    o += 4;
    s += 4;
  }
#endif
  while (s != end && bits::from_utf16_unit(s, end, o)) {
  }
  return static_cast<std::size_t>(o - begin);
}

// Converts at most the first n bytes of s into out, which holds
// max_units(n) units, and returns the number of units written (no
// terminator).
inline std::size_t to_utf16(const char* s, std::size_t n, XMLCh* out) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(s);
  const unsigned char* const end = p + n;
  XMLCh* o = out;
  while (p != end) {
    unsigned b = *p++;
    if (b - 1u < 0x7Fu) {
      *o++ = static_cast<XMLCh>(b);
      continue;
    }
    if (b == 0)
      break;

    // The trail bytes a lead byte needs, and the range its first trail byte
    // must lie in for the sequence to stay well-formed.
    std::size_t need = 0;
    unsigned low = 0x80u;
    unsigned high = 0xBFu;
    unsigned c = 0;
    if (b >= 0xC2u && b <= 0xDFu) {
      need = 1;
      c = b & 0x1Fu;
    } else if (b >= 0xE0u && b <= 0xEFu) {
      need = 2;
      c = b & 0x0Fu;
      if (b == 0xE0u)
        low = 0xA0u;
      else if (b == 0xEDu)
        high = 0x9Fu;
    } else if (b >= 0xF0u && b <= 0xF4u) {
      need = 3;
      c = b & 0x07u;
      if (b == 0xF0u)
        low = 0x90u;
      else if (b == 0xF4u)
        high = 0x8Fu;
    } else {
      *o++ = 0xFFFD;
      continue;
    }

    bool complete = true;
    for (; need != 0; --need) {
      if (p == end || *p < low || *p > high) {
        complete = false;
        break;
      }
      c = (c << 6) | (*p++ & 0x3Fu);
      low = 0x80u;
      high = 0xBFu;
    }

    if (!complete)
      *o++ = 0xFFFD;
    else if (c < 0x10000u)
      *o++ = static_cast<XMLCh>(c);
    else {
      c -= 0x10000u;
      o[0] = static_cast<XMLCh>(0xD800u + (c >> 10));
      o[1] = static_cast<XMLCh>(0xDC00u + (c & 0x3FFu));
      o += 2;
    }
  }
  return static_cast<std::size_t>(o - out);
}

} // namespace utf8
} // namespace xml
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_XML_UTF8_HXX
