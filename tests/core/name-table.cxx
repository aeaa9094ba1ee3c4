// The lookup that skeletons with many children or attributes recognise
// names by.
#include <cxx/parser/non-validating/name-table.hxx>

#include <gtest/gtest.h>

#include <string>

namespace {

using zemro::cxx::parser::ro_string;
using zemro::cxx::parser::non_validating::find_name;
using zemro::cxx::parser::non_validating::name_entry;

ro_string<char> view(const std::string& s) {
  return ro_string<char>(s.data(), s.size());
}

// Sorted as the generator sorts: local name by length, then by character,
// then namespace the same way, bytes unsigned: "b" comes before "ab", and
// "\xC3\xA9" (two bytes) after "ba".
const name_entry<char> table[] = {
    {"b", 1, "", 0},        {"b", 1, "urn:x", 5},   {"z", 1, "", 0},
    {"ab", 2, "", 0},       {"ba", 2, "", 0},       {"ba", 2, "urn:x", 5},
    {"ba", 2, "urn:yy", 6}, {"\xC3\xA9", 2, "", 0}, {"title", 5, "urn:x", 5},
    {"titles", 6, "", 0}};

TEST(NameTable, FindsEveryEntryAtItsPosition) {
  for (std::size_t i = 0; i < sizeof table / sizeof table[0]; ++i) {
    std::string local(table[i].local, table[i].local_size);
    std::string ns(table[i].ns, table[i].ns_size);
    EXPECT_EQ(find_name(table, view(ns), view(local)), static_cast<int>(i))
        << "{" << ns << "}" << local;
  }
}

TEST(NameTable, AbsentNamesAreMinusOne) {
  struct absent {
    const char* ns;
    const char* local;
  };
  const absent cases[] = {
      {"", "a"},         // shorter than every entry of its first letter
      {"", "title"},     // the local name exists, in another namespace only
      {"urn:x", "z"},    // likewise the other way round
      {"urn:y", "ba"},   // a namespace that is a prefix of an entry's
      {"urn:yyy", "ba"}, // one an entry's is a prefix of
      {"", "titl"},      // a prefix of an entry's local name
      {"", "titlesx"},   // longer than every entry
      {"", ""},          // empty
      {"", "\xC3\xA8"},  // one byte off a non-ASCII entry
  };
  for (const absent& c : cases)
    EXPECT_EQ(find_name(table, view(c.ns), view(c.local)), -1)
        << "{" << c.ns << "}" << c.local;
}

TEST(NameTable, EmptyTableFindsNothing) {
  EXPECT_EQ(find_name<char>(nullptr, 0, view(""), view("a")), -1);
}

} // namespace
