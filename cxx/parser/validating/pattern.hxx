#ifndef ZEMRO_CXX_PARSER_VALIDATING_PATTERN_HXX
#define ZEMRO_CXX_PARSER_VALIDATING_PATTERN_HXX

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <re2/re2.h>

#include <cxx/parser/validating/invalid-pattern.hxx>
#include <cxx/parser/validating/pattern-translation.hxx>

namespace zemro {
namespace cxx {
namespace parser {
namespace validating {

// One derivation step's pattern facets, compiled once by RE2 and matched
// against whole values in UTF-8, in time linear in the value. The
// patterns of one step are alternatives: a value matches when it matches
// any of them. The patterns of several steps all hold, so a type keeps
// one pattern per step and requires each to match. Copies share the
// compiled expression, which RE2 lets several threads match at once.
class pattern {
public:
  explicit pattern(std::string_view xsd_pattern)
      : pattern(std::vector<std::string>{std::string(xsd_pattern)}) {}

  explicit pattern(const std::vector<std::string>& alternatives) {
    if (alternatives.empty())
      throw invalid_pattern("", 0, "no alternatives");
    std::string source;
    for (const std::string& a : alternatives) {
      if (!source.empty() || &a != &alternatives.front())
        source += '|';
      source += "(?:" + translate_pattern(a) + ')';
    }
    RE2::Options options;
    options.set_log_errors(false);
    options.set_never_capture(true);
    auto re = std::make_shared<const RE2>(source, options);
    if (!re->ok())
      throw invalid_pattern(alternatives.size() == 1 ? alternatives.front()
                                                     : source,
                            0, "RE2 rejects the translation: " + re->error());
    re_ = std::move(re);
  }

  // Whether the whole value matches.
  bool matches(std::string_view utf8) const {
    return RE2::FullMatch(re2::StringPiece(utf8.data(), utf8.size()), *re_);
  }

  // The RE2 pattern the alternatives became.
  const std::string& translation() const { return re_->pattern(); }

private:
  std::shared_ptr<const RE2> re_;
};

} // namespace validating
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_VALIDATING_PATTERN_HXX
