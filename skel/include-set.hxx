#ifndef SKEL_INCLUDE_SET_HXX
#define SKEL_INCLUDE_SET_HXX

#include <set>
#include <string>

namespace zemro {
namespace skel {

// Headers as a generated file includes them: "<string>",
// "<cxx/parser/parser.hxx>"; a std::set writes them in a fixed order.
using include_set = std::set<std::string>;

// The runtime's header that declares its value parsers (::xml_schema::*)
// and the value types they yield.
inline constexpr char value_parsers_header[] =
    "<cxx/parser/non-validating/xml-schema.hxx>";

// A standard library header, which has no folder, as opposed to the
// runtime's.
bool standard_header(const std::string& include);

// The headers that a C++ type of a type map needs, which the map's line
// need not name: <string> where it names std::string, <vector> where it
// names std::vector, the value parsers' header where it names a value
// type of the runtime's. A type map gives a type only as its text.
include_set mapped_type_includes(const std::string& cxx_type);

// The headers that a value parser of a type map needs: the value parsers'
// header for one of the runtime's own.
include_set mapped_parser_includes(const std::string& parser);

} // namespace skel
} // namespace zemro

#endif // SKEL_INCLUDE_SET_HXX
