// The order example on the object model: one call reads the whole order,
// validated, and decimal arithmetic gives the exact total.
#include "order-tree.hxx"
#include <algorithm>
#include <cxx/parser/describe.hxx>
#include <cxx/parser/xerces/document.hxx>
#include <iostream>
int main(int argc, char* argv[]) try {
  auto o = shop::read_order(argc > 1 ? argv[1] : "order.xml");
  auto cmp = [](auto& a, auto& b) { return a.price * a.qty < b.price * b.qty; };
  auto top = std::max_element(o.item.begin(), o.item.end(), cmp);
  zemro::cxx::parser::decimal total;
  for (const auto& i : o.item)
    total += i.price * i.qty;
  std::cout << "order " << o.id << ", " << o.date << ", " << o.customer.name
            << '\n'
            << o.item.size() << " items, total " << total << ", dearest "
            << top->sku << " at " << top->price * top->qty << '\n';
} catch (const std::exception& e) {
  return std::cerr << zemro::cxx::parser::describe(e) << '\n', 1;
}
