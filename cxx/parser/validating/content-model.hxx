#ifndef ZEMRO_CXX_PARSER_VALIDATING_CONTENT_MODEL_HXX
#define ZEMRO_CXX_PARSER_VALIDATING_CONTENT_MODEL_HXX

#include <cstddef>
#include <cstdint>
#include <string>

#include <cxx/parser/non-validating/name-table.hxx>
#include <cxx/parser/ro-string.hxx>
#include <cxx/parser/validating/counters.hxx>
#include <cxx/parser/validating/id-kind.hxx>

namespace zemro {
namespace cxx {
namespace parser {
namespace validating {

// The checks of one complex type as the generator writes them: constant
// tables at namespace scope, which the validating base walks. Every table
// of names is in the order of non_validating::find_name.

// What an element's content may hold beside attributes: nothing, child
// elements (text only as whitespace), children and text, or text alone.
enum class content_kind : unsigned char { empty, element, mixed, simple };

// A namespace as the tables spell it; empty for none.
template <typename C>
struct namespace_entry {
  const C* data;
  std::size_t size;
};

// Which namespaces a wildcard takes: any, every namespace but those listed
// and none (##other), or those listed, where an empty one is no namespace.
enum class namespace_rule : unsigned char { any, other, list };

template <typename C>
struct namespace_constraint {
  namespace_rule rule;
  const namespace_entry<C>* namespaces;
  std::size_t count;
};

template <typename C>
bool in_list(const namespace_entry<C>* list, std::size_t count,
             const ro_string<C>& ns) {
  for (std::size_t i = 0; i < count; ++i) {
    if (ns.size() == list[i].size &&
        (ns.size() == 0 ||
         std::char_traits<C>::compare(ns.data(), list[i].data, ns.size()) == 0))
      return true;
  }
  return false;
}

template <typename C>
bool takes(const namespace_constraint<C>& c, const ro_string<C>& ns) {
  switch (c.rule) {
  case namespace_rule::any:
    return true;
  case namespace_rule::other:
    return !ns.empty() && !in_list(c.namespaces, c.count, ns);
  case namespace_rule::list:
    return in_list(c.namespaces, c.count, ns);
  }
  return false;
}

// One move of a deterministic automaton: on a symbol to a state, or to
// no_state, which refuses the symbol.
struct transition {
  std::uint32_t symbol;
  std::uint32_t target;
};

inline constexpr std::uint32_t no_state = 0xffffffffU;

// A content model of sequences, choices and occurrence bounds as a
// deterministic automaton; state 0 starts. Symbols below name_count are
// the names of the table; where wildcards take part, symbol name_count + k
// stands for the namespace classes[k] and name_count + class_count for
// every other namespace. simple holds the bits of each name's declaration
// (declares_simple and the others of instance-type.hxx), types the type
// each declares, its local name empty for an anonymous one, or is null
// where xsi:type is not checked. A child's own name is tried first, then its
// namespace's class: the generator writes a name's transition only where
// it differs from its class's. Each state's transitions are sorted by
// symbol, states[s] to states[s + 1]; with counters, a symbol may have
// several, which the counts tell apart.
template <typename C>
struct automaton {
  const non_validating::name_entry<C>* names;
  std::size_t name_count;
  // Bits by name: declares_simple for a simple type (text only), ...; the
  // bits from identity_shift up, the id_kind of its text (simple type or
  // simple content).
  const unsigned char* simple;
  const namespace_entry<C>* classes;
  std::size_t class_count;
  bool wildcards;
  const std::uint32_t* states;
  const transition* transitions;
  const unsigned char* final_states;
  const non_validating::name_entry<C>* types;
  // The counters of particles counted rather than unrolled; null for none.
  const counter_tables* counters = nullptr;
};

// The transition of a child's name, or of its namespace's class, that
// state moves on, the name's index in name; null when the state has none
// (its target no_state also refuses the child).
template <typename C>
const transition* find_transition(const automaton<C>& a, std::uint32_t state,
                                  const ro_string<C>& ns,
                                  const ro_string<C>& local, int& name) {
  const transition* first = a.transitions + a.states[state];
  const transition* last = a.transitions + a.states[state + 1];
  auto find = [&](std::uint32_t symbol) -> const transition* {
    while (first < last) {
      const transition* middle = first + (last - first) / 2;
      if (middle->symbol == symbol)
        return middle;
      if (middle->symbol < symbol)
        first = middle + 1;
      else
        last = middle;
    }
    return nullptr;
  };
  const transition* begin = first;
  const transition* end = last;
  name = non_validating::find_name(a.names, a.name_count, ns, local);
  if (name >= 0) {
    if (const transition* t = find(static_cast<std::uint32_t>(name)))
      return t;
  }
  if (!a.wildcards)
    return nullptr;
  std::size_t k = 0;
  while (k < a.class_count && !in_list(a.classes + k, 1, ns))
    ++k;
  first = begin;
  last = end;
  name = -1;
  return find(static_cast<std::uint32_t>(a.name_count + k));
}

// An all group: each member at most once, in any order; required ones
// must appear unless the group is optional and no member does. A name
// stands for a member (a substitution group gives one member several).
// Up to 64 members.
template <typename C>
struct all_group {
  const non_validating::name_entry<C>* names;
  std::size_t name_count;
  const unsigned char* members;  // by name
  const unsigned char* simple;   // by name, as in automaton
  const unsigned char* required; // by member
  std::size_t member_count;
  bool optional;
  const non_validating::name_entry<C>* types; // by name, as in automaton
};

// An attribute a type declares: whether it is required, and the value it
// takes when absent (default) or must have (fixed), already put through
// its type's whitespace rule.
enum class value_constraint : unsigned char { none, default_value, fixed };
enum class whitespace_rule : unsigned char { preserve, replace, collapse };

// Whether text is whitespace alone.
template <typename C>
bool is_whitespace(const ro_string<C>& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    C c = text.data()[i];
    if (c != C(' ') && c != C('\t') && c != C('\n') && c != C('\r'))
      return false;
  }
  return true;
}

// v after the whitespace rule w.
template <typename C>
std::basic_string<C> normalized(const ro_string<C>& v, whitespace_rule w) {
  std::basic_string<C> r(v.data(), v.size());
  if (w == whitespace_rule::preserve)
    return r;
  for (C& c : r) {
    if (c == C('\t') || c == C('\n') || c == C('\r'))
      c = C(' ');
  }
  if (w == whitespace_rule::replace)
    return r;
  std::basic_string<C> s;
  for (C c : r) {
    if (c == C(' ') && (s.empty() || s.back() == C(' ')))
      continue;
    s += c;
  }
  if (!s.empty() && s.back() == C(' '))
    s.pop_back();
  return s;
}

template <typename C>
struct attribute_check {
  const C* local;
  std::size_t local_size;
  const C* ns;
  std::size_t ns_size;
  bool required;
  value_constraint constraint;
  whitespace_rule whitespace;
  const C* value;
  std::size_t value_size;
  id_kind identity;
};

// The attributes of a type in declaration order, in which defaults are
// given; names (find_name's order) lead to them through index. wildcard:
// the anyAttribute, inherited ones joined, or null.
template <typename C>
struct attribute_set {
  const attribute_check<C>* checks;
  std::size_t count;
  const non_validating::name_entry<C>* names;
  const std::uint32_t* index;
  const namespace_constraint<C>* wildcard;
};

// Everything a validating base checks for one type. children null and all
// null with element or mixed content: children are not checked (a model
// past the generator's limits). identity, when any child's declaration
// has identity constraints: by the children's (or the all group's) name
// index, each one's, or null.
template <typename C>
struct identity_set;

template <typename C>
struct content_model {
  content_kind kind;
  const automaton<C>* children;
  const all_group<C>* all;
  const attribute_set<C>* attributes;
  const identity_set<C>* const* identity = nullptr;
};

} // namespace validating
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_VALIDATING_CONTENT_MODEL_HXX
