// The example programs of docs/examples run over their documents: what
// they print, and how they fail, is what the docs show.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "child.hxx"

namespace {

struct example_run {
  const char* name;
  const char* program;
  const char* folder; // the working folder
  std::vector<std::string> args;
  int status;
  const char* out;
  std::string err;
};

class Examples : public testing::TestWithParam<example_run> {};

TEST_P(Examples, PrintWhatTheDocsShow) {
  const example_run& e = GetParam();
  child::options opt;
  opt.cwd = e.folder;
  std::vector<std::string> args{e.program};
  args.insert(args.end(), e.args.begin(), e.args.end());
  child::outcome r = child::run(e.program, args, opt);
  ASSERT_TRUE(r.exited) << child::describe(r);
  EXPECT_EQ(r.status, e.status) << r.err;
  EXPECT_EQ(r.out, e.out);
  EXPECT_EQ(r.err, e.err);
}

const char* const order_folder = ZEMRO_EXAMPLES "/order";
const char* const fixtures = ZEMRO_EXAMPLE_FIXTURES;

const example_run runs[] = {
    {"order",
     ZEMRO_EXAMPLE_ORDER,
     order_folder,
     {"order.xml"},
     0,
     "order o-1042, 2026-12-24, Ada Lovelace\n"
     "3 items, total 68.4, dearest teapot at 39.9\n",
     ""},
    // Not valid: the schema asks for at least one item.
    {"order_without_items",
     ZEMRO_EXAMPLE_ORDER,
     fixtures,
     {"order-no-items.xml"},
     1,
     "order o-7, 2026-12-24, Bo\n",
     std::string(fixtures) +
         "/order-no-items.xml:7:9 error: missing elements in content model "
         "'(customer,item+,coupon?)'\n"},
    // Decimal arithmetic keeps a fraction of a cent, and amounts beyond any
    // integer type, on callbacks as on objects.
    {"order_with_a_fraction_of_a_cent",
     ZEMRO_EXAMPLE_ORDER,
     fixtures,
     {"order-fraction-of-a-cent.xml"},
     0,
     "order o-8, 2026-12-24, Bo\n"
     "1 items, total 0.125, dearest saffron at 0.125\n",
     ""},
    {"order_with_a_huge_quantity",
     ZEMRO_EXAMPLE_ORDER,
     fixtures,
     {"order-huge-quantity.xml"},
     0,
     "order o-9, 2026-12-24, Bo\n"
     "2 items, total 9223464270575144354759.57, dearest grain at "
     "9223464270575144354758.07\n",
     ""},
    // On the object model: the same lines with the amounts as decimals in
    // their canonical form, and nothing printed before a failure, since the
    // whole order is read first.
    {"order_tree",
     ZEMRO_EXAMPLE_ORDER_TREE,
     order_folder,
     {"order.xml"},
     0,
     "order o-1042, 2026-12-24, Ada Lovelace\n"
     "3 items, total 68.4, dearest teapot at 39.9\n",
     ""},
    {"order_tree_without_items",
     ZEMRO_EXAMPLE_ORDER_TREE,
     fixtures,
     {"order-no-items.xml"},
     1,
     "",
     std::string(fixtures) +
         "/order-no-items.xml:7:9 error: missing elements in content model "
         "'(customer,item+,coupon?)'\n"},
    // Decimal arithmetic keeps the fraction of a cent, and amounts beyond
    // any integer type.
    {"order_tree_with_a_fraction_of_a_cent",
     ZEMRO_EXAMPLE_ORDER_TREE,
     fixtures,
     {"order-fraction-of-a-cent.xml"},
     0,
     "order o-8, 2026-12-24, Bo\n"
     "1 items, total 0.125, dearest saffron at 0.125\n",
     ""},
    {"order_tree_with_a_huge_quantity",
     ZEMRO_EXAMPLE_ORDER_TREE,
     fixtures,
     {"order-huge-quantity.xml"},
     0,
     "order o-9, 2026-12-24, Bo\n"
     "2 items, total 9223464270575144354759.57, dearest grain at "
     "9223464270575144354758.07\n",
     ""},
};

std::string run_name(const testing::TestParamInfo<example_run>& i) {
  return i.param.name;
}

INSTANTIATE_TEST_SUITE_P(Documents, Examples, testing::ValuesIn(runs),
                         run_name);

#ifdef ZEMRO_EXAMPLE_SAML
// What both listings print for every role, a first endpoint in a list
// before the role's own kind, two roles in one entity and a group within
// the group.
const char* const every_role =
    "https://idp.example.org/idp IdP https://idp.example.org/artifact\n"
    "https://authority.example.org AuthnAuthority "
    "https://authority.example.org/authn PDP "
    "https://authority.example.org/authz\n"
    "https://sp.example.org/sp SP https://sp.example.org/slo\n"
    "https://aa.example.org/aa AttributeAuthority "
    "https://aa.example.org/query\n";

// Run in the folder of the catalog the build wrote, as the docs show.
const example_run saml_runs[] = {
    {"saml_metadata",
     ZEMRO_EXAMPLE_SAML,
     ZEMRO_EXAMPLE_SAML_FOLDER,
     {ZEMRO_EXAMPLES "/saml-metadata/metadata.xml"},
     0,
     "https://idp.example.org/idp IdP https://idp.example.org/slo\n"
     "https://sp.example.org/sp SP https://sp.example.org/acs\n"
     "https://aa.example.org/aa AttributeAuthority "
     "https://aa.example.org/query\n",
     ""},
    // Not valid: an entity has at least one role.
    {"saml_metadata_without_a_role",
     ZEMRO_EXAMPLE_SAML,
     ZEMRO_EXAMPLE_SAML_FOLDER,
     {std::string(fixtures) + "/metadata-no-role.xml"},
     1,
     "https://idp.example.org/idp",
     std::string(fixtures) +
         "/metadata-no-role.xml:3:64 error: element 'EntityDescriptor' is "
         "not allowed for content model '(Signature?,Extensions?,"
         "(RoleDescriptor|IDPSSODescriptor|SPSSODescriptor|"
         "AuthnAuthorityDescriptor|AttributeAuthorityDescriptor|"
         "PDPDescriptor|AffiliationDescriptor),Organization?,ContactPerson*,"
         "AdditionalMetadataLocation*)'\n"},
    {"saml_metadata_every_role",
     ZEMRO_EXAMPLE_SAML,
     ZEMRO_EXAMPLE_SAML_FOLDER,
     {std::string(fixtures) + "/metadata-every-role.xml"},
     0,
     every_role,
     ""},
    // On the object model: the same lines, and nothing before a failure.
    {"saml_metadata_tree",
     ZEMRO_EXAMPLE_SAML_TREE,
     ZEMRO_EXAMPLE_SAML_FOLDER,
     {ZEMRO_EXAMPLES "/saml-metadata/metadata.xml"},
     0,
     "https://idp.example.org/idp IdP https://idp.example.org/slo\n"
     "https://sp.example.org/sp SP https://sp.example.org/acs\n"
     "https://aa.example.org/aa AttributeAuthority "
     "https://aa.example.org/query\n",
     ""},
    {"saml_metadata_tree_every_role",
     ZEMRO_EXAMPLE_SAML_TREE,
     ZEMRO_EXAMPLE_SAML_FOLDER,
     {std::string(fixtures) + "/metadata-every-role.xml"},
     0,
     every_role,
     ""},
    {"saml_metadata_tree_without_a_role",
     ZEMRO_EXAMPLE_SAML_TREE,
     ZEMRO_EXAMPLE_SAML_FOLDER,
     {std::string(fixtures) + "/metadata-no-role.xml"},
     1,
     "",
     std::string(fixtures) +
         "/metadata-no-role.xml:3:64 error: element 'EntityDescriptor' is "
         "not allowed for content model '(Signature?,Extensions?,"
         "(RoleDescriptor|IDPSSODescriptor|SPSSODescriptor|"
         "AuthnAuthorityDescriptor|AttributeAuthorityDescriptor|"
         "PDPDescriptor|AffiliationDescriptor),Organization?,ContactPerson*,"
         "AdditionalMetadataLocation*)'\n"},
};

INSTANTIATE_TEST_SUITE_P(Saml, Examples, testing::ValuesIn(saml_runs),
                         run_name);
#endif

} // namespace
