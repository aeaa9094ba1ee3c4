#ifndef SKEL_COUNTER_EMITTER_HXX
#define SKEL_COUNTER_EMITTER_HXX

#include <string>

#include "model.hxx"

namespace zemro {
namespace skel {

// The counters of automaton a (validating::counter_tables) appended to out
// as _model_counters; returns what the automaton's table points to, empty
// where a counts nothing.
std::string emit_counter_tables(const checked_automaton& a, std::string& out);

} // namespace skel
} // namespace zemro

#endif // SKEL_COUNTER_EMITTER_HXX
