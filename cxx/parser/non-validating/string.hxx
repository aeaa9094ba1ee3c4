#ifndef ZEMRO_CXX_PARSER_NON_VALIDATING_STRING_HXX
#define ZEMRO_CXX_PARSER_NON_VALIDATING_STRING_HXX

#include <string>

#include <cxx/parser/non-validating/value-parser.hxx>
#include <cxx/parser/ro-string.hxx>

namespace zemro {
namespace cxx {
namespace parser {
namespace non_validating {

// Value parser for string: the value is all character data inside the
// element, at any depth, exactly as delivered (whitespace preserved). One
// instance serves one element at a time and any number of elements one
// after another.
template <typename C>
class string : public value_parser<std::basic_string<C>, C> {
public:
  string()
      : value_parser<std::basic_string<C>, C>("string", whitespace::preserve) {}
  ~string() override = default;

  // The text as it comes, without the dispatch on the whitespace rule, so
  // that the append inlines where the text is taken.
  bool _characters_impl(const ro_string<C>& s) override {
    this->append_text(s);
    return true;
  }

  // Hands the storage itself over, so no character is copied and the next
  // element starts from an empty buffer.
  std::basic_string<C> post() override { return this->take_text(); }
};

} // namespace non_validating
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_NON_VALIDATING_STRING_HXX
