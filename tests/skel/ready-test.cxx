// The skeletons as a user takes them: x<> names no template argument, as
// each parameter defaults to the value type of its schema type, and with
// cases/ready.map those defaults are the user's types, a simple type's
// read by the user's parser.

#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include <cxx/parser/expat/document.hxx>
#include <cxx/parser/non-validating/xml-schema.hxx>
#include <cxx/parser/xerces/document.hxx>

#include "derivation/derivation-skeleton.hxx"
#include "ready-mapped/ready-mapped-skeleton.hxx"
#include "ready/ready-skeleton.hxx"
#include "recursion/recursion-skeleton.hxx"
#include "show.hxx"

namespace {

using skel_test::show;
using log_type = std::vector<std::string>;
using zemro::cxx::parser::decimal;
using zemro::cxx::parser::expat::document;

const std::string file = std::string(ZEMRO_SKEL_CASES) + "/ready.xml";

// The defaults: void for a complex type, the value parser's type for a
// simple one.
static_assert(
    std::is_same<ready::order<>, ready::order<void, void, decimal>>::value,
    "order<>: void for the item skeleton, decimal for money");
static_assert(
    std::is_same<ready::item<>, ready::item<void, std::string, decimal>>::value,
    "item<>: the value types of xs:string and money");
// An extension's parameters: the base's children first.
static_assert(
    std::is_same<derivation::ring<>,
                 derivation::ring<void, std::string, double, double>>::value,
    "ring<>: shape's name, circle's radius, then ring's inner");
// The mapped types in every place their schema types are used.
static_assert(std::is_same<ready_mapped::order<>,
                           ready_mapped::order<void, ready_values::line,
                                               ready_values::cents>>::value,
              "order<>: the mapped item and money");
static_assert(std::is_same<ready_mapped::item<>,
                           ready_mapped::item<ready_values::line, std::string,
                                              ready_values::cents>>::value,
              "item<>: its own mapped value first");
// Types in a cycle: the defaults are value types, no skeleton, so the
// cycle gives no cycle of defaults.
static_assert(
    std::is_same<recursion::category<>,
                 recursion::category<void, std::string, void, void>>::value,
    "category<> holds categories");
static_assert(std::is_same<recursion::item<>,
                           recursion::item<void, std::string, void>>::value,
              "item<> and list<> hold each other");

log_type events;

void record(const std::string& what, const std::string& value) {
  events.push_back(what + " " + value);
}

// ---------------------------------------------------------------------------
// The ready form: derived from x<>, the callbacks take the built-in types.

struct item_impl : ready::item<> {
  void qty(const int& v) override { record("qty", show(v)); }
  void name(const std::string& v) override { record("name", v); }
  void price(const decimal& v) override { record("price", show(v)); }
};

struct order_impl : ready::order<> {
  void discount(const decimal& v) override { record("discount", show(v)); }
  void item() override { record("item", "end"); }
  void total(const decimal& v) override { record("total", show(v)); }
};

TEST(SkelReady, DerivedFromTheReadyForm) {
  xml_schema::string string_p;
  xml_schema::decimal decimal_p;
  item_impl i;
  i.name_parser(string_p);
  i.price_parser(decimal_p);
  order_impl o;
  o.item_parser(i);
  o.total_parser(decimal_p);
  const log_type expected{"discount 0.5", "qty 2",    "name pen", "price 1.25",
                          "item end",     "qty 1",    "name ink", "price 3.1",
                          "item end",     "total 5.6"};

  // The front's defaults too: its value type and the Xerces-C binding,
  // which validates against ready.xsd.
  events.clear();
  ready::order_document<> doc(o);
  doc.parse(file.c_str());
  EXPECT_EQ(events, expected);

  events.clear();
  ready::order_document<void, document> expat_doc(o);
  expat_doc.parse(file.c_str());
  EXPECT_EQ(events, expected);
}

// ---------------------------------------------------------------------------
// Mapped types: an item's skeleton returns the user's line from post(),
// which reaches the order's callback; money arrives as cents from the
// user's parser, for elements and for an attribute alike.

struct line_impl : ready_mapped::item<> {
  void pre() override { line_ = ready_values::line(); }
  void qty(const int& v) override { line_.qty = v; }
  void name(const std::string& v) override { line_.name = v; }
  void price(const ready_values::cents& v) override { line_.price = v.value; }
  ready_values::line post() override { return line_; }

private:
  ready_values::line line_;
};

struct mapped_order_impl : ready_mapped::order<> {
  void discount(const ready_values::cents& v) override {
    record("discount", show(v.value));
  }
  void item(const ready_values::line& l) override {
    record("item", l.name + " " + show(l.qty) + "x" + show(l.price));
  }
  void total(const ready_values::cents& v) override {
    record("total", show(v.value));
  }
};

TEST(SkelReady, MappedComplexAndSimpleTypes) {
  xml_schema::string string_p;
  ready_values::cents_parser cents_p;
  line_impl l;
  l.name_parser(string_p);
  l.price_parser(cents_p);
  mapped_order_impl o;
  o.item_parser(l);
  o.total_parser(cents_p);
  events.clear();
  ready_mapped::order_document<> doc(o);
  doc.parse(file.c_str());
  EXPECT_EQ(events, (log_type{"discount 50", "item pen 2x125", "item ink 1x310",
                              "total 560"}));
}

} // namespace
