/*
 * Finds the ways a schema-validated document can be changed, says of each whether the result must
 * be invalid, and carries a chosen one out on a copy. The enumerator lists the sites of a kind and
 * then the mutations at a site, each recorded by element and attribute index; applied() walks its
 * copy in the same way to find them again, so a mutation fits only the document it was listed for.
 * make_mutant alternates choosing and applying, so each step sees the result of the one before.
 * Nodes whose name or content was changed lose their schema type, which keeps later steps from
 * making claims about them.
 */
#include "mutator.hxx"

#include <unordered_map>
#include <utility>

#include <xercesc/framework/psvi/XSAttributeUse.hpp>
#include <xercesc/framework/psvi/XSComplexTypeDefinition.hpp>
#include <xercesc/framework/psvi/XSConstants.hpp>
#include <xercesc/framework/psvi/XSModelGroup.hpp>
#include <xercesc/framework/psvi/XSNamedMap.hpp>
#include <xercesc/framework/psvi/XSParticle.hpp>
#include <xercesc/framework/psvi/XSSimpleTypeDefinition.hpp>
#include <xercesc/util/XMLString.hpp>

#include "broken-values.hxx"
#include "xml-text.hxx"

namespace zemro_mutation {

// Serves for elements and attributes alike. Mutations with this name are marked certainly invalid
// where no wildcard applies, which holds only as long as no schema under test declares it.
const char* const undeclared_name = "zemro-undeclared";
// The same condition holds here: a schema with this target namespace would make the claims about
// moved elements and unknown types wrong.
const char* const foreign_namespace = "urn:zemro:mutant";

// The switch has no default, so a compiler can warn about an enumerator that lacks a case. The
// names also become parts of test names and must stay valid there.
const char* kind_name(mutation_kind k) {
  switch (k) {
  case mutation_kind::drop_element:
    return "drop_element";
  case mutation_kind::repeat_element:
    return "repeat_element";
  case mutation_kind::swap_elements:
    return "swap_elements";
  case mutation_kind::rename_declared:
    return "rename_declared";
  case mutation_kind::rename_undeclared:
    return "rename_undeclared";
  case mutation_kind::move_namespace:
    return "move_namespace";
  case mutation_kind::drop_attribute:
    return "drop_attribute";
  case mutation_kind::add_declared_attribute:
    return "add_declared_attribute";
  case mutation_kind::add_undeclared_attribute:
    return "add_undeclared_attribute";
  case mutation_kind::change_attribute:
    return "change_attribute";
  case mutation_kind::break_value:
    return "break_value";
  case mutation_kind::add_text:
    return "add_text";
  case mutation_kind::wrong_xsi_type:
    return "wrong_xsi_type";
  case mutation_kind::unknown_xsi_type:
    return "unknown_xsi_type";
  case mutation_kind::nil_not_nillable:
    return "nil_not_nillable";
  }
  // Reached only by a value that is not one of the enumerators.
  return "?";
}

// One step of the SplitMix64 generator: the state advances by a fixed odd constant and a mixed
// copy of it is reduced to 0..n-1. Unsigned 64-bit arithmetic wraps the same way everywhere, so a
// seed gives the same sequence on each platform. n must not be 0, as it is the divisor;
// choose_mutation picks only from lists that are not empty.
std::size_t seeded_chooser::pick(std::size_t n) {
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  z ^= z >> 31;
  return static_cast<std::size_t>(z % n);
}

namespace {

using xercesc::XSAttributeDeclaration;
using xercesc::XSComplexTypeDefinition;
using xercesc::XSElementDeclaration;
using xercesc::XSParticle;
using xercesc::XSSimpleTypeDefinition;
using xercesc::XSTypeDefinition;

// An expanded name. An empty ns means no namespace, and prefixes play no part in the comparison.
struct qualified {
  std::string ns;
  std::string local;
  bool operator==(const qualified& o) const {
    return ns == o.ns && local == o.local;
  }
};

// For descriptions only: {urn:example:shop}note, or just zip for a name in no namespace.
std::string shown(const std::string& ns, const std::string& local) {
  return ns.empty() ? local : "{" + ns + "}" + local;
}

// Null stands for two cases, a simple type and no type at all. Callers that must tell them apart
// test the type pointer first.
XSComplexTypeDefinition* complex(XSTypeDefinition* t) {
  return t != nullptr && t->getTypeCategory() == XSTypeDefinition::COMPLEX_TYPE
             ? static_cast<XSComplexTypeDefinition*>(t)
             : nullptr;
}

// The simple type of an element's value, if its content is one.
XSSimpleTypeDefinition* value_type(const node& n) {
  // No type means the node was not validated or was changed by an earlier step.
  if (n.type == nullptr)
    return nullptr;
  if (n.type->getTypeCategory() == XSTypeDefinition::SIMPLE_TYPE)
    return static_cast<XSSimpleTypeDefinition*>(n.type);
  // Not null here: the type exists and is not simple, so it is complex. Mixed and element-only
  // content have no value type.
  XSComplexTypeDefinition* c = complex(n.type);
  return c->getContentType() == XSComplexTypeDefinition::CONTENTTYPE_SIMPLE
             ? c->getSimpleType()
             : nullptr;
}

// Compares the namespace and not the prefix, since a document may bind any prefix to it.
bool has_xsi(const node& n, const char* local) {
  for (const attribute& a : n.attributes)
    if (a.uri == xsi_namespace && a.local == local)
      return true;
  return false;
}

// xs:boolean spells true in these two ways. A nilled element must stay empty, so break_value and
// add_text pass it by.
bool is_nil(const node& n) {
  for (const attribute& a : n.attributes)
    if (a.uri == xsi_namespace && a.local == "nil")
      return a.value == "true" || a.value == "1";
  return false;
}

// break_value replaces all children by one text node, so elements with element children are kept
// out of it.
bool has_element_children(const node& n) {
  for (const node& c : n.children)
    if (!c.text)
      return true;
  return false;
}

// Goes down through nested model groups but not into the types of the elements found, as only the
// direct children of the element matter. A null particle means content without children.
bool has_wildcard(XSParticle* p) {
  if (p == nullptr)
    return false;
  switch (p->getTermType()) {
  case XSParticle::TERM_WILDCARD:
    return true;
  case XSParticle::TERM_MODELGROUP: {
    xercesc::XSParticleList* ps = p->getModelGroupTerm()->getParticles();
    for (XMLSize_t i = 0; ps != nullptr && i < ps->size(); ++i)
      if (has_wildcard(ps->elementAt(i)))
        return true;
    return false;
  }
  default:
    return false;
  }
}

// Collects names in the order they first appear in the content model. A name used in several
// branches of a choice is kept once, or the same renaming would be offered several times.
void declared_elements(XSParticle* p, std::vector<qualified>& out) {
  if (p == nullptr)
    return;
  if (p->getTermType() == XSParticle::TERM_ELEMENT) {
    XSElementDeclaration* e = p->getElementTerm();
    qualified q{utf8(e->getNamespace()), utf8(e->getName())};
    for (const qualified& o : out)
      if (o == q)
        return;
    out.push_back(q);
  } else if (p->getTermType() == XSParticle::TERM_MODELGROUP) {
    xercesc::XSParticleList* ps = p->getModelGroupTerm()->getParticles();
    for (XMLSize_t i = 0; ps != nullptr && i < ps->size(); ++i)
      declared_elements(ps->elementAt(i), out);
  }
}

// Whether an element of this type may hold children that no declaration
// names: its content model has a wildcard, or it was not validated.
bool open_content(const node* parent) {
  // The root has no parent whose content could let it through, so a root with an undeclared name
  // counts as certainly invalid.
  if (parent == nullptr)
    return false;
  // Without a type nothing is known about the parent, and the answer that makes no claim is the
  // careful one.
  if (parent->type == nullptr)
    return true;
  XSComplexTypeDefinition* c = complex(parent->type);
  return c != nullptr && has_wildcard(c->getParticle());
}

// The attribute use of the name in an element's type, or null.
xercesc::XSAttributeUse* use_of(const node& n, const std::string& ns,
                                const std::string& local) {
  // Elements of simple type and elements without a type have no attribute uses.
  XSComplexTypeDefinition* c = complex(n.type);
  if (c == nullptr)
    return nullptr;
  xercesc::XSAttributeUseList* uses = c->getAttributeUses();
  for (XMLSize_t i = 0; uses != nullptr && i < uses->size(); ++i) {
    XSAttributeDeclaration* d = uses->elementAt(i)->getAttrDeclaration();
    if (utf8(d->getName()) == local && utf8(d->getNamespace()) == ns)
      return uses->elementAt(i);
  }
  return nullptr;
}

// Whether an element of this type takes attributes beyond its declared
// ones: a wildcard, or no validation.
bool open_attributes(const node& n) {
  if (n.type == nullptr)
    return true;
  XSComplexTypeDefinition* c = complex(n.type);
  // An element of simple type gives false: it takes no attributes of its own, so an added one is
  // certainly wrong.
  return c != nullptr && c->getAttributeWildcard() != nullptr;
}

// The colon is part of the test, so a name that merely begins with xmlns is not taken for a
// declaration. Dropping a declaration could leave a prefix unbound, which would break
// well-formedness and not just validity.
bool is_declaration(const attribute& a) {
  return a.qname == "xmlns" || a.qname.compare(0, 6, "xmlns:") == 0;
}

// The elements of a document with the chain of ancestors of each.
struct indexed {
  // Each ref points into the document, so the index is stale once a child is inserted or erased,
  // and the document must outlive it.
  std::vector<element_ref> refs;
  std::vector<std::size_t> parent; // index of the parent; the root's is 0

