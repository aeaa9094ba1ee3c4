#ifndef TESTS_CORE_RECORDER_HXX
#define TESTS_CORE_RECORDER_HXX

// Parsers that write every hook they receive to a shared log, in the
// tests' one format (tests/support/event-log.hxx) after the parser's id,
// e.g. "A start ns#d", "A attr x=1", "A chars t", "N _pre 1". They also check
// the pairing that the runtime promises: no _post_impl() reaches a parser
// without an earlier _pre_impl() still open.

#include <cstddef>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <cxx/parser/non-validating/parser.hxx>
#include <cxx/parser/parser.hxx>
#include <cxx/parser/ro-string.hxx>

#include "event-log.hxx"

namespace core_test {

using log_type = std::vector<std::string>;

using zemro::cxx::parser::parser;
using zemro::cxx::parser::parser_base;
using zemro::cxx::parser::ro_string;
using zemro::cxx::parser::non_validating::complex_content;
using zemro::cxx::parser::non_validating::empty_content;
using zemro::cxx::parser::non_validating::simple_content;

// Counts the element uses a parser is serving and reports a _post_impl()
// that has no open _pre_impl().
class pairing {
public:
  explicit pairing(const std::string& id) : id_(id) {}

  void open() { ++open_; }

  bool close() {
    if (open_ == 0) {
      ADD_FAILURE() << id_ << " got _post_impl() without _pre_impl()";
      return false;
    }
    --open_;
    return true;
  }

  std::size_t open_uses() const { return open_; }

private:
  std::string id_;
  std::size_t open_ = 0;
};

// What the recording parsers below have in common, over the content base
// Base: the log and the pairing check, and the hooks that log their event,
// the _..._impl ones handling it when accept is set and declining it
// otherwise, so that the _any_... hook runs.
template <typename Base>
class recording : public virtual parser<void, char>, public virtual Base {
public:
  std::size_t open_uses() const { return pairing_.open_uses(); }

  void _pre_impl() override {
    pairing_.open();
    Base::_pre_impl();
  }

  void _post_impl() override {
    if (pairing_.close())
      Base::_post_impl();
  }

  bool _attribute_impl(const ro_string<char>& ns, const ro_string<char>& n,
                       const ro_string<char>& v) override {
    log_.attribute(ns, n, v);
    return accept_;
  }

  bool _characters_impl(const ro_string<char>& t) override {
    log_.characters(t);
    return accept_;
  }

  void _start_any_element(const ro_string<char>& ns,
                          const ro_string<char>& n) override {
    log_.element("any-start", ns, n);
  }

  void _end_any_element(const ro_string<char>& ns,
                        const ro_string<char>& n) override {
    log_.element("any-end", ns, n);
  }

  void _any_attribute(const ro_string<char>& ns, const ro_string<char>& n,
                      const ro_string<char>& v) override {
    log_.attribute("any-attr", ns, n, v);
  }

  void _any_characters(const ro_string<char>& t) override {
    log_.characters("any-chars", t);
  }

protected:
  recording(std::string id, log_type& log, bool accept)
      : id_(std::move(id)), log_(log, id_), accept_(accept), pairing_(id_) {}

  std::string id_;
  test_support::event_log log_;
  bool accept_;
  pairing pairing_;
};

// A leaf parser over empty or simple content. With accept, every _..._impl
// hook handles its event; without, each declines and the _any_... hook
// runs.
template <typename Base>
class basic_leaf : public recording<Base> {
public:
  basic_leaf(std::string id, log_type& log, bool accept = true)
      : recording<Base>(std::move(id), log, accept) {}

  void pre() override { this->log_.call("pre"); }
  void _pre() override { this->log_.call("_pre"); }
  void _post() override { this->log_.call("_post"); }
  void post() override { this->log_.call("post"); }

  bool _start_element_impl(const ro_string<char>& ns,
                           const ro_string<char>& n) override {
    this->log_.start(ns, n);
    return this->accept_;
  }

