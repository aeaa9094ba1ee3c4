#ifndef ZEMRO_CXX_PARSER_VALIDATING_COMPLEX_CONTENT_HXX
#define ZEMRO_CXX_PARSER_VALIDATING_COMPLEX_CONTENT_HXX

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <cxx/parser/nil-attribute.hxx>
#include <cxx/parser/non-validating/name-table.hxx>
#include <cxx/parser/non-validating/parser.hxx>
#include <cxx/parser/ro-string.hxx>
#include <cxx/parser/started-element.hxx>
#include <cxx/parser/validating/content-messages.hxx>
#include <cxx/parser/validating/content-model.hxx>
#include <cxx/parser/validating/counters.hxx>
#include <cxx/parser/validating/id-table.hxx>
#include <cxx/parser/validating/identity-registry.hxx>
#include <cxx/parser/validating/identity-tracker.hxx>
#include <cxx/parser/validating/instance-type.hxx>
#include <cxx/parser/validating/violation.hxx>
#include <cxx/xml/bits/literals.hxx>

namespace zemro {
namespace cxx {
namespace parser {
namespace validating {

template <typename C>
class root_element_checks;

// The validation state of one use of a parser for an element: its tables,
// where its content stands (an automaton's state, or the members of an all
// group seen), whether its attributes are complete, whether it is nil
// (xsi:nil true), whether it has an xsi:type not yet resolved and the
// attributes refused meanwhile (namespace, name and value each), the open
// child's name index, whether that child holds text only, what its text
// counts for among the document's IDs, is nil or has an xsi:type to
// resolve (its value), and the element's name for diagnostics.
template <typename C>
struct element_use {
  const content_model<C>* model = nullptr;
  std::uint32_t state = 0;
  std::uint64_t seen = 0;
  bool attributes_done = false;
  bool nil = false;
  bool typed = false;
  bool child_simple = false;
  bool child_nil = false;
  bool child_typed = false;
  id_kind child_identity = id_kind::none;
  int child = -1;
  std::basic_string<C> name;
  std::basic_string<C> child_type;
  std::vector<std::basic_string<C>> refused;
  // The counts of the automaton's counted particles.
  std::vector<std::uint32_t> counts;
};

// Base of skeletons generated with validation: the non-validating content
// routing, with the checks of the type's content model (from
// _content_model(), which each generated layer overrides with its type's
// tables) run as the events arrive. Each use of the parser for an element
// keeps its own element_use, pushed and popped with the use's routing
// state, so that one parser serving elements nested in its own checks each
// apart. The first violation throws violation<C>, which the binding turns
// into a diagnostic at the position of the event. Its own members begin
// with _ (its data members aside), so that they meet no generated name.
template <typename C>
class complex_content : public virtual non_validating::complex_content<C> {
public:
  ~complex_content() override { _release_ids(); }

  // The tables of the type; null checks nothing.
  virtual const content_model<C>* _content_model() const { return nullptr; }

  // The first validating parser an event reaches (the root's, as a rule)
  // also gives it to the document's identity constraints, after its own
  // checks and routing: a start once its parent has said which
  // constraints the element declares, an end once the element's content
  // is checked.
  void _start_element(const ro_string<C>& ns,
                      const ro_string<C>& name) override {
    identity_tracker<C>* t = _identity_event();
    if (t == nullptr)
      return _route_start(ns, name);
    typename identity_tracker<C>::event_scope scope(*t);
    _route_start(ns, name);
    t->start(ns, name);
  }

  void _end_element(const ro_string<C>& ns, const ro_string<C>& name) override {
    identity_tracker<C>* t = _identity_event();
    if (t == nullptr)
      return _route_end(ns, name);
    typename identity_tracker<C>::event_scope scope(*t);
    _route_end(ns, name);
    t->end();
  }

  void _attribute(const ro_string<C>& ns, const ro_string<C>& name,
                  const ro_string<C>& value) override {
    identity_tracker<C>* t = _identity_event();
    if (t == nullptr)
      return _route_attribute(ns, name, value);
    typename identity_tracker<C>::event_scope scope(*t);
    _route_attribute(ns, name, value);
    t->attribute(ns, name, value);
  }

