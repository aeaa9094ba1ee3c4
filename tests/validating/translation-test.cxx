// XML Schema's patterns through their translation to RE2: what each
// construct matches, as whole values, and the diagnostics of patterns
// that are not XML Schema's.

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <cxx/parser/validating/invalid-pattern.hxx>
#include <cxx/parser/validating/pattern-translation.hxx>
#include <cxx/parser/validating/pattern.hxx>

namespace {

using zemro::cxx::parser::validating::invalid_pattern;
using zemro::cxx::parser::validating::pattern;
using zemro::cxx::parser::validating::translate_pattern;

// One pattern with both sides of its boundary: a row passes when each value in the first list
// matches whole and none in the second does.
struct match_case {
  const char* pattern;
  // Empty for a pattern that can match nothing, such as [a-[a]], where the subtraction leaves no
  // character.
  std::vector<std::string> matching;
  std::vector<std::string> failing;
};

// Non-ASCII values are written as UTF-8 bytes. A literal is split where a hex digit follows an
// escape, as in "a\xC2\xB7" "b": joined, the b would be read as part of the escape. Nested
// subtraction works from the inside out: in [a-z-[aeiou-[u]]] the inner class is aeiou without u,
// so only a, e, i and o are taken from a-z, and u still matches while a does not.
const match_case match_cases[] = {
    // Implicitly anchored; ^ and $ are ordinary characters.
    {"abc", {"abc"}, {"", "ab", "xabc", "abcx", "ABC"}},
    {"^a$", {"^a$"}, {"a", "^a", "a$"}},
    {"", {""}, {"a", " "}},
    // Branches and groups.
    {"a|bc|", {"a", "bc", ""}, {"ab", "b", "abc"}},
    {"(ab|c)d", {"abd", "cd"}, {"ab", "d", "abcd"}},
    {"x(a|b)*y", {"xy", "xaby", "xbbbay"}, {"xcy", "xa"}},
    {"()a", {"a"}, {"", "()a"}},
    // Quantifiers, at and around their bounds.
    {"a?b", {"b", "ab"}, {"aab", "a"}},
    {"a*", {"", "a", "aaaa"}, {"b", "ab"}},
    {"a+", {"a", "aaa"}, {"", "ab"}},
    {"a{2}", {"aa"}, {"a", "aaa"}},
    {"a{2,}", {"aa", "aaaaa"}, {"a", ""}},
    {"a{2,3}", {"aa", "aaa"}, {"a", "aaaa"}},
    {"a{0,0}b", {"b"}, {"ab"}},
    {"(ab){1,2}", {"ab", "abab"}, {"a", "aba", "ababab"}},
    {"[0-9]{1000}", {std::string(1000, '7')}, {std::string(999, '7')}},
    // '.' is anything but a line feed and a carriage return.
    {".", {"a", " ", "\t", "\xC3\xA9", "\xF0\x9F\x98\x80"}, {"\n", "\r", ""}},
    // Single character escapes.
    {R"(\n\r\t)", {"\n\r\t"}, {"nrt"}},
    {R"(\\\|\.\-\^\?\*\+)", {R"(\|.-^?*+)"}, {R"(\|x-^?*+)"}},
    {R"(\{\}\(\)\[\])", {"{}()[]"}, {"{}()[)"}},
    {"a}", {"a}"}, {"a"}},
    // Multi-character escapes with XML Schema's meaning.
    {"\\s+", {" \t\n\r"}, {"\xC2\xA0", "\f", "\v"}},
    {"\\S", {"a", "\xC2\xA0"}, {" ", "\n"}},
    {"\\d+", {"0123456789", "\xD9\xA3", "\xE0\xA5\xAA"}, {"a", "\xC2\xB2"}},
    {"\\D", {"a", "\xC2\xB2"}, {"5", "\xD9\xA3"}},
    // \w leaves out all punctuation, the underscore (Pc) too.
    {"\\w+", {"aZ09\xC3\xA9\xE4\xB8\xAD", "$+<"}, {"_", "-", ".", " ", "\x7F"}},
    {"\\W", {"-", " ", "\x01", "!", "_"}, {"a", "$"}},
    {"\\i\\c*",
     {"_a-1.b", ":x",
      "a\xC2\xB7"
      "b",
      "\xC3\xA9\xCC\x80"},
     {"1a", "-a", ".", ""}},
    {"\\I\\C", {"1 ", "- "}, {"aa", "1a"}},
    // Categories and their complements.
    {"\\p{Lu}\\p{Ll}", {"Ab", "\xC3\x89\xC3\xA9"}, {"aB", "AB"}},
    {"\\p{L}+", {"a\xC3\xA9\xE4\xB8\xAD"}, {"a1"}},
    {"\\P{L}", {"1", " "}, {"a"}},
    {R"(\p{N}\p{P}\p{S}\p{Z})", {"1!+ "}, {"1!+a"}},
    {"\\p{Cc}", {"\x01"}, {"a"}},
    {"\\p{Cn}",
     {"\xCD\xB8", "\xF4\x8F\xBF\xBF"},
     {"a", "\x01", "\xEE\x80\x80"}},
    {"\\p{C}", {"\x01", "\xEE\x80\x80"}, {"a"}},
    // Blocks.
    {"\\p{IsBasicLatin}+", {"az~\x7F"}, {"\xC2\x80"}},
    {"\\p{IsGreek}", {"\xCE\xB1"}, {"a"}},
    {"\\P{IsBasicLatin}", {"\xC3\xA9"}, {"a"}},
    {"\\p{IsLatin-1Supplement}", {"\xC3\xA9"}, {"a"}},
    {"\\p{IsSpecials}", {"\xEF\xBB\xBF", "\xEF\xBF\xBD"}, {"\xEF\xBF\x80"}},
    // Character classes: ranges, dashes, negation, escapes in them.
    {"[a-cx]", {"a", "b", "c", "x"}, {"d", "w", ""}},
    {"[-a]", {"-", "a"}, {"b"}},
    {"[a-]", {"-", "a"}, {"b"}},
    {"[+-]", {"+", "-"}, {","}},
    {"[^a-c]", {"d", "\n"}, {"a", "c"}},
    {"[^-]", {"a"}, {"-"}},
    {"[a^]", {"a", "^"}, {"b"}},
    {"[\\d\\s]", {"1", " "}, {"a"}},
    {R"([\-\[\]\\])", {"-", "[", "]", "\\"}, {"a"}},
    {"[\\p{Lu}\\d]", {"A", "5"}, {"a"}},
    {"[\\w-]", {"a", "-"}, {"!"}},
    {"[^\\w]", {"!", " "}, {"a"}},
    {"[\\n-\\r]", {"\n", "\x0B", "\r"}, {"\t"}},
    {"[\xC3\xA0-\xC3\xBF]", {"\xC3\xA9"}, {"a"}},
    // Subtraction, negation first and nested.
    {"[a-z-[aeiou]]", {"b", "z"}, {"a", "u", "A"}},
    {"[a-z-[aeiou-[u]]]", {"b", "u"}, {"a", "o"}},
    {"[^a-z-[0-9]]", {"A", "-"}, {"a", "5"}},
    {"[\\i-[:]][\\c-[:]]*", {"a-b.c", "_1"}, {"a:b", ":a", "1a"}},
    {"[\\p{L}-[\\p{Lu}]]", {"a"}, {"A"}},
    {"[a-[a]]", {}, {"a", ""}},
};

TEST(validating_pattern, matches_whole_values) {
  for (const match_case& c : match_cases) {
    // The expectations below print only the value, so the trace is what ties a failure to its row.
    SCOPED_TRACE(std::string("pattern ") + c.pattern);
    // Compiled once and used for both lists. A row whose pattern is rejected throws out of the
    // test here, and the rows after it do not run.
    pattern p(c.pattern);
    for (const std::string& v : c.matching)
      EXPECT_TRUE(p.matches(v)) << "'" << v << "'";
    for (const std::string& v : c.failing)
      EXPECT_FALSE(p.matches(v)) << "'" << v << "'";
  }
}

// A pattern that must be refused, with the exact position and wording expected, so a change to
// either in the translation has to be made here too.
struct invalid_case {
  const char* pattern;
  // Counted from 0. Where it points depends on the reason: "(a" gives 2, the end of the pattern,
  // "[a-" gives 0, the bracket left open, and "a{3,2}" gives 5, the closing brace, reached once
  // both counts are known.
  std::size_t offset;
  const char* reason;
};

// Limits are checked at two places: a{1001} is read in full and reported at its atom, offset 0,
// while the count of eleven nines is given up at offset 11, its tenth digit.
const invalid_case invalid_cases[] = {
    {"(a", 2, "unbalanced '('"},
    {"a)", 1, "unbalanced ')'"},
    {"a]", 1, "unbalanced ']'"},
    {"*a", 0, "quantifier without an atom"},
    {"a|+", 2, "quantifier without an atom"},
    {"a**", 2, "quantifier after a quantifier"},
    {"a+?", 2, "quantifier after a quantifier"},
    {"a{2}{3}", 4, "quantifier after a quantifier"},
    {"a{", 2, "malformed quantifier"},
    {"a{,2}", 2, "malformed quantifier"},
    {"a{2", 3, "malformed quantifier"},
    {"a{2,x}", 4, "malformed quantifier"},
    {"a{3,2}", 5, "quantifier's maximum below its minimum"},
    {"a{1001}", 0, "repetition count above 1000, RE2's limit"},
    {"a{99999999999}", 11, "quantifier count too large"},
    {"\\", 0, "'\\' at the end"},
    {"\\b", 0, "unknown escape '\\b'"},
    {"\\1", 0, "unknown escape '\\1'"},
    {"[\\b]", 1, "unknown escape '\\b' in a character class"},
    {"\\p{Xx}", 3, "unknown category or block 'Xx'"},
    {"\\p{IsKlingon}", 3, "unknown category or block 'IsKlingon'"},
    {"\\p{Cs}", 3, "unknown category or block 'Cs'"},
    {"\\pL", 2, "'{' expected after \\p"},
    {"\\p{L", 4, "unterminated \\p{"},
    {"[", 0, "unterminated character class"},
    {"[a-", 0, "unterminated character class"},
    {"[]", 1, "empty character class"},
    {"[^]", 2, "empty character class"},
    {"[z-a]", 4, "range out of order"},
    {"[a-\\d]", 5, "a range ends at a multi-character escape"},
    {"[a-b-c]", 4, "'-' must be escaped here"},
    {"[a--]", 3, "'-' must be escaped here"},
    {"[a[b]]", 2, "'[' must be escaped in a character class"},
    {"[a-z-[aeiou]b]", 12, "']' expected after a subtraction"},
    {"\xC3", 0, "malformed UTF-8"},
    {"a\xED\xA0\x80", 1, "malformed UTF-8"},
};

TEST(validating_pattern, rejects_invalid_patterns) {
  for (const invalid_case& c : invalid_cases) {
    SCOPED_TRACE(std::string("pattern ") + c.pattern);
    try {
      // Called directly, not through the pattern class, so the error must come from the
      // translation itself. The result is not needed.
      translate_pattern(c.pattern);
      // Reached only when nothing was thrown; without it an accepted pattern would pass unnoticed.
      // An exception of another type is not caught below and fails the test as well.
      ADD_FAILURE() << "accepted";
    } catch (const invalid_pattern& e) {
      EXPECT_EQ(e.pattern(), c.pattern);
      EXPECT_EQ(e.reason(), c.reason);
      EXPECT_EQ(e.offset(), c.offset);
    }
  }
}

// Catches by the base class, as a caller handling any parser exception would, and checks that the
// stream output still carries the pattern, offset and reason.
TEST(validating_pattern, prints_its_diagnostic) {
  try {
    pattern p("[a-");
    ADD_FAILURE() << "accepted";
  } catch (const zemro::cxx::parser::exception<char>& e) {
    std::ostringstream os;
    os << e;
    EXPECT_EQ(
        os.str(),
        "invalid pattern '[a-' at offset 0: unterminated character class");
    // The text of what() is fixed and leaves out the details, which only the stream output gives.
    // STREQ compares the characters, where EXPECT_EQ would compare pointers.
    EXPECT_STREQ(e.what(), "invalid pattern");
  }
}

// The patterns of one derivation step are alternatives.
TEST(validating_pattern, alternatives_match_any) {
  // The last entry has branches of its own, which must stay alternatives beside the others.
  pattern p(std::vector<std::string>{"[0-9]+", "x", "a|b"});
  for (const char* v : {"12", "x", "a", "b"})
    EXPECT_TRUE(p.matches(v)) << v;
  // "12x" and "xa" each begin with a full match of one alternative, so they fail only if the
  // anchoring covers the whole set and the alternatives are not run together.
  for (const char* v : {"", "12x", "xa", "c"})
    EXPECT_FALSE(p.matches(v)) << v;
  // One invalid pattern rejects the whole list, even beside a valid one.
  EXPECT_THROW(pattern(std::vector<std::string>{"a", "("}), invalid_pattern);
  // An empty list is an error, rather than a pattern that matches everything or nothing.
  EXPECT_THROW(pattern(std::vector<std::string>{}), invalid_pattern);
}

// Within XML Schema but beyond what RE2 compiles: a clear diagnostic.
TEST(validating_pattern, reports_what_re2_cannot_compile) {
  // Each count is within the limit of 1000, so the translation lets both through. Nested, the
  // first asks for 1000 * 1000 = 1,000,000 characters; the second repeats a large Unicode class,
  // where [0-9]{1000} above still compiles.
  for (const char* p : {"(a{1000}){1000}", "\\w{1000}"}) {
    try {
      pattern compiled(p);
      ADD_FAILURE() << p << " accepted";
    } catch (const invalid_pattern& e) {
      EXPECT_EQ(e.pattern(), p);
      // rfind from position 0 can match only at the start, so this tests the prefix alone and
      // leaves RE2's own wording after it open.
      EXPECT_EQ(e.reason().rfind("RE2 rejects the translation: ", 0), 0U)
          << e.reason();
    }
  }
}

// A value is matched in one linear pass, whatever the pattern nests.
TEST(validating_pattern, hostile_values_stay_linear) {
  // Nested stars can divide a run of a's in exponentially many ways, which a backtracking engine
  // would try one by one.
  pattern p("(a*)*b");
  // The worst case, since without a final b every division fails. No time is measured: an engine
  // that backtracks would show by not finishing.
  EXPECT_FALSE(p.matches(std::string(100000, 'a')));
  EXPECT_TRUE(p.matches(std::string(100000, 'a') + "b"));
}

// Invalid UTF-8 in a value matches no class.
TEST(validating_pattern, malformed_values_do_not_match) {
  // Accepts nearly any text, the empty one included, so a failure below comes from the bytes and
  // not from the pattern.
  pattern p(".*");
  EXPECT_TRUE(p.matches("\xC3\xA9"));
  // The lead byte of a two-byte character with nothing after it.
  EXPECT_FALSE(p.matches("\xC3"));
  // The valid a does not help, as the value must match to its end and 0xFF occurs nowhere in
  // UTF-8.
  EXPECT_FALSE(p.matches("a\xFF"));
}

} // namespace
