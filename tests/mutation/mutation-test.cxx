// The mutator on a small fixture: each kind of mutation changes the
// document as its description says, the ones the schemas certainly reject
// are rejected by the XML library, and the choice is the seed's alone.

#include <fstream>
#include <iterator>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document-tree.hxx"
#include "mutator.hxx"
#include "schema-set.hxx"
#include "xerces-validators.hxx"

namespace {

using namespace zemro_mutation;

// The macro is expected from the build and has to name the folder that holds shop.xsd and
// shop.xml.
const std::string fixtures = ZEMRO_MUTATION_FIXTURES;

// Reads in binary, so the text is compared byte for byte with what the writer gives. A file that
// cannot be opened yields an empty string, not an error of its own.
std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)),
                     std::istreambuf_iterator<char>());
}

// The shop schema and its document, loaded once.
struct shop {
  // Members are initialised in the order they are declared: text needs id, and doc needs schemas,
  // text and id, so moving a field up or down can read one that is not built yet.
  schema_set schemas{{{{"urn:example:shop", fixtures + "/shop.xsd"}}, {}}};
  std::string id = fixtures + "/shop.xml";
  std::string text = read_file(id);
  document doc = read_document(schemas, text, id);
};

// The local static is built at the first call, inside a running test, and then shared. Tests must
// leave it as it is; applied() and make_mutant() change copies, which is what makes the sharing
// work.
shop& fixture() {
  static shop s;
  return s;
}

TEST(MutationDocument, WrittenAsReadWithoutTheSchemasDefaults) {
  // The fixture is written as the writer writes; the address's currency,
  // which its default gives, stays out.
  shop& s = fixture();
  // The other tests rest on this round trip: they edit s.text as a string and compare it with what
  // write_document gives for a mutated tree.
  EXPECT_EQ(write_document(s.doc), s.text);
  EXPECT_EQ(s.text.find("currency"), std::string::npos);
  // Mutations are derived from the schema model and from the declarations attached to the nodes,
  // so a document read without them would offer few or none.
  ASSERT_NE(s.doc.model, nullptr);
  EXPECT_NE(s.doc.root.decl, nullptr);
}

TEST(MutationDocument, InvalidDocumentRefused) {
  shop& s = fixture();
  // The root is declared and the text is well-formed, so what is refused here is the missing
  // content.
  EXPECT_THROW(read_document(s.schemas, "<shop xmlns=\"urn:example:shop\"/>",
                             "empty-shop.xml"),
               std::runtime_error);
}

// One expected mutation. The description finds it among all mutations of its kind and has to match
// to the letter; replacing from by to in the fixture's text gives the whole expected mutant.
struct kind_case {
  mutation_kind kind;
  const char* description;
  const char* from; // in the written fixture, once
  const char* to;
  bool must_invalid;
};

