#ifndef TESTS_SKEL_SHOW_HXX
#define TESTS_SKEL_SHOW_HXX

// Values as the text that the expected callback logs hold: numbers and
// strings as they print, booleans as 0 or 1, lists joined by '|', QNames
// as prefix:name.

#include <sstream>
#include <string>
#include <vector>

#include <cxx/parser/qname.hxx>

namespace skel_test {

template <typename T>
std::string show(const T& v) {
  std::ostringstream o;
  o << v;
  return o.str();
}

inline std::string show(const bool& v) { return v ? "1" : "0"; }

inline std::string show(const signed char& v) { return std::to_string(v); }

inline std::string show(const unsigned char& v) { return std::to_string(v); }

inline std::string show(const std::vector<std::string>& v) {
  std::string r;
  for (const std::string& s : v)
    r += (r.empty() ? "" : "|") + s;
  return r;
}

// Any other list: its items as show() writes them, joined by '|'.
template <typename T>
std::string show(const std::vector<T>& v) {
  std::string r;
  for (const T& i : v)
    r += (r.empty() ? "" : "|") + show(i);
  return r;
}

} // namespace skel_test

#endif // TESTS_SKEL_SHOW_HXX