  explicit indexed(document& d) : refs(elements(d)) {
    std::unordered_map<const node*, std::size_t> index;
    // All pointers are entered before any parent is looked up, so the second loop does not depend
    // on parents being listed before their children.
    for (std::size_t i = 0; i < refs.size(); ++i)
      index[refs[i].element] = i;
    for (const element_ref& r : refs)
      parent.push_back(r.parent == nullptr ? 0 : index[r.parent]);
  }

  // Runs from the root to the element itself: for a name in an item of the shop it is shop, item,
  // name. The walk ends at index 0, so the root has to be the first element listed.
  std::vector<const node*> chain(std::size_t i) const {
    std::vector<const node*> out;
    for (;;) {
      out.insert(out.begin(), refs[i].element);
      if (i == 0)
        break;
      i = parent[i];
    }
    return out;
  }
};

// A prefix bound to ns at the element, declared on it when no ancestor
// binds one; never the default namespace.
std::string prefix_for(const std::vector<const node*>& chain, node& target,
                       const std::string& ns) {
  // XML binds this prefix by itself, so it needs no declaration.
  if (ns == "http://www.w3.org/XML/1998/namespace")
    return "xml";
  for (auto n = chain.rbegin(); n != chain.rend(); ++n)
    for (const attribute& a : (*n)->attributes)
      if (a.qname.compare(0, 6, "xmlns:") == 0 && a.value == ns) {
        // A prefix declared further out may be bound again nearer the element. With
        // xmlns:a="urn:x" outside and xmlns:a="urn:y" inside, a no longer means urn:x, so the
        // binding in scope at the element decides.
        std::string p = a.qname.substr(6);
        std::string bound;
        if (bound_namespace(chain, p, bound) && bound == ns)
          return p;
      }
  // Tries zm0, zm1 and so on until one is free. A prefix already in scope is not redefined, as
  // that would change the meaning of names below; the loop ends because a document declares
  // finitely many.
  for (int k = 0;; ++k) {
    std::string p = "zm" + std::to_string(k);
    std::string bound;
    if (!bound_namespace(chain, p, bound)) {
      // applied() passes a chain whose last node is target, so the next call sees this declaration
      // and moves on to the following number.
      target.attributes.push_back(
          {"xmlns:" + p, xmlns_namespace, p, ns, nullptr});
      return p;
    }
  }
}

// Looks below prefixed children too, because xmlns="" would reach through them. A descendant with
// its own default declaration still counts, which refuses a few renamings that would have worked.
bool unprefixed_descendants(const node& n) {
  for (const node& c : n.children)
    if (!c.text &&
        (c.qname.find(':') == std::string::npos || unprefixed_descendants(c)))
      return true;
  return false;
}

// A second xmlns on the same tag would be a duplicate attribute and the text no longer
// well-formed.
bool own_default_declaration(const node& n) {
  for (const attribute& a : n.attributes)
    if (a.qname == "xmlns")
      return true;
  return false;
}

// Whether an element can be given the name {ns}: a name in no namespace
// where a default namespace is in scope needs xmlns="", which must not
// change the names of its descendants.
bool nameable(const std::vector<const node*>& chain, const std::string& ns) {
  std::string def;
  bound_namespace(chain, "", def);
  // A name in a namespace can be given a prefix, and without a default namespace a plain name is
  // already in none.
  if (!ns.empty() || def.empty())
    return true;
  const node& n = *chain.back();
  return !own_default_declaration(n) && !unprefixed_descendants(n);
}

// Renames the element at the end of chain (target is its copy in the
// mutant), declaring what the new name needs.
void rename(const std::vector<const node*>& chain, node& target,
            const std::string& ns, const std::string& local) {
  // Three cases: the default namespace needs no prefix, no namespace needs the default switched
  // off, and any other gets a prefix, as in zm0:empty for urn:zemro:mutant.
  std::string def;
  bound_namespace(chain, "", def);
  if (ns == def) {
    target.qname = local;
  } else if (ns.empty()) {
    // Relies on nameable() having accepted this name when the mutation was listed.
    target.attributes.push_back(
        {"xmlns", xmlns_namespace, "xmlns", "", nullptr});
    target.qname = local;
  } else {
    target.qname = prefix_for(chain, target, ns) + ":" + local;
  }
  target.uri = ns;
  target.local = local;
  // The old declaration and type no longer describe the element. Clearing them makes later steps
  // treat its content as open and drops it from the kinds that need a declaration.
  target.decl = nullptr;
  target.type = nullptr;
}

// Sets an xsi: attribute, declaring the prefix if needed.
void set_xsi(const std::vector<const node*>& chain, node& target,
             const std::string& local, const std::string& value) {
  // An attribute of this name is overwritten whatever its prefix, since two with the same expanded
  // name are not allowed on one element.
  for (attribute& a : target.attributes)
    if (a.uri == xsi_namespace && a.local == local) {
      a.value = value;
      return;
    }
  std::string p = prefix_for(chain, target, xsi_namespace);
  target.attributes.push_back(
      {p + ":" + local, xsi_namespace, local, value, nullptr});
}

// The QName of a type as xsi:type's value at the element, declaring its
// prefix on target; empty when no QName can name it there.
std::string type_qname(const std::vector<const node*>& chain, node* target,
                       const std::string& ns, const std::string& local) {
  // Unlike an attribute name, an unprefixed QName in a value takes the default namespace, so a
  // type in that namespace is written by its local name alone.
  std::string def;
  bound_namespace(chain, "", def);
  if (ns == def)
    return local;
  // With a default namespace in scope, a plain name would mean a type in that namespace, so a type
  // in none cannot be named.
  if (ns.empty())
    return std::string();
  if (target == nullptr)
    return "p:" + local;
  return prefix_for(chain, *target, ns) + ":" + local;
}

// The wrong xsi:types that the XML library lets through, so that it is
// not the reference for them: a simple type of the schemas in place of an
// anonymous complex type, and a list type in place of a simple type.
bool missed_by_library(XSTypeDefinition* declared, XSTypeDefinition* given) {
  // Complex types given in the wrong place are left to the library's verdict.
  if (given->getTypeCategory() != XSTypeDefinition::SIMPLE_TYPE)
    return false;
  // From here on given is a simple type, which makes the cast below valid.
  if (declared->getTypeCategory() == XSTypeDefinition::COMPLEX_TYPE)
    return declared->getAnonymous();
  return static_cast<XSSimpleTypeDefinition*>(given)->getVariety() ==
         XSSimpleTypeDefinition::VARIETY_LIST;
}

// Whether given is declared or derives from it. The component model may
// hand out more than one object for one named type (one per grammar that
// refers to it), so named types are compared by namespace and name.
bool same_or_derived(XSTypeDefinition* given, XSTypeDefinition* declared) {
  // Anonymous types have no name to compare, so only the same object counts as the same type.
  auto same = [declared](XSTypeDefinition* t) {
    if (t == declared)
      return true;
    if (t->getAnonymous() || declared->getAnonymous())
      return false;
    return xercesc::XMLString::equals(t->getName(), declared->getName()) &&
           xercesc::XMLString::equals(t->getNamespace(),
                                      declared->getNamespace());
  };
  for (XSTypeDefinition* t = given; t != nullptr; t = t->getBaseType()) {
    if (same(t))
      return true;
    // The root of the type hierarchy is its own base type; without this test the walk would not
    // end.
    if (t->getBaseType() == t)
      break;
  }
  // The library's own answer is asked last, so a type counts as derived when either way finds it
  // so. Missing a derivation would wrongly claim that a valid xsi:type is invalid.
  return given->derivedFromType(declared);
}

// Works in two stages: sites() is a cheap filter by kind, and at() builds the mutations of one
// site. at() relies on the filter and dereferences what it checked, so it must be given a site of
// the same kind, and the document must not change in between.
class enumerator {
public:
  explicit enumerator(document& d) : model_(d.model), index_(d) {}

