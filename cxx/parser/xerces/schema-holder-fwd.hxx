#ifndef ZEMRO_CXX_PARSER_XERCES_SCHEMA_HOLDER_FWD_HXX
#define ZEMRO_CXX_PARSER_XERCES_SCHEMA_HOLDER_FWD_HXX

namespace zemro {
namespace cxx {
namespace parser {
namespace xerces {

// The schema holder, declared alone: the document and the reader take one
// by reference without the Xerces-C grammar headers that its definition,
// <cxx/parser/xerces/schema-holder.hxx>, needs. A program that makes a
// holder includes that.
template <typename C>
class schema_holder;

} // namespace xerces
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_XERCES_SCHEMA_HOLDER_FWD_HXX
