#ifndef ZEMRO_CXX_PARSER_ROOT_CHECKS_HXX
#define ZEMRO_CXX_PARSER_ROOT_CHECKS_HXX

#include <string>

#include <cxx/parser/parser.hxx>
#include <cxx/parser/ro-string.hxx>

namespace zemro {
namespace cxx {
namespace parser {

// Takes the value of a root of simple type at its end tag, for the
// document front to return after the parse (see document_front).
template <typename C>
class root_value_sink {
public:
  virtual void take_root_value() = 0;

protected:
  ~root_value_sink() = default;
};

// The checks of the root element's own declaration, which no parser that
// chooses children makes: xsi:nil and xsi:type against it, and for a root
// of simple type its attributes, children and value. The root dispatcher
// (document<C>) runs them, when a program holds them: headers generated
// with checks install them (validating::root_element_checks), and without
// such a header nothing is installed and nothing is checked. The checks
// keep nothing themselves; each document keeps a state of its root.
template <typename C>
class root_checks {
public:
  // What the checks know of the open root: its declaration (null for a
  // root that no header with checks declares: nothing is checked), whether
  // its attributes are done, it is nil, its xsi:type waits to be resolved
  // (the value as written), and whether its value was taken at its end.
  struct state {
    const void* declaration = nullptr;
    bool attributes_done = false;
    bool nil = false;
    bool typed = false;
    std::basic_string<C> type;
  };

  virtual ~root_checks() = default;

  // The root element ns#name starts: s forgets the last root and gets the
  // declaration of this one, if any.
  virtual void start(state& s, const ro_string<C>& ns,
                     const ro_string<C>& name) const = 0;

  // An attribute of the root, after the root's parser has had it.
  virtual void attribute(state& s, parser_base<C>& root, const ro_string<C>& ns,
                         const ro_string<C>& name,
                         const ro_string<C>& value) const = 0;

  // An event of the root after its attributes, before the root's parser
  // has it: a child element named element, text, or (both null) the
  // root's end tag.
  virtual void content(state& s, parser_base<C>& root,
                       const ro_string<C>* element,
                       const ro_string<C>* text) const = 0;

  // The root's end tag, after its parser's _post_impl(): a root of simple
  // type that is not nil has its value taken now through sink (when there
  // is one), so that a value its parser refuses is reported at the end
  // tag. True when the value was taken.
  virtual bool end(state& s, parser_base<C>& root,
                   root_value_sink<C>* sink) const = 0;

  // The checks a header with checks installed, or null.
  static const root_checks*& installed() {
    static const root_checks* c = nullptr;
    return c;
  }
};

} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_ROOT_CHECKS_HXX
