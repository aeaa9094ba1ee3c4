#include "model-walk.hxx"

#include <algorithm>
#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include <xercesc/framework/psvi/XSAttributeDeclaration.hpp>
#include <xercesc/framework/psvi/XSAttributeUse.hpp>
#include <xercesc/framework/psvi/XSElementDeclaration.hpp>
#include <xercesc/framework/psvi/XSModelGroup.hpp>
#include <xercesc/framework/psvi/XSNamedMap.hpp>
#include <xercesc/framework/psvi/XSNamespaceItem.hpp>
#include <xercesc/framework/psvi/XSParticle.hpp>
#include <xercesc/framework/psvi/XSSimpleTypeDefinition.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/validators/schema/SchemaSymbols.hpp>

#include "content-checks.hxx"
#include "document-path.hxx"
#include "failure.hxx"
#include "identity-checks.hxx"
#include "names.hxx"
#include "simple-types.hxx"
#include "xml-text.hxx"

namespace zemro {
namespace skel {

namespace {

using namespace xercesc;

bool in_schema_namespace(const XMLCh* ns) {
  return XMLString::equals(ns, SchemaSymbols::fgURI_SCHEMAFORSCHEMA);
}

// A complex type found in the model, with the name its class starts from.
struct found_type {
  XSComplexTypeDefinition* xs;
  std::string candidate;
  bool anonymous;
  location where;
};

std::string qualified(const std::string& ns, const std::string& local) {
  return ns.empty() ? local : ns + "#" + local;
}

// "namespace,name" of a named type.
std::u16string type_key(XSTypeDefinition* t) {
  std::u16string k;
  if (t->getNamespace() != nullptr)
    k = t->getNamespace();
  k += u',';
  if (t->getName() != nullptr)
    k += t->getName();
  return k;
}

// One type definition, whichever object stands for it.
bool same_type(XSTypeDefinition* a, XSTypeDefinition* b) {
  if (a == b)
    return true;
  if (a == nullptr || b == nullptr || a->getAnonymous() || b->getAnonymous())
    return false;
  return type_key(a) == type_key(b);
}

// How often a declaration may occur where the content model holds it.
struct occurrence {
  bool optional = false;
  bool repeated = false;
  bool choice = false;
  std::size_t min = 1;
  std::size_t max = 1;
  std::vector<std::pair<std::size_t, std::size_t>> branches;
};

std::size_t times(std::size_t a, std::size_t b) {
  if (a == 0 || b == 0)
    return 0;
  if (a == element_member::unbounded || b == element_member::unbounded ||
      a > element_member::unbounded / b)
    return element_member::unbounded;
  return a * b;
}

std::size_t plus(std::size_t a, std::size_t b) {
  return a > element_member::unbounded - b ? element_member::unbounded : a + b;
}

// Whether p may be taken without setting any element member: it matches
// nothing, or a wildcard (which no member holds) may stand for it.
bool may_set_no_member(XSParticle* p) {
  if (p == nullptr || p->getMinOccurs() == 0)
    return true;
  switch (p->getTermType()) {
  case XSParticle::TERM_ELEMENT:
    return false;
  case XSParticle::TERM_MODELGROUP: {
    XSModelGroup* g = p->getModelGroupTerm();
    XSParticleList* ps = g->getParticles();
    const std::size_t n = ps == nullptr ? 0 : ps->size();
    const bool choice = g->getCompositor() == XSModelGroup::COMPOSITOR_CHOICE;
    for (XMLSize_t i = 0; i < n; ++i) {
      if (may_set_no_member(ps->elementAt(i)) == choice)
        return choice;
    }
    return !choice;
  }
  default:
    return true; // a wildcard
  }
}

// A choice among n places taken at most once where within stands: each
// place gets its branch, and may be absent. A branch is required where
// the choice is and none of its branches may be taken without a member.
std::vector<occurrence> branches_of(complex_type& ct, const occurrence& within,
                                    std::size_t n, bool emptiable = false) {
  std::vector<occurrence> r(n, within);
  const bool once = within.max <= 1;
  if (once)
    ct.choices.push_back({within.min >= 1 && !emptiable, true});
  for (std::size_t i = 0; i < n; ++i) {
    r[i].min = 0;
    if (once)
      r[i].branches.emplace_back(ct.choices.size() - 1, i);
  }
  return r;
}

class walker {
public:
  walker(const schema_set& set,
         const std::map<std::string, std::string>& namespace_map,
         const type_maps& maps, bool validation)
      : set_(set), namespace_map_(namespace_map), maps_(maps),
        validation_(validation) {}

