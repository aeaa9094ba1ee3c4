#ifndef TESTS_SKEL_TREE_WRITE_HXX
#define TESTS_SKEL_TREE_WRITE_HXX

// What the tests of the object model's writers share: the round trip of
// a case's document and the check of a refusal.
#include <algorithm>
#include <cmath>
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

// Writes original, reads that back through both bindings (the Xerces-C
// one validating against xsd, for namespace uri) and compares; writing
// what was read back gives the same bytes. Returns what was written.
template <typename T, typename Read, typename ReadExpat, typename Write>
std::string write_and_read(const T& original, const char* uri,
                           const std::string& xsd, Read read,
                           ReadExpat read_expat, Write write) {
  std::ostringstream out;
  write(out, original);
  std::string text = out.str();

  zemro::cxx::parser::xerces::properties<char> p;
  if (*uri != '\0')
    p.schema_location(uri, xsd);
  else
    p.no_namespace_schema_location(xsd);
  std::istringstream a(text);
  const T validated = read(a, std::string("written.xml"), 0, p);
  EXPECT_TRUE(validated == original) << text;
  std::istringstream b(text);
  EXPECT_TRUE(read_expat(b, std::string("written.xml")) == original) << text;

  std::ostringstream again;
  write(again, validated);
  EXPECT_EQ(again.str(), text);
  return text;
}

// Reads file through both bindings, then writes and reads back as above.
template <typename Read, typename ReadExpat, typename Write>
void round_trip(const std::string& file, const char* uri,
                const std::string& xsd, Read read, ReadExpat read_expat,
                Write write) {
  SCOPED_TRACE(file);
  const auto original = read(file.c_str());
  ASSERT_TRUE(read_expat(file.c_str()) == original);
  write_and_read(original, uri, xsd, read, read_expat, write);
}

// The read function of root in namespace ns on either binding and its
// write function to a stream, for the functions above.
#define TREE_IO(ns, root)                                                      \
  [](auto&&... a) { return ns::read_##root(a...); },                           \
      [](auto&&... a) {                                                        \
        return ns::read_##root<zemro::cxx::parser::expat::document>(a...);     \
      },                                                                       \
      [](std::ostream& os, const auto& o) { ns::write_##root(os, o); }

// One row: the namespace of the case, its root, its document and schema.
#define ROUND_TRIP(ns, root, dir, xml, uri, xsd)                               \
  round_trip(in_dir(dir, xml), uri, in_dir(dir, xsd), TREE_IO(ns, root))

// values.xml of the print tests read through ns, less what cannot come
// back equal: its NaN (which equals nothing) and its QName (whose prefix
// the written document does not declare). Every other value family is
// written and read back.
#define VALUES_ROUND_TRIP(ns)                                                  \
  [] {                                                                         \
    auto v = ns::read_values(in_dir(ZEMRO_SKEL_PRINT, "values.xml").c_str());  \
    v.d.erase(std::remove_if(v.d.begin(), v.d.end(),                           \
                             [](double x) { return std::isnan(x); }),          \
              v.d.end());                                                      \
    v.qname.reset();                                                           \
    return write_and_read(v, "", in_dir(ZEMRO_SKEL_PRINT, "values.xsd"),       \
                          TREE_IO(ns, values));                                \
  }()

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
