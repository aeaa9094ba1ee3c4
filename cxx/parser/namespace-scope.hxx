#ifndef ZEMRO_CXX_PARSER_NAMESPACE_SCOPE_HXX
#define ZEMRO_CXX_PARSER_NAMESPACE_SCOPE_HXX

#include <cstddef>
#include <string>
#include <vector>

#include <cxx/parser/ro-string.hxx>
#include <cxx/xml/bits/literals.hxx>

namespace zemro {
namespace cxx {
namespace parser {

// The namespace declarations in scope during a parse, for the values that
// name a type by a QName (xsi:type): the document notes each declaration
// with the depth of its element and forgets it when that element ends.
// The document that parses on a thread makes its scope that thread's
// current() while its root element is open.
template <typename C>
class namespace_scope {
public:
  // A declaration of the element at depth: the xmlns attributes as the
  // bindings report them (a prefixed one in the xmlns namespace, the
  // default one as xmlns in no namespace); false for other attributes.
  bool declare(const ro_string<C>& ns, const ro_string<C>& name,
               const ro_string<C>& value, std::size_t depth) {
    using namespace zemro::cxx::xml::bits;
    bool prefixed = ns == xmlns_namespace<C>();
    if (!prefixed && !(ns.empty() && name == xmlns<C>()))
      return false;
    if (count_ == entries_.size())
      entries_.emplace_back();
    entry& e = entries_[count_++];
    if (prefixed)
      e.prefix.assign(name.data(), name.size());
    else
      e.prefix.clear();
    e.uri.assign(value.data(), value.size());
    e.depth = depth;
    return true;
  }

  // The element at depth ends: its declarations go.
  void leave(std::size_t depth) {
    while (count_ > 0 && entries_[count_ - 1].depth >= depth)
      --count_;
  }

  void clear() { count_ = 0; }

  // The namespace prefix stands for, the default one for an empty prefix
  // (none when undeclared); false for an undeclared prefix. xml is always
  // declared.
  bool find(const ro_string<C>& prefix, std::basic_string<C>& uri) const {
    for (std::size_t i = count_; i > 0; --i) {
      const entry& e = entries_[i - 1];
      if (e.prefix.size() == prefix.size() &&
          std::char_traits<C>::compare(e.prefix.data(), prefix.data(),
                                       prefix.size()) == 0) {
        uri = e.uri;
        return true;
      }
    }
    if (prefix.empty()) {
      uri.clear();
      return true;
    }
    static const char xml[] = "xml";
    static const char xml_ns[] = "http://www.w3.org/XML/1998/namespace";
    if (prefix.size() == 3 && prefix.data()[0] == C(xml[0]) &&
        prefix.data()[1] == C(xml[1]) && prefix.data()[2] == C(xml[2])) {
      uri.assign(xml_ns, xml_ns + sizeof(xml_ns) - 1);
      return true;
    }
    return false;
  }

  // The scope of the parse running on this thread, or null.
  static const namespace_scope*& current() {
    static thread_local const namespace_scope* s = nullptr;
    return s;
  }

private:
  struct entry {
    std::basic_string<C> prefix;
    std::basic_string<C> uri;
    std::size_t depth = 0;
  };

  std::vector<entry> entries_;
  std::size_t count_ = 0;
};

} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_NAMESPACE_SCOPE_HXX
