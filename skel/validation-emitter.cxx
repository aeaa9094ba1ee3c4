/*
 * Writes, as C++ source text, the constant tables and registration objects that the runtime's
 * validating parsers work from. Small helpers format one kind of table, and the larger ones append
 * to a shared string, out, in such an order that a table stands above the structure that points to
 * it. A type's text is built from the bottom up: its children as an automaton or an all group,
 * identity tables, attributes, the _model that joins them and, for a named type, its entry. An
 * absent automaton, group or attribute set is written as nullptr. The table names are fixed, so a
 * type's tables need a scope of their own.
 */
#include "validation-emitter.hxx"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <tuple>
#include <vector>

#include "code-text.hxx"
#include "counter-emitter.hxx"
#include "identity-emitter.hxx"
#include "runtime-prefix.hxx"

namespace zemro {
namespace skel {

namespace {

const std::string zp = runtime_prefix;
// Built from zp, so it must stay below it: objects at namespace scope in one source file are
// initialized in the order they are defined.
const std::string v_ = zp + "validating::";

// "{a, b, c}" over items, wrapped to lines of at most 80 columns.
std::string braced(const std::vector<std::string>& items) {
  std::string r = "{\n    ";
  std::size_t column = 4;
  bool first = true;
  for (const std::string& i : items) {
    std::string piece = (first ? "" : ", ") + i;
    // The limit of 78 leaves room for the closing brace and the semicolon that table() adds, which
    // makes 80. The first item is never wrapped, and an item too wide for a line gets one to
    // itself and runs over.
    if (!first && column + piece.size() > 78) {
      r += ",\n    ";
      piece = i;
      column = 4;
    }
    r += piece;
    column += piece.size();
    first = false;
  }
  return r + "}";
}

std::string text(const std::string& s) {
  // The length is that of s itself, not of its literal, where escapes may take more characters.
  return string_literal(s) + ", " + std::to_string(s.size());
}

std::string table(const std::string& type, const std::string& name,
                  const std::vector<std::string>& items) {
  // inline lets several sources include the generated header without defining the table twice.
  return "inline constexpr " + type + " " + name + "[] = " + braced(items) +
         ";\n";
}

std::string names(const std::string& name,
                  const std::vector<checked_name>& ns) {
  std::vector<std::string> items;
  items.reserve(ns.size());
  for (const checked_name& n : ns)
    items.push_back("{" + text(n.local) + ", " + text(n.ns) + "}");
  return table(zp + "non_validating::name_entry<char>", name, items);
}

std::string flags(const std::string& name, const std::vector<bool>& fs) {
  std::vector<std::string> items;
  items.reserve(fs.size());
  for (bool f : fs)
    items.emplace_back(f ? "1" : "0");
  return table("unsigned char", name, items);
}

// The bits of each name's declaration, as validating::declares_simple and
// the others read them, and the id_kind of its text from
// validating::identity_shift (5) up.
std::string declarations(const std::string& name,
                         const std::vector<checked_name>& ns) {
  std::vector<std::string> items;
  items.reserve(ns.size());
  for (const checked_name& n : ns)
    items.push_back(
        std::to_string((n.simple ? 1 : 0) | (n.nillable ? 2 : 0) |
                       (n.fixed ? 4 : 0) | (n.blocks_extension ? 8 : 0) |
                       (n.blocks_restriction ? 16 : 0) | n.identity << 5U));
  return table("unsigned char", name, items);
}

// The type each name declares.
std::string declared_types(const std::string& name,
                           const std::vector<checked_name>& ns) {
  std::vector<std::string> items;
  items.reserve(ns.size());
  for (const checked_name& n : ns)
    items.push_back("{" + text(n.type_local) + ", " + text(n.type_ns) + "}");
  return table(zp + "non_validating::name_entry<char>", name, items);
}

std::string namespaces(const std::string& name,
                       const std::vector<std::string>& ns) {
  std::vector<std::string> items;
  items.reserve(ns.size());
  for (const std::string& n : ns)
    items.push_back("{" + text(n) + "}");
  return table(v_ + "namespace_entry<char>", name, items);
}

// Appends the automaton's tables and then _model_children, and returns the expression that points
// to it. It shares the names _model_names, _model_simple and _model_types with all(), so a scope
// can take the output of one of the two, not of both.
std::string automaton(const checked_automaton& a, std::string& out) {
  bool any_names = !a.names.empty();
  if (any_names) {
    out += names("_model_names", a.names);
    out += declarations("_model_simple", a.names);
    out += declared_types("_model_types", a.names);
  }
  if (!a.classes.empty())
    out += namespaces("_model_classes", a.classes);
  // The rows of moves are written one after another in a single table, and first holds where a
  // state's row begins. Rows of 2, 0 and 1 moves give the starts 0, 2, 2 and the closing 3, so the
  // moves of state i are those from first[i] up to, not including, first[i + 1].
  std::vector<std::string> first;
  std::vector<std::string> moves;
  std::size_t n = 0;
  for (const auto& row : a.states) {
    first.push_back(std::to_string(n));
    for (const auto& m : row)
      moves.push_back("{" + std::to_string(m.first) + ", " +
                      (m.second == checked_automaton::no_target
                           ? v_ + "no_state"
                           : std::to_string(m.second)) +
                      "}");
    n += row.size();
  }
  // The extra entry closes the last state's row; without it the end of that row could not be read
  // from the table.
  first.push_back(std::to_string(n));
  out += table("std::uint32_t", "_model_states", first);
  // An array cannot be made from an empty list, so without moves the table is left out and
  // _model_children gets nullptr in its place. Names and classes are treated the same way.
  if (!moves.empty())
    out += table(v_ + "transition", "_model_transitions", moves);
  out += flags("_model_final", a.final_states);
  // Called before the text of _model_children is added, so that tables it appends to out stand
  // above their use. An empty result leaves the trailing members of the aggregate to their
  // defaults.
  std::string counters = emit_counter_tables(a, out);
  out += "inline constexpr " + v_ + "automaton<char> _model_children = {\n" +
         "    " + (any_names ? "_model_names" : "nullptr") + ", " +
         std::to_string(a.names.size()) + ", " +
         (any_names ? "_model_simple" : "nullptr") + ",\n    " +
         (a.classes.empty() ? "nullptr" : "_model_classes") + ", " +
         std::to_string(a.classes.size()) + ", " +
         (a.wildcards ? "true" : "false") + ",\n    _model_states, " +
         (moves.empty() ? "nullptr" : "_model_transitions") +
         ", _model_final, " + (any_names ? "_model_types" : "nullptr") +
         (counters.empty() ? "" : ",\n    " + counters) + "};\n";
  return "&_model_children";
}

std::string all(const checked_all& g, std::string& out) {
  out += names("_model_names", g.names);
  out += declarations("_model_simple", g.names);
  out += declared_types("_model_types", g.names);
  // Written as unsigned char, so a member's number must stay below 256. The group states two
  // sizes, one for the names and one for the required flags, and they need not be equal.
  std::vector<std::string> members;
  for (unsigned m : g.members)
    members.push_back(std::to_string(m));
  out += table("unsigned char", "_model_members", members);
  out += flags("_model_required", g.required);
  out += "inline constexpr " + v_ + "all_group<char> _model_all = {\n" +
         "    _model_names, " + std::to_string(g.names.size()) +
         ", _model_members, _model_simple, _model_required, " +
         std::to_string(g.required.size()) + ", " +
         (g.optional ? "true" : "false") + ", _model_types};\n";
  return "&_model_all";
}

std::string rule(const std::string& r) { return v_ + "namespace_rule::" + r; }

// Appends the attribute tables and returns a pointer expression for _model_attributes, or nullptr
// when the type has neither attributes nor a wildcard. The checks keep the order of v.attributes;
// a second table holds the names sorted, with an index that leads from a sorted name back to its
// check.
std::string attributes(const validation_tables& v, std::string& out) {
  if (v.attributes.empty() && !v.any_attribute)
    return "nullptr";
  std::vector<checked_name> sorted;
  std::vector<std::string> checks;
  for (const checked_attribute& a : v.attributes) {
    // Any text other than the empty one and "default" counts as fixed.
    std::string c = a.constraint.empty()        ? "none"
                    : a.constraint == "default" ? "default_value"
                                                : "fixed";
    std::string check = "{" + text(a.local);
    check += ", " + text(a.ns) + ", ";
    check += a.required ? "true" : "false";
    check += ",\n     ";
    check += v_;
    check += "value_constraint::";
    check += c;
    check += ", ";
    check += v_;
    // whitespace, like identity below, is pasted in as an enumerator's name, so a spelling that
    // the runtime's enumeration lacks shows up only when the generated header is compiled.
    check += "whitespace_rule::";
    check += a.whitespace;
    check += ", ";
    check += text(a.value) + ",\n     " + v_ + "id_kind::" + a.identity + "}";
    checks.push_back(check);
    // Despite its name, sorted keeps the order of the checks; what gets sorted is order, a list of
    // positions in it. Only the two name parts are filled, as names() writes nothing else.
    checked_name n;
    n.ns = a.ns;
    n.local = a.local;
    sorted.push_back(n);
  }
  std::vector<std::size_t> order(sorted.size());
  for (std::size_t i = 0; i < order.size(); ++i)
    order[i] = i;
  // Shorter names come first and equal lengths go by their characters, then the same for the
  // namespace. Attributes id, name and a, none in a namespace, are written as a, id, name with the
  // index 2, 0, 1. std::cref keeps the tuples from copying the strings at each comparison.
  std::sort(order.begin(), order.end(), [&](std::size_t x, std::size_t y) {
    const checked_name& a = sorted[x];
    const checked_name& b = sorted[y];
    return std::make_tuple(a.local.size(), std::cref(a.local), a.ns.size(),
                           std::cref(a.ns)) <
           std::make_tuple(b.local.size(), std::cref(b.local), b.ns.size(),
                           std::cref(b.ns));
  });
  std::vector<checked_name> by_name;
  std::vector<std::string> index;
  for (std::size_t i : order) {
    by_name.push_back(sorted[i]);
    index.push_back(std::to_string(i));
  }
  bool any = !checks.empty();
  if (any) {
    std::string r;
    for (std::size_t i = 0; i < checks.size(); ++i)
      r += (i == 0 ? "    " : ",\n    ") + checks[i];
    out += "inline constexpr " + v_ +
           "attribute_check<char> _model_attribute_checks[] = {\n" + r + "};\n";
    out += names("_model_attribute_names", by_name);
    out += table("std::uint32_t", "_model_attribute_index", index);
  }
  std::string wildcard = "nullptr";
  if (v.any_attribute) {
    const namespace_check& w = v.attribute_wildcard;
    // A rule that lists no namespaces gets no table, and nullptr with the count 0 instead.
    if (!w.namespaces.empty())
      out += namespaces("_model_wildcard_namespaces", w.namespaces);
    out += "inline constexpr " + v_ +
           "namespace_constraint<char> _model_wildcard = {" + rule(w.rule) +
           ", " +
           (w.namespaces.empty() ? "nullptr" : "_model_wildcard_namespaces") +
           ", " + std::to_string(w.namespaces.size()) + "};\n";
    wildcard = "&_model_wildcard";
  }
  out += "inline constexpr " + v_ +
         "attribute_set<char> _model_attributes = {\n    " +
         (any ? "_model_attribute_checks" : "nullptr") + ", " +
         std::to_string(checks.size()) + ", " +
         (any ? "_model_attribute_names, _model_attribute_index"
              : "nullptr, nullptr") +
         ", " + wildcard + "};\n";
  return "&_model_attributes";
}

// A named type's entry, which xsi:type finds through its registration,
// as prefix_type, with its tables model for a complex type.
std::string named_type(const checked_type& t, const std::string& prefix,
                       const std::string& model) {
  // No entry for an unnamed type, since xsi:type has no name to find it by.
  if (!t.named)
    return "";
  std::string out;
  std::vector<std::string> steps;
  for (const checked_step& b : t.bases)
    steps.push_back("{" + text(b.local) + ", " + text(b.ns) + ", " + v_ +
                    "by_" + b.method + "}");
  if (!steps.empty())
    out += table(v_ + "type_step<char>", prefix + "_type_bases", steps);
  // These bits are numbered on their own: extension is 1 and restriction 2 here, but 8 and 16 in
  // declarations() and element_entry().
  int block = (t.blocks_extension ? 1 : 0) | (t.blocks_restriction ? 2 : 0);
  out += "inline constexpr " + v_ + "type_entry<char> " + prefix +
         "_type = {\n    " + text(t.local) + ", " + text(t.ns) + ", " +
         (t.simple ? "true" : "false") + ", " +
         (t.abstract ? "true" : "false") + ", " + std::to_string(block) +
         ",\n    " +
         (steps.empty() ? std::string("nullptr") : prefix + "_type_bases") +
         ", " + std::to_string(steps.size()) + ", " + model + "};\n";
  // The object refers to the entry and so has to follow it. Being inline, it is one object however
  // many sources include the header.
  out += "inline const " + v_ + "type_registration<char> " + prefix +
         "_type_registered{" + prefix + "_type};\n";
  return out;
}

// A namespace of header h's own: prefix and its name.
std::string header_scope(const std::string& prefix, const header_file& h) {
  // The scope keeps entries such as _s0, which are numbered afresh for each header, from clashing
  // between headers. A name a-b.c ends up as a_b_c. The cast matters, as isalnum is undefined for
  // a negative char.
  std::string scope = prefix;
  for (char c : h.name)
    scope += std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
  return scope;
}

// A global element's entry as n, registered for the root's checks, its
// bits as validating::declares_simple and the others read them.
std::string element_entry(const checked_name& e, const std::string& n) {
  // The bits must keep the places they have in declarations(); identity is not among them here.
  unsigned bits = (e.simple ? 1U : 0U) | (e.nillable ? 2U : 0U) |
                  (e.fixed ? 4U : 0U) | (e.blocks_extension ? 8U : 0U) |
                  (e.blocks_restriction ? 16U : 0U);
  return "inline constexpr " + v_ + "element_entry<char> " + n + " = {\n    " +
         text(e.local) + ", " + text(e.ns) + ", " + std::to_string(bits) +
         ",\n    {" + text(e.type_local) + ", " + text(e.type_ns) + "}};\n" +
         "inline const " + v_ + "element_registration<char> " + n +
         "_registered{" + n + "};\n";
}

} // namespace

std::string emit_validation_tables(const validation_tables& v) {
  std::string out;
  std::string children = "nullptr";
  std::string group = "nullptr";
  if (v.automaton)
    children = automaton(v.dfa, out);
  else if (v.all)
    group = all(v.group, out);
  // Identity tables go by the names of the child model in use, so a type with neither an automaton
  // nor an all group has none.
  std::string identity = "nullptr";
  if (v.automaton || v.all)
    identity =
        emit_identity_tables(v.automaton ? v.dfa.names : v.group.names, out);
  std::string attrs = attributes(v, out);
  // Follows the calls above because it names what they appended. The identity member comes last
  // and is left out when there is none.
  out += "inline constexpr " + v_ + "content_model<char> _model = {\n    " +
         v_ + "content_kind::" + v.kind + ", " + children + ", " + group +
         ", " + attrs + (identity == "nullptr" ? "" : ", " + identity) + "};\n";
  // The empty prefix makes the entry's name _type, and the entry points back to _model, which must
  // be defined by now.
  out += named_type(v.type, "", "&_model");
  return out + "\n";
}

std::string emit_simple_type_entries(const header_file& h) {
  if (h.simple_types.empty())
    return "";
  std::string scope = header_scope("_zemro_simple_types_", h);
  std::string out =
      "\n// The named simple types of the schemas, which xsi:type may name.\n"
      "namespace " +
      scope + " {\n\n";
  std::size_t i = 0;
  // The number keeps the entries' names apart within the scope: _s0, _s1 and so on.
  for (const checked_type& t : h.simple_types)
    out += named_type(t, "_s" + std::to_string(i++), "nullptr");
  return out + "\n} // namespace " + scope + "\n\n";
}

std::string emit_element_entries(const header_file& h) {
  if (h.elements.empty())
    return "";
  std::string scope = header_scope("_zemro_elements_", h);
  std::string out = "\n// The global elements of the schemas, which a document "
                    "may have as its root.\nnamespace " +
                    scope + " {\n\n";
  std::size_t i = 0;
  for (const checked_name& e : h.elements)
    out += element_entry(e, "_e" + std::to_string(i++));
  return out + "\n} // namespace " + scope + "\n\n";
}

} // namespace skel
} // namespace zemro
