#ifndef ZEMRO_CXX_PARSER_VALIDATING_FACET_HXX
#define ZEMRO_CXX_PARSER_VALIDATING_FACET_HXX

namespace zemro {
namespace cxx {
namespace parser {
namespace validating {

// The constraining facets a restriction checks. whiteSpace is not among
// them: it is the rule the text is gathered by, which the checked parser
// takes beside its table.
enum class facet_kind {
  length,
  min_length,
  max_length,
  pattern,
  enumeration,
  min_inclusive,
  max_inclusive,
  min_exclusive,
  max_exclusive,
  total_digits,
  fraction_digits
};

// One facet as the schema writes it: its kind and its lexical value. A
// table of them, a static array, describes a restriction; the checked
// parser reads the values once, when it is made. Each pattern entry is one
// derivation step's patterns joined by '|' (alternatives), and every entry
// must match; each enumeration entry is one allowed value.
struct facet {
  facet_kind kind;
  const char* value;
};

// The facet's name as a schema spells it: "maxLength".
inline const char* facet_name(facet_kind k) {
  switch (k) {
  case facet_kind::length:
    return "length";
  case facet_kind::min_length:
    return "minLength";
  case facet_kind::max_length:
    return "maxLength";
  case facet_kind::pattern:
    return "pattern";
  case facet_kind::enumeration:
    return "enumeration";
  case facet_kind::min_inclusive:
    return "minInclusive";
  case facet_kind::max_inclusive:
    return "maxInclusive";
  case facet_kind::min_exclusive:
    return "minExclusive";
  case facet_kind::max_exclusive:
    return "maxExclusive";
  case facet_kind::total_digits:
    return "totalDigits";
  case facet_kind::fraction_digits:
    return "fractionDigits";
  }
  return "";
}

} // namespace validating
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_VALIDATING_FACET_HXX