  skeleton_set run();

private:
  void find_types();
  void visit(XSComplexTypeDefinition* t, const std::string& candidate);
  // The one object that stands for a named type: the model may hand out
  // more than one for the same definition (one per grammar that refers to
  // it), so named types are identified by namespace and name.
  XSComplexTypeDefinition* same(XSComplexTypeDefinition* t);
  void visit_particle(XSParticle* p);
  void find_substitutions();

  std::string cxx_namespace(const XMLCh* uri) const;
  complex_type& build(XSComplexTypeDefinition* t);
  void collect_elements(XSParticle* p, complex_type& ct,
                        std::vector<XSElementDeclaration*>& out,
                        std::vector<occurrence>& occurs, occurrence within);
  std::vector<XSElementDeclaration*> candidates(XSElementDeclaration* e);
  // The schemas' identity constraints, read once the substitution groups
  // are known.
  const identity_checks& identities();
  [[noreturn]] void unsupported(const complex_type& ct,
                                const std::string& what) const;

  const schema_set& set_;
  const std::map<std::string, std::string>& namespace_map_;
  const type_maps& maps_;
  const bool validation_;

  std::vector<found_type> found_;
  std::map<XSComplexTypeDefinition*, std::size_t> index_;
  std::map<std::u16string, XSComplexTypeDefinition*> named_;
  std::map<XSComplexTypeDefinition*, std::unique_ptr<complex_type>> built_;
  std::set<XSComplexTypeDefinition*> building_;
  // Head element -> the members that may stand in its place.
  std::map<XSElementDeclaration*, std::vector<XSElementDeclaration*>>
      substitutes_;
  std::vector<XSElementDeclaration*> globals_;
  std::unique_ptr<identity_checks> identities_;
  // Every element member's XML name and declaration type, per type, the
  // bases' included.
  std::map<const complex_type*, std::map<std::string, XSTypeDefinition*>>
      element_types_;
  std::map<const complex_type*, std::set<std::string>> attribute_names_;
  // Element members whose declared types are resolved once every type is
  // built: the type, the index of the member and the member's type.
  std::vector<std::tuple<complex_type*, std::size_t, XSTypeDefinition*>>
      member_types_;

  element_type type_of(XSTypeDefinition* t, const std::string& owner);
  void resolve_types(skeleton_set& r);

  void check_maps() const;
  const type_mapping* mapped(XSTypeDefinition* t) const;
  // The value mapping of a simple type: the type map's where it has the
  // type (with the headers it names), else map()'s.
  value_mapping simple_value(XSSimpleTypeDefinition* t,
                             const std::string& owner,
                             std::vector<std::string>& headers);
  // The value mapping of a simple type, the enum of an enumeration made
  // on first use; an anonymous enumeration takes its name from owner, the
  // XML name of what declares it.
  value_mapping map(XSSimpleTypeDefinition* t, const std::string& owner);
  const enumeration_type* enumeration(const XSSimpleTypeDefinition* t,
                                      const std::string& owner);
  // The checked parser of a type that needs one, made on first use with
  // those of its list's item type or its union's members.
  const enumeration_type* checked(const XSSimpleTypeDefinition* t,
                                  const std::string& owner);
  // A type's entry in the checked parsers' tables, null until it has one.
  const enumeration_type*& checked_slot(const XSSimpleTypeDefinition* t);