  void _characters(const ro_string<C>& text) override {
    identity_tracker<C>* t = _identity_event();
    if (t == nullptr)
      return _route_characters(text);
    typename identity_tracker<C>::event_scope scope(*t);
    _route_characters(text);
    t->characters(text);
  }

  void _route_start(const ro_string<C>& ns, const ro_string<C>& name) {
    std::size_t depth = this->context_.top().depth_;
    if (depth == 0) {
      _own_content();
      element_use<C>& u = _top();
      if (u.model != nullptr && _end_attributes(u)) {
        if (u.nil)
          _nil_content(u.name);
        _check_child(u, ns, name);
      }
      typename started_element<C>::scope started(ns, name);
      non_validating::complex_content<C>::_start_element(ns, name);
      return;
    }
    if (depth == 1) {
      _child_content(_top(), this->context_.top().parser_, true);
      if (_top().child_simple)
        _text_only(name);
    }
    non_validating::complex_content<C>::_start_element(ns, name);
  }

  void _route_end(const ro_string<C>& ns, const ro_string<C>& name) {
    std::size_t depth = this->context_.top().depth_;
    if (depth == 1) {
      element_use<C>& u = _top();
      _child_content(u, this->context_.top().parser_, false);
      if (u.child_identity != id_kind::none) {
        id_kind k = u.child_identity;
        u.child_identity = id_kind::none;
        if (id_table<C>* t = id_table<C>::current())
          t->add(k, child_text_.data(), child_text_.size());
      }
    } else if (depth == 0) {
      _own_content();
    }
    non_validating::complex_content<C>::_end_element(ns, name);
  }

  void _route_attribute(const ro_string<C>& ns, const ro_string<C>& name,
                        const ro_string<C>& value) {
    std::size_t depth = this->context_.top().depth_;
    if (depth == 0) {
      element_use<C>& u = _top();
      if (!this->_filtered_attribute(ns, name)) {
        if (u.model != nullptr)
          _check_attribute(u, ns, name, value);
      } else {
        _instance_attribute(u, ns, name, value);
        if (element_use<C>* p = _chooser())
          _child_instance_attribute(*p, this, ns, name, value);
        else if (_type_attribute(ns, name))
          _pass_to_chooser(ns, name, value);
      }
    } else if (depth == 1 && this->_filtered_attribute(ns, name)) {
      // The routing notes a child's xsi:nil here and passes neither it nor
      // xsi:type on: a validating child learns them apart, and this parser
      // checks them against the child's declaration. A nil child has no
      // value to count as an ID.
      if (zemro::cxx::parser::nil_attribute(ns, name, value))
        _top().child_identity = id_kind::none;
      parser_base<C>* p = this->context_.top().parser_;
      if (auto* c = dynamic_cast<complex_content*>(p))
        c->_instance_attribute(c->_top(), ns, name, value);
      _child_instance_attribute(_top(), p, ns, name, value);
    } else if (depth == 1 && _top().model != nullptr && _top().child_simple) {
      // A child of simple type has no attributes; its value parser, which
      // does not validate, would drop them.
      _fail(
          messages::literal<C>("attribute ") +
          messages::qualified(ns.data(), ns.size(), name.data(), name.size()) +
          messages::literal<C>(" is not allowed"));
    } else if (depth > 1 && _type_attribute(ns, name)) {
      // The routing passes xsi:nil on, not xsi:type: the parser of the
      // open child gets it here, as the parser serving its element.
      if (parser_base<C>* p = this->context_.top().parser_)
        p->_attribute(ns, name, value);
    }
    non_validating::complex_content<C>::_attribute(ns, name, value);
  }

