#include "simple-types.hxx"

#include <algorithm>
#include <map>

#include <xercesc/util/XMLString.hpp>
#include <xercesc/validators/schema/SchemaSymbols.hpp>

#include "include-set.hxx"
#include "runtime-prefix.hxx"
#include "xml-text.hxx"

namespace zemro {
namespace skel {

namespace {

using xercesc::XSSimpleTypeDefinition;

// A built-in type's value parser, its xml_schema name, and the C++ type
// of its values with the headers that declare that type.
struct builtin {
  std::string parser;
  std::string value_type;
  include_set value_includes;
};

// XML Schema's built-in types by local name.
const std::map<std::string, builtin>& builtins() {
  using value = std::pair<std::string, include_set>;
  static const value s{"std::string", {"<string>"}};
  static const value strings{"std::vector<std::string>",
                             {"<string>", "<vector>"}};
  static const value octets{"std::vector<unsigned char>", {"<vector>"}};
  auto runtime = [](const char* type) {
    return value{runtime_prefix + std::string(type), {value_parsers_header}};
  };
  auto plain = [](const char* type) { return value{type, {}}; };
  auto row = [](const char* parser, const value& v) {
    return builtin{parser, v.first, v.second};
  };
  static const std::map<std::string, builtin> table = {
      {"anySimpleType", row("string", s)},
      {"string", row("string", s)},
      {"normalizedString", row("normalized_string", s)},
      {"token", row("token", s)},
      {"language", row("language", s)},
      {"Name", row("name", s)},
      {"NCName", row("ncname", s)},
      {"NMTOKEN", row("nmtoken", s)},
      {"ID", row("id", s)},
      {"IDREF", row("idref", s)},
      {"ENTITY", row("entity", s)},
      {"anyURI", row("any_uri", s)},
      {"boolean", row("boolean", plain("bool"))},
      {"byte", row("byte", plain("signed char"))},
      {"unsignedByte", row("unsigned_byte", plain("unsigned char"))},
      {"short", row("short_", plain("short"))},
      {"unsignedShort", row("unsigned_short", plain("unsigned short"))},
      {"int", row("int_", plain("int"))},
      {"unsignedInt", row("unsigned_int", plain("unsigned int"))},
      {"long", row("long_", plain("long long"))},
      {"unsignedLong", row("unsigned_long", plain("unsigned long long"))},
      {"integer", row("integer", plain("long long"))},
      {"nonPositiveInteger", row("non_positive_integer", plain("long long"))},
      {"negativeInteger", row("negative_integer", plain("long long"))},
      {"nonNegativeInteger", row("non_negative_integer", plain("long long"))},
      {"positiveInteger", row("positive_integer", plain("long long"))},
      {"decimal", row("decimal", runtime("decimal"))},
      {"float", row("float_", plain("float"))},
      {"double", row("double_", plain("double"))},
      {"date", row("date", runtime("date"))},
      {"time", row("time", runtime("time"))},
      {"dateTime", row("date_time", runtime("date_time"))},
      {"gYearMonth", row("g_year_month", runtime("g_year_month"))},
      {"gYear", row("g_year", runtime("g_year"))},
      {"gMonthDay", row("g_month_day", runtime("g_month_day"))},
      {"gDay", row("g_day", runtime("g_day"))},
      {"gMonth", row("g_month", runtime("g_month"))},
      {"duration", row("duration", runtime("duration"))},
      {"QName", row("qname", runtime("qname<char>"))},
      {"NOTATION", row("notation", runtime("qname<char>"))},
      {"NMTOKENS", row("nmtokens", strings)},
      {"IDREFS", row("idrefs", strings)},
      {"ENTITIES", row("entities", strings)},
      {"hexBinary", row("hex_binary", octets)},
      {"base64Binary", row("base64_binary", octets)},
  };
  return table;
}

// The mapping of a built-in type: its parser, which the runtime's value
// parsers' header declares, and its value type.
value_mapping qualified(const builtin& b) {
  value_mapping m;
  m.parser = "::xml_schema::" + b.parser;
  m.value_type = b.value_type;
  m.value_includes = b.value_includes;
  m.parser_includes = {value_parsers_header};
  return m;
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

void spell_enumeration_use(const enumeration_type& e, bool list,
                           std::string& parser, std::string& value_type) {
  std::string scope =
      "::" + (e.cxx_namespace.empty() ? "" : e.cxx_namespace + "::");
  parser = scope + e.parser;
  value_type = scope + e.name;
  if (list) {
    parser = "::xml_schema::list<" + parser + ">";
    value_type = "std::vector<" + value_type + ">";
  }
}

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
  const builtin& string = builtins().at("string");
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
    // An enumeration's are spelt once the naming pass names its enum.
    if (m.enumeration == nullptr) {
      m.parser = "::xml_schema::list<" + m.parser + ">";
      m.value_type = "std::vector<" + m.value_type + ">";
    }
    m.value_includes.insert("<vector>");
    m.parser_includes = {value_parsers_header};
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
