#ifndef TESTS_SKEL_TREE_WRITE_HXX
#define TESTS_SKEL_TREE_WRITE_HXX

// What the tests of the object model's writers share: the round trip of
// a case's document and the check of a refusal.
#include <ostream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include <cxx/parser/expat/document.hxx>
#include <cxx/parser/xerces/document.hxx>
#include <cxx/serializer/writer.hxx>

namespace tree_write_test {

namespace sr = zemro::cxx::serializer;
using zemro::cxx::parser::expat::document;
using reason = sr::writing_error::reason;

inline std::string in_dir(const char* dir, const char* name) {
  return std::string(dir) + "/" + name;
}

// Reads file through both bindings, writes the object, reads that back
// through both (the Xerces-C one validating against xsd) and compares;
// writing what was read back gives the same bytes.
template <typename Read, typename ReadExpat, typename Write>
void round_trip(const std::string& file, const char* uri,
                const std::string& xsd, Read read, ReadExpat read_expat,
                Write write) {
  SCOPED_TRACE(file);
  const auto original = read(file.c_str());
  ASSERT_TRUE(read_expat(file.c_str()) == original);
  std::ostringstream out;
  write(out, original);
  const std::string text = out.str();

  zemro::cxx::parser::xerces::properties<char> p;
  if (*uri != '\0')
    p.schema_location(uri, xsd);
  else
    p.no_namespace_schema_location(xsd);
  std::istringstream a(text);
  const auto validated = read(a, std::string("written.xml"), 0, p);
  EXPECT_TRUE(validated == original) << text;
  std::istringstream b(text);
  EXPECT_TRUE(read_expat(b, std::string("written.xml")) == original) << text;

  std::ostringstream again;
  write(again, validated);
  EXPECT_EQ(again.str(), text);
}

// One row: the namespace of the case, its root, its document and schema.
#define ROUND_TRIP(ns, root, dir, xml, uri, xsd)                               \
  round_trip(                                                                  \
      in_dir(dir, xml), uri, in_dir(dir, xsd),                                 \
      [](auto&&... a) { return ns::read_##root(a...); },                       \
      [](auto&&... a) {                                                        \
        return ns::read_##root<zemro::cxx::parser::expat::document>(a...);     \
      },                                                                       \
      [](std::ostream& os, const auto& o) { ns::write_##root(os, o); })

// Runs f, which must throw a writing_error for r whose what() is what.
template <typename F>
void refused(F f, reason r, const std::string& what) {
  try {
    f();
    ADD_FAILURE() << "no refusal, expected: " << what;
  } catch (const sr::writing_error& e) {
    EXPECT_EQ(e.why(), r) << e.what();
    EXPECT_EQ(std::string(e.what()), what);
  }
}

} // namespace tree_write_test

#endif // TESTS_SKEL_TREE_WRITE_HXX
