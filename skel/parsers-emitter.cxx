/*
 * Writes the C++ text of the parsers classes for the roots a header holds. emit_parsers prints the
 * includes, then has write_parsers print one class per root. There slot_of first turns each type
 * the root reaches into a slot, and the forward declarations, setters, wiring in parse() and
 * private members are all printed from that one list. The slots keep the order of the root's
 * reached list, because the children of a reached type are indexes into it. The names of the root
 * and its reached types must be set before this runs.
 */
#include "parsers-emitter.hxx"

#include <cstddef>
#include <vector>

#include "code-printer.hxx"
#include "code-text.hxx"
#include "include-set.hxx"
#include "root-elements.hxx"
#include "runtime-prefix.hxx"

namespace zemro {
namespace skel {

namespace {

// The $...$ marks in these texts are filled from the code_vars given to print. This one leaves the
// class body open in its private part, where the alias goes; setters_head then starts the public
// part.
const char* const class_head =
    R"(template <template <typename, typename> class D =
              $rt$xerces::document>
class $name$ {
)";

// Going through D makes the type a dependent one, so it is resolved when the class template is
// instantiated and not where the class is defined.
const char* const later_alias =
    R"(// A type named through D, which needs only its declaration here.
template <typename _zemro_type>
using _zemro_later =
    typename $rt$deferred_type<_zemro_type, D>::type;

)";

const char* const setters_head = R"(public:
  // Your implementation of a type in place of its default; not owned, it
  // must outlive every parse.
)";

// Starts with a line break, so that a blank line parts each setter from what precedes it.
const char* const setter = R"(
// The $description$.
void $name$($interface$& p) {
  $member$.use(p);
}
)";

const char* const parse_head = R"(template <typename... _zemro_a>
$value$ parse(_zemro_a&&... a) {
)";

// Printed after the wiring, since the front starts to parse here. Returning the call's result
// directly also works when the value type is void, as C++ lets a void function return a void
// expression.
const char* const parse_tail = R"($doc$ doc($root$.get());
return doc.parse(std::forward<_zemro_a>(a)...);
)";

// The parser of one type that a root reaches, as its parsers object keeps
// it.
struct slot {
  // Points into the root's reached list and does not own it, so a slot is valid only while that
  // list stays in place.
  const reached_type* reached;
  std::string description; // for the comments and the missing one
  std::string interface;   // what the setter takes, and the children get
  std::string fallback;    // the default's class; empty: none
};

// The value type of an element of type e, as its parser yields it here.
std::string value_of(const element_type& e) {
  if (e.complex != nullptr)
    return e.complex->cxx_value_type;
  return e.simple() ? e.value_type : std::string("void");
}

// The complete skeleton of t with every value type spelt out.
std::string instantiation(const complex_type& t) {
  // The arguments are the type's own value, then one per element along the base chain, repeats
  // included. A void type whose chain holds an int element and a std::string one ends in "<void,
  // int, std::string>". The order must match the skeleton's template parameters.
  std::string r =
      qualified_name(t.cxx_namespace, t.name) + "<" + t.cxx_value_type;
  for (const complex_type* c : base_chain(t)) {
    for (const element_member& e : c->elements)
      r += ", " + value_of(e.type);
  }
  return r + ">";
}

