// What every value parser shares: the whitespace rules over text in pieces,
// the error it reports, the buffer it keeps, the attribute helper, and its
// place in a skeleton (virtual bases, errors where the value is taken).

#include <cstddef>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "heap-count.hxx"

#include <cxx/parser/document.hxx>
#include <cxx/parser/invalid-value.hxx>
#include <cxx/parser/non-validating/attribute-value.hxx>
#include <cxx/parser/non-validating/value-parser.hxx>
#include <cxx/parser/non-validating/xml-schema.hxx>

#include "../core/events.hxx"
#include "../core/virtual-base.hxx"
#include "run.hxx"

namespace {

namespace zp = zemro::cxx::parser;
namespace nv = zemro::cxx::parser::non_validating;
using nv::whitespace;
using values_test::chunks;
using values_test::run;

// Yields the gathered text itself, so the whitespace rules show directly.
class text_parser : public nv::value_parser<std::string, char> {
public:
  // The rule is chosen for each object, so one class can show all three.
  explicit text_parser(whitespace ws)
      : nv::value_parser<std::string, char>("text", ws) {}
  // Returns the text as the whitespace rule left it, with no further check, so this parser accepts
  // whatever it is fed.
  std::string post() override { return text(); }
  // Lets the reset test see how much memory the text buffer holds, which the parsed value would
  // not reveal.
  std::size_t capacity() const { return text().capacity(); }
};

// One input with its expected result under each rule. Replace turns each tab, carriage return and
// line feed into one space and keeps the length, so "\r\n\r\n" becomes four spaces; collapse then
// reduces a run to one space and trims both ends.
struct ws_case {
  const char* text;
  const char* preserved;
  const char* replaced;
  const char* collapsed;
};

// clang-format off
const ws_case ws_cases[] = {
  {"", "", "", ""},
  {"a", "a", "a", "a"},
  {" \t\r\n", " \t\r\n", "    ", ""},
  {"  a  b  ", "  a  b  ", "  a  b  ", "a b"},
  {"\ta\r\n\r\nb\n", "\ta\r\n\r\nb\n", " a    b ", "a b"},
  {"a \t b\tc", "a \t b\tc", "a   b c", "a b c"},
  // Only the four XML whitespace characters count.
  {"a\vb\fc\xc2\xa0" "d", "a\vb\fc\xc2\xa0" "d", "a\vb\fc\xc2\xa0" "d",
   "a\vb\fc\xc2\xa0" "d"},
};
// clang-format on

TEST(ValueFramework, WhitespaceRulesOverAnySplit) {
  for (const ws_case& c : ws_cases) {
    SCOPED_TRACE(std::string("text '") + c.text + "'");
    // A piece may end inside a run of whitespace or between the two bytes of a UTF-8 character, so
    // the rules must carry their state from one piece to the next. The result may not depend on
    // where the cuts fall.
    for (std::size_t chunk : chunks) {
      SCOPED_TRACE("chunk " + std::to_string(chunk));
      // New parsers for each chunk size, so nothing can carry over from the previous split.
      text_parser keep(whitespace::preserve), replace(whitespace::replace),
          collapse(whitespace::collapse);
      EXPECT_EQ(run(keep, c.text, chunk), c.preserved);
      EXPECT_EQ(run(replace, c.text, chunk), c.replaced);
      EXPECT_EQ(run(collapse, c.text, chunk), c.collapsed);
    }
  }
}

TEST(ValueFramework, EachElementStartsEmpty) {
  text_parser p(whitespace::collapse);
  // The trailing space cannot be judged when it arrives, since more text might follow it; it is
  // dropped because the element ends.
  EXPECT_EQ(run(p, "first "), "first");
  // A space pending from the end of the last text must not lead the next.
  EXPECT_EQ(run(p, "second"), "second");
  // An element without text must give the empty string, not the value of the element before it.
  EXPECT_EQ(run(p, ""), "");
}

TEST(ValueFramework, ErrorNamesTypeAndQuotesText) {
  xml_schema::int_ p;
  try {
    // The surrounding whitespace is collapsed before the check, so the error quotes '12x' and not
    // the text as fed.
    run(p, " 12x\n");
    FAIL() << "no exception";
  } catch (const zp::exception<char>& e) {
    // what() is the same general text whatever failed; the type and the quoted text appear when
    // the error is streamed or read through its accessors.
    EXPECT_STREQ(e.what(), "invalid value");
    std::ostringstream os;
    os << e;
    EXPECT_EQ(os.str(), "invalid int value '12x'");
    const auto* v = dynamic_cast<const zp::invalid_value<char>*>(&e);
    // Ends the test if the error is of another type, before the pointer is used.
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->type(), "int");
    EXPECT_EQ(v->text(), "12x");
  }
}

