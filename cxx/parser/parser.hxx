#ifndef ZEMRO_CXX_PARSER_PARSER_HXX
#define ZEMRO_CXX_PARSER_PARSER_HXX

#include <cxx/parser/ro-string.hxx>

namespace zemro {
namespace cxx {
namespace parser {

// The interface of every parser object. For one element the parser chosen
// for it receives: pre(), _pre_impl(), its attributes and the events of its
// content, _post_impl(), and finally post() from whoever chose it. Event
// arguments are views valid only during the call.
template <typename C>
class parser_base {
public:
  virtual ~parser_base() = default;

  // User hook: the parser is about to serve an element.
  virtual void pre() {}

  // Runtime hooks: hand-written code neither calls nor overrides them.
  virtual void _pre() {}

  virtual void _start_element(const ro_string<C>& ns,
                              const ro_string<C>& name) = 0;

  virtual void _end_element(const ro_string<C>& ns,
                            const ro_string<C>& name) = 0;

  virtual void _attribute(const ro_string<C>& ns, const ro_string<C>& name,
                          const ro_string<C>& value) = 0;

  virtual void _characters(const ro_string<C>& text) = 0;

  virtual void _post() {}

  // Content-model bases override these to set up and tear down their
  // per-element state around _pre() and _post().
  virtual void _pre_impl() { _pre(); }

  virtual void _post_impl() { _post(); }

  // Drops what a failed parse left behind: per-element state of elements
  // that never ended and gathered text that was never taken. The runtime
  // calls it when a parse ends in a failure, so the same objects parse the
  // next document from a clean start. It must not throw.
  virtual void _reset() {}
};

// A parser whose element yields a value of type T through post().
template <typename T, typename C>
class parser : public virtual parser_base<C> {
public:
  virtual T post() = 0;
};

template <typename C>
class parser<void, C> : public virtual parser_base<C> {
public:
  virtual void post() {}
};

} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_PARSER_HXX