  void _route_characters(const ro_string<C>& text) {
    std::size_t depth = this->context_.top().depth_;
    if (depth == 1) {
      _child_content(_top(), this->context_.top().parser_,
                     !is_whitespace(text));
      if (_top().child_identity != id_kind::none)
        child_text_.append(text.data(), text.size());
    } else if (depth == 0) {
      _own_content();
      element_use<C>& u = _top();
      if (u.model != nullptr && _end_attributes(u)) {
        if (u.nil && !is_whitespace(text))
          _nil_content(u.name);
        content_kind k = u.model->kind;
        // Empty content takes no text at all, not even whitespace.
        if (k == content_kind::empty ||
            (k == content_kind::element && !is_whitespace(text)))
          _fail(messages::literal<C>("text is not allowed in element '") +
                u.name + messages::literal<C>("'"));
      }
    }
    non_validating::complex_content<C>::_characters(text);
  }

  void _pre_impl() override {
    ro_string<C> ns(nullptr, 0);
    ro_string<C> name(nullptr, 0);
    started_element<C>::take(ns, name);
    if (count_ == uses_.size())
      uses_.emplace_back();
    element_use<C>& u = uses_[count_++];
    u.model = this->_content_model();
    u.state = 0;
    u.seen = 0;
    u.attributes_done = false;
    u.nil = false;
    u.typed = false;
    u.child_simple = false;
    u.child_nil = false;
    u.child_typed = false;
    u.child_identity = id_kind::none;
    u.child = -1;
    u.refused.clear();
    u.name.assign(name.data(), name.size());
    // The first validating element of a document (its root, as a rule)
    // holds the document's IDs until it ends or the parse is reset.
    if (id_table<C>::current() == nullptr) {
      ids_.clear();
      id_table<C>::current() = &ids_;
      ids_level_ = count_;
      // It holds the document's identity constraints too, its own among
      // them when it is a global element that declares some.
      identity_.clear();
      identity_tracker<C>::current() = &identity_;
      identity_.declare(identity_registration<C>::find(ns, name));
      identity_.start(ns, name);
    }
    if (u.model != nullptr && u.model->attributes != nullptr)
      seen_.assign(u.model->attributes->count, 0);
    _count_from_start(u);
    non_validating::complex_content<C>::_pre_impl();
  }

  void _post_impl() override {
    _end_checks();
    if (count_ == ids_level_ && id_table<C>::current() == &ids_) {
      // The document's IDs are all known: every IDREF must name one.
      id_table<C>::current() = nullptr;
      ids_level_ = 0;
      if (identity_tracker<C>::current() == &identity_) {
        identity_tracker<C>::current() = nullptr;
        identity_.end();
      }
      ids_.check_references();
    }
    non_validating::complex_content<C>::_post_impl();
    --count_;
  }

  void _reset() override {
    count_ = 0;
    _release_ids();
    non_validating::complex_content<C>::_reset();
  }

  // The checks of the element's end: missing attributes and their
  // defaults, an incomplete content model. A layer that acts at the end
  // before the base does (a value callback) runs them first; a second run
  // finds nothing more.
  void _end_checks() {
    element_use<C>& u = _top();
    if (u.model == nullptr || !_end_attributes(u))
      return;
    // A nil element has no content to complete.
    if (u.nil)
      return;
    const content_model<C>& m = *u.model;
    bool complete = true;
    if (m.children != nullptr)
      complete = m.children->final_states[u.state] != 0 &&
                 (m.children->counters == nullptr ||
                  counters_end(*m.children->counters, u.state, u.counts));
    else if (m.all != nullptr)
      complete = messages::all_complete(*m.all, u.seen);
    if (!complete)
      _fail(messages::literal<C>("element '") + u.name +
            messages::literal<C>("' is incomplete: ") +
            messages::expected(m, u.state, u.seen, false, u.name, &u.counts));
  }

private:
  // The root's checks resolve the root's xsi:type, which no parser
  // chooses, and retype it (_retype).
  template <typename>
  friend class root_element_checks;

  element_use<C>& _top() { return uses_[count_ - 1]; }

  void _release_ids() {
    if (id_table<C>::current() == &ids_)
      id_table<C>::current() = nullptr;
    ids_level_ = 0;
    if (identity_tracker<C>::current() == &identity_)
      identity_tracker<C>::current() = nullptr;
    identity_.clear();
  }

