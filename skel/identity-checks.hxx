#ifndef SKEL_IDENTITY_CHECKS_HXX
#define SKEL_IDENTITY_CHECKS_HXX

#include <map>
#include <string>
#include <utility>
#include <vector>

#include <xercesc/framework/XMLGrammarPoolImpl.hpp>
#include <xercesc/framework/psvi/XSComplexTypeDefinition.hpp>
#include <xercesc/framework/psvi/XSElementDeclaration.hpp>

#include "content-checks.hxx"
#include "identity-model.hxx"
#include "model.hxx"

namespace zemro {
namespace skel {

// The identity constraints of the loaded schemas, with the paths of their
// selectors and fields as the XML library compiled them (prefixes
// resolved against the schema documents' declarations).
class identity_checks {
public:
  identity_checks(xercesc::XMLGrammarPoolImpl& pool,
                  element_candidates candidates);

  // The constraints that e declares, each field with how its values are
  // compared: by the type of the attributes or elements its paths reach
  // from the declarations the selector reaches.
  std::vector<checked_constraint> of(xercesc::XSElementDeclaration* e) const;

  // The constraints of the children that t's tables name (v's automaton's
  // or all group's names), from the declarations of t's content.
  void add_to(xercesc::XSComplexTypeDefinition* t, validation_tables& v) const;

private:
  struct compiled {
    std::vector<checked_path> selector;
    std::vector<std::vector<checked_path>> fields;
  };

  static bool too_long(const compiled& c);

  std::map<std::pair<std::string, std::string>, compiled> compiled_;
  element_candidates candidates_;
};

} // namespace skel
} // namespace zemro

#endif // SKEL_IDENTITY_CHECKS_HXX
