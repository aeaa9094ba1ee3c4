#ifndef ZEMRO_CXX_PARSER_NON_VALIDATING_STRING_HXX
#define ZEMRO_CXX_PARSER_NON_VALIDATING_STRING_HXX

#include <string>
#include <utility>

#include <cxx/parser/non-validating/parser.hxx>
#include <cxx/parser/parser.hxx>
#include <cxx/parser/ro-string.hxx>

namespace zemro {
namespace cxx {
namespace parser {
namespace non_validating {

// Value parser for text: the value is all character data inside the
// element, at any depth, exactly as delivered. One instance serves one
// element at a time and any number of elements one after another.
template <typename C>
class string : public virtual parser<std::basic_string<C>, C>,
               public virtual simple_content<C> {
public:
  string() = default;
  ~string() override = default;

  void _pre() override { str_.clear(); }

  // Hands the storage itself over, so no character is copied and the next
  // element starts from an empty buffer. Moving it out does what swapping
  // with an empty string does, without the library's out-of-line swap.
  std::basic_string<C> post() override {
    std::basic_string<C> r(std::move(str_));
    str_.clear();
    return r;
  }

  bool _characters_impl(const ro_string<C>& s) override {
    str_ += s;
    return true;
  }

  // The storage goes too: a failed parse may have left a huge text here.
  void _reset() override { std::basic_string<C>().swap(str_); }

private:
  std::basic_string<C> str_;
};

} // namespace non_validating
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_NON_VALIDATING_STRING_HXX
