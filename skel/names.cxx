/*
 * Turns XML names and namespace URIs into C++ identifiers and keeps the names of one scope
 * distinct. Spelling comes first: identifier() yields a legal, unreserved name without knowing
 * what is in use, and claim() then settles clashes against the names its scope has recorded.
 * Results therefore depend on the order of the claims.
 */
#include "names.hxx"

#include <cstddef>

namespace zemro {
namespace skel {

namespace {

bool ascii_alnum(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
         (c >= '0' && c <= '9');
}

bool ascii_letter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

} // namespace

std::string identifier(const std::string& xml_name, scope_kind where) {
  std::string r;
  for (char c : xml_name) {
    auto u = static_cast<unsigned char>(c);
    // A UTF-8 sequence is one character: its continuation bytes add
    // nothing.
    if ((u & 0xC0U) == 0x80U)
      continue;
    // The lead byte of a UTF-8 sequence lands here and gives the one '_': "aéb" becomes "a_b".
    char out = ascii_alnum(c) ? c : '_';
    if (out == '_' && !r.empty() && r.back() == '_')
      continue;
    r += out;
  }
  std::size_t b = r.find_first_not_of('_');
  if (b == std::string::npos)
    return "x";
  r = r.substr(b, r.find_last_not_of('_') - b + 1);
  if (r[0] >= '0' && r[0] <= '9')
    r = "x" + r;
  // Must follow the trimming above, which would strip this '_' again.
  while (reserved(r, where) != reservation::none)
    r += '_';
  return r;
}

std::string default_namespace(const std::string& uri) {
  std::string last;
  std::string part;
  for (std::size_t i = 0; i <= uri.size(); ++i) {
    // The extra step past the end acts as a separator, so the last part is examined too.
    char c = i < uri.size() ? uri[i] : '/';
    if (c == '/' || c == ':' || c == '#') {
      for (char p : part) {
        if (ascii_letter(p)) {
          // Later parts overwrite earlier ones: "urn:items:2001" gives "items", since "2001" has
          // no letter.
          last = part;
          break;
        }
      }
      part.clear();
    } else {
      part += c;
    }
  }
  return last.empty() ? "ns" : identifier(last, scope_kind::global);
}

name_scope::name_scope(scope_kind where, const std::vector<std::string>& taken)
    : where_(where), names_(taken.begin(), taken.end()) {}

bool name_scope::taken(const std::string& name) const {
  return names_.count(name) != 0;
}

void name_scope::take(const std::string& name) { names_.insert(name); }

std::string name_scope::claim(const std::string& candidate,
                              const std::vector<std::string>& extras,
                              const std::set<std::string>& avoid) {
  auto usable = [&](const std::string& name) {
    return !taken(name) && avoid.count(name) == 0 &&
           reserved(name, where_) == reservation::none;
  };
  std::string base = candidate;
  while (reserved(base, where_) != reservation::none)
    base += '_';
  for (std::size_t n = 0;; ++n) {
    std::string c = n == 0 ? base : base + std::to_string(n);
    bool free = usable(c);
    // One clash rejects the whole group: with "a_parser" taken, "a" and its extra "_parser" become
    // "a1" and "a1_parser".
    for (const std::string& e : extras)
      free = free && usable(c + e);
    if (!free)
      continue;
    names_.insert(c);
    for (const std::string& e : extras)
      names_.insert(c + e);
    return c;
  }
}

name_scope& namespace_scopes::operator[](const std::string& ns) {
  auto i = scopes_.find(ns);
  if (i == scopes_.end())
    i = scopes_
            .emplace(ns, name_scope(ns.empty() ? scope_kind::global
                                               : scope_kind::nested))
            .first;
  // Map nodes stay put, so this reference outlives later insertions.
  return i->second;
}

} // namespace skel
} // namespace zemro
