#ifndef ZEMRO_CXX_PARSER_VALIDATING_IDENTITY_CONSTRAINT_HXX
#define ZEMRO_CXX_PARSER_VALIDATING_IDENTITY_CONSTRAINT_HXX

#include <cstddef>

namespace zemro {
namespace cxx {
namespace parser {
namespace validating {

// The tables of the identity constraints (xs:unique, xs:key, xs:keyref)
// that an element declaration holds, as the generator compiles them from
// the restricted XPath of their selectors and fields, prefixes resolved.

enum class identity_category : unsigned char { unique, key, keyref };

// What a step's node test takes: one name, any name (*), or any name of
// one namespace (prefix:*).
enum class name_test : unsigned char { name, any, any_local };

// One step of a path: a child element, or (the last step of a field
// only) an attribute. A descendant step may stand at any depth below the
// node before it (the .// that may begin a path).
template <typename C>
struct identity_step {
  name_test test;
  bool attribute;
  bool descendant;
  const C* ns;
  std::size_t ns_size;
  const C* local;
  std::size_t local_size;
};

// One branch of a union (a | b): its steps, none for "." alone.
template <typename C>
struct identity_path {
  const identity_step<C>* steps;
  std::size_t count;
};

// How a field's values are compared: as text after the whitespace rule of
// the field's type, or in the value space of decimals (integers among
// them), of floating-point numbers or of booleans.
enum class identity_value : unsigned char {
  preserve,
  replace,
  collapse,
  decimal,
  floating,
  boolean
};

template <typename C>
struct identity_field {
  const identity_path<C>* paths;
  std::size_t path_count;
  identity_value kind;
  const C* text; // the field's XPath, for diagnostics
  std::size_t text_size;
};

// A constraint by its name; a keyref with the name of the key or unique
// it refers to.
template <typename C>
struct identity_constraint {
  identity_category category;
  const C* ns;
  std::size_t ns_size;
  const C* name;
  std::size_t name_size;
  const C* refer_ns;
  std::size_t refer_ns_size;
  const C* refer;
  std::size_t refer_size;
  const identity_path<C>* selector;
  std::size_t selector_count;
  const identity_field<C>* fields;
  std::size_t field_count;
};

// The constraints of one element declaration.
template <typename C>
struct identity_set {
  const identity_constraint<C>* constraints;
  std::size_t count;
};

} // namespace validating
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_VALIDATING_IDENTITY_CONSTRAINT_HXX
