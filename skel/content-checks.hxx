#ifndef SKEL_CONTENT_CHECKS_HXX
#define SKEL_CONTENT_CHECKS_HXX

#include <cstddef>
#include <functional>
#include <vector>

#include <xercesc/framework/psvi/XSComplexTypeDefinition.hpp>
#include <xercesc/framework/psvi/XSElementDeclaration.hpp>

#include "model.hxx"

namespace zemro {
namespace skel {

// Occurrence bounds up to this are unrolled into the automaton; a larger
// maxOccurs counts as unbounded and a larger minOccurs as this many.
inline constexpr std::size_t occurrence_limit = 16;

// Past these sizes a content model is not checked: its children pass as
// they come (the attributes are checked still).
inline constexpr std::size_t automaton_node_limit = 50000;
inline constexpr std::size_t automaton_state_limit = 5000;

// The declarations that may stand where a particle names e: e itself and
// the members of its substitution group, abstract ones left out.
using element_candidates =
    std::function<std::vector<xercesc::XSElementDeclaration*>(
        xercesc::XSElementDeclaration* e)>;

// The checks of the complex type t: its effective content as an automaton
// (by subset construction over the particles, bounds unrolled) or an all
// group, its content kind and its attribute uses.
// A named type's name, what it blocks and its ancestry up to xs:anyType;
// not named for an anonymous one.
checked_type named_type_of(xercesc::XSTypeDefinition* t);

// What the global element e says for xsi:nil and xsi:type, and whether
// its type is simple, as a content model's entry for a child says it.
checked_name element_declaration(xercesc::XSElementDeclaration* e);

validation_tables build_validation(xercesc::XSComplexTypeDefinition* t,
                                   const element_candidates& candidates);

} // namespace skel
} // namespace zemro

#endif // SKEL_CONTENT_CHECKS_HXX
