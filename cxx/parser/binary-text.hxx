#ifndef ZEMRO_CXX_PARSER_BINARY_TEXT_HXX
#define ZEMRO_CXX_PARSER_BINARY_TEXT_HXX

#include <ostream>
#include <string>
#include <vector>

namespace zemro {
namespace cxx {
namespace parser {

// Binary values are plain std::vector<unsigned char>, which gets no << of
// its own; these views print one in a canonical form:
//   std::cout << hex(bytes) << ' ' << base64(bytes);
// hex: hexBinary's, upper-case digit pairs (what the print implementation
// writes for both binary types); base64: base64Binary's, with padding and
// no line breaks. The stream's width applies to the whole text.
class hex {
public:
  explicit hex(const std::vector<unsigned char>& v) : v_(v) {}

  std::string to_string() const {
    static const char digits[] = "0123456789ABCDEF";
    std::string s;
    s.reserve(v_.size() * 2);
    for (unsigned char c : v_) {
      s += digits[c >> 4];
      s += digits[c & 15U];
    }
    return s;
  }

private:
  const std::vector<unsigned char>& v_;
};

class base64 {
public:
  explicit base64(const std::vector<unsigned char>& v) : v_(v) {}

  std::string to_string() const {
    static const char digits[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string s;
    s.reserve((v_.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < v_.size(); i += 3) {
      std::size_t n = v_.size() - i < 3 ? v_.size() - i : 3;
      unsigned long group = static_cast<unsigned long>(v_[i]) << 16U;
      if (n > 1)
        group |= static_cast<unsigned long>(v_[i + 1]) << 8U;
      if (n > 2)
        group |= v_[i + 2];
      s += digits[(group >> 18U) & 63U];
      s += digits[(group >> 12U) & 63U];
      s += n > 1 ? digits[(group >> 6U) & 63U] : '=';
      s += n > 2 ? digits[group & 63U] : '=';
    }
    return s;
  }

private:
  const std::vector<unsigned char>& v_;
};

template <typename C>
std::basic_ostream<C>& operator<<(std::basic_ostream<C>& os, const hex& h) {
  return os << h.to_string().c_str();
}

template <typename C>
std::basic_ostream<C>& operator<<(std::basic_ostream<C>& os, const base64& b) {
  return os << b.to_string().c_str();
}

} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_BINARY_TEXT_HXX
