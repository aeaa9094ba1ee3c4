#ifndef ZEMRO_TESTS_MUTATION_VERDICT_HXX
#define ZEMRO_TESTS_MUTATION_VERDICT_HXX

// What a validator says of a document.

#include <string>

namespace zemro_mutation {

// Where a validator puts the position of what it reports: just after the
// tag or text at fault (the XML library's reader), or at its first
// character (Expat's).
enum class position_kind { after_token, at_token };

struct verdict {
  bool accepted = true;
  // Of the first error: its position (0 when the report has none), its
  // message and the element it falls in, /a/b[2], as the runner finds it.
  unsigned long line = 0;
  unsigned long column = 0;
  std::string message;
  std::string path;
  // The error may be of the element that holds the one at the position: a
  // child out of place, reported at the child, makes its parent invalid,
  // and Xerces-C reports it at the parent's end when the child is declared.
  bool of_parent = false;
  // The error is of the root element: the print driver's report of a root
  // that no schema declares, which has no position.
  bool of_root = false;
  // Set when the validator could not give a verdict at all.
  std::string failure;
};

} // namespace zemro_mutation

#endif // ZEMRO_TESTS_MUTATION_VERDICT_HXX
