// The rules that turn XML names into C++ identifiers and target namespaces
// into C++ namespaces, and the scope that keeps member names unique.

#include <string>

#include <gtest/gtest.h>

#include "names.hxx"

namespace {

using zemro::skel::default_namespace;
using zemro::skel::identifier;
using zemro::skel::name_scope;
using zemro::skel::namespace_scopes;
using zemro::skel::scope_kind;

struct mapping {
  const char* from;
  const char* to;
};

TEST(SkelNames, Identifiers) {
  const mapping cases[] = {
      {"greeting", "greeting"},
      {"first-name", "first_name"},
      {"v.2", "v_2"},
      {"a--b", "a_b"}, // runs of replaced characters become one '_'
      {"_x_", "x"},    // no leading or trailing '_'
      {"-", "x"},      // nothing left
      {"gr\xC3\xB6\xC3\x9F"
       "e",
       "gr_e"}, // each non-ASCII character is one
      {"\xC3\xA9t\xC3\xA9", "t"},
      {"2nd", "x2nd"},
      {"class", "class_"},
      {"int", "int_"},
      {"and", "and_"},
      {"post", "post_"}, // hides the parser's own post()
      {"main", "main_"},
      {"Class", "Class"},
      {"std", "std_"},
      {"zemro", "zemro_"},
      {"xml_schema", "xml_schema_"},
      {"X", "X_"}, // the template parameters
      {"X12", "X12_"},
      {"X1a", "X1a"},
      {"x1", "x1"},
      // The members of the runtime's bases: context_ is one, so context,
      // which would lead to it, is not reserved.
      {"context", "context"},
      {"state_stack", "state_stack_"},
      // Macros of the C library, of the compiler under -std=gnu++17 and of
      // Xerces-C, in every scope.
      {"NULL", "NULL_"},
      {"errno", "errno_"},
      {"assert", "assert_"},
      {"linux", "linux_"},
      {"XERCES_CPP_NAMESPACE", "XERCES_CPP_NAMESPACE_"},
      // The include guards' prefix, whether or not such a guard exists.
      {"ZEMRO_CXX_PARSER_PARSER_HXX", "ZEMRO_CXX_PARSER_PARSER_HXX_"},
      {"ZEMRO_SKEL_ANY", "ZEMRO_SKEL_ANY_"},
      {"zemro_x", "zemro_x"},
      // Global names only at global scope.
      {"time", "time"},
      {"size_t", "size_t"},
  };
  for (const mapping& m : cases)
    EXPECT_EQ(identifier(m.from), m.to) << m.from;
}

TEST(SkelNames, DefaultNamespaces) {
  const mapping cases[] = {
      {"http://www.w3.org/1999/xhtml", "xhtml"},
      {"http://example.com/shop/2024", "shop"},
      {"urn:oasis:names:tc:docbook", "docbook"},
      {"http://schemas.xmlsoap.org/wsdl/", "wsdl"},
      {"http://example.com/a-b#frag", "frag"},
      {"urn:2024", "urn"},
      {"2024", "ns"},
      {"http://example.com/class", "class_"},
      // At global scope, beside the names the headers declare there.
      {"http://example.com/time", "time_"},
      {"urn:example:xercesc_3_2", "xercesc_3_2_"},
      {"urn:example:unix", "unix_"},
  };
  for (const mapping& m : cases)
    EXPECT_EQ(default_namespace(m.from), m.to) << m.from;
}

TEST(SkelNames, ScopeGivesTheSmallestFreeSuffix) {
  name_scope s(scope_kind::nested, {"item"});
  EXPECT_EQ(s.claim("item"), "item1");
  EXPECT_EQ(s.claim("item"), "item2");
  EXPECT_EQ(s.claim("name"), "name");
}

// The global namespace keeps clear of what the headers of the generated
// code declare there, numbered names too (j1 is a C function); others need
// not.
TEST(SkelNames, GlobalScopeKeepsClearOfTheHeadersNames) {
  const mapping cases[] = {
      {"time", "time_"},       {"div", "div_"},   {"FILE", "FILE_"},
      {"XMLCh", "XMLCh_"},     {"CURL", "CURL_"}, {"int32_t", "int32_t_"},
      {"parsers", "parsers_"}, // the print driver's own
      {"shop", "shop"},
  };
  for (const mapping& m : cases)
    EXPECT_EQ(identifier(m.from, scope_kind::global), m.to) << m.from;

  namespace_scopes scopes;
  EXPECT_EQ(scopes[""].claim("time"), "time_");
  EXPECT_EQ(scopes[""].claim("j"), "j");
  EXPECT_EQ(scopes[""].claim("j"), "j2");
  EXPECT_EQ(scopes["shop"].claim("time"), "time");
  EXPECT_EQ(scopes["shop"].claim("j"), "j");
  EXPECT_EQ(scopes["shop"].claim("j"), "j1");
}

// Names the scope must avoid besides its own: a print class is not named
// like a member of its type.
TEST(SkelNames, ScopeAvoidsTheNamesGiven) {
  name_scope s;
  EXPECT_EQ(s.claim("r_type_print", {}, {"r_type_print", "r_type_print1"}),
            "r_type_print2");
}

// An element's setter is <name>_parser: a name whose setter or callback
// would meet another member's moves on.
TEST(SkelNames, ScopeChecksDerivedNames) {
  name_scope s;
  EXPECT_EQ(s.claim("a", {"_parser"}), "a");
  EXPECT_EQ(s.claim("a_parser", {"_parser"}), "a_parser1");
  name_scope t;
  EXPECT_EQ(t.claim("b_parser"), "b_parser");
  EXPECT_EQ(t.claim("b", {"_parser"}), "b1");
}

} // namespace
