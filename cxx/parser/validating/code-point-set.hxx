#ifndef ZEMRO_CXX_PARSER_VALIDATING_CODE_POINT_SET_HXX
#define ZEMRO_CXX_PARSER_VALIDATING_CODE_POINT_SET_HXX

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace zemro {
namespace cxx {
namespace parser {
namespace validating {

// A set of Unicode code points as sorted, disjoint, non-adjacent ranges:
// the form a character class of a pattern takes once its union,
// negation and subtraction are computed, since RE2 has no subtraction.
class code_point_set {
public:
  using range = std::pair<char32_t, char32_t>;

  static constexpr char32_t last = 0x10FFFF;

  code_point_set() = default;
  code_point_set(char32_t lo, char32_t hi) { add(lo, hi); }

  const std::vector<range>& ranges() const { return ranges_; }
  bool empty() const { return ranges_.empty(); }

  bool contains(char32_t c) const {
    auto i = std::upper_bound(
        ranges_.begin(), ranges_.end(), c,
        [](char32_t v, const range& r) { return v < r.first; });
    return i != ranges_.begin() && c <= (i - 1)->second;
  }

  void add(char32_t lo, char32_t hi) {
    if (lo > hi)
      return;
    // Ranges added in order, as a category's are, cost nothing to merge.
    if (ranges_.empty() || ranges_.back().second + 1 < lo) {
      ranges_.emplace_back(lo, hi);
      return;
    }
    if (ranges_.back().first <= lo) {
      ranges_.back().second = std::max(ranges_.back().second, hi);
      return;
    }
    std::vector<range> out;
    out.reserve(ranges_.size() + 1);
    bool placed = false;
    for (const range& r : ranges_) {
      // Apart and before the new range, or apart and after it.
      if (r.second + 1 < lo) {
        out.push_back(r);
      } else if (hi + 1 < r.first) {
        if (!placed) {
          out.emplace_back(lo, hi);
          placed = true;
        }
        out.push_back(r);
      } else {
        lo = std::min(lo, r.first);
        hi = std::max(hi, r.second);
      }
    }
    if (!placed)
      out.emplace_back(lo, hi);
    ranges_ = std::move(out);
  }

  void add(const code_point_set& other) {
    // Both in order: merged in one pass.
    std::vector<range> all;
    all.reserve(ranges_.size() + other.ranges_.size());
    std::merge(ranges_.begin(), ranges_.end(), other.ranges_.begin(),
               other.ranges_.end(), std::back_inserter(all));
    ranges_.clear();
    for (const range& r : all)
      add(r.first, r.second);
  }

  // Everything from 0 to U+10FFFF not in the set.
  code_point_set complement() const {
    code_point_set out;
    char32_t next = 0;
    for (const range& r : ranges_) {
      if (r.first > next)
        out.ranges_.emplace_back(next, r.first - 1);
      next = r.second + 1;
    }
    if (next <= last)
      out.ranges_.emplace_back(next, last);
    return out;
  }

  code_point_set minus(const code_point_set& other) const {
    return intersection(other.complement());
  }

  code_point_set intersection(const code_point_set& other) const {
    code_point_set out;
    auto a = ranges_.begin();
    auto b = other.ranges_.begin();
    while (a != ranges_.end() && b != other.ranges_.end()) {
      char32_t lo = std::max(a->first, b->first);
      char32_t hi = std::min(a->second, b->second);
      if (lo <= hi)
        out.ranges_.emplace_back(lo, hi);
      if (a->second < b->second)
        ++a;
      else
        ++b;
    }
    return out;
  }

  bool operator==(const code_point_set& other) const {
    return ranges_ == other.ranges_;
  }

private:
  std::vector<range> ranges_;
};

} // namespace validating
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_VALIDATING_CODE_POINT_SET_HXX