// The values follow from the fixture: maxInclusive 99 gives 100, minInclusive 1 gives 0, and 'pen'
// padded to nine characters is one over maxLength 8. Generated prefixes count up from zm0 in the
// order they are declared, so the unknown xsi:type has zm0 for the type's namespace and zm1 for
// xsi.
const kind_case kind_cases[] = {
    {mutation_kind::drop_element,
     "dropped element 'count' at /shop/item[2]/count[1]", "<count>1</count>",
     "", false},
    {mutation_kind::repeat_element,
     "repeated element 'name' at /shop/item[1]/name[1]", "<name>pen</name>",
     "<name>pen</name><name>pen</name>", false},
    {mutation_kind::swap_elements,
     "swapped element 'name' at /shop/item[2]/name[1] with its next sibling "
     "'count'",
     "<name>ink</name><count>1</count>", "<count>1</count><name>ink</name>",
     false},
    {mutation_kind::rename_declared,
     "renamed element 'colour' at /shop/item[1]/colour[1] to declared "
     "'{urn:example:shop}note'",
     "<colour>red</colour>", "<note>red</note>", false},
    {mutation_kind::rename_undeclared,
     "renamed element 'street' at /shop/address[1]/street[1] to undeclared "
     "'zemro-undeclared'",
     "<street>Main</street>", "<zemro-undeclared>Main</zemro-undeclared>",
     true},
    {mutation_kind::move_namespace,
     "moved element 'empty' at /shop/empty[1] into namespace "
     "'urn:zemro:mutant'",
     "<empty/>", "<zm0:empty xmlns:zm0=\"urn:zemro:mutant\"/>", true},
    {mutation_kind::drop_attribute,
     "dropped required attribute 'code' of /shop/item[2]",
     "<item code=\"INK\">", "<item>", true},
    {mutation_kind::drop_attribute,
     "dropped attribute 'added' of /shop/item[1]", " added=\"2024-05-01\"", "",
     false},
    {mutation_kind::add_declared_attribute,
     "added attribute 'zip', declared elsewhere, to /shop/item[2]",
     "<item code=\"INK\">", R"(<item code="INK" zip="zemro">)", true},
    {mutation_kind::add_undeclared_attribute,
     "added undeclared attribute 'zemro-undeclared' to /shop/empty[1]",
     "<empty/>", "<empty zemro-undeclared=\"zemro\"/>", true},
    {mutation_kind::change_attribute,
     "changed attribute 'added' of /shop/item[1] to '2024-13-01' (a bad "
     "date: month 13)",
     "added=\"2024-05-01\"", "added=\"2024-13-01\"", true},
    {mutation_kind::change_attribute,
     "changed attribute 'code' of /shop/item[1] to '!' (matches no pattern)",
     "code=\"PEN\"", "code=\"!\"", true},
    {mutation_kind::break_value,
     "changed the value of element 'count' at /shop/item[1]/count[1] to "
     "'twelve' (not a number)",
     "<count>3</count>", "<count>twelve</count>", true},
    {mutation_kind::break_value,
     "changed the value of element 'count' at /shop/item[1]/count[1] to "
     "'100' (one past maxInclusive 99)",
     "<count>3</count>", "<count>100</count>", true},
    {mutation_kind::break_value,
     "changed the value of element 'count' at /shop/item[1]/count[1] to '0' "
     "(one past minInclusive 1)",
     "<count>3</count>", "<count>0</count>", true},
    {mutation_kind::break_value,
     "changed the value of element 'name' at /shop/item[1]/name[1] to "
     "'penxxxxxx' (one too long for maxLength 8)",
     "<name>pen</name>", "<name>penxxxxxx</name>", true},
    {mutation_kind::break_value,
     "changed the value of element 'colour' at /shop/item[1]/colour[1] to "
     "'red-unlisted' (not in the enumeration)",
     "<colour>red</colour>", "<colour>red-unlisted</colour>", true},
    {mutation_kind::add_text,
     "added text 'zemro' to element 'address' at /shop/address[1], whose "
     "element-only content allows none",
     "<address zip=\"1000\">", "<address zip=\"1000\">zemro", true},
    {mutation_kind::add_text,
     "added text 'zemro' to element 'empty' at /shop/empty[1], whose empty "
     "content allows none",
     "<empty/>", "<empty>zemro</empty>", true},
    {mutation_kind::wrong_xsi_type,
     "gave element 'item' at /shop/item[2] xsi:type "
     "'{urn:example:shop}address', which does not derive from its declared "
     "type",
     "<item code=\"INK\">",
     "<item code=\"INK\" "
     "xmlns:zm0=\"http://www.w3.org/2001/XMLSchema-instance\" "
     "zm0:type=\"address\">",
     true},
    {mutation_kind::unknown_xsi_type,
     "gave element 'item' at /shop/item[2] the unknown xsi:type "
     "'{urn:zemro:mutant}NoSuchType'",
     "<item code=\"INK\">",
     "<item code=\"INK\" xmlns:zm0=\"urn:zemro:mutant\" "
     "xmlns:zm1=\"http://www.w3.org/2001/XMLSchema-instance\" "
     "zm1:type=\"zm0:NoSuchType\">",
     true},
    {mutation_kind::nil_not_nillable,
     "set xsi:nil on non-nillable element 'name' at /shop/item[2]/name[1]",
     "<name>ink</name>",
     "<name xmlns:zm0=\"http://www.w3.org/2001/XMLSchema-instance\" "
     "zm0:nil=\"true\">ink</name>",
     true},
};

// GoogleTest finds this by its name and argument types and prints the description for a failing
// case instead of the struct's bytes.
void PrintTo(const kind_case& c, std::ostream* os) { *os << c.description; }

class MutationKinds : public ::testing::TestWithParam<kind_case> {};