  // The document's identity constraints, when this call is the first
  // validating parser's for the event; null otherwise.
  static identity_tracker<C>* _identity_event() {
    identity_tracker<C>* t = identity_tracker<C>::current();
    return t != nullptr && !t->busy() ? t : nullptr;
  }

  // The declaration of the child just recognised: its identity
  // constraints, if it has any, begin with it.
  static void _child_identity(const element_use<C>& u, int n) {
    if (n < 0 || u.model->identity == nullptr)
      return;
    if (const identity_set<C>* s = u.model->identity[n])
      if (identity_tracker<C>* t = identity_tracker<C>::current())
        t->declare(s);
  }

  // An xsi: attribute of the element itself. A nil element needs no
  // content. One that names its type by xsi:type may be of a type derived
  // from the skeleton's: until the parser that chose this one resolves it
  // (_retype), the attributes the skeleton's type refuses are kept to be
  // checked against the named type.
  static void _instance_attribute(element_use<C>& u, const ro_string<C>& ns,
                                  const ro_string<C>& name,
                                  const ro_string<C>& value) {
    using namespace zemro::cxx::xml::bits;
    if (zemro::cxx::parser::nil_attribute(ns, name, value))
      u.nil = true;
    else if (name == type<C>() && ns == xsi_namespace<C>())
      u.typed = u.model != nullptr;
  }

  static bool _type_attribute(const ro_string<C>& ns,
                              const ro_string<C>& name) {
    using namespace zemro::cxx::xml::bits;
    return name == type<C>() && ns == xsi_namespace<C>();
  }

  // The use of the parser that chose this one for the element of the top
  // use, when that parser is this one (a type nested in itself): it gets
  // the element's events at depth 0, not at its own depth 1.
  element_use<C>* _chooser() {
    if (count_ < 2 || this->context_.count() < 2)
      return nullptr;
    const auto& s = this->context_.under_top();
    return s.depth_ == 1 && s.parser_ == this ? &uses_[count_ - 2] : nullptr;
  }

  // An event of the element itself after its start: what its chooser
  // checks first, when that is this parser.
  void _own_content() {
    element_use<C>* p = _chooser();
    if (p != nullptr && (p->child_typed || p->child_nil))
      _child_content(*p, this, false);
    else if (p == nullptr && _top().typed && _between() != nullptr)
      _between()->_nested_content();
  }

  // A nested use of this parser with other parsers between it and the
  // enclosing use (a type nested in itself through another type): the
  // parser that stands between, which gets none of the nested element's
  // events; null otherwise.
  complex_content* _between() {
    if (this->context_.count() < 2)
      return nullptr;
    const auto& s = this->context_.under_top();
    return s.depth_ > 1 ? dynamic_cast<complex_content*>(s.parser_) : nullptr;
  }

  // The nested element's xsi:type goes to the parser whose child it is,
  // through the one between, as the routing passes xsi:nil.
  void _pass_to_chooser(const ro_string<C>& ns, const ro_string<C>& name,
                        const ro_string<C>& value) {
    if (complex_content* b = _between())
      b->_attribute(ns, name, value);
  }

  // An event of the element of a nested use below this parser's open
  // child: the xsi:type that waits is resolved by the parser whose child
  // that element is.
  void _nested_content() {
    const auto& s = this->context_.top();
    if (s.depth_ > 1) {
      if (auto* c = dynamic_cast<complex_content*>(s.parser_))
        c->_nested_content();
      return;
    }
    element_use<C>& u = _top();
    if (u.child_typed)
      _child_content(u, s.parser_, false);
  }

  // The declaration of the open child: its bits, none for a child that a
  // wildcard takes.
  static unsigned char _child_bits(const element_use<C>& u) {
    if (u.model == nullptr || u.child < 0)
      return 0;
    const content_model<C>& m = *u.model;
    return m.children != nullptr ? m.children->simple[u.child]
                                 : m.all->simple[u.child];
  }

  static const non_validating::name_entry<C>*
  _child_declared_type(const element_use<C>& u) {
    if (u.model == nullptr || u.child < 0)
      return nullptr;
    const content_model<C>& m = *u.model;
    const non_validating::name_entry<C>* t =
        m.children != nullptr ? m.children->types : m.all->types;
    return t != nullptr ? t + u.child : nullptr;
  }

