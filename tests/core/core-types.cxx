// Read-only strings, the parser interfaces and the exception roots.

#include <exception>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <cxx/exception.hxx>
#include <cxx/parser/event-consumer.hxx>
#include <cxx/parser/exceptions.hxx>
#include <cxx/parser/expected-element.hxx>
#include <cxx/parser/parser.hxx>
#include <cxx/parser/ro-string.hxx>

#include "virtual-base.hxx"

namespace {

using zemro::cxx::parser::expected_element;
using zemro::cxx::parser::parser;
using zemro::cxx::parser::parser_base;
using zemro::cxx::parser::ro_string;

using core_test::virtual_base;

// The base goes first and the derived class second. The links matter because a virtual base exists
// once per object: a class that reaches the same root along two paths still converts to it
// unambiguously, which a catch by that root depends on.
static_assert(virtual_base<std::exception, zemro::cxx::exception>);
static_assert(
    virtual_base<zemro::cxx::exception, zemro::cxx::parser::exception<char>>);
static_assert(
    virtual_base<zemro::cxx::parser::exception<char>, expected_element<char>>);
static_assert(virtual_base<parser_base<char>, parser<void, char>>);
static_assert(virtual_base<parser_base<char>, parser<std::string, char>>);

// Implements only the four pure event hooks.
template <typename T>
struct events_only : parser<T, char> {
  // The hooks do nothing because the struct is only inspected at compile time. What counts is that
  // each signature overrides a pure one.
  void _start_element(const ro_string<char>&, const ro_string<char>&) override {
  }
  void _end_element(const ro_string<char>&, const ro_string<char>&) override {}
  void _attribute(const ro_string<char>&, const ro_string<char>&,
                  const ro_string<char>&) override {}
  void _characters(const ro_string<char>&) override {}
};

// post() has a body only for void.
static_assert(!std::is_abstract<events_only<void>>::value);
// The same four overrides leave the std::string variant abstract, so a parser with a non-void
// result has to supply post() itself before it can be instantiated.
static_assert(std::is_abstract<events_only<std::string>>::value);
static_assert(std::is_abstract<parser_base<char>>::value);
static_assert(
    std::is_abstract<zemro::cxx::parser::event_consumer<char>>::value);

// Reduces any result to -1, 0 or 1: for 7 it is 1 - 0 = 1, for -7 it is 0 - 1 = -1, for 0 it is 0.
int sign(int r) { return (r > 0) - (r < 0); }

// ---------------------------------------------------------------- ro_string

TEST(RoString, ViewsTheStringWithoutCopying) {
  // The explicit count is needed, since building the string from the bare literal would stop at
  // the NUL and give one character instead of three.
  std::string s("a\0b", 3);
  ro_string<char> v(s);

  // Equal addresses, not just equal text, show that the view uses the string's own buffer. The
  // string therefore has to outlive the view.
  EXPECT_EQ(v.data(), s.data());
  EXPECT_EQ(v.size(), 3u);
  EXPECT_FALSE(v.empty());
  EXPECT_EQ(std::string(v), s); // the NUL is kept

  std::string e;
  ro_string<char> ev(e);
  EXPECT_TRUE(ev.empty());
  EXPECT_EQ(ev.size(), 0u);
  EXPECT_EQ(std::string(ev), "");
}

// Tells apart arguments whose length is found by scanning for a NUL from those that carry it. The
// sized group covers both pointer plus count and basic_string.
enum class form { all, c_string, sized };

// Rows are exact where one string is a prefix of the other or both are equal, so that length alone
// decides. Where a character differs, only the sign is checked, because the size of a character
// comparison's result is not fixed. The byte 0xe9 has to rank as 233, above 'z' at 122; as a
// signed char it would be -23 and sort below.
struct compare_case {
  const char* label;
  std::string view;
  std::string arg;
  form how;     // which compare overloads the row applies to
  int expected; // sign of the result
  bool exact;   // the result must be exactly -1, 0 or 1
};

// clang-format off
const compare_case compare_cases[] = {
  {"both empty",                 "",     "",       form::all, 0, true},
  {"empty before non-empty",     "",     "a",      form::all, -1, true},
  {"equal",                      "abc",  "abc",    form::all, 0, true},
  {"prefix sorts first",         "ab",   "abc",    form::all, -1, true},
  {"longer sorts last",          "abc",  "ab",     form::all, 1, true},
  {"smaller last character",     "abc",  "abd",    form::all, -1, false},
  {"greater last character",     "abd",  "abc",    form::all, 1, false},
  {"character beats length",     "abz",  "ac",     form::all, -1, false},
  {"character beats shortness",  "ac",   "abz",    form::all, 1, false},
  {"bytes compare unsigned",     "\xe9", "z",      form::all, 1, false},
  {"bytes compare unsigned, rev","z",    "\xe9",   form::all, -1, false},
  {"case matters",               "Name", "name",   form::all, -1, false},
  {"NUL is a character",         std::string("a\0b", 3), std::string("a\0c", 3),
                                                   form::sized, -1, false},
  {"NUL inside equal",           std::string("a\0b", 3), std::string("a\0b", 3),
                                                   form::sized, 0, true},
  {"view longer by a NUL",       std::string("a\0", 2), "a",
                                                   form::all, 1, true},
  {"argument NUL ends C string", "a",    std::string("a\0b", 3),
                                                   form::c_string, 0, true},
  {"argument NUL counted",       "a",    std::string("a\0b", 3),
                                                   form::sized, -1, true},
};
// clang-format on

TEST(RoString, CompareOrdersCharactersThenLength) {
  for (const compare_case& c : compare_cases) {
    SCOPED_TRACE(c.label);
    ro_string<char> v(c.view);

    std::vector<std::pair<const char*, int>> results;
    // For the argument "a\0b" this form sees just "a", so a view of "a" gives 0, while the sized
    // forms below see three characters and give -1.
    if (c.how != form::sized)
      results.emplace_back("compare(const C*)", v.compare(c.arg.c_str()));
    if (c.how != form::c_string) {
      results.emplace_back("compare(const C*, n)",
                           v.compare(c.arg.data(), c.arg.size()));
      results.emplace_back("compare(basic_string)", v.compare(c.arg));
    }

    for (const auto& r : results) {
      // Nests inside the row's label, so a failure names both the row and the overload.
      SCOPED_TRACE(r.first);
      if (c.exact)
        EXPECT_EQ(r.second, c.expected);
      else
        EXPECT_EQ(sign(r.second), c.expected) << "result " << r.second;
    }
  }
}

TEST(RoString, CompareWithCountReadsOnlyThatMany) {
  std::string s("ab");
  ro_string<char> v(s);
  EXPECT_EQ(v.compare("abc", 2), 0);
  // The two shared characters match and the view is one shorter, so length settles it as -1.
  EXPECT_EQ(v.compare("abc", 3), -1);
  EXPECT_EQ(v.compare("a", 1), 1);
  // With a count of 0 no character of "zz" takes part. The view wins on length, although 'a' sorts
  // before 'z'.
  EXPECT_EQ(v.compare("zz", 0), 1);
}

// The two flags part when a NUL is embedded. View "a" against "a\0b" differs as a string, 1
// character to 3, yet equals the C string, which ends after 'a'. View "a\0b" against itself is the
// reverse.
struct equality_case {
  std::string view;
  std::string other; // as a basic_string; c_str() gives the C string
  bool equal_string; // view and other as strings, NULs counted
  bool equal_c;      // view and other as a C string, ending at its first NUL
};

// Every ==/!= form with the view on either side, against a basic_string and
// against a C string.
TEST(RoString, EqualityOperators) {
  const std::string a_nul_b("a\0b", 3);
  // clang-format off
  const equality_case cases[] = {
    {"hello", "hello", true,  true},
    {"hello", "hell",  false, false},
    {"hell",  "hello", false, false},
    {"Hello", "hello", false, false},
    {"hellp", "hello", false, false},
    {"",      "",      true,  true},
    {"",      "a",     false, false},
    {"a",     "",      false, false},
    {std::string("a\0", 2), "a",     false, false},
    {a_nul_b,              a_nul_b, true,  false},
    {a_nul_b, std::string("a\0c", 3), false, false},
    {"a",                  a_nul_b, false, true},
    {a_nul_b,              "a",     false, false},
    {std::string("\0", 1), "",      false, false},
  };
  // clang-format on
  for (const equality_case& c : cases) {
    // The subtraction gives the row's index only because c is a reference into the array; a copy
    // would have an unrelated address.
    SCOPED_TRACE("case " + std::to_string(&c - cases));
    const ro_string<char> v(c.view);
    const std::string& s = c.other;
    const char* z = c.other.c_str();

    // Operand order and negation are checked separately, so a fault in one form cannot hide behind
    // another.
    EXPECT_EQ(v == s, c.equal_string);
    EXPECT_EQ(s == v, c.equal_string);
    EXPECT_EQ(v != s, !c.equal_string);
    EXPECT_EQ(s != v, !c.equal_string);

    EXPECT_EQ(v == z, c.equal_c);
    EXPECT_EQ(z == v, c.equal_c);
    EXPECT_EQ(v != z, !c.equal_c);
    EXPECT_EQ(z != v, !c.equal_c);
  }

  // A literal on either side, and a wide view.
  std::string hi("hi");
  const ro_string<char> v(hi);
  EXPECT_TRUE("hi" == v && v == "hi" && "ho" != v && v != "ho");
  std::wstring wide(L"h\0i", 3);
  const ro_string<wchar_t> w(wide);
  // The wide view holds three characters, while L"h" ends after one, so they differ despite the
  // shared start.
  EXPECT_TRUE(w == wide && wide == w && w != L"h" && L"h" != w);
  EXPECT_TRUE(w != std::wstring(L"h") && std::wstring(L"h") != w);
}

TEST(RoString, ConvertsToAStringViewOfTheSameCharacters) {
  std::string s("a\0b", 3);
  const ro_string<char> v(s);

  std::string_view sv = v;
  EXPECT_EQ(sv.data(), s.data());
  EXPECT_EQ(sv.size(), 3u);

  // Usable where a view is taken, and beside the string conversion.
  const auto length = [](std::string_view x) { return x.size(); };
  EXPECT_EQ(length(v), 3u);
  // The left side is already a string_view, so this needs the view to convert implicitly inside a
  // comparison.
  EXPECT_TRUE(std::string_view("a\0b", 3) == v);
  // Copy-initialization needs an implicit conversion to std::string; the string's own constructor
  // from a string_view is explicit and would not serve here.
  std::string copy = v;
  EXPECT_EQ(copy, s);

  std::string none;
  // The temporary ro_string ends with this statement, but the string_view refers to the characters
  // of none, which live on.
  std::string_view empty = ro_string<char>(none);
  EXPECT_TRUE(empty.empty());

  const char* text = "xyz";
  std::string_view part = ro_string<char>(text + 1, 1);
  EXPECT_EQ(part.data(), text + 1);
  EXPECT_EQ(part, "y");
}

TEST(RoString, AppendReturnsTheStringItAppendedTo) {
  std::string s("ab");
  std::string tail("c\0d", 3);
  std::string none;

  std::string& r = (s += ro_string<char>(tail));
  EXPECT_EQ(&r, &s);
  // Two characters plus three make five, so the NUL inside tail must not end the append early.
  EXPECT_EQ(s, std::string("abc\0d", 5));

  std::string& r2 = (s += ro_string<char>(none));
  EXPECT_EQ(&r2, &s);
  EXPECT_EQ(s, std::string("abc\0d", 5));

  // Chained appends land in order.
  std::string x("x"), y("y"), out;
  (out += ro_string<char>(x)) += ro_string<char>(y);
  // This holds only if += returns out itself. With a returned copy, "y" would go into a temporary
  // and out would stay "x".
  EXPECT_EQ(out, "xy");
}

// --------------------------------------------------------------- exceptions

// A concrete parser exception with its own diagnostic.
struct sample_failure : zemro::cxx::parser::exception<char> {
  // The text differs from the one in print(), so the stream test can tell which of the two the
  // insertion used.
  const char* what() const noexcept override { return "sample failure"; }
  void print(std::ostream& os) const override { os << "sample diagnostic"; }
};

TEST(ParserException, StreamInsertionPrintsAndReturnsTheStream) {
  sample_failure f;
  // Inserting through the base reference makes the output depend on virtual dispatch to the
  // derived print().
  const zemro::cxx::parser::exception<char>& e = f;

  std::ostringstream os;
  std::ostream& r = (os << e);
  EXPECT_EQ(&r, &os);
  os << e << std::endl;
  // The single newline comes from std::endl, so print() adds no line ending of its own.
  EXPECT_EQ(os.str(), "sample diagnosticsample diagnostic\n");
}

TEST(ParserException, CaughtThroughEveryRoot) {
  auto thrower = [] { throw expected_element<char>("", "hello", "", "x"); };

  // Every expectation calls thrower again, and the thrown type stays the same while the handler
  // type moves up to the root.
  EXPECT_THROW(thrower(), expected_element<char>);
  EXPECT_THROW(thrower(), zemro::cxx::parser::exception<char>);
  EXPECT_THROW(thrower(), zemro::cxx::exception);
  EXPECT_THROW(thrower(), std::exception);

  try {
    thrower();
  } catch (const std::exception& e) {
    // what() gives a fixed text without the element names; those appear only in the printed
    // diagnostic checked below.
    EXPECT_STREQ(e.what(), "expected element not encountered");
  }

  try {
    // Catching by reference keeps the dynamic type, so the insertion still reaches the derived
    // class's message. The second and fourth constructor arguments show up in it as the expected
    // and the encountered name.
    thrower();
  } catch (const zemro::cxx::parser::exception<char>& e) {
    std::ostringstream os;
    os << e;
    EXPECT_EQ(os.str(), "expected element 'hello' instead of 'x'");
  }
}

} // namespace
