// The runtime's enumeration parsers, over hand-written tables as generated
// parsers hold them, and the list parser over item parsers: what each
// accepts, the value it gives and what it reports, fed whole and in pieces.

#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <cxx/parser/non-validating/xml-schema.hxx>

#include "run.hxx"

namespace {

using values_test::check_table;
using zemro::cxx::parser::non_validating::enumerator;
using zemro::cxx::parser::non_validating::whitespace;

// The order differs from that of the sorted table below: dark is 0 here but its text stands third
// there. A parser that returned the position of a match instead of the entry's value would fail.
enum class shade { dark, light, empty, upper };

// Gives each value a name for comparison. upper prints as "upper" and not "Dark", so the expected
// text shows the value found and not an echo of the input.
const char* show(shade s) {
  switch (s) {
  case shade::dark:
    return "dark";
  case shade::light:
    return "light";
  case shade::empty:
    return "empty";
  case shade::upper:
    return "upper";
  }
  // Reached for a value that is none of the enumerators.
  return "?";
}

// Sorted by text, as std::string orders them: "" < "Dark" < "dark" <
// "light".
constexpr enumerator<shade, char> shades[] = {{"", shade::empty},
                                              {"Dark", shade::upper},
                                              {"dark", shade::dark},
                                              {"light", shade::light}};

// The whitespace rule is a template parameter, so one table can be tried under several rules. The
// type also needs a default constructor, because check_table and list are given the parser type
// and no parser object.
template <whitespace W>
struct shade_parser
    : zemro::cxx::parser::non_validating::enumeration<shade, char> {
  // The first argument is the name that errors report, as in "invalid shade value 'zzz'".
  shade_parser() : enumeration("shade", W, shades) {}
};

// Matches by value, not by text: the base parser reads an int first, and that int is looked up. So
// " +010 " reads as 10 and gives 1, and "-03" reads as -3 and gives 3.
struct level_parser : zemro::cxx::parser::non_validating::value_enumeration<
                          int, xml_schema::int_, char> {
  // Values by the int they read as, in any order.
  static constexpr enumerator<int, char> levels[] = {
      {"10", 1}, {"2", 2}, {"-3", 3}};
  level_parser() : value_enumeration("level", levels) {}
};

TEST(Enumerations, TextsAfterTheWhitespaceRule) {
  auto s = [](shade v) { return std::string(show(v)); };
  // A text must match an entry in full and in case: "dar" and "darker" both fail beside "dark",
  // and "DARK" matches neither "Dark" nor "dark". Blank text collapses to the empty string, which
  // is an entry of its own.
  check_table<shade_parser<whitespace::collapse>>(
      {
          {"dark", "dark"},
          {" light\n", "light"},
          {"Dark", "upper"},
          {"", "empty"},
          {"  ", "empty"},
          {"darker", "error: invalid shade value 'darker'"},
          {"dar", "error: invalid shade value 'dar'"},
          {"DARK", "error: invalid shade value 'DARK'"},
          {"d ark", "error: invalid shade value 'd ark'"},
          {"zzz", "error: invalid shade value 'zzz'"},
      },
      s);
  // With whitespace preserved the leading space is part of the text, so " dark" matches nothing
  // and the error quotes it with its space.
  check_table<shade_parser<whitespace::preserve>>(
      {
          {"dark", "dark"},
          {" dark", "error: invalid shade value ' dark'"},
          {"", "empty"},
      },
      s);
}

TEST(Enumerations, ValuesOfTheBaseType) {
  // "3" is refused because 3 is a result in the table, not a value to look up; the entry is for
  // -3. For "x", which is no int at all, the error still names level and not int.
  check_table<level_parser>(
      {
          {"10", "1"},
          {" +010 ", "1"},
          {"2", "2"},
          {"-03", "3"},
          {"3", "error: invalid level value '3'"},
          {"x", "error: invalid level value 'x'"},
          {"", "error: invalid level value ''"},
      },
      [](int v) { return std::to_string(v); });
}

// One parser after a failure: nothing of the failed text is left over.
TEST(Enumerations, ParserServesAgainAfterAFailure) {
  level_parser p;
  // The text collapses to "1 2", which is no int, so the run throws and leaves the parser in the
  // middle of its work.
  EXPECT_THROW(values_test::run(p, "1 2"),
               zemro::cxx::parser::invalid_value<char>);
  // The reset comes before the parser is used again. The next text is then fed one character at a
  // time, and anything left of "1 2" would spoil it.
  p._reset();
  EXPECT_EQ(values_test::run(p, "2", 1), 2);
}

// The brackets show where items begin and end; without them, 1 and 23 would look the same as 12
// and 3.
std::string show_ints(const std::vector<int>& v) {
  std::string r;
  for (int i : v)
    r += "[" + std::to_string(i) + "]";
  return r;
}

TEST(Lists, ItemsThroughTheItemParser) {
  // Whitespace separates items, in runs of any of the four XML characters; a comma does not, so
  // "1,2" is one bad item. Empty or blank text is an empty list, not an error. An error comes from
  // the item parser: it names int and quotes the one bad item, not the whole list.
  check_table<xml_schema::list<xml_schema::int_>>(
      {
          {"1 2 3", "[1][2][3]"},
          {"\n -1\t+2  \r\n3 ", "[-1][2][3]"},
          {"7", "[7]"},
          {"", ""},
          {"   ", ""},
          {"1 x 3", "error: invalid int value 'x'"},
          {"1 2147483648", "error: invalid int value '2147483648'"},
          {"1,2", "error: invalid int value '1,2'"},
      },
      show_ints);
  // The item parser may be an enumeration. Each item is looked up by itself, so "dark grey" fails
  // on 'grey' alone.
  check_table<xml_schema::list<shade_parser<whitespace::collapse>>>(
      {
          {"dark light Dark", "darklightupper"},
          {"dark grey", "error: invalid shade value 'grey'"},
      },
      [](const std::vector<shade>& v) {
        std::string r;
        for (shade s : v)
          r += show(s);
        return r;
      });
  // The items are joined with nothing between them, so whitespace left on an item would show in
  // the result.
  check_table<xml_schema::list<xml_schema::string>>(
      {{" a  b ", "ab"}}, [](const std::vector<std::string>& v) {
        std::string r;
        for (const std::string& s : v)
          r += s;
        return r;
      });
}

} // namespace
