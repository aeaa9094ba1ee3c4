// The object model's writers with the checks of --generate-validation:
// what the classes can hold and the schema forbids is refused, with what
// and where, and nothing more is written.
#include <limits>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include <cxx/serializer/writer.hxx>

#include "tree-checked/facets/facets-tree.hxx"
#include "tree-checked/order/order-tree.hxx"
#include "tree-checked/tree-checks/tree-checks-tree.hxx"
#include "tree-checked/values/values-tree.hxx"
#include "tree-write.hxx"

namespace {

using namespace tree_write_test;

TEST(TreeWriteChecks, ValidDocumentsRoundTrip) {
  ROUND_TRIP(checked_shop, order, ZEMRO_SHOP_DIR, "order.xml",
             "urn:example:shop", "order.xsd");
  ROUND_TRIP(checked_facets, facets, ZEMRO_SKEL_PRINT, "facets.xml", "",
             "facets.xsd");
  // Every built-in's canonical text passes its parser's checks.
  VALUES_ROUND_TRIP(checked_values);
}

checked_home::tree::home_type good_home() {
  checked_home::tree::home_type h;
  h.cat = "Tom";
  h.room = {"hall", "den"};
  h.owner = "Ann";
  return h;
}

TEST(TreeWriteChecks, ContentTheSchemaForbidsIsRefused) {
  using home = checked_home::tree::home_type;
  struct row {
    const char* what;
    void (*spoil)(home&);
    const char* message;
  };
  const row rows[] = {
      {"too few", [](home& h) { h.room.pop_back(); },
       "1 'room' element where at least 2 are required at /home"},
      {"too many",
       [](home& h) {
         h.room.insert(h.room.end(), {"a", "b"});
       },
       "4 'room' elements where at most 3 are allowed at /home"},
      {"no branch", [](home& h) { h.owner.reset(); },
       "none of 'owner', 'tenant' set where one is required at /home"},
      {"two branches", [](home& h) { h.tenant = "Bea"; },
       "2 of 'owner', 'tenant' set where one is allowed at /home"},
      {"no member for the head", [](home& h) { h.cat.reset(); },
       "none of 'cat', 'dog' set where one is required at /home"},
      {"two members for the head", [](home& h) { h.dog = "Rex"; },
       "2 of 'cat', 'dog' set where one is allowed at /home"},
      // A choice whose branch may match nothing may have none set (as
      // good_home() has), but not two.
      {"two branches where none may be",
       [](home& h) { h.key = "k", h.code = "c"; },
       "2 of 'key', 'code' set where one is allowed at /home"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    home h = good_home();
    r.spoil(h);
    std::string out;
    sr::writer w(out);
    refused([&] { checked_home::write_home(w, h); }, reason::invalid_content,
            r.message);
    EXPECT_TRUE(w.failed());
    EXPECT_EQ(out.find("room"), std::string::npos) << out;
    refused([&] { w.end(); }, reason::failed,
            "writer failed earlier (" + std::string(r.message) + ") at /home");
  }
  std::string out;
  sr::writer w(out);
  checked_home::write_home(w, good_home());
  w.end();
  EXPECT_NE(out.find("<home><cat>Tom</cat><room>hall</room><room>den</room>"
                     "<owner>Ann</owner></home>"),
            std::string::npos)
      << out;
}

TEST(TreeWriteChecks, ValuesOutsideTheirTypesAreRefused) {
  checked_facets::tree::item_type item;
  checked_facets::tree::facets_type f;

  item.qty = 0;
  f.item = {item};
  std::string out;
  sr::writer w(out);
  refused([&] { checked_facets::write_facets(w, f); }, reason::invalid_content,
          "value '0' of type 'qty' is below 1 (minInclusive) in element 'qty' "
          "at /facets/item");
  EXPECT_EQ(out.find("<qty"), std::string::npos) << out;

  // NaN against a bound, as the parse compares it.
  item.qty.reset();
  item.ratio = std::numeric_limits<double>::quiet_NaN();
  f.item = {item};
  std::ostringstream s;
  refused([&] { checked_facets::write_facets(s, f); }, reason::invalid_content,
          "value 'NaN' of type 'ratio' is not comparable with 0 (minInclusive) "
          "in element "
          "'ratio' at /facets/item");
  EXPECT_EQ(s.str().find("<ratio"), std::string::npos) << s.str();

  // A date that no calendar has, in an attribute of a built-in type.
  checked_shop::tree::order_type o;
  o.id = "o1";
  o.date = zemro::cxx::parser::date(2026, 2, 30);
  o.item.emplace_back();
  std::ostringstream d;
  refused([&] { checked_shop::write_order(d, o); }, reason::invalid_content,
          "invalid date value '2026-02-30' in attribute 'date' at /order");
  EXPECT_EQ(d.str().find("date="), std::string::npos) << d.str();
}

} // namespace
