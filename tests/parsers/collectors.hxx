#ifndef TESTS_PARSERS_COLLECTORS_HXX
#define TESTS_PARSERS_COLLECTORS_HXX

#include <sstream>
#include <string>
#include <vector>

#include <cxx/parser/decimal.hxx>

#include "order-skeleton.hxx" // generated from order.xsd

// Implementations of one inner type of order.xsd that the tests give a
// parsers object, each keeping what it receives.

// Every item as "name price".
class item_collector
    : public shop::item_type<void, std::string, zemro::cxx::parser::decimal> {
public:
  void name(const std::string& n) override { name_ = n; }

  void price(const zemro::cxx::parser::decimal& p) override {
    std::ostringstream o;
    o << p;
    seen.push_back(name_ + " " + o.str());
  }

  std::vector<std::string> seen;

private:
  std::string name_;
};

inline std::vector<std::string> all_items() {
  return {"pen 1.5", "ink 3.25", "card 0", "bag 0.1"};
}

#endif // TESTS_PARSERS_COLLECTORS_HXX
