/*
 * Turns the identity constraints that Xerces-C has compiled for a schema into plain tables for the
 * generated code. The constructor copies the selector and field paths out of the grammar pool,
 * keyed by namespace and name. of() joins them with the schema model's view of an element's
 * constraints and follows the paths through the element declarations to learn how each field's
 * values compare. add_to() attaches the result to the child names in a type's validation tables.
 * The declarations that may stand for an element come from the candidates function given to the
 * constructor.
 */
#include "identity-checks.hxx"

#include <set>

#include <xercesc/framework/psvi/XSAttributeDeclaration.hpp>
#include <xercesc/framework/psvi/XSAttributeUse.hpp>
#include <xercesc/framework/psvi/XSIDCDefinition.hpp>
#include <xercesc/framework/psvi/XSModelGroup.hpp>
#include <xercesc/framework/psvi/XSParticle.hpp>
#include <xercesc/framework/psvi/XSSimpleTypeDefinition.hpp>
#include <xercesc/util/StringPool.hpp>
#include <xercesc/validators/schema/SchemaElementDecl.hpp>
#include <xercesc/validators/schema/SchemaGrammar.hpp>
#include <xercesc/validators/schema/identity/IC_Field.hpp>
#include <xercesc/validators/schema/identity/IC_Selector.hpp>
#include <xercesc/validators/schema/identity/IdentityConstraint.hpp>
#include <xercesc/validators/schema/identity/XercesXPath.hpp>

#include "xml-text.hxx"

