#ifndef ZEMRO_CXX_PARSER_DOCUMENT_FRONT_HXX
#define ZEMRO_CXX_PARSER_DOCUMENT_FRONT_HXX

#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include <cxx/parser/parser.hxx>
#include <cxx/parser/root-checks.hxx>
#include <cxx/parser/root-value.hxx>

namespace zemro {
namespace cxx {
namespace parser {

// What a binding's document<T, C> adds to the binding's document_common<C>,
// the same on every binding: it binds a root parser whose post() yields a
// T, names the expected root element with or without a namespace, and
// tells the value of a parse completed. Common is constructed from (root,
// namespace, name) and holds the root element dispatcher as doc_. Where
// the root's checks are installed (root_checks), the value of a root of
// simple type is taken at its end tag, so that a value its parser refuses
// is reported there, and kept until parse() returns it.
template <typename T, typename C, typename Common>
class document_front : public Common, private root_value_sink<C> {
public:
  // The expected root element has no namespace.
  document_front(parser<T, C>& root, const std::basic_string<C>& name)
      : Common(root, std::basic_string<C>(), name), root_(root) {
    this->doc_.value_sink(this);
  }

  document_front(parser<T, C>& root, const std::basic_string<C>& ns,
                 const std::basic_string<C>& name)
      : Common(root, ns, name), root_(root) {
    this->doc_.value_sink(this);
  }

  // A copy takes the values of its own parses.
  document_front(const document_front& o) : Common(o), root_(o.root_) {
    this->doc_.value_sink(this);
  }

  document_front& operator=(const document_front&) = delete;

  // True when the root element of the last document parsed was nil; parse()
  // then returned T() without asking the root parser for a value.
  bool nil() const { return this->doc_.nil(); }

protected:
  // What parse() returns once the document is through: the root parser's
  // post(), or T() for a nil root (see root_value()).
  T root_value_() {
    if constexpr (keeps_value) {
      if (this->doc_.value_taken() && value_.has_value()) {
        T v(std::move(*value_));
        value_.reset();
        return v;
      }
    }
    return root_value(root_, this->doc_.nil());
  }

  parser<T, C>& root_;

private:
  // A value that cannot be kept is taken after the parse, as without
  // checks.
  static constexpr bool keeps_value =
      !std::is_void<T>::value && std::is_move_constructible<T>::value;

  using value_store = std::conditional_t<keeps_value, std::optional<T>, bool>;

  void take_root_value() override {
    if constexpr (keeps_value)
      value_.emplace(root_.post());
  }

  value_store value_{};
};

} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_DOCUMENT_FRONT_HXX
