#ifndef ZEMRO_CXX_PARSER_VALIDATING_COMPLEX_CONTENT_HXX
#define ZEMRO_CXX_PARSER_VALIDATING_COMPLEX_CONTENT_HXX

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <cxx/parser/nil-attribute.hxx>
#include <cxx/parser/non-validating/name-table.hxx>
#include <cxx/parser/non-validating/parser.hxx>
#include <cxx/parser/ro-string.hxx>
#include <cxx/parser/started-element.hxx>
#include <cxx/parser/validating/content-model.hxx>
#include <cxx/parser/validating/violation.hxx>

namespace zemro {
namespace cxx {
namespace parser {
namespace validating {

// Base of skeletons generated with validation: the non-validating content
// routing, with the checks of the type's content model (from
// _content_model(), which each generated layer overrides with its type's
// tables) run as the events arrive. Each use of the parser for an element
// keeps its own validation state, pushed and popped with the use's routing
// state, so that one parser serving elements nested in its own checks each
// apart. The first violation throws violation<C>, which the binding turns
// into a diagnostic at the position of the event.
template <typename C>
class complex_content : public virtual non_validating::complex_content<C> {
  using base = non_validating::complex_content<C>;

public:
  ~complex_content() override = default;

  // The tables of the type; null checks nothing.
  virtual const content_model<C>* _content_model() const { return nullptr; }

  void _start_element(const ro_string<C>& ns,
                      const ro_string<C>& name) override {
    std::size_t depth = this->context_.top().depth_;
    if (depth == 0) {
      use& u = top();
      if (u.model != nullptr) {
        end_attributes(u);
        child(u, ns, name);
      }
      started_element<C>::announce(ns, name);
    } else if (depth == 1 && top().child_simple) {
      text_only(ns, name);
    }
    base::_start_element(ns, name);
  }

  void _attribute(const ro_string<C>& ns, const ro_string<C>& name,
                  const ro_string<C>& value) override {
    std::size_t depth = this->context_.top().depth_;
    if (depth == 0) {
      use& u = top();
      if (!this->_filtered_attribute(ns, name)) {
        if (u.model != nullptr)
          attribute(u, ns, name, value);
      } else if (zemro::cxx::parser::nil_attribute(ns, name, value)) {
        u.nil = true;
      }
    } else if (depth == 1 &&
               zemro::cxx::parser::nil_attribute(ns, name, value)) {
      // The routing notes a child's xsi:nil here and never passes it on:
      // a validating child learns it apart.
      if (auto* c =
              dynamic_cast<complex_content*>(this->context_.top().parser_))
        c->top().nil = true;
    }
    base::_attribute(ns, name, value);
  }

  void _characters(const ro_string<C>& text) override {
    if (this->context_.top().depth_ == 0) {
      use& u = top();
      if (u.model != nullptr) {
        end_attributes(u);
        content_kind k = u.model->kind;
        // Empty content takes no text at all, not even whitespace.
        if (k == content_kind::empty ||
            (k == content_kind::element && !whitespace(text)))
          fail(literal("text is not allowed in element '") + u.name +
               literal("'"));
      }
    }
    base::_characters(text);
  }

  void _pre_impl() override {
    ro_string<C> ns(nullptr, 0);
    ro_string<C> name(nullptr, 0);
    started_element<C>::take(ns, name);
    if (count_ == uses_.size())
      uses_.emplace_back();
    use& u = uses_[count_++];
    u.model = this->_content_model();
    u.state = 0;
    u.seen = 0;
    u.attributes_done = false;
    u.nil = false;
    u.child_simple = false;
    u.child = -1;
    u.name.assign(name.data(), name.size());
    if (u.model != nullptr && u.model->attributes != nullptr)
      seen_.assign(u.model->attributes->count, 0);
    base::_pre_impl();
  }

  void _post_impl() override {
    _end_checks();
    base::_post_impl();
    --count_;
  }

  void _reset() override {
    count_ = 0;
    base::_reset();
  }

