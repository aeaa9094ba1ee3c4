// The order program on the object model with its items streamed: each item
// is handed over as it ends and none is kept, so memory does not grow with
// the order. Prints what docs/examples/order-tree prints.
#include <cstdio>
#include <iostream>
#include <string>

#include <cxx/parser/xerces/document.hxx>

#include "order-tree.hxx"

int main(int argc, char* argv[]) try {
  shop::order_reader<> r;
  long long total = 0, best = -1, count = 0;
  std::string top;
  r.order_type().on_item([&](shop::tree::item_type&& i) {
    long long c = i.qty * i.price.scaled<long long>(2);
    ++count, total += c;
    if (c > best)
      best = c, top = i.sku;
  });
  auto o = r.parse(argc > 1 ? argv[1] : "order.xml");
  std::cout << "order " << o.id << ", " << o.date << ", " << o.customer.name
            << '\n';
  std::printf("%lld items, total %lld.%02lld, dearest %s at %lld.%02lld\n",
              count, total / 100, total % 100, top.c_str(), best / 100,
              best % 100);
} catch (const zemro::cxx::parser::exception<char>& e) {
  return std::cerr << e << '\n', 1;
}
