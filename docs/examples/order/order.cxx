// An order's id, date, customer, items, exact total and dearest line.
#include <cstdio>
#include <cxx/parser/xerces/document.hxx>
#include <iostream>

#include "order-skeleton.hxx"

struct line : shop::item_type<> {
  std::string sku_, best_sku_;
  long long qty_ = 0, count_ = 0, total_ = 0, best_ = -1;
  void sku(const std::string& s) override { sku_ = s; }
  void qty(const long long& q) override { qty_ = q; }
  void price(const zemro::cxx::parser::decimal& p) override {
    long long cents = qty_ * p.scaled<long long>(2); // exact, or it throws
    ++count_, total_ += cents;
    if (cents > best_)
      best_ = cents, best_sku_ = sku_;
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
  std::printf("%lld items, total %lld.%02lld, dearest %s at %lld.%02lld\n",
              l.count_, l.total_ / 100, l.total_ % 100, l.best_sku_.c_str(),
              l.best_ / 100, l.best_ % 100);
} catch (const zemro::cxx::parser::exception<char>& e) {
  return std::cerr << e << '\n', 1; // file:line:column error: what
} catch (const std::exception& e) {
  return std::cerr << e.what() << '\n', 1;
}
