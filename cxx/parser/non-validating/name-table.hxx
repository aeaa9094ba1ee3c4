#ifndef ZEMRO_CXX_PARSER_NON_VALIDATING_NAME_TABLE_HXX
#define ZEMRO_CXX_PARSER_NON_VALIDATING_NAME_TABLE_HXX

#include <cstddef>
#include <string>

#include <cxx/parser/ro-string.hxx>

namespace zemro {
namespace cxx {
namespace parser {
namespace non_validating {

// One XML name a skeleton recognises: its local name and its namespace
// (empty for none), each with its length. Skeletons with many children or
// attributes keep them in a table, so that recognising one is a single
// lookup instead of a comparison per name.
template <typename C>
struct name_entry {
  const C* local;
  std::size_t local_size;
  const C* ns;
  std::size_t ns_size;
};

// Orders names by length, then character by character: a length decides
// most comparisons without reading the characters.
template <typename C>
int compare_names(const C* a, std::size_t a_size, const ro_string<C>& b) {
  if (a_size != b.size())
    return a_size < b.size() ? -1 : 1;
  return a_size > 0 ? std::char_traits<C>::compare(a, b.data(), a_size) : 0;
}

// The position of the name (ns, local) in a table of count entries sorted by
// local name, then namespace, in the order of compare_names; -1 when absent.
template <typename C>
int find_name(const name_entry<C>* table, std::size_t count,
              const ro_string<C>& ns, const ro_string<C>& local) {
  std::size_t first = 0;
  std::size_t last = count;
  while (first < last) {
    std::size_t middle = first + (last - first) / 2;
    const name_entry<C>& e = table[middle];
    int r = compare_names(e.local, e.local_size, local);
    if (r == 0)
      r = compare_names(e.ns, e.ns_size, ns);
    if (r == 0)
      return static_cast<int>(middle);
    if (r < 0)
      first = middle + 1;
    else
      last = middle;
  }
  return -1;
}

template <typename C, std::size_t N>
int find_name(const name_entry<C> (&table)[N], const ro_string<C>& ns,
              const ro_string<C>& local) {
  return find_name(table, N, ns, local);
}

} // namespace non_validating
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_NON_VALIDATING_NAME_TABLE_HXX
