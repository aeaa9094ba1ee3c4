// The order example on the object model: one call reads the whole order.
#include <cstdio>
#include <cxx/parser/xerces/document.hxx>
#include <iostream>

#include "order-tree.hxx"

int main(int argc, char* argv[]) try {
  auto o = shop::read_order(argc > 1 ? argv[1] : "order.xml");
  long long total = 0, best = -1;
  std::string top;
  for (const auto& i : o.item) {
    long long c = i.qty * i.price.scaled<long long>(2); // exact, or it throws
    if (total += c, c > best)
      best = c, top = i.sku;
  }
  std::cout << "order " << o.id << ", " << o.date << ", " << o.customer.name
            << '\n';
  std::printf("%zu items, total %lld.%02lld, dearest %s at %lld.%02lld\n",
              o.item.size(), total / 100, total % 100, top.c_str(), best / 100,
              best % 100);
} catch (const zemro::cxx::parser::exception<char>& e) {
  return std::cerr << e << '\n', 1; // file:line:column error: what
} catch (const std::exception& e) {
  return std::cerr << e.what() << '\n', 1;
}
