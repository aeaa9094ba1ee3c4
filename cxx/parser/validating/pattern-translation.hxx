#ifndef ZEMRO_CXX_PARSER_VALIDATING_PATTERN_TRANSLATION_HXX
#define ZEMRO_CXX_PARSER_VALIDATING_PATTERN_TRANSLATION_HXX

#include <cstdio>
#include <string>
#include <string_view>

#include <cxx/parser/validating/code-point-set.hxx>
#include <cxx/parser/validating/invalid-pattern.hxx>
#include <cxx/parser/validating/pattern-tree.hxx>

namespace zemro {
namespace cxx {
namespace parser {
namespace validating {

// RE2's largest repetition count.
constexpr unsigned re2_max_repeat = 1000;

namespace pattern_translation {

inline void code_point(std::string& out, char32_t c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
      (c >= '0' && c <= '9')) {
    out += static_cast<char>(c);
    return;
  }
  char buf[16];
  std::snprintf(buf, sizeof buf, "\\x{%X}", static_cast<unsigned>(c));
  out += buf;
}

inline void chars(std::string& out, const code_point_set& set) {
  const auto& ranges = set.ranges();
  if (ranges.empty()) {
    out += "[^\\x00-\\x{10FFFF}]";
    return;
  }
  if (ranges.size() == 1 && ranges.front().first == ranges.front().second) {
    code_point(out, ranges.front().first);
    return;
  }
  out += '[';
  for (const auto& r : ranges) {
    code_point(out, r.first);
    if (r.second != r.first) {
      out += '-';
      code_point(out, r.second);
    }
  }
  out += ']';
}

inline void node(std::string& out, const pattern_node& n,
                 std::string_view source);

// A node as one unit, for a quantifier or among a sequence's pieces.
inline void unit(std::string& out, const pattern_node& n,
                 std::string_view source) {
  bool one = n.kind == pattern_node::chars;
  if (!one)
    out += "(?:";
  node(out, n, source);
  if (!one)
    out += ')';
}

inline void node(std::string& out, const pattern_node& n,
                 std::string_view source) {
  switch (n.kind) {
  case pattern_node::chars:
    chars(out, n.set);
    break;
  case pattern_node::sequence:
    for (const pattern_node& c : n.children)
      if (c.kind == pattern_node::branches)
        unit(out, c, source);
      else
        node(out, c, source);
    break;
  case pattern_node::branches:
    for (std::size_t i = 0; i < n.children.size(); ++i) {
      if (i != 0)
        out += '|';
      node(out, n.children[i], source);
    }
    break;
  case pattern_node::repeat: {
    if (n.min > re2_max_repeat ||
        (n.max != pattern_node::unbounded && n.max > re2_max_repeat))
      throw invalid_pattern(std::string(source), 0,
                            "repetition count above " +
                                std::to_string(re2_max_repeat) +
                                ", RE2's limit");
    unit(out, n.children.front(), source);
    if (n.min == 0 && n.max == 1)
      out += '?';
    else if (n.min == 0 && n.max == pattern_node::unbounded)
      out += '*';
    else if (n.min == 1 && n.max == pattern_node::unbounded)
      out += '+';
    else {
      out += '{' + std::to_string(n.min);
      if (n.max == pattern_node::unbounded)
        out += ',';
      else if (n.max != n.min)
        out += ',' + std::to_string(n.max);
      out += '}';
    }
    break;
  }
  }
}

} // namespace pattern_translation

// An XML Schema pattern in UTF-8 as an RE2 pattern in UTF-8 that matches
// the same values when RE2 matches it against the whole value
// (RE2::FullMatch). Throws invalid_pattern for a pattern XML Schema does
// not accept, or one with a repetition count beyond RE2's limit.
inline std::string translate_pattern(std::string_view pattern) {
  pattern_node tree = parse_pattern(pattern);
  std::string out;
  pattern_translation::node(out, tree, pattern);
  return out;
}

} // namespace validating
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_VALIDATING_PATTERN_TRANSLATION_HXX
