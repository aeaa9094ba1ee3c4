/*
 * Turns an XML Schema regular expression in UTF-8 into a tree of nodes by recursive descent.
 * Branches call sequences, sequences call pieces, and a piece reads one atom and its quantifier; a
 * group's atom calls back into branches. All of them share one byte position, which each method
 * leaves just past what it consumed. Atoms that match one character, classes and escapes included,
 * are reduced to code point sets here, so a translator needs no knowledge of the source syntax.
 */
#ifndef ZEMRO_CXX_PARSER_VALIDATING_PATTERN_TREE_HXX
#define ZEMRO_CXX_PARSER_VALIDATING_PATTERN_TREE_HXX

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <cxx/parser/validating/code-point-set.hxx>
#include <cxx/parser/validating/invalid-pattern.hxx>
#include <cxx/parser/validating/unicode-sets.hxx>

namespace zemro {
namespace cxx {
namespace parser {
namespace validating {

// An XML Schema regular expression parsed: branches, sequences of pieces,
// repetitions, and every atom that stands for one character as the set of
// the characters it matches (a literal is a set of one).
struct pattern_node {
  enum kind_type { branches, sequence, repeat, chars };

  // The largest unsigned value, so an open maximum also passes the check that a maximum is not
  // below its minimum.
  static constexpr unsigned unbounded = std::numeric_limits<unsigned>::max();

  // A default node is an empty sequence, which matches the empty string.
  kind_type kind = sequence;
  std::vector<pattern_node> children; // branches, sequence; repeat: one
  code_point_set set;                 // chars
  unsigned min = 1;                   // repeat
  unsigned max = 1;                   // repeat, or unbounded
};

// Parses a pattern in UTF-8, throwing invalid_pattern.
class pattern_parser {
public:
  explicit pattern_parser(std::string_view pattern) : text_(pattern) {}

  // parse_branches stops only at the end or at a ')' that no group opened, so 'a)' fails at offset
  // 1. The position is not rewound, so one parser serves one call.
  pattern_node parse() {
    pattern_node root = parse_branches();
    if (pos_ != text_.size())
      fail(text_[pos_] == ')' ? "unbalanced ')'" : "unexpected character");
    return root;
  }

private:
  // Reports the current position, which is why some callers first set pos_ back to where the
  // faulty construct began.
  [[noreturn]] void fail(const std::string& reason) const {
    throw invalid_pattern(std::string(text_), pos_, reason);
  }

  bool at_end() const { return pos_ >= text_.size(); }
  // Gives '\0' past the end; more() tells that apart from a NUL byte in the pattern.
  char peek(std::size_t ahead = 0) const {
    return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0';
  }
  bool more(std::size_t ahead = 0) const { return pos_ + ahead < text_.size(); }

  // One UTF-8 character, checked.
  char32_t next_char() {
    auto byte = [this](std::size_t i) {
      return static_cast<unsigned char>(text_[i]);
    };
    unsigned char b = byte(pos_);
    // The lead byte gives the length. Continuation bytes, 0xC0 and 0xC1 (which could only start
    // overlong forms) and bytes from 0xF5 up give 0 and are refused.
    std::size_t n = b < 0x80                ? 1
                    : b >= 0xC2 && b < 0xE0 ? 2
                    : b >= 0xE0 && b < 0xF0 ? 3
                    : b >= 0xF0 && b < 0xF5 ? 4
                                            : 0;
    if (n == 0 || pos_ + n > text_.size())
      fail("malformed UTF-8");
    char32_t c = n == 1 ? b : n == 2 ? b & 0x1F : n == 3 ? b & 0x0F : b & 0x07;
    for (std::size_t i = 1; i < n; ++i) {
      if ((byte(pos_ + i) & 0xC0) != 0x80)
        fail("malformed UTF-8");
      // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
      c = (c << 6) | (byte(pos_ + i) & 0x3F);
    }
    // Refuses overlong forms, values above 0x10FFFF and surrogates. pos_ has not moved yet, so the
    // error points at the character's first byte.
    if ((n == 3 && c < 0x800) || (n == 4 && (c < 0x10000 || c > 0x10FFFF)) ||
        (c >= 0xD800 && c <= 0xDFFF))
      fail("malformed UTF-8");
    pos_ += n;
    return c;
  }

  pattern_node parse_branches() {
    pattern_node node;
    node.kind = pattern_node::branches;
    node.children.push_back(parse_sequence());
    while (peek() == '|' && more()) {
      ++pos_;
      node.children.push_back(parse_sequence());
    }
    // A lone alternative is returned unwrapped, so a branches node has at least two children.
    if (node.children.size() == 1)
      return std::move(node.children.front());
    return node;
  }

