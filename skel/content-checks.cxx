#include "content-checks.hxx"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include <xercesc/framework/psvi/XSAttributeDeclaration.hpp>
#include <xercesc/framework/psvi/XSAttributeUse.hpp>
#include <xercesc/framework/psvi/XSModelGroup.hpp>
#include <xercesc/framework/psvi/XSParticle.hpp>
#include <xercesc/framework/psvi/XSSimpleTypeDefinition.hpp>
#include <xercesc/framework/psvi/XSWildcard.hpp>
#include <xercesc/validators/schema/SchemaSymbols.hpp>

#include "simple-types.hxx"
#include "xml-text.hxx"

namespace zemro {
namespace skel {

namespace {

using namespace xercesc;

// What a value of type t counts for among the document's IDs, by the
// built-in it derives from (a complex type by its simple content): 0
// nothing, 1 xs:ID, 2 xs:IDREF, 3 a list of IDREFs (xs:IDREFS among them).
unsigned id_kind_of(XSTypeDefinition* t) {
  if (t != nullptr && t->getTypeCategory() == XSTypeDefinition::COMPLEX_TYPE) {
    auto* c = static_cast<XSComplexTypeDefinition*>(t);
    if (c->getContentType() != XSComplexTypeDefinition::CONTENTTYPE_SIMPLE)
      return 0;
    t = c->getSimpleType();
  }
  if (t == nullptr)
    return 0;
  auto* s = static_cast<XSSimpleTypeDefinition*>(t);
  if (s->getVariety() == XSSimpleTypeDefinition::VARIETY_LIST)
    return id_kind_of(s->getItemType()) == 2 ? 3 : 0;
  if (s->getVariety() != XSSimpleTypeDefinition::VARIETY_ATOMIC)
    return 0;
  while (s != nullptr) {
    if (XMLString::equals(s->getNamespace(),
                          SchemaSymbols::fgURI_SCHEMAFORSCHEMA)) {
      std::string name = xml_text(s->getName());
      if (name == "ID")
        return 1;
      if (name == "IDREF")
        return 2;
    }
    XSTypeDefinition* b = s->getBaseType();
    if (b == nullptr || b == s ||
        b->getTypeCategory() != XSTypeDefinition::SIMPLE_TYPE)
      break;
    s = static_cast<XSSimpleTypeDefinition*>(b);
  }
  return 0;
}

// A child's name with what its declaration says for xsi:nil and xsi:type.
checked_name declared_name(XSElementDeclaration* e) {
  checked_name n;
  n.ns = xml_text(e->getNamespace());
  n.local = xml_text(e->getName());
  XSTypeDefinition* t = e->getTypeDefinition();
  n.simple =
      t != nullptr && t->getTypeCategory() == XSTypeDefinition::SIMPLE_TYPE;
  n.nillable = e->getNillable();
  n.fixed = e->getConstraintType() == XSConstants::VALUE_CONSTRAINT_FIXED;
  n.identity = id_kind_of(t);
  short block = e->getDisallowedSubstitutions();
  if (t != nullptr && t->getTypeCategory() == XSTypeDefinition::COMPLEX_TYPE)
    block = static_cast<short>(
        block |
        static_cast<XSComplexTypeDefinition*>(t)->getProhibitedSubstitutions());
  n.blocks_extension = (block & XSConstants::DERIVATION_EXTENSION) != 0;
  n.blocks_restriction = (block & XSConstants::DERIVATION_RESTRICTION) != 0;
  if (t != nullptr && !t->getAnonymous()) {
    n.type_ns = xml_text(t->getNamespace());
    n.type_local = xml_text(t->getName());
  }
  return n;
}

} // namespace

checked_name element_declaration(XSElementDeclaration* e) {
  return declared_name(e);
}

checked_type named_type_of(XSTypeDefinition* t) {
  checked_type r;
  if (t->getAnonymous())
    return r;
  r.named = true;
  r.simple = t->getTypeCategory() == XSTypeDefinition::SIMPLE_TYPE;
  r.ns = xml_text(t->getNamespace());
  r.local = xml_text(t->getName());
  if (!r.simple) {
    auto* c = static_cast<XSComplexTypeDefinition*>(t);
    r.abstract = c->getAbstract();
    short block = c->getProhibitedSubstitutions();
    r.blocks_extension = (block & XSConstants::DERIVATION_EXTENSION) != 0;
    r.blocks_restriction = (block & XSConstants::DERIVATION_RESTRICTION) != 0;
  }
  XSTypeDefinition* at = t;
  for (std::size_t guard = 0; guard < 1000; ++guard) {
    XSTypeDefinition* b = at->getBaseType();
    if (b == nullptr || b == at)
      break;
    bool extension =
        at->getTypeCategory() == XSTypeDefinition::COMPLEX_TYPE &&
        static_cast<XSComplexTypeDefinition*>(at)->getDerivationMethod() ==
            XSConstants::DERIVATION_EXTENSION;
    checked_step s;
    if (!b->getAnonymous()) {
      s.ns = xml_text(b->getNamespace());
      s.local = xml_text(b->getName());
    }
    s.method = extension ? "extension" : "restriction";
    r.bases.push_back(s);
    at = b;
  }
  return r;
}

namespace {

namespace_check wildcard_check(XSWildcard* w) {
  namespace_check r;
  if (w == nullptr)
    return r;
  XSWildcard::NAMESPACE_CONSTRAINT c = w->getConstraintType();
  if (c == XSWildcard::NSCONSTRAINT_ANY)
    return r;
  r.rule = c == XSWildcard::NSCONSTRAINT_NOT ? "other" : "list";
  StringList* l = w->getNsConstraintList();
  for (XMLSize_t i = 0; l != nullptr && i < l->size(); ++i) {
    std::string ns = xml_text(l->elementAt(i));
    if (std::find(r.namespaces.begin(), r.namespaces.end(), ns) ==
        r.namespaces.end())
      r.namespaces.push_back(ns);
  }
  return r;
}

bool takes(const namespace_check& c, const std::string& ns) {
  bool listed = std::find(c.namespaces.begin(), c.namespaces.end(), ns) !=
                c.namespaces.end();
  if (c.rule == "any")
    return true;
  if (c.rule == "other")
    return !ns.empty() && !listed;
  return listed;
}

// find_name's order: local name, then namespace, each by length first.
bool name_before(const checked_name& a, const checked_name& b) {
  return std::make_tuple(a.local.size(), std::cref(a.local), a.ns.size(),
                         std::cref(a.ns)) <
         std::make_tuple(b.local.size(), std::cref(b.local), b.ns.size(),
                         std::cref(b.ns));
}

// A nondeterministic automaton of the particles, with empty moves;
// symbols are element names (by index into names) and wildcards (by index
// into wildcards, after the names).
class builder {
public:
  builder(const element_candidates& candidates) : candidates_(candidates) {}

