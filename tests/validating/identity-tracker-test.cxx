// The identity tracker over events given by hand: what each kind of path
// step selects, and a second document through the same tracker taking
// nothing from the heap.

#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <cxx/parser/validating/identity-tracker.hxx>

#include "heap-count.hxx"

namespace {

namespace v = zemro::cxx::parser::validating;
using ro = zemro::cxx::parser::ro_string<char>;

constexpr v::identity_step<char>
step(v::name_test t, const char* ns, std::size_t ns_size, const char* local,
     std::size_t local_size, bool descendant = false, bool attribute = false) {
  return {t, attribute, descendant, ns, ns_size, local, local_size};
}

// Field @k, compared as a decimal.
constexpr v::identity_step<char> k_step[] = {
    step(v::name_test::name, "", 0, "k", 1, false, true)};
constexpr v::identity_path<char> k_path[] = {{k_step, 1}};
constexpr v::identity_field<char> k_field[] = {
    {k_path, 1, v::identity_value::decimal, "@k", 2}};

// Selectors: x, .//x, *, p:*, x | y.
constexpr v::identity_step<char> x_step[] = {
    step(v::name_test::name, "", 0, "x", 1)};
constexpr v::identity_step<char> deep_x_step[] = {
    step(v::name_test::name, "", 0, "x", 1, true)};
constexpr v::identity_step<char> any_step[] = {
    step(v::name_test::any, "", 0, "", 0)};
constexpr v::identity_step<char> p_any_step[] = {
    step(v::name_test::any_local, "urn:p", 5, "", 0)};
constexpr v::identity_step<char> y_step[] = {
    step(v::name_test::name, "", 0, "y", 1)};
constexpr v::identity_path<char> x_path[] = {{x_step, 1}};
constexpr v::identity_path<char> deep_x_path[] = {{deep_x_step, 1}};
constexpr v::identity_path<char> any_path[] = {{any_step, 1}};
constexpr v::identity_path<char> p_any_path[] = {{p_any_step, 1}};
constexpr v::identity_path<char> y_path[] = {{y_step, 1}};
constexpr v::identity_path<char> x_or_y_path[] = {{x_step, 1}, {y_step, 1}};

constexpr v::identity_constraint<char> unique(const v::identity_path<char>* p,
                                              std::size_t n) {
  return {v::identity_category::unique,
          "",
          0,
          "u",
          1,
          "",
          0,
          "",
          0,
          p,
          n,
          k_field,
          1};
}

constexpr v::identity_constraint<char> by_child[] = {unique(x_path, 1)};
constexpr v::identity_constraint<char> by_descendant[] = {
    unique(deep_x_path, 1)};
constexpr v::identity_constraint<char> by_any[] = {unique(any_path, 1)};
constexpr v::identity_constraint<char> by_namespace[] = {unique(p_any_path, 1)};
constexpr v::identity_constraint<char> by_union[] = {unique(x_or_y_path, 2)};

// Selector x, field "." (the node itself) compared as text.
constexpr v::identity_path<char> self_path[] = {{nullptr, 0}};
constexpr v::identity_field<char> self_field[] = {
    {self_path, 1, v::identity_value::preserve, ".", 1}};
constexpr v::identity_constraint<char> by_text[] = {
    {v::identity_category::unique, "", 0, "t", 1, "", 0, "", 0, x_path, 1,
     self_field, 1}};

// Runs a document given as "+[p:]name [k]" for a start (in urn:p with
// the prefix, the attribute k with its value), "=text" for text and "-"
// for an end, the constraints declared on the first element; true when it
// is refused.
bool refused(v::identity_tracker<char>& t, const v::identity_set<char>& s,
             const std::vector<std::string>& events) {
  t.clear();
  try {
    for (const std::string& e : events) {
      if (e == "-") {
        t.end();
        continue;
      }
      if (e[0] == '=') {
        t.characters(ro(e.data() + 1, e.size() - 1));
        continue;
      }
      std::istringstream in(e.substr(1));
      std::string name;
      std::string k;
      in >> name >> k;
      std::string ns;
      if (name.rfind("p:", 0) == 0) {
        ns = "urn:p";
        name = name.substr(2);
      }
      if (&e == &events.front())
        t.declare(&s);
      t.start(ro(ns.data(), ns.size()), ro(name.data(), name.size()));
      if (!k.empty())
        t.attribute(ro("", 0), ro("k", 1), ro(k.data(), k.size()));
    }
  } catch (const v::violation<char>&) {
    return true;
  }
  return false;
}

struct path_case {
  const v::identity_constraint<char>* constraint;
  std::vector<std::string> events;
  bool refused;
};

TEST(IdentityTracker, EachStepSelectsWhatItNames) {
  const path_case cases[] = {
      // A child step selects children alone; .// any descendant.
      {by_child, {"+r", "+x 1", "-", "+y", "+x 1.0", "-", "-", "-"}, false},
      {by_child, {"+r", "+x 1", "-", "+x 1.0", "-", "-"}, true},
      {by_descendant, {"+r", "+x 1", "-", "+y", "+x 1.0", "-", "-", "-"}, true},
      {by_descendant,
       {"+r", "+y", "+y", "+x 2", "-", "-", "-", "+x 1", "-", "-"},
       false},
      // * takes any name; p:* any name of its namespace.
      {by_any, {"+r", "+x 1", "-", "+p:y 1", "-", "-"}, true},
      {by_namespace, {"+r", "+x 1", "-", "+p:y 1", "-", "-"}, false},
      {by_namespace, {"+r", "+p:x 1", "-", "+p:y 1", "-", "-"}, true},
      // A union selects what either branch does.
      {by_union, {"+r", "+x 1", "-", "+y 1", "-", "-"}, true},
      {by_union, {"+r", "+x 1", "-", "+z 1", "-", "-"}, false},
      // An element field's value is all its text, its descendants' too.
      {by_text,
       {"+r", "+x", "=a", "+y", "=b", "-", "-", "+x", "=ab", "-", "-"},
       true},
      {by_text,
       {"+r", "+x", "+y", "=a", "-", "-", "+x", "+y", "=b", "-", "-", "-"},
       false},
  };
  v::identity_tracker<char> t;
  for (const path_case& c : cases) {
    v::identity_set<char> s{c.constraint, 1};
    std::string shown;
    for (const std::string& e : c.events)
      shown += e + " ";
    EXPECT_EQ(refused(t, s, c.events), c.refused) << shown;
  }
}

// Keys by an element field and a keyref to them, declared on one element.
constexpr v::identity_step<char> item_step[] = {
    step(v::name_test::name, "", 0, "item", 4)};
constexpr v::identity_path<char> item_path[] = {{item_step, 1}};
constexpr v::identity_step<char> name_step[] = {
    step(v::name_test::name, "", 0, "name", 4)};
constexpr v::identity_path<char> name_path[] = {{name_step, 1}};
constexpr v::identity_field<char> name_field[] = {
    {name_path, 1, v::identity_value::collapse, "name", 4}};
constexpr v::identity_constraint<char> keyed[] = {
    {v::identity_category::key, "", 0, "names", 5, "", 0, "", 0, item_path, 1,
     name_field, 1},
    {v::identity_category::keyref, "", 0, "uses", 4, "", 0, "names", 5, x_path,
     1, k_field, 1}};
constexpr v::identity_set<char> keyed_set{keyed, 2};

void keyed_document(v::identity_tracker<char>& t, std::size_t items) {
  t.clear();
  t.declare(&keyed_set);
  t.start(ro("", 0), ro("r", 1));
  for (std::size_t i = 0; i < items; ++i) {
    std::string n = " " + std::to_string(i) + " ";
    t.start(ro("", 0), ro("item", 4));
    t.start(ro("", 0), ro("name", 4));
    t.characters(ro(n.data(), n.size()));
    t.end();
    t.end();
  }
  // A keyref's node without a value: nothing to look up.
  t.start(ro("", 0), ro("x", 1));
  t.end();
  t.end();
}

// A key on each shelf s (selector x, field @k), and a keyref on the root
// (selector y, field @k) to it: the root's table of the key is the union
// of its shelves', less the values that two of them hold.
constexpr v::identity_constraint<char> shelf_key[] = {
    {v::identity_category::key, "", 0, "codes", 5, "", 0, "", 0, x_path, 1,
     k_field, 1}};
constexpr v::identity_set<char> shelf_set{shelf_key, 1};
constexpr v::identity_constraint<char> root_ref[] = {
    {v::identity_category::keyref, "", 0, "uses", 4, "", 0, "codes", 5, y_path,
     1, k_field, 1}};
constexpr v::identity_set<char> root_set{root_ref, 1};

bool shelves_refused(v::identity_tracker<char>& t,
                     const std::vector<std::vector<std::string>>& shelves,
                     const std::string& ref) {
  t.clear();
  try {
    t.declare(&root_set);
    t.start(ro("", 0), ro("r", 1));
    for (const std::vector<std::string>& codes : shelves) {
      t.declare(&shelf_set);
      t.start(ro("", 0), ro("s", 1));
      for (const std::string& k : codes) {
        t.start(ro("", 0), ro("x", 1));
        t.attribute(ro("", 0), ro("k", 1), ro(k.data(), k.size()));
        t.end();
      }
      t.end();
    }
    t.start(ro("", 0), ro("y", 1));
    t.attribute(ro("", 0), ro("k", 1), ro(ref.data(), ref.size()));
    t.end();
    t.end();
  } catch (const v::violation<char>&) {
    return true;
  }
  return false;
}

TEST(IdentityTracker, AKeyrefSeesTheKeysOfItsDescendants) {
  v::identity_tracker<char> t;
  EXPECT_FALSE(shelves_refused(t, {{"1", "2"}, {"3"}}, "1.0"));
  EXPECT_FALSE(shelves_refused(t, {{"1", "2"}, {"3"}, {}}, "3"));
  EXPECT_TRUE(shelves_refused(t, {{"1", "2"}, {"3"}}, "4"));
  // A value two shelves hold is no key of the root's.
  EXPECT_TRUE(shelves_refused(t, {{"1", "2"}, {"2"}}, "2"));
  EXPECT_FALSE(shelves_refused(t, {{"1", "2"}, {"2"}}, "1"));
  // No shelf: the key is not in scope, its values are none.
  EXPECT_TRUE(shelves_refused(t, {}, "1"));
}

TEST(IdentityTracker, ASecondDocumentAllocatesNothing) {
  ASSERT_TRUE(heap_count::counting());
  v::identity_tracker<char> t;
  keyed_document(t, 1000);
  std::size_t before = heap_count::blocks();
  keyed_document(t, 1000);
  EXPECT_EQ(heap_count::blocks(), before);
}

} // namespace
