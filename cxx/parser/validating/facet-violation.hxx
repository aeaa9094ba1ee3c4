#ifndef ZEMRO_CXX_PARSER_VALIDATING_FACET_VIOLATION_HXX
#define ZEMRO_CXX_PARSER_VALIDATING_FACET_VIOLATION_HXX

#include <ostream>
#include <string>

#include <cxx/parser/invalid-value.hxx>

namespace zemro {
namespace cxx {
namespace parser {
namespace validating {

// A value of a type's lexical space that the type's facets refuse: too
// long, out of range, outside the enumeration, not matching a pattern. It
// is an invalid_value, so it leaves the parse the way any invalid text
// does, with the type's name, the text and a sentence saying which facet
// refused it.
template <typename C>
class facet_violation : public invalid_value<C> {
public:
  // reason follows "value 'text' of type 'name' ": "is longer than 4
  // characters".
  facet_violation(const std::string& type, const std::basic_string<C>& text,
                  const std::string& reason)
      : invalid_value<C>(type, text), reason_(reason) {}

  ~facet_violation() override = default;

  const std::string& reason() const { return reason_; }

  const char* what() const noexcept override { return "facet violation"; }

  // value '12345' of type 'zip' is longer than 4 characters, without a
  // line break.
  void print(std::basic_ostream<C>& os) const override {
    os << "value '" << this->text() << "' of type '" << this->type().c_str()
       << "' " << reason_.c_str();
  }

private:
  std::string reason_;
};

} // namespace validating
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_VALIDATING_FACET_VIOLATION_HXX
