#ifndef ZEMRO_CXX_PARSER_VALIDATING_COUNTERS_HXX
#define ZEMRO_CXX_PARSER_VALIDATING_COUNTERS_HXX

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zemro {
namespace cxx {
namespace parser {
namespace validating {

// The counters of a content model's automaton: a repeated particle whose
// bounds are too large to unroll keeps the count of its iterations in a
// counter of the element's use rather than in states. A move may act on
// counters: enter sets one to 0 (the particle begins), repeat begins one
// more iteration, refused past the upper bound, and leave ends the
// particle, refused below the lower bound.
enum class counter_op : unsigned char { enter, repeat, leave };

struct counter_action {
  std::uint32_t counter;
  counter_op op;
};

// A counted particle's minOccurs and maxOccurs, no_bound for unbounded.
inline constexpr std::uint32_t no_bound = 0xffffffffU;

struct counter_bounds {
  std::uint32_t min;
  std::uint32_t max;
};

// The actions of each transition of the automaton, moves[t] to
// moves[t + 1] in actions, and the checks of the end of the content in
// each state, ends[s] to ends[s + 1].
struct counter_tables {
  const counter_bounds* bounds;
  std::size_t count;
  const std::uint32_t* moves;
  const std::uint32_t* ends;
  const counter_action* actions;
};

// Whether the actions first to last may be applied to counts: each
// iteration within maxOccurs, each particle left with minOccurs at least.
// The counts stay as they are, a diagnostic then lists what they permit.
inline bool counters_permit(const counter_tables& c, std::uint32_t first,
                            std::uint32_t last,
                            const std::vector<std::uint32_t>& counts) {
  for (std::uint32_t i = first; i < last; ++i) {
    const counter_action& a = c.actions[i];
    if (a.op == counter_op::enter)
      continue;
    // The count as the actions before this one in the list leave it.
    std::uint32_t n = counts[a.counter];
    for (std::uint32_t j = first; j < i; ++j) {
      const counter_action& x = c.actions[j];
      if (x.counter == a.counter)
        n = x.op == counter_op::enter    ? 0
            : x.op == counter_op::repeat ? n + 1
                                         : n;
    }
    const counter_bounds& b = c.bounds[a.counter];
    if (a.op == counter_op::repeat ? b.max != no_bound && n >= b.max
                                   : n < b.min)
      return false;
  }
  return true;
}

// The actions first to last applied to counts, which counters_permit
// allows.
inline void apply_counters(const counter_tables& c, std::uint32_t first,
                           std::uint32_t last,
                           std::vector<std::uint32_t>& counts) {
  for (std::uint32_t i = first; i < last; ++i) {
    const counter_action& a = c.actions[i];
    if (a.op == counter_op::enter)
      counts[a.counter] = 0;
    else if (a.op == counter_op::repeat)
      ++counts[a.counter];
  }
}

// Whether transition t (by its index) may be taken with counts.
inline bool counters_permit(const counter_tables& c, std::size_t t,
                            const std::vector<std::uint32_t>& counts) {
  return counters_permit(c, c.moves[t], c.moves[t + 1], counts);
}

// Whether the content may end in state s with counts.
inline bool counters_end(const counter_tables& c, std::uint32_t s,
                         const std::vector<std::uint32_t>& counts) {
  return counters_permit(c, c.ends[s], c.ends[s + 1], counts);
}

} // namespace validating
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_VALIDATING_COUNTERS_HXX
