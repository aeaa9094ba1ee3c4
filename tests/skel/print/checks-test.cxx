// The print driver of checks.xsd, generated with --generate-validation,
// over small documents: each check's valid and invalid cases are accepted
// alike by the Xerces-C parse (which validates too) and by the Expat parse
// (which has only the generated checks), the Expat parse reporting the
// check's own diagnostic at the event's position; attribute defaults reach
// the print classes alike through both.

#include <string>

#include <gtest/gtest.h>

#include "child.hxx"
#include "scratch-folder.hxx"

namespace {

const std::string bin = ZEMRO_SKEL_PRINT_BIN;
const std::string sources = ZEMRO_SKEL_PRINT_SOURCES;

std::string document(const std::string& content) {
  return "<checks xmlns='urn:checks' xmlns:o='urn:o' xmlns:x='urn:x'\n"
         "        xmlns:xsi='http://www.w3.org/2001/XMLSchema-instance'>\n"
         "  " +
         content + "\n</checks>\n";
}

struct run_result {
  child::outcome expat;
  child::outcome xerces;
};

// Both parses of the driver over one document; --noout unless printed.
run_result both(const std::string& file, bool printed) {
  const std::string driver = bin + "/skel-print-checks";
  std::vector<std::string> e{driver, "--expat"};
  std::vector<std::string> x{driver, "--schema",
                             "urn:checks=" + sources + "/checks.xsd"};
  if (!printed) {
    e.push_back("--noout");
    x.push_back("--noout");
  }
  e.push_back(file);
  x.push_back(file);
  return {child::run(driver, e), child::run(driver, x)};
}

struct check_case {
  const char* content; // inside the root, on line 3 from column 3
  const char* report;  // the Expat parse's, after "<file>:"; empty: valid
};

const check_case check_cases[] = {
    // Sequence, choice and a referenced group.
    {"<seq><a>1</a><c>2</c><d>3</d><e>4</e></seq>", ""},
    {"<seq><a>1</a><b>2</b></seq>", ""},
    {"<seq><b>2</b></seq>",
     "3:8 error: element 'b' is not allowed here: expected 'a'"},
    {"<seq><a>1</a></seq>",
     "3:16 error: element 'seq' is incomplete: expected 'b' or 'c'"},
    {"<seq><a>1</a><b>2</b><c>3</c></seq>",
     "3:24 error: element 'c' is not allowed here: expected 'e' or the end "
     "of element 'seq'"},
    // Occurrence bounds, and one past the unrolling limit.
    {"<bounds><x>1</x><x>2</x><x>3</x><y>1</y></bounds>", ""},
    // 20 y: past the unrolling limit of 16, counted.
    {"<bounds><x>1</x><x>2</x>"
     "<y>0</y><y>0</y><y>0</y><y>0</y><y>0</y>"
     "<y>0</y><y>0</y><y>0</y><y>0</y><y>0</y>"
     "<y>0</y><y>0</y><y>0</y><y>0</y><y>0</y>"
     "<y>0</y><y>0</y><y>0</y><y>0</y><y>0</y>"
     "</bounds>",
     ""},
    {"<bounds><x>1</x></bounds>",
     "3:19 error: element 'bounds' is incomplete: expected 'x'"},
    {"<bounds><x>1</x><x>2</x><x>3</x><x>4</x></bounds>",
     "3:35 error: element 'x' is not allowed here: expected 'y' or the end "
     "of element 'bounds'"},
    // All: any order, each once, the required one present.
    {"<all><q>1</q><p>2</p></all>", ""},
    {"<all><q>1</q></all>",
     "3:16 error: element 'all' is incomplete: expected 'p'"},
    {"<all><p>1</p><p>2</p></all>",
     "3:16 error: element 'p' is not allowed here: expected 'q' or the end "
     "of element 'all'"},
    // Substitution groups: members stand for the abstract head, not the
    // head itself; a blocking head takes no member.
    {"<circle size='1'/><square/><plain/>", ""},
    {"<shape/>", "3:3 error: element 'shape' is not allowed here: expected "
                 "'all', 'attrs', 'bounds', 'circle', 'closed', 'derived', "
                 "'empty', 'maybe', 14 others or the end of element 'checks'"},
    {"<dot/>", "3:3 error: element 'dot' is not allowed here: expected "
               "'all', 'attrs', 'bounds', 'circle', 'closed', 'derived', "
               "'empty', 'maybe', 14 others or the end of element 'checks'"},
    // Wildcards: ##other (skip: its content is not looked at), ##local,
    // a list, ##targetNamespace.
    {"<wild><o:a><deep/></o:a><end>e</end><l xmlns=''/><x:t/><z/></wild>", ""},
    {"<wild><end>e</end><o:z/></wild>",
     "3:21 error: element 'z' is not allowed here: expected an element of "
     "namespace 'urn:checks', an element of namespace 'urn:x', an element of "
     "namespace 'urn:y', an element of no namespace or the end of element "
     "'wild'"},
    {"<wild><a xmlns=''/><end>e</end></wild>",
     "3:9 error: element 'a' is not allowed here: expected 'end', an "
     "element of another namespace, an element of namespace 'urn:x' or an "
     "element of namespace 'urn:y'"},
    // Mixed, element-only, empty and simple content.
    {"<mixed>text <i>one</i> more</mixed>", ""},
    {"<mixed><i>1</i><j/></mixed>",
     "3:18 error: element 'j' is not allowed here: expected 'i' or the end "
     "of element 'mixed'"},
    {"<seq> <a>1</a>\n <b>2</b> </seq>", ""},
    {"<seq>text<a>1</a><b>2</b></seq>",
     "3:8 error: text is not allowed in element 'seq'"},
    {"<empty> </empty>", "3:10 error: text is not allowed in element 'empty'"},
    {"<empty><i/></empty>",
     "3:10 error: element 'i' is not allowed here: expected the end of "
     "element 'empty'"},
    {"<price>1.5<i/></price>",
     "3:13 error: element 'i' is not allowed here: expected the end of "
     "element 'price'"},
    {"<seq><a>1<i/></a><b>2</b></seq>",
     "3:12 error: element 'i' is not allowed in element 'a', whose content "
     "is text"},
    // A child of simple type has no attributes but xsi: ones.
    {"<seq><a k='1'>1</a><b>2</b></seq>",
     "3:8 error: attribute 'k' is not allowed"},
    {"<seq><a o:k='1'>1</a><b>2</b></seq>",
     "3:8 error: attribute '{urn:o}k' is not allowed"},
    {"<seq><a xsi:type='xs:string' xmlns:xs='http://www.w3.org/2001/"
     "XMLSchema'>1</a><b>2</b></seq>",
     ""},
    // Attributes: required, fixed (after the type's whitespace rule),
    // undeclared, and those an attribute wildcard takes, inherited too.
    {"<attrs id='a' version=' 1.0 ' o:other='z'/>", ""},
    {"<attrs/>", "3:11 error: missing required attribute 'id'"},
    {"<attrs id='a' version='2.0'/>",
     "3:3 error: fixed attribute 'version' must be '1.0'"},
    {"<attrs id='a' other='1'/>",
     "3:3 error: attribute 'other' is not allowed"},
    {"<attrs id='a' x:k='1' checks='1'/>",
     "3:3 error: attribute 'checks' is not allowed"},
    {"<circle size='1' color='red'/>",
     "3:3 error: attribute 'color' is not allowed"},
    {"<narrow id='a' version='1.0'/>", ""},
    {"<narrow id='a' lang='fr'/>",
     "3:3 error: attribute 'lang' is not allowed"},
    {"<narrow id='a' o:other='z'/>",
     "3:3 error: attribute '{urn:o}other' is not allowed"},
    {"<derived x:k='1'><a>1</a><f>2</f></derived>", ""},
    {"<node o:k='1'><a>1</a></node>",
     "3:3 error: attribute '{urn:o}k' is not allowed"},
    // xsi:type: a derived type's content and attributes checked as its own,
    // its prefix declared after it in the tag too; the type itself.
    {"<node xsi:type='derived' x:k='1' extra='no'><a>1</a><f>2</f></node>", ""},
    {"<node xsi:type='c:derived' xmlns:c='urn:checks'><a>1</a></node>", ""},
    {"<node xsi:type='node'><a>1</a></node><attrs xsi:type='narrow' id='a'/>",
     ""},
    {"<attrs xsi:type='c:narrow' xmlns:c='urn:checks' id='a'/>", ""},
    {"<node xsi:type='derived'><a>1</a><f>2</f><f>3</f></node>",
     "3:44 error: element 'f' is not allowed here: expected the end of "
     "element 'node'"},
    {"<node xsi:type='derived' other='1'><a>1</a></node>",
     "3:3 error: attribute 'other' is not allowed"},
    {"<node xsi:type='derived'/>",
     "3:29 error: element 'node' is incomplete: expected 'a'"},
    // A type nested in itself, named at each level.
    {"<tree><name>a</name><tree xsi:type='tree'><name>b</name><size>1</size>"
     "</tree><size>3</size></tree>",
     ""},
    {"<tree><name>a</name><tree xsi:type='seq'><name>b</name><size>1</size>"
     "</tree><size>3</size></tree>",
     "3:23 error: type 'seq' does not derive from 'tree'"},
    // A type nested in itself with another type's parser between.
    {"<outer><inner><outer xsi:type='outer'><inner/></outer></inner></outer>",
     ""},
    {"<outer><inner><outer xsi:type='nosuch'/></inner></outer>",
     "3:17 error: unknown type 'nosuch' in xsi:type"},
    {"<outer><inner><outer xsi:type='seq'/></inner></outer>",
     "3:17 error: type 'seq' does not derive from 'outer'"},
    {"<outer><inner><outer xsi:type='c:outer' xmlns:c='urn:checks'/></inner>"
     "</outer>",
     ""},
    // Built-in types and the schema's own for a simple declaration.
    {"<number xsi:type='digit'>1</number>", ""},
    {"<node xsi:type='digit'>1</node>",
     "3:3 error: type 'digit' is a simple type, but element 'node' has a "
     "complex type"},
    {"<number xsi:type='xs:short' "
     "xmlns:xs='http://www.w3.org/2001/XMLSchema'>1</number>",
     ""},
    {"<number xsi:type='xs:string' "
     "xmlns:xs='http://www.w3.org/2001/XMLSchema'>1</number>",
     "3:76 error: type 'xs:string' does not derive from 'int'"},
    // Unknown types, undeclared prefixes, types that do not derive, a
    // simple type for a complex declaration and the reverse.
    {"<node xsi:type='nosuch'><a>1</a></node>",
     "3:3 error: unknown type 'nosuch' in xsi:type"},
    {"<node xsi:type='c:derived'><a>1</a></node>",
     "3:30 error: unknown type 'c:derived' in xsi:type"},
    // A sibling's declaration is out of scope.
    {"<number xmlns:c='urn:checks'>1</number>"
     "<node xsi:type='c:derived'><a>1</a></node>",
     "3:69 error: unknown type 'c:derived' in xsi:type"},
    {"<node xsi:type='seq'><a>1</a><b>1</b></node>",
     "3:3 error: type 'seq' does not derive from 'node'"},
    {"<node xsi:type='xs:string' "
     "xmlns:xs='http://www.w3.org/2001/XMLSchema'>t</node>",
     "3:74 error: type 'xs:string' is a simple type, but element 'node' has a "
     "complex type"},
    {"<number xsi:type='node'>1</number>",
     "3:3 error: type 'node' does not derive from 'int'"},
    // Derivations blocked by the declaration and by the declared type.
    {"<sealed xsi:type='derived'><a>1</a></sealed>",
     "3:3 error: type 'derived' derives from 'node' by extension, which "
     "element 'sealed' blocks"},
    {"<strict xsi:type='narrow' id='a'/>",
     "3:3 error: type 'narrow' derives from 'attrs' by restriction, which "
     "element 'strict' blocks"},
    {"<closed xsi:type='opened'><a>1</a></closed>",
     "3:3 error: type 'opened' derives from 'closed' by extension, which "
     "element 'closed' blocks"},
    // An extension's content follows its base's.
    {"<derived><f>1</f></derived>",
     "3:12 error: element 'f' is not allowed here: expected 'a'"},
    {"<derived><a>1</a><f>1</f><f>2</f></derived>",
     "3:28 error: element 'f' is not allowed here: expected the end of "
     "element 'derived'"},
    // One parser for every level of a tree: each level keeps its state.
    {"<tree><name>a</name><tree><name>b</name><size>1</size></tree>"
     "<tree><name>c</name><size>2</size></tree><size>3</size></tree>",
     ""},
    {"<tree><name>a</name><tree><name>b</name></tree><size>2</size></tree>",
     "3:43 error: element 'tree' is incomplete: expected 'size' or 'tree'"},
    {"<tree><name>a</name><tree><name>b</name><size>1</size></tree></tree>",
     "3:64 error: element 'tree' is incomplete: expected 'size' or 'tree'"},
    // A nil element needs no content; an empty one that is not nil does.
    {"<maybe xsi:nil='true'/>", ""},
    {"<maybe/>", "3:11 error: element 'maybe' is incomplete: expected 'a'"},
    {"<maybe xsi:nil='true'> </maybe><number xsi:nil='true'/>", ""},
    {"<maybe xsi:nil='false'/>",
     "3:27 error: element 'maybe' is incomplete: expected 'a'"},
    // Nil: only where nillable (any xsi:nil), without a fixed value, with
    // neither children nor text, its value a boolean.
    {"<seq xsi:nil='false'><a>1</a><b>2</b></seq>",
     "3:3 error: element 'seq' is not nillable"},
    {"<tree><name>a</name><tree xsi:nil='true'/><size>3</size></tree>",
     "3:23 error: element 'tree' is not nillable"},
    {"<pinned xsi:nil='true'/>",
     "3:3 error: element 'pinned' has a fixed value and may not be nil"},
    {"<maybe xsi:nil='true'><a>1</a></maybe>",
     "3:25 error: element 'maybe' is nil and may have no content"},
    {"<maybe xsi:nil='true'>x</maybe>",
     "3:25 error: element 'maybe' is nil and may have no content"},
    {"<number xsi:nil='true'>5</number>",
     "3:26 error: element 'number' is nil and may have no content"},
    {"<maybe xsi:nil='maybe'/>", "3:3 error: invalid xsi:nil value 'maybe'"},
    // A value its parser refuses, at its position on the Expat parse too.
    {"<bounds><x>1</x><x>one</x></bounds>",
     "3:25 error: invalid int value 'one'"},
};

void PrintTo(const check_case& c, std::ostream* os) { *os << c.content; }

class SkelChecks : public ::testing::TestWithParam<check_case> {};

TEST_P(SkelChecks, BothParsesAgreeAndExpatReportsWhere) {
  const check_case& c = GetParam();
  test_support::scratch_folder folder("skel-checks");
  const std::string file = folder.write("doc.xml", document(c.content));
  run_result r = both(file, false);
  ASSERT_TRUE(r.expat.exited) << child::describe(r.expat);
  ASSERT_TRUE(r.xerces.exited) << child::describe(r.xerces);
  const bool valid = *c.report == '\0';
  EXPECT_EQ(r.expat.status, valid ? 0 : 1) << r.expat.err;
  EXPECT_EQ(r.xerces.status, valid ? 0 : 1) << r.xerces.err;
  EXPECT_EQ(r.expat.err, valid ? std::string() : file + ":" + c.report + "\n");
}

INSTANTIATE_TEST_SUITE_P(Documents, SkelChecks,
                         ::testing::ValuesIn(check_cases));

// An xsi:type on the root that does not derive from the root's anonymous
// type is refused in its start tag, whichever event comes first after the
// attributes, a child, text or the root's end; by both parses.
TEST(SkelChecksRootType, RootTypeRefusedInItsStartTag) {
  const char* roots[] = {
      "<checks xmlns='urn:checks' xmlns:xs='http://www.w3.org/2001/XMLSchema'"
      " xmlns:xsi='http://www.w3.org/2001/XMLSchema-instance'"
      " xsi:type='xs:boolean'><seq><a>1</a><b>2</b></seq></checks>\n",
      "<checks xmlns='urn:checks' xmlns:xs='http://www.w3.org/2001/XMLSchema'"
      " xmlns:xsi='http://www.w3.org/2001/XMLSchema-instance'"
      " xsi:type='xs:boolean'>true</checks>\n",
      "<checks xmlns='urn:checks' xmlns:xs='http://www.w3.org/2001/XMLSchema'"
      " xmlns:xsi='http://www.w3.org/2001/XMLSchema-instance'"
      " xsi:type='xs:boolean'/>\n"};
  test_support::scratch_folder folder("skel-checks");
  for (const char* root : roots) {
    const std::string file = folder.write("doc.xml", root);
    run_result r = both(file, false);
    ASSERT_TRUE(r.expat.exited) << root << child::describe(r.expat);
    EXPECT_EQ(r.expat.status, 1) << root;
    EXPECT_EQ(r.xerces.status, 1) << root << r.xerces.err;
    EXPECT_EQ(r.expat.err,
              file + ":1:1 error: type 'xs:boolean' does not derive from the "
                     "anonymous type of element 'checks'\n")
        << root;
  }
}

// xsi:nil takes what xs:boolean takes, 1 and whitespace around it too,
// which Xerces-C 3.2 refuses: the Expat parse alone.
TEST(SkelChecksNil, BooleanValuesOfXsiNilAcceptedThroughExpat) {
  test_support::scratch_folder folder("skel-checks");
  const std::string file = folder.write(
      "doc.xml", document("<maybe xsi:nil='1'/><maybe xsi:nil=' true\n'/>"
                          "<seq xsi:nil='0'><a>1</a><b>2</b></seq>"));
  child::outcome r =
      child::run(bin + "/skel-print-checks",
                 {bin + "/skel-print-checks", "--expat", "--noout", file});
  ASSERT_TRUE(r.exited) << child::describe(r);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, file + ":4:4 error: element 'seq' is not nillable\n");
}

