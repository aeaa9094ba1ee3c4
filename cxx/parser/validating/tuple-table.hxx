#ifndef ZEMRO_CXX_PARSER_VALIDATING_TUPLE_TABLE_HXX
#define ZEMRO_CXX_PARSER_VALIDATING_TUPLE_TABLE_HXX

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zemro {
namespace cxx {
namespace parser {
namespace validating {

// A set of texts (the value tuples of an identity constraint), in one
// buffer with open addressing over it, as id_table keeps IDs: clear()
// keeps the capacity, so that once it has grown to a document's size the
// next document's tuples allocate nothing.
template <typename C>
class tuple_table {
public:
  void clear() {
    text_.clear();
    items_.clear();
    if (used_ != 0)
      slots_.assign(slots_.size(), 0);
    used_ = 0;
  }

  // False when the table has the text already.
  bool insert(const C* data, std::size_t size) {
    if (contains(data, size))
      return false;
    if ((used_ + 1) * 4 > slots_.size() * 3)
      grow();
    items_.push_back(span{text_.size(), size});
    text_.append(data, size);
    place(static_cast<std::uint32_t>(items_.size()));
    return true;
  }

  bool contains(const C* data, std::size_t size) const {
    if (slots_.empty())
      return false;
    std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash(data, size) & mask;; i = (i + 1) & mask) {
      std::uint32_t v = slots_[i];
      if (v == 0)
        return false;
      const span& s = items_[v - 1];
      if (s.size == size && text_.compare(s.begin, size, data, size) == 0)
        return true;
    }
  }

  // Every text of other into this one; those it has already into
  // repeated.
  void insert_all(const tuple_table& other, tuple_table& repeated) {
    for (const span& s : other.items_) {
      const C* data = other.text_.data() + s.begin;
      if (!insert(data, s.size))
        repeated.insert(data, s.size);
    }
  }

  std::size_t size() const { return items_.size(); }

private:
  struct span {
    std::size_t begin;
    std::size_t size;
  };

  // FNV-1a over the characters.
  static std::size_t hash(const C* data, std::size_t size) {
    std::uint64_t h = 14695981039346656037ULL;
    for (std::size_t i = 0; i < size; ++i)
      h = (h ^ static_cast<std::uint64_t>(data[i])) * 1099511628211ULL;
    return static_cast<std::size_t>(h);
  }

  // Slot values are items_ indices plus one; 0 is empty.
  void place(std::uint32_t v) {
    const span& s = items_[v - 1];
    std::size_t mask = slots_.size() - 1;
    std::size_t i = hash(text_.data() + s.begin, s.size) & mask;
    while (slots_[i] != 0)
      i = (i + 1) & mask;
    slots_[i] = v;
    ++used_;
  }

  void grow() {
    slots_.assign(slots_.empty() ? 16 : slots_.size() * 2, 0);
    used_ = 0;
    for (std::size_t k = 0; k < items_.size(); ++k)
      place(static_cast<std::uint32_t>(k + 1));
  }

  std::basic_string<C> text_;
  std::vector<span> items_;
  std::vector<std::uint32_t> slots_;
  std::size_t used_ = 0;
};

} // namespace validating
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_VALIDATING_TUPLE_TABLE_HXX
