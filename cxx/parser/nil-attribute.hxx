#ifndef ZEMRO_CXX_PARSER_NIL_ATTRIBUTE_HXX
#define ZEMRO_CXX_PARSER_NIL_ATTRIBUTE_HXX

#include <cxx/parser/ro-string.hxx>
#include <cxx/xml/bits/literals.hxx>

namespace zemro {
namespace cxx {
namespace parser {

// True for an xsi:nil attribute that makes its element nil: a boolean
// "true" or "1", with the whitespace around it that a boolean may have.
// "false", "0" and anything else leave the element as it is; the
// validating parser has already rejected what is not a boolean.
template <typename C>
bool nil_attribute(const ro_string<C>& ns, const ro_string<C>& name,
                   const ro_string<C>& value) {
  using namespace zemro::cxx::xml::bits;

  if (!(name == nil<C>() && ns == xsi_namespace<C>()))
    return false;

  auto space = [](C c) {
    return c == C(' ') || c == C('\t') || c == C('\n') || c == C('\r');
  };
  const C* b = value.data();
  const C* e = b + value.size();
  while (b != e && space(*b))
    ++b;
  while (e != b && space(e[-1]))
    --e;

  auto is = [&](const char* word) {
    const C* p = b;
    for (; *word != '\0'; ++word, ++p) {
      if (p == e || *p != C(*word))
        return false;
    }
    return p == e;
  };
  return is("true") || is("1");
}

} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_NIL_ATTRIBUTE_HXX
