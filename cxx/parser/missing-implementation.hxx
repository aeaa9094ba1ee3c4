#ifndef ZEMRO_CXX_PARSER_MISSING_IMPLEMENTATION_HXX
#define ZEMRO_CXX_PARSER_MISSING_IMPLEMENTATION_HXX

#include <ostream>
#include <string>

#include <cxx/parser/exceptions.hxx>

namespace zemro {
namespace cxx {
namespace parser {

// A generated parsers object was asked to parse while a type whose parser
// must yield a value had no implementation: such a type has no default,
// since nothing could make up its value. It names the type as the
// generator describes it ("type 'total'") and the setter that gives one.
class missing_implementation : public virtual exception<char> {
public:
  missing_implementation(const std::string& type, const std::string& setter)
      : type_(type), setter_(setter) {}

  ~missing_implementation() override = default;

  const std::string& type() const { return type_; }
  const std::string& setter() const { return setter_; }

  const char* what() const noexcept override {
    return "no implementation for a type that yields a value";
  }

  // no implementation of the type 'total', whose parser yields a value:
  // give one with total(), without a line break.
  void print(std::ostream& os) const override {
    os << "no implementation of the " << type_
       << ", whose parser yields a value: give one with " << setter_ << "()";
  }

private:
  std::string type_;
  std::string setter_;
};

} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_MISSING_IMPLEMENTATION_HXX
