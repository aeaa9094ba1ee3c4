// The root element's own checks in the skeletons of checks.xsd, generated
// with --generate-validation: xsi:nil and xsi:type against the root's
// declaration, the named type's tables checking the root, and a root of
// simple type with its attributes, children and value. Each document is
// parsed by the Expat binding and by the Xerces-C one without the XML
// library's validation, so that both report the generated checks alone:
// the same message, the Expat parse at the position given.

#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include <cxx/parser/exceptions.hxx>
#include <cxx/parser/expat/document.hxx>
#include <cxx/parser/non-validating/xml-schema.hxx>
#include <cxx/parser/xerces/document.hxx>

#include "checks-skeleton.hxx"

namespace {

namespace zp = zemro::cxx::parser;

const char* const ns = "urn:checks";

// The root parsers: each root element's type, children left unwired (the
// root's tables still check their names).
struct roots {
  ::checks::checks_type<> checks;
  ::checks::node<> node;
  ::xml_schema::string string;
  ::checks::level_parser level;
};

std::string report(const zp::exception<char>& e) {
  std::ostringstream o;
  o << e;
  return o.str();
}

// The binding D's parse of text with root as the root element's parser;
// empty when valid, else the diagnostic.
template <template <typename, typename> class D, typename T, typename Parse>
std::string outcome(zp::parser<T, char>& root, const std::string& name,
                    const Parse& parse) {
  D<T, char> doc(root, ns, name);
  try {
    parse(doc);
    return std::string();
  } catch (const zp::exception<char>& e) {
    return report(e);
  }
}

// Both bindings' reports of text, whose root is name.
template <typename Parse>
std::string parse_as(roots& r, const std::string& name, const Parse& parse) {
  if (name == "checks")
    return parse(r.checks, name);
  if (name == "mark")
    return parse(r.string, name);
  if (name == "level")
    return parse(r.level, name);
  return parse(r.node, name);
}

std::string by_expat(roots& r, const std::string& name,
                     const std::string& text) {
  return parse_as(r, name, [&](auto& root, const std::string& n) {
    return outcome<zp::expat::document>(root, n, [&](auto& doc) {
      doc.parse(text.data(), text.size(), "doc");
    });
  });
}

std::string by_xerces(roots& r, const std::string& name,
                      const std::string& text) {
  return parse_as(r, name, [&](auto& root, const std::string& n) {
    return outcome<zp::xerces::document>(root, n, [&](auto& doc) {
      doc.parse(text.data(), text.size(), "doc",
                zp::xerces::flags::dont_validate);
    });
  });
}

// What follows "error: " in a report.
std::string message(const std::string& report) {
  std::size_t at = report.find("error: ");
  return at == std::string::npos ? report : report.substr(at + 7);
}

struct root_case {
  const char* root;       // the root element's name
  const char* attributes; // in its start tag, on line 2
  const char* content;    // after the start tag, on line 2
  const char* report;     // the Expat parse's, after "doc:"; empty: valid
};

// <root xmlns=... xmlns:xsi=... xmlns:xs=...
// attributes>content</root>
std::string document(const root_case& c) {
  return std::string("<") + c.root +
         " xmlns='urn:checks' xmlns:xs='http://www.w3.org/2001/XMLSchema'"
         " xmlns:xsi='http://www.w3.org/2001/XMLSchema-instance'\n" +
         c.attributes + ">" + c.content + "</" + c.root + ">\n";
}

const root_case root_cases[] = {
    // xsi:nil: only on a nillable declaration without a fixed value, and
    // then no content but whitespace.
    {"top", "xsi:nil='true'", "", ""},
    {"level", "xsi:nil='true'", " ", ""},
    {"top", "xsi:nil='false'", "<a>1</a>", ""},
    {"checks", "xsi:nil='true'", "",
     "1:1 error: element 'checks' is not nillable"},
    {"checks", "xsi:nil='false'", "",
     "1:1 error: element 'checks' is not nillable"},
    {"top", "xsi:nil='maybe'", "<a>1</a>",
     "1:1 error: invalid xsi:nil value 'maybe'"},
    {"mark", "xsi:nil='true'", "",
     "1:1 error: element 'mark' has a fixed value and may not be nil"},
    {"top", "xsi:nil='true'", "<a>1</a>",
     "2:16 error: element 'top' is nil and may have no content"},
    {"level", "xsi:nil='true'", "3",
     "2:16 error: element 'level' is nil and may have no content"},
    // xsi:type: a known type, the declared one or derived from it as the
    // declaration and the type allow, its prefix declared after it in the
    // tag too.
    {"top", "xsi:type='node'", "<a>1</a>", ""},
    {"top", "xsi:type='p:derived' xmlns:p='urn:checks'", "<a>1</a>", ""},
    {"top", "xsi:type='nosuch'", "<a>1</a>",
     "1:1 error: unknown type 'nosuch' in xsi:type"},
    {"top", "xsi:type='p:derived'", "<a>1</a>",
     "2:22 error: unknown type 'p:derived' in xsi:type"},
    {"top", "xsi:type='seq'", "<a>1</a>",
     "1:1 error: type 'seq' does not derive from 'node'"},
    {"checks", "xsi:type='xs:boolean'", "",
     "1:1 error: type 'xs:boolean' does not derive from the anonymous type "
     "of element 'checks'"},
    {"top", "xsi:type='xs:string'", "t",
     "1:1 error: type 'xs:string' is a simple type, but element 'top' has a "
     "complex type"},
    {"locked", "xsi:type='derived'", "<a>1</a>",
     "1:1 error: type 'derived' derives from 'node' by extension, which "
     "element 'locked' blocks"},
    {"level", "xsi:type='xs:short'", "5",
     "1:1 error: type 'xs:short' does not derive from 'level'"},
    // The named type's tables check the root's content and attributes.
    {"top", "xsi:type='derived' extra='1'", "<a>1</a><f>2</f>", ""},
    {"top", "extra='1'", "<a>1</a>",
     "1:1 error: attribute 'extra' is not allowed"},
    {"top", "xsi:type='derived'", "<a>1</a><f>2</f><f>3</f>",
     "2:36 error: element 'f' is not allowed here: expected the end of "
     "element 'top'"},
    {"top", "xsi:type='derived'", "",
     "2:20 error: element 'top' is incomplete: expected 'a'"},
    // A root of simple type: no attributes but xsi: ones, no children, its
    // value read at its end tag, facets included.
    {"level", "xsi:schemaLocation='urn:checks checks.xsd'", "5", ""},
    {"level", "k='1'", "5", "1:1 error: attribute 'k' is not allowed"},
    {"level", "", "5<a/>",
     "2:3 error: element 'a' is not allowed in element 'level', whose "
     "content is text"},
    {"level", "", "12",
     "2:4 error: value '12' of type 'level' is above 9 (maxInclusive)"},
    {"level", "", "x", "2:3 error: invalid int value 'x'"},
    {"mark", "", "n", ""},
};

void PrintTo(const root_case& c, std::ostream* os) {
  *os << c.root << " " << c.attributes << " " << c.content;
}

class SkelChecksRoot : public ::testing::TestWithParam<root_case> {};

TEST_P(SkelChecksRoot, BothBindingsReportTheRootsOwnChecks) {
  const root_case& c = GetParam();
  const std::string text = document(c);
  roots r;
  const std::string expat = by_expat(r, c.root, text);
  const std::string xerces = by_xerces(r, c.root, text);
  const bool valid = *c.report == '\0';
  EXPECT_EQ(expat, valid ? std::string() : std::string("doc:") + c.report);
  EXPECT_EQ(message(xerces), message(expat));
}

INSTANTIATE_TEST_SUITE_P(Documents, SkelChecksRoot,
                         ::testing::ValuesIn(root_cases));

// The value of a root of simple type, taken at its end tag, is what
// parse() returns; a failed parse or a nil root leaves none behind for
// the next parse.
template <template <typename, typename> class D, typename Parse>
void values_through(const Parse& parse) {
  ::checks::level_parser level;
  D<int, char> doc(level, ns, "level");
  const std::string head =
      "<level xmlns='urn:checks'"
      " xmlns:xsi='http://www.w3.org/2001/XMLSchema-instance'";
  EXPECT_EQ(parse(doc, head + ">7</level>"), 7);
  EXPECT_FALSE(doc.nil());
  EXPECT_THROW(parse(doc, head + ">12</level>"), zp::exception<char>);
  EXPECT_EQ(parse(doc, head + " xsi:nil='true'/>"), 0);
  EXPECT_TRUE(doc.nil());
  EXPECT_EQ(parse(doc, head + "> 3 </level>"), 3);
}

TEST(SkelChecksRootValue, ParseReturnsTheValueTakenAtTheEndTag) {
  values_through<zp::expat::document>([](auto& doc, const std::string& t) {
    return doc.parse(t.data(), t.size(), "doc");
  });
  values_through<zp::xerces::document>([](auto& doc, const std::string& t) {
    return doc.parse(t.data(), t.size(), "doc",
                     zp::xerces::flags::dont_validate);
  });
}

} // namespace
