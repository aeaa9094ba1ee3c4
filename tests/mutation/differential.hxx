#ifndef ZEMRO_TESTS_MUTATION_DIFFERENTIAL_HXX
#define ZEMRO_TESTS_MUTATION_DIFFERENTIAL_HXX

// Two validators given the same document must agree: both accept it, or
// both reject it with the first error in the same element. A validator is
// a function, one of the XML library's paths, or a command run over the
// document written to a file, whose report is the print drivers' line
// "file:line:column error: message" and whose status is 0 or 1.

#include <functional>
#include <string>
#include <vector>

#include "schema-set.hxx"
#include "verdict.hxx"

namespace zemro_mutation {

struct validator {
  std::string name;
  // The verdict on the text; id is the document's system id.
  std::function<verdict(const std::string& text, const std::string& id)> run;
  position_kind positions = position_kind::after_token;
};

// The XML library's SAX2 reader and DOM parser over the set.
validator sax_validator(const schema_set& schemas);
validator dom_validator(const schema_set& schemas);

// The command's arguments, then the document, written into folder as
// name. A status other than 0 or 1, or a time-out, is a failure. The
// runtime's reports of a child out of place are of the child or its
// parent (of_parent), a root no schema declares of the root (of_root).
validator command_validator(const std::string& name,
                            const std::vector<std::string>& command,
                            const std::string& folder, position_kind positions);

// The generated validation: the Expat parse of a print driver generated
// with --generate-validation, which reads no schema and reports at the
// first character of what is at fault.
validator generated_validation(const std::string& driver,
                               const std::string& folder);

// Both verdicts on a document.
struct comparison {
  bool agree = true;
  std::string document; // which valid document the mutant came from
  std::vector<std::string> mutation;
  std::string first_name, second_name;
  verdict first, second;
  std::string text; // the mutant
  // Set where the verdicts differ only as the docs list it: what the
  // second validator is known not to check (agree is then true).
  std::string known;
};

// One line: the document, the mutation and both verdicts.
std::string describe(const comparison& c);

// Runs both validators over the text and finds each error's element. A
// document the first refuses for a keyref whose key no element in its
// scope declares, and the second accepts, is a known difference: with no
// node selected the keyref holds.
comparison compare(const schema_set& schemas, const validator& first,
                   const validator& second, const std::string& text,
                   const std::string& id,
                   const std::vector<std::string>& mutation);

// Whether a disagreement is over what the generated validation does not
// check yet: ID/IDREF, whose messages from Xerces-C are set apart until
// the runner places them. Such a disagreement is reported but not counted.
bool awaits_other_checks(const comparison& c);

// Whether a disagreement of the generated validation (second) with
// Xerces-C (first) is one that docs/skeleton-generator.md lists under
// "Known differences"; wildcard_content: the document's content is a lax
// or strict wildcard's, which the checks skip.
bool listed_difference(const comparison& r, bool wildcard_content);

} // namespace zemro_mutation

#endif // ZEMRO_TESTS_MUTATION_DIFFERENTIAL_HXX
