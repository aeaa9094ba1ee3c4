#ifndef ZEMRO_TESTS_MUTATION_INSTANCE_GENERATOR_HXX
#define ZEMRO_TESTS_MUTATION_INSTANCE_GENERATOR_HXX

// Small instances of a schema's global elements, for schemas that come
// with no valid document: each element as often as its minOccurs asks,
// the first member of a choice that can be made, the required attributes,
// and values from the enumerations, the facets' bounds and lengths, or
// plain literals of the built-in types, each checked by the type's own
// validator. Nothing here is known valid: every instance must be
// validated before it is used, and the ones that are not are dropped.

#include <cstddef>
#include <string>
#include <vector>

#include "schema-set.hxx"

namespace zemro_mutation {

struct instance {
  std::string root; // {namespace}name of the global element
  std::string text;
};

// At most limit instances, one per global element that is not abstract,
// in the order of the schemas' components.
std::vector<instance> generate_instances(const schema_set& schemas,
                                         std::size_t limit);

} // namespace zemro_mutation

#endif // ZEMRO_TESTS_MUTATION_INSTANCE_GENERATOR_HXX
