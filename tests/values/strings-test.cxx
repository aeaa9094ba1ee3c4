// The string family, anyURI, QName and NOTATION, and the list types: what
// each keeps of the text and what it rejects, fed whole and in pieces; then
// each type's verdicts against the XML library's XSValue over generated
// forms.

#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <cxx/parser/non-validating/xml-schema.hxx>
#include <cxx/parser/qname.hxx>

#include "run.hxx"
#include "xerces-value.hxx"

namespace {

using values_test::outcome;
using values_test::value_case;
using xercesc::XSValue;
using zemro::cxx::parser::non_validating::whitespace;

std::string show(const std::string& s) { return "[" + s + "]"; }

std::string show(const zemro::cxx::parser::qname<char>& q) {
  return "[" + q.prefix() + "|" + q.name() + "]";
}

std::string show(const std::vector<std::string>& v) {
  std::string r;
  for (const std::string& s : v)
    r += show(s);
  return r;
}

// The table through P, each value written by this file's show().
template <typename P>
void check_table(const std::vector<value_case>& table) {
  values_test::check_table<P>(table, [](auto v) { return show(v); });
}

TEST(Strings, WhitespaceOfTheStringTypes) {
  check_table<xml_schema::string>({{" a\t b\n", "[ a\t b\n]"}, {"", "[]"}});
  check_table<xml_schema::normalized_string>(
      {{" a\t b\r\n", "[ a  b  ]"}, {"", "[]"}});
  check_table<xml_schema::token>(
      {{" a\t b\r\n", "[a b]"}, {"\n\n", "[]"}, {"", "[]"}});
}

TEST(Strings, NamesAndTokens) {
  check_table<xml_schema::language>({
      {" en ", "[en]"},
      {"en-US", "[en-US]"},
      {"x-klingon-1234", "[x-klingon-1234]"},
      {"abcdefgh-12345678", "[abcdefgh-12345678]"},
      {"", "error: invalid language value ''"},
      {"abcdefghi", "error: invalid language value 'abcdefghi'"},
      {"en-123456789", "error: invalid language value 'en-123456789'"},
      {"1en", "error: invalid language value '1en'"},
      {"en-", "error: invalid language value 'en-'"},
      {"en--us", "error: invalid language value 'en--us'"},
      {"en us", "error: invalid language value 'en us'"},
      {"en_US", "error: invalid language value 'en_US'"},
  });
  check_table<xml_schema::name>({
      {" a:b-c.d_e ", "[a:b-c.d_e]"},
      {":a", "[:a]"},
      {"_1", "[_1]"},
      {"\xc3\xa9t\xc3\xa9", "[\xc3\xa9t\xc3\xa9]"},
      {"a\xc2\xb7"
       "b",
       "[a\xc2\xb7"
       "b]"},
      {"\xf0\x90\x80\x80", "[\xf0\x90\x80\x80]"}, // U+10000
      {"", "error: invalid Name value ''"},
      {"1a", "error: invalid Name value '1a'"},
      {"-a", "error: invalid Name value '-a'"},
      {"a b", "error: invalid Name value 'a b'"},
      {"a/b", "error: invalid Name value 'a/b'"},
      {"\xc2\xb7"
       "a",
       "error: invalid Name value '\xc2\xb7"
       "a'"},
      {"a\xff", "error: invalid Name value 'a\xff'"},         // not UTF-8
      {"a\xc0\xa1", "error: invalid Name value 'a\xc0\xa1'"}, // overlong
  });
  check_table<xml_schema::ncname>({
      {"a.b", "[a.b]"},
      {"a:b", "error: invalid NCName value 'a:b'"},
      {":", "error: invalid NCName value ':'"},
  });
  check_table<xml_schema::id>(
      {{" x1 ", "[x1]"}, {"1x", "error: invalid ID value '1x'"}});
  check_table<xml_schema::idref>(
      {{"x1", "[x1]"}, {"x:1", "error: invalid IDREF value 'x:1'"}});
  check_table<xml_schema::entity>(
      {{"e", "[e]"}, {"", "error: invalid ENTITY value ''"}});
  check_table<xml_schema::nmtoken>({
      {" 1-a:b. ", "[1-a:b.]"},
      {"-", "[-]"},
      {"", "error: invalid NMTOKEN value ''"},
      {"a b", "error: invalid NMTOKEN value 'a b'"},
      {"a,b", "error: invalid NMTOKEN value 'a,b'"},
  });
}

TEST(Strings, AnyUri) {
  check_table<xml_schema::any_uri>({
      {" http://example.com/a?b=c#d ", "[http://example.com/a?b=c#d]"},
      {"", "[]"},
      {"a/b c", "[a/b c]"},
      {"../x", "[../x]"},
      {"#top", "[#top]"},
      {"urn:isbn:0451450523", "[urn:isbn:0451450523]"},
      {"%41%7e", "[%41%7e]"},
      {"\xc3\xa9t\xc3\xa9", "[\xc3\xa9t\xc3\xa9]"},
      {"http:", "error: invalid anyURI value 'http:'"},
      {":x", "error: invalid anyURI value ':x'"},
      {"1a:x", "error: invalid anyURI value '1a:x'"},
      {"a#b#c", "error: invalid anyURI value 'a#b#c'"},
      {"%4", "error: invalid anyURI value '%4'"},
      {"%zz", "error: invalid anyURI value '%zz'"},
  });
}

TEST(Strings, QNameAndNotation) {
  check_table<xml_schema::qname>({
      {" p:local ", "[p|local]"},
      {"local", "[|local]"},
      {"", "error: invalid QName value ''"},
      {":a", "error: invalid QName value ':a'"},
      {"a:", "error: invalid QName value 'a:'"},
      {"a:b:c", "error: invalid QName value 'a:b:c'"},
      {"1a:b", "error: invalid QName value '1a:b'"},
      {"a b", "error: invalid QName value 'a b'"},
  });
  check_table<xml_schema::notation>({
      {"p:gif", "[p|gif]"},
      {"gif", "[|gif]"},
      {"a:b:c", "error: invalid NOTATION value 'a:b:c'"},
  });
}

TEST(Strings, Lists) {
  check_table<xml_schema::nmtokens>({
      {"a", "[a]"},
      {"\n a  1-b\t:c \r\n", "[a][1-b][:c]"},
      {"", "error: invalid NMTOKENS value ''"},
      {"   ", "error: invalid NMTOKENS value ''"},
      {"a b,c", "error: invalid NMTOKENS value 'a b,c'"},
  });
  check_table<xml_schema::idrefs>({
      {" x  y ", "[x][y]"},
      {"x 1y", "error: invalid IDREFS value 'x 1y'"},
      {"x a:b", "error: invalid IDREFS value 'x a:b'"},
  });
  check_table<xml_schema::entities>({
      {"e1 e2", "[e1][e2]"},
      {"", "error: invalid ENTITIES value ''"},
  });
}

// Forms from names, near-names, tags, URIs and non-ASCII letters, alone,
// in pairs and with whitespace around and between.
std::vector<std::string> string_forms() {
  const char* atoms[] = {"a",
                         "_a",
                         "a1",
                         "1a",
                         "-a",
                         ".a",
                         "a-b.c",
                         "a:b",
                         ":a",
                         "a:",
                         "a:b:c",
                         "en",
                         "en-US",
                         "x-klingon",
                         "abcdefghi",
                         "en-",
                         "en-123456789",
                         "a,b",
                         "a/b",
                         "http://x.org/a?b#c",
                         "%41",
                         "%4",
                         "%zz",
                         "a#b#c",
                         "http:",
                         "mailto:x",
                         "1a:b",
                         "#f",
                         "\xc3\xa9",
                         "a\xc2\xb7"
                         "b",
                         "\xc2\xb7"
                         "a",
                         "\xe4\xb8\xad",
                         "a\xcc\x80",
                         "\xcc\x80"
                         "a",
                         "\xe2\x80\xbf",
                         "a\xe2\x80\xbf",
                         "\xf0\x90\x80\x80"};
  std::vector<std::string> r{"", " ", "\t\n"};
  for (const char* a : atoms) {
    r.push_back(a);
    r.push_back(std::string(" ") + a + "\n");
    for (const char* b : {"a", "1", "en", "a:b"}) {
      r.push_back(std::string(a) + " " + b);
      r.push_back(std::string(a) + "\t\n " + b);
    }
  }
  return r;
}

// The XML Schema name of a parser's type; string is not a value_parser.
inline std::string type_of(const xml_schema::string&) { return "string"; }
template <typename P>
std::string type_of(const P& p) {
  return p.type_name();
}

// Our verdict on a form, and the text we keep when we accept it.
template <typename P>
std::string ours(const std::string& form) {
  P p;
  std::string r = outcome(p, form, 0, [](auto v) { return show(v); });
  return r.compare(0, 6, "error:") == 0 ? "invalid" : "valid";
}

// The form with its line breaks and tabs visible, for the reports.
std::string visible(const std::string& s) {
  std::string r;
  for (char c : s)
    r += c == '\n'   ? std::string("\\n")
         : c == '\t' ? std::string("\\t")
                     : std::string(1, c);
  return r;
}

// Compares verdicts; skip(n) names the normalized forms where we differ on
// purpose. Returns how many forms were compared.
template <typename P, typename Skip>
std::size_t differ(XSValue::DataType t, whitespace ws, Skip skip) {
  std::size_t compared = 0;
  std::string disagreements;
  for (const std::string& form : string_forms()) {
    std::string n = values_test::normalized(form, ws);
    if (skip(n))
      continue;
    ++compared;
    std::string want =
        values_test::xerces_check(n, t).valid_ ? "valid" : "invalid";
    std::string got = ours<P>(form);
    if (got != want)
      disagreements += "  '" + visible(form) + "': ours " + got +
                       ", the library's " + want + "\n";
  }
  EXPECT_EQ(disagreements, "") << "type " << type_of(P());
  return compared;
}

// The library checks one UTF-16 unit at a time, so it rejects every
// character beyond U+FFFF (a surrogate pair) in every string type, even in
// string; such characters are XML characters and, from U+10000 to U+EFFFF,
// name characters, so we accept them. Forms holding one are not compared.
bool beyond_bmp(const std::string& n) {
  for (char c : n)
    if (static_cast<unsigned char>(c) >= 0xF0)
      return true;
  return false;
}

TEST(Strings, AgreeWithTheLibrary) {
  // Every form but the ten that hold U+10000.
  const std::size_t all = string_forms().size() - 10;
  EXPECT_EQ(differ<xml_schema::string>(XSValue::dt_string, whitespace::preserve,
                                       beyond_bmp),
            all);
  EXPECT_EQ(differ<xml_schema::normalized_string>(
                XSValue::dt_normalizedString, whitespace::replace, beyond_bmp),
            all);
  EXPECT_EQ(differ<xml_schema::token>(XSValue::dt_token, whitespace::collapse,
                                      beyond_bmp),
            all);
  EXPECT_EQ(differ<xml_schema::language>(XSValue::dt_language,
                                         whitespace::collapse, beyond_bmp),
            all);
  EXPECT_EQ(differ<xml_schema::name>(XSValue::dt_Name, whitespace::collapse,
                                     beyond_bmp),
            all);
  EXPECT_EQ(differ<xml_schema::ncname>(XSValue::dt_NCName, whitespace::collapse,
                                       beyond_bmp),
            all);
  EXPECT_EQ(
      differ<xml_schema::id>(XSValue::dt_ID, whitespace::collapse, beyond_bmp),
      all);
  EXPECT_EQ(differ<xml_schema::idref>(XSValue::dt_IDREF, whitespace::collapse,
                                      beyond_bmp),
            all);
  EXPECT_EQ(differ<xml_schema::entity>(XSValue::dt_ENTITY, whitespace::collapse,
                                       beyond_bmp),
            all);
  EXPECT_EQ(differ<xml_schema::nmtoken>(XSValue::dt_NMTOKEN,
                                        whitespace::collapse, beyond_bmp),
            all);
  EXPECT_EQ(differ<xml_schema::qname>(XSValue::dt_QName, whitespace::collapse,
                                      beyond_bmp),
            all);
}

// The library wants the characters of a URI in an anyURI, where XML
// Schema lets any character stand and escapes it into one; we accept what
// the escaping makes a URI reference, so forms with characters beyond
// ASCII are not compared.
TEST(Strings, AnyUriAgreesWithTheLibraryOnAscii) {
  auto ascii = [](const std::string& n) {
    for (char c : n)
      if (static_cast<unsigned char>(c) >= 0x80)
        return true;
    return false;
  };
  std::size_t compared = differ<xml_schema::any_uri>(
      XSValue::dt_anyURI, whitespace::collapse, ascii);
  EXPECT_GT(compared, string_forms().size() * 3 / 4);
}

// The library's NOTATION check reads the part before the last ':' as a
// namespace URI (its own expanded form), where a text holds a QName; only
// the forms without a ':' are compared.
TEST(Strings, NotationAgreesWithTheLibraryWithoutPrefix) {
  std::size_t compared = differ<xml_schema::notation>(
      XSValue::dt_NOTATION, whitespace::collapse, [](const std::string& n) {
        return n.find(':') != std::string::npos || beyond_bmp(n);
      });
  EXPECT_GT(compared, string_forms().size() / 2);
}

// Lists, with the same forms: the items are separated by whitespace.
TEST(Strings, ListsAgreeWithTheLibrary) {
  auto skip = beyond_bmp;
  const std::size_t all = string_forms().size() - 10;
  EXPECT_EQ(differ<xml_schema::nmtokens>(XSValue::dt_NMTOKENS,
                                         whitespace::collapse, skip),
            all);
  EXPECT_EQ(differ<xml_schema::idrefs>(XSValue::dt_IDREFS, whitespace::collapse,
                                       skip),
            all);
  EXPECT_EQ(differ<xml_schema::entities>(XSValue::dt_ENTITIES,
                                         whitespace::collapse, skip),
            all);
}

} // namespace
