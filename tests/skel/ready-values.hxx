#ifndef TESTS_SKEL_READY_VALUES_HXX
#define TESTS_SKEL_READY_VALUES_HXX

// The C++ types that cases/ready.map gives ready.xsd's types: an item as
// a line of the order, money as cents, read by a parser of the tests' own.

#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>

#include <cxx/parser/non-validating/parser.hxx>
#include <cxx/parser/parser.hxx>
#include <cxx/parser/ro-string.hxx>

namespace ready_values {

struct cents {
  std::int64_t value = 0;
};

// As the schema writes it, for the print implementation.
inline std::ostream& operator<<(std::ostream& o, const cents& c) {
  std::int64_t fraction = c.value % 100;
  return o << c.value / 100 << '.' << (fraction < 10 ? "0" : "") << fraction;
}

struct line {
  std::string name;
  std::int64_t price = 0;
  int qty = 0;
};

// Reads "d.dd", a non-negative amount with any number of integer digits
// and exactly two fractional ones, as cents.
class cents_parser
    : public virtual zemro::cxx::parser::parser<cents, char>,
      public virtual zemro::cxx::parser::non_validating::simple_content<char> {
public:
  void _pre() override { text_.clear(); }

  bool _characters_impl(const zemro::cxx::parser::ro_string<char>& s) override {
    text_ += s;
    return true;
  }

  cents post() override {
    std::size_t dot = text_.find('.');
    if (dot == std::string::npos || dot == 0 || text_.size() - dot != 3)
      throw std::invalid_argument("not an amount: " + text_);
    cents c;
    c.value = std::stoll(text_.substr(0, dot)) * 100 +
              std::stoll(text_.substr(dot + 1));
    return c;
  }

private:
  std::string text_;
};

} // namespace ready_values

#endif // TESTS_SKEL_READY_VALUES_HXX