TEST_P(MutationKinds, MutantDiffersAsDescribed) {
  const kind_case& c = GetParam();
  shop& s = fixture();
  // found points into this vector, so the vector has to live until the end of the test.
  std::vector<mutation> all = mutations_of(s.doc, c.kind);
  const mutation* found = nullptr;
  for (const mutation& m : all)
    if (m.description == c.description)
      found = &m;
  ASSERT_NE(found, nullptr) << "no mutation described as: " << c.description;
  // The claim itself is tested too: a mutation wrongly marked certain would report false
  // disagreements, and one wrongly unmarked would weaken the check below.
  EXPECT_EQ(found->must_invalid, c.must_invalid);

  std::string expected = s.text;
  // The second search, from one past the first hit, proves that from occurs once; otherwise the
  // replacement could edit another place than the mutation does.
  std::size_t at = expected.find(c.from);
  ASSERT_NE(at, std::string::npos);
  ASSERT_EQ(expected.find(c.from, at + 1), std::string::npos) << c.from;
  expected.replace(at, std::string(c.from).size(), c.to);
  std::string mutated = write_document(applied(s.doc, *found));
  EXPECT_EQ(mutated, expected);

  // A mutation that is not marked certain may still give a valid or an invalid document, so
  // nothing is asserted about its verdict.
  if (c.must_invalid) {
    EXPECT_FALSE(sax_verdict(s.schemas, mutated, s.id).accepted) << mutated;
  }
}

INSTANTIATE_TEST_SUITE_P(Fixture, MutationKinds,
                         ::testing::ValuesIn(kind_cases),
                         [](const ::testing::TestParamInfo<kind_case>& i) {
                           // Test names may hold only letters, digits and underscores, which the
                           // kind names keep to. The index is needed because kinds recur:
                           // break_value alone has five rows.
                           return std::string(kind_name(i.param.kind)) + "_" +
                                  std::to_string(i.index);
                         });

TEST(MutationKinds, EveryKindAppliesAndEveryCertainMutantIsRejected) {
  shop& s = fixture();
  // The cast relies on the enumerators running from 0 to mutation_kinds - 1 without gaps. A new
  // kind also needs a place in the fixture where it applies, or the check for an empty list fails.
  for (std::size_t k = 0; k < mutation_kinds; ++k) {
    auto kind = static_cast<mutation_kind>(k);
    std::vector<mutation> all = mutations_of(s.doc, kind);
    EXPECT_FALSE(all.empty()) << kind_name(kind);
    for (const mutation& m : all) {
      std::string mutated = write_document(applied(s.doc, m));
      // A mutation that leaves the text as it was would compare the validators on the original
      // document and prove nothing.
      EXPECT_NE(mutated, s.text) << m.description;
      if (m.must_invalid) {
        EXPECT_FALSE(sax_verdict(s.schemas, mutated, s.id).accepted)
            << m.description << "\n"
            << mutated;
      }
    }
  }
}

TEST(MutationChoice, DeterministicForASeed) {
  shop& s = fixture();
  // Two runs with seed 7 must agree in steps and text; the run with seed 8 must differ in at least
  // one mutant's steps.
  std::vector<mutant> a = make_mutants(s.doc, 7, 25);
  std::vector<mutant> b = make_mutants(s.doc, 7, 25);
  std::vector<mutant> c = make_mutants(s.doc, 8, 25);
  ASSERT_EQ(a.size(), 25U);
  std::set<std::string> kinds;
  bool differs = false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    ASSERT_EQ(a[i].steps.size(), 1U);
    EXPECT_EQ(a[i].steps, b[i].steps);
    EXPECT_EQ(a[i].text, b[i].text);
    differs = differs || a[i].steps != c[i].steps;
    // The first word of the description stands in for the kind. Some kinds share one, such as
    // 'dropped' for elements and attributes, so the set can count too few kinds but not too many.
    kinds.insert(a[i].steps[0].substr(0, a[i].steps[0].find(' ')));
  }
  EXPECT_TRUE(differs);
  // Kinds are chosen first, so a few mutants already mix them.
  EXPECT_GE(kinds.size(), 5U);
}

TEST(MutationChoice, StepsInARow) {
  shop& s = fixture();
  seeded_chooser c(3);
  mutant m = make_mutant(s.doc, c, 4);
  // make_mutant stops early when no mutation is left to choose, so this also checks that four
  // could be found one after another.
  ASSERT_EQ(m.steps.size(), 4U);
  // With more than one step no claim is made, since a later step can undo what an earlier one
  // broke.
  EXPECT_FALSE(m.must_invalid);
  EXPECT_NE(m.text, s.text);
  // A mutant is well-formed, whatever the steps did.
  verdict v = sax_verdict(s.schemas, m.text, s.id);
  // The mutant may be accepted or rejected on its content; only a message about well-formedness
  // counts as a failure.
  EXPECT_EQ(v.message.find("well-formed"), std::string::npos) << v.message;
}

} // namespace
