/*
 * Converts strings between UTF-16 and UTF-8 and escapes text for XML markup. Towards UTF-8, code
 * units are joined into code points where they form surrogate pairs, and one encoder appends the
 * bytes of each; towards UTF-16, lead bytes drive the decoding. The functions keep no state
 * between calls.
 */
#include "xml-text.hxx"

namespace zemro_mutation {

namespace {

// The value's range sets the length: 0x20AC falls below 0x10000, so it becomes the three bytes E2
// 82 AC.
void append_utf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

} // namespace

std::string utf8(const XMLCh* s, std::size_t n) {
  std::string out;
  if (s == nullptr)
    return out;
  for (std::size_t i = 0; i < n; ++i) {
    char32_t c = s[i];
    // The bound on i + 1 comes before the reads of the next unit, so a high surrogate at the end
    // reads nothing past n.
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < n && s[i + 1] >= 0xDC00 &&
        s[i + 1] < 0xE000) {
      // D83D DE42 gives 0x10000 + 0xF400 + 0x242 = 0x1F642; the extra step then skips the low
      // half.
      c = 0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00);
      ++i;
    }
    append_utf8(out, c);
  }
  return out;
}

std::string utf8(const XMLCh* s) {
  std::size_t n = 0;
  if (s != nullptr)
    while (s[n] != 0)
      ++n;
  return utf8(s, n);
}

std::u16string utf16(const std::string& s) {
  std::u16string out;
  for (std::size_t i = 0; i < s.size();) {
    auto b = static_cast<unsigned char>(s[i]);
    // The lead byte gives the length and its payload bits: C3 A9 has n = 2, starts c at 3 and ends
    // at 0xE9.
    std::size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    char32_t c = n == 1 ? b : n == 2 ? b & 0x1F : n == 3 ? b & 0x0F : b & 0x07;
    for (std::size_t k = 1; k < n && i + k < s.size(); ++k)
      c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    i += n;
    if (c < 0x10000) {
      out += static_cast<char16_t>(c);
    } else {
      c -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (c >> 10));
      out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    }
  }
  return out;
}

std::string escaped_text(const std::string& s) {
  std::string out;
  for (char c : s) {
    switch (c) {
    case '&':
      out += "&amp;";
      break;
    case '<':
      out += "&lt;";
      break;
    case '>':
      out += "&gt;";
      break;
    // A parser turns a literal carriage return into a line feed, so only a reference keeps it.
    case '\r':
      out += "&#13;";
      break;
    default:
      out += c;
    }
  }
  return out;
}

std::string escaped_attribute(const std::string& s) {
  std::string out;
  for (char c : s) {
    switch (c) {
    case '&':
      out += "&amp;";
      break;
    case '<':
      out += "&lt;";
      break;
    case '"':
      out += "&quot;";
      break;
    // Attribute value normalization would turn a literal tab or line feed into a space.
    case '\t':
      out += "&#9;";
      break;
    case '\n':
      out += "&#10;";
      break;
    case '\r':
      out += "&#13;";
      break;
    default:
      out += c;
    }
  }
  return out;
}

} // namespace zemro_mutation