// A type held in another header is named through D, so that the class
// needs it only declared: a header that includes this one (for a base
// type) may define it after it.
slot slot_of(const reached_type& r, const std::string& header) {
  // Three cases: a complex type, xs:anyType and a simple type. Only the first can lack a default,
  // namely when its value is not void.
  const std::string rt = runtime_prefix;
  const element_type& e = *r.type;
  slot s{&r, {}, {}, {}};
  if (e.complex != nullptr) {
    s.description = e.complex->description;
    s.interface = instantiation(*e.complex);
    if (e.complex->header != header)
      s.interface = "_zemro_later<" + s.interface + ">";
    // Copied after the wrapping above, so that both strings are equal and write_parsers can tell
    // by comparing them that the skeleton is its own default. Otherwise fallback stays empty,
    // which marks the slot as required.
    if (e.complex->cxx_value_type == "void")
      s.fallback = s.interface;
  } else if (e.any) {
    s.description = "type xs:anyType";
    s.interface = rt + "parser<void, char>";
    s.fallback = rt + "non_validating::any_content<char>";
  } else {
    if (builtin_type(e)) {
      // Cuts the first two characters of the parser's name, so "::a::b" reads as "a::b" in the
      // comment. The name must have at least two, or substr throws.
      s.description = "built-in types that " + e.parser.substr(2) + " reads";
      if (!e.schema_name.empty())
        s.description += ", such as " + e.schema_name;
    } else if (e.schema_name == "anonymous type") {
      // An anonymous type has no name to show, so the description names the element that holds it.
      s.description = "anonymous simple type of element '" + r.local + "'";
    } else {
      s.description = "simple type '" + e.schema_name + "'";
    }
    s.interface = rt + "parser<" + e.value_type + ", char>";
    s.fallback = e.parser;
  }
  return s;
}

// A name never holds "__" nor begins with '_', so this one is free.
std::string member(const slot& s) { return "_zemro_slot_" + s.reached->name; }

// Gives the {uri}local form that --root-element also takes: namespace "urn:a" and local name "b"
// give "{urn:a}b", and without a namespace just "b".
std::string shown(const global_element& g) {
  return g.ns.empty() ? g.local : "{" + g.ns + "}" + g.local;
}

// The declarations of the skeletons of other headers that slots name.
std::string declarations(const std::vector<slot>& slots,
                         const std::string& header) {
  code_printer p;
  for (const slot& s : slots) {
    const complex_type* t = s.reached->type->complex;
    // The same test by which slot_of wraps a type in _zemro_later. The result is thus empty
    // exactly when no slot uses the alias, and write_parsers relies on that to leave the alias
    // out.
    if (t == nullptr || t->header == header)
      continue;
    // One parameter for the type's value and one per element, so two elements give three. The
    // number must equal that of the arguments instantiation writes, or the generated code does not
    // compile.
    std::string parameters = "typename";
    for (std::size_t i = 0; i < t->element_count(); ++i)
      parameters += ", typename";
    code_vars v{{"parameters", parameters},
                {"name", t->name},
                {"ns", t->cxx_namespace}};
    if (!t->cxx_namespace.empty())
      p.print("namespace $ns$ {\n", v);
    p.print("template <$parameters$>\nclass $name$;\n", v);
    if (!t->cxx_namespace.empty())
      p.print("} // namespace $ns$\n", v);
  }
  return p.str();
}

