#ifndef HELLO_XML_SCHEMA_HXX
#define HELLO_XML_SCHEMA_HXX

#include <string>

#include <cxx/parser/parser.hxx>
#include <cxx/parser/xerces/document.hxx>

namespace xml_schema {

template <typename T>
class document;

// The SAX-bound document for a root parser without a value, expecting a
// root element of the given name in no namespace.
template <>
class document<void> : public zemro::cxx::parser::xerces::document<void, char> {
public:
  document(zemro::cxx::parser::parser<void, char>& root,
           const std::string& name)
      : zemro::cxx::parser::xerces::document<void, char>(root, name) {}
};

} // namespace xml_schema

#endif // HELLO_XML_SCHEMA_HXX
