// The parsers objects that zemro-skel writes for a root element, on the
// Xerces-C binding with validation and the wiring check on, so that a
// child left without a parser fails the parse: the defaults alone, the
// user's implementation of one inner type among the defaults, given in any
// order and again between parses, and recursion.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <cxx/parser/decimal.hxx>
#include <cxx/parser/non-validating/xml-schema.hxx>
#include <cxx/parser/xerces/document.hxx>
#include <cxx/parser/xerces/flags.hxx>
#include <cxx/parser/xerces/properties.hxx>

#include "collectors.hxx"
#include "recursion-skeleton.hxx" // generated from the recursion case

namespace {

namespace xp = zemro::cxx::parser::xerces;

const std::string fixtures = ZEMRO_PARSERS_FIXTURES;

// Validating against the documents' own schemas, checking the wiring.
xp::properties<char> checking() {
  xp::properties<char> p;
  p.check_wiring(true);
  return p;
}

const xp::flags validating = 0;

std::string order_xml() { return fixtures + "/order.xml"; }

TEST(parsers, defaults_alone_wire_every_child) {
  shop::order_parsers<> p;
  EXPECT_NO_THROW(p.parse(order_xml().c_str(), validating, checking()));
}

TEST(parsers, inner_implementation_receives_every_path) {
  // item_type is reached directly, inside a bundle and through the
  // substitution group member gift; the item inside extra (any content)
  // is skipped by the default there.
  item_collector items;
  shop::order_parsers<> p;
  p.item_type(items);
  p.parse(order_xml().c_str(), validating, checking());
  EXPECT_EQ(items.seen, all_items());
}

// The root's implementation, given before the inner one.
class order_recorder
    : public shop::order_type<void, int, std::string, void, void, void, void> {
public:
  void id(const int& v) override { seen.push_back("id " + std::to_string(v)); }
  void note(const std::string& v) override { seen.push_back("note " + v); }
  void item() override { seen.emplace_back("item"); }
  void gift() override { seen.emplace_back("gift"); }
  void bundle() override { seen.emplace_back("bundle"); }
  void extra() override { seen.emplace_back("extra"); }

  std::vector<std::string> seen;
};

// A simple type's parser in place of its default: counts the prices.
class counting_money : public ::xml_schema::decimal {
public:
  zemro::cxx::parser::decimal post() override {
    ++count;
    return ::xml_schema::decimal::post();
  }

  int count = 0;
};

TEST(parsers, implementations_given_in_any_order_are_wired) {
  order_recorder order;
  item_collector items;
  counting_money money;
  shop::order_parsers<> p;
  p.order_type(order);
  p.item_type(items);
  p.money(money);
  p.parse(order_xml().c_str(), validating, checking());
  EXPECT_EQ(order.seen, (std::vector<std::string>{"id 42", "note rush", "item",
                                                  "bundle", "gift", "extra"}));
  EXPECT_EQ(items.seen, all_items());
  EXPECT_EQ(money.count, 4);

  // One given between parses takes the place of the first.
  item_collector others;
  p.item_type(others);
  p.parse(order_xml().c_str(), validating, checking());
  EXPECT_EQ(others.seen, all_items());
  EXPECT_EQ(items.seen, all_items());
}

TEST(parsers, wrong_root_is_the_fronts_failure) {
  shop::order_parsers<> p;
  std::string other = fixtures + "/../skel/cases/recursion.xml";
  EXPECT_THROW(p.parse(other.c_str(), xp::flags::dont_validate),
               zemro::cxx::parser::expected_element<char>);
}

// Mutual recursion (a list holds items that hold lists) and direct
// recursion (categories in categories): one object serves every depth.
class item_texts : public recursion::item<void, std::string, void> {
public:
  void text(const std::string& t) override { seen.push_back(t); }

  std::vector<std::string> seen;
};

class category_labels
    : public recursion::category<void, std::string, void, void> {
public:
  void label(const std::string& l) override { seen.push_back(l); }

  std::vector<std::string> seen;
};

TEST(parsers, recursion_is_wired_at_every_depth) {
  item_texts items;
  category_labels labels;
  recursion::category_parsers<> p;
  p.item(items);
  p.category(labels);
  std::string file = fixtures + "/../skel/cases/recursion.xml";
  p.parse(file.c_str(), validating, checking());
  EXPECT_EQ(items.seen, (std::vector<std::string>{"saw", "drill", "bit"}));
  EXPECT_EQ(labels.seen,
            (std::vector<std::string>{"all", "books", "novels", "tools"}));
}

} // namespace
