/*
 * Writes an automaton's counters as constexpr C++ tables and returns the expression by which
 * generated code refers to them. The action lists of the transitions, then those of the states'
 * ends, are joined in one array, while two arrays of running totals say where each list stops.
 * Text is appended to out only past both early returns, so an empty result means that out is
 * unchanged.
 */
#include "counter-emitter.hxx"

#include <cstddef>
#include <cstdint>
#include <vector>

#include "runtime-prefix.hxx"

namespace zemro {
namespace skel {

namespace {

// "{a, b, c}" over items, wrapped to lines of at most 80 columns.
std::string braced(const std::vector<std::string>& items) {
  std::string r = "{\n    ";
  std::size_t column = 4;
  bool first = true;
  for (const std::string& i : items) {
    std::string piece = (first ? "" : ", ") + i;
    // The first item is never wrapped, and an item longer than a line stays whole. The limit of 78
    // leaves two columns for the "};" that table() closes with.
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

std::string table(const std::string& type, const std::string& name,
                  const std::vector<std::string>& items) {
  return "inline constexpr " + type + " " + name + "[] = " + braced(items) +
         ";\n";
}

std::string bound(std::uint32_t n, const std::string& v) {
  return n == checked_automaton::no_bound ? v + "no_bound" : std::to_string(n);
}

} // namespace

std::string emit_counter_tables(const checked_automaton& a, std::string& out) {
  if (a.counters.empty())
    return "";
  const std::string v = std::string(runtime_prefix) + "validating::";
  std::vector<std::string> bounds;
  for (const auto& c : a.counters)
    bounds.push_back("{" + std::to_string(c.first) + ", " + bound(c.second, v) +
                     "}");
  // Each transition's list and each state's end list written out in turn.
  std::vector<std::string> actions;
  // Appends one list to actions and returns the new total, which is this list's end and the next
  // one's start. An empty list repeats the previous total.
  auto write = [&](std::uint32_t list) {
    for (const checked_automaton::counter_action& x : a.action_lists[list]) {
      const char* op = x.op == checked_automaton::counter_op::enter ? "enter"
                       : x.op == checked_automaton::counter_op::repeat
                           ? "repeat"
                           : "leave";
      actions.push_back("{" + std::to_string(x.counter) + ", " + v +
                        "counter_op::" + op + "}");
    }
    return std::to_string(actions.size());
  };
  // Lists of 2, 0 and 1 actions give 0, 2, 2, 3: list k lies between entries k and k + 1. The ends
  // then start from 3, so the two loops must keep this order.
  std::vector<std::string> moves{"0"};
  for (const auto& row : a.moves_actions) {
    for (std::uint32_t list : row)
      moves.push_back(write(list));
  }
  std::vector<std::string> ends{moves.back()};
  for (std::uint32_t list : a.end_actions)
    ends.push_back(write(list));
  // Counters that no action touches need no tables, and C++ has no empty array.
  if (actions.empty())
    return "";
  out += table(v + "counter_bounds", "_model_counter_bounds", bounds);
  out += table(v + "counter_action", "_model_counter_actions", actions);
  out += table("std::uint32_t", "_model_counter_moves", moves);
  out += table("std::uint32_t", "_model_counter_ends", ends);
  out += "inline constexpr " + v +
         "counter_tables _model_counters = {\n    _model_counter_bounds, " +
         std::to_string(a.counters.size()) +
         ", _model_counter_moves, _model_counter_ends,\n"
         "    _model_counter_actions};\n";
  return "&_model_counters";
}

} // namespace skel
} // namespace zemro
