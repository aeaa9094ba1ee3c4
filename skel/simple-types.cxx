/*
 * Turns simple types of the Xerces-C schema model into the parser names, C++ value types and
 * headers that generated code spells. The table in builtins() is the ground: other types are
 * resolved by walking up simple_base() until is_builtin() stops the walk. map_simple_type()
 * chooses the mapping, but for an enumeration or a checked type it returns only a pointer, with
 * parser and value type left empty. spell_enumeration_use() gives those two later, once the
 * generated names are known. describe_checks() and describe_enumeration() collect the facts such
 * generated types are made from.
 */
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
  // The bare name, to which qualified() and the describe functions add the xml_schema scope. Names
  // that would be C++ keywords end in an underscore, as in short_ and int_.
  std::string parser;
  std::string value_type;
  include_set value_includes;
};

// XML Schema's built-in types by local name.
const std::map<std::string, builtin>& builtins() {
  using value = std::pair<std::string, include_set>;
  // These shared values are copied into the table's rows, so they have to be initialised before
  // it.
  static const value s{"std::string", {"<string>"}};
  static const value strings{"std::vector<std::string>",
                             {"<string>", "<vector>"}};
  static const value octets{"std::vector<unsigned char>", {"<vector>"}};
  // A type of the runtime's own needs the header that declares it, whereas plain() below is for
  // fundamental types, which need none.
  auto runtime = [](const char* type) {
    return value{runtime_prefix + std::string(type), {value_parsers_header}};
  };
  auto plain = [](const char* type) { return value{type, {}}; };
  auto row = [](const char* parser, const value& v) {
    return builtin{parser, v.first, v.second};
  };
  // Built on the first call and kept for the life of the program, so callers may hold references
  // to its rows. A schema name without a row does not count as built-in for is_builtin(), and the
  // walk up the bases goes on past it. The integer types without a size share long long, so only
  // the parser tells them apart.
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
  // The list flag stays false even for NMTOKENS, IDREFS and ENTITIES: they have parsers of their
  // own and are not assembled from an item's parser. The enumeration pointer stays null.
  value_mapping m;
  m.parser = "::xml_schema::" + b.parser;
  m.value_type = b.value_type;
  m.value_includes = b.value_includes;
  m.parser_includes = {value_parsers_header};
  return m;
}

// Both tests are needed: a schema's own type may also be called token, and only the namespace
// tells it from the built-in one. t is dereferenced, so callers test for null first. A true result
// means that builtins().at() finds the name.
bool is_builtin(const XSSimpleTypeDefinition* t) {
  return xercesc::XMLString::equals(
             t->getNamespace(),
             xercesc::SchemaSymbols::fgURI_SCHEMAFORSCHEMA) &&
         builtins().count(xml_text(t->getName())) != 0;
}

// The simple type t restricts, when it is one.
const XSSimpleTypeDefinition* simple_base(const XSSimpleTypeDefinition* t) {
  // Xerces-C declares its getters non-const, hence the casts here and below; the model is only
  // read.
  xercesc::XSTypeDefinition* b =
      const_cast<XSSimpleTypeDefinition*>(t)->getBaseType();
  // A type that is its own base, or whose base is a complex type such as anyType, ends the chain.
  // Without this the loops that climb by simple_base() might not stop, and the downcast below
  // would be wrong.
  if (b == nullptr || b == t ||
      b->getTypeCategory() != xercesc::XSTypeDefinition::SIMPLE_TYPE)
    return nullptr;
  return static_cast<const XSSimpleTypeDefinition*>(b);
}

// The nearest built-in type on the way up the restriction chain.
const XSSimpleTypeDefinition*
builtin_ancestor(const XSSimpleTypeDefinition* t) {
  // A built-in type is its own ancestor. Null comes back for a null t and for a chain that ends
  // without meeting a row of the table.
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
  // The model gives a null list where there is no such facet, which reads here as no values.
  for (XMLSize_t i = 0; l != nullptr && i < l->size(); ++i)
    r.push_back(xml_text(l->elementAt(i)));
  return r;
}

