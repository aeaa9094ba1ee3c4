#ifndef ZEMRO_CXX_PARSER_BITS_DECIMAL_DIGITS_HXX
#define ZEMRO_CXX_PARSER_BITS_DECIMAL_DIGITS_HXX

#include <cstddef>
#include <string>

namespace zemro {
namespace cxx {
namespace parser {
namespace bits {

// Arithmetic on magnitudes written as strings of ASCII digits, most
// significant first, for decimal's + and *. The results keep every digit;
// the caller places the point and drops the zeros.

// The digits of a and b, the shorter padded with leading zeros, added;
// the sum is one digit longer than the longer of the two.
inline std::string add_digits(const std::string& a, const std::string& b) {
  std::size_t n = a.size() > b.size() ? a.size() : b.size();
  std::string r(n + 1, '0');
  int carry = 0;
  for (std::size_t i = 0; i < n; ++i) {
    int d = carry;
    if (i < a.size())
      d += a[a.size() - 1 - i] - '0';
    if (i < b.size())
      d += b[b.size() - 1 - i] - '0';
    carry = d / 10;
    r[n - i] = static_cast<char>('0' + d % 10);
  }
  r[0] = static_cast<char>('0' + carry);
  return r;
}

// a - b where a is at least b (a no shorter than b): the difference in as
// many digits as a.
inline std::string subtract_digits(const std::string& a, const std::string& b) {
  std::string r(a);
  int borrow = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    int d = (a[a.size() - 1 - i] - '0') - borrow;
    if (i < b.size())
      d -= b[b.size() - 1 - i] - '0';
    borrow = d < 0 ? 1 : 0;
    r[a.size() - 1 - i] = static_cast<char>('0' + d + 10 * borrow);
  }
  return r;
}

// a times b, in as many digits as the two together: long multiplication,
// each row's carries settled as it goes, so every place stays a digit.
inline std::string multiply_digits(const std::string& a, const std::string& b) {
  std::string r(a.size() + b.size(), '0');
  for (std::size_t i = a.size(); i-- > 0;) {
    int x = a[i] - '0';
    int carry = 0;
    for (std::size_t j = b.size(); j-- > 0;) {
      char& place = r[i + j + 1];
      int s = (place - '0') + x * (b[j] - '0') + carry;
      carry = s / 10;
      place = static_cast<char>('0' + s % 10);
    }
    r[i] = static_cast<char>(r[i] + carry);
  }
  return r;
}

} // namespace bits
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_BITS_DECIMAL_DIGITS_HXX