TEST(ValueFramework, ResetDropsTextAndReleasesAHugeBuffer) {
  // The steps are called by hand so that the element can be abandoned: text arrives, but _reset()
  // comes before its end. post() then shows that none of the ten characters is left.
  text_parser p(whitespace::preserve);
  p.pre();
  p._pre_impl();
  p._characters(zp::ro_string<char>(std::string(10, 'x')));
  p._reset();
  EXPECT_EQ(p.post(), "");

  p.pre();
  p._pre_impl();
  p._characters(zp::ro_string<char>(std::string(1 << 20, 'x')));
  // Makes sure the 1048576 characters really took the buffer past its limit; without this, the
  // check after the reset could hold even if nothing had been released.
  ASSERT_GT(p.capacity(), text_parser::retained_capacity);
  p._reset();
  EXPECT_LE(p.capacity(), text_parser::retained_capacity);
  // Giving up the large buffer must leave the parser ready for the next element.
  EXPECT_EQ(run(p, "ok"), "ok");
}

TEST(ValueFramework, NumbersAndBooleansAllocateNothingOnceTheBufferGrew) {
  xml_schema::int_ i;
  xml_schema::boolean b;
  // The first texts grow the buffers; later ones reuse them.
  run(i, "  -2147483648  ", 3);
  run(b, "  false  ", 3);
  // If the counter were not active, two equal counts would prove nothing.
  ASSERT_TRUE(heap_count::counting());
  // Read after the first runs, so the growth of the buffers is not counted. The texts in the loop
  // are shorter than those first ones and fit what is already there.
  const std::size_t before = heap_count::blocks();
  int sum = 0;
  for (int k = 0; k < 100; ++k)
    sum += run(i, " 1234567 ", 2) + (run(b, " true ", 2) ? 1 : 0);
  EXPECT_EQ(heap_count::blocks(), before);
  // Each round adds 1234567 for the int and 1 for the boolean. The total shows that the reused
  // buffers also gave right values, not just that they did not allocate.
  EXPECT_EQ(sum, 100 * 1234568);
}

TEST(ValueFramework, AttributeValueRunsTheSameProtocol) {
  xml_schema::unsigned_short p;
  // Attributes arrive whole rather than as element content, but the parser's own whitespace rule
  // still applies: " 7 " gives 7.
  EXPECT_EQ(nv::attribute_value(p, zp::ro_string<char>(std::string(" 7 "))), 7);
  try {
    // An empty attribute is handed to the parser like other text; it is no number, so the usual
    // error appears with an empty quoted text.
    nv::attribute_value(p, zp::ro_string<char>(std::string("")));
    FAIL() << "no exception";
  } catch (const zp::invalid_value<char>& e) {
    EXPECT_EQ(e.type(), "unsignedShort");
    EXPECT_EQ(e.text(), "");
  }
}

