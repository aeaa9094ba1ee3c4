#include "names.hxx"

#include <cstddef>

namespace zemro {
namespace skel {

namespace {

// C++17 keywords and alternative tokens, and the names of the parsers'
// own members that a callback must not hide.
const std::set<std::string>& reserved() {
  static const std::set<std::string> names = {
      "alignas", "alignof", "and", "and_eq", "asm", "auto", "bitand", "bitor",
      "bool", "break", "case", "catch", "char", "char16_t", "char32_t", "class",
      "compl", "const", "constexpr", "const_cast", "continue", "decltype",
      "default", "delete", "do", "double", "dynamic_cast", "else", "enum",
      "explicit", "export", "extern", "false", "float", "for", "friend", "goto",
      "if", "inline", "int", "long", "mutable", "namespace", "new", "noexcept",
      "not", "not_eq", "nullptr", "operator", "or", "or_eq", "private",
      "protected", "public", "register", "reinterpret_cast", "return", "short",
      "signed", "sizeof", "static", "static_assert", "static_cast", "struct",
      "switch", "template", "this", "thread_local", "throw", "true", "try",
      "typedef", "typeid", "typename", "union", "unsigned", "using", "virtual",
      "void", "volatile", "wchar_t", "while", "xor", "xor_eq",
      // Members of the runtime's parser bases, and the program's entry
      // point, which a class or namespace of that name would clash with.
      "pre", "post", "state", "state_stack", "context", "main",
      // Namespaces the generated code names.
      "std", "zemro", "xml_schema", "xercesc"};
  return names;
}

bool ascii_alnum(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
         (c >= '0' && c <= '9');
}

bool ascii_letter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

} // namespace

std::string identifier(const std::string& xml_name) {
  std::string r;
  for (char c : xml_name) {
    auto u = static_cast<unsigned char>(c);
    // A UTF-8 sequence is one character: its continuation bytes add
    // nothing.
    if ((u & 0xC0U) == 0x80U)
      continue;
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
  // X, X1, X2, ... are the skeletons' template parameters.
  bool parameter =
      r[0] == 'X' && r.find_first_not_of("0123456789", 1) == std::string::npos;
  if (parameter || reserved().count(r) != 0)
    r += '_';
  return r;
}

std::string default_namespace(const std::string& uri) {
  std::string last;
  std::string part;
  for (std::size_t i = 0; i <= uri.size(); ++i) {
    char c = i < uri.size() ? uri[i] : '/';
    if (c == '/' || c == ':' || c == '#') {
      for (char p : part) {
        if (ascii_letter(p)) {
          last = part;
          break;
        }
      }
      part.clear();
    } else {
      part += c;
    }
  }
  return last.empty() ? "ns" : identifier(last);
}

name_scope::name_scope(const std::vector<std::string>& taken)
    : names_(taken.begin(), taken.end()) {}

bool name_scope::taken(const std::string& name) const {
  return names_.count(name) != 0;
}

std::string name_scope::claim(const std::string& candidate,
                              const std::vector<std::string>& extras) {
  for (std::size_t n = 0;; ++n) {
    std::string c = n == 0 ? candidate : candidate + std::to_string(n);
    bool free = !taken(c);
    for (const std::string& e : extras)
      free = free && !taken(c + e);
    if (!free)
      continue;
    names_.insert(c);
    for (const std::string& e : extras)
      names_.insert(c + e);
    return c;
  }
}

} // namespace skel
} // namespace zemro