  static std::basic_string<C> _child_name(const element_use<C>& u) {
    const content_model<C>& m = *u.model;
    const non_validating::name_entry<C>& e =
        (m.children != nullptr ? m.children->names : m.all->names)[u.child];
    return std::basic_string<C>(e.local, e.local_size);
  }

  // An xsi: attribute of the open child c, checked against the child's
  // declaration: xsi:nil only where it is nillable and has no fixed value,
  // xsi:type resolved at once when its prefix is declared already, else at
  // the child's next event, once all its declarations are in scope.
  void _child_instance_attribute(element_use<C>& u, parser_base<C>* c,
                                 const ro_string<C>& ns,
                                 const ro_string<C>& name,
                                 const ro_string<C>& value) {
    using namespace zemro::cxx::xml::bits;
    if (u.model == nullptr || !(ns == xsi_namespace<C>()))
      return;
    if (name == nil<C>()) {
      if (!boolean_text(value))
        _fail(messages::literal<C>("invalid xsi:nil value ") +
              messages::quoted(value.data(), value.size()));
      if (u.child < 0)
        return;
      unsigned char bits = _child_bits(u);
      if ((bits & declares_nillable) == 0)
        _fail(messages::literal<C>("element '") + _child_name(u) +
              messages::literal<C>("' is not nillable"));
      if (!zemro::cxx::parser::nil_attribute(ns, name, value))
        return;
      if ((bits & declares_fixed) != 0)
        _fail(messages::literal<C>("element '") + _child_name(u) +
              messages::literal<C>("' has a fixed value and may not be nil"));
      u.child_nil = true;
    } else if (name == type<C>() && _child_declared_type(u) != nullptr) {
      u.child_type.assign(value.data(), value.size());
      u.child_typed = true;
      std::basic_string<C> uri;
      const namespace_scope<C>* scope = namespace_scope<C>::current();
      ro_string<C> q = trimmed(value);
      std::size_t colon = 0;
      while (colon < q.size() && q.data()[colon] != C(':'))
        ++colon;
      ro_string<C> prefix(q.data(), colon < q.size() ? colon : 0);
      if (scope != nullptr && scope->find(prefix, uri))
        _resolve_child_type(u, c);
    }
  }

  // An event of the open child c after its attributes: its xsi:type
  // resolved, if it waits, and content refused in a nil child.
  void _child_content(element_use<C>& u, parser_base<C>* c, bool content) {
    if (u.child_typed)
      _resolve_child_type(u, c);
    if (content && u.child_nil)
      _nil_content(_child_name(u));
  }

  // The open child's xsi:type: the type it names must exist and may stand
  // for the declared one; a validating child then checks its element with
  // the named type's tables.
  void _resolve_child_type(element_use<C>& u, parser_base<C>* c) {
    u.child_typed = false;
    ro_string<C> value(u.child_type);
    const type_entry<C>& t = named_type<C>(value);
    check_named_type(t, value, *_child_declared_type(u), _child_bits(u),
                     _child_name(u));
    if (auto* v = dynamic_cast<complex_content*>(c))
      v->_retype(t.model);
  }

  // The element of the top use is of the type whose tables are m: the
  // attributes given so far are counted by m's declarations, and those
  // refused meanwhile checked again. A type without tables checks nothing
  // more of the element.
  void _retype(const content_model<C>* m) {
    element_use<C>& u = _top();
    const content_model<C>* old = u.model;
    u.typed = false;
    u.model = m;
    _count_from_start(u);
    if (m == nullptr || old == nullptr)
      return;
    std::vector<unsigned char> seen;
    const attribute_set<C>* a = m->attributes;
    if (a != nullptr)
      seen.assign(a->count, 0);
    const attribute_set<C>* b = old->attributes;
    for (std::size_t k = 0; b != nullptr && a != nullptr && k < b->count; ++k) {
      if (seen_[k] == 0)
        continue;
      const attribute_check<C>& c = b->checks[k];
      int i = non_validating::find_name(a->names, a->count,
                                        ro_string<C>(c.ns, c.ns_size),
                                        ro_string<C>(c.local, c.local_size));
      if (i >= 0)
        seen[a->index[i]] = 1;
    }
    seen_.swap(seen);
    std::vector<std::basic_string<C>> refused;
    refused.swap(u.refused);
    for (std::size_t i = 0; i + 2 < refused.size(); i += 3)
      _check_attribute(u, refused[i], refused[i + 1], refused[i + 2]);
  }

