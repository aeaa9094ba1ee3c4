// The object model (--generate-tree): the cases' documents read into
// objects through both bindings, the objects' contents, and repeated
// children taken one by one while the parse streams.
#include <cstddef>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <cxx/parser/expat/document.hxx>
#include <cxx/parser/xerces/document.hxx>

#include "tree/derivation/derivation-tree.hxx"
#include "tree/enumerations/enumerations-tree.hxx"
#include "tree/groups/groups-tree.hxx"
#include "tree/mixed/mixed-tree.hxx"
#include "tree/nil/nil-tree.hxx"
#include "tree/order/order-tree.hxx"
#include "tree/recursion/recursion-tree.hxx"
#include "tree/simple-content/simple-content-tree.hxx"
#include "tree/tree-names/tree-names-tree.hxx"
#include "tree/tree/tree-tree.hxx"

namespace {

using zemro::cxx::parser::expat::document;

std::string cases(const std::string& name) {
  return std::string(ZEMRO_SKEL_CASES) + "/" + name;
}

// Expat does not validate: what the objects hold is what the document
// says, as the validating binding reads it.
template <typename T, typename Read, typename ReadExpat>
T read_both(const std::string& file, Read read, ReadExpat read_expat) {
  T validated = read(cases(file).c_str());
  T parsed = read_expat(cases(file).c_str());
  EXPECT_EQ(validated, parsed) << file;
  return validated;
}

TEST(Tree, RepeatedOptionalAndChoice) {
  auto o = read_both<tree_groups::tree::order>(
      "groups.xml", [](const char* f) { return tree_groups::read_order(f); },
      [](const char* f) { return tree_groups::read_order<document>(f); });
  EXPECT_EQ(o.id, 7);
  // A repeated choice's branches, each a vector.
  EXPECT_EQ(o.item, (std::vector<std::string>{"pen", "ink"}));
  EXPECT_EQ(o.gift, (std::vector<std::string>{"book", "cup"}));
  EXPECT_EQ(o.wrap, (std::vector<std::string>{"red"}));
  ASSERT_TRUE(o.flags.rush.has_value());
  EXPECT_FALSE(*o.flags.rush);
  EXPECT_TRUE(o.flags.fragile);
  EXPECT_EQ(o.note, (std::vector<std::string>{"one", "two"}));
}

TEST(Tree, ExtensionsHoldTheirBasesMembers) {
  auto d = read_both<tree_derivation::tree::drawing_type>(
      "derivation.xml",
      [](const char* f) { return tree_derivation::read_drawing(f); },
      [](const char* f) { return tree_derivation::read_drawing<document>(f); });
  const tree_derivation::tree::shape& base = d.ring;
  EXPECT_EQ(base.id, "r1");
  EXPECT_EQ(base.name, "washer");
  EXPECT_EQ(d.ring.filled, false);
  EXPECT_EQ(d.ring.radius, 2.5);
  EXPECT_EQ(d.ring.inner, 1.0);
  EXPECT_EQ(d.dot.name, "point");
  EXPECT_EQ(d.dot.filled, true);
}

TEST(Tree, SimpleContentAndMixedText) {
  auto p = read_both<tree_simple_content::tree::prices_type>(
      "simple-content.xml",
      [](const char* f) { return tree_simple_content::read_prices(f); },
      [](const char* f) {
        return tree_simple_content::read_prices<document>(f);
      });
  EXPECT_EQ(p.net.value.to_string(), "10.5");
  EXPECT_EQ(p.net.currency, "EUR");
  EXPECT_EQ(p.gross.value.to_string(), "12.6");
  EXPECT_EQ(p.gross.rate, 20);

  auto m = read_both<tree_mixed::tree::para_type>(
      "mixed.xml", [](const char* f) { return tree_mixed::read_para(f); },
      [](const char* f) { return tree_mixed::read_para<document>(f); });
  EXPECT_EQ(m.em, (std::vector<std::string>{"hi"}));
  EXPECT_EQ(m.text, "Say  now");
}

TEST(Tree, EnumerationsAndLists) {
  using namespace tree_enumerations;
  auto p = read_both<tree::paint_type>(
      "enumerations.xml", [](const char* f) { return read_paint(f); },
      [](const char* f) { return read_paint<document>(f); });
  EXPECT_EQ(p.shade, shade::Dark);
  EXPECT_EQ(p.finish, finish_type::matt);
  EXPECT_EQ(p.level, level::x10);
  EXPECT_EQ(p.counts, (std::vector<int>{3, -1, 4}));
  EXPECT_EQ(p.tone, tone_type::cold);
  ASSERT_TRUE(p.shades.has_value());
  EXPECT_EQ(p.shades->size(), 7u);
  ASSERT_TRUE(p.tag.has_value());
  EXPECT_EQ(p.tag->levels,
            (std::vector<level>{level::x1, level::x10, level::x1}));
  ASSERT_TRUE(p.swatch.has_value());
  EXPECT_EQ(p.swatch->shade, shade::class_);
}

TEST(Tree, RecursionNestsObjects) {
  auto c = read_both<tree_recursion::tree::category>(
      "recursion.xml",
      [](const char* f) { return tree_recursion::read_category(f); },
      [](const char* f) { return tree_recursion::read_category<document>(f); });
  EXPECT_EQ(c.label, "all");
  ASSERT_EQ(c.category1.size(), 2u);
  ASSERT_EQ(c.category1[0].category1.size(), 1u);
  EXPECT_EQ(c.category1[0].category1[0].label, "novels");
  ASSERT_TRUE(c.category1[1].list.has_value());
  const auto& items = c.category1[1].list->item;
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].text, "saw");
  ASSERT_TRUE(items[1].list.has_value());
  EXPECT_EQ(items[1].list->item.at(0).text, "bit");
}

