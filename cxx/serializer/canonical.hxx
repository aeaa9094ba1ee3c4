#ifndef ZEMRO_CXX_SERIALIZER_CANONICAL_HXX
#define ZEMRO_CXX_SERIALIZER_CANONICAL_HXX

#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <ostream>
#include <streambuf>
#include <string>
#include <system_error>
#include <type_traits>
#include <vector>

#include <cxx/parser/date-time-values.hxx>
#include <cxx/parser/decimal.hxx>
#include <cxx/parser/qname.hxx>

namespace zemro {
namespace cxx {
namespace serializer {

// Binary data to be written as base64Binary or hexBinary: a view of the
// octets, which the caller keeps alive while it is written.
struct base64_binary {
  const unsigned char* data;
  std::size_t size;
};

struct hex_binary {
  const unsigned char* data;
  std::size_t size;
};

inline base64_binary base64(const std::vector<unsigned char>& v) {
  return {v.data(), v.size()};
}

inline hex_binary hex(const std::vector<unsigned char>& v) {
  return {v.data(), v.size()};
}

// Each value type's canonical text appended to out: the forms the
// generated print implementations write and the value parsers read back.
// Integers in decimal digits; booleans as true and false; float and double
// in the fewest significant digits that read back as the same value, as a
// stream writes them at that precision, with INF, -INF and NaN; decimals,
// dates, times, durations and QNames as their operator<< writes them;
// binary data in base64 (no line breaks) or upper case hexadecimal; a list
// with its items separated by one space.
namespace canonical {

template <typename I, typename = std::enable_if_t<std::is_integral_v<I> &&
                                                  !std::is_same_v<I, bool> &&
                                                  !std::is_same_v<I, char>>>
void append(std::string& out, I v) {
  char d[24];
  std::to_chars_result r = std::to_chars(d, d + sizeof d, v);
  out.append(d, r.ptr);
}

inline void append(std::string& out, bool v) { out += v ? "true" : "false"; }

template <typename F>
void append_float(std::string& out, F v) {
  if (std::isnan(v)) {
    out += "NaN";
    return;
  }
  if (std::isinf(v)) {
    out += v < 0 ? "-INF" : "INF";
    return;
  }
  char d[64];
  std::to_chars_result r{d, std::errc()};
  for (int p = 1; p <= std::numeric_limits<F>::max_digits10; ++p) {
    r = std::to_chars(d, d + sizeof d, v, std::chars_format::general, p);
    F back = 0;
    std::from_chars(d, r.ptr, back);
    if (back == v)
      break;
  }
  out.append(d, r.ptr);
}

inline void append(std::string& out, float v) { append_float(out, v); }

inline void append(std::string& out, double v) { append_float(out, v); }

inline void append(std::string& out, const parser::decimal& v) {
  if (v.negative())
    out += '-';
  if (v.integer_digits().empty())
    out += '0';
  else
    out += v.integer_digits();
  if (!v.fraction_digits().empty()) {
    out += '.';
    out += v.fraction_digits();
  }
}

// The date and time types through their operator<<, into a stream-less
// buffer: the same function writes the same characters.
namespace bits {

class string_buf : public std::streambuf {
public:
  explicit string_buf(std::string& out) : out_(out) {}

protected:
  int_type overflow(int_type c) override {
    if (c != traits_type::eof())
      out_ += static_cast<char>(c);
    return c;
  }

  std::streamsize xsputn(const char* s, std::streamsize n) override {
    out_.append(s, static_cast<std::size_t>(n));
    return n;
  }

private:
  std::string& out_;
};

template <typename T>
void append_printed(std::string& out, const T& v) {
  string_buf b(out);
  std::ostream os(&b);
  os << v;
}

} // namespace bits

inline void append(std::string& out, const parser::time_zone& v) {
  bits::append_printed(out, v);
}
inline void append(std::string& out, const parser::date& v) {
  bits::append_printed(out, v);
}
inline void append(std::string& out, const parser::time& v) {
  bits::append_printed(out, v);
}
inline void append(std::string& out, const parser::date_time& v) {
  bits::append_printed(out, v);
}
inline void append(std::string& out, const parser::g_year_month& v) {
  bits::append_printed(out, v);
}
inline void append(std::string& out, const parser::g_year& v) {
  bits::append_printed(out, v);
}
inline void append(std::string& out, const parser::g_month_day& v) {
  bits::append_printed(out, v);
}
inline void append(std::string& out, const parser::g_day& v) {
  bits::append_printed(out, v);
}
inline void append(std::string& out, const parser::g_month& v) {
  bits::append_printed(out, v);
}
inline void append(std::string& out, const parser::duration& v) {
  bits::append_printed(out, v);
}

// A QName as it holds it: the prefix is the caller's (the writer's qname
// calls choose one for a namespace).
inline void append(std::string& out, const parser::qname<char>& v) {
  if (!v.prefix().empty()) {
    out += v.prefix();
    out += ':';
  }
  out += v.name();
}

inline void append(std::string& out, const base64_binary& v) {
  static const char digits[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::size_t i = 0;
  for (; i + 3 <= v.size; i += 3) {
    unsigned long w = (static_cast<unsigned long>(v.data[i]) << 16) |
                      (static_cast<unsigned long>(v.data[i + 1]) << 8) |
                      v.data[i + 2];
    out += digits[(w >> 18) & 63U];
    out += digits[(w >> 12) & 63U];
    out += digits[(w >> 6) & 63U];
    out += digits[w & 63U];
  }
  if (i < v.size) {
    unsigned long w = static_cast<unsigned long>(v.data[i]) << 16;
    if (i + 1 < v.size)
      w |= static_cast<unsigned long>(v.data[i + 1]) << 8;
    out += digits[(w >> 18) & 63U];
    out += digits[(w >> 12) & 63U];
    out += i + 1 < v.size ? digits[(w >> 6) & 63U] : '=';
    out += '=';
  }
}

inline void append(std::string& out, const hex_binary& v) {
  static const char digits[] = "0123456789ABCDEF";
  for (std::size_t i = 0; i < v.size; ++i) {
    out += digits[v.data[i] >> 4];
    out += digits[v.data[i] & 15U];
  }
}

// Octets are binary data, written as base64() or hex() says; as a list of
// unsignedByte they would read as something else.
void append(std::string& out, const std::vector<unsigned char>& v) = delete;

// Strings appear as list items only; as values they are text.
inline void append_item(std::string& out, const std::string& v) { out += v; }

template <typename T>
auto append_item(std::string& out, const T& v) -> decltype(append(out, v)) {
  append(out, v);
}

template <typename T>
auto append(std::string& out, const std::vector<T>& v)
    -> decltype(append_item(out, v.front())) {
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (i > 0)
      out += ' ';
    append_item(out, v[i]);
  }
}

// Whether T has a canonical form here: the types above, and no string or
// pointer (those are text).
template <typename T, typename = void>
struct is_value : std::false_type {};

template <typename T>
struct is_value<T, std::void_t<decltype(append(std::declval<std::string&>(),
                                               std::declval<const T&>()))>>
    : std::bool_constant<!std::is_pointer_v<std::decay_t<T>>> {};

} // namespace canonical
} // namespace serializer
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_SERIALIZER_CANONICAL_HXX