  // The counters of u's automaton, if it has any, for its first child.
  static void _count_from_start(element_use<C>& u) {
    const automaton<C>* a = u.model != nullptr ? u.model->children : nullptr;
    if (a != nullptr && a->counters != nullptr)
      u.counts.assign(a->counters->count, 0);
  }

  [[noreturn]] static void _nil_content(const std::basic_string<C>& name) {
    _fail(messages::literal<C>("element '") + name +
          messages::literal<C>("' is nil and may have no content"));
  }

  [[noreturn]] static void _fail(const std::basic_string<C>& message) {
    throw violation<C>(message);
  }

  // The first event after the attributes: required ones that are missing
  // end the parse, absent ones with a value constraint reach the skeleton
  // with that value as if the document had them. False when nothing more
  // of the element is checked.
  bool _end_attributes(element_use<C>& u) {
    if (u.attributes_done)
      return true;
    u.attributes_done = true;
    // An xsi:type that nothing resolved (below a hand-written parser, or on
    // a root that no header with checks declares): the type is not known
    // here, so nothing more is checked.
    if (u.typed) {
      u.typed = false;
      u.model = nullptr;
      return false;
    }
    const attribute_set<C>* a = u.model->attributes;
    if (a == nullptr)
      return true;
    for (std::size_t i = 0; i < a->count; ++i) {
      if (seen_[i] != 0)
        continue;
      const attribute_check<C>& c = a->checks[i];
      if (c.required)
        _fail(messages::literal<C>("missing required attribute ") +
              messages::qualified(c.ns, c.ns_size, c.local, c.local_size));
      if (c.constraint == value_constraint::none)
        continue;
      ro_string<C> ns(c.ns, c.ns_size);
      ro_string<C> local(c.local, c.local_size);
      ro_string<C> value(c.value, c.value_size);
      non_validating::complex_content<C>::_attribute(ns, local, value);
      // A default counts for the identity constraints as if given.
      if (identity_tracker<C>* t = identity_tracker<C>::current())
        t->attribute(ns, local, value);
    }
    return true;
  }

  void _check_attribute(element_use<C>& u, const ro_string<C>& ns,
                        const ro_string<C>& name, const ro_string<C>& value) {
    const attribute_set<C>* a = u.model->attributes;
    int i = a != nullptr
                ? non_validating::find_name(a->names, a->count, ns, name)
                : -1;
    if (i >= 0) {
      std::uint32_t k = a->index[i];
      seen_[k] = 1;
      const attribute_check<C>& c = a->checks[k];
      if (c.identity != id_kind::none) {
        if (id_table<C>* t = id_table<C>::current())
          t->add(c.identity, value.data(), value.size());
      }
      if (c.constraint == value_constraint::fixed &&
          normalized(value, c.whitespace) !=
              std::basic_string<C>(c.value, c.value_size))
        _fail(messages::literal<C>("fixed attribute ") +
              messages::qualified(c.ns, c.ns_size, c.local, c.local_size) +
              messages::literal<C>(" must be ") +
              messages::quoted(c.value, c.value_size));
      return;
    }
    if (a != nullptr && a->wildcard != nullptr && takes(*a->wildcard, ns))
      return;
    if (u.typed) {
      u.refused.emplace_back(ns.data(), ns.size());
      u.refused.emplace_back(name.data(), name.size());
      u.refused.emplace_back(value.data(), value.size());
      return;
    }
    _fail(messages::literal<C>("attribute ") +
          messages::qualified(ns.data(), ns.size(), name.data(), name.size()) +
          messages::literal<C>(" is not allowed"));
  }

