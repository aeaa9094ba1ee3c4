#ifndef ZEMRO_TESTS_MUTATION_MUTATOR_HXX
#define ZEMRO_TESTS_MUTATION_MUTATOR_HXX

// Mutations of a valid document that its schemas' declarations and types
// suggest, each described in one line of what was done where: elements
// dropped, repeated, swapped, renamed, moved into another namespace;
// attributes dropped, added, changed; values broken per type and facet;
// text where none is allowed; a wrong or unknown xsi:type; xsi:nil on an
// element that is not nillable. A mutation that the schemas certainly
// reject says so; the others may happen to give a valid document.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "document-tree.hxx"

namespace zemro_mutation {

enum class mutation_kind {
  drop_element,
  repeat_element,
  swap_elements,
  rename_declared,
  rename_undeclared,
  move_namespace,
  drop_attribute,
  add_declared_attribute,
  add_undeclared_attribute,
  change_attribute,
  break_value,
  add_text,
  wrong_xsi_type,
  unknown_xsi_type,
  nil_not_nillable,
};

constexpr std::size_t mutation_kinds = 15;

const char* kind_name(mutation_kind k);

// The name and namespace that the undeclared names and the foreign
// namespace of the mutations use; no schema declares them.
extern const char* const undeclared_name;
extern const char* const foreign_namespace;

struct mutation {
  mutation_kind kind;
  std::size_t element = 0;   // in document order, the root 0
  std::size_t attribute = 0; // among the element's attributes
  std::string ns;            // a new name's namespace
  std::string name;          // a new element, attribute or type name
  std::string value;         // a new value or text
  bool must_invalid = false;
  std::string description;
};

// Every mutation of one kind that the document allows.
std::vector<mutation> mutations_of(document& d, mutation_kind kind);

// The document with the mutation applied: a changed or renamed element
// and a changed attribute lose what validation told of them.
document applied(const document& d, const mutation& m);

// Where the mutator's choices come from: a seeded generator, or a
// fuzzer's bytes.
class chooser {
public:
  virtual ~chooser() = default;
  // A number below n, n > 0.
  virtual std::size_t pick(std::size_t n) = 0;
};

// Deterministic for a seed on every platform (splitmix64).
class seeded_chooser : public chooser {
public:
  explicit seeded_chooser(std::uint64_t seed) : state_(seed) {}
  std::size_t pick(std::size_t n) override;

private:
  std::uint64_t state_;
};

// One mutation chosen: a kind among those the document allows, then one
// of that kind. False when the document allows none.
bool choose_mutation(document& d, chooser& c, mutation& m);

struct mutant {
  std::string text;
  std::vector<std::string> steps; // the descriptions, in order
  // One step, which the schemas certainly reject (after several, a later
  // step may undo what an earlier one broke).
  bool must_invalid = false;
};

// A document after a number of mutations in a row.
mutant make_mutant(const document& d, chooser& c, std::size_t steps);

// count mutants of one mutation each, chosen by seed.
std::vector<mutant> make_mutants(const document& d, std::uint64_t seed,
                                 std::size_t count);

} // namespace zemro_mutation

#endif // ZEMRO_TESTS_MUTATION_MUTATOR_HXX
