#ifndef ZEMRO_CXX_PARSER_XERCES_CATALOG_URI_HXX
#define ZEMRO_CXX_PARSER_XERCES_CATALOG_URI_HXX

#include <cstddef>
#include <string>

namespace zemro {
namespace cxx {
namespace parser {
namespace xerces {
namespace catalog_uri {

// The URI arithmetic that XML catalogs need, on UTF-8 text: their entries
// name files relative to the catalog's base, and what they match is
// compared in one normalised form.

// The scheme of a URI ("http"), or empty for a path. One letter before the
// colon is taken for a drive letter, not a scheme.
inline std::string scheme(const std::string& s) {
  std::size_t colon = s.find(':');
  if (colon == std::string::npos || colon < 2)
    return std::string();
  for (std::size_t i = 0; i < colon; ++i) {
    char c = s[i];
    bool ok =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
        (i > 0 && ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'));
    if (!ok)
      return std::string();
  }
  return s.substr(0, colon);
}

// s with every byte that may not stand in a URI as it is percent-encoded
// (controls, space, bytes past ASCII and "<>\^`{|}), and the hex digits of
// its escapes in upper case, so that two spellings of one identifier
// compare equal.
inline std::string normalized(const std::string& s) {
  static const char hex[] = "0123456789ABCDEF";
  auto is_hex = [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') ||
           (c >= 'A' && c <= 'F');
  };
  std::string r;
  r.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    auto b = static_cast<unsigned char>(s[i]);
    if (b == '%' && i + 2 < s.size() && is_hex(s[i + 1]) && is_hex(s[i + 2])) {
      r += '%';
      for (std::size_t k = 1; k <= 2; ++k) {
        char c = s[i + k];
        r += (c >= 'a' && c <= 'f') ? static_cast<char>(c - 'a' + 'A') : c;
      }
      i += 2;
    } else if (b <= 0x20 || b >= 0x7F || b == '"' || b == '<' || b == '>' ||
               b == '\\' || b == '^' || b == '`' || b == '{' || b == '|' ||
               b == '}') {
      r += '%';
      r += hex[b >> 4];
      r += hex[b & 0x0F];
    } else {
      r += static_cast<char>(b);
    }
  }
  return r;
}

// The file: URI of an absolute local path, with the bytes that may not
// stand in it as they are percent-encoded.
inline std::string from_path(const std::string& path) {
  static const char hex[] = "0123456789ABCDEF";
  std::string r = "file://";
  for (char c : path) {
    auto b = static_cast<unsigned char>(c);
    if (b <= 0x20 || b >= 0x7F || b == '%' || b == '#' || b == '?' ||
        b == '"' || b == '<' || b == '>' || b == '\\' || b == '^' || b == '`' ||
        b == '{' || b == '|' || b == '}') {
      r += '%';
      r += hex[b >> 4];
      r += hex[b & 0x0F];
    } else {
      r += c;
    }
  }
  return r;
}

// The local path of a file: URI (file:///p, file://localhost/p, file:/p),
// its escapes decoded; empty for any other URI.
inline std::string to_path(const std::string& uri) {
  if (uri.compare(0, 5, "file:") != 0)
    return std::string();
  std::string p = uri.substr(5);
  if (p.compare(0, 11, "//localhost") == 0)
    p.erase(0, 11);
  else if (p.compare(0, 2, "//") == 0)
    p.erase(0, 2);
  if (p.empty() || p[0] != '/')
    return std::string();
  p = p.substr(0, p.find_first_of("?#"));
  auto value = [](char c) {
    if (c >= '0' && c <= '9')
      return c - '0';
    if (c >= 'a' && c <= 'f')
      return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
      return c - 'A' + 10;
    return -1;
  };
  std::string r;
  for (std::size_t i = 0; i < p.size(); ++i) {
    if (p[i] == '%' && i + 2 < p.size() && value(p[i + 1]) >= 0 &&
        value(p[i + 2]) >= 0) {
      r += static_cast<char>(value(p[i + 1]) * 16 + value(p[i + 2]));
      i += 2;
    } else {
      r += p[i];
    }
  }
  return r;
}

// The parts of a URI reference, as the generic syntax splits it.
struct uri_parts {
  std::string scheme;
  bool has_authority = false;
  std::string authority;
  std::string path;
  bool has_query = false;
  std::string query;
  bool has_fragment = false;
  std::string fragment;
};

inline uri_parts split(const std::string& s) {
  uri_parts p;
  std::size_t i = 0;
  std::string sch = scheme(s);
  if (!sch.empty()) {
    p.scheme = sch;
    i = sch.size() + 1;
  }
  if (s.compare(i, 2, "//") == 0) {
    p.has_authority = true;
    std::size_t end = s.find_first_of("/?#", i + 2);
    if (end == std::string::npos)
      end = s.size();
    p.authority = s.substr(i + 2, end - i - 2);
    i = end;
  }
  std::size_t end = s.find_first_of("?#", i);
  if (end == std::string::npos)
    end = s.size();
  p.path = s.substr(i, end - i);
  i = end;
  if (i < s.size() && s[i] == '?') {
    p.has_query = true;
    end = s.find('#', i);
    if (end == std::string::npos)
      end = s.size();
    p.query = s.substr(i + 1, end - i - 1);
    i = end;
  }
  if (i < s.size() && s[i] == '#') {
    p.has_fragment = true;
    p.fragment = s.substr(i + 1);
  }
  return p;
}

// path with its "." and ".." segments taken out.
inline std::string without_dot_segments(std::string in) {
  std::string out;
  while (!in.empty()) {
    if (in.compare(0, 3, "../") == 0) {
      in.erase(0, 3);
    } else if (in.compare(0, 2, "./") == 0 || in.compare(0, 3, "/./") == 0) {
      in.erase(0, 2);
    } else if (in == "/.") {
      in = "/";
    } else if (in.compare(0, 4, "/../") == 0 || in == "/..") {
      in = in.size() == 3 ? "/" : in.substr(3);
      std::size_t slash = out.find_last_of('/');
      out.erase(slash == std::string::npos ? 0 : slash);
    } else if (in == "." || in == "..") {
      in.clear();
    } else {
      std::size_t next = in.find('/', 1);
      if (next == std::string::npos)
        next = in.size();
      out += in.substr(0, next);
      in.erase(0, next);
    }
  }
  return out;
}

// The reference ref resolved against the absolute URI base, as the
// generic URI syntax resolves a relative reference; ref as it is when it
// has a scheme of its own or base is empty.
inline std::string resolve(const std::string& base, const std::string& ref) {
  if (base.empty())
    return ref;
  uri_parts r = split(ref);
  uri_parts b = split(base);
  uri_parts t;
  if (!r.scheme.empty()) {
    t = r;
    t.path = without_dot_segments(r.path);
  } else {
    if (r.has_authority) {
      t.has_authority = true;
      t.authority = r.authority;
      t.path = without_dot_segments(r.path);
      t.has_query = r.has_query;
      t.query = r.query;
    } else {
      if (r.path.empty()) {
        t.path = b.path;
        t.has_query = r.has_query || b.has_query;
        t.query = r.has_query ? r.query : b.query;
      } else {
        if (r.path[0] == '/') {
          t.path = without_dot_segments(r.path);
        } else {
          std::string merged;
          if (b.has_authority && b.path.empty()) {
            merged = "/" + r.path;
          } else {
            std::size_t slash = b.path.find_last_of('/');
            merged = slash == std::string::npos
                         ? r.path
                         : b.path.substr(0, slash + 1) + r.path;
          }
          t.path = without_dot_segments(merged);
        }
        t.has_query = r.has_query;
        t.query = r.query;
      }
      t.has_authority = b.has_authority;
      t.authority = b.authority;
    }
    t.scheme = b.scheme;
  }
  t.has_fragment = r.has_fragment;
  t.fragment = r.fragment;

  std::string s;
  if (!t.scheme.empty())
    s += t.scheme + ":";
  if (t.has_authority)
    s += "//" + t.authority;
  s += t.path;
  if (t.has_query)
    s += "?" + t.query;
  if (t.has_fragment)
    s += "#" + t.fragment;
  return s;
}

} // namespace catalog_uri
} // namespace xerces
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_XERCES_CATALOG_URI_HXX
