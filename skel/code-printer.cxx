/*
 * Text of every kind collects in one string, out_. put() indents lazily, writing the spaces only
 * when a line gets its first character, so a line may be built from several pieces and empty lines
 * stay bare. comment() bypasses it because comment_lines() indents its own lines.
 */
#include "code-printer.hxx"

#include <stdexcept>

#include "code-text.hxx"

namespace zemro {
namespace skel {

void code_printer::print(const std::string& text, const code_vars& vars) {
  std::size_t from = 0;
  while (from < text.size()) {
    std::size_t open = text.find('$', from);
    // With no $ left, open is npos and the length runs past the end, which substr cuts to the rest
    // of the text.
    put(text.substr(from, open - from));
    if (open == std::string::npos)
      return;
    std::size_t close = text.find('$', open + 1);
    if (close == std::string::npos)
      throw std::logic_error("code_printer: unclosed $ in \"" + text + "\"");
    std::string name = text.substr(open + 1, close - open - 1);
    if (name.empty()) {
      put("$");
    } else {
      auto v = vars.find(name);
      if (v == vars.end())
        throw std::logic_error("code_printer: no value for $" + name + "$");
      // The value is not scanned again, so a $ inside it comes out as it is.
      put(v->second);
    }
    from = close + 1;
  }
}

void code_printer::comment(const std::string& text) {
  if (!line_start_)
    put("\n");
  // The appended text ends in a newline, so line_start_ is still true afterwards.
  out_ += comment_lines(text, std::string(2 * level_, ' '));
}

void code_printer::outdent() {
  if (level_ == 0)
    throw std::logic_error("code_printer: outdent() without indent()");
  --level_;
}

// Appends s, indenting each line that s begins and does not leave empty.
void code_printer::put(const std::string& s) {
  for (char c : s) {
    if (line_start_ && c != '\n')
      out_.append(2 * level_, ' ');
    out_ += c;
    line_start_ = c == '\n';
  }
}

void switch_namespace(code_printer& p, std::string& open,
                      const std::string& next) {
  if (next == open)
    return;
  if (!open.empty())
    p.print("\n} // namespace $ns$\n", {{"ns", open}});
  open = next;
  if (!open.empty())
    p.print("\nnamespace $ns$ {\n", {{"ns", open}});
}

} // namespace skel
} // namespace zemro
