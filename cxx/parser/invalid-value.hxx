#ifndef ZEMRO_CXX_PARSER_INVALID_VALUE_HXX
#define ZEMRO_CXX_PARSER_INVALID_VALUE_HXX

#include <ostream>
#include <string>

#include <cxx/parser/exceptions.hxx>

namespace zemro {
namespace cxx {
namespace parser {

// A value parser received a text outside its type's lexical space: a stray
// character, a number out of range, no text where a value is required, an
// impossible date. It names the type as XML Schema does ("int",
// "unsignedLong", "dateTime") and owns a copy of the offending text, after
// the type's whitespace processing, so that it outlives the parse objects.
template <typename C>
class invalid_value : public virtual exception<C> {
public:
  invalid_value(const std::string& type, const std::basic_string<C>& text)
      : type_(type), text_(text) {}

  invalid_value(const std::string& type, const C* text, std::size_t size)
      : type_(type), text_(text, size) {}

  ~invalid_value() override = default;

  const std::string& type() const { return type_; }
  const std::basic_string<C>& text() const { return text_; }

  const char* what() const noexcept override { return "invalid value"; }

  // invalid int value '12x', without a line break.
  void print(std::basic_ostream<C>& os) const override {
    os << "invalid " << type_.c_str() << " value '" << text_ << "'";
  }

private:
  std::string type_;
  std::basic_string<C> text_;
};

} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_INVALID_VALUE_HXX