using core_test::virtual_base;
// Virtual bases let a class that inherits the same base along several paths hold one copy of it,
// so an override on one path serves the others.
static_assert(virtual_base<zp::parser<int, char>, xml_schema::int_>);
static_assert(virtual_base<nv::simple_content<char>, xml_schema::int_>);
// A pointer to a base converts only if that base is accessible and unambiguous, so this fails if
// int_ ever held two copies of parser_base.
static_assert(
    std::is_convertible<xml_schema::int_*, zp::parser_base<char>*>::value);

// Simple content with attributes: an int element with a currency attribute,
// made by deriving from the int parser.
class amount : public xml_schema::int_ {
public:
  // The result tells the caller whether the attribute was recognised: true for currency without a
  // namespace, false for others. The int parsing inherited from int_ is untouched, so the
  // element's text still becomes its value.
  bool _attribute_impl(const zp::ro_string<char>& ns,
                       const zp::ro_string<char>& n,
                       const zp::ro_string<char>& v) override {
    if (n == "currency" && ns.empty()) {
      // Stored in a string of the object's own, so it can be read after the feed is over.
      currency_ = v;
      return true;
    }
    return false;
  }
  std::string currency_;
};

// A skeleton with an int child and an int attribute: order qty=... holding
// item elements.
class order : public virtual zp::parser<void, char>,
              public virtual nv::complex_content<char> {
public:
  // Keeps a reference and does not own the parser, so the item parser must outlive this object.
  // One parser serves all item elements in turn.
  explicit order(zp::parser<int, char>& item) : item_(item) {}

  bool _start_element_impl(const zp::ro_string<char>& ns,
                           const zp::ro_string<char>& n) override {
    if (!(n == "item" && ns.empty()))
      return false;
    // Events that follow go to the parser at the top of the context, so it is set here for the
    // item's content. pre() then starts that parser for a new value, which it must do for each
    // item because the parser is reused.
    context_.top().parser_ = &item_;
    item_.pre();
    return true;
  }

  bool _end_element_impl(const zp::ro_string<char>& ns,
                         const zp::ro_string<char>& n) override {
    if (!(n == "item" && ns.empty()))
      return false;
    // The value is taken at the end tag. If the item is bad, post() throws before anything is
    // appended, so items_ keeps just the items completed earlier.
    items_ += std::to_string(item_.post()) + ";";
    return true;
  }

  bool _attribute_impl(const zp::ro_string<char>& ns,
                       const zp::ro_string<char>& n,
                       const zp::ro_string<char>& v) override {
    if (!(n == "qty" && ns.empty()))
      return false;
    // The attribute is parsed at once, inside this callback, with a parser of its own, so it does
    // not disturb item_. A bad value throws from here.
    qty_ = nv::attribute_value(qty_parser_, v);
    return true;
  }

  zp::parser<int, char>& item_;
  xml_schema::int_ qty_parser_;
  int qty_ = 0;
  std::string items_;
};

TEST(ValueFramework, SkeletonGetsTypedValuesAndErrorsWhereItTakesThem) {
  amount a;
  order o(a);
  zp::document<char> doc(o, "", "order");
  // The second item has an element inside it that no parser claims. Its text joins the text around
  // it, so -3 and 4 read as -34.
  core_test::feed(doc,
                  "<order qty=2><item currency=EUR> 12 </item>"
                  "<item>-3<x>4</x></item></order>",
                  1);
  EXPECT_EQ(o.qty_, 2);
  EXPECT_EQ(o.items_, "12;-34;");
  EXPECT_EQ(a.currency_, "EUR");

  // The bad item ends the feed at its end tag, before any callback.
  order bad(a);
  zp::document<char> doc2(bad, "", "order");
  // The second item collapses to "1 2", which is no int, so its end tag throws and the third item
  // is never reached.
  EXPECT_THROW(core_test::feed(doc2, "<order><item>1</item><item>1 2</item>"
                                     "<item>3</item></order>"),
               zp::invalid_value<char>);
  // The first item was added before the failure, and nothing was added for the bad one.
  EXPECT_EQ(bad.items_, "1;");
  doc2.reset();

  order bad_attribute(a);
  zp::document<char> doc3(bad_attribute, "", "order");
  // "2.5" is not an int, so the error comes from the attribute callback; no item is needed to
  // raise it.
  EXPECT_THROW(core_test::feed(doc3, "<order qty=2.5></order>"),
               zp::invalid_value<char>);
}

