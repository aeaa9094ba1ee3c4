#ifndef ZEMRO_CXX_PARSER_NON_VALIDATING_ANY_CONTENT_HXX
#define ZEMRO_CXX_PARSER_NON_VALIDATING_ANY_CONTENT_HXX

#include <cxx/parser/non-validating/parser.hxx>
#include <cxx/parser/parser.hxx>

namespace zemro {
namespace cxx {
namespace parser {
namespace non_validating {

// A parser for an element of any content (xs:anyType) that keeps nothing:
// its attributes, text and children, whatever they hold, are skipped. The
// default that generated parsers objects give such an element.
template <typename C>
class any_content : public virtual parser<void, C>,
                    public virtual complex_content<C> {
public:
  ~any_content() override = default;
};

} // namespace non_validating
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_NON_VALIDATING_ANY_CONTENT_HXX