  std::size_t size() const { return index_.refs.size(); }

  // The places a kind applies to: an element, or an element and one of
  // its attributes.
  std::vector<std::pair<std::size_t, std::size_t>> sites(mutation_kind k) {
    // The second number is an attribute index for drop_attribute and change_attribute and an
    // unused 0 for the other kinds.
    std::vector<std::pair<std::size_t, std::size_t>> out;
    for (std::size_t i = 0; i < index_.refs.size(); ++i) {
      const element_ref& r = index_.refs[i];
      const node& n = *r.element;
      switch (k) {
      case mutation_kind::drop_element:
      case mutation_kind::repeat_element:
        // A document has exactly one root, so dropping or repeating it would not be well-formed.
        if (i != 0)
          out.emplace_back(i, 0);
        break;
      case mutation_kind::swap_elements:
        // The root is ruled out first because next_sibling follows the parent pointer, which the
        // root lacks.
        if (i != 0 && next_sibling(i) != nullptr)
          out.emplace_back(i, 0);
        break;
      case mutation_kind::rename_declared:
      case mutation_kind::rename_undeclared:
        out.emplace_back(i, 0);
        break;
      case mutation_kind::move_namespace:
        // An element already in this namespace would not change.
        if (n.uri != foreign_namespace)
          out.emplace_back(i, 0);
        break;
      case mutation_kind::drop_attribute:
        // Attributes without a declaration can be dropped too; only namespace declarations have to
        // stay.
        for (std::size_t a = 0; a < n.attributes.size(); ++a)
          if (!is_declaration(n.attributes[a]))
            out.emplace_back(i, a);
        break;
      case mutation_kind::change_attribute:
        // Broken values are derived from the declared type, so an attribute without a declaration
        // has nothing to offer.
        for (std::size_t a = 0; a < n.attributes.size(); ++a)
          if (n.attributes[a].decl != nullptr)
            out.emplace_back(i, a);
        break;
      case mutation_kind::add_declared_attribute:
        out.emplace_back(i, 0);
        break;
      case mutation_kind::add_undeclared_attribute:
        // Adding it a second time would make a duplicate attribute.
        if (!has_attribute(n, "", undeclared_name))
          out.emplace_back(i, 0);
        break;
      case mutation_kind::break_value:
        // Needs a simple value type, no element children that would be lost, and no xsi:nil, under
        // which a value is wrong for another reason.
        if (value_type(n) != nullptr && !has_element_children(n) && !is_nil(n))
          out.emplace_back(i, 0);
        break;
      case mutation_kind::add_text: {
        // Only empty and element-only content forbid text. Mixed content allows it and simple
        // content takes it as part of the value.
        XSComplexTypeDefinition* c = complex(n.type);
        if (c != nullptr && !is_nil(n) &&
            (c->getContentType() ==
                 XSComplexTypeDefinition::CONTENTTYPE_EMPTY ||
             c->getContentType() ==
                 XSComplexTypeDefinition::CONTENTTYPE_ELEMENT))
          out.emplace_back(i, 0);
        break;
      }
      case mutation_kind::wrong_xsi_type:
      case mutation_kind::unknown_xsi_type:
        // at() compares with the declared type, which it reads through this pointer.
        if (n.decl != nullptr)
          out.emplace_back(i, 0);
        break;
      case mutation_kind::nil_not_nillable:
        // An element that already carries xsi:nil could end up with the text it had.
        if (n.decl != nullptr && !n.decl->getNillable() && !has_xsi(n, "nil"))
          out.emplace_back(i, 0);
        break;
      }
    }
    return out;
  }

