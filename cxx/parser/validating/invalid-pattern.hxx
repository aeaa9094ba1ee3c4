#ifndef ZEMRO_CXX_PARSER_VALIDATING_INVALID_PATTERN_HXX
#define ZEMRO_CXX_PARSER_VALIDATING_INVALID_PATTERN_HXX

#include <cstddef>
#include <ostream>
#include <string>

#include <cxx/parser/exceptions.hxx>

namespace zemro {
namespace cxx {
namespace parser {
namespace validating {

// A pattern facet's value is not an XML Schema regular expression, or is
// one that RE2 cannot run (a repetition count beyond its limit). It owns
// the pattern, the byte offset in it where the fault was found and the
// reason.
class invalid_pattern : public virtual exception<char> {
public:
  invalid_pattern(const std::string& pattern, std::size_t offset,
                  const std::string& reason)
      : pattern_(pattern), offset_(offset), reason_(reason) {}

  ~invalid_pattern() override = default;

  const std::string& pattern() const { return pattern_; }
  std::size_t offset() const { return offset_; }
  const std::string& reason() const { return reason_; }

  const char* what() const noexcept override { return "invalid pattern"; }

  // invalid pattern '[a-' at offset 3: unterminated character class,
  // without a line break.
  void print(std::ostream& os) const override {
    os << "invalid pattern '" << pattern_ << "' at offset "
       << std::to_string(offset_) << ": " << reason_;
  }

private:
  std::string pattern_;
  std::size_t offset_;
  std::string reason_;
};

} // namespace validating
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_VALIDATING_INVALID_PATTERN_HXX
