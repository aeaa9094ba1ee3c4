// The table of a document's IDs past its first growth: every ID still
// found after the rehash, duplicates refused, references resolved whether
// they come before or after their ID, and a cleared table that remembers
// nothing of the document before.

#include <string>

#include <gtest/gtest.h>

#include <cxx/parser/validating/id-table.hxx>

namespace {

using zemro::cxx::parser::validating::id_kind;
using zemro::cxx::parser::validating::id_table;
using zemro::cxx::parser::validating::violation;

void add(id_table<char>& t, id_kind k, const std::string& v) {
  t.add(k, v.data(), v.size());
}

std::string message_of(id_table<char>& t, id_kind k, const std::string& v) {
  try {
    add(t, k, v);
    t.check_references();
  } catch (const violation<char>& e) {
    return e.message();
  }
  return "";
}

TEST(IdTable, ManyIdsThroughGrowthAndReuse) {
  id_table<char> t;
  for (int round = 0; round < 2; ++round) {
    t.clear();
    // References to IDs that come later, and to ones seen already.
    add(t, id_kind::idrefs, " n999  n0\tn500 ");
    for (int i = 0; i < 1000; ++i) {
      add(t, id_kind::id, "n" + std::to_string(i));
      add(t, id_kind::idref, "n" + std::to_string(i / 2));
    }
    EXPECT_NO_THROW(t.check_references());
    for (int i : {0, 47, 48, 63, 64, 500, 999})
      EXPECT_EQ(message_of(t, id_kind::id, "\n n" + std::to_string(i) + " "),
                "duplicate ID 'n" + std::to_string(i) + "'");
  }
  t.clear();
  EXPECT_EQ(message_of(t, id_kind::idref, "n1"),
            "IDREF 'n1' has no matching ID");
  t.clear();
  EXPECT_EQ(message_of(t, id_kind::id, "n1"), "");
}

} // namespace