  // The mutations of a kind at a site.
  std::vector<mutation> at(mutation_kind k, std::size_t i, std::size_t ai) {
    std::vector<mutation> out;
    const element_ref& r = index_.refs[i];
    const node& n = *r.element;
    const std::string el = "element '" + n.qname + "' at " + r.path;
    // The pointer returned is good only until the next call, which may move the vector's contents,
    // so each caller fills in its fields at once.
    auto add = [&](std::string description, bool must) {
      mutation m{k, i, ai, "", "", "", must, std::move(description)};
      out.push_back(m);
      return &out.back();
    };
    switch (k) {
    case mutation_kind::drop_element:
      // Not certain, as the occurrence bounds may allow one element fewer; the same goes for
      // repeating and swapping.
      add("dropped " + el, false);
      break;
    case mutation_kind::repeat_element:
      add("repeated " + el, false);
      break;
    case mutation_kind::swap_elements:
      add("swapped " + el + " with its next sibling '" +
              next_sibling(i)->qname + "'",
          false);
      break;
    case mutation_kind::rename_declared: {
      std::vector<qualified> names;
      // The candidates are the names in the parent's content model. The root, or a parent without
      // a complex type, gets the global elements instead.
      XSComplexTypeDefinition* c =
          i == 0 ? nullptr
                 : complex(index_.refs[index_.parent[i]].element->type);
      if (c != nullptr)
        declared_elements(c->getParticle(), names);
      else
        global_elements(names);
      std::vector<const node*> chain = index_.chain(i);
      for (const qualified& q : names) {
        // Leaves out the element's present name, which would change nothing, and names that cannot
        // be written at this place.
        if ((q.ns == n.uri && q.local == n.local) || !nameable(chain, q.ns))
          continue;
        mutation* m =
            add("renamed " + el + " to declared '" + shown(q.ns, q.local) + "'",
                false);
        m->ns = q.ns;
        m->name = q.local;
      }
      break;
    }
    case mutation_kind::rename_undeclared: {
      // The namespace is kept, so this fails only for a name in none below a default namespace.
      if (!nameable(index_.chain(i), n.uri))
        break;
      // Whether the new name must be rejected depends on the parent: a wildcard there might let it
      // through.
      bool open = open_content(i == 0 ? nullptr
                                      : index_.refs[index_.parent[i]].element);
      mutation* m = add("renamed " + el + " to undeclared '" +
                            std::string(undeclared_name) + "'",
                        !open);
      m->ns = n.uri;
      m->name = undeclared_name;
      break;
    }
    case mutation_kind::move_namespace: {
      bool open = open_content(i == 0 ? nullptr
                                      : index_.refs[index_.parent[i]].element);
      // No nameable() test is needed, as a name in a namespace can be given a prefix.
      mutation* m = add("moved " + el + " into namespace '" +
                            std::string(foreign_namespace) + "'",
                        !open);
      m->ns = foreign_namespace;
      m->name = n.local;
      break;
    }
    case mutation_kind::drop_attribute: {
      const attribute& a = n.attributes[ai];
      // Null for an attribute admitted by a wildcard and for the xsi: ones; neither is required by
      // the type, so dropping it proves nothing.
      xercesc::XSAttributeUse* use = use_of(n, a.uri, a.local);
      bool required = use != nullptr && use->getRequired();
      add("dropped " + std::string(required ? "required " : "") +
              "attribute '" + a.qname + "' of " + r.path,
          required);
      break;
    }
    case mutation_kind::change_attribute: {
      const attribute& a = n.attributes[ai];
      // One mutation for each broken value, with the reason in the description: a date such as
      // 2024-05-01 can become 2024-13-01 (a bad date: month 13).
      for (const broken_value& b :
           broken_values(a.decl->getTypeDefinition(), a.value)) {
        mutation* m = add("changed attribute '" + a.qname + "' of " + r.path +
                              " to '" + b.value + "' (" + b.what + ")",
                          true);
        m->value = b.value;
      }
      // No broken value was found for this type, so the value is merely made different and no
      // claim is made.
      if (out.empty()) {
        mutation* m = add("changed attribute '" + a.qname + "' of " + r.path +
                              " to 'zemro-changed'",
                          false);
        m->value = "zemro-changed";
      }
      break;
    }
    case mutation_kind::add_declared_attribute: {
      bool open = open_attributes(n);
      std::vector<const node*> chain = index_.chain(i);
      for (XSAttributeDeclaration* d : declared_attributes()) {
        std::string ns = utf8(d->getNamespace());
        std::string local = utf8(d->getName());
        // What remains is declared somewhere but not for this element. Without an attribute
        // wildcard its mere presence is an error.
        if (ns == xsi_namespace || has_attribute(n, ns, local) ||
            use_of(n, ns, local) != nullptr)
          continue;
        mutation* m = add("added attribute '" + shown(ns, local) +
                              "', declared elsewhere, to " + r.path,
                          !open);
        m->ns = ns;
        m->name = local;
        // The literal comes from the attribute's own declared type, not from the element it is
        // added to.
        m->value = valid_literal(d->getTypeDefinition());
      }
      break;
    }
    case mutation_kind::add_undeclared_attribute: {
      mutation* m = add("added undeclared attribute '" +
                            std::string(undeclared_name) + "' to " + r.path,
                        !open_attributes(n));
      m->name = undeclared_name;
      m->value = "zemro";
      break;
    }
    case mutation_kind::break_value: {
      // A value may be split over several text nodes, so they are joined first. sites() has ruled
      // out element children.
      std::string current;
      for (const node& c : n.children)
        current += c.value;
      // In the fixture a count of 3, allowed from 1 to 99, gives among others 'twelve', '100' and
      // '0'.
      for (const broken_value& b : broken_values(value_type(n), current)) {
        mutation* m = add("changed the value of " + el + " to '" + b.value +
                              "' (" + b.what + ")",
                          true);
        m->value = b.value;
      }
      break;
    }
    case mutation_kind::add_text: {
      XSComplexTypeDefinition* c = complex(n.type);
      // sites() lets only empty and element-only content through, so not empty means element-only
      // here.
      bool empty =
          c->getContentType() == XSComplexTypeDefinition::CONTENTTYPE_EMPTY;
      mutation* m =
          add("added text 'zemro' to " + el + ", whose " +
                  (empty ? "empty" : "element-only") + " content allows none",
              true);
      m->value = "zemro";
      break;
    }
    case mutation_kind::wrong_xsi_type: {
      XSTypeDefinition* declared = n.decl->getTypeDefinition();
      std::vector<const node*> chain = index_.chain(i);
      xercesc::XSNamedMap<xercesc::XSObject>* types =
          components(xercesc::XSConstants::TYPE_DEFINITION);
      for (XMLSize_t t = 0; types != nullptr && t < types->getLength(); ++t) {
        auto* type = static_cast<XSTypeDefinition*>(types->item(t));
        std::string local = utf8(type->getName());
        std::string ns = utf8(type->getNamespace());
        // Skips types that are allowed here, those without a name, and those that no QName can
        // name at this place.
        if (same_or_derived(type, declared) || local.empty() ||
            type_qname(chain, nullptr, ns, local).empty())
          continue;
        // For the cases the library is known to let through, the mutant is still made but not
        // marked certain, since the library would contradict the mark.
        mutation* m = add("gave " + el + " xsi:type '" + shown(ns, local) +
                              "', which does not derive from its declared "
                              "type",
                          !missed_by_library(declared, type));
        m->ns = ns;
        m->name = local;
      }
      break;
    }
    case mutation_kind::unknown_xsi_type: {
      mutation* m = add("gave " + el + " the unknown xsi:type '" +
                            shown(foreign_namespace, "NoSuchType") + "'",
                        true);
      m->ns = foreign_namespace;
      m->name = "NoSuchType";
      break;
    }
    case mutation_kind::nil_not_nillable:
      add("set xsi:nil on non-nillable " + el, true);
      break;
    }
    return out;
  }

private:
  static bool has_attribute(const node& n, const std::string& ns,
                            const std::string& local) {
    for (const attribute& a : n.attributes)
      if (a.uri == ns && a.local == local)
        return true;
    return false;
  }

