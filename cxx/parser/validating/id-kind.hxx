#ifndef ZEMRO_CXX_PARSER_VALIDATING_ID_KIND_HXX
#define ZEMRO_CXX_PARSER_VALIDATING_ID_KIND_HXX

namespace zemro {
namespace cxx {
namespace parser {
namespace validating {

// What a value of an attribute or a text-only child counts for among the
// document's identifiers: nothing, an ID, an IDREF, or a list of IDREFs
// (the types xs:ID, xs:IDREF and xs:IDREFS and those derived from them).
enum class id_kind : unsigned char { none, id, idref, idrefs };

} // namespace validating
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_VALIDATING_ID_KIND_HXX