  bool _end_element_impl(const ro_string<char>& ns,
                         const ro_string<char>& n) override {
    this->log_.end(ns, n);
    return this->accept_;
  }
};

using leaf = basic_leaf<simple_content<char>>;

// A complex-content skeleton in the generated style: it recognises the
// children registered with child() (local names without a namespace),
// stores the parser chosen for each in the top state and calls its pre();
// at the child's end it takes post() from it, or, for a child the state
// marks nil, logs "nil <child>" instead. Attributes and text of its own
// element are handled when accept is set, declined otherwise.
class node : public recording<complex_content<char>> {
public:
  node(std::string id, log_type& log, bool accept = true)
      : recording(std::move(id), log, accept) {}

  // p may be null (recognised, no parser wired in) or this object.
  void child(const std::string& name, parser<void, char>* p) {
    children_[name] = p;
  }

  // Number of states on the stack: the uses of this parser in progress.
  std::size_t uses() const { return context_.count(); }

  // The event operations run the base's routing under a re-entry guard.
  void _start_element(const ro_string<char>& ns,
                      const ro_string<char>& n) override {
    reentry guard(*this);
    complex_content<char>::_start_element(ns, n);
  }

  void _end_element(const ro_string<char>& ns,
                    const ro_string<char>& n) override {
    reentry guard(*this);
    complex_content<char>::_end_element(ns, n);
  }

  void _attribute(const ro_string<char>& ns, const ro_string<char>& n,
                  const ro_string<char>& v) override {
    reentry guard(*this);
    complex_content<char>::_attribute(ns, n, v);
  }

  void _characters(const ro_string<char>& t) override {
    reentry guard(*this);
    complex_content<char>::_characters(t);
  }

  void pre() override { log_.call("pre"); }
  void _pre() override { log_.call("_pre", std::to_string(context_.count())); }
  void _post() override {
    log_.call("_post", std::to_string(context_.count()));
  }
  void post() override { log_.call("post"); }

  bool _start_element_impl(const ro_string<char>& ns,
                           const ro_string<char>& n) override {
    log_.start(ns, n);
    if (complex_content<char>::_start_element_impl(ns, n))
      return true;

    auto i = find(ns, n);
    if (i == children_.end())
      return false;

    context_.top().parser_ = i->second;
    if (i->second != nullptr)
      i->second->pre();
    return true;
  }

  bool _end_element_impl(const ro_string<char>& ns,
                         const ro_string<char>& n) override {
    log_.end(ns, n);
    if (complex_content<char>::_end_element_impl(ns, n))
      return true;

    auto i = find(ns, n);
    if (i == children_.end())
      return false;

    if (i->second == nullptr)
      return true;
    if (context_.top().nil_)
      log_.element("nil", ns, n);
    else
      i->second->post();
    return true;
  }

private:
  using map_type = std::map<std::string, parser<void, char>*>;

  // A parser that forwards an event to itself never returns. The nesting of
  // event calls on one parser stays small in these tests, so a deep one is
  // reported as a failure instead of running until the stack or the time
  // runs out.
  class reentry {
  public:
    explicit reentry(node& n) : n_(n) {
      if (++n_.nesting_ > 100) {
        --n_.nesting_;
        ADD_FAILURE() << n_.id_ << " receives its own events in a loop";
        throw std::logic_error("event forwarded in a loop");
      }
    }
    ~reentry() { --n_.nesting_; }
    reentry(const reentry&) = delete;
    reentry& operator=(const reentry&) = delete;

  private:
    node& n_;
  };

  map_type::const_iterator find(const ro_string<char>& ns,
                                const ro_string<char>& n) const {
    return ns.empty() ? children_.find(std::string(n)) : children_.end();
  }

  map_type children_;
  std::size_t nesting_ = 0;
};

} // namespace core_test

#endif // TESTS_CORE_RECORDER_HXX