  // Node 0 starts; the node returned accepts. False when past the limits
  // or holding an all group below the top.
  bool build(XSParticle* p, int& accept) {
    accept = particle(p, add());
    return !too_big_;
  }

  checked_automaton determinise(int accept, bool& ok) const;

private:
  struct edge {
    int symbol; // -1: empty
    int to;
  };

  int add() {
    if (out_.size() >= automaton_node_limit)
      too_big_ = true;
    out_.emplace_back();
    return static_cast<int>(out_.size()) - 1;
  }

  void link(int from, int symbol, int to) {
    out_[static_cast<std::size_t>(from)].push_back({symbol, to});
  }

  int particle(XSParticle* p, int from) {
    if (too_big_ || p == nullptr)
      return from;
    bool unbounded = p->getMaxOccursUnbounded();
    std::size_t max = unbounded ? 0 : p->getMaxOccurs();
    std::size_t min = p->getMinOccurs();
    if (!unbounded && max == 0)
      return from;
    std::size_t m = std::min(min, occurrence_limit);
    int at = from;
    for (std::size_t i = 0; i < m && !too_big_; ++i)
      at = term(p, at);
    if (unbounded || max > occurrence_limit) {
      int loop = add();
      link(at, -1, loop);
      int end = term(p, loop);
      link(end, -1, loop);
      return loop;
    }
    int end = add();
    for (std::size_t i = m; i < max && !too_big_; ++i) {
      link(at, -1, end);
      at = term(p, at);
    }
    link(at, -1, end);
    return end;
  }