  xercesc::XSNamedMap<xercesc::XSObject>*
  components(xercesc::XSConstants::COMPONENT_TYPE t) const {
    // A document without a model has no components; callers test for null in their loop
    // conditions.
    return model_ == nullptr ? nullptr : model_->getComponents(t);
  }

  // Text between the two is passed over. Null also when the next element has the same name, so two
  // items in a row are not swapped, while <name>ink</name><count>1</count> is. Not to be called
  // for the root.
  const node* next_sibling(std::size_t i) const {
    const element_ref& r = index_.refs[i];
    for (std::size_t k = r.position + 1; k < r.parent->children.size(); ++k) {
      const node& s = r.parent->children[k];
      if (!s.text)
        return s.qname == r.element->qname ? nullptr : &s;
    }
    return nullptr;
  }

  void global_elements(std::vector<qualified>& out) const {
    xercesc::XSNamedMap<xercesc::XSObject>* els =
        components(xercesc::XSConstants::ELEMENT_DECLARATION);
    for (XMLSize_t i = 0; els != nullptr && i < els->getLength(); ++i) {
      auto* e = static_cast<XSElementDeclaration*>(els->item(i));
      out.push_back({utf8(e->getNamespace()), utf8(e->getName())});
    }
  }

  // The global attributes and those of every named complex type, each
  // name once.
  std::vector<XSAttributeDeclaration*> declared_attributes() {
    // The list depends on the schemas alone, so it is built once per enumerator. The flag, not an
    // empty list, marks it as done, because schemas may declare no attributes.
    if (attributes_done_)
      return attributes_;
    attributes_done_ = true;
    std::vector<qualified> seen;
    // The first declaration of a name wins, so its type gives the value when several types declare
    // an attribute of that name differently. Globals come first.
    auto keep = [&](XSAttributeDeclaration* d) {
      qualified q{utf8(d->getNamespace()), utf8(d->getName())};
      for (const qualified& s : seen)
        if (s == q)
          return;
      seen.push_back(q);
      attributes_.push_back(d);
    };
    xercesc::XSNamedMap<xercesc::XSObject>* globals =
        components(xercesc::XSConstants::ATTRIBUTE_DECLARATION);
    for (XMLSize_t i = 0; globals != nullptr && i < globals->getLength(); ++i)
      keep(static_cast<XSAttributeDeclaration*>(globals->item(i)));
    xercesc::XSNamedMap<xercesc::XSObject>* types =
        components(xercesc::XSConstants::TYPE_DEFINITION);
    for (XMLSize_t t = 0; types != nullptr && t < types->getLength(); ++t) {
      XSComplexTypeDefinition* c =
          complex(static_cast<XSTypeDefinition*>(types->item(t)));
      xercesc::XSAttributeUseList* uses =
          c == nullptr ? nullptr : c->getAttributeUses();
      for (XMLSize_t u = 0; uses != nullptr && u < uses->size(); ++u)
        keep(uses->elementAt(u)->getAttrDeclaration());
    }
    return attributes_;
  }

