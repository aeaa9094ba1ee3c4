// A parsers object whose types yield values, as a type map makes them
// (item_type gives std::string, the order's type std::size_t): such a type
// has no default, so parse() fails naming it until an implementation is
// given, and then returns the root's value.

#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <cxx/parser/decimal.hxx>
#include <cxx/parser/missing-implementation.hxx>
#include <cxx/parser/xerces/document.hxx>
#include <cxx/parser/xerces/properties.hxx>

#include "order-skeleton.hxx" // generated with the value types

namespace {

namespace zp = zemro::cxx::parser;

const std::string order_xml =
    std::string(ZEMRO_PARSERS_FIXTURES) + "/order.xml";

// An item as "name price".
class item_text
    : public shop::item_type<std::string, std::string, zp::decimal> {
public:
  void name(const std::string& n) override { text_ = n; }

  void price(const zp::decimal& p) override {
    std::ostringstream o;
    o << ' ' << p;
    text_ += o.str();
  }

  std::string post() override { return text_; }

private:
  std::string text_;
};

// The order's items (the bundles' default drops theirs); its value is how
// many.
class order_items
    : public shop::order_type<std::size_t, int, std::string, std::string,
                              std::string, void, void> {
public:
  void item(const std::string& v) override { seen.push_back(v); }
  void gift(const std::string& v) override { seen.push_back(v); }
  std::size_t post() override { return seen.size(); }

  std::vector<std::string> seen;
};

std::string printed(const zp::exception<char>& e) {
  std::ostringstream o;
  o << e;
  return o.str();
}

TEST(parsers_mapped, a_missing_implementation_is_named) {
  struct row {
    bool order;
    bool item;
    std::string type;
    std::string setter;
  };
  const row rows[] = {
      {false, true, "anonymous type of element 'order'", "order_type"},
      {true, false, "type 'item_type'", "item_type"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.setter);
    order_items order;
    item_text item;
    shop::order_parsers<> p;
    if (r.order)
      p.order_type(order);
    if (r.item)
      p.item_type(item);
    try {
      p.parse(order_xml.c_str());
      ADD_FAILURE() << "parsed without " << r.setter;
    } catch (const zp::missing_implementation& e) {
      EXPECT_EQ(e.type(), r.type);
      EXPECT_EQ(e.setter(), r.setter);
      EXPECT_EQ(printed(e), "no implementation of the " + r.type +
                                ", whose parser yields a value: give one "
                                "with " +
                                r.setter + "()");
    }
    EXPECT_TRUE(order.seen.empty());
  }
}

TEST(parsers_mapped, given_implementations_yield_the_values) {
  order_items order;
  item_text item;
  shop::order_parsers<> p;
  p.order_type(order);
  p.item_type(item);
  zemro::cxx::parser::xerces::properties<char> props;
  props.check_wiring(true);
  std::size_t n = p.parse(order_xml.c_str(), 0, props);
  EXPECT_EQ(n, 2U);
  EXPECT_EQ(order.seen, (std::vector<std::string>{"pen 1.5", "bag 0.1"}));
}

} // namespace
