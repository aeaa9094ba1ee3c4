#ifndef ZEMRO_CXX_PARSER_DOCUMENT_HXX
#define ZEMRO_CXX_PARSER_DOCUMENT_HXX

#include <cassert>
#include <cstddef>
#include <string>

#include <cxx/parser/event-consumer.hxx>
#include <cxx/parser/expected-element.hxx>
#include <cxx/parser/namespace-scope.hxx>
#include <cxx/parser/nil-attribute.hxx>
#include <cxx/parser/parser.hxx>
#include <cxx/parser/ro-string.hxx>
#include <cxx/parser/root-checks.hxx>
#include <cxx/parser/started-element.hxx>
#include <cxx/parser/wiring-check.hxx>

namespace zemro {
namespace cxx {
namespace parser {

// The first receiver of a document's events: checks the root element,
// brackets it with the root parser's pre()/_pre_impl() and _post_impl(), and
// passes every event inside it to the root parser. It counts open elements
// and notes whether the root is nil (has xsi:nil true), and keeps no other
// state, beside the wiring check it tells the names of the open elements
// during a parse that checks, the namespace declarations in scope, which
// validating parsers resolve xsi:type against, and the state of the root's
// own checks where a header with checks installed them (root_checks); the
// root parser must outlive it.
template <typename C>
class document : public event_consumer<C> {
public:
  document(parser_base<C>& root, const std::basic_string<C>& ns,
           const std::basic_string<C>& name)
      : root_(root), name_(name), ns_(ns), depth_(0) {}

  ~document() override {
    if (namespace_scope<C>::current() == &scope_)
      namespace_scope<C>::current() = nullptr;
  }

  void start_element(const ro_string<C>& ns,
                     const ro_string<C>& name) override {
    // The depth counts the element even when it is rejected below.
    std::size_t d = depth_++;

    if (d > 0) {
      if (d == 1 && check_.declaration != nullptr)
        root_checks<C>::installed()->content(check_, root_, &name, nullptr);
      root_._start_element(ns, name);
      if (wiring_ != nullptr)
        wiring_->opened(ns, name);
      return;
    }

    if (name_ == name && ns_ == ns) {
      nil_ = false;
      taken_ = false;
      scope_.clear();
      namespace_scope<C>::current() = &scope_;
      check_.declaration = nullptr;
      if (const root_checks<C>* c = root_checks<C>::installed())
        c->start(check_, ns, name);
      root_.pre();
      {
        typename started_element<C>::scope started(ns, name);
        root_._pre_impl();
      }
      if (wiring_ != nullptr)
        wiring_->opened(ns, name);
      return;
    }

    wrong_root(ns, name);
  }

  void end_element(const ro_string<C>& ns, const ro_string<C>& name) override {
    assert(depth_ > 0);

    if (wiring_ != nullptr)
      wiring_->closed();

    if (depth_ == 1 && check_.declaration != nullptr)
      root_checks<C>::installed()->content(check_, root_, nullptr, nullptr);
    // The element's declarations stay in scope for its end: an xsi:type
    // of an empty element whose prefix its tag declares after it is
    // resolved there.
    if (--depth_ > 0) {
      root_._end_element(ns, name);
      scope_.leave(depth_ + 1);
      return;
    }

    if (name_ == name && ns_ == ns) {
      root_._post_impl();
      if (check_.declaration != nullptr)
        taken_ = root_checks<C>::installed()->end(check_, root_, sink_);
      scope_.leave(1);
      namespace_scope<C>::current() = nullptr;
      return;
    }

    wrong_root(ns, name);
  }

  void attribute(const ro_string<C>& ns, const ro_string<C>& name,
                 const ro_string<C>& value) override {
    assert(depth_ > 0);
    if (depth_ == 1 && nil_attribute(ns, name, value))
      nil_ = true;
    scope_.declare(ns, name, value, depth_);
    root_._attribute(ns, name, value);
    if (depth_ == 1 && check_.declaration != nullptr)
      root_checks<C>::installed()->attribute(check_, root_, ns, name, value);
  }

  void characters(const ro_string<C>& text) override {
    assert(depth_ > 0);
    if (depth_ == 1 && check_.declaration != nullptr)
      root_checks<C>::installed()->content(check_, root_, nullptr, &text);
    root_._characters(text);
  }

  // The wiring check to tell the open elements' names, while a parse
  // checks its wiring; null, the default, tells none.
  void wiring(wiring_check<C>* w) { wiring_ = w; }

  // True when the root element of the last document was nil; its parser
  // then got no value to give.
  bool nil() const { return nil_; }

  // Where the root checks hand the value of a root of simple type over at
  // its end tag; null, the default, leaves it to be taken after the parse.
  void value_sink(root_value_sink<C>* s) { sink_ = s; }

  // True when the root's value was taken through the sink in the last
  // document.
  bool value_taken() const { return taken_; }

  // Forgets a parse that stopped before the root element ended: the depth
  // and whatever the root parser and the parsers it was using still hold.
  void reset() {
    depth_ = 0;
    nil_ = false;
    taken_ = false;
    check_.declaration = nullptr;
    scope_.clear();
    if (namespace_scope<C>::current() == &scope_)
      namespace_scope<C>::current() = nullptr;
    root_._reset();
  }

private:
  // Built apart from the events, which run for every element: what runs
  // every time stays small enough for the routers to inline.
  [[noreturn]] void wrong_root(const ro_string<C>& ns,
                               const ro_string<C>& name) const {
    throw expected_element<C>(ns_, name_, ns, name);
  }

  parser_base<C>& root_;
  std::basic_string<C> name_;
  std::basic_string<C> ns_;
  std::size_t depth_;
  wiring_check<C>* wiring_ = nullptr;
  bool nil_ = false;
  bool taken_ = false;
  namespace_scope<C> scope_;
  typename root_checks<C>::state check_;
  root_value_sink<C>* sink_ = nullptr;
};

} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_DOCUMENT_HXX
