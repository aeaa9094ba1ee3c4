#ifndef ZEMRO_CXX_PARSER_NON_VALIDATING_ENUMERATION_HXX
#define ZEMRO_CXX_PARSER_NON_VALIDATING_ENUMERATION_HXX

#include <algorithm>
#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <cxx/parser/invalid-value.hxx>
#include <cxx/parser/non-validating/attribute-value.hxx>
#include <cxx/parser/non-validating/value-parser.hxx>
#include <cxx/parser/ro-string.hxx>

namespace zemro {
namespace cxx {
namespace parser {
namespace non_validating {

// One value of an enumeration: its text, as the schema gives it, and the
// C++ value it stands for.
template <typename E, typename C>
struct enumerator {
  const C* text;
  E value;
};

// Value parser for an enumeration of a type whose values are their texts
// (the string types, QName): the text after the type's whitespace rule
// must be one of the table's, which is sorted by text as
// std::basic_string<C> orders them, and gives its value. The table and the
// type's name must live as long as the parser (static arrays and literals,
// as generated parsers have). A text outside the table throws invalid_value
// with the type's name.
template <typename E, typename C>
class enumeration : public value_parser<E, C> {
public:
  ~enumeration() override = default;

  E post() override {
    const std::basic_string<C>& t = this->text();
    std::size_t first = 0;
    std::size_t last = size_;
    while (first < last) {
      std::size_t middle = first + (last - first) / 2;
      int r = t.compare(table_[middle].text);
      if (r == 0)
        return table_[middle].value;
      if (r > 0)
        first = middle + 1;
      else
        last = middle;
    }
    this->invalid();
  }

protected:
  template <std::size_t N>
  enumeration(const char* type, whitespace ws,
              const enumerator<E, C> (&table)[N])
      : value_parser<E, C>(type, ws), table_(table), size_(N) {}

private:
  const enumerator<E, C>* table_;
  std::size_t size_;
};

// Value parser for an enumeration of a type whose values have several
// texts (numbers, booleans, dates, binary data): P, the parser of the base
// type, reads the collapsed text, and its value is compared with those of
// the table's texts, which P reads once when the parser is made (a text P
// cannot read, stricter than the schema's reader, can then never match).
// A text P rejects, or whose value is none of the table's, throws
// invalid_value with the enumeration's name.
template <typename E, typename P, typename C>
class value_enumeration : public value_parser<E, C> {
public:
  using base_value = std::remove_cv_t<
      std::remove_reference_t<decltype(std::declval<P&>().post())>>;

  ~value_enumeration() override = default;

  E post() override {
    try {
      base_value v = attribute_value(base_, ro_string<C>(this->text()));
      for (const auto& e : values_) {
        if (e.first == v)
          return e.second;
      }
    } catch (const invalid_value<C>&) {
      // Reported below under the enumeration's name.
    }
    this->invalid();
  }

  void _reset() override {
    value_parser<E, C>::_reset();
    base_._reset();
  }

protected:
  template <std::size_t N>
  value_enumeration(const char* type, const enumerator<E, C> (&table)[N])
      : value_parser<E, C>(type, whitespace::collapse) {
    values_.reserve(N);
    for (const enumerator<E, C>& e : table) {
      std::basic_string<C> text(e.text);
      try {
        values_.emplace_back(attribute_value(base_, ro_string<C>(text)),
                             e.value);
      } catch (const invalid_value<C>&) {
        base_._reset();
      }
    }
  }

private:
  P base_;
  std::vector<std::pair<base_value, E>> values_;
};

} // namespace non_validating
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_NON_VALIDATING_ENUMERATION_HXX