TEST(Tree, OneBranchOfAChoiceAndASelfHeldChild) {
  auto p = read_both<tree_tree::tree::pick_type>(
      "tree.xml", [](const char* f) { return tree_tree::read_pick(f); },
      [](const char* f) { return tree_tree::read_pick<document>(f); });
  EXPECT_FALSE(p.number.has_value());
  EXPECT_EQ(p.word, "hi");
  EXPECT_EQ(p.class_, "big");
  EXPECT_EQ(p.size, 3);
  // An optional child of its own type: a vector of at most one; the nil
  // one at the end of the chain is none.
  const tree_tree::tree::node* n = &p.chain;
  std::string labels;
  for (; !n->next.empty(); n = &n->next.front())
    labels += n->label;
  EXPECT_EQ(labels + n->label, "abc");
  // An empty type's objects are all equal.
  ASSERT_TRUE(p.flag.has_value());
  EXPECT_EQ(*p.flag, tree_tree::tree::mark());
}

TEST(Tree, NilChildrenHoldNoValueInTheirPlace) {
  auto r = read_both<tree_nil::tree::readings_type>(
      "nil.xml", [](const char* f) { return tree_nil::read_readings(f); },
      [](const char* f) { return tree_nil::read_readings<document>(f); });
  EXPECT_EQ(r.count, (std::vector<std::optional<int>>{std::nullopt, 7,
                                                      std::nullopt, 8}));
  EXPECT_EQ(r.note, (std::vector<std::optional<std::string>>{
                        std::nullopt, std::string(), "text"}));
  ASSERT_EQ(r.where.size(), 2u);
  EXPECT_FALSE(r.where[0].has_value());
  ASSERT_TRUE(r.where[1].has_value());
  EXPECT_EQ(r.where[1]->label, "here");
  EXPECT_EQ(r.where[1]->x, 3);
  EXPECT_EQ(r.plain, 5);
}