// Defaults: absent attributes with a default or a fixed value reach the
// callbacks with it through the Expat parse as through the Xerces-C one,
// where the XML library supplies them; given ones are not repeated.
TEST(SkelChecksDefaults, AbsentAttributesPrintTheSameThroughBothParses) {
  test_support::scratch_folder folder("skel-checks");
  const std::string file = folder.write(
      "doc.xml", document("<attrs id='a'/><attrs id='b' lang='fr'/>"
                          "<price>1.5</price><price currency='USD'>2</price>"
                          "<derived><a>1</a></derived><narrow id='c'/>"));
  run_result r = both(file, true);
  EXPECT_EQ(r.expat.status, 0) << r.expat.err;
  EXPECT_EQ(r.xerces.status, 0) << r.xerces.err;
  EXPECT_EQ(r.expat.out, r.xerces.out);
  EXPECT_EQ(r.expat.out, "checks\n"
                         "  attrs\n"
                         "    @id: a\n"
                         "    @version: 1.0\n"
                         "    @lang: en\n"
                         "  attrs\n"
                         "    @id: b\n"
                         "    @lang: fr\n"
                         "    @version: 1.0\n"
                         "  price\n"
                         "    @currency: EUR\n"
                         "    #value: 1.5\n"
                         "  price\n"
                         "    @currency: USD\n"
                         "    #value: 2\n"
                         "  derived\n"
                         "    @extra: yes\n"
                         "    @kind: leaf\n"
                         "    a: 1\n"
                         "  narrow\n"
                         "    @id: c\n"
                         "    @version: 1.0\n");
}

} // namespace