  std::vector<XSSimpleTypeDefinition*> named_simple_;
  std::map<std::u16string, const enumeration_type*> named_enumerations_;
  std::map<const XSSimpleTypeDefinition*, const enumeration_type*>
      anonymous_enumerations_;
  std::map<std::u16string, const enumeration_type*> named_checked_;
  std::map<const XSSimpleTypeDefinition*, const enumeration_type*>
      anonymous_checked_;
  std::vector<std::unique_ptr<enumeration_type>> enumerations_;
};

value_mapping walker::map(XSSimpleTypeDefinition* t, const std::string& owner) {
  enumeration_lookup check;
  if (validation_)
    check = [&](const XSSimpleTypeDefinition* c) { return checked(c, owner); };
  return map_simple_type(
      t, [&](const XSSimpleTypeDefinition* e) { return enumeration(e, owner); },
      check);
}

const enumeration_type*& walker::checked_slot(const XSSimpleTypeDefinition* t) {
  auto* type = const_cast<XSSimpleTypeDefinition*>(t);
  if (type->getAnonymous())
    return anonymous_checked_[t];
  return named_checked_[type_key(type)];
}

const enumeration_type* walker::checked(const XSSimpleTypeDefinition* t,
                                        const std::string& owner) {
  const enumeration_type*& slot = checked_slot(t);
  if (slot != nullptr)
    return slot;
  auto* type = const_cast<XSSimpleTypeDefinition*>(t);
  check_facts f = describe_checks(t);
  auto e = std::make_unique<enumeration_type>();
  e->cxx_namespace = cxx_namespace(type->getNamespace());
  e->anonymous = type->getAnonymous();
  e->schema_name = e->anonymous ? owner : xml_text(type->getName());
  e->check = f.kind;
  e->base_parser = f.base_parser;
  e->whitespace = f.whitespace;
  e->value_type = f.value_type;
  e->value_includes = f.value_includes;
  e->facets = f.facets;
  // The parts first, so that they are declared before the type.
  for (const XSSimpleTypeDefinition* p : f.parts) {
    bool item = f.kind == check_kind::list;
    value_mapping m = map(const_cast<XSSimpleTypeDefinition*>(p),
                          e->schema_name + (item ? "_item" : "_member"));
    value_part part;
    part.parser = m.parser;
    part.value_type = m.value_type;
    part.type = m.enumeration;
    e->parts.push_back(part);
    if (item) {
      e->value_includes = m.value_includes;
      e->value_includes.insert("<vector>");
    }
  }
  // Made on the way, by a part that names this type: a union of itself
  // is no schema's, so this is only for safety.
  if (slot != nullptr)
    return slot;
  slot = e.get();
  enumerations_.push_back(std::move(e));
  return slot;
}

const enumeration_type* walker::enumeration(const XSSimpleTypeDefinition* t,
                                            const std::string& owner) {
  auto* type = const_cast<XSSimpleTypeDefinition*>(t);
  bool anonymous = type->getAnonymous();
  if (anonymous) {
    auto i = anonymous_enumerations_.find(t);
    if (i != anonymous_enumerations_.end())
      return i->second;
  } else {
    auto i = named_enumerations_.find(type_key(type));
    if (i != named_enumerations_.end())
      return i->second;
  }
  enumeration_facts f = describe_enumeration(t);
  auto e = std::make_unique<enumeration_type>();
  e->cxx_namespace = cxx_namespace(type->getNamespace());
  e->schema_name = anonymous ? owner : xml_text(type->getName());
  e->anonymous = anonymous;
  e->base_parser = f.base_parser;
  e->whitespace = f.whitespace;
  e->values = f.values;
  const enumeration_type* r = e.get();
  if (anonymous)
    anonymous_enumerations_[t] = r;
  else
    named_enumerations_[type_key(type)] = r;
  enumerations_.push_back(std::move(e));
  return r;
}

// Every mapping names a type of the schemas, as a simple or complex one.
void walker::check_maps() const {
  for (const auto& i : maps_) {
    const type_mapping& m = i.second;
    std::u16string local = xml_ch(m.local);
    std::u16string ns = xml_ch(m.ns);
    XSTypeDefinition* t = set_.model().getTypeDefinition(
        local.c_str(), m.ns.empty() ? nullptr : ns.c_str());
    if (t == nullptr && m.ns.empty())
      t = set_.model().getTypeDefinition(local.c_str(), u"");
    if (t == nullptr)
      throw failure(m.error() + "no type '" + m.local + "' " +
                    (m.ns.empty() ? std::string("without a namespace")
                                  : "in namespace '" + m.ns + "'") +
                    " in the schemas");
    bool complex = t->getTypeCategory() == XSTypeDefinition::COMPLEX_TYPE;
    if (complex && in_schema_namespace(t->getNamespace()))
      throw failure(m.error() + "xs:" + m.local +
                    " has no skeleton whose value a type map could name");
    if (complex && !m.complex)
      throw failure(m.error() + "'" + m.local +
                    "' is a complex type: its value is what its skeleton's "
                    "post() returns, so map it with a complex line, which "
                    "names no parser");
    if (!complex && m.complex)
      throw failure(m.error() + "'" + m.local +
                    "' is a simple type: map it with a simple line, which "
                    "names the value parser that yields the type");
  }
}

// The type map's line for a named type, or null.
const type_mapping* walker::mapped(XSTypeDefinition* t) const {
  if (t == nullptr || maps_.empty() || t->getAnonymous())
    return nullptr;
  auto i = maps_.find({xml_text(t->getNamespace()), xml_text(t->getName())});
  return i == maps_.end() ? nullptr : &i->second;
}

// The parser and value type of a simple type: the type map's where it has
// the type, with its headers, else the built-in ones.
value_mapping walker::simple_value(XSSimpleTypeDefinition* t,
                                   const std::string& owner,
                                   std::vector<std::string>& headers) {
  const type_mapping* m = mapped(t);
  if (m == nullptr)
    return map(t, owner);
  headers = m->headers;
  value_mapping r;
  r.parser = m->parser;
  r.value_type = m->cxx_type;
  r.value_includes = mapped_type_includes(m->cxx_type);
  r.parser_includes = mapped_parser_includes(m->parser);
  return r;
}

std::string walker::cxx_namespace(const XMLCh* uri) const {
  std::string u = xml_text(uri);
  auto i = namespace_map_.find(u);
  if (i != namespace_map_.end())
    return i->second;
  return u.empty() ? std::string() : default_namespace(u);
}

XSComplexTypeDefinition* walker::same(XSComplexTypeDefinition* t) {
  if (t->getAnonymous())
    return t;
  std::u16string key = type_key(t);
  auto i = named_.find(key);
  if (i != named_.end())
    return i->second;
  named_[key] = t;
  return t;
}

void walker::visit(XSComplexTypeDefinition* t, const std::string& candidate) {
  if (t == nullptr || in_schema_namespace(t->getNamespace()))
    return;
  t = same(t);
  if (index_.count(t) != 0)
    return;
  index_[t] = found_.size();
  found_.push_back({t, candidate, t->getAnonymous(), set_.locate(t)});
  visit_particle(t->getParticle());
}

void walker::visit_particle(XSParticle* p) {
  if (p == nullptr)
    return;
  if (p->getTermType() == XSParticle::TERM_ELEMENT) {
    XSElementDeclaration* e = p->getElementTerm();
    XSTypeDefinition* t = e->getTypeDefinition();
    if (t != nullptr && t->getAnonymous() &&
        t->getTypeCategory() == XSTypeDefinition::COMPLEX_TYPE)
      visit(static_cast<XSComplexTypeDefinition*>(t),
            identifier(xml_text(e->getName())) + "_type");
  } else if (p->getTermType() == XSParticle::TERM_MODELGROUP) {
    XSParticleList* ps = p->getModelGroupTerm()->getParticles();
    for (XMLSize_t i = 0; ps != nullptr && i < ps->size(); ++i)
      visit_particle(ps->elementAt(i));
  }
}

void walker::find_types() {
  XSNamespaceItemList* items = set_.model().getNamespaceItems();
  for (XMLSize_t n = 0; items != nullptr && n < items->size(); ++n) {
    XSNamespaceItem* item = items->elementAt(n);
    if (in_schema_namespace(item->getSchemaNamespace()))
      continue;
    XSNamedMap<XSObject>* types =
        item->getComponents(XSConstants::TYPE_DEFINITION);
    for (XMLSize_t i = 0; types != nullptr && i < types->getLength(); ++i) {
      auto* t = static_cast<XSTypeDefinition*>(types->item(i));
      if (t->getTypeCategory() == XSTypeDefinition::COMPLEX_TYPE)
        visit(static_cast<XSComplexTypeDefinition*>(t),
              identifier(xml_text(t->getName())));
      else
        named_simple_.push_back(static_cast<XSSimpleTypeDefinition*>(t));
    }
    XSNamedMap<XSObject>* elements =
        item->getComponents(XSConstants::ELEMENT_DECLARATION);
    for (XMLSize_t i = 0; elements != nullptr && i < elements->getLength();
         ++i) {
      auto* e = static_cast<XSElementDeclaration*>(elements->item(i));
      globals_.push_back(e);
      XSTypeDefinition* t = e->getTypeDefinition();
      if (t != nullptr && t->getAnonymous() &&
          t->getTypeCategory() == XSTypeDefinition::COMPLEX_TYPE)
        visit(static_cast<XSComplexTypeDefinition*>(t),
              identifier(xml_text(e->getName())) + "_type");
    }
  }
}

// Every global element may stand for each head up its chain of
// substitution group affiliations, unless that head blocks substitution.
void walker::find_substitutions() {
  for (XSElementDeclaration* e : globals_) {
    std::set<XSElementDeclaration*> seen;
    for (XSElementDeclaration* h = e->getSubstitutionGroupAffiliation();
         h != nullptr && seen.insert(h).second;
         h = h->getSubstitutionGroupAffiliation()) {
      if (!h->isDisallowedSubstitution(XSConstants::DERIVATION_SUBSTITUTION))
        substitutes_[h].push_back(e);
    }
  }
}

void walker::unsupported(const complex_type& ct,
                         const std::string& what) const {
  throw failure(ct.where.error() + "unsupported construct in the " +
                ct.description + ": " + what);
}

// The element declarations a content model may hold directly, substitution
// group members in place of their heads and abstract ones left out, in
// document order.
void walker::collect_elements(XSParticle* p, complex_type& ct,
                              std::vector<XSElementDeclaration*>& out,
                              std::vector<occurrence>& occurs,
                              occurrence within) {
  if (p == nullptr || (!p->getMaxOccursUnbounded() && p->getMaxOccurs() == 0))
    return;
  if (p->getMinOccurs() == 0)
    within.optional = true;
  if (p->getMaxOccursUnbounded() || p->getMaxOccurs() > 1)
    within.repeated = true;
  within.min = times(within.min, p->getMinOccurs());
  within.max =
      times(within.max, p->getMaxOccursUnbounded() ? element_member::unbounded
                                                   : p->getMaxOccurs());
  if (p->getTermType() == XSParticle::TERM_MODELGROUP) {
    XSModelGroup* g = p->getModelGroupTerm();
    XSParticleList* ps = g->getParticles();
    std::size_t n = ps == nullptr ? 0 : ps->size();
    if (g->getCompositor() == XSModelGroup::COMPOSITOR_CHOICE && n > 1) {
      within.optional = within.choice = true;
      bool emptiable = false;
      for (XMLSize_t i = 0; i < n; ++i)
        emptiable = emptiable || may_set_no_member(ps->elementAt(i));
      std::vector<occurrence> each = branches_of(ct, within, n, emptiable);
      for (XMLSize_t i = 0; i < n; ++i)
        collect_elements(ps->elementAt(i), ct, out, occurs, each[i]);
      return;
    }
    for (XMLSize_t i = 0; i < n; ++i)
      collect_elements(ps->elementAt(i), ct, out, occurs, within);
    return;
  }
  if (p->getTermType() != XSParticle::TERM_ELEMENT)
    return; // wildcards: left to the _any_ hooks
  std::vector<XSElementDeclaration*> c = candidates(p->getElementTerm());
  // One of several candidates stands in each place.
  if (c.size() > 1) {
    within.optional = true;
    std::vector<occurrence> each = branches_of(ct, within, c.size());
    for (std::size_t i = 0; i < c.size(); ++i) {
      out.push_back(c[i]);
      occurs.push_back(each[i]);
    }
    return;
  }
  for (XSElementDeclaration* d : c) {
    out.push_back(d);
    occurs.push_back(within);
  }
}

const identity_checks& walker::identities() {
  if (identities_ == nullptr)
    identities_ = std::make_unique<identity_checks>(
        set_.pool(), [this](XSElementDeclaration* e) { return candidates(e); });
  return *identities_;
}

std::vector<XSElementDeclaration*> walker::candidates(XSElementDeclaration* e) {
  std::vector<XSElementDeclaration*> all{e};
  auto s = substitutes_.find(e);
  if (s != substitutes_.end())
    all.insert(all.end(), s->second.begin(), s->second.end());
  std::vector<XSElementDeclaration*> r;
  for (XSElementDeclaration* c : all) {
    if (!c->getAbstract())
      r.push_back(c);
  }
  return r;
}

complex_type& walker::build(XSComplexTypeDefinition* t) {
  t = same(t);
  auto done = built_.find(t);
  if (done != built_.end())
    return *done->second;
  const found_type& f = found_[index_.at(t)];
  if (!building_.insert(t).second)
    throw failure(f.where.error() + "type derives from itself");

  auto ct = std::make_unique<complex_type>();
  ct->candidate = f.candidate;
  ct->anonymous = f.anonymous;
  ct->cxx_namespace = cxx_namespace(t->getNamespace());
  ct->where = f.where;
  if (const type_mapping* m = mapped(t)) {
    ct->cxx_value_type = m->cxx_type;
    ct->cxx_value_headers = m->headers;
    ct->cxx_value_includes = mapped_type_includes(m->cxx_type);
  }
  ct->description =
      f.anonymous ? "anonymous type of element '" +
                        f.candidate.substr(0, f.candidate.size() - 5) + "'"
                  : "type '" + xml_text(t->getName()) + "'";

  XSTypeDefinition* b = t->getBaseType();
  if (t->getDerivationMethod() == XSConstants::DERIVATION_EXTENSION &&
      b != nullptr && b != t &&
      b->getTypeCategory() == XSTypeDefinition::COMPLEX_TYPE &&
      !in_schema_namespace(b->getNamespace()))
    ct->base = &build(static_cast<XSComplexTypeDefinition*>(b));

  std::map<std::string, XSTypeDefinition*> elements;
  std::set<std::string> attributes;
  bool base_text = false;
  bool base_value = false;
  if (ct->base != nullptr) {
    elements = element_types_[ct->base];
    attributes = attribute_names_[ct->base];
    for (const complex_type* c = ct->base; c != nullptr; c = c->base) {
      base_text = base_text || c->text;
      base_value = base_value || c->simple;
    }
  }

  std::vector<XSElementDeclaration*> decls;
  std::vector<occurrence> occurs;
  collect_elements(t->getParticle(), *ct, decls, occurs, occurrence());
  for (std::size_t d = 0; d < decls.size(); ++d) {
    XSElementDeclaration* e = decls[d];
    std::string ns = xml_text(e->getNamespace());
    std::string local = xml_text(e->getName());
    std::string key = qualified(ns, local);
    auto seen = elements.find(key);
    if (seen != elements.end()) {
      if (!same_type(seen->second, e->getTypeDefinition()))
        unsupported(*ct, "elements named '" + key +
                             "' of different types in one content model "
                             "(the skeleton recognises children by name)");
      // One member stands for every declaration of the name: nil where
      // any of them may be.
      auto own = std::find_if(ct->elements.begin(), ct->elements.end(),
                              [&](const element_member& m) {
                                return m.ns == ns && m.local == local;
                              });
      if (own != ct->elements.end() && e->getNillable())
        own->nillable = true;
      // Declared twice: the object keeps every one, and its count no
      // longer tells which choice it stands for.
      if (own != ct->elements.end()) {
        own->repeated = true;
        own->min_occurs = plus(own->min_occurs, occurs[d].min);
        own->max_occurs = plus(own->max_occurs, occurs[d].max);
        for (const auto& b : own->branches)
          ct->choices[b.first].checked = false;
        for (const auto& b : occurs[d].branches)
          ct->choices[b.first].checked = false;
      }
      continue;
    }
    elements[key] = e->getTypeDefinition();
    element_member m;
    m.ns = ns;
    m.local = local;
    m.nillable = e->getNillable();
    m.optional = occurs[d].optional;
    m.repeated = occurs[d].repeated;
    m.choice = occurs[d].choice;
    m.min_occurs = occurs[d].min;
    m.max_occurs = occurs[d].max;
    m.branches = occurs[d].branches;
    ct->elements.push_back(m);
    member_types_.emplace_back(ct.get(), ct->elements.size() - 1,
                               e->getTypeDefinition());
  }

  XSAttributeUseList* uses = t->getAttributeUses();
  for (XMLSize_t i = 0; uses != nullptr && i < uses->size(); ++i) {
    XSAttributeDeclaration* a = uses->elementAt(i)->getAttrDeclaration();
    std::string ns = xml_text(a->getNamespace());
    std::string local = xml_text(a->getName());
    if (!attributes.insert(qualified(ns, local)).second)
      continue;
    std::vector<std::string> headers;
    value_mapping m = simple_value(a->getTypeDefinition(), local, headers);
    ct->attributes.push_back({ns, local, std::string(), m.parser, m.value_type,
                              m.enumeration, m.list, headers,
                              m.value_includes});
    ct->attributes.back().required = uses->elementAt(i)->getRequired();
  }

  if (t->getContentType() == XSComplexTypeDefinition::CONTENTTYPE_SIMPLE &&
      !base_value) {
    value_mapping m = simple_value(
        t->getSimpleType(),
        f.anonymous ? f.candidate.substr(0, f.candidate.size() - 5) + "_value"
                    : xml_text(t->getName()) + "_value",
        ct->value_headers);
    ct->simple = true;
    ct->value_parser = m.parser;
    ct->value_type = m.value_type;
    ct->value_includes = m.value_includes;
    ct->value_enumeration = m.enumeration;
    ct->value_list = m.list;
  }
  if (t->getContentType() == XSComplexTypeDefinition::CONTENTTYPE_MIXED &&
      !base_text) {
    ct->text = true;
  }
  if (ct->base != nullptr && ct->base->simple != ct->simple && !base_value)
    unsupported(*ct, "an extension that changes simple content to "
                     "element content");

  if (validation_) {
    ct->validation = build_validation(
        t, [this](XSElementDeclaration* e) { return candidates(e); });
    identities().add_to(t, ct->validation);
  }

  element_types_[ct.get()] = elements;
  attribute_names_[ct.get()] = attributes;
  building_.erase(t);
  complex_type& r = *ct;
  built_[t] = std::move(ct);
  return r;
}

// The parser an element of declared type t needs; only once every type is
// built.
element_type walker::type_of(XSTypeDefinition* t, const std::string& owner) {
  element_type r;
  if (t != nullptr)
    r.schema_name =
        t->getAnonymous()
            ? "anonymous type"
            : (in_schema_namespace(t->getNamespace()) ? "xs:" : "") +
                  xml_text(t->getName());
  if (t != nullptr && t->getTypeCategory() == XSTypeDefinition::COMPLEX_TYPE) {
    auto* c = static_cast<XSComplexTypeDefinition*>(t);
    auto b = in_schema_namespace(c->getNamespace()) ? built_.end()
                                                    : built_.find(same(c));
    if (b != built_.end())
      r.complex = b->second.get();
    else
      r.any = true;
    return r;
  }
  value_mapping m =
      simple_value(static_cast<XSSimpleTypeDefinition*>(t), owner, r.headers);
  r.parser = m.parser;
  r.value_type = m.value_type;
  r.value_includes = m.value_includes;
  r.parser_includes = m.parser_includes;
  r.enumeration = m.enumeration;
  r.list = m.list;
  return r;
}

// The declared types of the element members and the global elements.
void walker::resolve_types(skeleton_set& r) {
  for (const auto& m : member_types_) {
    element_member& e = std::get<0>(m)->elements[std::get<1>(m)];
    e.type = type_of(std::get<2>(m), e.local);
  }
  std::set<std::pair<std::string, std::string>> seen;
  for (XSElementDeclaration* e : globals_) {
    global_element g;
    g.ns = xml_text(e->getNamespace());
    g.local = xml_text(e->getName());
    if (!seen.insert({g.ns, g.local}).second)
      continue;
    g.cxx_namespace = cxx_namespace(e->getNamespace());
    g.abstract = e->getAbstract();
    g.nillable = e->getNillable();
    g.type = type_of(e->getTypeDefinition(), g.local);
    r.globals.push_back(g);
    if (validation_ && !g.abstract)
      r.elements.push_back(element_declaration(e));
  }
  std::sort(r.globals.begin(), r.globals.end(),
            [](const global_element& a, const global_element& b) {
              return std::tie(a.ns, a.local) < std::tie(b.ns, b.local);
            });
  std::sort(r.elements.begin(), r.elements.end(),
            [](const checked_name& a, const checked_name& b) {
              return std::tie(a.ns, a.local) < std::tie(b.ns, b.local);
            });
}

skeleton_set walker::run() {
  check_maps();
  find_types();
  find_substitutions();

  // The types in the order of their definitions in the schema documents;
  // those without a known location last, in the order they were found.
  std::vector<std::size_t> by_location(found_.size());
  std::vector<std::string> files_of(found_.size());
  for (std::size_t i = 0; i < found_.size(); ++i) {
    by_location[i] = i;
    if (!found_[i].where.file.empty())
      files_of[i] = document_path(found_[i].where.file);
  }
  auto key = [&](std::size_t i) {
    const location& w = found_[i].where;
    return std::make_tuple(w.file.empty(), files_of[i], w.line, w.column, i);
  };
  std::sort(by_location.begin(), by_location.end(),
            [&](std::size_t a, std::size_t b) { return key(a) < key(b); });

  // The named enumerations first, in the order of the model; anonymous
  // ones as they are met.
  for (XSSimpleTypeDefinition* t : named_simple_) {
    if (validation_ && needs_checks(t))
      checked(t, std::string());
    else if (is_enumeration(t) && enumeration_owner(t) == t)
      enumeration(t, std::string());
  }

  skeleton_set r;
  for (const found_type& f : found_)
    build(f.xs);
  resolve_types(r);
  // In the order of their definitions, which the header layout keeps.
  for (std::size_t i : by_location)
    r.types.push_back(std::move(built_.at(found_[i].xs)));
  for (auto& e : enumerations_)
    r.enumerations.push_back(std::move(e));
  if (validation_) {
    for (XSSimpleTypeDefinition* t : named_simple_)
      r.simple_types.push_back(named_type_of(t));
    // Those of the global elements, in the order of r.globals.
    std::map<std::pair<std::string, std::string>, XSElementDeclaration*>
        by_name;
    for (XSElementDeclaration* e : globals_)
      by_name.emplace(
          std::make_pair(xml_text(e->getNamespace()), xml_text(e->getName())),
          e);
    for (const global_element& g : r.globals) {
      checked_root_identity root{g.ns, g.local,
                                 identities().of(by_name.at({g.ns, g.local}))};
      if (!root.constraints.empty())
        r.identity_roots.push_back(root);
    }
  }
  return r;
}

} // namespace

skeleton_set walk_model(const schema_set& set,
                        const std::map<std::string, std::string>& namespace_map,
                        const type_maps& maps, bool validation) {
  return walker(set, namespace_map, maps, validation).run();
}

} // namespace skel
} // namespace zemro
