#ifndef ZEMRO_TESTS_MUTATION_BROKEN_VALUES_HXX
#define ZEMRO_TESTS_MUTATION_BROKEN_VALUES_HXX

// Values a simple type rejects, and one it accepts, for the mutator: per
// the type's primitive (a non-number where a number goes, a bad date), per
// its enumeration (a value not listed) and per each of its facets (one past
// a bound, one too long or too short, one that no pattern matches).

#include <string>
#include <vector>

#include <xercesc/framework/psvi/XSSimpleTypeDefinition.hpp>

namespace zemro_mutation {

struct broken_value {
  std::string value;
  std::string what; // "not a number", "one past maxInclusive 10"
};

// Atomic types only: a list or a union gives none, as what breaks one of
// their members may suit another.
std::vector<broken_value> broken_values(xercesc::XSSimpleTypeDefinition* type,
                                        const std::string& current);

// A value the type accepts as far as its primitive and enumeration go: its
// enumeration's first, else a plain literal of its primitive.
std::string valid_literal(xercesc::XSSimpleTypeDefinition* type);

} // namespace zemro_mutation

#endif // ZEMRO_TESTS_MUTATION_BROKEN_VALUES_HXX
