#ifndef SKEL_SIMPLE_TYPES_HXX
#define SKEL_SIMPLE_TYPES_HXX

#include <string>

#include <xercesc/framework/psvi/XSSimpleTypeDefinition.hpp>

namespace zemro {
namespace skel {

// The value parser that reads a simple type and the C++ type of its value.
struct value_mapping {
  std::string parser;     // e.g. "::xml_schema::int_"
  std::string value_type; // e.g. "int"
};

// Built-in types map to their own parser; a type derived by restriction to
// its nearest built-in ancestor's; a list to the list parser of its item
// type where the runtime has one (NMTOKEN, IDREF, ENTITY), else to string;
// a union to string.
value_mapping map_simple_type(const xercesc::XSSimpleTypeDefinition* t);

} // namespace skel
} // namespace zemro

#endif // SKEL_SIMPLE_TYPES_HXX
