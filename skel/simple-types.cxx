#include "simple-types.hxx"

#include <algorithm>
#include <map>

#include <xercesc/util/XMLString.hpp>
#include <xercesc/validators/schema/SchemaSymbols.hpp>

#include "runtime-prefix.hxx"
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
  static const std::string p = runtime_prefix;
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

// The simple type t restricts, when it is one.
const XSSimpleTypeDefinition* simple_base(const XSSimpleTypeDefinition* t) {
  xercesc::XSTypeDefinition* b =
      const_cast<XSSimpleTypeDefinition*>(t)->getBaseType();
  if (b == nullptr || b == t ||
      b->getTypeCategory() != xercesc::XSTypeDefinition::SIMPLE_TYPE)
    return nullptr;
  return static_cast<const XSSimpleTypeDefinition*>(b);
}

// The nearest built-in type on the way up the restriction chain.
const XSSimpleTypeDefinition*
builtin_ancestor(const XSSimpleTypeDefinition* t) {
  while (t != nullptr && !is_builtin(t))
    t = simple_base(t);
  return t;
}

// The enumeration facet's texts as the schema gives them.
std::vector<std::string> lexical_values(const XSSimpleTypeDefinition* t) {
  std::vector<std::string> r;
  if (t == nullptr)
    return r;
  xercesc::StringList* l =
      const_cast<XSSimpleTypeDefinition*>(t)->getLexicalEnumeration();
  for (XMLSize_t i = 0; l != nullptr && i < l->size(); ++i)
    r.push_back(xml_text(l->elementAt(i)));
  return r;
}

bool is_ws(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// s after the whitespace rule ws.
std::string apply_whitespace(const std::string& s, const std::string& ws) {
  if (ws == "preserve")
    return s;
  std::string r;
  bool space = false;
  for (char c : s) {
    if (!is_ws(c)) {
      if (space && !r.empty())
        r += ' ';
      space = false;
      r += c;
    } else if (ws == "replace") {
      r += ' ';
    } else {
      space = true;
    }
  }
  return r;
}

// The built-in types whose values are their texts once the whitespace rule
// is applied, so that an enumeration of them compares texts.
bool text_valued(const std::string& builtin) {
  static const char* const names[] = {
      "anySimpleType", "string",   "normalizedString",
      "token",         "language", "Name",
      "NCName",        "NMTOKEN",  "ID",
      "IDREF",         "ENTITY",   "anyURI",
      "QName",         "NOTATION"};
  for (const char* n : names) {
    if (builtin == n)
      return true;
  }
  return false;
}

} // namespace

bool is_enumeration(const XSSimpleTypeDefinition* t) {
  return t != nullptr && !is_builtin(t) &&
         const_cast<XSSimpleTypeDefinition*>(t)->getVariety() ==
             XSSimpleTypeDefinition::VARIETY_ATOMIC &&
         !lexical_values(t).empty() && builtin_ancestor(t) != nullptr;
}

const XSSimpleTypeDefinition*
enumeration_owner(const XSSimpleTypeDefinition* t) {
  for (const XSSimpleTypeDefinition* b = simple_base(t);
       is_enumeration(b) && lexical_values(b) == lexical_values(t);
       b = simple_base(b))
    t = b;
  return t;
}

enumeration_facts describe_enumeration(const XSSimpleTypeDefinition* t) {
  enumeration_facts r;
  const XSSimpleTypeDefinition* b = builtin_ancestor(t);
  if (b == nullptr)
    return r;
  std::string builtin = xml_text(b->getName());
  if (!text_valued(builtin))
    r.base_parser = "::xml_schema::" + builtins().at(builtin).parser;
  // The nearest whiteSpace facet on the way up, else the built-in's rule.
  r.whitespace = builtin == "string" || builtin == "anySimpleType" ? "preserve"
                 : builtin == "normalizedString"                   ? "replace"
                                                                   : "collapse";
  for (const XSSimpleTypeDefinition* s = t; s != nullptr && !is_builtin(s);
       s = simple_base(s)) {
    auto* m = const_cast<XSSimpleTypeDefinition*>(s);
    if ((m->getDefinedFacets() & XSSimpleTypeDefinition::FACET_WHITESPACE) !=
        0) {
      const XMLCh* v =
          m->getLexicalFacetValue(XSSimpleTypeDefinition::FACET_WHITESPACE);
      if (v != nullptr) {
        r.whitespace = xml_text(v);
        break;
      }
    }
  }
  if (!r.base_parser.empty())
    r.whitespace = "collapse";
  for (const std::string& v : lexical_values(t)) {
    std::string text = apply_whitespace(v, r.whitespace);
    if (std::find(r.values.begin(), r.values.end(), text) == r.values.end())
      r.values.push_back(text);
  }
  return r;
}

value_mapping map_simple_type(const XSSimpleTypeDefinition* t,
                              const enumeration_lookup& enumerations) {
  const value_mapping& string = builtins().at("string");
  if (t == nullptr)
    return qualified(string);
  if (is_builtin(t))
    return qualified(builtins().at(xml_text(t->getName())));

  auto* type = const_cast<XSSimpleTypeDefinition*>(t);
  switch (type->getVariety()) {
  case XSSimpleTypeDefinition::VARIETY_LIST: {
    XSSimpleTypeDefinition* item_type = type->getItemType();
    const XSSimpleTypeDefinition* item = builtin_ancestor(item_type);
    if (item == nullptr || item_type == nullptr ||
        item_type->getVariety() != XSSimpleTypeDefinition::VARIETY_ATOMIC)
      return qualified(string);
    value_mapping m = map_simple_type(item_type, enumerations);
    if (m.enumeration == nullptr) {
      std::string name = xml_text(item->getName());
      if (name == "NMTOKEN")
        return qualified(builtins().at("NMTOKENS"));
      if (name == "IDREF")
        return qualified(builtins().at("IDREFS"));
      if (name == "ENTITY")
        return qualified(builtins().at("ENTITIES"));
    }
    m.parser = "::xml_schema::list<" + m.parser + ">";
    m.value_type = "std::vector<" + m.value_type + ">";
    m.list = true;
    return m;
  }
  case XSSimpleTypeDefinition::VARIETY_UNION:
    return qualified(string);
  default: {
    if (enumerations && is_enumeration(t)) {
      const enumeration_type* e = enumerations(enumeration_owner(t));
      if (e != nullptr) {
        value_mapping m;
        m.parser =
            "::" + (e->cxx_namespace.empty() ? "" : e->cxx_namespace + "::") +
            e->parser;
        m.value_type =
            "::" + (e->cxx_namespace.empty() ? "" : e->cxx_namespace + "::") +
            e->name;
        m.enumeration = e;
        return m;
      }
    }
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
