// A skeleton with one of its setters left out compiles and, by default,
// skips the child it has no parser for. With the wiring check on, the
// parse ends at that child's start tag, naming it and its parent, through
// the parsing exception both bindings throw; a fully wired skeleton parses
// as without the check.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <cxx/parser/expat/document.hxx>
#include <cxx/parser/non-validating/xml-schema.hxx>
#include <cxx/parser/parsing.hxx>
#include <cxx/parser/xerces/document.hxx>
#include <cxx/parser/xerces/flags.hxx>

#include "order-skeleton.hxx"

namespace {

using zemro::cxx::parser::parsing;

const std::string order_xml = ZEMRO_WIRING_FIXTURES "/order.xml";

// The sum of the item prices.
class order_impl : public shop::order<int, int> {
public:
  void pre() override { total_ = 0; }
  void item(const int& price) override { total_ += price; }
  int post() override { return total_; }

private:
  int total_ = 0;
};

class item_impl : public shop::item<int, std::string, int> {
public:
  void pre() override { price_ = 0; }
  void price(const int& p) override { price_ = p; }
  int post() override { return price_; }

private:
  int price_ = 0;
};

// Which setter the program leaves out.
enum class unset { none, item, price };

struct parsers {
  explicit parsers(unset left_out) {
    if (left_out != unset::item)
      order_p.item_parser(item_p);
    item_p.name_parser(string_p);
    if (left_out != unset::price)
      item_p.price_parser(int_p);
  }

  xml_schema::string string_p;
  xml_schema::int_ int_p;
  item_impl item_p;
  order_impl order_p;
};

struct xerces_binding {
  static int parse(order_impl& root, bool check) {
    namespace xerces = zemro::cxx::parser::xerces;
    xerces::properties<char> p;
    p.check_wiring(check);
    xerces::document<int, char> doc(root, "order");
    return doc.parse(order_xml.c_str(), xerces::flags::dont_validate, p);
  }

  // The reader stands after the start tag.
  static unsigned long column(const std::string& tag, unsigned long indent) {
    return indent + tag.size() + 1;
  }
};

struct expat_binding {
  static int parse(order_impl& root, bool check) {
    namespace expat = zemro::cxx::parser::expat;
    expat::properties<char> p;
    p.check_wiring(check);
    expat::document<int, char> doc(root, "order");
    return doc.parse(order_xml.c_str(), p);
  }

  // Expat stands at the start tag's '<'.
  static unsigned long column(const std::string&, unsigned long indent) {
    return indent + 1;
  }
};

template <typename B>
class wiring : public ::testing::Test {};

using bindings = ::testing::Types<xerces_binding, expat_binding>;
// The empty third argument: clang -Wpedantic wants one for the variadic part.
TYPED_TEST_SUITE(wiring, bindings, );

TYPED_TEST(wiring, check_off_skips_a_child_without_a_parser) {
  parsers item_unset(unset::item);
  EXPECT_EQ(TypeParam::parse(item_unset.order_p, false), 0);

  parsers price_unset(unset::price);
  EXPECT_EQ(TypeParam::parse(price_unset.order_p, false), 0);
}

TYPED_TEST(wiring, fully_wired_parses_alike_with_the_check_on_and_off) {
  parsers wired(unset::none);
  EXPECT_EQ(TypeParam::parse(wired.order_p, true), 7);
  EXPECT_EQ(TypeParam::parse(wired.order_p, false), 7);
}

// The first child without a parser ends the parse where it starts, in
// order.xml: the first item at line 3, its price at line 5.
TYPED_TEST(wiring, check_on_reports_the_first_child_without_a_parser) {
  struct row {
    unset left_out;
    unsigned long line;
    std::string tag;
    unsigned long indent;
    std::string message;
  };
  const std::vector<row> rows = {
      {unset::item, 3, "<item>", 2,
       "no parser set for element 'item' in 'order'"},
      {unset::price, 5, "<price>", 4,
       "no parser set for element 'price' in 'item'"},
  };

  for (const row& r : rows) {
    SCOPED_TRACE(r.message);
    parsers ps(r.left_out);
    try {
      TypeParam::parse(ps.order_p, true);
      ADD_FAILURE() << "parsed without a diagnostic";
    } catch (const parsing<char>& e) {
      ASSERT_EQ(e.diagnostics().size(), 1U);
      const auto& d = e.diagnostics().front();
      EXPECT_EQ(d.id(), order_xml);
      EXPECT_EQ(d.line(), r.line);
      EXPECT_EQ(d.column(), TypeParam::column(r.tag, r.indent));
      EXPECT_EQ(d.message(), r.message);
    }

    // The failed parse leaves nothing behind: the same objects parse
    // again, the check off, as they always did.
    EXPECT_EQ(TypeParam::parse(ps.order_p, false), 0);
  }
}

// A parse that a callback starts has a check of its own, on or off, and
// the enclosing parse's holds again once it returns.
template <typename B>
class nesting : public order_impl {
public:
  explicit nesting(bool inner_check) : inner_check_(inner_check) {}

  void pre() override {
    order_impl::pre();
    parsers inner(unset::price);
    try {
      inner_total = B::parse(inner.order_p, inner_check_);
    } catch (const parsing<char>& e) {
      inner_message = e.diagnostics().front().message();
    }
  }

  int inner_total = -1;
  std::string inner_message;

private:
  bool inner_check_;
};

TYPED_TEST(wiring, a_nested_parse_has_its_own_check) {
  const std::string message = "no parser set for element 'price' in 'item'";
  for (bool outer_check : {false, true}) {
    SCOPED_TRACE(outer_check ? "outer check on" : "outer check off");
    nesting<TypeParam> outer(!outer_check);
    item_impl item_p;
    xml_schema::string string_p;
    outer.item_parser(item_p);
    item_p.name_parser(string_p);

    std::string outer_message;
    try {
      EXPECT_EQ(TypeParam::parse(outer, outer_check), 0);
    } catch (const parsing<char>& e) {
      outer_message = e.diagnostics().front().message();
    }

    EXPECT_EQ(outer_message, outer_check ? message : "");
    EXPECT_EQ(outer.inner_message, outer_check ? "" : message);
    EXPECT_EQ(outer.inner_total, outer_check ? 0 : -1);
  }
}

} // namespace
