#ifndef SKEL_SIMPLE_TYPES_HXX
#define SKEL_SIMPLE_TYPES_HXX

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <xercesc/framework/psvi/XSSimpleTypeDefinition.hpp>

#include "include-set.hxx"
#include "model.hxx"

namespace zemro {
namespace skel {

// The value parser that reads a simple type and the C++ type of its value.
struct value_mapping {
  std::string parser;     // e.g. "::xml_schema::int_"
  std::string value_type; // e.g. "int"
  // The enumeration read, by the type itself or as a list's items.
  const enumeration_type* enumeration = nullptr;
  bool list = false; // a list type read item by item
  // The headers that declare the value type and the parser.
  include_set value_includes;
  include_set parser_includes;
};

// What an enumeration type holds, its C++ names aside.
struct enumeration_facts {
  std::string base_parser; // empty where the text is the value
  std::string whitespace;
  std::vector<std::string> values; // after the whitespace rule, each once
};

// What a checked parser of a type reads and checks (--generate-validation):
// a restriction's built-in base, its value type and whitespace rule, and
// the facets the runtime's table holds, those the built-in base has of its
// own left out (its parser checks them); a list's item type or a union's
// member types.
struct check_facts {
  check_kind kind = check_kind::none;
  std::string base_parser;
  std::string value_type;
  include_set value_includes;
  std::string whitespace;
  std::vector<std::pair<std::string, std::string>> facets;
  std::vector<const xercesc::XSSimpleTypeDefinition*> parts;
};

// Whether t needs a checked parser: a list or a union, or a restriction
// (not an enumeration) with facets or a whitespace rule its built-in base
// lacks.
bool needs_checks(const xercesc::XSSimpleTypeDefinition* t);
check_facts describe_checks(const xercesc::XSSimpleTypeDefinition* t);

// Whether t is an enumeration the skeletons declare an enum for: an atomic
// type with enumeration facets and a built-in ancestor. A restriction that
// keeps its base's values is its base's enumeration: owner() gives the
// type that declares them.
bool is_enumeration(const xercesc::XSSimpleTypeDefinition* t);
const xercesc::XSSimpleTypeDefinition*
enumeration_owner(const xercesc::XSSimpleTypeDefinition* t);
enumeration_facts
describe_enumeration(const xercesc::XSSimpleTypeDefinition* t);

// The enum of an enumeration type (an owner), made on first use.
using enumeration_lookup = std::function<const enumeration_type*(
    const xercesc::XSSimpleTypeDefinition*)>;

// Built-in types map to their own parser; an enumeration to the parser of
// its enum (spelt by spell_enumeration_use() once the enum is named), which
// enumerations gives (without it, as a type derived by
// restriction); a type derived by restriction to its nearest built-in
// ancestor's; a list of NMTOKEN, IDREF or ENTITY to that list's parser, a
// list of any other item type with a mapping of its own to the list
// parser over the item's parser (a std::vector of the item's value); a
// union, and a list of unions, to string.
// With checked, a type that needs_checks() maps to the checked parser it
// gives, before any of that.
value_mapping map_simple_type(const xercesc::XSSimpleTypeDefinition* t,
                              const enumeration_lookup& enumerations = {},
                              const enumeration_lookup& checked = {});

// A part's parser and value type, once the naming pass has named the
// generated ones: "::ns::qty_parser" and "int".
std::string spell_part_parser(const value_part& p);
std::string spell_part_value(const value_part& p);

// The headers a checked parser's class needs.
include_set checked_parser_includes(const enumeration_type& e);

// The parser and the value type of a use of the enumeration e, or of a
// list of its values: "::ns::mode_parser" and "::ns::mode"; of a checked
// type, its parser and its base's, items' or members' value type.
void spell_enumeration_use(const enumeration_type& e, bool list,
                           std::string& parser, std::string& value_type);

} // namespace skel
} // namespace zemro

#endif // SKEL_SIMPLE_TYPES_HXX
