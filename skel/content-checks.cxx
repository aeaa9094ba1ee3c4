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

using counter_op = checked_automaton::counter_op;
using counter_action = checked_automaton::counter_action;
// The actions on counters along a path of empty moves, by counter (those on
// different counters commute), in order for each.
using action_list = std::vector<counter_action>;

// Whether particle p may match no element at all.
bool emptiable_term(XSParticle* p);

bool emptiable(XSParticle* p) {
  return p == nullptr || p->getMinOccurs() == 0 ||
         (!p->getMaxOccursUnbounded() && p->getMaxOccurs() == 0) ||
         emptiable_term(p);
}

bool emptiable_term(XSParticle* p) {
  if (p->getTermType() != XSParticle::TERM_MODELGROUP)
    return false;
  XSModelGroup* g = p->getModelGroupTerm();
  XSParticleList* ps = g->getParticles();
  std::size_t n = ps != nullptr ? ps->size() : 0;
  bool choice = g->getCompositor() == XSModelGroup::COMPOSITOR_CHOICE;
  for (std::size_t i = 0; i < n; ++i) {
    if (emptiable(ps->elementAt(i)) == choice)
      return choice;
  }
  return !choice || n == 0;
}

// A nondeterministic automaton of the particles, with empty moves;
// symbols are element names (by index into names) and wildcards (by index
// into wildcards, after the names). A repeated particle whose bounds pass
// occurrence_limit, and which cannot match nothing, is a loop with a
// counter rather than unrolled: set on entering it, one more at each
// iteration, checked against maxOccurs there and against minOccurs on
// leaving it; those in uncounted are unrolled as before.
class builder {
public:
  builder(const element_candidates& candidates,
          const std::set<XSParticle*>& uncounted)
      : candidates_(candidates), uncounted_(uncounted) {}

  // Node 0 starts; the node returned accepts. False when past the limits
  // or holding an all group below the top.
  bool build(XSParticle* p, int& accept) {
    accept = particle(p, add());
    return !too_big_;
  }

  // The automaton; ok false when past the limits. A child reached by ways
  // that act on counters differently gets a move for each, where no counts
  // permit two of them; otherwise the particles whose counts the automaton
  // cannot keep apart (a child that, for some counts, may go on with one
  // counted iteration or begin another) are added to ambiguous, and the
  // automaton is then to be built again with them unrolled.
  checked_automaton determinise(int accept, bool& ok,
                                std::set<XSParticle*>& ambiguous) const;

private:
  struct edge {
    int symbol; // -1: empty
    int to;
    int counter = -1; // an empty move's action on a counter
    counter_op op = counter_op::enter;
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

  void link(int from, int to, std::uint32_t counter, counter_op op) {
    out_[static_cast<std::size_t>(from)].push_back(
        {-1, to, static_cast<int>(counter), op});
  }

