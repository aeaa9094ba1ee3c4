#ifndef ZEMRO_TESTS_MUTATION_XERCES_VALIDATORS_HXX
#define ZEMRO_TESTS_MUTATION_XERCES_VALIDATORS_HXX

// The XML library's validation of a document in memory against a schema
// set, by two paths: its SAX2 reader and its DOM parser. Each stops at the
// first error and reports where the library placed it.

#include <string>

#include "schema-set.hxx"
#include "verdict.hxx"

namespace zemro_mutation {

// id is the document's system id, the base of relative locations in it.
verdict sax_verdict(const schema_set& schemas, const std::string& text,
                    const std::string& id);
verdict dom_verdict(const schema_set& schemas, const std::string& text,
                    const std::string& id);

} // namespace zemro_mutation

#endif // ZEMRO_TESTS_MUTATION_XERCES_VALIDATORS_HXX
