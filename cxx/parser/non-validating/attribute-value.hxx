#ifndef ZEMRO_CXX_PARSER_NON_VALIDATING_ATTRIBUTE_VALUE_HXX
#define ZEMRO_CXX_PARSER_NON_VALIDATING_ATTRIBUTE_VALUE_HXX

#include <cxx/parser/parser.hxx>
#include <cxx/parser/ro-string.hxx>

namespace zemro {
namespace cxx {
namespace parser {
namespace non_validating {

// Runs a value parser over an attribute's text, through the same calls an
// element's text goes through (pre(), _pre_impl(), the text, _post_impl(),
// post()), and returns the value; an invalid text throws what it would
// throw for an element. For use in a skeleton's _attribute_impl:
//
//   if (n == "qty" && ns.empty()) {
//     qty(attribute_value(qty_parser_, value));   // an xml_schema::int_
//     return true;
//   }
//
// The parser must not be serving an element at the time; a parser that
// serves the element's children is free while its attributes arrive.
template <typename T, typename C>
T attribute_value(parser<T, C>& p, const ro_string<C>& text) {
  p.pre();
  p._pre_impl();
  if (!text.empty())
    p._characters(text);
  p._post_impl();
  return p.post();
}

} // namespace non_validating
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_NON_VALIDATING_ATTRIBUTE_VALUE_HXX
