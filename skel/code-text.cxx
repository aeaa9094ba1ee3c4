/*
 * String helpers for writing C++ source: they keep no state and return their result, except
 * switch_namespace(), which writes to a stream and updates the caller's open namespace.
 */
#include "code-text.hxx"

#include <cstddef>

namespace zemro {
namespace skel {

std::string string_literal(const std::string& s) {
  std::string r = "\"";
  for (char c : s) {
    // Unsigned, since a negative char would be sign-extended by the shifts below and give a wrong
    // first digit. Byte 0xE9 comes out as \351.
    auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      r += '\\';
      r += c;
    } else if (u < 0x20 || u >= 0x7F) {
      const char digits[] = "01234567";
      r += '\\';
      r += digits[(u >> 6) & 7U];
      r += digits[(u >> 3) & 7U];
      r += digits[u & 7U];
    } else {
      r += c;
    }
  }
  return r + "\"";
}

std::string comment_lines(const std::string& text, const std::string& indent) {
  std::string r;
  std::string start = indent + "//";
  std::string line = start;
  std::size_t from = 0;
  while (from < text.size()) {
    std::size_t space = text.find(' ', from);
    std::string word = text.substr(from, space - from);
    // The first test lets a word too long for the width stand on a line of its own, with no bare
    // // line before it. The 80 columns include the indent.
    if (line.size() > start.size() && line.size() + 1 + word.size() > 80) {
      r += line + "\n";
      line = start;
    }
    line += " " + word;
    from = space == std::string::npos ? text.size() : space + 1;
  }
  // The last line is still pending here; empty text gives a single bare // line.
  return r + line + "\n";
}

std::string include_guard(const std::string& header) {
  std::string g;
  for (char c : header) {
    if (c >= 'a' && c <= 'z')
      g += static_cast<char>(c - 'a' + 'A');
    else if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
      g += c;
    else
      g += '_';
  }
  // A leading digit gets an X: 3d.hxx becomes ZEMRO_SKEL_X3D_HXX.
  if (!g.empty() && g[0] >= '0' && g[0] <= '9')
    g = "X" + g;
  return "ZEMRO_SKEL_" + g;
}

std::string qualified_name(const std::string& cxx_namespace,
                           const std::string& name) {
  return cxx_namespace.empty() ? "::" + name
                               : "::" + cxx_namespace + "::" + name;
}

void switch_namespace(std::ostream& o, std::string& open,
                      const std::string& next) {
  if (next == open)
    return;
  if (!open.empty())
    o << "\n} // namespace " << open << "\n";
  // Assigned only after the closing line, which needs the old name.
  open = next;
  if (!open.empty())
    o << "\nnamespace " << open << " {\n";
}

} // namespace skel
} // namespace zemro