  pattern_node parse_sequence() {
    pattern_node node;
    node.kind = pattern_node::sequence;
    // May stop at once, so 'a|' has an empty second alternative.
    while (more() && peek() != '|' && peek() != ')')
      node.children.push_back(parse_piece());
    return node;
  }

  pattern_node parse_piece() {
    pattern_node atom = parse_atom();
    char c = peek();
    if (!more() || (c != '?' && c != '*' && c != '+' && c != '{'))
      return atom;
    pattern_node node;
    node.kind = pattern_node::repeat;
    ++pos_;
    if (c == '?') {
      node.min = 0;
    } else if (c == '*') {
      node.min = 0;
      node.max = pattern_node::unbounded;
    } else if (c == '+') {
      // The minimum keeps its default of 1.
      node.max = pattern_node::unbounded;
    } else {
      // A minimum is required: '{2}' gives 2 to 2, '{2,}' gives 2 to unbounded, and '{,3}' fails
      // in parse_count.
      node.min = parse_count();
      node.max = node.min;
      if (peek() == ',' && more()) {
        ++pos_;
        node.max = peek() == '}' ? pattern_node::unbounded : parse_count();
      }
      if (peek() != '}' || !more())
        fail("malformed quantifier");
      if (node.max < node.min)
        fail("quantifier's maximum below its minimum");
      ++pos_;
    }
    // XML Schema has no lazy quantifiers, so 'a+?' is refused; a repeated repetition needs a
    // group, as in '(a+)?'.
    c = peek();
    if (more() && (c == '?' || c == '*' || c == '+' || c == '{'))
      fail("quantifier after a quantifier");
    node.children.push_back(std::move(atom));
    return node;
  }

  unsigned parse_count() {
    if (!more() || peek() < '0' || peek() > '9')
      fail("malformed quantifier");
    unsigned long n = 0;
    while (more() && peek() >= '0' && peek() <= '9') {
      n = n * 10 + static_cast<unsigned>(peek() - '0');
      // 4294967295 is refused too where unsigned has 32 bits, since it would read as unbounded.
      if (n >= pattern_node::unbounded)
        fail("quantifier count too large");
      ++pos_;
    }
    return static_cast<unsigned>(n);
  }

  static pattern_node chars(code_point_set set) {
    pattern_node node;
    node.kind = pattern_node::chars;
    node.set = std::move(set);
    return node;
  }

  pattern_node parse_atom() {
    char c = peek();
    switch (c) {
    case '(': {
      ++pos_;
      // Recursion stops at this group's ')' or at the end of the pattern; in the latter case the
      // error's offset is the pattern's length.
      pattern_node inner = parse_branches();
      if (peek() != ')' || !more())
        fail("unbalanced '('");
      ++pos_;
      // A group matters to the tree only as a unit under a quantifier.
      if (inner.kind == pattern_node::sequence && inner.children.size() == 1)
        return std::move(inner.children.front());
      return inner;
    }
    case '[':
      return chars(parse_class());
    case '.':
      ++pos_;
      return chars([] {
        code_point_set s('\n', '\n');
        s.add('\r', '\r');
        return s.complement();
      }());
    case '\\':
      return chars(parse_escape(false));
    case '?':
    case '*':
    case '+':
      fail("quantifier without an atom");
    case ']':
      fail("unbalanced ']'");
    default: {
      // '^' and '$' come here as plain characters, since XML Schema patterns have no anchors.
      char32_t ch = next_char();
      return chars(code_point_set(ch, ch));
    }
    }
  }

  // After '\': a single character escape, a multi-character escape or a
  // category or block escape. single is set when the escape is a single
  // character (a range may end or start at it).
  code_point_set parse_escape(bool in_class, bool* single = nullptr) {
    // Kept so that an unknown or cut-off escape is reported at its backslash.
    std::size_t start = pos_;
    ++pos_;
    if (!more()) {
      pos_ = start;
      fail("'\\' at the end");
    }
    char c = peek();
    ++pos_;
    if (single)
      *single = false;
    auto one = [&](char32_t ch) {
      if (single)
        *single = true;
      return code_point_set(ch, ch);
    };
    switch (c) {
    case 'n':
      return one('\n');
    case 'r':
      return one('\r');
    case 't':
      return one('\t');
    case '\\':
    case '|':
    case '.':
    case '-':
    case '^':
    case '?':
    case '*':
    case '+':
    case '{':
    case '}':
    case '(':
    case ')':
    case '[':
    case ']':
      return one(static_cast<unsigned char>(c));
    case 's':
    case 'S': {
      code_point_set s(' ', ' ');
      s.add('\t', '\n');
      s.add('\r', '\r');
      return c == 's' ? s : s.complement();
    }
    case 'i':
      return unicode_sets::name_start();
    case 'I':
      return unicode_sets::name_start().complement();
    case 'c':
      return unicode_sets::name_char();
    case 'C':
      return unicode_sets::name_char().complement();
    case 'd':
      // Dereferenced untested, so the category table must keep its "Nd" entry.
      return *unicode_sets::category("Nd");
    case 'D':
      return unicode_sets::category("Nd")->complement();
    case 'w':
      return unicode_sets::word_char();
    case 'W':
      return unicode_sets::word_char().complement();
    case 'p':
    case 'P': {
      code_point_set s = parse_property();
      return c == 'p' ? s : s.complement();
    }
    default:
      pos_ = start;
      fail(std::string("unknown escape '\\") + c + "'" +
           (in_class ? " in a character class" : ""));
    }
  }

