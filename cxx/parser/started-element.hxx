#ifndef ZEMRO_CXX_PARSER_STARTED_ELEMENT_HXX
#define ZEMRO_CXX_PARSER_STARTED_ELEMENT_HXX

#include <cstddef>

#include <cxx/parser/ro-string.hxx>

namespace zemro {
namespace cxx {
namespace parser {

// The name of the element whose parser is being set up: whoever starts an
// element (the root dispatcher, a validating parser for its children)
// tells it here just before the parser's _pre_impl(), which a validating
// parser reads to name its element in diagnostics. A parser learns nothing
// else of its own element's name. The views are valid during that call
// only; one per thread, so that parses on other threads do not meet.
template <typename C>
class started_element {
public:
  static void announce(const ro_string<C>& ns, const ro_string<C>& name) {
    names& n = current();
    n.ns = ns.data();
    n.ns_size = ns.size();
    n.name = name.data();
    n.name_size = name.size();
  }

  // The name announced last, then forgotten, so that a parser started by
  // one that announces nothing finds an empty name rather than another's.
  static void take(ro_string<C>& ns, ro_string<C>& name) {
    names& n = current();
    ns = ro_string<C>(n.ns, n.ns_size);
    name = ro_string<C>(n.name, n.name_size);
    n = names();
  }

  // Announces a name for its own length: a name that no parser took is
  // forgotten when the call it is valid in ends, however it ends.
  class scope {
  public:
    scope(const ro_string<C>& ns, const ro_string<C>& name) {
      announce(ns, name);
    }
    ~scope() { current() = names(); }
    scope(const scope&) = delete;
    scope& operator=(const scope&) = delete;
  };

private:
  struct names {
    const C* ns = nullptr;
    std::size_t ns_size = 0;
    const C* name = nullptr;
    std::size_t name_size = 0;
  };

  static names& current() {
    static thread_local names n;
    return n;
  }
};

} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_STARTED_ELEMENT_HXX
