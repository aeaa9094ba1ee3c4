// The order program on the object model with its items streamed: each item
// is handed over as it ends and none is kept, so memory does not grow with
// the order. Prints what docs/examples/order-tree prints.
#include <cstddef>
#include <iostream>
#include <string>

#include <cxx/parser/describe.hxx>
#include <cxx/parser/xerces/document.hxx>

#include "order-tree.hxx"

int main(int argc, char* argv[]) try {
  shop::order_reader<> r;
  zemro::cxx::parser::decimal total, best;
  std::string top;
  std::size_t count = 0;
  r.order_type().on_item([&](shop::tree::item_type&& i) {
    zemro::cxx::parser::decimal amount = i.price * i.qty;
    total += amount;
    // The first of the dearest lines, as std::max_element finds it.
    if (++count == 1 || amount > best) {
      best = amount;
      top = i.sku;
    }
  });
  auto o = r.parse(argc > 1 ? argv[1] : "order.xml");
  std::cout << "order " << o.id << ", " << o.date << ", " << o.customer.name
            << '\n'
            << count << " items, total " << total << ", dearest " << top
            << " at " << best << '\n';
} catch (const std::exception& e) {
  return std::cerr << zemro::cxx::parser::describe(e) << '\n', 1;
}
