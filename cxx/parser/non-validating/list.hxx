#ifndef ZEMRO_CXX_PARSER_NON_VALIDATING_LIST_HXX
#define ZEMRO_CXX_PARSER_NON_VALIDATING_LIST_HXX

#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <cxx/parser/non-validating/attribute-value.hxx>
#include <cxx/parser/non-validating/value-parser.hxx>
#include <cxx/parser/ro-string.hxx>

namespace zemro {
namespace cxx {
namespace parser {
namespace non_validating {

// Value parser for a list type: the text, whitespace collapsed, split at
// its spaces, each item read by P, the parser of the item type, through
// the whole protocol. The value is the items' values in order, none for a
// text of whitespace only; an item P rejects throws what P throws for it
// (invalid int value 'x'), so the report names the item and its type.
template <typename P, typename C = char>
class list
    : public value_parser<std::vector<std::remove_cv_t<std::remove_reference_t<
                              decltype(std::declval<P&>().post())>>>,
                          C> {
public:
  using item_type = std::remove_cv_t<
      std::remove_reference_t<decltype(std::declval<P&>().post())>>;
  using value_type = std::vector<item_type>;

  list() : value_parser<value_type, C>("list", whitespace::collapse) {}
  ~list() override = default;

  value_type post() override {
    const std::basic_string<C>& t = this->text();
    value_type v;
    const C* p = t.data();
    const C* e = p + t.size();
    while (p != e) {
      const C* s = p;
      while (p != e && *p != C(' '))
        ++p;
      v.push_back(attribute_value(
          item_, ro_string<C>(s, static_cast<std::size_t>(p - s))));
      if (p != e)
        ++p;
    }
    return v;
  }

  void _reset() override {
    value_parser<value_type, C>::_reset();
    item_._reset();
  }

private:
  P item_;
};

} // namespace non_validating
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_NON_VALIDATING_LIST_HXX