  // The checks of the element's end: missing attributes and their
  // defaults, an incomplete content model. A layer that acts at the end
  // before the base does (a value callback) runs them first; a second run
  // finds nothing more.
  void _end_checks() {
    use& u = top();
    if (u.model == nullptr)
      return;
    end_attributes(u);
    // A nil element has no content to complete.
    if (u.nil)
      return;
    const content_model<C>& m = *u.model;
    if (m.children != nullptr) {
      if (m.children->final_states[u.state] == 0)
        fail(literal("element '") + u.name + literal("' is incomplete: ") +
             expected(u, false));
    } else if (m.all != nullptr && !all_complete(*m.all, u.seen)) {
      fail(literal("element '") + u.name + literal("' is incomplete: ") +
           expected(u, false));
    }
  }

private:
  // The validation state of one use: the tables, where the content stands
  // (an automaton's state, or the members of an all group seen), whether
  // the attributes are complete, the open child's name index and whether
  // it holds text only, whether the element is nil (xsi:nil true), and
  // the element's name for diagnostics.
  struct use {
    const content_model<C>* model = nullptr;
    std::uint32_t state = 0;
    std::uint64_t seen = 0;
    bool attributes_done = false;
    bool nil = false;
    bool child_simple = false;
    int child = -1;
    std::basic_string<C> name;
  };

  use& top() { return uses_[count_ - 1]; }

  static std::basic_string<C> literal(const char* s) {
    std::basic_string<C> r;
    for (; *s != '\0'; ++s)
      r += static_cast<C>(*s);
    return r;
  }

  static std::basic_string<C> quoted(const C* s, std::size_t n) {
    return literal("'") + std::basic_string<C>(s, n) + literal("'");
  }

  // An attribute's name, {namespace}local where it has one.
  static std::basic_string<C> qualified(const C* ns, std::size_t ns_size,
                                        const C* local, std::size_t size) {
    std::basic_string<C> r = literal("'");
    if (ns_size > 0)
      r += literal("{") + std::basic_string<C>(ns, ns_size) + literal("}");
    return r + std::basic_string<C>(local, size) + literal("'");
  }

  static bool whitespace(const ro_string<C>& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
      C c = text.data()[i];
      if (c != C(' ') && c != C('\t') && c != C('\n') && c != C('\r'))
        return false;
    }
    return true;
  }

  [[noreturn]] static void fail(const std::basic_string<C>& message) {
    throw violation<C>(message);
  }

  // The first event after the attributes: required ones that are missing
  // end the parse, absent ones with a value constraint reach the skeleton
  // with that value as if the document had them.
  void end_attributes(use& u) {
    if (u.attributes_done)
      return;
    u.attributes_done = true;
    const attribute_set<C>* a = u.model->attributes;
    if (a == nullptr)
      return;
    for (std::size_t i = 0; i < a->count; ++i) {
      if (seen_[i] != 0)
        continue;
      const attribute_check<C>& c = a->checks[i];
      if (c.required)
        fail(literal("missing required attribute ") +
             qualified(c.ns, c.ns_size, c.local, c.local_size));
      if (c.constraint != value_constraint::none)
        base::_attribute(ro_string<C>(c.ns, c.ns_size),
                         ro_string<C>(c.local, c.local_size),
                         ro_string<C>(c.value, c.value_size));
    }
  }

  void attribute(use& u, const ro_string<C>& ns, const ro_string<C>& name,
                 const ro_string<C>& value) {
    const attribute_set<C>* a = u.model->attributes;
    int i = a != nullptr
                ? non_validating::find_name(a->names, a->count, ns, name)
                : -1;
    if (i >= 0) {
      std::uint32_t k = a->index[i];
      seen_[k] = 1;
      const attribute_check<C>& c = a->checks[k];
      if (c.constraint == value_constraint::fixed &&
          normalized(value, c.whitespace) !=
              std::basic_string<C>(c.value, c.value_size))
        fail(literal("fixed attribute ") +
             qualified(c.ns, c.ns_size, c.local, c.local_size) +
             literal(" must be ") + quoted(c.value, c.value_size));
      return;
    }
    if (a != nullptr && a->wildcard != nullptr && takes(*a->wildcard, ns))
      return;
    fail(literal("attribute ") +
         qualified(ns.data(), ns.size(), name.data(), name.size()) +
         literal(" is not allowed"));
  }

  static std::basic_string<C> normalized(const ro_string<C>& v,
                                         whitespace_rule w) {
    std::basic_string<C> r(v.data(), v.size());
    if (w == whitespace_rule::preserve)
      return r;
    for (C& c : r) {
      if (c == C('\t') || c == C('\n') || c == C('\r'))
        c = C(' ');
    }
    if (w == whitespace_rule::replace)
      return r;
    std::basic_string<C> s;
    for (C c : r) {
      if (c == C(' ') && (s.empty() || s.back() == C(' ')))
        continue;
      s += c;
    }
    if (!s.empty() && s.back() == C(' '))
      s.pop_back();
    return s;
  }

