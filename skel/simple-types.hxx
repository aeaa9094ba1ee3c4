#ifndef SKEL_SIMPLE_TYPES_HXX
#define SKEL_SIMPLE_TYPES_HXX

#include <functional>
#include <string>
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
value_mapping map_simple_type(const xercesc::XSSimpleTypeDefinition* t,
                              const enumeration_lookup& enumerations = {});

// The parser and the value type of a use of the enumeration e, or of a
// list of its values: "::ns::mode_parser" and "::ns::mode".
void spell_enumeration_use(const enumeration_type& e, bool list,
                           std::string& parser, std::string& value_type);

} // namespace skel
} // namespace zemro

#endif // SKEL_SIMPLE_TYPES_HXX