// The four characters XML counts as white space. std::isspace would also take form feeds and
// vertical tabs and depends on the locale.
bool is_ws(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// s after the whitespace rule ws.
std::string apply_whitespace(const std::string& s, const std::string& ws) {
  // Any rule other than preserve and replace collapses. With two leading spaces, "  a \t b "
  // collapses to "a b", while replace keeps its length and only turns the tab into a space.
  if (ws == "preserve")
    return s;
  std::string r;
  bool space = false;
  for (char c : s) {
    if (!is_ws(c)) {
      // A run of white space is held back until a character follows it, so a trailing run is never
      // written, and the test for an empty r drops a leading one.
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
  // describe_enumeration() gives a type in this list no base parser; the values of other types
  // have to be parsed before they can be compared.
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

// The facets a checked parser's table holds beside patterns and
// enumerations, as the runtime's facet_kind names them.
struct table_facet {
  // One bit of the mask that getDefinedFacets() returns.
  XSSimpleTypeDefinition::FACET flag;
  const char* kind;
};

// own_facets() writes the facets in this order. The whitespace rule is not among them, since it
// travels in its own field of check_facts.
const table_facet table_facets[] = {
    {XSSimpleTypeDefinition::FACET_LENGTH, "length"},
    {XSSimpleTypeDefinition::FACET_MINLENGTH, "min_length"},
    {XSSimpleTypeDefinition::FACET_MAXLENGTH, "max_length"},
    {XSSimpleTypeDefinition::FACET_MININCLUSIVE, "min_inclusive"},
    {XSSimpleTypeDefinition::FACET_MAXINCLUSIVE, "max_inclusive"},
    {XSSimpleTypeDefinition::FACET_MINEXCLUSIVE, "min_exclusive"},
    {XSSimpleTypeDefinition::FACET_MAXEXCLUSIVE, "max_exclusive"},
    {XSSimpleTypeDefinition::FACET_TOTALDIGITS, "total_digits"},
    {XSSimpleTypeDefinition::FACET_FRACTIONDIGITS, "fraction_digits"},
};

// The value of t's facet f, inherited ones included; false where it has
// none.
bool facet_value(const XSSimpleTypeDefinition* t,
                 XSSimpleTypeDefinition::FACET f, std::string& value) {
  // A null type has no facets, so own_facets() may pass a null base and then keeps whatever t has.
  // value is written only when the result is true.
  if (t == nullptr)
    return false;
  auto* m = const_cast<XSSimpleTypeDefinition*>(t);
  if ((m->getDefinedFacets() & f) == 0)
    return false;
  const XMLCh* v = m->getLexicalFacetValue(f);
  if (v == nullptr)
    return false;
  value = xml_text(v);
  return true;
}

// t's whitespace rule: the model gives every type one.
std::string whitespace_of(const XSSimpleTypeDefinition* t) {
  std::string v;
  return facet_value(t, XSSimpleTypeDefinition::FACET_WHITESPACE, v)
             ? v
             : "collapse";
}

// The facets of t that its built-in base b does not have, or has with
// another value: b's parser checks b's own. The model gives each
// derivation step its own patterns, which are joined as alternatives,
// the base's step first; the other facets it gives as they hold for t.
std::vector<std::pair<std::string, std::string>>
own_facets(const XSSimpleTypeDefinition* t, const XSSimpleTypeDefinition* b) {
  std::vector<std::pair<std::string, std::string>> r;
  std::vector<std::string> steps;
  // The walk stops below the built-in type, whose own patterns are left to its parser.
  for (const XSSimpleTypeDefinition* s = t; s != nullptr && !is_builtin(s);
       s = simple_base(s)) {
    xercesc::StringList* l =
        const_cast<XSSimpleTypeDefinition*>(s)->getLexicalPattern();
    // In XML Schema the patterns of one step are alternatives, while those of different steps must
    // all match. So "a+" and "b+" in one step become the single entry "a+|b+", and a pattern on
    // its base stays a separate entry.
    std::string step;
    for (XMLSize_t i = 0; l != nullptr && i < l->size(); ++i)
      step += (i == 0 ? "" : "|") + xml_text(l->elementAt(i));
    // The size of the list is tested and not the joined text: an empty pattern is a real facet,
    // which admits only the empty string.
    if (l != nullptr && l->size() != 0)
      steps.push_back(step);
  }
  // The steps were collected from t upwards, so reading them backwards puts the base's first.
  for (auto i = steps.rbegin(); i != steps.rend(); ++i)
    r.emplace_back("pattern", *i);
  for (const table_facet& f : table_facets) {
    std::string v;
    std::string base;
    // Where the base has max_inclusive 127, a 127 on t is left out and a 100 is kept. The texts
    // are compared, not the numbers, so 0127 would be kept too.
    if (facet_value(t, f.flag, v) &&
        !(facet_value(b, f.flag, base) && base == v))
      r.emplace_back(f.kind, v);
  }
  for (const std::string& v : lexical_values(t))
    r.emplace_back("enumeration", v);
  return r;
}

// Gives "::" for the global namespace and "::ns::" for ns, so that a name put after it is found
// from inside any generated namespace.
std::string scope_of(const enumeration_type& e) {
  return "::" + (e.cxx_namespace.empty() ? "" : e.cxx_namespace + "::");
}

} // namespace

bool needs_checks(const XSSimpleTypeDefinition* t) {
  if (t == nullptr || is_builtin(t))
    return false;
  // A restriction of a list or a union keeps that variety, so it is caught here as well and does
  // not reach the facet tests.
  auto v = const_cast<XSSimpleTypeDefinition*>(t)->getVariety();
  if (v == XSSimpleTypeDefinition::VARIETY_LIST ||
      v == XSSimpleTypeDefinition::VARIETY_UNION)
    return true;
  const XSSimpleTypeDefinition* b = builtin_ancestor(t);
  // An enumeration is read by the parser of its enum, and without a built-in ancestor there is no
  // parser to build the checks on.
  if (is_enumeration(t) || b == nullptr)
    return false;
  // The whitespace rule is compared apart from the facets: a string restricted only by a
  // whiteSpace of collapse has no facet in the table, yet it must be read differently from string.
  return !own_facets(t, b).empty() || whitespace_of(t) != whitespace_of(b);
}

// t must not be null. For a list or a union base_parser stays empty, and for a list value_type
// does too, since the item's generated name may not be known yet; spell_part_value() builds it
// from the part.
check_facts describe_checks(const XSSimpleTypeDefinition* t) {
  check_facts r;
  auto* type = const_cast<XSSimpleTypeDefinition*>(t);
  const XSSimpleTypeDefinition* b = builtin_ancestor(t);
  r.whitespace = whitespace_of(t);
  r.facets = own_facets(t, b);
  switch (type->getVariety()) {
  case XSSimpleTypeDefinition::VARIETY_LIST:
    r.kind = check_kind::list;
    // XML Schema fixes the rule of a list to collapse, as white space is what separates its items.
    r.whitespace = "collapse";
    // A list gives exactly one part, and spell_part_value() takes the front one as the item.
    r.parts.push_back(type->getItemType());
    break;
  case XSSimpleTypeDefinition::VARIETY_UNION: {
    r.kind = check_kind::union_type;
    // The members may have different value types, so the value of a union is its text.
    r.value_type = "std::string";
    r.value_includes = {"<string>"};
    // A restriction of a union has its base's members.
    for (const XSSimpleTypeDefinition* s = t; s != nullptr && r.parts.empty();
         s = simple_base(s)) {
      xercesc::XSSimpleTypeDefinitionList* m =
          const_cast<XSSimpleTypeDefinition*>(s)->getMemberTypes();
      // The order of the members is kept because it matters in XML Schema: the first member that
      // accepts a text decides its type.
      for (XMLSize_t i = 0; m != nullptr && i < m->size(); ++i)
        r.parts.push_back(m->elementAt(i));
    }
    break;
  }
  default: {
    // at() does not throw here: b passed is_builtin(), so its name has a row, and so has string,
    // which stands in when there is no ancestor.
    const builtin& base = builtins().at(b == nullptr ? std::string("string")
                                                     : xml_text(b->getName()));
    r.kind = check_kind::restriction;
    r.base_parser = "::xml_schema::" + base.parser;
    r.value_type = base.value_type;
    r.value_includes = base.value_includes;
    break;
  }
  }
  return r;
}

// A part without a generated type already carries its final spelling. For the others this may be
// called only after the naming pass, because it reads the names from the type.
std::string spell_part_parser(const value_part& p) {
  return p.type == nullptr ? p.parser : scope_of(*p.type) + p.type->parser;
}

std::string spell_part_value(const value_part& p) {
  if (p.type == nullptr)
    return p.value_type;
  // No check means a plain enumeration, whose value is the enum itself.
  if (p.type->check == check_kind::none)
    return scope_of(*p.type) + p.type->name;
  // The item may be generated too, so its value is spelt by the same function: a list of the enum
  // ns::color gives a std::vector of ::ns::color.
  if (p.type->check == check_kind::list)
    return "std::vector<" + spell_part_value(p.type->parts.front()) + ">";
  return p.type->value_type;
}

include_set checked_parser_includes(const enumeration_type& e) {
  include_set r{"<cxx/parser/validating/restriction.hxx>",
                value_parsers_header};
  if (e.check == check_kind::union_type)
    r.insert("<cxx/parser/validating/union-of.hxx>");
  // The class of a checked part needs its own headers as well: a list whose items are a checked
  // union gets the union header this way, though the list itself does not ask for it.
  for (const value_part& p : e.parts) {
    if (p.type != nullptr && p.type->check != check_kind::none) {
      include_set i = checked_parser_includes(*p.type);
      r.insert(i.begin(), i.end());
    }
  }
  return r;
}

void spell_enumeration_use(const enumeration_type& e, bool list,
                           std::string& parser, std::string& value_type) {
  // A checked type knows by its kind whether it is a list, so the list argument counts only for
  // plain enumerations.
  if (e.check != check_kind::none) {
    value_part self;
    self.type = &e;
    parser = spell_part_parser(self);
    value_type = spell_part_value(self);
    return;
  }
  std::string scope = scope_of(e);
  parser = scope + e.parser;
  value_type = scope + e.name;
  if (list) {
    parser = "::xml_schema::list<" + parser + ">";
    value_type = "std::vector<" + value_type + ">";
  }
}

// Lists with enumeration facets are left out by the variety test. The ancestor is required because
// describe_enumeration() takes the base parser and the default whitespace rule from it.
bool is_enumeration(const XSSimpleTypeDefinition* t) {
  return t != nullptr && !is_builtin(t) &&
         const_cast<XSSimpleTypeDefinition*>(t)->getVariety() ==
             XSSimpleTypeDefinition::VARIETY_ATOMIC &&
         !lexical_values(t).empty() && builtin_ancestor(t) != nullptr;
}

const XSSimpleTypeDefinition*
enumeration_owner(const XSSimpleTypeDefinition* t) {
  // If A lists on and off, and B restricts A without changing the values, B's owner is A; a C that
  // keeps only on owns itself. The lists are compared in order. t must not be null.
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
  // An enumeration of int gets the parser int_ here, while one of token leaves base_parser empty,
  // which marks the text as the value.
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
  // The built-in types outside text_valued() have their whitespace rule fixed to collapse by XML
  // Schema, so whatever the walk found is overridden.
  if (!r.base_parser.empty())
    r.whitespace = "collapse";
  for (const std::string& v : lexical_values(t)) {
    // Values are compared after the whitespace rule, so under collapse "a b" and "a  b" become one
    // value. The first occurrence keeps its place, which leaves the values in schema order.
    std::string text = apply_whitespace(v, r.whitespace);
    if (std::find(r.values.begin(), r.values.end(), text) == r.values.end())
      r.values.push_back(text);
  }
  return r;
}

value_mapping map_simple_type(const XSSimpleTypeDefinition* t,
                              const enumeration_lookup& enumerations,
                              const enumeration_lookup& checked) {
  const builtin& string = builtins().at("string");
  if (t == nullptr)
    return qualified(string);
  // Built-in types go before the variety switch: NMTOKENS is a list by variety but has its own
  // parser.
  if (is_builtin(t))
    return qualified(builtins().at(xml_text(t->getName())));
  if (checked && needs_checks(t)) {
    // A null answer from the lookup falls through to the unchecked mapping. On success parser and
    // value_type stay empty for the naming pass to fill.
    if (const enumeration_type* e = checked(t)) {
      value_mapping m;
      m.enumeration = e;
      m.list = e->check == check_kind::list;
      m.value_includes = e->value_includes;
      m.parser_includes = checked_parser_includes(*e);
      return m;
    }
  }

  auto* type = const_cast<XSSimpleTypeDefinition*>(t);
  switch (type->getVariety()) {
  case XSSimpleTypeDefinition::VARIETY_LIST: {
    XSSimpleTypeDefinition* item_type = type->getItemType();
    const XSSimpleTypeDefinition* item = builtin_ancestor(item_type);
    // Items that are unions or have no built-in ancestor have no list parser here, so the whole
    // list is kept as text.
    if (item == nullptr || item_type == nullptr ||
        item_type->getVariety() != XSSimpleTypeDefinition::VARIETY_ATOMIC)
      return qualified(string);
    // The checked lookup is not passed on, so an item type restricted by facets is read by its
    // built-in ancestor's parser.
    value_mapping m = map_simple_type(item_type, enumerations);
    if (m.enumeration == nullptr) {
      // This is the ancestor's name, so a list of a type restricted from NMTOKEN is also read as
      // NMTOKENS.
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
    // The mapping of an enumeration comes back without parser headers, but the list parser around
    // it needs this one.
    m.parser_includes = {value_parsers_header};
    m.list = true;
    return m;
  }
  case XSSimpleTypeDefinition::VARIETY_UNION:
    return qualified(string);
  default: {
    if (enumerations && is_enumeration(t)) {
      // Asking for the owner makes restrictions that keep their base's values share one enum. A
      // null answer leaves the type to its built-in ancestor.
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
