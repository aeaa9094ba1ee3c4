#ifndef ZEMRO_CXX_PARSER_NON_VALIDATING_BINARY_HXX
#define ZEMRO_CXX_PARSER_NON_VALIDATING_BINARY_HXX

#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

#include <cxx/parser/binary-text.hxx> // hex() and base64(), to print values
#include <cxx/parser/non-validating/value-parser.hxx>

namespace zemro {
namespace cxx {
namespace parser {
namespace non_validating {

// The value of hexBinary and base64Binary.
using binary_value = std::vector<unsigned char>;

template <typename C>
int hex_digit(C c) {
  if (c >= C('0') && c <= C('9'))
    return c - C('0');
  if (c >= C('a') && c <= C('f'))
    return c - C('a') + 10;
  if (c >= C('A') && c <= C('F'))
    return c - C('A') + 10;
  return -1;
}

// Reads [b, e) as pairs of hexadecimal digits, either case; empty is no
// octets.
template <typename C>
bool read_hex_binary(const C* b, const C* e, binary_value& v) {
  std::size_t n = static_cast<std::size_t>(e - b);
  if (n % 2 != 0)
    return false;
  v.clear();
  v.reserve(n / 2);
  for (; b != e; b += 2) {
    int h = hex_digit(b[0]), l = hex_digit(b[1]);
    if (h < 0 || l < 0)
      return false;
    v.push_back(static_cast<unsigned char>(h * 16 + l));
  }
  return true;
}

// The value of every byte as a base64 digit, -1 for those that are not.
struct base64_digits {
  signed char of[256];
};

constexpr base64_digits make_base64_digits() {
  base64_digits t{};
  for (signed char& d : t.of)
    d = -1;
  for (int i = 0; i < 26; ++i) {
    t.of['A' + i] = static_cast<signed char>(i);
    t.of['a' + i] = static_cast<signed char>(26 + i);
  }
  for (int i = 0; i < 10; ++i)
    t.of['0' + i] = static_cast<signed char>(52 + i);
  t.of[static_cast<unsigned char>('+')] = 62;
  t.of[static_cast<unsigned char>('/')] = 63;
  return t;
}

inline constexpr base64_digits base64_table = make_base64_digits();

template <typename C>
int base64_digit(C c) {
  auto u = static_cast<typename std::make_unsigned<C>::type>(c);
  if constexpr (sizeof(C) > 1) {
    if (u > 255)
      return -1;
  }
  return base64_table.of[u];
}

// Reads [b, e), whitespace already collapsed, as base64: groups of four
// characters of the base64 alphabet, spaces allowed between any two (so
// line breaks anywhere), the last group ending in "=" or "==" when the
// octets do not fill it; the bits that padding leaves over must be zero.
// Empty is no octets. Whole groups of four digits, nearly all of a
// value, are decoded at once into the value sized for the most the text
// can hold; the rest goes a character at a time.
template <typename C>
bool read_base64_binary(const C* b, const C* e, binary_value& v) {
  v.resize(static_cast<std::size_t>(e - b) / 4 * 3);
  unsigned char* out = v.data();
  unsigned bits = 0;
  int count = 0; // characters of the current group
  int pad = 0;
  for (;; ++b) {
    while (count == 0 && pad == 0 && e - b >= 4) {
      int d0 = base64_digit(b[0]), d1 = base64_digit(b[1]),
          d2 = base64_digit(b[2]), d3 = base64_digit(b[3]);
      if ((d0 | d1 | d2 | d3) < 0)
        break;
      auto g = static_cast<unsigned>(d0 << 18 | d1 << 12 | d2 << 6 | d3);
      out[0] = static_cast<unsigned char>(g >> 16);
      out[1] = static_cast<unsigned char>(g >> 8);
      out[2] = static_cast<unsigned char>(g);
      out += 3;
      b += 4;
    }
    if (b == e)
      break;
    if (*b == C(' '))
      continue;
    if (pad > 0 && *b != C('='))
      return false; // data after padding
    if (*b == C('=')) {
      // Padding takes the last one or two places of a group.
      if (count < 2)
        return false;
      ++pad;
      ++count;
    } else {
      int d = base64_digit(*b);
      if (d < 0)
        return false;
      bits = (bits << 6) | static_cast<unsigned>(d);
      ++count;
    }
    if (count == 4) {
      if (pad == 0) {
        *out++ = static_cast<unsigned char>(bits >> 16);
        *out++ = static_cast<unsigned char>(bits >> 8);
        *out++ = static_cast<unsigned char>(bits);
      } else if (pad == 1) {
        if ((bits & 0x3u) != 0)
          return false;
        *out++ = static_cast<unsigned char>(bits >> 10);
        *out++ = static_cast<unsigned char>(bits >> 2);
      } else {
        if ((bits & 0xfu) != 0)
          return false;
        *out++ = static_cast<unsigned char>(bits >> 4);
      }
      bits = 0;
      count = 0;
      if (pad > 0)
        pad = 3; // only spaces may follow
    }
  }
  v.resize(static_cast<std::size_t>(out - v.data()));
  return count == 0;
}

// The binary types: the name the errors report and the reader of the
// text.
namespace binary_types {

struct hex_binary {
  static constexpr const char* name = "hexBinary";
  template <typename C>
  static bool read(const C* b, const C* e, binary_value& v) {
    return read_hex_binary(b, e, v);
  }
};

struct base64_binary {
  static constexpr const char* name = "base64Binary";
  template <typename C>
  static bool read(const C* b, const C* e, binary_value& v) {
    return read_base64_binary(b, e, v);
  }
};

} // namespace binary_types

// Parser for one of the binary types above, whitespace collapsed (so none
// inside hexBinary, spaces between base64Binary's characters).
template <typename B, typename C>
class binary_parser : public value_parser<binary_value, C> {
public:
  binary_parser()
      : value_parser<binary_value, C>(B::name, whitespace::collapse) {}
  ~binary_parser() override = default;

  binary_value post() override {
    const std::basic_string<C>& t = this->text();
    binary_value v;
    if (!B::read(t.data(), t.data() + t.size(), v))
      this->invalid();
    return v;
  }
};

// The parsers of the binary types, one class per type.
template <typename C>
class hex_binary : public binary_parser<binary_types::hex_binary, C> {};

template <typename C>
class base64_binary : public binary_parser<binary_types::base64_binary, C> {};

} // namespace non_validating
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_NON_VALIDATING_BINARY_HXX
