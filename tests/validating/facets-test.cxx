// The runtime's facet checks: a table of restrictions of each value type,
// with the texts each accepts and the reports of those it refuses.

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <cxx/parser/non-validating/attribute-value.hxx>
#include <cxx/parser/non-validating/xml-schema.hxx>
#include <cxx/parser/validating/restriction.hxx>
#include <cxx/parser/validating/union-of.hxx>

namespace {

namespace v = zemro::cxx::parser::validating;
using v::facet;
using v::facet_kind;
using v::restriction;
using ws = zemro::cxx::parser::non_validating::whitespace;
using zemro::cxx::parser::exception;
using zemro::cxx::parser::ro_string;
using zemro::cxx::parser::non_validating::attribute_value;

// Runs p over text: empty when it accepts it, else the report.
template <typename P>
std::string run(P& p, const std::string& text) {
  try {
    // Only acceptance matters here, so the parsed value is dropped; values_pass_through checks the
    // values.
    attribute_value(p, ro_string<char>(text));
    // An empty result can stand for acceptance because every refused entry in the table expects a
    // report with words in it.
    return std::string();
  } catch (const exception<char>& e) {
    // The throw left the parse partway, and make() hands the same parser the case's next text, so
    // its state is cleared here first.
    p._reset();
    std::ostringstream o;
    // Printing through the base class covers both kinds of refusal: a facet's report and the base
    // type's own, such as "invalid int value 'x'".
    o << e;
    return o.str();
  }
}

// Each refused text breaks one facet alone: "12345" is all digits but five long, while "" and "
// 123" keep to the maximum of 4 and fail the pattern. The whitespace rule is preserve, so the
// leading space stays and counts.
constexpr facet zip_facets[] = {{facet_kind::max_length, "4"},
                                {facet_kind::pattern, "[0-9]+"}};
// Alternatives within one pattern are joined by |, while separate pattern entries must all match.
// "abc" passes the first and fails the second, "x1z" the reverse, and "xy" matches both, so only
// the length refuses it.
constexpr facet code_facets[] = {{facet_kind::length, "3"},
                                 {facet_kind::pattern, "[a-z]+|[0-9]+"},
                                 {facet_kind::pattern, "x.*|[0-9]*"}};
// The three umlauts take six bytes in UTF-8, so a count of bytes would refuse them. "  a   b "
// collapses to "a b", exactly 3 characters.
constexpr facet word_facets[] = {{facet_kind::min_length, "2"},
                                 {facet_kind::max_length, "3"}};
// Unlike patterns, enumeration entries are alternatives: one match is enough, and the report lists
// them all in the order given here.
constexpr facet color_facets[] = {{facet_kind::enumeration, "red"},
                                  {facet_kind::enumeration, "green"}};
// The range is 1 to 99: the lower bound is in, the upper one out. "+05" is read as 5.
constexpr facet qty_facets[] = {{facet_kind::min_inclusive, "1"},
                                {facet_kind::max_exclusive, "100"}};
// Bounds and digits together leave 11 to 99. "100" lies within the bounds and fails on digits
// alone, while "011" passes because a leading zero is not counted.
constexpr facet ubyte_facets[] = {{facet_kind::min_exclusive, "10"},
                                  {facet_kind::max_inclusive, "200"},
                                  {facet_kind::total_digits, "2"}};
// Zeros at either end do not count: "00123.450" is 123.45, with 5 digits, 2 of them in the
// fraction. The long 0.4999... would round to 0.5 as a double and pass the bound, so the
// comparison has to be exact. It also has too many digits, yet the expected report names
// minInclusive: bounds are checked before digits, whatever the order here.
constexpr facet price_facets[] = {{facet_kind::total_digits, "5"},
                                  {facet_kind::fraction_digits, "2"},
                                  {facet_kind::min_inclusive, "0.5"}};
// Values are compared, not spellings, so "+01.0" equals 1.0; the report still quotes the entries
// as written here.
constexpr facet one_facets[] = {{facet_kind::enumeration, "1.0"},
                                {facet_kind::enumeration, "-2.50"}};
// 1E2 is 100. Every ordered comparison with NaN is false, so a check that refused only values less
// than the bound would let NaN through; the table expects a refusal of its own kind.
constexpr facet ratio_facets[] = {{facet_kind::min_inclusive, "0"},
                                  {facet_kind::max_inclusive, "1E2"}};
// NaN must match NaN here, although the == of floating-point numbers says they differ.
constexpr facet nan_facets[] = {{facet_kind::enumeration, "NaN"},
                                {facet_kind::enumeration, "INF"}};
// A zoned date counts from its local midnight: -05:00 starts at 05:00Z, after the bound, and
// +01:00 at 23:00Z the day before. Without a zone the start may lie up to 14 hours either way, so
// "2000-01-01" straddles the bound, while "2000-01-02" starts at 10:00Z on January 1 at the
// earliest and passes.
constexpr facet day_facets[] = {{facet_kind::min_inclusive, "2000-01-01Z"}};
// With no zone, this bound may be any instant from 1999-12-31T10:00:00Z to 2000-01-01T14:00:00Z.
// "09:59:59Z" is one second before that span and so surely below; "23:00:00Z" falls inside it.
// Hour 24 is the next day's midnight, equal to the bound and therefore refused.
constexpr facet stamp_facets[] = {
    {facet_kind::max_exclusive, "2000-01-01T00:00:00"}};
// "14:00:00+02:00" is noon in UTC and matches; a time without a zone does not equal a zoned one.
constexpr facet noon_facets[] = {{facet_kind::enumeration, "12:00:00Z"}};
// February 29 has to be a valid bound although no year is given to make it a leap year.
constexpr facet spring_facets[] = {{facet_kind::min_inclusive, "--02-29"},
                                   {facet_kind::max_exclusive, "--06-01"}};
// "0001+14:00" starts 14 hours before 0001Z and is therefore below it, while "0001" without a zone
// could fall on either side. "-0001" is a whole year earlier, too far for a zone to matter.
constexpr facet era_facets[] = {{facet_kind::min_exclusive, "-0002"},
                                {facet_kind::max_exclusive, "0001Z"}};
// A month is 28 to 31 days long, so 27 days (648 hours) are surely less, 32 surely more, and 30
// neither.
constexpr facet span_facets[] = {{facet_kind::max_inclusive, "P1M"}};
// "-PT59M59.9S" and "PT1H0.1S" are each a tenth of a second above a bound, so dropping the
// fraction of the seconds would give wrong answers or reports.
constexpr facet short_span_facets[] = {{facet_kind::min_exclusive, "-PT1H"},
                                       {facet_kind::max_inclusive, "PT1H"}};
// The unit of a length comes from the base type: "0A0b" is two octets for hexBinary, "1 2" two
// items for a list. Both cases share this array.
constexpr facet pair_facets[] = {{facet_kind::length, "2"}};
// Bounds of 1 also check the singular "1 item" in the reports.
constexpr facet one_item_facets[] = {{facet_kind::min_length, "1"},
                                     {facet_kind::max_length, "1"}};
// In base64 "AAAA" is 3 octets, "AA==" is 1, and "AAAAAA==" is 3 + 1 = 4, one too many.
constexpr facet key_facets[] = {{facet_kind::max_length, "3"}};
// No minimum is set, so the empty text passes as a list of no items.
constexpr facet qtys_facets[] = {{facet_kind::max_length, "3"}};
// The enumeration compares item values in order, the pattern the collapsed text: " 01  2 " passes
// both, while "1 +2" has the right values but a sign the pattern does not allow.
constexpr facet two_facets[] = {{facet_kind::enumeration, "1 2"},
                                {facet_kind::pattern, "[0-9 ]+"}};
// "2000-01-01Z" is a valid date but 11 characters long, so the pattern alone refuses it. The
// dateTime text is too long as well, yet the report is about the member types, which are tried
// first.
constexpr facet small_or_day_facets[] = {{facet_kind::pattern, "[^ ]{1,10}"}};

// The list and union cases pass no arguments for their members, so a member type must bring its
// name and facets through a default constructor.
class qty : public restriction<xml_schema::int_> {
public:
  qty() : restriction("qty", ws::collapse, qty_facets) {}
};

// One parser with its texts. The parse function hides the parser's type, which differs from case
// to case, and each refused text is paired with its whole report.
struct facet_case {
  const char* name;
  std::function<std::string(const std::string&)> parse;
  std::vector<std::string> accepted;
  std::vector<std::pair<std::string, std::string>> refused;
};

// A parser of P made with the arguments, kept across the case's texts so
// that every text also checks that a refusal leaves it reusable.
template <typename P, typename... A>
std::function<std::string(const std::string&)> make(A&&... a) {
  // A std::function needs a callable that can be copied, and the table's initializer list is
  // copied into the vector; the shared pointer lets all copies use one parser.
  auto p = std::make_shared<P>(std::forward<A>(a)...);
  return [p](const std::string& t) { return run(*p, t); };
}

template <typename B>
using r = restriction<B>;

const std::vector<facet_case>& cases() {
  // Built on the first call, while the test runs, and kept with its parsers until the program
  // ends.
  static const std::vector<facet_case> c = {
      {"string lengths and pattern",
       make<r<xml_schema::string>>("zip", ws::preserve, zip_facets),
       {"1234", "0"},
       {{"12345", "value '12345' of type 'zip' is longer than 4 characters"},
        {"ab", "value 'ab' of type 'zip' does not match pattern '[0-9]+'"},
        {"", "value '' of type 'zip' does not match pattern '[0-9]+'"},
        {" 123", "value ' 123' of type 'zip' does not match pattern "
                 "'[0-9]+'"}}},
      {"patterns of one step ORed, of two ANDed",
       make<r<xml_schema::string>>("code", ws::preserve, code_facets),
       {"xyz", "123"},
       {{"abc", "value 'abc' of type 'code' does not match pattern "
                "'x.*|[0-9]*'"},
        {"x1z", "value 'x1z' of type 'code' does not match pattern "
                "'[a-z]+|[0-9]+'"},
        {"xy", "value 'xy' of type 'code' is not 3 characters long"}}},
      {"length in characters, not bytes, after the whitespace rule",
       make<r<xml_schema::string>>("word", ws::collapse, word_facets),
       {"\xC3\xA4\xC3\xB6\xC3\xBC", "  a   b ", "ab"},
       {{"a", "value 'a' of type 'word' is shorter than 2 characters"},
        {" a  b c", "value 'a b c' of type 'word' is longer than 3 "
                    "characters"}}},
      {"string enumeration",
       make<r<xml_schema::token>>("color", ws::collapse, color_facets),
       {"red", " green "},
       {{"blue", "value 'blue' of type 'color' is not one of 'red', 'green'"},
        {"Red", "value 'Red' of type 'color' is not one of 'red', 'green'"}}},
      {"integer bounds, the base's lexical check first",
       make<qty>(),
       {"1", "99", "+05"},
       {{"0", "value '0' of type 'qty' is below 1 (minInclusive)"},
        {"100", "value '100' of type 'qty' is not below 100 (maxExclusive)"},
        {"x", "invalid int value 'x'"}}},
      {"exclusive minimum and totalDigits of an integer",
       make<r<xml_schema::unsigned_byte>>("ub", ws::collapse, ubyte_facets),
       {"11", "99", "011"},
       {{"10", "value '10' of type 'ub' is not above 10 (minExclusive)"},
        {"100", "value '100' of type 'ub' has more than 2 digits "
                "(totalDigits)"}}},
      {"decimal digits and an exact bound",
       make<r<xml_schema::decimal>>("price", ws::collapse, price_facets),
       {"123.45", "0.50", "00123.450", "0.5"},
       {{"1234.56", "value '1234.56' of type 'price' has more than 5 digits "
                    "(totalDigits)"},
        {"1.234", "value '1.234' of type 'price' has more than 2 fraction "
                  "digits (fractionDigits)"},
        {"0.4999999999999999999999",
         "value '0.4999999999999999999999' of type 'price' is below 0.5 "
         "(minInclusive)"}}},
      {"decimal enumeration in the value space",
       make<r<xml_schema::decimal>>("one", ws::collapse, one_facets),
       {"1", "1.000", "+01.0", "-2.5"},
       {{"1.01", "value '1.01' of type 'one' is not one of '1.0', '-2.50'"},
        {"2.5", "value '2.5' of type 'one' is not one of '1.0', '-2.50'"}}},
      {"double bounds: NaN is in no order, INF beyond every number",
       make<r<xml_schema::double_>>("ratio", ws::collapse, ratio_facets),
       {"0", "-0", "100", "1.5e1"},
       {{"NaN", "value 'NaN' of type 'ratio' is not comparable with 0 "
                "(minInclusive)"},
        {"INF", "value 'INF' of type 'ratio' is above 1E2 (maxInclusive)"},
        {"-INF", "value '-INF' of type 'ratio' is below 0 (minInclusive)"},
        {"100.0001", "value '100.0001' of type 'ratio' is above 1E2 "
                     "(maxInclusive)"}}},
      {"float enumeration of NaN and INF",
       make<r<xml_schema::float_>>("odd", ws::collapse, nan_facets),
       {"NaN", "INF"},
       {{"-INF", "value '-INF' of type 'odd' is not one of 'NaN', 'INF'"},
        {"0", "value '0' of type 'odd' is not one of 'NaN', 'INF'"}}},
      {"date against a zoned bound, with and without a zone",
       make<r<xml_schema::date>>("day", ws::collapse, day_facets),
       {"2000-01-01Z", "2000-01-01-05:00", "2000-01-02"},
       {{"1999-12-31Z", "value '1999-12-31Z' of type 'day' is below "
                        "2000-01-01Z (minInclusive)"},
        {"2000-01-01+01:00", "value '2000-01-01+01:00' of type 'day' is "
                             "below 2000-01-01Z (minInclusive)"},
        {"2000-01-01", "value '2000-01-01' of type 'day' is not comparable "
                       "with 2000-01-01Z (minInclusive)"},
        {"1999-12-31", "value '1999-12-31' of type 'day' is below "
                       "2000-01-01Z (minInclusive)"}}},
      {"dateTime against a bound without a zone",
       make<r<xml_schema::date_time>>("stamp", ws::collapse, stamp_facets),
       {"1999-12-31T23:59:59.999", "1999-12-31T09:59:59Z"},
       {{"2000-01-01T00:00:00", "value '2000-01-01T00:00:00' of type 'stamp' "
                                "is not below 2000-01-01T00:00:00 "
                                "(maxExclusive)"},
        {"1999-12-31T23:00:00Z",
         "value '1999-12-31T23:00:00Z' of type 'stamp' is not comparable "
         "with 2000-01-01T00:00:00 (maxExclusive)"},
        {"1999-12-31T24:00:00", "value '1999-12-31T24:00:00' of type 'stamp' "
                                "is not below 2000-01-01T00:00:00 "
                                "(maxExclusive)"}}},
      {"time enumeration as instants",
       make<r<xml_schema::time>>("noon", ws::collapse, noon_facets),
       {"12:00:00Z", "14:00:00+02:00", "12:00:00.000Z"},
       {{"12:00:00", "value '12:00:00' of type 'noon' is not one of "
                     "'12:00:00Z'"}}},
      {"gMonthDay and gMonth bounds",
       make<r<xml_schema::g_month_day>>("spring", ws::collapse, spring_facets),
       {"--02-29", "--05-31"},
       {{"--02-28", "value '--02-28' of type 'spring' is below --02-29 "
                    "(minInclusive)"},
        {"--06-01", "value '--06-01' of type 'spring' is not below --06-01 "
                    "(maxExclusive)"}}},
      {"gYear across the missing year 0, zoned against not",
       make<r<xml_schema::g_year>>("era", ws::collapse, era_facets),
       {"-0001", "0001+14:00"},
       {{"-0002", "value '-0002' of type 'era' is not above -0002 "
                  "(minExclusive)"},
        {"0001", "value '0001' of type 'era' is not comparable with 0001Z "
                 "(maxExclusive)"},
        {"0001Z", "value '0001Z' of type 'era' is not below 0001Z "
                  "(maxExclusive)"}}},
      {"duration: months against days in no order",
       make<r<xml_schema::duration>>("span", ws::collapse, span_facets),
       {"P27D", "P1M", "PT648H", "-P1Y"},
       {{"P30D", "value 'P30D' of type 'span' is not comparable with P1M "
                 "(maxInclusive)"},
        {"P32D", "value 'P32D' of type 'span' is above P1M (maxInclusive)"},
        {"P1M1D", "value 'P1M1D' of type 'span' is above P1M "
                  "(maxInclusive)"}}},
      {"duration: negative bounds and fractions",
       make<r<xml_schema::duration>>("short_span", ws::collapse,
                                     short_span_facets),
       {"PT0S", "-PT59M59.9S", "PT3600S"},
       {{"-PT1H", "value '-PT1H' of type 'short_span' is not above -PT1H "
                  "(minExclusive)"},
        {"PT1H0.1S", "value 'PT1H0.1S' of type 'short_span' is above PT1H "
                     "(maxInclusive)"}}},
      {"hexBinary length in octets",
       make<r<xml_schema::hex_binary>>("pair", ws::collapse, pair_facets),
       {"0A0b"},
       {{"0A", "value '0A' of type 'pair' is not 2 octets long"},
        {"0A0B0C", "value '0A0B0C' of type 'pair' is not 2 octets long"}}},
      {"base64Binary length in octets",
       make<r<xml_schema::base64_binary>>("key", ws::collapse, key_facets),
       {"AAAA", "AA=="},
       {{"AAAAAA==", "value 'AAAAAA==' of type 'key' is longer than 3 "
                     "octets"}}},
      {"list: items checked by theirs, the length in items",
       make<r<xml_schema::list<qty>>>("qtys", ws::collapse, qtys_facets),
       {"1 2 3", " 7 ", ""},
       {{"1 2 3 4", "value '1 2 3 4' of type 'qtys' is longer than 3 items"},
        {"1 0", "value '0' of type 'qty' is below 1 (minInclusive)"}}},
      {"list of unsignedByte: items, not octets",
       make<r<xml_schema::list<xml_schema::unsigned_byte>>>(
           "bytes", ws::collapse, pair_facets),
       {"1 2"},
       {{"1", "value '1' of type 'bytes' is not 2 items long"}}},
      {"list lengths of one item",
       make<r<xml_schema::list<xml_schema::int_>>>("one_item", ws::collapse,
                                                   one_item_facets),
       {"1"},
       {{"", "value '' of type 'one_item' is shorter than 1 item"},
        {"1 2", "value '1 2' of type 'one_item' is longer than 1 item"}}},
      {"list enumeration in the items' value space, and its pattern",
       make<r<xml_schema::list<qty>>>("two", ws::collapse, two_facets),
       {"1 2", " 01  2 "},
       {{"2 1", "value '2 1' of type 'two' is not one of '1 2'"},
        {"1 +2", "value '1 +2' of type 'two' does not match pattern "
                 "'[0-9 ]+'"},
        {"1", "value '1' of type 'two' is not one of '1 2'"}}},
      {"union: members in order, the first that reads the text",
       make<r<v::union_of<qty, xml_schema::date>>>("small_or_day", ws::collapse,
                                                   small_or_day_facets),
       {"5", " 2000-01-01 "},
       {{"0", "value '0' of type 'small_or_day' is a value of none of its "
              "member types"},
        {"2000-01-01T00:00:00", "value '2000-01-01T00:00:00' of type "
                                "'small_or_day' is a value of none of its "
                                "member types"},
        {"2000-01-01Z", "value '2000-01-01Z' of type 'small_or_day' does not "
                        "match pattern '[^ ]{1,10}'"}}},
  };
  return c;
}

TEST(facets, table) {
  for (const facet_case& c : cases()) {
    // EXPECT rather than ASSERT, so one mismatch does not hide the texts after it.
    for (const std::string& t : c.accepted)
      EXPECT_EQ(c.parse(t), "") << c.name << ": '" << t << "'";
    // Comparing the whole report also fixes which check speaks first when a text fails several.
    for (const auto& t : c.refused)
      EXPECT_EQ(c.parse(t.first), t.second)
          << c.name << ": '" << t.first << "'";
  }
}

// A violation is an invalid_value, so it leaves a parse as one does, and
// keeps the type's name and the text.
TEST(facets, violation_is_an_invalid_value) {
  // "0" is a valid int below qty's minimum of 1, so the refusal comes from the facet, not from the
  // base parser.
  qty p;
  try {
    attribute_value(p, ro_string<char>("0"));
    // Reached only when nothing was thrown; it records the failure and leaves the test.
    FAIL() << "accepted";
  } catch (const zemro::cxx::parser::invalid_value<char>& e) {
    // The name is the restriction's, not that of its base int.
    EXPECT_EQ(e.type(), "qty");
    EXPECT_EQ(e.text(), "0");
    // The handler catches by reference, which keeps the object's real type for this cast to find.
    EXPECT_NE(dynamic_cast<const v::facet_violation<char>*>(&e), nullptr);
  }
}

// The value is the base parser's, passed through.
TEST(facets, values_pass_through) {
  r<xml_schema::decimal> d("price", ws::collapse, price_facets);
  // The leading and trailing zeros are gone, so this is the parsed number written out again, not
  // the text.
  EXPECT_EQ(attribute_value(d, ro_string<char>("012.50")).to_string(), "12.5");
  r<xml_schema::list<qty>> l("qtys", ws::collapse, qtys_facets);
  // The outer parentheses keep the macro from splitting its arguments at the comma in the braces.
  EXPECT_EQ(attribute_value(l, ro_string<char>(" 3  1 ")),
            (std::vector<int>{3, 1}));
  // No facets are given, so only the member types can refuse a text.
  r<v::union_of<qty, xml_schema::date>> u("u", ws::collapse);
  // The union's value compares as text, with the whitespace already collapsed.
  EXPECT_EQ(attribute_value(u, ro_string<char>("  2000-01-01 ")), "2000-01-01");
}

} // namespace