// The namespace, the read function and the setter take numbers clear of
// the schema's names.
TEST(Tree, NamesKeepClearOfTheSchemas) {
  tree_tree_names::forest_reader<document> r;
  std::vector<std::string> leaves;
  r.tree().on_leaf1([&](std::string&& l) { leaves.push_back(l); });
  std::istringstream in("<forest><tree><on_leaf>a</on_leaf><leaf>b</leaf>"
                        "<leaf>c</leaf></tree></forest>");
  tree_tree_names::tree1::forest_type f = r.parse(in);
  ASSERT_EQ(f.tree.size(), 1u);
  EXPECT_EQ(f.tree[0].on_leaf, "a");
  EXPECT_TRUE(f.tree[0].leaf.empty());
  EXPECT_EQ(leaves, (std::vector<std::string>{"b", "c"}));
}

TEST(Tree, ObjectsAreValues) {
  auto c = tree_recursion::read_category(cases("recursion.xml").c_str());
  auto copy = c;
  EXPECT_EQ(copy, c);
  copy.category1[1].list->item[1].list->item[0].text = "nail";
  EXPECT_NE(copy, c);
  EXPECT_EQ(c.category1[1].list->item[1].list->item[0].text, "bit");
}

const char* const order_head =
    "<order xmlns='urn:example:shop' id='o1' date='2026-12-24'"
    " xmlns:xsi='http://www.w3.org/2001/XMLSchema-instance'"
    " xsi:schemaLocation='urn:example:shop " ZEMRO_SHOP_SCHEMA "'>"
    "<customer><name>Bo</name></customer>";

// An order of n items, item i with sku s<i>.
std::string order_of(std::size_t n) {
  std::ostringstream o;
  o << order_head;
  for (std::size_t i = 0; i < n; ++i)
    o << "<item><sku>s" << i << "</sku><qty>" << i + 1
      << "</qty><price>1.5</price></item>";
  o << "</order>";
  return o.str();
}

template <template <typename, typename> class D>
void stream_items(std::size_t n) {
  tree_shop::order_reader<D> r;
  std::size_t seen = 0;
  bool in_order = true;
  r.order_type().on_item([&](tree_shop::tree::item_type&& i) {
    in_order = in_order && i.sku == "s" + std::to_string(seen) &&
               i.qty == static_cast<long long>(seen) + 1;
    ++seen;
  });
  std::istringstream in(order_of(n));
  tree_shop::tree::order_type o = r.parse(in);
  EXPECT_EQ(seen, n);
  EXPECT_TRUE(in_order);
  EXPECT_TRUE(o.item.empty()); // the parent keeps none
  EXPECT_EQ(o.customer.name, "Bo");
  EXPECT_EQ(o.id, "o1");
}

TEST(TreeStream, EachItemSeenOnceTheParentKeepsNone) {
  stream_items<zemro::cxx::parser::xerces::document>(20000);
  stream_items<document>(20000);
}

TEST(TreeStream, WithoutACallbackTheParentKeepsThem) {
  std::istringstream in(order_of(3));
  auto o = tree_shop::read_order(in);
  ASSERT_EQ(o.item.size(), 3u);
  EXPECT_EQ(o.item[2].sku, "s2");
  EXPECT_EQ(o.item[2].price.to_string(), "1.5");
  EXPECT_FALSE(o.item[2].note.has_value());
}

TEST(TreeErrors, AnInvalidDocumentFailsAsTheSkeletonsDo) {
  // No item: the Xerces-C binding validates, so no object comes back.
  std::istringstream in(std::string(order_head) + "</order>");
  try {
    tree_shop::read_order(in, "no-items.xml");
    FAIL() << "no error";
  } catch (const zemro::cxx::parser::exception<char>& e) {
    std::ostringstream m;
    m << e;
    EXPECT_NE(m.str().find("no-items.xml:1:"), std::string::npos) << m.str();
    EXPECT_NE(m.str().find("missing elements"), std::string::npos) << m.str();
  }
}

} // namespace
