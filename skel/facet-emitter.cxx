/*
 * Builds the C++ text of the value parser class of a checked type. emit_checked fills one set of
 * variables from the type, with base_of choosing the base class by e.check, and then prints the
 * guard, a comment, the class head and an ending, in that order. The head stops inside the call to
 * the restriction's constructor, so what is printed next must close that call, either at once or
 * after naming the facet table.
 */
#include "facet-emitter.hxx"

#include <cstddef>

#include "code-printer.hxx"
#include "code-text.hxx"
#include "enumeration-emitter.hxx"
#include "runtime-prefix.hxx"
#include "simple-types.hxx"

namespace zemro {
namespace skel {

namespace {

const char* const head = R"(class $parser$
    : public $rt$validating::restriction<$base$> {
public:
  $parser$()
      : restriction($schema_name$,
                    $rt$non_validating::whitespace::$whitespace$)";

const char* const table_head = R"(

private:
  static constexpr $rt$validating::facet _zemro_facets[] = {)";

// The parser the restriction reads with: the built-in base's, a list of
// the item type's, a union of the members'.
std::string base_of(const enumeration_type& e) {
  // A check other than restriction or list ends up as a union. Parts A and B give union_of<A, B>;
  // the order of e.parts is kept because the first member that reads a text wins.
  if (e.check == check_kind::restriction)
    return e.base_parser;
  if (e.check == check_kind::list)
    return "::xml_schema::list<" + spell_part_parser(e.parts.front()) + ">";
  std::string r = runtime_prefix + std::string("validating::union_of<");
  for (std::size_t i = 0; i < e.parts.size(); ++i)
    r += (i == 0 ? "" : ", ") + spell_part_parser(e.parts[i]);
  return r + ">";
}

std::string described(const enumeration_type& e) {
  switch (e.check) {
  case check_kind::list:
    return "a list of items, each read by " +
           spell_part_parser(e.parts.front()).substr(2);
  case check_kind::union_type:
    return "a text the first of its member types' parsers reads";
  default:
    return "a text " + e.base_parser.substr(2) + " reads";
  }
}

} // namespace

std::string emit_checked(const enumeration_type& e) {
  // The 10 characters cut off are "ZEMRO_ENUM"; the rest, which tells names apart, follows the new
  // prefix, so an enumeration's block and a checked type's cannot shut each other out.
  std::string guard = "ZEMRO_CHECKED" + enumeration_guard(e).substr(10);
  const code_vars v{{"rt", runtime_prefix},
                    {"guard", guard},
                    {"parser", e.parser},
                    {"base", base_of(e)},
                    {"schema_name", string_literal(e.schema_name)},
                    {"whitespace", e.whitespace}};
  code_printer p;
  p.print("\n#ifndef $guard$\n#define $guard$\n\n", v);
  p.comment("Reads a value of " + e.schema_name + ": " + described(e) +
            (e.facets.empty() ? "" : ", within the type's facets") +
            "; any other text throws invalid_value (facet_violation for a "
            "facet's).");
  p.print(head, v);
  // Without facets no table is written, since C++ has no arrays of zero length; the constructor
  // then passes the schema name and the whitespace rule alone.
  if (e.facets.empty()) {
    p.print(") {}\n};\n", v);
  } else {
    p.print(",\n                    _zemro_facets) {}", v);
    p.print(table_head, v);
    for (std::size_t i = 0; i < e.facets.size(); ++i)
      p.print(i == 0 ? "\n      {$rt$validating::facet_kind::$k$, $text$}"
                     : ",\n      {$rt$validating::facet_kind::$k$, $text$}",
              {{"rt", runtime_prefix},
               {"k", e.facets[i].first},
               {"text", string_literal(e.facets[i].second)}});
    p.print("};\n};\n");
  }
  p.print("\n#endif // $guard$\n", v);
  return p.str();
}

} // namespace skel
} // namespace zemro
