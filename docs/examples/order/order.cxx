// An order's id, date, customer, items, exact total and dearest line.
#include <cxx/parser/xerces/document.hxx>
#include <iostream>

#include "order-skeleton.hxx"

// Prints an order while it is parsed, keeping only running totals and the dearest line. The order
// and customer callbacks write the heading as values arrive; one line object takes the items in
// turn, and main reads its results after the parse.
struct line : shop::item_type<> {
  std::string sku_, best_sku_;
  long long qty_ = 0, count_ = 0;
  zemro::cxx::parser::decimal total_, best_;
  void sku(const std::string& s) override { sku_ = s; }
  void qty(const long long& q) override { qty_ = q; }
  void price(const zemro::cxx::parser::decimal& p) override {
    // Uses the quantity stored by qty(), so qty must arrive before price within an item; otherwise
    // the previous item's quantity would count.
    zemro::cxx::parser::decimal amount = p * qty_; // exact, any size
    ++count_, total_ += amount;
    // The first amount is taken whatever its value; later a tie keeps the earlier line, so 5, 8, 8
    // leaves the second.
    if (count_ == 1 || best_ < amount)
      best_ = amount, best_sku_ = sku_;
  }
};

struct customer : shop::customer_type<> {
  void name(const std::string& n) override { std::cout << ", " << n << '\n'; }
};

struct order : shop::order_type<> {
  void id(const std::string& i) override { std::cout << "order " << i << ", "; }
  void date(const zemro::cxx::parser::date& d) override { std::cout << d; }
};

int main(int argc, char* argv[]) try {
  line l;
  order o;
  customer c;
  shop::order_parsers<> parsers;
  parsers.item_type(l), parsers.order_type(o), parsers.customer_type(c);
  parsers.parse(argc > 1 ? argv[1] : "order.xml");
  std::cout << l.count_ << " items, total " << l.total_ << ", dearest "
            << l.best_sku_ << " at " << l.best_ << '\n';
} catch (const zemro::cxx::parser::exception<char>& e) {
  return std::cerr << e << '\n', 1; // file:line:column error: what
} catch (const std::exception& e) {
  return std::cerr << e.what() << '\n', 1;
}
