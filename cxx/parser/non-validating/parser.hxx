#ifndef ZEMRO_CXX_PARSER_NON_VALIDATING_PARSER_HXX
#define ZEMRO_CXX_PARSER_NON_VALIDATING_PARSER_HXX

#include <cassert>
#include <cstddef>
#include <deque>
#include <stack>

#include <cxx/parser/nil-attribute.hxx>
#include <cxx/parser/parser.hxx>
#include <cxx/parser/ro-string.hxx>
#include <cxx/parser/wiring-check.hxx>
#include <cxx/xml/bits/literals.hxx>

namespace zemro {
namespace cxx {
namespace parser {
namespace non_validating {

// Base of parsers for elements without child elements of their own. Every
// event reaches an _..._impl hook first, which returns true when it handled
// the event; what it declines goes to the matching _any_... hook, which
// ignores it by default. Validation attributes and namespace declarations
// never reach a hook.
template <typename C>
class empty_content : public virtual parser_base<C> {
public:
  ~empty_content() override = default;

  void _start_element(const ro_string<C>& ns,
                      const ro_string<C>& name) override {
    if (!this->_start_element_impl(ns, name))
      this->_start_any_element(ns, name);
  }

  void _end_element(const ro_string<C>& ns, const ro_string<C>& name) override {
    if (!this->_end_element_impl(ns, name))
      this->_end_any_element(ns, name);
  }

  void _attribute(const ro_string<C>& ns, const ro_string<C>& name,
                  const ro_string<C>& value) override {
    if (_filtered_attribute(ns, name))
      return;

    if (!this->_attribute_impl(ns, name, value))
      this->_any_attribute(ns, name, value);
  }

  void _characters(const ro_string<C>& text) override {
    if (!this->_characters_impl(text))
      this->_any_characters(text);
  }

  // What the _..._impl hooks declined; ignored by default.
  virtual void _start_any_element(const ro_string<C>&, const ro_string<C>&) {}

  virtual void _end_any_element(const ro_string<C>&, const ro_string<C>&) {}

  virtual void _any_attribute(const ro_string<C>&, const ro_string<C>&,
                              const ro_string<C>&) {}

  virtual void _any_characters(const ro_string<C>&) {}

  // A skeleton overrides these for the content its type declares, calling
  // the base's version first. Text may arrive in several calls.
  virtual bool _start_element_impl(const ro_string<C>&, const ro_string<C>&) {
    return false;
  }

  virtual bool _end_element_impl(const ro_string<C>&, const ro_string<C>&) {
    return false;
  }

  virtual bool _attribute_impl(const ro_string<C>&, const ro_string<C>&,
                               const ro_string<C>&) {
    return false;
  }

  virtual bool _characters_impl(const ro_string<C>&) { return false; }

protected:
  // True for the XML Schema instance attributes that steer validation and
  // for every namespace declaration. The XML library reports a prefixed
  // declaration in the namespace reserved for them, but the default one,
  // xmlns="...", in no namespace; no other attribute may be named xmlns.
  static bool _filtered_attribute(const ro_string<C>& ns,
                                  const ro_string<C>& name) {
    using namespace zemro::cxx::xml::bits;

    if (ns == xsi_namespace<C>())
      return name == type<C>() || name == nil<C>() ||
             name == schema_location<C>() ||
             name == no_namespace_schema_location<C>();

    return ns == xmlns_namespace<C>() || (ns.empty() && name == xmlns<C>());
  }
};

// Base of value parsers for simple content; behaves as empty_content.
template <typename C>
class simple_content : public virtual empty_content<C> {
public:
  ~simple_content() override = default;
};

// Base of parsers for elements with child elements. Each use of the parser
// for an element keeps a state on context_: the depth inside the currently
// open child, the parser chosen for it and whether the child is nil (has
// xsi:nil true), which the skeleton reads at the child's end. Events inside
// a child go to that parser; the stack lets one parser also serve elements
// nested in its own.
template <typename C>
class complex_content : public virtual simple_content<C> {
public:
  struct state {
    state() : depth_(0), parser_(nullptr), nil_(false) {}

    std::size_t depth_;
    parser_base<C>* parser_;
    bool nil_;
  };

  // The top state lives outside the deque: every event reads it, and a
  // parser that never serves its own descendants never touches the deque.
  class state_stack {
  public:
    state_stack() : count_(0) {}

    void push(const state& s) {
      if (count_ > 0)
        stack_.push(top_);
      top_ = s;
      ++count_;
    }

    void pop() {
      assert(count_ > 0);
      if (count_ > 1) {
        top_ = stack_.top();
        stack_.pop();
      }
      --count_;
    }

    state& top() { return top_; }

    state& under_top() {
      assert(count_ > 1);
      return stack_.top();
    }

    std::size_t count() const { return count_; }

