#ifndef ZEMRO_CXX_PARSER_XERCES_PROPERTIES_HXX
#define ZEMRO_CXX_PARSER_XERCES_PROPERTIES_HXX

#include <cxx/xml/properties.hxx>

namespace zemro {
namespace cxx {
namespace parser {
namespace xerces {

// Parse properties of the SAX binding: the external schema locations.
template <typename C>
class properties : public xml::properties<C> {
public:
  properties() = default;
  ~properties() = default;
};

} // namespace xerces
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_XERCES_PROPERTIES_HXX