  xercesc::XSModel* model_;
  indexed index_;
  bool attributes_done_ = false;
  std::vector<XSAttributeDeclaration*> attributes_;
};

// choose_mutation picks by position in this list, so changing the order changes which mutants a
// seed gives. A new kind has to be added here to be chosen at all.
const mutation_kind all_kinds[mutation_kinds] = {
    mutation_kind::drop_element,
    mutation_kind::repeat_element,
    mutation_kind::swap_elements,
    mutation_kind::rename_declared,
    mutation_kind::rename_undeclared,
    mutation_kind::move_namespace,
    mutation_kind::drop_attribute,
    mutation_kind::add_declared_attribute,
    mutation_kind::add_undeclared_attribute,
    mutation_kind::change_attribute,
    mutation_kind::break_value,
    mutation_kind::add_text,
    mutation_kind::wrong_xsi_type,
    mutation_kind::unknown_xsi_type,
    mutation_kind::nil_not_nillable,
};

} // namespace

// Lists all of them, in the order of the elements and without any random choice.
std::vector<mutation> mutations_of(document& d, mutation_kind kind) {
  enumerator e(d);
  std::vector<mutation> out;
  for (const auto& site : e.sites(kind))
    for (mutation& m : e.at(kind, site.first, site.second))
      out.push_back(std::move(m));
  return out;
}

document applied(const document& d, const mutation& m) {
  // The copy is made before it is indexed, so the pointers below lead into the copy and d stays
  // untouched. The indices still fit because both trees have the same shape.
  document copy = d;
  indexed index(copy);
  element_ref& r = index.refs[m.element];
  node& n = *r.element;
  // The last node of the chain is n itself, so declarations added to n are seen by later look-ups.
  std::vector<const node*> chain = index.chain(m.element);
  switch (m.kind) {
  case mutation_kind::drop_element:
    // r.element and n are no longer valid references to the dropped element after this.
    r.parent->children.erase(r.parent->children.begin() +
                             static_cast<std::ptrdiff_t>(r.position));
    break;
  case mutation_kind::repeat_element: {
    // Copied first, because inserting into the vector that holds n can move or reallocate it.
    node twin = n;
    r.parent->children.insert(r.parent->children.begin() +
                                  static_cast<std::ptrdiff_t>(r.position) + 1,
                              std::move(twin));
    break;
  }
  case mutation_kind::swap_elements: {
    std::vector<node>& siblings = r.parent->children;
    // The same rule as next_sibling(), so the partner is the one named in the description; text
    // between the two stays in place.
    for (std::size_t k = r.position + 1; k < siblings.size(); ++k)
      if (!siblings[k].text) {
        std::swap(siblings[r.position], siblings[k]);
        break;
      }
    break;
  }
  case mutation_kind::rename_declared:
  case mutation_kind::rename_undeclared:
  case mutation_kind::move_namespace:
    rename(chain, n, m.ns, m.name);
    break;
  case mutation_kind::drop_attribute:
    n.attributes.erase(n.attributes.begin() +
                       static_cast<std::ptrdiff_t>(m.attribute));
    break;
  case mutation_kind::change_attribute:
    n.attributes[m.attribute].value = m.value;
    // With the declaration gone, a later step will not change this attribute's value again.
    n.attributes[m.attribute].decl = nullptr;
    break;
  case mutation_kind::add_declared_attribute:
  case mutation_kind::add_undeclared_attribute: {
    // The default namespace does not apply to attributes, so one in a namespace needs a prefix.
    // Its declaration, if new, is written before the attribute.
    std::string qname =
        m.ns.empty() ? m.name : prefix_for(chain, n, m.ns) + ":" + m.name;
    n.attributes.push_back({qname, m.ns, m.name, m.value, nullptr});
    break;
  }
  case mutation_kind::break_value: {
    node t;
    t.text = true;
    t.value = m.value;
    n.children.clear();
    n.children.push_back(std::move(t));
    // The value no longer fits the type, so the type is dropped and later steps do not derive a
    // second broken value from it.
    n.type = nullptr;
    break;
  }
  case mutation_kind::add_text: {
    node t;
    t.text = true;
    t.value = m.value;
    // At the front, so the text directly follows the start tag: <address zip="1000">zemro.
    n.children.insert(n.children.begin(), std::move(t));
    n.type = nullptr;
    break;
  }
  case mutation_kind::wrong_xsi_type:
  case mutation_kind::unknown_xsi_type:
    // type_qname runs before set_xsi, as its result is an argument. A prefix it declares therefore
    // comes first, giving zm0 for the type and zm1 for xsi.
    set_xsi(chain, n, "type", type_qname(chain, &n, m.ns, m.name));
    n.type = nullptr;
    break;
  case mutation_kind::nil_not_nillable:
    // The type is kept; is_nil() is now true and keeps later steps from changing the text.
    set_xsi(chain, n, "nil", "true");
    break;
  }
  return copy;
}

// Picks a kind, then a site, then one mutation there, so a kind with many sites is not chosen more
// often than one with few. Returns false and leaves m alone when nothing applies.
bool choose_mutation(document& d, chooser& c, mutation& m) {
  enumerator e(d);
  std::vector<mutation_kind> kinds(all_kinds, all_kinds + mutation_kinds);
  while (!kinds.empty()) {
    std::size_t k = c.pick(kinds.size());
    auto sites = e.sites(kinds[k]);
    while (!sites.empty()) {
      std::size_t s = c.pick(sites.size());
      std::vector<mutation> options =
          e.at(kinds[k], sites[s].first, sites[s].second);
      if (!options.empty()) {
        m = std::move(options[c.pick(options.size())]);
        return true;
      }
      // A site can pass the filter and still yield nothing, for example when no other name is
      // declared. It is removed and another drawn, and since both lists only shrink, the search
      // ends.
      sites.erase(sites.begin() + static_cast<std::ptrdiff_t>(s));
    }
    kinds.erase(kinds.begin() + static_cast<std::ptrdiff_t>(k));
  }
  return false;
}

// The enumerator is rebuilt for each step inside choose_mutation, as its pointers would not
// survive the change. With zero steps the text is the document as written, without a description.
mutant make_mutant(const document& d, chooser& c, std::size_t steps) {
  mutant out;
  document current = d;
  for (std::size_t i = 0; i < steps; ++i) {
    // Only a placeholder to be overwritten; it is not applied when no mutation can be chosen.
    mutation m{mutation_kind::drop_element, 0, 0, "", "", "", false, ""};
    if (!choose_mutation(current, c, m))
      break;
    out.steps.push_back(m.description);
    // Kept only for a single step: a second one could drop the very element that the first one
    // broke.
    out.must_invalid = steps == 1 && m.must_invalid;
    current = applied(current, m);
  }
  out.text = write_document(current);
  return out;
}

std::vector<mutant> make_mutants(const document& d, std::uint64_t seed,
                                 std::size_t count) {
  std::vector<mutant> out;
  // One chooser serves all mutants, so the first ten are the same whether ten or 25 are asked for.
  // Each starts from d and not from the mutant before it.
  seeded_chooser c(seed);
  for (std::size_t i = 0; i < count; ++i)
    out.push_back(make_mutant(d, c, 1));
  return out;
}

} // namespace zemro_mutation
