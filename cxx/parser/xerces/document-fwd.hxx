#ifndef ZEMRO_CXX_PARSER_XERCES_DOCUMENT_FWD_HXX
#define ZEMRO_CXX_PARSER_XERCES_DOCUMENT_FWD_HXX

namespace zemro {
namespace cxx {
namespace parser {
namespace xerces {

// The Xerces-C binding's document, declared alone: the default base of the
// document fronts that zemro-skel writes, named without any Xerces-C
// header, so that a program on another binding needs no Xerces-C. A program
// that parses through it includes its definition,
// <cxx/parser/xerces/document.hxx>.
template <typename T, typename C>
class document;

} // namespace xerces
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_XERCES_DOCUMENT_FWD_HXX
