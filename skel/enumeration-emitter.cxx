/*
 * Writes an enumeration as an enum class, a parser class with a table of its texts, and an
 * operator<< that prints them, all inside one include guard. The raw strings are the fixed parts,
 * cut where emit_enumeration() inserts a loop's output or an optional line, so they have to be
 * printed in the order in which they stand. Enumerations with a check are handed to emit_checked()
 * instead.
 */
#include "enumeration-emitter.hxx"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "code-printer.hxx"
#include "code-text.hxx"
#include "facet-emitter.hxx"
#include "runtime-prefix.hxx"

namespace zemro {
namespace skel {

namespace {

const char* const parser_head = R"(class $parser$
    : public $rt$non_validating::$base$<$q$, $by$char> {
public:
  $parser$()
      : $base$($schema_name$,
)";

const char* const parser_texts = R"(            _zemro_values) {}

  // The text of v, as the schema gives it.
  static const char* to_string($q$ v) {
    switch (v) {
)";

// The return after the switch serves a value cast to the enum that is none of its enumerators.
const char* const parser_table = R"(    }
    return "";
  }

private:
  static constexpr $rt$non_validating::enumerator<$q$, char>
      _zemro_values[] = {)";

const char* const writer = R"(};
};

// Writes v as its text in the schema.
inline std::ostream& operator<<(std::ostream& o, $q$ v) {
  return o << $scope$$parser$::to_string(v);
}

#endif // $guard$
)";

} // namespace

// Each part is preceded by its length, so different names cannot run together: ab::c gives
// ZEMRO_ENUM_2ab_1c, while a::b_c and a_b::c end in _1a_3b_c and _3a_b_1c.
std::string enumeration_guard(const enumeration_type& e) {
  std::string g = "ZEMRO_ENUM";
  std::string q =
      e.cxx_namespace.empty() ? e.name : e.cxx_namespace + "::" + e.name;
  for (std::size_t from = 0;;) {
    std::size_t sep = q.find("::", from);
    std::string part = q.substr(from, sep - from);
    g += "_" + std::to_string(part.size()) + part;
    if (sep == std::string::npos)
      break;
    from = sep + 2;
  }
  return g;
}

std::string emit_enumeration(const enumeration_type& e) {
  if (e.check != check_kind::none)
    return emit_checked(e);
  const std::string scope =
      e.cxx_namespace.empty() ? "::" : "::" + e.cxx_namespace + "::";
  // A base parser selects comparison by value: it becomes a template argument of another runtime
  // base, the whitespace argument is left out, and the table keeps the schema's order.
  const bool by_value = !e.base_parser.empty();
  const code_vars v{{"rt", runtime_prefix},
                    {"guard", enumeration_guard(e)},
                    {"name", e.name},
                    {"parser", e.parser},
                    {"scope", scope},
                    {"q", scope + e.name},
                    {"base", by_value ? "value_enumeration" : "enumeration"},
                    {"by", by_value ? e.base_parser + ", " : ""},
                    {"schema_name", string_literal(e.schema_name)},
                    {"whitespace", e.whitespace}};
  code_printer p;
  p.print("\n#ifndef $guard$\n#define $guard$\n\n", v);
  p.comment("The values of the enumeration " + e.schema_name + ".");
  p.print("enum class $name$ {", v);
  for (std::size_t i = 0; i < e.enumerators.size(); ++i)
    p.print(i == 0 ? "\n  $e$" : ",\n  $e$", {{"e", e.enumerators[i]}});
  p.print("\n};\n\n");

  p.comment("Reads a value of " + e.schema_name +
            (by_value
                 ? ": a text whose value, as " + e.base_parser.substr(2) +
                       " reads it, is one of the enumeration's"
                 : ": one of the enumeration's texts, whitespace " +
                       std::string(e.whitespace == "preserve"  ? "preserved"
                                   : e.whitespace == "replace" ? "replaced"
                                                               : "collapsed")) +
            "; any other text throws invalid_value.");
  p.print(parser_head, v);
  if (!by_value)
    p.print("            $rt$non_validating::whitespace::$whitespace$,\n", v);
  p.print(parser_texts, v);
  // enumerators and values are parallel, so index i must give an enumerator and its own text. v is
  // not passed to these calls, so q is given anew.
  for (std::size_t i = 0; i < e.enumerators.size(); ++i)
    p.print("    case $q$::$e$:\n      return $text$;\n",
            {{"q", scope + e.name},
             {"e", e.enumerators[i]},
             {"text", string_literal(e.values[i])}});
  p.print(parser_table, v);
  // By text for the lookup, which only a text compare needs.
  std::vector<std::size_t> order(e.values.size());
  // Indexes are sorted rather than the texts, which keeps each text with its enumerator: the
  // values "b", "a" give the order 1, 0.
  for (std::size_t i = 0; i < order.size(); ++i)
    order[i] = i;
  if (!by_value)
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
      return e.values[a] < e.values[b];
    });
  for (std::size_t i = 0; i < order.size(); ++i)
    p.print(i == 0 ? "\n          {$text$, $q$::$e$}"
                   : ",\n          {$text$, $q$::$e$}",
            {{"q", scope + e.name},
             {"e", e.enumerators[order[i]]},
             {"text", string_literal(e.values[order[i]])}});
  p.print(writer, v);
  return p.str();
}

} // namespace skel
} // namespace zemro
