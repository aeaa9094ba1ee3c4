#ifndef ZEMRO_TESTS_MUTATION_ELEMENT_POSITIONS_HXX
#define ZEMRO_TESTS_MUTATION_ELEMENT_POSITIONS_HXX

// The element a reported position falls in: each element's start and end
// tags located in the text, so that a line and a column name the element
// whose tag or content holds them, as a path /a/b[2].

#include <cstddef>
#include <string>
#include <vector>

#include "schema-set.hxx"
#include "verdict.hxx"

namespace zemro_mutation {

class element_positions {
public:
  // Reads the text without validation; it must be well-formed
  // (std::runtime_error otherwise).
  element_positions(const schema_set& schemas, const std::string& text);

  // The path of the deepest element whose tags and content hold the
  // position, as a validator of the kind places it; empty when none does.
  // At a token, the end of an empty-element tag is just after it; where
  // another tag begins there, the empty element is taken only if its local
  // name is ended, the element a report of its end names.
  std::string at(unsigned long line, unsigned long column, position_kind kind,
                 const std::string& ended = std::string()) const;

  struct span {
    std::string path;
    std::size_t depth;
    // Byte offsets: the start tag's '<' and just after its '>', the end
    // tag's '<' and just after its '>' (for an empty-element tag, those of
    // the start tag).
    std::size_t start_begin, start_end, end_begin, end_end;
  };

  const std::vector<span>& spans() const { return spans_; }

  // The byte offset of a line and column (both from 1, the column counted
  // in characters).
  std::size_t offset(unsigned long line, unsigned long column) const;

private:
  std::string text_;
  std::vector<std::size_t> lines_; // offset of each line's first byte
  std::vector<span> spans_;
};

} // namespace zemro_mutation

#endif // ZEMRO_TESTS_MUTATION_ELEMENT_POSITIONS_HXX
