#ifndef ZEMRO_CXX_PARSER_VALIDATING_VIOLATION_HXX
#define ZEMRO_CXX_PARSER_VALIDATING_VIOLATION_HXX

#include <ostream>
#include <string>

#include <cxx/parser/exceptions.hxx>

namespace zemro {
namespace cxx {
namespace parser {
namespace validating {

// A document breaks its schema's rules where a generated check looks: a
// child out of place, an element left incomplete, an attribute missing,
// undeclared or not at its fixed value, text where none is allowed. The
// skeleton that finds it does not know where the parse stands; both
// bindings' event routers turn it into the parsing<C> exception of one
// diagnostic at the current position, as for a parse failure.
template <typename C>
class violation : public virtual exception<C> {
public:
  explicit violation(const std::basic_string<C>& message) : message_(message) {}

  ~violation() override = default;

  const std::basic_string<C>& message() const { return message_; }

  const char* what() const noexcept override { return "invalid document"; }

  void print(std::basic_ostream<C>& os) const override { os << message_; }

private:
  std::basic_string<C> message_;
};

} // namespace validating
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_VALIDATING_VIOLATION_HXX