  int particle(XSParticle* p, int from) {
    if (too_big_ || p == nullptr)
      return from;
    bool unbounded = p->getMaxOccursUnbounded();
    std::size_t max = unbounded ? 0 : p->getMaxOccurs();
    std::size_t min = p->getMinOccurs();
    if (!unbounded && max == 0)
      return from;
    if ((min > occurrence_limit || (!unbounded && max > occurrence_limit)) &&
        uncounted_.count(p) == 0 && !emptiable_term(p))
      return counted(p, from, min, unbounded ? 0 : max);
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

  // Particle p with its iterations counted; max 0 for unbounded.
  int counted(XSParticle* p, int from, std::size_t min, std::size_t max) {
    auto i = counter_of_.find(p);
    if (i == counter_of_.end()) {
      // Past what the runtime's counts hold, a bound is relaxed: maxOccurs
      // as unbounded, minOccurs as the largest count.
      auto bound = [](std::size_t n) {
        return static_cast<std::uint32_t>(
            std::min<std::size_t>(n, checked_automaton::no_bound - 1));
      };
      std::uint32_t upper = max == 0 || max >= checked_automaton::no_bound
                                ? checked_automaton::no_bound
                                : static_cast<std::uint32_t>(max);
      i = counter_of_.emplace(p, static_cast<std::uint32_t>(bounds_.size()))
              .first;
      bounds_.emplace_back(bound(min), upper);
      particles_.push_back(p);
    }
    std::uint32_t c = i->second;
    int loop = add();
    link(from, loop, c, counter_op::enter);
    int start = add();
    link(loop, start, c, counter_op::repeat);
    link(term(p, start), -1, loop);
    int out = add();
    link(loop, out, c, counter_op::leave);
    return out;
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

  // The nodes reached from a set by empty moves, each with the lists of
  // actions on the ways there.
  using node_set = std::map<int, std::set<action_list>>;

  // More ways to a node than this are taken as counts not kept apart.
  static constexpr std::size_t way_limit = 8;

  // a appended to s; false for a path that cannot be taken: a particle
  // entered and left with no iteration, whose minOccurs is above 0. Its
  // counter is free again then, so neither action stays.
  bool append(action_list& s, counter_action a) const {
    if (a.op == counter_op::leave) {
      for (auto i = s.rbegin(); i != s.rend(); ++i) {
        if (i->counter != a.counter)
          continue;
        if (i->op != counter_op::enter)
          break;
        if (bounds_[a.counter].first > 0)
          return false;
        s.erase(std::next(i).base());
        return true;
      }
    }
    auto at =
        std::upper_bound(s.begin(), s.end(), a,
                         [](const counter_action& x, const counter_action& y) {
                           return x.counter < y.counter;
                         });
    s.insert(at, a);
    return true;
  }

  // The counters whose actions differ between x and y.
  static void differing(const action_list& x, const action_list& y,
                        std::set<std::uint32_t>& out) {
    auto of = [](const action_list& l, std::uint32_t c) {
      action_list r;
      for (const counter_action& a : l) {
        if (a.counter == c)
          r.push_back(a);
      }
      return r;
    };
    std::set<std::uint32_t> all;
    for (const counter_action& a : x)
      all.insert(a.counter);
    for (const counter_action& a : y)
      all.insert(a.counter);
    for (std::uint32_t c : all) {
      if (of(x, c) != of(y, c))
        out.insert(c);
    }
  }

  // Whether no counts pass the checks of both x and y: for some counter
  // whose minOccurs and maxOccurs are the same, one goes on with an
  // iteration where the other leaves the particle.
  bool exclusive(const action_list& x, const action_list& y) const {
    auto first = [](const action_list& l,
                    std::uint32_t c) -> const counter_action* {
      for (const counter_action& a : l) {
        if (a.counter == c)
          return &a;
      }
      return nullptr;
    };
    for (const counter_action& a : x) {
      const counter_action* b = first(y, a.counter);
      if (first(x, a.counter) != &a || b == nullptr)
        continue;
      bool apart = (a.op == counter_op::repeat && b->op == counter_op::leave) ||
                   (a.op == counter_op::leave && b->op == counter_op::repeat);
      const auto& bound = bounds_[a.counter];
      if (apart && bound.second <= bound.first)
        return true;
    }
    return false;
  }

  // The counters of lists that the counts may not tell apart, for
  // ambiguous: those where any two of them differ, unless exclusive.
  void unclear(const std::set<action_list>& lists, bool exclusive_too,
               std::set<std::uint32_t>& ambiguous) const {
    for (auto x = lists.begin(); x != lists.end(); ++x) {
      for (auto y = std::next(x); y != lists.end(); ++y) {
        if (!exclusive_too || !exclusive(*x, *y))
          differing(*x, *y, ambiguous);
      }
    }
  }

  // s with every node reached from it by empty moves, by each way there;
  // past way_limit ways, the counters where they differ go to ambiguous.
  void closure(node_set& s, std::set<std::uint32_t>& ambiguous) const {
    std::vector<std::pair<int, action_list>> todo;
    for (const auto& n : s) {
      for (const action_list& l : n.second)
        todo.emplace_back(n.first, l);
    }
    while (!todo.empty()) {
      auto [n, from] = todo.back();
      todo.pop_back();
      for (const edge& e : out_[static_cast<std::size_t>(n)]) {
        if (e.symbol != -1)
          continue;
        action_list l = from;
        if (e.counter >= 0 &&
            !append(l, {static_cast<std::uint32_t>(e.counter), e.op}))
          continue;
        std::set<action_list>& ways = s[e.to];
        if (ways.size() >= way_limit) {
          if (ways.count(l) == 0)
            differing(*ways.begin(), l, ambiguous);
          continue;
        }
        if (ways.insert(l).second)
          todo.emplace_back(e.to, l);
      }
    }
  }

  const element_candidates& candidates_;
  const std::set<XSParticle*>& uncounted_;
  std::map<XSParticle*, std::uint32_t> counter_of_;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> bounds_;
  std::vector<XSParticle*> particles_; // by counter
  std::vector<std::vector<edge>> out_;
  std::vector<checked_name> names_;
  std::map<std::pair<std::string, std::string>, int> index_;
  std::vector<namespace_check> wildcards_;
  bool too_big_ = false;
};

checked_automaton builder::determinise(int accept, bool& ok,
                                       std::set<XSParticle*>& ambiguous) const {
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

  std::set<std::uint32_t> counts_unclear; // counters, as ambiguous wants
  std::map<action_list, std::uint32_t> list_ids{{action_list(), 0}};
  a.action_lists.emplace_back();
  auto list_id = [&](const action_list& l) {
    auto i = list_ids.find(l);
    if (i != list_ids.end())
      return i->second;
    auto id = static_cast<std::uint32_t>(a.action_lists.size());
    list_ids.emplace(l, id);
    a.action_lists.push_back(l);
    return id;
  };
  // Where a symbol leads from a state, by the actions on the way to the
  // moves that take it: one move of the automaton each, which the counts
  // must tell apart.
  using move = std::map<action_list, std::set<int>>;
  auto join = [&](move& m, const move& other) {
    for (const auto& o : other)
      m[o.first].insert(o.second.begin(), o.second.end());
  };

  std::map<node_set, std::uint32_t> ids;
  std::vector<node_set> sets;
  node_set start{{0, {action_list()}}};
  closure(start, counts_unclear);
  ids[start] = 0;
  sets.push_back(start);
  for (std::size_t d = 0; d < sets.size(); ++d) {
    if (sets.size() > automaton_state_limit) {
      ok = false;
      return a;
    }
    node_set current = sets[d];
    std::map<int, move> moves; // by symbol of out_
    for (const auto& n : current) {
      for (const edge& e : out_[static_cast<std::size_t>(n.first)]) {
        if (e.symbol == -1)
          continue;
        for (const action_list& l : n.second)
          moves[e.symbol][l].insert(e.to);
      }
    }
    auto target = [&](const std::set<int>& to) -> std::uint32_t {
      node_set s;
      for (int n : to)
        s.emplace(n, std::set<action_list>{action_list()});
      closure(s, counts_unclear);
      auto i = ids.find(s);
      if (i != ids.end())
        return i->second;
      auto id = static_cast<std::uint32_t>(sets.size());
      ids[s] = id;
      sets.push_back(s);
      return id;
    };
    // What a wildcard of class k reaches, for each class and the rest.
    std::vector<move> by_class(a.wildcards ? rest + 1 : 0);
    std::vector<std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>> row;
    for (const auto& m : moves) {
      if (m.first >= 0)
        continue;
      const namespace_check& w =
          wildcards_[static_cast<std::size_t>(-2 - m.first)];
      for (std::size_t k = 0; k < by_class.size(); ++k) {
        if (wildcard_takes(w, k))
          join(by_class[k], m.second);
      }
    }
    // A symbol's moves, one by list of actions.
    auto add = [&](std::uint32_t symbol, const move& m) {
      std::set<action_list> lists;
      for (const auto& x : m)
        lists.insert(x.first);
      unclear(lists, true, counts_unclear);
      for (const auto& x : m)
        row.emplace_back(symbol, target(x.second), list_id(x.first));
    };
    for (std::size_t i = 0; i < names_.size(); ++i) {
      move to;
      auto m = moves.find(static_cast<int>(i));
      if (m != moves.end())
        to = m->second;
      std::size_t k = a.wildcards ? class_of(names_[i].ns) : 0;
      if (a.wildcards)
        join(to, by_class[k]);
      bool same = a.wildcards && to == by_class[k];
      if (same)
        continue;
      if (to.empty()) {
        if (a.wildcards && !by_class[k].empty())
          row.emplace_back(symbol_of[i], checked_automaton::no_target, 0);
        continue;
      }
      add(symbol_of[i], to);
    }
    for (std::size_t k = 0; k < by_class.size(); ++k) {
      if (!by_class[k].empty())
        add(static_cast<std::uint32_t>(a.names.size() + k), by_class[k]);
    }
    std::sort(row.begin(), row.end());
    a.states.emplace_back();
    a.moves_actions.emplace_back();
    for (const auto& m : row) {
      a.states.back().emplace_back(std::get<0>(m), std::get<1>(m));
      a.moves_actions.back().push_back(std::get<2>(m));
    }
    // The end has one list of checks.
    auto end = current.find(accept);
    a.final_states.push_back(end != current.end());
    if (end != current.end())
      unclear(end->second, false, counts_unclear);
    a.end_actions.push_back(end != current.end() ? list_id(*end->second.begin())
                                                 : 0);
  }
  for (std::uint32_t c : counts_unclear)
    ambiguous.insert(particles_[c]);
  a.counters = bounds_;
  return a;
}

// The automaton with equivalent states merged (Moore's partition
// refinement): the subset construction gives a state for every branch
// taken, so a choice of many names repeated gives as many states with the
// same moves.
checked_automaton minimised(const checked_automaton& a) {
  using row_type =
      std::vector<std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>>;
  bool counted = !a.counters.empty();
  // A move's list of actions, and a state's at its end; none without
  // counters.
  auto actions = [&](std::size_t s, std::size_t t) {
    return counted ? a.moves_actions[s][t] : 0;
  };
  auto end_actions = [&](std::size_t s) {
    return counted ? a.end_actions[s] : 0;
  };
  std::size_t n = a.states.size();
  std::vector<std::uint32_t> group(n);
  for (std::size_t s = 0; s < n; ++s)
    group[s] = a.final_states[s] ? 1 + end_actions(s) : 0;
  for (std::size_t groups = 0;;) {
    std::map<std::pair<std::uint32_t, row_type>, std::uint32_t> ids;
    std::vector<std::uint32_t> next(n);
    for (std::size_t s = 0; s < n; ++s) {
      row_type moves;
      for (std::size_t t = 0; t < a.states[s].size(); ++t) {
        const auto& m = a.states[s][t];
        moves.emplace_back(m.first,
                           m.second == checked_automaton::no_target
                               ? checked_automaton::no_target
                               : group[m.second],
                           actions(s, t));
      }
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
  r.moves_actions.clear();
  r.end_actions.clear();
  for (std::size_t s : first) {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> row;
    for (const auto& m : a.states[s])
      row.emplace_back(m.first, m.second == checked_automaton::no_target
                                    ? checked_automaton::no_target
                                    : number[group[m.second]]);
    r.states.push_back(row);
    r.final_states.push_back(a.final_states[s]);
    if (counted) {
      r.moves_actions.push_back(a.moves_actions[s]);
      r.end_actions.push_back(a.end_actions[s]);
    }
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
  // Built again, with the particles whose counts are ambiguous unrolled,
  // until none is: each round unrolls one at least.
  std::set<XSParticle*> uncounted;
  for (;;) {
    builder b(candidates, uncounted);
    int accept = 0;
    if (!b.build(p, accept))
      return v;
    bool ok = false;
    std::set<XSParticle*> ambiguous;
    checked_automaton a = b.determinise(accept, ok, ambiguous);
    if (!ambiguous.empty()) {
      uncounted.insert(ambiguous.begin(), ambiguous.end());
      continue;
    }
    if (ok) {
      v.automaton = true;
      v.dfa = minimised(a);
    }
    return v;
  }
}

} // namespace skel
} // namespace zemro