namespace zemro {
namespace skel {

namespace {

using namespace xercesc;

const std::string xs = "http://www.w3.org/2001/XMLSchema";

// The library's compiled path, as steps: self steps dropped, a
// descendant step marking the step after it.
std::vector<checked_path> paths_of(XercesXPath* x, XMLStringPool& uris) {
  std::vector<checked_path> r;
  RefVectorOf<XercesLocationPath>* ps = x->getLocationPaths();
  for (XMLSize_t i = 0; ps != nullptr && i < ps->size(); ++i) {
    XercesLocationPath* p = ps->elementAt(i);
    checked_path path;
    // Carries a descendant step over to the next step kept. A descendant step, a child step a and
    // an attribute step b become two steps: a with descendant set, and b with attribute set and
    // descendant clear. The flag is cleared after use so that it marks one step only.
    bool descendant = false;
    for (XMLSize_t j = 0; j < p->getStepSize(); ++j) {
      XercesStep* s = p->getStep(j);
      unsigned short axis = s->getAxisType();
      if (axis == XercesStep::AxisType_SELF)
        continue;
      if (axis == XercesStep::AxisType_DESCENDANT) {
        descendant = true;
        continue;
      }
      checked_path_step step;
      step.attribute = axis == XercesStep::AxisType_ATTRIBUTE;
      step.descendant = descendant;
      descendant = false;
      XercesNodeTest* t = s->getNodeTest();
      if (t->getType() == XercesNodeTest::NodeType_QNAME ||
          t->getType() == XercesNodeTest::NodeType_NAMESPACE) {
        // A "name" step compares namespace and local name, "any_local" the namespace alone, with
        // local left empty, and "any" neither. The grammar stores a namespace as a number, which
        // the pool's string table turns back into text.
        step.test = t->getType() == XercesNodeTest::NodeType_QNAME
                        ? "name"
                        : "any_local";
        step.ns = xml_text(uris.getValueForId(t->getName()->getURI()));
        if (step.test == "name")
          step.local = xml_text(t->getName()->getLocalPart());
      } else {
        step.test = "any";
      }
      path.push_back(step);
    }
    r.push_back(path);
  }
  return r;
}

bool takes(const checked_path_step& s, const std::string& ns,
           const std::string& local) {
  return s.test == "any" ||
         (s.ns == ns && (s.test == "any_local" || s.local == local));
}

// How values of the simple type t compare: in the value space of its
// numeric or boolean primitive, else as text after its whitespace rule.
std::string value_kind(XSSimpleTypeDefinition* t) {
  if (t == nullptr)
    return "preserve";
  if (t->getVariety() != XSSimpleTypeDefinition::VARIETY_ATOMIC)
    return "collapse";
  // Climbs from the type to its bases until a deciding built-in type is met. A type restricting
  // xs:integer passes itself and integer, neither of which decides, and stops at decimal. One
  // based on xs:string gets to anySimpleType and leaves the loop for the whitespace rule.
  for (XSTypeDefinition* b = t; b != nullptr;) {
    if (xml_text(b->getNamespace()) == xs) {
      std::string n = xml_text(b->getName());
      if (n == "decimal")
        return "decimal";
      if (n == "float" || n == "double")
        return "floating";
      if (n == "boolean")
        return "boolean";
      if (n == "anySimpleType")
        break;
    }
    XSTypeDefinition* up = b->getBaseType();
    // A type that is its own base is the top of the hierarchy; without this test the loop would
    // not end there.
    if (up == b)
      break;
    b = up;
  }
  const XMLCh* w =
      t->getLexicalFacetValue(XSSimpleTypeDefinition::FACET_WHITESPACE);
  // A type without the facet, or with a value other than preserve and replace, counts as collapse.
  std::string rule = w != nullptr ? xml_text(w) : "collapse";
  return rule == "preserve" || rule == "replace" ? rule : "collapse";
}

// The simple type of an element's value, or null for element content.
XSSimpleTypeDefinition* value_type(XSElementDeclaration* e) {
  XSTypeDefinition* t = e->getTypeDefinition();
  if (t == nullptr)
    return nullptr;
  if (t->getTypeCategory() == XSTypeDefinition::SIMPLE_TYPE)
    return static_cast<XSSimpleTypeDefinition*>(t);
  return static_cast<XSComplexTypeDefinition*>(t)->getSimpleType();
}

XSComplexTypeDefinition* complex_of(XSElementDeclaration* e) {
  XSTypeDefinition* t = e->getTypeDefinition();
  return t != nullptr && t->getTypeCategory() == XSTypeDefinition::COMPLEX_TYPE
             ? static_cast<XSComplexTypeDefinition*>(t)
             : nullptr;
}

// The element declarations of a particle's terms, and those that may
// stand for them; wild when a wildcard takes elements too.
void declarations(XSParticle* p, const element_candidates& candidates,
                  std::vector<XSElementDeclaration*>& out, bool& wild) {
  if (p == nullptr)
    return;
  switch (p->getTermType()) {
  case XSParticle::TERM_ELEMENT:
    // The candidates function decides which declarations may appear in the place of this one, so
    // the paths follow those as well.
    for (XSElementDeclaration* e : candidates(p->getElementTerm()))
      out.push_back(e);
    break;
  case XSParticle::TERM_MODELGROUP: {
    XSParticleList* ps = p->getModelGroupTerm()->getParticles();
    for (XMLSize_t i = 0; ps != nullptr && i < ps->size(); ++i)
      declarations(ps->elementAt(i), candidates, out, wild);
    break;
  }
  // A term that is neither an element nor a group sets wild. The flag is only ever set, so a
  // caller can pass the same variable through several calls.
  default:
    wild = true;
    break;
  }
}

std::vector<XSElementDeclaration*>
children_of(XSElementDeclaration* e, const element_candidates& candidates,
            bool& wild) {
  std::vector<XSElementDeclaration*> r;
  XSComplexTypeDefinition* t = complex_of(e);
  // An element of a simple type has no children, so paths end there with an empty result.
  if (t == nullptr)
    return r;
  declarations(t->getParticle(), candidates, r, wild);
  return r;
}

// The declarations a path's element steps reach from those of from; the
// last step too when it is an element's. wild: a step may reach elements
// that no declaration stands for.
std::vector<XSElementDeclaration*> walk(const checked_path& path,
                                        std::vector<XSElementDeclaration*> from,
                                        const element_candidates& candidates,
                                        bool& wild) {
  for (const checked_path_step& s : path) {
    // An attribute has no element declaration, so the walk stops at the elements that carry it,
    // and field_kind looks the attribute up on them.
    if (s.attribute)
      break;
    if (s.descendant) {
      // Widens from to itself and everything below it, since the step may match at any depth. If r
      // holds a and a holds b, from grows from {r} to {r, a, b}, and the search below finds b
      // among a's children. The loop goes by index because from grows while it runs, and seen ends
      // it for elements that contain themselves.
      std::set<XSElementDeclaration*> seen(from.begin(), from.end());
      for (std::size_t i = 0; i < from.size(); ++i)
        for (XSElementDeclaration* c : children_of(from[i], candidates, wild))
          if (seen.insert(c).second)
            from.push_back(c);
    }
    std::vector<XSElementDeclaration*> next;
    // A fresh set for the step's result: a declaration reached through two parents is kept once.
    std::set<XSElementDeclaration*> seen;
    for (XSElementDeclaration* d : from)
      for (XSElementDeclaration* c : children_of(d, candidates, wild))
        if (takes(s, xml_text(c->getNamespace()), xml_text(c->getName())) &&
            seen.insert(c).second)
          next.push_back(c);
    from.swap(next);
  }
  return from;
}

// How a field's values compare: as its nodes' type does when all the
// declarations it reaches agree; as text after collapse when they do not.
std::string field_kind(const std::vector<checked_path>& paths,
                       const std::vector<XSElementDeclaration*>& selected,
                       const element_candidates& candidates) {
  std::set<std::string> kinds;
  bool wild = false;
  for (const checked_path& p : paths) {
    std::vector<XSElementDeclaration*> nodes =
        walk(p, selected, candidates, wild);
    // A path of self steps alone has come out empty, so back() needs the test before it. Such a
    // field is the selected element itself, and walk returns the selected declarations unchanged.
    if (!p.empty() && p.back().attribute) {
      const checked_path_step& a = p.back();
      for (XSElementDeclaration* d : nodes) {
        XSComplexTypeDefinition* t = complex_of(d);
        XSAttributeUseList* uses =
            t != nullptr ? t->getAttributeUses() : nullptr;
        for (XMLSize_t i = 0; uses != nullptr && i < uses->size(); ++i) {
          XSAttributeDeclaration* ad = uses->elementAt(i)->getAttrDeclaration();
          if (takes(a, xml_text(ad->getNamespace()), xml_text(ad->getName())))
            kinds.insert(value_kind(ad->getTypeDefinition()));
        }
        // An attribute wildcard may let in attributes whose type is not known here, so one agreed
        // kind can no longer be relied on.
        if (t != nullptr && t->getAttributeWildcard() != nullptr)
          wild = true;
      }
    } else {
      for (XSElementDeclaration* d : nodes)
        kinds.insert(value_kind(value_type(d)));
    }
  }
  // {decimal} gives "decimal", but {decimal, floating}, or {decimal} with wild set, gives
  // "collapse". If no declaration was reached, there is no type to go by and the text is compared
  // as it stands.
  if (kinds.size() == 1 && !wild)
    return *kinds.begin();
  return kinds.empty() ? "preserve" : "collapse";
}

// The runtime keeps a bit per step of a path in 64: a constraint with a
// longer path is not checked.
constexpr std::size_t step_limit = 62;

// Counts the steps kept by paths_of, so self and descendant steps do not add to the length. A path
// of 62 steps passes and one of 63 does not.
bool paths_too_long(const std::vector<checked_path>& ps) {
  for (const checked_path& p : ps)
    if (p.size() > step_limit)
      return true;
  return false;
}

std::string category_of(XSIDCDefinition* c) {
  switch (c->getCategory()) {
  case XSIDCDefinition::IC_KEY:
    return "key";
  case XSIDCDefinition::IC_KEYREF:
    return "keyref";
  default:
    return "unique";
  }
}

} // namespace

// Visits every element declaration of the pool's schema grammars and copies its constraints'
// paths, so that of() needs no access to the grammars. Grammars of another kind, such as DTDs, are
// skipped. XML Schema identifies a constraint by its name and target namespace, so that pair
// serves as the key.
identity_checks::identity_checks(XMLGrammarPoolImpl& pool,
                                 element_candidates candidates)
    : candidates_(std::move(candidates)) {
  XMLStringPool& uris = *pool.getURIStringPool();
  RefHashTableOfEnumerator<Grammar> grammars = pool.getGrammarEnumerator();
  while (grammars.hasMoreElements()) {
    Grammar& g = grammars.nextElement();
    if (g.getGrammarType() != Grammar::SchemaGrammarType)
      continue;
    auto& sg = static_cast<SchemaGrammar&>(g);
    RefHash3KeysIdPoolEnumerator<SchemaElementDecl> elements =
        sg.getElemEnumerator();
    while (elements.hasMoreElements()) {
      SchemaElementDecl& d = elements.nextElement();
      for (XMLSize_t i = 0; i < d.getIdentityConstraintCount(); ++i) {
        IdentityConstraint* ic = d.getIdentityConstraintAt(i);
        std::string ns = xml_text(uris.getValueForId(
            static_cast<unsigned int>(ic->getNamespaceURI())));
        compiled c;
        c.selector = paths_of(ic->getSelector()->getXPath(), uris);
        for (XMLSize_t f = 0; f < ic->getFieldCount(); ++f)
          c.fields.push_back(paths_of(ic->getFieldAt(f)->getXPath(), uris));
        compiled_[{ns, xml_text(ic->getIdentityConstraintName())}] = c;
      }
    }
  }
}

// One path over the limit, in the selector or in a field, is enough to leave the whole constraint
// out.
bool identity_checks::too_long(const compiled& c) {
  if (paths_too_long(c.selector))
    return true;
  for (const std::vector<checked_path>& f : c.fields)
    if (paths_too_long(f))
      return true;
  return false;
}

std::vector<checked_constraint>
identity_checks::of(XSElementDeclaration* e) const {
  std::vector<checked_constraint> r;
  XSNamedMap<XSIDCDefinition>* ics = e->getIdentityConstraints();
  for (XMLSize_t i = 0; ics != nullptr && i < ics->getLength(); ++i) {
    XSIDCDefinition* d = ics->item(i);
    checked_constraint c;
    c.category = category_of(d);
    c.ns = xml_text(d->getNamespace());
    c.name = xml_text(d->getName());
    // Only a keyref refers to another constraint; for a key or unique, refer and refer_ns stay
    // empty.
    if (XSIDCDefinition* k = d->getRefKey()) {
      c.refer_ns = xml_text(k->getNamespace());
      c.refer = xml_text(k->getName());
    }
    auto found = compiled_.find({c.ns, c.name});
    if (found == compiled_.end() || too_long(found->second))
      continue;
    c.selector = found->second.selector;
    bool wild = false;
    std::vector<XSElementDeclaration*> selected;
    // The selector's paths start at the element that holds the constraint. A declaration selected
    // by two paths is listed twice, which does not matter because field_kind gathers the kinds in
    // a set.
    for (const checked_path& p : c.selector)
      for (XSElementDeclaration* s : walk(p, {e}, candidates_, wild))
        selected.push_back(s);
    StringList* texts = d->getFieldStrs();
    // The fields keep their order, since a keyref's fields are matched with its key's by position.
    // The same index picks a field's source text, which stays empty when the library has none for
    // it.
    for (std::size_t f = 0; f < found->second.fields.size(); ++f) {
      checked_field field;
      field.paths = found->second.fields[f];
      field.kind = field_kind(field.paths, selected, candidates_);
      if (texts != nullptr && f < texts->size())
        field.text = xml_text(texts->elementAt(f));
      c.fields.push_back(field);
    }
    r.push_back(c);
  }
  return r;
}

void identity_checks::add_to(XSComplexTypeDefinition* t,
                             validation_tables& v) const {
  std::vector<XSElementDeclaration*> decls;
  bool wild = false;
  declarations(t->getParticle(), candidates_, decls, wild);
  // A reference into v, so that the constraints set below land in the caller's tables: the
  // automaton's names if there is one, else those of the all group. A type with neither has no
  // names to attach them to, hence the return.
  std::vector<checked_name>& names = v.automaton ? v.dfa.names : v.group.names;
  if (!v.automaton && !v.all)
    return;
  for (checked_name& n : names) {
    for (XSElementDeclaration* d : decls) {
      if (xml_text(d->getNamespace()) == n.ns &&
          xml_text(d->getName()) == n.local) {
        n.constraints = of(d);
        // Several declarations may share a name; the first one with constraints decides, and those
        // without are passed over.
        if (!n.constraints.empty())
          break;
      }
    }
  }
}

} // namespace skel
} // namespace zemro
