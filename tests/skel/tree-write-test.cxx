// The object model's writers (--generate-tree): the cases' documents read,
// written and read back through both bindings to equal objects; what the
// written documents declare; a document written a piece at a time in
// constant memory; and what the writers refuse, with and without the
// checks of --generate-validation.
#include <cmath>
#include <cstddef>
#include <limits>
#include <sstream>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include <cxx/parser/expat/document.hxx>
#include <cxx/parser/xerces/document.hxx>
#include <cxx/serializer/writer.hxx>

#include "heap-count.hxx"
#include "tree-write.hxx"
#include "tree/derivation/derivation-tree.hxx"
#include "tree/enumerations/enumerations-tree.hxx"
#include "tree/groups/groups-tree.hxx"
#include "tree/mixed/mixed-tree.hxx"
#include "tree/namespaces/namespaces-tree.hxx"
#include "tree/nil/nil-tree.hxx"
#include "tree/order/order-tree.hxx"
#include "tree/recursion/recursion-tree.hxx"
#include "tree/simple-content/simple-content-tree.hxx"
#include "tree/tree-names/tree-names-tree.hxx"
#include "tree/tree/tree-tree.hxx"
#include "tree/values/values-tree.hxx"

namespace {

using namespace tree_write_test;

TEST(TreeWrite, EveryCaseRoundTripsThroughBothBindings) {
  const char* cases = ZEMRO_SKEL_CASES;
  ROUND_TRIP(tree_groups, order, cases, "groups.xml", "", "groups.xsd");
  ROUND_TRIP(tree_derivation, drawing, cases, "derivation.xml", "",
             "derivation.xsd");
  ROUND_TRIP(tree_mixed, para, cases, "mixed.xml", "", "mixed.xsd");
  ROUND_TRIP(tree_simple_content, prices, cases, "simple-content.xml", "",
             "simple-content.xsd");
  ROUND_TRIP(tree_recursion, category, cases, "recursion.xml", "",
             "recursion.xsd");
  ROUND_TRIP(tree_tree, pick, cases, "tree.xml", "", "tree.xsd");
  ROUND_TRIP(tree_nil, readings, cases, "nil.xml", "", "nil.xsd");
  ROUND_TRIP(tree_nil, spot, cases, "nil-spot.xml", "", "nil.xsd");
  ROUND_TRIP(tree_enumerations, paint, cases, "enumerations.xml", "",
             "enumerations.xsd");
  ROUND_TRIP(tree_shop2024, doc, cases, "namespaces.xml",
             "http://example.com/shop/2024", "namespaces.xsd");
  ROUND_TRIP(tree_shop, order, ZEMRO_SHOP_DIR, "order.xml", "urn:example:shop",
             "order.xsd");
}

TEST(TreeWrite, ValuesOfEveryFamilyRoundTrip) {
  const std::string text = VALUES_ROUND_TRIP(tree_values);
  // Binary data in its own form, a decimal in its canonical one.
  EXPECT_NE(text.find(" hex=\"00FF7A\" base64=\"AAH/\""), std::string::npos)
      << text;
  EXPECT_NE(text.find(" decimal=\"-12.34\""), std::string::npos) << text;
  EXPECT_NE(text.find("<words>one two</words>"), std::string::npos) << text;
}

// A class named like the writers, which the generated code names with its
// class-key.
TEST(TreeWrite, AClassNamedLikeTheWriters) {
  tree_tree_names::tree1::forest_type f;
  f.tree.emplace_back();
  f.tree[0].on_leaf = "a";
  f.tree[0].leaf = {"b", "c"};
  f.write.emplace();
  f.write->note = "n";
  const std::string text =
      write_and_read(f, "", in_dir(ZEMRO_SKEL_CASES, "tree-names.xsd"),
                     TREE_IO(tree_tree_names, forest));
  EXPECT_NE(text.find("<write><note>n</note></write>"), std::string::npos)
      << text;
}

tree_shop::tree::order_type small_order() {
  tree_shop::tree::order_type o;
  o.id = "o1";
  o.date = zemro::cxx::parser::date(2026, 12, 24);
  o.customer.name = "Bo & Co";
  tree_shop::tree::item_type i;
  i.sku = "tea";
  i.qty = 3;
  i.price = zemro::cxx::parser::decimal(false, "4", "50");
  o.item.push_back(i);
  i.note = "wrap";
  o.item.push_back(i);
  o.coupon = tree_shop::coupon_type::staff;
  return o;
}

TEST(TreeWrite, WhatEachMemberBecomes) {
  std::ostringstream out;
  sr::writer_options opt;
  opt.xml_declaration = false;
  tree_shop::write_order(out, small_order(), opt);
  // Attributes first, in schema order; the root's namespace the default;
  // an empty optional left out; the enumeration as its text.
  EXPECT_EQ(out.str(),
            "<order xmlns=\"urn:example:shop\" id=\"o1\" date=\"2026-12-24\">"
            "<customer><name>Bo &amp; Co</name></customer>"
            "<item><sku>tea</sku><qty>3</qty><price>4.5</price></item>"
            "<item><sku>tea</sku><qty>3</qty><price>4.5</price>"
            "<note>wrap</note></item>"
            "<coupon>staff</coupon></order>");
}

TEST(TreeWrite, NamespacesAreDeclaredOnceOnTheRoot) {
  tree_shop2024::tree::doc_type d;
  d.title = "Main";
  d.code = "c7";
  tree_part::tree::part_type p;
  p.title = "First";
  d.part.push_back(p);
  d.part.push_back(p);
  std::string s;
  {
    sr::writer w(s);
    tree_shop2024::write_doc(w, d);
    w.end();
  }
  // Unqualified children in the other namespace: no default namespace.
  const std::string root = s.substr(0, s.find('>', s.find("<p1:doc")) + 1);
  EXPECT_NE(root.find("xmlns:p1=\"http://example.com/shop/2024\""),
            std::string::npos)
      << s;
  EXPECT_NE(root.find("xmlns:p2=\"urn:example:part\""), std::string::npos) << s;
  EXPECT_NE(root.find(" p1:code=\"c7\""), std::string::npos) << s;
  EXPECT_EQ(s.find("xmlns", root.size()), std::string::npos) << s;

  // Prefixes the caller registered stand.
  std::string t;
  sr::writer w(t);
  w.add_namespace("urn:example:part", "part");
  tree_shop2024::write_doc(w, d);
  w.end();
  EXPECT_NE(t.find("<part:part>"), std::string::npos) << t;
  EXPECT_EQ(t.find("p2"), std::string::npos) << t;
}

// A nil child where the content model requires one is written xsi:nil;
// a nillable optional one left empty is left out.
TEST(TreeWrite, EmptyNillableChildren) {
  tree_nil::tree::readings_type r;
  r.count = {std::nullopt, 7};
  r.note = {std::string("x")};
  r.where = {std::nullopt};
  sr::writer_options opt;
  opt.xml_declaration = false;
  std::ostringstream out;
  tree_nil::write_readings(out, r, opt);
  EXPECT_EQ(out.str(),
            "<readings xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
            "<count xsi:nil=\"true\"/><count>7</count><note>x</note>"
            "<where xsi:nil=\"true\"/></readings>");
}

TEST(TreeWrite, APieceAtATimeInConstantMemory) {
  const char* const shop = "urn:example:shop";
  std::size_t bytes = 0;
  sr::writer w([&bytes](const char*, std::size_t n) { bytes += n; });
  w.add_namespace(shop, "");
  w.start_element(shop, "order");
  w.attribute("id", "o1");
  w.attribute("", "date", zemro::cxx::parser::date(2026, 12, 24));
  tree_shop::tree::customer_type c;
  c.name = "Bo";
  tree_shop::tree::write(w, shop, "customer", c);
  tree_shop::tree::item_type i = small_order().item.back();
  for (int n = 0; n < 100; ++n)
    tree_shop::tree::write(w, shop, "item", i);
  ASSERT_TRUE(heap_count::counting());
  const std::size_t before = heap_count::blocks();
  for (int n = 0; n < 100000; ++n) {
    i.qty = n;
    tree_shop::tree::write(w, shop, "item", i);
  }
  EXPECT_EQ(heap_count::blocks(), before);
  w.end_element(shop, "order");
  w.end();
  EXPECT_GT(bytes, 100000U * 60);
}

// Without --generate-validation the writer's own refusals alone apply.
TEST(TreeWriteChecks, UncheckedClassesWriteWhatTheyHold) {
  tree_shop::tree::order_type o = small_order();
  o.item.clear();
  std::ostringstream out;
  tree_shop::write_order(out, o);
  EXPECT_NE(out.str().find("</customer><coupon>staff</coupon></order>"),
            std::string::npos)
      << out.str();
}

// What the writer itself refuses reaches the caller of the generated
// writers, checks or none.
TEST(TreeWriteErrors, TheWritersRefusalsReachTheCaller) {
  tree_shop::tree::order_type o = small_order();
  o.customer.name = "Bo\x01";
  std::string out;
  sr::writer w(out);
  refused([&] { tree_shop::write_order(w, o); }, reason::invalid_character,
          "character U+0001 at byte 2 of text cannot appear in XML at "
          "/order/customer/name");
  EXPECT_EQ(out.find("Bo"), std::string::npos) << out;
  EXPECT_TRUE(w.failed());
}

TEST(TreeWriteErrors, AFailingOutputIsReported) {
  std::ostringstream bad;
  bad.setstate(std::ios::badbit);
  refused([&] { tree_shop::write_order(bad, small_order()); },
          reason::output_failed,
          "output failed: the output refused the write at /");

  std::size_t calls = 0;
  sr::writer_options opt;
  opt.buffer_size = 64;
  sr::writer w(
      [&calls](const char*, std::size_t) {
        ++calls;
        return false;
      },
      opt);
  try {
    tree_shop::write_order(w, small_order());
    FAIL() << "no refusal";
  } catch (const sr::writing_error& e) {
    EXPECT_EQ(e.why(), reason::output_failed) << e.what();
  }
  EXPECT_EQ(calls, 1U);
  refused([&] { w.end(); }, reason::failed,
          "writer failed earlier (output failed: the output refused the "
          "write) at /");
}

} // namespace
