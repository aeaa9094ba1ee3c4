#include "include-set.hxx"

#include "runtime-prefix.hxx"

namespace zemro {
namespace skel {

bool standard_header(const std::string& include) {
  return include.find('/') == std::string::npos;
}

include_set mapped_type_includes(const std::string& cxx_type) {
  include_set r;
  if (cxx_type.find("std::string") != std::string::npos)
    r.insert("<string>");
  if (cxx_type.find("std::vector") != std::string::npos)
    r.insert("<vector>");
  if (cxx_type.find(runtime_prefix) != std::string::npos)
    r.insert(value_parsers_header);
  return r;
}

include_set mapped_parser_includes(const std::string& parser) {
  if (parser.compare(0, 14, "::xml_schema::") == 0)
    return {value_parsers_header};
  return {};
}

} // namespace skel
} // namespace zemro
