#ifndef SKEL_CODE_PRINTER_HXX
#define SKEL_CODE_PRINTER_HXX

#include <cstddef>
#include <map>
#include <string>

namespace zemro {
namespace skel {

// The names and values that a piece of code text refers to as $name$.
using code_vars = std::map<std::string, std::string>;

// Builds generated code from text pieces: print() appends text with each
// $name$ replaced by its value in vars ($$ stands for a lone $), and
// every line begun, in the text or in a value, starts with the current
// indentation (two spaces a level; empty lines stay empty). An unknown
// name, an unclosed $ and an outdent() below zero are the generator's own
// faults and throw std::logic_error.
class code_printer {
public:
  void print(const std::string& text, const code_vars& vars = {});
  // Appends text with no substitution, indented as print() indents.
  void print_raw(const std::string& text) { put(text); }
  // Appends text as "// " comment lines, indented, of at most 80 columns.
  void comment(const std::string& text);

  void indent() { ++level_; }
  void outdent();

  const std::string& str() const { return out_; }

private:
  void put(const std::string& s);

  std::string out_;
  std::size_t level_ = 0;
  bool line_start_ = true;
};

// Closes the C++ namespace open ("a::b", empty for the global one) and
// opens next when they differ; open becomes next.
void switch_namespace(code_printer& p, std::string& open,
                      const std::string& next);

} // namespace skel
} // namespace zemro

#endif // SKEL_CODE_PRINTER_HXX
