#ifndef ZEMRO_CXX_PARSER_VALIDATING_CONTENT_MESSAGES_HXX
#define ZEMRO_CXX_PARSER_VALIDATING_CONTENT_MESSAGES_HXX

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <cxx/parser/non-validating/name-table.hxx>
#include <cxx/parser/validating/content-model.hxx>
#include <cxx/parser/validating/counters.hxx>

namespace zemro {
namespace cxx {
namespace parser {
namespace validating {
// The texts of the validating base's diagnostics, built only when a check
// fails.
namespace messages {

// An ASCII text in the application's characters.
template <typename C>
std::basic_string<C> literal(const char* s) {
  std::basic_string<C> r;
  for (; *s != '\0'; ++s)
    r += static_cast<C>(*s);
  return r;
}

template <typename C>
std::basic_string<C> quoted(const C* s, std::size_t n) {
  return literal<C>("'") + std::basic_string<C>(s, n) + literal<C>("'");
}

// A name, {namespace}local where it has a namespace.
template <typename C>
std::basic_string<C> qualified(const C* ns, std::size_t ns_size, const C* local,
                               std::size_t size) {
  std::basic_string<C> r = literal<C>("'");
  if (ns_size > 0)
    r += literal<C>("{") + std::basic_string<C>(ns, ns_size) + literal<C>("}");
  return r + std::basic_string<C>(local, size) + literal<C>("'");
}

// Whether every required member of the all group g is among those seen,
// or the group is optional and none is.
template <typename C>
bool all_complete(const all_group<C>& g, std::uint64_t seen) {
  if (seen == 0 && g.optional)
    return true;
  for (std::size_t m = 0; m < g.member_count; ++m) {
    if (g.required[m] != 0 && (seen >> m & 1U) == 0)
      return false;
  }
  return true;
}

// What the content of element name could have next where it stands (an
// automaton's state, or the members of an all group seen), for a
// diagnostic: "expected 'a' or 'b'", the names in alphabetical order, at
// most eight and a count of the rest, then the end of the element where it
// may end there and end_too asks for it. counts, the counts of the
// automaton's counted particles, leave out what their bounds refuse.
template <typename C>
std::basic_string<C>
expected(const content_model<C>& m, std::uint32_t state, std::uint64_t seen,
         bool end_too, const std::basic_string<C>& name,
         const std::vector<std::uint32_t>* counts = nullptr) {
  std::vector<std::basic_string<C>> items;
  bool may_end = false;
  if (m.children != nullptr) {
    const automaton<C>& a = *m.children;
    const counter_tables* c = counts != nullptr ? a.counters : nullptr;
    may_end = a.final_states[state] != 0 &&
              (c == nullptr || counters_end(*c, state, *counts));
    for (std::uint32_t t = a.states[state]; t < a.states[state + 1]; ++t) {
      const transition& x = a.transitions[t];
      if (x.target == no_state ||
          (c != nullptr && !counters_permit(*c, t, *counts)))
        continue;
      if (x.symbol < a.name_count) {
        const non_validating::name_entry<C>& e = a.names[x.symbol];
        items.push_back(quoted(e.local, e.local_size));
      } else if (x.symbol - a.name_count < a.class_count) {
        const namespace_entry<C>& n = a.classes[x.symbol - a.name_count];
        items.push_back(n.size == 0 ? literal<C>("an element of no namespace")
                                    : literal<C>("an element of namespace ") +
                                          quoted(n.data, n.size));
      } else {
        items.push_back(literal<C>("an element of another namespace"));
      }
    }
  } else if (m.all != nullptr) {
    const all_group<C>& g = *m.all;
    may_end = all_complete(g, seen);
    for (std::size_t n = 0; n < g.name_count; ++n) {
      if ((seen >> g.members[n] & 1U) == 0)
        items.push_back(quoted(g.names[n].local, g.names[n].local_size));
    }
  }
  // The quoted names sort before the wildcards' descriptions.
  std::sort(items.begin(), items.end());
  std::size_t more = items.size() > 8 ? items.size() - 8 : 0;
  items.resize(items.size() - more);
  if (more > 0) {
    std::string n = std::to_string(more);
    items.push_back(literal<C>(n.c_str()) +
                    literal<C>(more == 1 ? " other" : " others"));
  }
  if (may_end && end_too)
    items.push_back(literal<C>("the end of element '") + name +
                    literal<C>("'"));
  if (items.empty())
    return literal<C>("expected no more content");
  std::basic_string<C> r = literal<C>("expected ");
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0)
      r += literal<C>(i + 1 == items.size() ? " or " : ", ");
    r += items[i];
  }
  return r;
}

} // namespace messages
} // namespace validating
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_VALIDATING_CONTENT_MESSAGES_HXX