// The name a built-in parser reports in its errors, or "" for one not built
// on value_parser, the base every value parser shares.
template <typename P>
std::string reported_name() {
  using value = std::remove_cv_t<
      std::remove_reference_t<decltype(std::declval<P&>().post())>>;
  // The value type comes from what post() returns, stripped of reference and const, because
  // value_parser is a template over it. As the test is made at compile time, a parser without that
  // base is neither built nor asked for type_name().
  if constexpr (std::is_base_of<nv::value_parser<value, char>, P>::value) {
    P p;
    return p.type_name();
  } else {
    return "";
  }
}

template <typename... P>
std::vector<std::string> reported_names() {
  // The elements of a braced list are evaluated from left to right, so the names stand in the
  // order of the type arguments and can be compared with a plain list.
  return {reported_name<P>()...};
}

// xs::string, hello's parser, keeps the form of its own contract: its two
// bases and its one member, no whitespace rule.
TEST(ValueFramework, EveryBuiltInParserIsAValueParserNamedAfterItsType) {
  namespace xs = xml_schema;
  // The extra parentheses keep the macro from splitting its argument at the commas between the
  // template arguments. The names are those of XML Schema, not of the C++ classes: ncname reports
  // "NCName".
  EXPECT_EQ((reported_names<xs::normalized_string, xs::token, xs::language,
                            xs::name, xs::ncname, xs::nmtoken, xs::id,
                            xs::idref, xs::entity, xs::any_uri>()),
            (std::vector<std::string>{"normalizedString", "token", "language",
                                      "Name", "NCName", "NMTOKEN", "ID",
                                      "IDREF", "ENTITY", "anyURI"}));
  // These parsers return different types, which is why reported_name works out the value type for
  // each one instead of being told it.
  EXPECT_EQ(
      (reported_names<xs::boolean, xs::byte, xs::unsigned_byte, xs::short_,
                      xs::unsigned_short, xs::int_, xs::unsigned_int, xs::long_,
                      xs::unsigned_long, xs::integer, xs::non_positive_integer,
                      xs::negative_integer, xs::non_negative_integer,
                      xs::positive_integer, xs::decimal, xs::float_,
                      xs::double_>()),
      (std::vector<std::string>{
          "boolean", "byte", "unsignedByte", "short", "unsignedShort", "int",
          "unsignedInt", "long", "unsignedLong", "integer",
          "nonPositiveInteger", "negativeInteger", "nonNegativeInteger",
          "positiveInteger", "decimal", "float", "double"}));
  EXPECT_EQ((reported_names<xs::date, xs::time, xs::date_time, xs::g_year_month,
                            xs::g_year, xs::g_month_day, xs::g_day, xs::g_month,
                            xs::duration>()),
            (std::vector<std::string>{"date", "time", "dateTime", "gYearMonth",
                                      "gYear", "gMonthDay", "gDay", "gMonth",
                                      "duration"}));
  // A list reports itself as "list" whatever its items are; when an item is bad, the error carries
  // the name of the item's own parser.
  EXPECT_EQ((reported_names<xs::qname, xs::notation, xs::nmtokens, xs::idrefs,
                            xs::entities, xs::list<xs::int_>, xs::hex_binary,
                            xs::base64_binary>()),
            (std::vector<std::string>{"QName", "NOTATION", "NMTOKENS", "IDREFS",
                                      "ENTITIES", "list", "hexBinary",
                                      "base64Binary"}));
}

} // namespace
