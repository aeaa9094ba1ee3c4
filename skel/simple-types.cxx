#include "simple-types.hxx"

#include <map>

#include <xercesc/util/XMLString.hpp>
#include <xercesc/validators/schema/SchemaSymbols.hpp>

#include "xml-text.hxx"

namespace zemro {
namespace skel {

namespace {

using xercesc::XSSimpleTypeDefinition;

// XML Schema's built-in types by local name: the xml_schema name of the
// parser and its value type.
const std::map<std::string, value_mapping>& builtins() {
  static const std::string s = "std::string";
  static const std::string strings = "std::vector<std::string>";
  static const std::string octets = "std::vector<unsigned char>";
  static const std::string p = "zemro::cxx::parser::";
  static const std::map<std::string, value_mapping> table = {
      {"anySimpleType", {"string", s}},
      {"string", {"string", s}},
      {"normalizedString", {"normalized_string", s}},
      {"token", {"token", s}},
      {"language", {"language", s}},
      {"Name", {"name", s}},
      {"NCName", {"ncname", s}},
      {"NMTOKEN", {"nmtoken", s}},
      {"ID", {"id", s}},
      {"IDREF", {"idref", s}},
      {"ENTITY", {"entity", s}},
      {"anyURI", {"any_uri", s}},
      {"boolean", {"boolean", "bool"}},
      {"byte", {"byte", "signed char"}},
      {"unsignedByte", {"unsigned_byte", "unsigned char"}},
      {"short", {"short_", "short"}},
      {"unsignedShort", {"unsigned_short", "unsigned short"}},
      {"int", {"int_", "int"}},
      {"unsignedInt", {"unsigned_int", "unsigned int"}},
      {"long", {"long_", "long long"}},
      {"unsignedLong", {"unsigned_long", "unsigned long long"}},
      {"integer", {"integer", "long long"}},
      {"nonPositiveInteger", {"non_positive_integer", "long long"}},
      {"negativeInteger", {"negative_integer", "long long"}},
      {"nonNegativeInteger", {"non_negative_integer", "long long"}},
      {"positiveInteger", {"positive_integer", "long long"}},
      {"decimal", {"decimal", p + "decimal"}},
      {"float", {"float_", "float"}},
      {"double", {"double_", "double"}},
      {"date", {"date", p + "date"}},
      {"time", {"time", p + "time"}},
      {"dateTime", {"date_time", p + "date_time"}},
      {"gYearMonth", {"g_year_month", p + "g_year_month"}},
      {"gYear", {"g_year", p + "g_year"}},
      {"gMonthDay", {"g_month_day", p + "g_month_day"}},
      {"gDay", {"g_day", p + "g_day"}},
      {"gMonth", {"g_month", p + "g_month"}},
      {"duration", {"duration", p + "duration"}},
      {"QName", {"qname", p + "qname<char>"}},
      {"NOTATION", {"notation", p + "qname<char>"}},
      {"NMTOKENS", {"nmtokens", strings}},
      {"IDREFS", {"idrefs", strings}},
      {"ENTITIES", {"entities", strings}},
      {"hexBinary", {"hex_binary", octets}},
      {"base64Binary", {"base64_binary", octets}},
  };
  return table;
}

value_mapping qualified(const value_mapping& m) {
  return {"::xml_schema::" + m.parser, m.value_type};
}

bool is_builtin(const XSSimpleTypeDefinition* t) {
  return xercesc::XMLString::equals(
             t->getNamespace(),
             xercesc::SchemaSymbols::fgURI_SCHEMAFORSCHEMA) &&
         builtins().count(xml_text(t->getName())) != 0;
}

// The nearest built-in type on the way up the restriction chain.
const XSSimpleTypeDefinition*
builtin_ancestor(const XSSimpleTypeDefinition* t) {
  while (t != nullptr && !is_builtin(t)) {
    xercesc::XSTypeDefinition* b =
        const_cast<XSSimpleTypeDefinition*>(t)->getBaseType();
    if (b == nullptr || b == t ||
        b->getTypeCategory() != xercesc::XSTypeDefinition::SIMPLE_TYPE)
      return nullptr;
    t = static_cast<const XSSimpleTypeDefinition*>(b);
  }
  return t;
}

} // namespace

value_mapping map_simple_type(const XSSimpleTypeDefinition* t) {
  const value_mapping& string = builtins().at("string");
  if (t == nullptr)
    return qualified(string);
  if (is_builtin(t))
    return qualified(builtins().at(xml_text(t->getName())));

  auto* type = const_cast<XSSimpleTypeDefinition*>(t);
  switch (type->getVariety()) {
  case XSSimpleTypeDefinition::VARIETY_LIST: {
    const XSSimpleTypeDefinition* item = builtin_ancestor(type->getItemType());
    if (item == nullptr)
      return qualified(string);
    std::string name = xml_text(item->getName());
    if (name == "NMTOKEN")
      return qualified(builtins().at("NMTOKENS"));
    if (name == "IDREF")
      return qualified(builtins().at("IDREFS"));
    if (name == "ENTITY")
      return qualified(builtins().at("ENTITIES"));
    return qualified(string);
  }
  case XSSimpleTypeDefinition::VARIETY_UNION:
    return qualified(string);
  default: {
    const XSSimpleTypeDefinition* b = builtin_ancestor(t);
    // A restriction of a list type is a list.
    if (b != nullptr && b != t &&
        builtins().at(xml_text(b->getName())).value_type ==
            "std::vector<std::string>")
      return qualified(builtins().at(xml_text(b->getName())));
    return qualified(b == nullptr ? string
                                  : builtins().at(xml_text(b->getName())));
  }
  }
}

} // namespace skel
} // namespace zemro
