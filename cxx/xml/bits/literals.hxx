#ifndef ZEMRO_CXX_XML_BITS_LITERALS_HXX
#define ZEMRO_CXX_XML_BITS_LITERALS_HXX

namespace zemro {
namespace cxx {
namespace xml {
namespace bits {

// Fixed names of the XML namespaces and of the XML Schema instance
// attributes, as NUL-terminated strings of the application's character type.
template <typename C>
const C* xmlns_namespace();

template <typename C>
const C* xsi_namespace();

// The name of the default namespace declaration attribute.
template <typename C>
const C* xmlns();

template <typename C>
const C* type();

template <typename C>
const C* nil();

template <typename C>
const C* schema_location();

template <typename C>
const C* no_namespace_schema_location();

template <>
inline const char* xmlns_namespace<char>() {
  return "http://www.w3.org/2000/xmlns/";
}

template <>
inline const char* xsi_namespace<char>() {
  return "http://www.w3.org/2001/XMLSchema-instance";
}

template <>
inline const char* xmlns<char>() {
  return "xmlns";
}

template <>
inline const char* type<char>() {
  return "type";
}

template <>
inline const char* nil<char>() {
  return "nil";
}

template <>
inline const char* schema_location<char>() {
  return "schemaLocation";
}

template <>
inline const char* no_namespace_schema_location<char>() {
  return "noNamespaceSchemaLocation";
}

} // namespace bits
} // namespace xml
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_XML_BITS_LITERALS_HXX
