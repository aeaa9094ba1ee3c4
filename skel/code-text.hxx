#ifndef SKEL_CODE_TEXT_HXX
#define SKEL_CODE_TEXT_HXX

#include <ostream>
#include <string>

namespace zemro {
namespace skel {

// A C++ string literal holding s; bytes outside printable ASCII as octal
// escapes, which end after three digits whatever follows.
std::string string_literal(const std::string& s);

// text as "// " comment lines of at most 80 columns, broken between
// words, each line starting with indent.
std::string comment_lines(const std::string& text,
                          const std::string& indent = std::string());

// The include guard of a generated file: ZEMRO_SKEL_ and its name in upper
// case, every other character than a letter or digit as '_'.
std::string include_guard(const std::string& header);

// "::a::b::name" for a name of namespace "a::b", "::name" for the global
// one.
std::string qualified_name(const std::string& cxx_namespace,
                           const std::string& name);

// Closes the C++ namespace open ("a::b", empty for the global one) and
// opens next when they differ; open becomes next.
void switch_namespace(std::ostream& o, std::string& open,
                      const std::string& next);

} // namespace skel
} // namespace zemro

#endif // SKEL_CODE_TEXT_HXX
