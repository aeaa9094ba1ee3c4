// Skeletons generated at build time from the schemas in cases/, one per
// construct, compiled here with warnings as errors, and run over their
// instance documents with validation: the callbacks each implementation
// logs are compared, as a list, with the expected sequence.

#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include <cxx/parser/expat/document.hxx>
#include <cxx/parser/non-validating/xml-schema.hxx>
#include <cxx/parser/xerces/document.hxx>

#include "attributes/attributes-skeleton.hxx"
#include "clash/clash-shop-skeleton.hxx"
#include "clash/clash-skeleton.hxx"
#include "derivation/derivation-skeleton.hxx"
#include "enumerations/enumerations-base-skeleton.hxx"
#include "enumerations/enumerations-skeleton.hxx"
// Only the including document's header: it brings its base's.
#include "files/files-skeleton.hxx"
#include "groups/groups-skeleton.hxx"
#include "mixed/mixed-skeleton.hxx"
#include "names/names-skeleton.hxx"
#include "namespaces/namespaces-part-skeleton.hxx"
#include "namespaces/namespaces-skeleton.hxx"
#include "nil/nil-skeleton.hxx"
#include "recursion/recursion-skeleton.hxx"
#include "show.hxx"
#include "simple-content/simple-content-skeleton.hxx"
#include "substitution/substitution-skeleton.hxx"

