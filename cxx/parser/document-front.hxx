#ifndef ZEMRO_CXX_PARSER_DOCUMENT_FRONT_HXX
#define ZEMRO_CXX_PARSER_DOCUMENT_FRONT_HXX

#include <string>

#include <cxx/parser/parser.hxx>
#include <cxx/parser/root-value.hxx>

namespace zemro {
namespace cxx {
namespace parser {

// What a binding's document<T, C> adds to the binding's document_common<C>,
// the same on every binding: it binds a root parser whose post() yields a
// T, names the expected root element with or without a namespace, and
// tells the value of a parse completed. Common is constructed from (root,
// namespace, name) and holds the root element dispatcher as doc_.
template <typename T, typename C, typename Common>
class document_front : public Common {
public:
  // The expected root element has no namespace.
  document_front(parser<T, C>& root, const std::basic_string<C>& name)
      : Common(root, std::basic_string<C>(), name), root_(root) {}

  document_front(parser<T, C>& root, const std::basic_string<C>& ns,
                 const std::basic_string<C>& name)
      : Common(root, ns, name), root_(root) {}

  // True when the root element of the last document parsed was nil; parse()
  // then returned T() without asking the root parser for a value.
  bool nil() const { return this->doc_.nil(); }

protected:
  // What parse() returns once the document is through: the root parser's
  // post(), or T() for a nil root (see root_value()).
  T root_value_() { return root_value(root_, this->doc_.nil()); }

  parser<T, C>& root_;
};

} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_DOCUMENT_FRONT_HXX