void write_parsers(code_printer& p, const global_element& g,
                   const std::string& header) {
  std::vector<slot> slots;
  slots.reserve(g.reached.size());
  for (const reached_type& r : g.reached)
    slots.push_back(slot_of(r, header));
  const std::string declared = declarations(slots, header);
  const std::string value = value_of(g.type);
  // The first reached type must be that of the root element itself, as its slot is the parser
  // handed to the document front. The reached list must therefore not be empty.
  code_vars v{{"rt", runtime_prefix},
              {"name", g.parsers_name},
              {"ns", g.cxx_namespace},
              {"value", value},
              {"doc", qualified_name(g.cxx_namespace, g.front_name) + "<" +
                          value + ", D>"},
              {"root", member(slots.front())}};

  p.print("\n");
  if (!declared.empty()) {
    p.print("// Defined in the headers included above, or in one that "
            "includes this\n// header and defines them after it.\n");
    p.print_raw(declared + "\n");
  }
  if (!g.cxx_namespace.empty())
    p.print("namespace $ns$ {\n\n", v);
  p.comment(
      "The parsers of every type that a document of the root element " +
      shown(g) + " reaches, wired to one another: a default for each " +
      "(the value parser of a simple type, a skeleton that does nothing " +
      "for a complex one) unless you give your own implementation with " +
      "the setter that the type's name names. A complex type whose own " +
      "value is not void has no default: parse() fails, naming it, until " +
      "you give one. D is the binding's document, as for " + g.front_name +
      ".");
  p.print(class_head, v);
  p.indent();
  if (!declared.empty())
    p.print(later_alias, v);
  p.outdent();
  p.print(setters_head);
  p.indent();
  for (const slot& s : slots)
    p.print(setter, {{"description", s.description},
                     {"name", s.reached->name},
                     {"interface", s.interface},
                     {"member", member(s)}});
  p.print("\n");
  p.comment("Wires every parser, yours included, into the skeletons that "
            "take it and parses with the arguments of " +
            g.front_name + "<" + value +
            ", D>::parse(), returning what it returns.");
  p.print(parse_head, v);
  p.indent();
  // Wiring is part of each parse() call, so an implementation set between two parses is used by
  // the second. Simple types have no child parsers to take and are skipped.
  for (const slot& s : slots) {
    const complex_type* t = s.reached->type->complex;
    if (t == nullptr)
      continue;
    // Runs on across the whole base chain: with two elements in the base and one in the derived
    // type, the base takes children 0 and 1 and the derived type 2. The children must be listed in
    // that same order.
    std::size_t child = 0;
    for (const complex_type* c : base_chain(*t)) {
      for (const element_member& e : c->elements)
        p.print("$member$.get().$child$_parser($given$.get());\n",
                {{"member", member(s)},
                 {"child", e.name},
                 {"given", member(slots[s.reached->children[child++]])}});
    }
  }
  p.print(parse_tail, v);
  p.outdent();
  p.print("}\n");
  p.outdent();
  p.print("\nprivate:\n");
  p.indent();
  for (const slot& s : slots) {
    // The description and name become C++ string literals here because they are constructor
    // arguments in the output; the setters print the description unquoted, inside a comment.
    code_vars sv{{"rt", runtime_prefix},
                 {"interface", s.interface},
                 {"fallback", s.fallback},
                 {"member", member(s)},
                 {"description", string_literal(s.description)},
                 {"name", string_literal(s.reached->name)}};
    // No default gives a required slot, which carries the description and the name for its
    // message. A default equal to the interface needs one template argument, another class needs
    // two.
    if (s.fallback.empty())
      p.print("$rt$required_parser_slot<$interface$> "
              "$member${$description$, $name$};\n",
              sv);
    else if (s.fallback == s.interface)
      p.print("$rt$parser_slot<$interface$> $member$;\n", sv);
    else
      p.print("$rt$parser_slot<$interface$, $fallback$> $member$;\n", sv);
  }
  p.outdent();
  p.print("};\n");
  if (!g.cxx_namespace.empty())
    p.print("\n} // namespace $ns$\n", v);
}

} // namespace

std::string emit_parsers(const header_file& h,
                         const std::string& include_prefix) {
  // Returning before the heading and the includes keeps them out of a header that holds no root.
  if (h.roots.empty())
    return std::string();
  code_printer p;
  p.print("\n// The parsers objects: their defaults and the skeletons of the "
          "types they\n// reach.\n");
  // Standard headers come first, then the other needs, each group in its stored order. These
  // entries are printed as they stand, so they carry their own brackets or quotes, while the
  // generated headers below get quotes and the prefix.
  for (const std::string& i : h.parsers_needs) {
    if (standard_header(i))
      p.print("#include $i$\n", {{"i", i}});
  }
  p.print("\n");
  for (const std::string& i : h.parsers_needs) {
    if (!standard_header(i))
      p.print("#include $i$\n", {{"i", i}});
  }
  if (!h.parsers_includes.empty())
    p.print("\n");
  for (const std::string& other : h.parsers_includes)
    p.print("#include \"$i$\"\n", {{"i", include_prefix + other}});
  for (const global_element* g : h.roots)
    write_parsers(p, *g, h.name);
  return p.str();
}

} // namespace skel
} // namespace zemro