  private:
    state top_;
    std::stack<state, std::deque<state>> stack_;
    std::size_t count_;
  };

  complex_content() = default;
  ~complex_content() override = default;

  void _start_element(const ro_string<C>& ns,
                      const ro_string<C>& name) override {
    state& s = context_.top();

    if (s.depth_++ > 0) {
      if (s.parser_ != nullptr)
        s.parser_->_start_element(ns, name);
      return;
    }

    // A direct child: only a child the skeleton recognises gets a parser,
    // so nothing inside a declined child reaches the parser of an earlier
    // sibling. A recognised child left without one is skipped, unless the
    // parse checks the wiring.
    s.parser_ = nullptr;
    s.nil_ = false;

    if (!this->_start_element_impl(ns, name))
      this->_start_any_element(ns, name);
    else if (s.parser_ != nullptr)
      s.parser_->_pre_impl();
    else
      wiring_check<C>::unset_parser(ns, name);
  }

  void _end_element(const ro_string<C>& ns, const ro_string<C>& name) override {
    if (context_.top().depth_ > 0) {
      state& s = context_.top();

      if (--s.depth_ > 0) {
        if (s.parser_ != nullptr)
          s.parser_->_end_element(ns, name);
        return;
      }

      if (s.parser_ != nullptr)
        s.parser_->_post_impl();

      if (!this->_end_element_impl(ns, name))
        this->_end_any_element(ns, name);
      return;
    }

    // Top depth 0: this parser also serves a descendant of its own element
    // and that nested use ends. The state below the top is the enclosing
    // use's.
    state& s = context_.under_top();

    if (--s.depth_ > 0) {
      // Another parser stands between the two uses; it ends the nested use.
      if (s.parser_ != nullptr)
        s.parser_->_end_element(ns, name);
      return;
    }

    assert(this == s.parser_);
    this->_post_impl();

    if (!this->_end_element_impl(ns, name))
      assert(false);
  }

  void _attribute(const ro_string<C>& ns, const ro_string<C>& name,
                  const ro_string<C>& value) override {
    if (this->_filtered_attribute(ns, name)) {
      if (zemro::cxx::parser::nil_attribute(ns, name, value))
        _nil_element(ns, name, value);
      return;
    }

    state& s = context_.top();

    if (s.depth_ > 0) {
      if (s.parser_ != nullptr)
        s.parser_->_attribute(ns, name, value);
      return;
    }

    if (!this->_attribute_impl(ns, name, value))
      this->_any_attribute(ns, name, value);
  }

  void _characters(const ro_string<C>& text) override {
    state& s = context_.top();

    if (s.depth_ > 0) {
      if (s.parser_ != nullptr)
        s.parser_->_characters(text);
      return;
    }

    if (!this->_characters_impl(text))
      this->_any_characters(text);
  }

  void _pre_impl() override {
    context_.push(state());
    this->_pre();
  }

  void _post_impl() override {
    this->_post();
    context_.pop();
  }

  // A failed parse leaves a state for every element this parser was still
  // serving. The parsers those states name are the ones serving the open
  // children, so resetting them reaches every parser the failure touched.
  void _reset() override {
    while (context_.count() > 0) {
      parser_base<C>* p = context_.top().parser_;
      context_.pop();
      if (p != nullptr && p != this)
        p->_reset();
    }
  }

protected:
  // What a skeleton's _start_element_impl does for a child it recognises:
  // p serves the child (none when null) and learns so through pre().
  bool _choose_child(parser_base<C>* p) {
    context_.top().parser_ = p;
    if (p != nullptr)
      p->pre();
    return true;
  }

  state_stack context_;

private:
  // The element of this xsi:nil attribute is nil. Deeper than the open
  // child it is an element inside the child, which the child's parser
  // notes. At depth 1 it is the open child. At depth 0 it is this parser's
  // own element, which the parser that chose this one for it notes:
  // nothing to do here when that parser saw the attribute first, but a
  // nested use of this parser gets the events of its element straight from
  // the enclosing use, so the parser that chose it is reached through the
  // state below the top, as the end of a nested use does: that state itself
  // when this parser chose itself, else the parser that stands between,
  // which passes it on.
  void _nil_element(const ro_string<C>& ns, const ro_string<C>& name,
                    const ro_string<C>& value) {
    state& s = context_.top();
    if (s.depth_ > 1) {
      if (s.parser_ != nullptr)
        s.parser_->_attribute(ns, name, value);
      return;
    }
    if (s.depth_ == 1) {
      s.nil_ = true;
      return;
    }
    if (context_.count() < 2)
      return;
    state& u = context_.under_top();
    if (u.depth_ == 1) {
      assert(u.parser_ == this);
      u.nil_ = true;
    } else if (u.parser_ != nullptr) {
      u.parser_->_attribute(ns, name, value);
    }
  }
};

} // namespace non_validating
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_NON_VALIDATING_PARSER_HXX
