#ifndef ZEMRO_CXX_PARSER_WIRING_CHECK_HXX
#define ZEMRO_CXX_PARSER_WIRING_CHECK_HXX

#include <cstddef>
#include <string>
#include <vector>

#include <cxx/parser/parsing.hxx>
#include <cxx/parser/ro-string.hxx>

namespace zemro {
namespace cxx {
namespace parser {

// The check of one parse for children that a skeleton recognises but was
// given no parser for (a setter left out). Every parse creates one, on or
// off, and it is the thread's current check for the length of the parse,
// so that a parse started from a callback has its own. On, the root
// dispatcher tells it the names of the open elements, and when
// complex_content finds a recognised child without a parser, it ends the
// parse there with a diagnostic in the binding's form, which a binding
// supplies. Off, the dispatcher tells it nothing and such a child is
// skipped, as before.
template <typename C>
class document;

template <typename C>
class wiring_check {
public:
  // On, doc tells this check the open elements' names until it ends; it is
  // the thread's current check for as long as it lives.
  wiring_check(document<C>& doc, bool on)
      : doc_(doc), on_(on), scoped_(true), previous_(current()) {
    current() = on ? this : nullptr;
    if (on)
      doc_.wiring(this);
  }

  // The check of a parse that runs in several calls, with other parses on
  // the thread between them (the Expat binding's feed): the same, but the
  // thread's current check only while a call holds it.
  struct in_calls {};
  wiring_check(document<C>& doc, bool on, in_calls)
      : doc_(doc), on_(on), scoped_(false), previous_(nullptr) {
    if (on)
      doc_.wiring(this);
  }

  virtual ~wiring_check() {
    doc_.wiring(nullptr);
    if (scoped_)
      current() = previous_;
  }

  // Makes a check made in_calls the thread's current one for its own
  // length.
  class call {
  public:
    explicit call(wiring_check& w) : previous_(current()) {
      current() = w.on_ ? &w : nullptr;
    }
    ~call() { current() = previous_; }
    call(const call&) = delete;
    call& operator=(const call&) = delete;

  private:
    wiring_check* previous_;
  };

  wiring_check(const wiring_check&) = delete;
  wiring_check& operator=(const wiring_check&) = delete;

  // A recognised child got no parser: ends the parse when the thread's
  // current parse checks for it, else does nothing and the child is
  // skipped. Kept out of line, and the report virtual, so that a parser's
  // own code grows by no more than a call.
  [[gnu::noinline]] static void unset_parser(const ro_string<C>& ns,
                                             const ro_string<C>& name) {
    if (wiring_check* c = current())
      c->report(ns, name);
  }

  // The dispatcher calls these once an element's start has passed and
  // before its end, so at a report the innermost open name is the
  // parent's.
  [[gnu::noinline]] void opened(const ro_string<C>& ns,
                                const ro_string<C>& name) {
    if (depth_ == names_.size())
      names_.emplace_back();
    qualified(names_[depth_], ns, name);
    ++depth_;
  }

  void closed() {
    if (depth_ > 0)
      --depth_;
  }

protected:
  // The exception the parse ends with, where the parse stands.
  virtual parsing<C> diagnostic(const std::basic_string<C>& message) const = 0;

private:
  static wiring_check*& current() {
    thread_local wiring_check* c = nullptr;
    return c;
  }

  // no parser set for element 'name' in 'parent', a name in a namespace
  // written 'ns#name' as in the runtime's other messages.
  [[noreturn]] virtual void report(const ro_string<C>& ns,
                                   const ro_string<C>& name) const {
    std::basic_string<C> child;
    qualified(child, ns, name);
    std::basic_string<C> m = text("no parser set for element '") + child;
    if (depth_ > 0)
      m += text("' in '") + names_[depth_ - 1];
    m += text("'");
    throw diagnostic(m);
  }

  static void qualified(std::basic_string<C>& out, const ro_string<C>& ns,
                        const ro_string<C>& name) {
    out.clear();
    if (!ns.empty()) {
      out.append(ns.data(), ns.size());
      out += C('#');
    }
    out.append(name.data(), name.size());
  }

  static std::basic_string<C> text(const char* s) {
    std::string t(s);
    return std::basic_string<C>(t.begin(), t.end());
  }

  document<C>& doc_;
  bool on_;
  bool scoped_;
  wiring_check* previous_;
  std::vector<std::basic_string<C>> names_;
  std::size_t depth_ = 0;
};

} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_WIRING_CHECK_HXX
