#ifndef ZEMRO_CXX_PARSER_XERCES_SCHEMA_SOURCES_HXX
#define ZEMRO_CXX_PARSER_XERCES_SCHEMA_SOURCES_HXX

#include <cxx/parser/xerces/entity-resolver.hxx>
#include <cxx/parser/xerces/properties.hxx>
#include <cxx/xml/string.hxx>
#include <cxx/xml/transcode.hxx>

namespace zemro {
namespace cxx {
namespace parser {
namespace xerces {

// Gives the resolver where the properties say schemas are found: the schema
// location map and the catalogs. False when a catalog cannot be read; that
// has been reported to the resolver's handler and nothing may load then.
template <typename C>
bool add_schema_sources(entity_resolver& resolver, const properties<C>& p) {
  for (const auto& m : p.schema_location_map()) {
    xml::string location(m.first);
    xml::string file(m.second);
    resolver.map_schema_location(location.c_str(), file.c_str());
  }
  for (const auto& c : p.catalogs()) {
    xml::string path(c);
    if (!resolver.add_catalog(xml::transcode<char>(path.c_str())))
      return false;
  }
  return true;
}

} // namespace xerces
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_XERCES_SCHEMA_SOURCES_HXX
