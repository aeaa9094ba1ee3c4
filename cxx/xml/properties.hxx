#ifndef ZEMRO_CXX_XML_PROPERTIES_HXX
#define ZEMRO_CXX_XML_PROPERTIES_HXX

#include <string>

namespace zemro {
namespace cxx {
namespace xml {

// External schema locations for a parse; an empty string gives none.
template <typename C>
class properties {
public:
  properties() = default;

  const std::basic_string<C>& schema_location() const {
    return schema_location_;
  }

  const std::basic_string<C>& no_namespace_schema_location() const {
    return no_namespace_schema_location_;
  }

  // Adds one namespace and the location of its schema to the list.
  void schema_location(const std::basic_string<C>& ns,
                       const std::basic_string<C>& location) {
    if (!schema_location_.empty())
      schema_location_ += C(' ');
    schema_location_ += ns;
    schema_location_ += C(' ');
    schema_location_ += location;
  }

  // The location of the schema for elements in no namespace.
  void no_namespace_schema_location(const std::basic_string<C>& location) {
    no_namespace_schema_location_ = location;
  }

private:
  std::basic_string<C> schema_location_;
  std::basic_string<C> no_namespace_schema_location_;
};

} // namespace xml
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_XML_PROPERTIES_HXX
