#ifndef ZEMRO_CXX_PARSER_VALIDATING_ID_TABLE_HXX
#define ZEMRO_CXX_PARSER_VALIDATING_ID_TABLE_HXX

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <cxx/parser/validating/content-messages.hxx>
#include <cxx/parser/validating/id-kind.hxx>
#include <cxx/parser/validating/violation.hxx>

namespace zemro {
namespace cxx {
namespace parser {
namespace validating {

// The identifiers of one document: every ID seen, and the IDREFs that
// named none yet, checked when the document's root ends. Values are taken
// after the whitespace rule collapse. The texts live in one buffer and the
// IDs' hash set is open addressing over it, so that once the buffers have
// grown to a document's size, the next document's values allocate
// nothing: clear() keeps the capacity.
template <typename C>
class id_table {
public:
  void clear() {
    text_.clear();
    ids_.clear();
    refs_.clear();
    if (used_ != 0)
      slots_.assign(slots_.size(), 0);
    used_ = 0;
  }

  // A value of kind k: an ID must be new, IDREFs are noted.
  void add(id_kind k, const C* data, std::size_t size) {
    if (k == id_kind::none)
      return;
    std::size_t begin = text_.size();
    collapse(begin, data, size);
    if (k == id_kind::idrefs) {
      // Each item of the collapsed list, separated by single spaces.
      std::size_t end = text_.size();
      std::size_t i = begin;
      while (i < end) {
        std::size_t j = text_.find(C(' '), i);
        if (j == std::basic_string<C>::npos || j > end)
          j = end;
        reference(span{i, j - i});
        i = j + 1;
      }
      return;
    }
    span s{begin, text_.size() - begin};
    if (k == id_kind::idref) {
      // One that names an ID already seen keeps nothing.
      if (!reference(s))
        text_.resize(begin);
    } else {
      identifier(s);
    }
  }

  // The end of the document: the first IDREF that names no ID fails.
  void check_references() const {
    for (const span& r : refs_) {
      if (!find(r))
        throw violation<C>(messages::literal<C>("IDREF ") +
                           messages::quoted(text_.data() + r.begin, r.size) +
                           messages::literal<C>(" has no matching ID"));
    }
  }

  // The table of the document being parsed on this thread, or null; set
  // by whoever starts its checks (see complex_content).
  static id_table*& current() {
    static thread_local id_table* t = nullptr;
    return t;
  }

private:
  struct span {
    std::size_t begin;
    std::size_t size;
  };

  // Appends the value after the rule collapse: no space at either end,
  // single spaces between.
  void collapse(std::size_t begin, const C* data, std::size_t size) {
    bool space = false;
    for (std::size_t i = 0; i < size; ++i) {
      C c = data[i];
      if (c == C(' ') || c == C('\t') || c == C('\n') || c == C('\r')) {
        space = true;
        continue;
      }
      if (space && text_.size() != begin)
        text_ += C(' ');
      space = false;
      text_ += c;
    }
  }

  void identifier(span s) {
    if (find(s))
      throw violation<C>(messages::literal<C>("duplicate ID ") +
                         messages::quoted(text_.data() + s.begin, s.size));
    if ((used_ + 1) * 4 > slots_.size() * 3)
      grow();
    ids_.push_back(s);
    insert(static_cast<std::uint32_t>(ids_.size()));
  }

  // Notes a reference to an ID not seen yet, true; one already seen
  // needs no later look.
  bool reference(span s) {
    if (s.size == 0 || find(s))
      return false;
    refs_.push_back(s);
    return true;
  }

  // FNV-1a over the value's characters.
  std::size_t hash(span s) const {
    std::uint64_t h = 14695981039346656037ULL;
    for (std::size_t i = 0; i < s.size; ++i)
      h = (h ^ static_cast<std::uint64_t>(text_[s.begin + i])) *
          1099511628211ULL;
    return static_cast<std::size_t>(h);
  }

  bool same(span a, span b) const {
    return a.size == b.size &&
           text_.compare(a.begin, a.size, text_, b.begin, b.size) == 0;
  }

  bool find(span s) const {
    if (slots_.empty())
      return false;
    std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash(s) & mask;; i = (i + 1) & mask) {
      std::uint32_t v = slots_[i];
      if (v == 0)
        return false;
      if (same(ids_[v - 1], s))
        return true;
    }
  }

  // Slot values are ids_ indices plus one; 0 is empty.
  void insert(std::uint32_t v) {
    std::size_t mask = slots_.size() - 1;
    std::size_t i = hash(ids_[v - 1]) & mask;
    while (slots_[i] != 0)
      i = (i + 1) & mask;
    slots_[i] = v;
    ++used_;
  }

  void grow() {
    slots_.assign(slots_.empty() ? 64 : slots_.size() * 2, 0);
    used_ = 0;
    for (std::size_t k = 0; k < ids_.size(); ++k)
      insert(static_cast<std::uint32_t>(k + 1));
  }

  std::basic_string<C> text_;
  std::vector<span> ids_;
  std::vector<span> refs_;
  std::vector<std::uint32_t> slots_;
  std::size_t used_ = 0;
};

} // namespace validating
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_VALIDATING_ID_TABLE_HXX