  // {name} after \p or \P.
  code_point_set parse_property() {
    if (peek() != '{' || !more())
      fail("'{' expected after \\p");
    std::size_t start = ++pos_;
    while (more() && peek() != '}')
      ++pos_;
    if (!more())
      fail("unterminated \\p{");
    std::string name(text_.substr(start, pos_ - start));
    ++pos_;
    code_point_set s;
    // '\p{IsBasicLatin}' looks up the block 'BasicLatin'; a name that is no block is still tried
    // as a category.
    if (name.compare(0, 2, "Is") == 0 && unicode_sets::block(name.substr(2), s))
      return s;
    if (const code_point_set* cat = unicode_sets::category(name))
      return *cat;
    // Points the error at the name: offset 3 for a pattern that starts with '\p{'.
    pos_ = start;
    fail("unknown category or block '" + name + "'");
  }

  // A character class from its '[' to its ']'.
  code_point_set parse_class() {
    // Kept so that an unterminated class is reported at its '['.
    std::size_t open = pos_++;
    bool negated = false;
    if (peek() == '^' && more()) {
      negated = true;
      ++pos_;
    }
    code_point_set set;
    bool any = false;
    for (;;) {
      if (!more()) {
        pos_ = open;
        fail("unterminated character class");
      }
      char c = peek();
      if (c == ']') {
        if (!any)
          fail("empty character class");
        ++pos_;
        return negated ? set.complement() : set;
      }
      // Subtraction must come last in the class. In '[a-z-[aeiou]]' the recursive call reads
      // '[aeiou]', the outer ']' must follow at once, and 21 letters remain.
      if (c == '-' && peek(1) == '[' && more(1)) {
        if (!any)
          fail("subtraction from an empty character class");
        ++pos_;
        code_point_set subtracted = parse_class();
        if (peek() != ']' || !more())
          fail("']' expected after a subtraction");
        ++pos_;
        // Negation applies before subtraction: '[^a-z-[0-9]]' is everything but a to z, less the
        // digits.
        return (negated ? set.complement() : set).minus(subtracted);
      }
      if (c == '-') {
        if (!more(1)) {
          pos_ = open;
          fail("unterminated character class");
        }
        // A dash is itself only first or last.
        if (any && !(peek(1) == ']' && more(1)))
          fail("'-' must be escaped here");
        ++pos_;
        set.add('-', '-');
        any = true;
        continue;
      }
      bool single = true;
      char32_t lo = class_char(single, set);
      any = true;
      // The escape's characters are already in set and cannot start a range, so '[\d-z]' fails at
      // the dash on the next pass.
      if (!single)
        continue;
      // A dash before ']' is a literal and one before '[' starts a subtraction; both are left to
      // the next pass.
      if (peek() == '-' && more(1) && peek(1) != ']' && peek(1) != '[') {
        ++pos_;
        if (peek() == '-')
          fail("'-' must be escaped here");
        // Takes the characters of a multi-character escape, which is then refused as a range's
        // end.
        code_point_set ignored;
        char32_t hi = class_char(single, ignored);
        if (!single)
          fail("a range ends at a multi-character escape");
        if (hi < lo)
          fail("range out of order");
        set.add(lo, hi);
      } else {
        set.add(lo, lo);
      }
    }
  }

  // A character of a class: a single one returned with single set, or a
  // multi-character escape added to set.
  char32_t class_char(bool& single, code_point_set& set) {
    char c = peek();
    if (c == '[')
      fail("'[' must be escaped in a character class");
    if (c != '\\') {
      single = true;
      return next_char();
    }
    code_point_set s = parse_escape(true, &single);
    // A single character escape yields one range of one character, so its first bound is that
    // character.
    if (single)
      return s.ranges().front().first;
    set.add(s);
    // A placeholder; callers must test single before using the result.
    return 0;
  }

  // A view, so the pattern's text must outlive the parser; fail copies it into the exception.
  std::string_view text_;
  std::size_t pos_ = 0;
};

inline pattern_node parse_pattern(std::string_view pattern) {
  return pattern_parser(pattern).parse();
}

} // namespace validating
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_VALIDATING_PATTERN_TREE_HXX