  // A direct child: the content model's next step.
  void child(use& u, const ro_string<C>& ns, const ro_string<C>& name) {
    const content_model<C>& m = *u.model;
    u.child_simple = false;
    if (m.children != nullptr) {
      int n = -1;
      std::uint32_t next = step(*m.children, u.state, ns, name, n);
      if (next == no_state)
        not_allowed(u, name);
      u.state = next;
      u.child = n;
      u.child_simple = n >= 0 && m.children->simple[n] != 0;
      return;
    }
    if (m.all != nullptr) {
      const all_group<C>& g = *m.all;
      int n = non_validating::find_name(g.names, g.name_count, ns, name);
      if (n < 0 || (u.seen >> g.members[n] & 1U) != 0)
        not_allowed(u, name);
      u.seen |= std::uint64_t(1) << g.members[n];
      u.child = n;
      u.child_simple = g.simple[n] != 0;
    }
  }

  [[noreturn]] void not_allowed(use& u, const ro_string<C>& name) {
    fail(literal("element ") + quoted(name.data(), name.size()) +
         literal(" is not allowed here: ") + expected(u, true));
  }

  // An element inside a child whose content is text alone.
  [[noreturn]] void text_only(const ro_string<C>&, const ro_string<C>& name) {
    use& u = top();
    const non_validating::name_entry<C>* names = u.model->children != nullptr
                                                     ? u.model->children->names
                                                     : u.model->all->names;
    const non_validating::name_entry<C>& e = names[u.child];
    fail(literal("element ") + quoted(name.data(), name.size()) +
         literal(" is not allowed in element ") +
         quoted(e.local, e.local_size) + literal(", whose content is text"));
  }

  static bool all_complete(const all_group<C>& g, std::uint64_t seen) {
    if (seen == 0 && g.optional)
      return true;
    for (std::size_t m = 0; m < g.member_count; ++m) {
      if (g.required[m] != 0 && (seen >> m & 1U) == 0)
        return false;
    }
    return true;
  }

  // What the content could have next, for a diagnostic: "expected 'a' or
  // 'b'", the end of the element among them where it may end there.
  std::basic_string<C> expected(const use& u, bool end_too) const {
    std::vector<std::basic_string<C>> items;
    const content_model<C>& m = *u.model;
    bool may_end = false;
    auto add = [&](std::basic_string<C> s) { items.push_back(std::move(s)); };
    if (m.children != nullptr) {
      const automaton<C>& a = *m.children;
      may_end = a.final_states[u.state] != 0;
      for (std::uint32_t t = a.states[u.state]; t < a.states[u.state + 1];
           ++t) {
        const transition& x = a.transitions[t];
        if (x.target == no_state)
          continue;
        if (x.symbol < a.name_count) {
          const non_validating::name_entry<C>& e = a.names[x.symbol];
          add(quoted(e.local, e.local_size));
        } else if (x.symbol - a.name_count < a.class_count) {
          const namespace_entry<C>& n = a.classes[x.symbol - a.name_count];
          add(n.size == 0 ? literal("an element of no namespace")
                          : literal("an element of namespace ") +
                                quoted(n.data, n.size));
        } else {
          add(literal(a.class_count == 0 ? "any element"
                                         : "an element of another namespace"));
        }
      }
    } else if (m.all != nullptr) {
      const all_group<C>& g = *m.all;
      may_end = all_complete(g, u.seen);
      for (std::size_t n = 0; n < g.name_count; ++n) {
        if ((u.seen >> g.members[n] & 1U) == 0)
          add(quoted(g.names[n].local, g.names[n].local_size));
      }
    }
    // Names in their alphabetical order, which reads better than the
    // tables'; the wildcards' descriptions, which begin with a letter,
    // after them.
    std::sort(items.begin(), items.end());
    std::size_t more = items.size() > 8 ? items.size() - 8 : 0;
    items.resize(items.size() - more);
    if (more > 0) {
      std::string n = std::to_string(more);
      items.push_back(literal(n.c_str()) +
                      literal(more == 1 ? " other" : " others"));
    }
    if (may_end && end_too)
      items.push_back(literal("the end of element '") + u.name + literal("'"));
    if (items.empty())
      return literal("expected no more content");
    std::basic_string<C> r = literal("expected ");
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (i > 0)
        r += literal(i + 1 == items.size() ? " or " : ", ");
      r += items[i];
    }
    return r;
  }

  std::vector<use> uses_;
  std::size_t count_ = 0;
  // The attributes of the element whose start tag is being read, by
  // declaration: those given, until the first event after them.
  std::vector<unsigned char> seen_;
};

} // namespace validating
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_VALIDATING_COMPLEX_CONTENT_HXX