  // A direct child: the content model's next step.
  void _check_child(element_use<C>& u, const ro_string<C>& ns,
                    const ro_string<C>& name) {
    const content_model<C>& m = *u.model;
    u.child_simple = false;
    u.child_nil = false;
    u.child_typed = false;
    u.child = -1;
    u.child_identity = id_kind::none;
    if (m.children != nullptr) {
      const automaton<C>& a = *m.children;
      int n = -1;
      const transition* t = find_transition(a, u.state, ns, name, n);
      if (t == nullptr || t->target == no_state)
        _not_allowed(u, name);
      if (a.counters != nullptr)
        t = _counted_move(a, u, t, name);
      u.state = t->target;
      u.child = n;
      _child_kind(u, n >= 0 ? m.children->simple[n] : 0);
      _child_identity(u, n);
      return;
    }
    if (m.all != nullptr) {
      const all_group<C>& g = *m.all;
      int n = non_validating::find_name(g.names, g.name_count, ns, name);
      if (n < 0 || (u.seen >> g.members[n] & 1U) != 0)
        _not_allowed(u, name);
      u.seen |= std::uint64_t(1) << g.members[n];
      u.child = n;
      _child_kind(u, g.simple[n]);
      _child_identity(u, n);
    }
  }

  // The move of t's symbol that the counts permit, its actions applied: a
  // symbol has several moves where only the counts tell which one a child
  // takes (the next iteration of a particle or its end), the first they
  // permit.
  const transition* _counted_move(const automaton<C>& a, element_use<C>& u,
                                  const transition* t,
                                  const ro_string<C>& name) {
    const counter_tables& c = *a.counters;
    const transition* first = a.transitions + a.states[u.state];
    const transition* last = a.transitions + a.states[u.state + 1];
    std::uint32_t symbol = t->symbol;
    while (t > first && (t - 1)->symbol == symbol)
      --t;
    for (; t < last && t->symbol == symbol; ++t) {
      auto k = static_cast<std::size_t>(t - a.transitions);
      if (counters_permit(c, k, u.counts)) {
        apply_counters(c, c.moves[k], c.moves[k + 1], u.counts);
        return t;
      }
    }
    _not_allowed(u, name);
  }

  // A child's entry of the simple table: text only, and its id_kind.
  void _child_kind(element_use<C>& u, unsigned char entry) {
    u.child_simple = (entry & declares_simple) != 0;
    u.child_identity = static_cast<id_kind>(entry >> identity_shift & 3U);
    if (u.child_identity != id_kind::none)
      child_text_.clear();
  }

  [[noreturn]] void _not_allowed(const element_use<C>& u,
                                 const ro_string<C>& name) {
    _fail(
        messages::literal<C>("element ") +
        messages::quoted(name.data(), name.size()) +
        messages::literal<C>(" is not allowed here: ") +
        messages::expected(*u.model, u.state, u.seen, true, u.name, &u.counts));
  }

  // An element inside a child whose content is text alone.
  [[noreturn]] void _text_only(const ro_string<C>& name) {
    const element_use<C>& u = _top();
    const non_validating::name_entry<C>* names = u.model->children != nullptr
                                                     ? u.model->children->names
                                                     : u.model->all->names;
    const non_validating::name_entry<C>& e = names[u.child];
    _fail(messages::literal<C>("element ") +
          messages::quoted(name.data(), name.size()) +
          messages::literal<C>(" is not allowed in element ") +
          messages::quoted(e.local, e.local_size) +
          messages::literal<C>(", whose content is text"));
  }

  std::vector<element_use<C>> uses_;
  std::size_t count_ = 0;
  // The attributes of the element whose start tag is being read, by
  // declaration: those given, until the first event after them.
  std::vector<unsigned char> seen_;
  // The text of the open child whose value counts among the IDs.
  std::basic_string<C> child_text_;
  // The document's IDs, while this parser's use at level ids_level_ (of
  // count_) holds them.
  id_table<C> ids_;
  std::size_t ids_level_ = 0;
  // The document's identity constraints, held with its IDs.
  identity_tracker<C> identity_;
};

} // namespace validating
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_VALIDATING_COMPLEX_CONTENT_HXX