namespace {

using skel_test::show;
using log_type = std::vector<std::string>;
using zemro::cxx::parser::ro_string;

const std::string cases = ZEMRO_SKEL_CASES;

// Every implementation below appends "callback value" lines here.
log_type events;

void record(const std::string& what, const std::string& value) {
  events.push_back(what + " " + value);
}

// Parses cases/<name>.xml, validating it against the schema it names,
// with root as the parser of its root element.
template <typename T>
void parse(zemro::cxx::parser::parser<T, char>& root, const std::string& ns,
           const std::string& name, const std::string& file) {
  events.clear();
  zemro::cxx::parser::xerces::document<T, char> doc(root, ns, name);
  doc.parse((cases + "/" + file).c_str());
}

xml_schema::string string_p;

// ---------------------------------------------------------------------------
// Sequence, choice, all, nested and referenced groups, occurrences.

struct flags_impl : groups::flags<std::string, bool, bool> {
  void rush(const bool& v) override { record("rush", show(v)); }
  void fragile(const bool& v) override { record("fragile", show(v)); }
  std::string post() override { return "done"; }
};

struct order_impl : groups::order<void, int, std::string, std::string,
                                  std::string, std::string, std::string> {
  void id(const int& v) override { record("id", show(v)); }
  void item(const std::string& v) override { record("item", v); }
  void gift(const std::string& v) override { record("gift", v); }
  void wrap(const std::string& v) override { record("wrap", v); }
  void flags(const std::string& v) override { record("flags", v); }
  void note(const std::string& v) override { record("note", v); }
};

TEST(SkelConstructs, GroupsAndOccurrences) {
  xml_schema::int_ int_p;
  xml_schema::boolean bool_p;
  flags_impl f;
  f.rush_parser(bool_p);
  f.fragile_parser(bool_p);
  order_impl o;
  o.id_parser(int_p);
  o.item_parser(string_p);
  o.gift_parser(string_p);
  o.wrap_parser(string_p);
  o.flags_parser(f);
  o.note_parser(string_p);
  parse<void>(o, "", "order", "groups.xml");
  EXPECT_EQ(events, (log_type{"id 7", "item pen", "gift book", "wrap red",
                              "item ink", "gift cup", "fragile 1", "rush 0",
                              "flags done", "note one", "note two"}));
}

// A child without a parser is skipped, its content and all, and the
// siblings still reach their callbacks.
TEST(SkelConstructs, ChildWithoutParserIsSkipped) {
  xml_schema::int_ int_p;
  order_impl o;
  o.id_parser(int_p);
  o.note_parser(string_p);
  parse<void>(o, "", "order", "groups.xml");
  EXPECT_EQ(events, (log_type{"id 7", "note one", "note two"}));
}

// ---------------------------------------------------------------------------
// Attributes: typed callbacks through the value parsers; the wildcard's
// attributes reach _any_attribute.

struct box_impl : attributes::box_type<void> {
  void count(const int& v) override { record("count", show(v)); }
  void open(const bool& v) override { record("open", show(v)); }
  void size(const attributes::size& v) override { record("size", show(v)); }
  void fill(const unsigned char& v) override { record("fill", show(v)); }
  void numbers(const std::vector<int>& v) override {
    record("numbers", show(v));
  }
  void words(const std::vector<std::string>& v) override {
    record("words", show(v));
  }
  void either(const std::string& v) override { record("either", v); }
  void made(const zemro::cxx::parser::date& v) override {
    record("made",
           show(v.year()) + "-" + show(v.month()) + "-" + show(v.day()));
  }
  void price(const zemro::cxx::parser::decimal& v) override {
    record("price", show(v));
  }
  void _any_attribute(const ro_string<char>& ns, const ro_string<char>& n,
                      const ro_string<char>& v) override {
    record("any",
           std::string(ns) + "#" + std::string(n) + "=" + std::string(v));
  }
};

TEST(SkelConstructs, TypedAttributes) {
  box_impl b;
  parse<void>(b, "", "box", "attributes.xml");
  // In the order the reader reports them, which is the document's.
  EXPECT_EQ(events,
            (log_type{"count -3", "open 1", "size large", "fill 42",
                      "numbers 1|2|3", "words a|b", "either 7",
                      "made 2024-2-29", "price 12.5", "any urn:other#tag=x"}));
}

// ---------------------------------------------------------------------------
// Simple content with attributes; an extension adds an attribute and keeps
// its base's value and attribute callbacks.

struct price_impl : simple_content::price<std::string> {
  void currency(const std::string& v) override { record("currency", v); }
  void value(const zemro::cxx::parser::decimal& v) override {
    record("value", show(v));
  }
  std::string post() override { return "net"; }
};

struct taxed_impl : simple_content::taxed_price<std::string> {
  void currency(const std::string& v) override { record("currency", v); }
  void rate(const int& v) override { record("rate", show(v)); }
  void value(const zemro::cxx::parser::decimal& v) override {
    record("value", show(v));
  }
  std::string post() override { return "gross"; }
};

struct prices_impl
    : simple_content::prices_type<void, std::string, std::string> {
  void net(const std::string& v) override { record("net", v); }
  void gross(const std::string& v) override { record("gross", v); }
};

TEST(SkelConstructs, SimpleContentWithAttributes) {
  price_impl p;
  taxed_impl t;
  prices_impl r;
  r.net_parser(p);
  r.gross_parser(t);
  parse<void>(r, "", "prices", "simple-content.xml");
  EXPECT_EQ(events,
            (log_type{"currency EUR", "value 10.5", "net net", "currency EUR",
                      "rate 20", "value 12.6", "gross gross"}));
}

// ---------------------------------------------------------------------------
// void for a child, simple or complex: its callback takes no argument and
// fires when the child ends, after its parser's post(); what the child's
// own parser receives (text, attributes, children) still arrives.

// A parser that yields nothing for a simple child: it logs its text.
struct void_text : zemro::cxx::parser::parser<void, char>,
                   zemro::cxx::parser::non_validating::simple_content<char> {
  bool _characters_impl(const ro_string<char>& s) override {
    record("text", std::string(s));
    return true;
  }
  void post() override { record("post", "text"); }
};

struct void_flags_impl : groups::flags<void, bool, void> {
  void rush(const bool& v) override { record("rush", show(v)); }
  void fragile() override { record("fragile", "void"); }
  void post() override { record("post", "flags"); }
};

struct void_order_impl : groups::order<void, void, std::string, std::string,
                                       std::string, void, std::string> {
  void id() override { record("id", "void"); }
  void item(const std::string& v) override { record("item", v); }
  void flags() override { record("flags", "void"); }
};

TEST(SkelConstructs, VoidSimpleAndComplexChildren) {
  xml_schema::boolean bool_p;
  void_text text_p;
  void_flags_impl f;
  f.rush_parser(bool_p);
  f.fragile_parser(text_p);
  void_order_impl o;
  o.id_parser(text_p);
  o.item_parser(string_p);
  o.flags_parser(f);
  parse<void>(o, "", "order", "groups.xml");
  EXPECT_EQ(events,
            (log_type{"text 7", "post text", "id void", "item pen", "item ink",
                      "text true", "post text", "fragile void", "rush 0",
                      "post flags", "flags void"}));
}

struct void_price_impl : simple_content::price<void> {
  void currency(const std::string& v) override { record("currency", v); }
  void value(const zemro::cxx::parser::decimal& v) override {
    record("value", show(v));
  }
  void post() override { record("post", "price"); }
};

struct void_prices_impl : simple_content::prices_type<void, void, std::string> {
  void net() override { record("net", "void"); }
  void gross(const std::string& v) override { record("gross", v); }
};

TEST(SkelConstructs, VoidChildWithAttributes) {
  void_price_impl p;
  taxed_impl t;
  void_prices_impl r;
  r.net_parser(p);
  r.gross_parser(t);
  parse<void>(r, "", "prices", "simple-content.xml");
  EXPECT_EQ(events,
            (log_type{"currency EUR", "value 10.5", "post price", "net void",
                      "currency EUR", "rate 20", "value 12.6", "gross gross"}));
}

// ---------------------------------------------------------------------------
// Direct and mutual recursion: one parser object per type serves every
// level; each yields its nesting as text.

struct category_impl
    : recursion::category<std::string, std::string, std::string, std::string> {
  void pre() override { parts_.emplace_back(); }
  void label(const std::string& v) override { parts_.back() += v; }
  // The child named like its type: a member of the class name would be
  // its constructor.
  void category1(const std::string& v) override {
    parts_.back() += "(" + v + ")";
  }
  void list(const std::string& v) override { parts_.back() += "[" + v + "]"; }
  std::string post() override {
    std::string r = parts_.back();
    parts_.pop_back();
    record("category", r);
    return r;
  }
  std::vector<std::string> parts_;
};

struct list_impl : recursion::list<std::string, std::string> {
  void pre() override { parts_.emplace_back(); }
  void item(const std::string& v) override {
    parts_.back() += (parts_.back().empty() ? "" : ",") + v;
  }
  std::string post() override {
    std::string r = parts_.back();
    parts_.pop_back();
    return r;
  }
  std::vector<std::string> parts_;
};

struct item_impl : recursion::item<std::string, std::string, std::string> {
  void pre() override { parts_.emplace_back(); }
  void text(const std::string& v) override { parts_.back() += v; }
  void list(const std::string& v) override { parts_.back() += "[" + v + "]"; }
  std::string post() override {
    std::string r = parts_.back();
    parts_.pop_back();
    return r;
  }
  std::vector<std::string> parts_;
};

TEST(SkelConstructs, DirectAndMutualRecursion) {
  category_impl c;
  list_impl l;
  item_impl i;
  c.label_parser(string_p);
  c.category1_parser(c);
  c.list_parser(l);
  l.item_parser(i);
  i.text_parser(string_p);
  i.list_parser(l);
  parse<std::string>(c, "", "category", "recursion.xml");
  EXPECT_EQ(events, (log_type{"category novels", "category books(novels)",
                              "category tools[saw,drill[bit]]",
                              "category all(books(novels))(tools[saw,drill["
                              "bit]])"}));
}

// The document front of the root serves either binding: Xerces-C's by
// default, its type deduced as users write it, and Expat's when named; each
// returns the root's post().
TEST(SkelConstructs, DocumentFrontOnEitherBinding) {
  category_impl c;
  list_impl l;
  item_impl i;
  c.label_parser(string_p);
  c.category1_parser(c);
  c.list_parser(l);
  l.item_parser(i);
  i.text_parser(string_p);
  i.list_parser(l);
  const std::string file = cases + "/recursion.xml";
  const std::string all = "all(books(novels))(tools[saw,drill[bit]])";

  events.clear();
  recursion::category_document xerces_doc(c);
  static_assert(
      std::is_base_of<zemro::cxx::parser::xerces::document<std::string, char>,
                      decltype(xerces_doc)>::value,
      "the front's default binding is Xerces-C's");
  EXPECT_EQ(xerces_doc.parse(file.c_str()), all);
  log_type by_xerces = events;

  events.clear();
  recursion::category_document<std::string, zemro::cxx::parser::expat::document>
      expat_doc(c);
  EXPECT_EQ(expat_doc.parse(file.c_str()), all);
  EXPECT_EQ(events, by_xerces);
  EXPECT_EQ(events.size(), 4U);
}

// ---------------------------------------------------------------------------
// Nil elements (xsi:nil true): a nillable child's nil callback in place of
// its value callback, its parser never asked for a value; a nil root's
// front returns X() and tells it. Both bindings alike.

struct point_impl : nil::point<void, int> {
  void pre() override { record("point", "pre"); }
  void x(const int& v) override { record("x", show(v)); }
  void label(const std::string& v) override { record("label", v); }
  void post() override { record("point", "post"); }
};

struct readings_impl
    : nil::readings_type<void, int, std::string, std::string, void, int> {
  void count(const int& v) override { record("count", show(v)); }
  // The sibling count-nil keeps its name; count's nil callback moves.
  void count_nil1() override { record("count", "nil"); }
  void count_nil(const std::string& v) override { record("count-nil", v); }
  void note(const std::string& v) override { record("note", "'" + v + "'"); }
  void note_nil() override { record("note", "nil"); }
  void where() override { record("where", "value"); }
  void where_nil() override { record("where", "nil"); }
  void plain(const int& v) override { record("plain", show(v)); }
};

TEST(SkelConstructs, NilChildrenOnEitherBinding) {
  xml_schema::int_ int_p;
  point_impl pt;
  pt.x_parser(int_p);
  readings_impl r;
  r.count_parser(int_p);
  r.note_parser(string_p);
  r.count_nil_parser(string_p);
  r.where_parser(pt);
  r.plain_parser(int_p);
  const log_type expected = {
      "count nil",   "count 7",     "count nil",   "count 8",   "note nil",
      "note ''",     "note 'text'", "count-nil c", "point pre", "label gone",
      "where nil",   "point pre",   "label here",  "x 3",       "point post",
      "where value", "plain 5"};

  parse<void>(r, "", "readings", "nil.xml");
  EXPECT_EQ(events, expected);

  events.clear();
  nil::readings_document<void, zemro::cxx::parser::expat::document> expat_doc(
      r);
  expat_doc.parse((cases + "/nil.xml").c_str());
  EXPECT_EQ(events, expected);
  EXPECT_FALSE(expat_doc.nil());
}

TEST(SkelConstructs, NilRootOnEitherBinding) {
  xml_schema::int_ int_p;
  const std::string level = cases + "/nil-level.xml";
  const std::string spot = cases + "/nil-spot.xml";
  const std::string readings = cases + "/nil.xml";

  nil::level_document<> xerces_level(int_p);
  EXPECT_EQ(xerces_level.parse(level.c_str()), 0);
  EXPECT_TRUE(xerces_level.nil());
  nil::level_document<int, zemro::cxx::parser::expat::document> expat_level(
      int_p);
  EXPECT_EQ(expat_level.parse(level.c_str()), 0);
  EXPECT_TRUE(expat_level.nil());

  // A complex root: its attributes reach its parser, post() does not.
  point_impl pt;
  pt.x_parser(int_p);
  events.clear();
  nil::spot_document<void> xerces_spot(pt);
  xerces_spot.parse(spot.c_str());
  EXPECT_TRUE(xerces_spot.nil());
  EXPECT_EQ(events, (log_type{"point pre", "label none"}));
  events.clear();
  nil::spot_document<void, zemro::cxx::parser::expat::document> expat_spot(pt);
  expat_spot.parse(spot.c_str());
  EXPECT_TRUE(expat_spot.nil());
  EXPECT_EQ(events, (log_type{"point pre", "label none"}));

  // The next document's root is not nil: the flag goes with it.
  readings_impl r;
  nil::readings_document<void> readings_doc(r);
  readings_doc.parse(readings.c_str());
  EXPECT_FALSE(readings_doc.nil());
}

// ---------------------------------------------------------------------------
// Extension builds on the base's layer (its children and attributes come
// first in the parameters); a restriction stands on its own.

struct ring_impl : derivation::ring<std::string, std::string, double, double> {
  void id(const std::string& v) override { record("id", v); }
  void filled(const bool& v) override { record("filled", show(v)); }
  void name(const std::string& v) override { record("name", v); }
  void radius(const double& v) override { record("radius", show(v)); }
  void inner(const double& v) override { record("inner", show(v)); }
  std::string post() override { return "ring"; }
};

struct dot_impl : derivation::dot<std::string, std::string, double> {
  void id(const std::string& v) override { record("id", v); }
  void filled(const bool& v) override { record("filled", show(v)); }
  void name(const std::string& v) override { record("name", v); }
  void radius(const double& v) override { record("radius", show(v)); }
  std::string post() override { return "dot"; }
};

struct drawing_impl : derivation::drawing_type<void, std::string, std::string> {
  void ring(const std::string& v) override { record("ring", v); }
  void dot(const std::string& v) override { record("dot", v); }
};

TEST(SkelConstructs, ExtensionAndRestriction) {
  xml_schema::double_ double_p;
  ring_impl r;
  r.name_parser(string_p);
  r.radius_parser(double_p);
  r.inner_parser(double_p);
  dot_impl d;
  d.name_parser(string_p);
  d.radius_parser(double_p);
  drawing_impl w;
  w.ring_parser(r);
  w.dot_parser(d);
  parse<void>(w, "", "drawing", "derivation.xml");
  EXPECT_EQ(events, (log_type{"id r1", "filled 0", "name washer", "radius 2.5",
                              "inner 1", "ring ring", "id d1", "filled 1",
                              "name point", "radius 0", "dot dot"}));
}

// The derived layer is the base's layer with more: a ring serves where a
// circle's layer is expected.
TEST(SkelConstructs, DerivedLayerIsItsBasesLayer) {
  ring_impl r;
  derivation::_zemro_circle::circle<std::string, double>& c = r;
  derivation::_zemro_shape::shape<std::string>& s = c;
  s.name_parser(string_p);
  drawing_impl w;
  w.ring_parser(r);
  parse<void>(w, "", "drawing", "derivation.xml");
  EXPECT_EQ(events,
            (log_type{"id r1", "filled 0", "name washer", "ring ring"}));
}

// ---------------------------------------------------------------------------
// A base type in another schema document: its header is included.

struct employee_impl : files::employee<std::string, std::string, std::string> {
  void name(const std::string& v) override { name_ = v; }
  void role(const std::string& v) override { name_ += ":" + v; }
  std::string post() override { return name_; }
  std::string name_;
};

struct staff_impl : files::staff_type<void, std::string> {
  void employee(const std::string& v) override { record("employee", v); }
};

TEST(SkelConstructs, BaseFromAnotherDocument) {
  employee_impl e;
  e.name_parser(string_p);
  e.role_parser(string_p);
  staff_impl s;
  s.employee_parser(e);
  parse<void>(s, "", "staff", "files.xml");
  EXPECT_EQ(events, (log_type{"employee Ann:chef", "employee Bo:cook"}));
}

// ---------------------------------------------------------------------------
// Mixed content: the text around the children reaches text(); a child of
// the wildcard reaches the _any_ hooks, its text too.

struct para_impl : mixed::para_type<void, std::string> {
  void em(const std::string& v) override { record("em", v); }
  void text(const ro_string<char>& t) override { record("text", t); }
  void _start_any_element(const ro_string<char>& ns,
                          const ro_string<char>& n) override {
    record("any-start", std::string(ns) + "#" + std::string(n));
  }
  void _end_any_element(const ro_string<char>& ns,
                        const ro_string<char>& n) override {
    record("any-end", std::string(ns) + "#" + std::string(n));
  }
};

TEST(SkelConstructs, MixedTextAndWildcard) {
  para_impl p;
  p.em_parser(string_p);
  parse<void>(p, "", "para", "mixed.xml");
  EXPECT_EQ(events, (log_type{"text Say ", "em hi", "text  now",
                              "any-start urn:x#em", "any-end urn:x#em"}));
}

// ---------------------------------------------------------------------------
// Namespaces: qualified elements compare with their namespace, unqualified
// attributes without one; a look-alike from another namespace is not
// recognised. A target namespace maps to a C++ namespace by default
// (shop) or as the command line says (parts::v1).

struct part_impl : parts::v1::part_type<std::string, std::string> {
  void title(const std::string& v) override { title_ = v; }
  std::string post() override { return title_; }
  std::string title_;
};

struct doc_impl : shop::doc_type<void, std::string, std::string> {
  void title(const std::string& v) override { record("title", v); }
  void part(const std::string& v) override { record("part", v); }
  void lang(const std::string& v) override { record("lang", v); }
  void code(const std::string& v) override { record("code", v); }
  void _start_any_element(const ro_string<char>& ns,
                          const ro_string<char>& n) override {
    record("any", std::string(ns) + "#" + std::string(n));
  }
};

TEST(SkelConstructs, NamespacesCompareWithNames) {
  part_impl pt;
  pt.title_parser(string_p);
  doc_impl d;
  d.title_parser(string_p);
  d.part_parser(pt);
  parse<void>(d, "http://example.com/shop/2024", "doc", "namespaces.xml");
  EXPECT_EQ(events, (log_type{"lang en", "code c7", "title Main", "part First",
                              "part Second", "any urn:example:other#title"}));
}

// ---------------------------------------------------------------------------
// Substitution groups: every non-abstract member, directly or through
// another member, is recognised where the head may stand.

struct animal_impl : substitution::animal<std::string, std::string> {
  void name(const std::string& v) override { name_ = v; }
  std::string post() override { return name_; }
  std::string name_;
};

struct bird_impl : substitution::bird<std::string, std::string, int> {
  void name(const std::string& v) override { name_ = v; }
  void wings(const int& v) override { name_ += "/" + show(v); }
  std::string post() override { return name_; }
  std::string name_;
};

struct zoo_impl
    : substitution::zoo_type<void, std::string, std::string, std::string> {
  void dog(const std::string& v) override { record("dog", v); }
  void bird(const std::string& v) override { record("bird", v); }
  void owl(const std::string& v) override { record("owl", v); }
};

TEST(SkelConstructs, SubstitutionGroupMembers) {
  xml_schema::int_ int_p;
  animal_impl a;
  a.name_parser(string_p);
  bird_impl b;
  b.name_parser(string_p);
  b.wings_parser(int_p);
  zoo_impl z;
  z.dog_parser(a);
  z.bird_parser(b);
  z.owl_parser(b);
  parse<void>(z, "", "zoo", "substitution.xml");
  EXPECT_EQ(events, (log_type{"dog rex", "owl hoo/2", "bird tweety/2"}));
}

// ---------------------------------------------------------------------------
// Names: the mapped identifiers are the ones this code compiles against.

struct ab_impl
    : names::a_b<std::string, std::string, std::string, std::string,
                 std::string, std::string, std::string, std::string> {
  void class_(const std::string& v) override { record("class_", v); }
  void first_name(const std::string& v) override { record("first_name", v); }
  void v_2(const std::string& v) override { record("v_2", v); }
  void gr_e(const std::string& v) override { record("gr_e", v); }
  void id(const std::string& v) override { record("id", v); }
  void a_b1(const std::string& v) override { record("a_b1", v); }
  void post_(const std::string& v) override { record("post_", v); }
  void id1(const int& v) override { record("id1", show(v)); }
  void int_(const int& v) override { record("int_", show(v)); }
  std::string post() override { return "x"; }
};

// p and v are also the glue code's parameters, X1 a template parameter;
// the element base meets the base type's namespace in the derived layer.
struct derived_impl : names::derived<std::string, std::string, std::string,
                                     std::string, std::string> {
  void p(const std::string& s) override { record("p", s); }
  void X1_(const std::string& s) override { record("X1_", s); }
  void v(const int& s) override { record("v", show(s)); }
  void base(const std::string& s) override { record("base", s); }
  void v1(const std::string& s) override { record("v1", s); }
  std::string post() override { return "d"; }
};

struct root_impl : names::a_b1<void, std::string, std::string> {
  void x(const std::string& v) override { record("x", v); }
  void d(const std::string& v) override { record("d", v); }
};

TEST(SkelConstructs, MappedNames) {
  ab_impl ab;
  ab.class__parser(string_p);
  ab.first_name_parser(string_p);
  ab.v_2_parser(string_p);
  ab.gr_e_parser(string_p);
  ab.id_parser(string_p);
  ab.a_b1_parser(string_p);
  ab.post__parser(string_p);
  root_impl r;
  r.x_parser(ab);
  parse<void>(r, "", "root", "names.xml");
  EXPECT_EQ(events,
            (log_type{"id1 5", "int_ 6", "class_ c", "first_name f", "v_2 v",
                      "gr_e g", "id i", "a_b1 ab", "post_ p", "x x"}));
}

// ---------------------------------------------------------------------------
// A global type named like the C++ namespace of another target namespace
// gives way to it.

struct shop_item_impl : shop::item_type<std::string> {
  void sku(const std::string& v) override { sku_ = v; }
  std::string post() override { return sku_; }
  std::string sku_;
};

struct store_impl : ::shop1<void, std::string> {
  void item(const std::string& v) override { record("item", v); }
};

TEST(SkelConstructs, TypeNamedLikeANamespace) {
  shop_item_impl i;
  store_impl s;
  s.item_parser(i);
  parse<void>(s, "", "store", "clash.xml");
  EXPECT_EQ(events, (log_type{"item a1", "item b2"}));
}

// ---------------------------------------------------------------------------
// Enumerations arrive as enum classes and lists as vectors, through
// attributes, children and simple content; an invalid value or list item
// ends the parse with the value parser's report.

namespace en = enumerations;

struct tag_impl : en::tagged<std::string> {
  void value(const en::shade& v) override { record("value", show(v)); }
  void levels(const std::vector<en::level>& v) override {
    record("levels", show(v));
  }
  std::string post() override { return "tag"; }
};

struct swatch_impl : en::swatch<std::string> {
  void shade(const en::shade& v) override { record("swatch shade", show(v)); }
  std::string post() override { return "swatch"; }
};

struct paint_impl : en::paint_type<void, en::level, std::vector<int>,
                                   en::tone_type, std::string, std::string> {
  void shade(const en::shade& v) override { record("shade", show(v)); }
  void shades(const std::vector<en::shade>& v) override {
    record("shades", show(v));
    shades_ = v;
  }
  void finish(const en::finish_type& v) override { record("finish", show(v)); }
  void level(const en::level& v) override { record("level", show(v)); }
  void counts(const std::vector<int>& v) override { record("counts", show(v)); }
  void tone(const en::tone_type& v) override {
    record("tone", show(v));
    tone_ = v;
  }
  void tag(const std::string& v) override { record("tag", v); }
  void swatch(const std::string& v) override { record("swatch", v); }

  std::vector<en::shade> shades_;
  en::tone_type tone_ = en::tone_type::warm;
};

// The parsers of paint's children, wired.
struct paint_parsers {
  paint_parsers() {
    paint.level_parser(level_p);
    paint.counts_parser(counts_p);
    paint.tone_parser(tone_p);
    paint.tag_parser(tag);
    paint.swatch_parser(swatch);
  }