  int term(XSParticle* p, int from) {
    switch (p->getTermType()) {
    case XSParticle::TERM_ELEMENT: {
      int to = add();
      for (XSElementDeclaration* e : candidates_(p->getElementTerm()))
        link(from, name(e), to);
      return to;
    }
    case XSParticle::TERM_WILDCARD: {
      int to = add();
      wildcards_.push_back(wildcard_check(p->getWildcardTerm()));
      link(from, -2 - static_cast<int>(wildcards_.size() - 1), to);
      return to;
    }
    case XSParticle::TERM_MODELGROUP: {
      XSModelGroup* g = p->getModelGroupTerm();
      XSParticleList* ps = g->getParticles();
      std::size_t n = ps != nullptr ? ps->size() : 0;
      if (g->getCompositor() == XSModelGroup::COMPOSITOR_ALL) {
        too_big_ = true; // an all group within another: not checked
        return from;
      }
      if (g->getCompositor() == XSModelGroup::COMPOSITOR_SEQUENCE) {
        int at = from;
        for (std::size_t i = 0; i < n; ++i)
          at = particle(ps->elementAt(i), at);
        return at;
      }
      int to = add();
      for (std::size_t i = 0; i < n; ++i) {
        int branch = add();
        link(from, -1, branch);
        link(particle(ps->elementAt(i), branch), -1, to);
      }
      return to;
    }
    default:
      return from;
    }
  }

  int name(XSElementDeclaration* e) {
    checked_name n = declared_name(e);
    auto key = std::make_pair(n.ns, n.local);
    auto i = index_.find(key);
    if (i != index_.end())
      return i->second;
    names_.push_back(n);
    int r = static_cast<int>(names_.size()) - 1;
    index_[key] = r;
    return r;
  }

  using node_set = std::vector<int>;

  void closure(node_set& s) const {
    std::set<int> seen(s.begin(), s.end());
    std::vector<int> todo(s.begin(), s.end());
    while (!todo.empty()) {
      int n = todo.back();
      todo.pop_back();
      for (const edge& e : out_[static_cast<std::size_t>(n)]) {
        if (e.symbol == -1 && seen.insert(e.to).second)
          todo.push_back(e.to);
      }
    }
    s.assign(seen.begin(), seen.end());
  }

