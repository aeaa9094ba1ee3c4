#ifndef ZEMRO_CXX_PARSER_RO_STRING_HXX
#define ZEMRO_CXX_PARSER_RO_STRING_HXX

#include <cstddef>
#include <string>
#include <string_view>

namespace zemro {
namespace cxx {
namespace parser {

// A read-only view of characters owned elsewhere. It never allocates; a view
// received as an event argument is valid only during that call.
template <typename C>
class ro_string {
public:
  ro_string(const std::basic_string<C>& s) : data_(s.data()), size_(s.size()) {}

  ro_string(const C* data, std::size_t size) : data_(data), size_(size) {}

  const C* data() const { return data_; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

  // Compares with the NUL-terminated s; the view itself may hold NULs.
  int compare(const C* s) const {
    return compare(s, std::char_traits<C>::length(s));
  }

  // Character traits order (unsigned bytes for char) on the common prefix;
  // of two sequences that agree on it, the shorter sorts first.
  int compare(const C* s, std::size_t n) const {
    std::size_t m = size_ < n ? size_ : n;
    int r = m > 0 ? std::char_traits<C>::compare(data_, s, m) : 0;
    if (r == 0 && size_ != n)
      r = size_ < n ? -1 : 1;
    return r;
  }

  int compare(const std::basic_string<C>& s) const {
    return compare(s.data(), s.size());
  }

  operator std::basic_string<C>() const {
    return std::basic_string<C>(data_, size_);
  }

  // The same characters, NULs included, for code that takes string views.
  operator std::basic_string_view<C>() const {
    return std::basic_string_view<C>(data_, size_);
  }

  // Appends the viewed characters. Not a template of its own: a view also
  // converts to basic_string_view, which makes basic_string's own operator+=
  // template a candidate, and a plain function is preferred to it.
  friend std::basic_string<C>& operator+=(std::basic_string<C>& s,
                                          const ro_string& r) {
    return s.append(r.data(), r.size());
  }

private:
  const C* data_;
  std::size_t size_;
};

// Equal sequences have equal lengths, so the characters are compared only
// then; the result is that of compare() == 0. A C string ends at its first
// NUL; a view and a basic_string count every character, NULs included.
// Skeletons compare every name with literals: kept this small, the
// comparison is inlined there, and the literal's length and the characters'
// comparison fold into a few instructions.
template <typename C>
inline bool operator==(const ro_string<C>& a, const C* b) {
  std::size_t n = std::char_traits<C>::length(b);
  return a.size() == n && std::char_traits<C>::compare(a.data(), b, n) == 0;
}

template <typename C>
bool operator==(const C* a, const ro_string<C>& b) {
  return b == a;
}

template <typename C>
bool operator==(const std::basic_string<C>& a, const ro_string<C>& b) {
  return b.size() == a.size() && b.compare(a) == 0;
}

template <typename C>
bool operator==(const ro_string<C>& a, const std::basic_string<C>& b) {
  return b == a;
}

template <typename C>
bool operator!=(const ro_string<C>& a, const C* b) {
  return !(a == b);
}

template <typename C>
bool operator!=(const C* a, const ro_string<C>& b) {
  return !(b == a);
}

template <typename C>
bool operator!=(const std::basic_string<C>& a, const ro_string<C>& b) {
  return !(a == b);
}

template <typename C>
bool operator!=(const ro_string<C>& a, const std::basic_string<C>& b) {
  return !(b == a);
}

} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_RO_STRING_HXX