  en::level_parser level_p;
  xml_schema::list<xml_schema::int_> counts_p;
  en::tone_type_parser tone_p;
  tag_impl tag;
  swatch_impl swatch;
  paint_impl paint;
};

TEST(SkelConstructs, EnumerationsAndLists) {
  paint_parsers p;
  parse<void>(p.paint, "", "paint", "enumerations.xml");
  EXPECT_EQ(events, (log_type{"shade Dark", "finish matt",
                              "shades dark|Dark|class|NULL|1.0|a-b|a_b",
                              "level 10", "counts 3|-1|4", "tone cold",
                              "levels 1|10|1", "value a_b", "tag tag",
                              "swatch shade class", "swatch swatch"}));
  // Values that are no C++ names as they stand, each its own enumerator.
  EXPECT_EQ(p.paint.shades_,
            (std::vector<en::shade>{en::shade::dark, en::shade::Dark,
                                    en::shade::class_, en::shade::NULL_,
                                    en::shade::x1_0, en::shade::a_b,
                                    en::shade::a_b1}));
  EXPECT_EQ(p.paint.tone_, en::tone_type::cold);
  // The empty value too, which no list item can be.
  en::shade_parser shade_p;
  EXPECT_EQ(zemro::cxx::parser::non_validating::attribute_value(
                shade_p, ro_string<char>(std::string("  "))),
            en::shade::x);
  EXPECT_STREQ(en::shade_parser::to_string(en::shade::x), "");

  // A root of an enumeration through its document front, whose value type
  // is the enum by default.
  static_assert(
      std::is_base_of<zemro::cxx::parser::xerces::document<en::level, char>,
                      en::level_document<>>::value,
      "the front's value is the enum");
  std::string level = "<level>1</level>";
  en::level_document<en::level, zemro::cxx::parser::expat::document> doc(
      p.level_p);
  EXPECT_EQ(doc.parse(level.data(), level.size()), en::level::x1);
}

// Documents the non-validating binding hands over as they stand, so that
// the value parsers see what a validator would have refused.
TEST(SkelConstructs, InvalidEnumerationValueOrListItem) {
  struct bad_case {
    const char* document;
    const char* report;
  };
  const bad_case table[] = {
      {"<paint shade='grey'/>", "invalid shade value 'grey'"},
      {"<paint shades='dark grey'/>", "invalid shade value 'grey'"},
      {"<paint finish='Matt'/>", "invalid finish value 'Matt'"},
      {"<paint><level>2</level></paint>", "invalid level value '2'"},
      {"<paint><level>one</level></paint>", "invalid level value 'one'"},
      {"<paint><counts>1 2.5</counts></paint>", "invalid int value '2.5'"},
      {"<paint><tone> cold</tone></paint>", "invalid tone value ' cold'"},
      {"<paint><tag levels='1 2'>dark</tag></paint>",
       "invalid level value '2'"},
      {"<paint><tag>dusk</tag></paint>", "invalid shade value 'dusk'"},
  };
  for (const bad_case& c : table) {
    SCOPED_TRACE(c.document);
    paint_parsers p;
    zemro::cxx::parser::expat::document<void, char> doc(p.paint, "paint");
    std::string text = c.document;
    try {
      doc.parse(text.data(), text.size());
      ADD_FAILURE() << "parsed";
    } catch (const zemro::cxx::parser::exception<char>& e) {
      std::ostringstream o;
      o << e;
      EXPECT_NE(o.str().find(c.report), std::string::npos) << o.str();
    }
  }
}

} // namespace