  const element_candidates& candidates_;
  std::vector<std::vector<edge>> out_;
  std::vector<checked_name> names_;
  std::map<std::pair<std::string, std::string>, int> index_;
  std::vector<namespace_check> wildcards_;
  bool too_big_ = false;
};

checked_automaton builder::determinise(int accept, bool& ok) const {
  checked_automaton a;
  ok = true;
  // The names in find_name's order; symbol of each name in that order.
  std::vector<std::size_t> order(names_.size());
  for (std::size_t i = 0; i < order.size(); ++i)
    order[i] = i;
  std::sort(order.begin(), order.end(), [&](std::size_t x, std::size_t y) {
    return name_before(names_[x], names_[y]);
  });
  std::vector<std::uint32_t> symbol_of(names_.size());
  for (std::size_t i = 0; i < order.size(); ++i) {
    a.names.push_back(names_[order[i]]);
    symbol_of[order[i]] = static_cast<std::uint32_t>(i);
  }
  a.wildcards = !wildcards_.empty();
  if (a.wildcards) {
    std::set<std::string> classes{std::string()};
    for (const namespace_check& w : wildcards_)
      classes.insert(w.namespaces.begin(), w.namespaces.end());
    a.classes.assign(classes.begin(), classes.end());
  }
  std::size_t rest = a.classes.size();
  auto class_of = [&](const std::string& ns) {
    auto i = std::find(a.classes.begin(), a.classes.end(), ns);
    return static_cast<std::size_t>(i - a.classes.begin());
  };
  // Whether wildcard w takes class k (the rest: a namespace none lists).
  auto wildcard_takes = [&](const namespace_check& w, std::size_t k) {
    if (k < rest)
      return takes(w, a.classes[k]);
    return w.rule != "list";
  };

  std::map<node_set, std::uint32_t> ids;
  std::vector<node_set> sets;
  node_set start{0};
  closure(start);
  ids[start] = 0;
  sets.push_back(start);
  for (std::size_t d = 0; d < sets.size(); ++d) {
    if (sets.size() > automaton_state_limit) {
      ok = false;
      return a;
    }
    node_set current = sets[d];
    std::map<int, std::set<int>> moves; // by symbol of out_
    for (int n : current) {
      for (const edge& e : out_[static_cast<std::size_t>(n)]) {
        if (e.symbol != -1)
          moves[e.symbol].insert(e.to);
      }
    }
    auto target = [&](const std::set<int>& to) -> std::uint32_t {
      node_set s(to.begin(), to.end());
      closure(s);
      auto i = ids.find(s);
      if (i != ids.end())
        return i->second;
      auto id = static_cast<std::uint32_t>(sets.size());
      ids[s] = id;
      sets.push_back(s);
      return id;
    };
    // What a wildcard of class k reaches, for each class and the rest.
    std::vector<std::set<int>> by_class(a.wildcards ? rest + 1 : 0);
    for (const auto& m : moves) {
      if (m.first >= 0)
        continue;
      const namespace_check& w =
          wildcards_[static_cast<std::size_t>(-2 - m.first)];
      for (std::size_t k = 0; k < by_class.size(); ++k) {
        if (wildcard_takes(w, k))
          by_class[k].insert(m.second.begin(), m.second.end());
      }
    }
    std::vector<std::pair<std::uint32_t, std::uint32_t>> row;
    for (std::size_t i = 0; i < names_.size(); ++i) {
      std::set<int> to;
      auto m = moves.find(static_cast<int>(i));
      if (m != moves.end())
        to = m->second;
      std::size_t k = a.wildcards ? class_of(names_[i].ns) : 0;
      if (a.wildcards)
        to.insert(by_class[k].begin(), by_class[k].end());
      bool same = a.wildcards && to == by_class[k];
      if (same)
        continue;
      if (to.empty()) {
        if (a.wildcards && !by_class[k].empty())
          row.emplace_back(symbol_of[i], checked_automaton::no_target);
        continue;
      }
      row.emplace_back(symbol_of[i], target(to));
    }
    for (std::size_t k = 0; k < by_class.size(); ++k) {
      if (!by_class[k].empty())
        row.emplace_back(static_cast<std::uint32_t>(a.names.size() + k),
                         target(by_class[k]));
    }
    std::sort(row.begin(), row.end());
    a.states.push_back(row);
    a.final_states.push_back(
        std::find(current.begin(), current.end(), accept) != current.end());
  }
  return a;
}

// The automaton with equivalent states merged (Moore's partition
// refinement): the subset construction gives a state for every branch
// taken, so a choice of many names repeated gives as many states with the
// same moves.
checked_automaton minimised(const checked_automaton& a) {
  using row_type = std::vector<std::pair<std::uint32_t, std::uint32_t>>;
  std::size_t n = a.states.size();
  std::vector<std::uint32_t> group(n);
  for (std::size_t s = 0; s < n; ++s)
    group[s] = a.final_states[s] ? 1 : 0;
  for (std::size_t groups = 0;;) {
    std::map<std::pair<std::uint32_t, row_type>, std::uint32_t> ids;
    std::vector<std::uint32_t> next(n);
    for (std::size_t s = 0; s < n; ++s) {
      row_type moves;
      for (const auto& m : a.states[s])
        moves.emplace_back(m.first, m.second == checked_automaton::no_target
                                        ? checked_automaton::no_target
                                        : group[m.second]);
      auto key = std::make_pair(group[s], moves);
      auto i = ids.find(key);
      if (i == ids.end())
        i = ids.emplace(key, static_cast<std::uint32_t>(ids.size())).first;
      next[s] = i->second;
    }
    group = next;
    if (ids.size() == groups)
      break;
    groups = ids.size();
  }
  // Renumbered in the order first met, so that state 0 stays the start.
  std::map<std::uint32_t, std::uint32_t> number;
  std::vector<std::size_t> first;
  for (std::size_t s = 0; s < n; ++s) {
    if (number.emplace(group[s], static_cast<std::uint32_t>(number.size()))
            .second)
      first.push_back(s);
  }
  checked_automaton r = a;
  r.states.clear();
  r.final_states.clear();
  for (std::size_t s : first) {
    row_type row;
    for (const auto& m : a.states[s])
      row.emplace_back(m.first, m.second == checked_automaton::no_target
                                    ? checked_automaton::no_target
                                    : number[group[m.second]]);
    r.states.push_back(row);
    r.final_states.push_back(a.final_states[s]);
  }
  return r;
}

std::string whitespace_of(XSSimpleTypeDefinition* t) {
  if (t == nullptr)
    return "preserve";
  if (t->getVariety() != XSSimpleTypeDefinition::VARIETY_ATOMIC)
    return "collapse";
  for (XSSimpleTypeDefinition* s = t; s != nullptr;) {
    if ((s->getDefinedFacets() & XSSimpleTypeDefinition::FACET_WHITESPACE) !=
        0) {
      const XMLCh* v =
          s->getLexicalFacetValue(XSSimpleTypeDefinition::FACET_WHITESPACE);
      if (v != nullptr)
        return xml_text(v);
    }
    std::string name = xml_text(s->getName());
    if (name == "string" || name == "anySimpleType")
      return "preserve";
    if (name == "normalizedString")
      return "replace";
    XSTypeDefinition* b = s->getBaseType();
    if (b == nullptr || b == s ||
        b->getTypeCategory() != XSTypeDefinition::SIMPLE_TYPE)
      break;
    s = static_cast<XSSimpleTypeDefinition*>(b);
  }
  return "collapse";
}

std::string normalized(const std::string& s, const std::string& ws) {
  if (ws == "preserve")
    return s;
  std::string r = s;
  for (char& c : r) {
    if (c == '\t' || c == '\n' || c == '\r')
      c = ' ';
  }
  if (ws == "replace")
    return r;
  std::string c;
  for (char x : r) {
    if (x == ' ' && (c.empty() || c.back() == ' '))
      continue;
    c += x;
  }
  if (!c.empty() && c.back() == ' ')
    c.pop_back();
  return c;
}

void attributes(XSComplexTypeDefinition* t, validation_tables& v) {
  XSAttributeUseList* uses = t->getAttributeUses();
  for (XMLSize_t i = 0; uses != nullptr && i < uses->size(); ++i) {
    XSAttributeUse* u = uses->elementAt(i);
    XSAttributeDeclaration* d = u->getAttrDeclaration();
    checked_attribute a;
    a.ns = xml_text(d->getNamespace());
    a.local = xml_text(d->getName());
    a.required = u->getRequired();
    a.whitespace = whitespace_of(d->getTypeDefinition());
    static const char* const kinds[] = {"none", "id", "idref", "idrefs"};
    a.identity = kinds[id_kind_of(d->getTypeDefinition())];
    XSConstants::VALUE_CONSTRAINT c = u->getConstraintType();
    const XMLCh* value = u->getConstraintValue();
    if (c == XSConstants::VALUE_CONSTRAINT_NONE) {
      c = d->getConstraintType();
      value = d->getConstraintValue();
    }
    if (c == XSConstants::VALUE_CONSTRAINT_DEFAULT)
      a.constraint = "default";
    else if (c == XSConstants::VALUE_CONSTRAINT_FIXED)
      a.constraint = "fixed";
    if (!a.constraint.empty())
      a.value = normalized(xml_text(value), a.whitespace);
    v.attributes.push_back(a);
  }
  if (XSWildcard* w = t->getAttributeWildcard()) {
    v.any_attribute = true;
    v.attribute_wildcard = wildcard_check(w);
  }
}

// An all group at the top of the content, else false.
bool all_group(XSParticle* p, const element_candidates& candidates,
               checked_all& r) {
  if (p == nullptr || p->getTermType() != XSParticle::TERM_MODELGROUP)
    return false;
  XSModelGroup* g = p->getModelGroupTerm();
  if (g->getCompositor() != XSModelGroup::COMPOSITOR_ALL)
    return false;
  r.optional = p->getMinOccurs() == 0;
  XSParticleList* ps = g->getParticles();
  for (XMLSize_t i = 0; ps != nullptr && i < ps->size(); ++i) {
    XSParticle* m = ps->elementAt(i);
    if (m->getTermType() != XSParticle::TERM_ELEMENT ||
        (!m->getMaxOccursUnbounded() && m->getMaxOccurs() == 0))
      continue;
    auto member = static_cast<unsigned>(r.required.size());
    r.required.push_back(m->getMinOccurs() > 0);
    for (XSElementDeclaration* e : candidates(m->getElementTerm())) {
      r.names.push_back(declared_name(e));
      r.members.push_back(member);
    }
  }
  std::vector<std::size_t> order(r.names.size());
  for (std::size_t i = 0; i < order.size(); ++i)
    order[i] = i;
  std::sort(order.begin(), order.end(), [&](std::size_t x, std::size_t y) {
    return name_before(r.names[x], r.names[y]);
  });
  checked_all sorted;
  sorted.optional = r.optional;
  sorted.required = r.required;
  for (std::size_t i : order) {
    sorted.names.push_back(r.names[i]);
    sorted.members.push_back(r.members[i]);
  }
  r = sorted;
  return true;
}

} // namespace

validation_tables build_validation(XSComplexTypeDefinition* t,
                                   const element_candidates& candidates) {
  validation_tables v;
  v.on = true;
  switch (t->getContentType()) {
  case XSComplexTypeDefinition::CONTENTTYPE_EMPTY:
    v.kind = "empty";
    break;
  case XSComplexTypeDefinition::CONTENTTYPE_SIMPLE:
    v.kind = "simple";
    break;
  case XSComplexTypeDefinition::CONTENTTYPE_MIXED:
    v.kind = "mixed";
    break;
  default:
    v.kind = "element";
    break;
  }
  attributes(t, v);
  v.type = named_type_of(t);
  XSParticle* p =
      v.kind == "element" || v.kind == "mixed" ? t->getParticle() : nullptr;
  if (all_group(p, candidates, v.group)) {
    v.all = v.group.required.size() <= 64;
    return v;
  }
  builder b(candidates);
  int accept = 0;
  if (!b.build(p, accept))
    return v;
  bool ok = false;
  checked_automaton a = b.determinise(accept, ok);
  if (ok) {
    v.automaton = true;
    v.dfa = minimised(a);
  }
  return v;
}

} // namespace skel
} // namespace zemro
