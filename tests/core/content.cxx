// The content-model bases: hook pairs, the attribute filter, routing of
// events to child parsers, the state stack and recursion.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <cxx/parser/document.hxx>
#include <cxx/parser/event-consumer.hxx>
#include <cxx/parser/non-validating/parser.hxx>
#include <cxx/xml/bits/literals.hxx>

#include "events.hxx"
#include "recorder.hxx"
#include "virtual-base.hxx"

namespace {

using core_test::basic_leaf;
using core_test::complex_content;
using core_test::empty_content;
using core_test::feed;
using core_test::leaf;
using core_test::log_type;
using core_test::node;
using core_test::simple_content;
using zemro::cxx::parser::document;
using zemro::cxx::parser::parser_base;

using core_test::virtual_base;

// A parser class can join a typed parser with a content base, as generated skeletons do. With a
// plain base on one of these links such a class could end up with two parser_base objects, and
// converting it to parser_base would be ambiguous.
static_assert(virtual_base<parser_base<char>, empty_content<char>>);
static_assert(virtual_base<empty_content<char>, simple_content<char>>);
static_assert(virtual_base<simple_content<char>, complex_content<char>>);

// The fixed names the attribute filter works with.
TEST(XmlBits, FixedNames) {
  using namespace zemro::cxx::xml::bits;
  // Spelled out in full because single characters matter: this name ends in a slash and the xsi
  // one does not. The look-alikes in filter_cases turn on just that.
  EXPECT_STREQ(xmlns_namespace<char>(), "http://www.w3.org/2000/xmlns/");
  EXPECT_STREQ(xsi_namespace<char>(),
               "http://www.w3.org/2001/XMLSchema-instance");
  EXPECT_STREQ(type<char>(), "type");
  EXPECT_STREQ(nil<char>(), "nil");
  EXPECT_STREQ(schema_location<char>(), "schemaLocation");
  EXPECT_STREQ(no_namespace_schema_location<char>(),
               "noNamespaceSchemaLocation");
}

// ---------------------------------------------------------------- hook pairs

const char* const leaf_markup =
    "<e x=1 urn:u#y=2>t<urn:u#d z=3>u</urn:u#d></e>";

// A leaf has no child parsers, so what is inside the nested d comes to L as well, and d brings no
// second _pre or _post. The log ends at _post with no post line: feeding a document does not take
// the root's value.
const log_type leaf_accepting = {
    "L pre",         "L _pre",          "L attr x=1", "L attr urn:u#y=2",
    "L chars t",     "L start urn:u#d", "L attr z=3", "L chars u",
    "L end urn:u#d", "L _post"};

// When an _impl hook declines, the event is offered once more, unchanged, to its any twin. Seven
// events of the markup have a twin, which makes 17 lines out of the 10 above; pre, _pre and _post
// have none and stay single.
const log_type leaf_declining = {"L pre",
                                 "L _pre",
                                 "L attr x=1",
                                 "L any-attr x=1",
                                 "L attr urn:u#y=2",
                                 "L any-attr urn:u#y=2",
                                 "L chars t",
                                 "L any-chars t",
                                 "L start urn:u#d",
                                 "L any-start urn:u#d",
                                 "L attr z=3",
                                 "L any-attr z=3",
                                 "L chars u",
                                 "L any-chars u",
                                 "L end urn:u#d",
                                 "L any-end urn:u#d",
                                 "L _post"};

// A template, so that both content bases are held to the very same logs; a difference between them
// fails one of the two tests that call it.
template <typename Base>
void check_hook_pairs() {
  for (bool accept : {true, false}) {
    SCOPED_TRACE(accept ? "accepting" : "declining");
    log_type log;
    // The flag decides what the leaf's hooks return, and so whether the any hooks get to see the
    // events.
    basic_leaf<Base> l("L", log, accept);
    document<char> doc(l, "", "e");
    feed(doc, leaf_markup);
    EXPECT_EQ(log, accept ? leaf_accepting : leaf_declining);
    // Checked apart from the log: after a whole document no use of the leaf may still be open.
    EXPECT_EQ(l.open_uses(), 0u);
  }
}

TEST(ContentHooks, EmptyContentOffersEachEventToImplThenAny) {
  check_hook_pairs<empty_content<char>>();
}

TEST(ContentHooks, SimpleContentBehavesAsEmptyContent) {
  check_hook_pairs<simple_content<char>>();
}

// ---------------------------------------------------------- attribute filter

const std::string xsi = "http://www.w3.org/2001/XMLSchema-instance";
const std::string xmlns = "http://www.w3.org/2000/xmlns/";

// One attribute and whether the filter drops it, that is, keeps it from the hooks. In the xsi
// namespace four exact names are dropped, in the xmlns namespace whatever name a case gives, and
// without a namespace xmlns alone. Near misses such as typ, types and Type show that whole names
// are compared, with regard to case.
struct filter_case {
  std::string ns;
  std::string name;
  bool dropped;
};

// clang-format off
const filter_case filter_cases[] = {
  {xsi,   "type",                      true},
  {xsi,   "nil",                       true},
  {xsi,   "schemaLocation",            true},
  {xsi,   "noNamespaceSchemaLocation", true},
  {xmlns, "p",                         true},
  {xmlns, "xmlns",                     true},
  {xmlns, "type",                      true},
  {xmlns, "",                          true},
  // The default namespace declaration, as the XML library reports it.
  {"",    "xmlns",                     true},
  // Look-alikes that are ordinary attributes.
  {xsi,   "other",                     false},
  {xsi,   "Type",                      false},
  {xsi,   "typ",                       false},
  {xsi,   "types",                     false},
  {xsi,   "schemalocation",            false},
  {xsi,   "",                          false},
  {"",    "type",                      false},
  {"",    "nil",                       false},
  {"",    "schemaLocation",            false},
  {"",    "noNamespaceSchemaLocation", false},
  {"urn:other", "type",                false},
  {xsi + "/", "type",                  false},
  {xsi.substr(0, xsi.size() - 1), "nil", false},
  {"http://www.w3.org/2000/xmlns", "p", false},
  {"http://www.w3.org/XML/1998/namespace", "lang", false},
};
// clang-format on

// Expected lines with "@" where the attribute shows up; a dropped attribute
// leaves those lines out.
log_type with_attribute(const log_type& lines, const std::string& shown,
                        bool dropped) {
  // With type=v as shown, the line "L attr @" becomes "L attr type=v", or vanishes if the
  // attribute is dropped. Lines without the mark are kept as they are, so one expected log serves
  // both outcomes and also proves that dropping an attribute disturbs no other event.
  log_type r;
  for (const std::string& l : lines) {
    std::string::size_type at = l.find('@');
    if (at == std::string::npos)
      r.push_back(l);
    else if (!dropped)
      r.push_back(l.substr(0, at) + shown + l.substr(at + 1));
  }
  return r;
}

TEST(AttributeFilter, DropsValidationAttributesAndNamespaceDeclarations) {
  for (const filter_case& c : filter_cases) {
    // Written the way the markup and the logs write names: namespace, # and local name, or the
    // local name alone when there is no namespace.
    std::string q = c.ns.empty() ? c.name : c.ns + "#" + c.name;
    // The value v is neither true nor 1, so even the xsi nil case makes no child nil, and the post
    // lines expected below hold for every case.
    std::string shown = q + "=v";
    SCOPED_TRACE(shown);
    std::string a = " " + shown;

    // On an element served by a leaf, and on an element nested in it.
    {
      log_type log;
      leaf l("L", log);
      document<char> doc(l, "", "e");
      // The same attribute stands on the root and on d inside it, to show that the filter works
      // below a parser's own element too.
      feed(doc, "<e" + a + "><d" + a + "></d></e>");
      EXPECT_EQ(log, with_attribute({"L pre", "L _pre", "L attr @", "L start d",
                                     "L attr @", "L end d", "L _post"},
                                    shown, c.dropped));
    }

    // On a complex element, its leaf child, the child's nested element,
    // and a leaf below a complex child.
    {
      // The leaf A serves both N's child and C's child. That is fine here because the two uses
      // follow each other and do not overlap.
      log_type log;
      leaf A("A", log);
      node C("C", log), N("N", log);
      C.child("a", &A);
      N.child("a", &A);
      N.child("c", &C);
      document<char> doc(N, "", "r");
      feed(doc, "<r" + a + "><a" + a + "><d" + a + "></d></a><c" + a + "><a" +
                    a + "></a></c></r>");
      // The attribute appears five times, on r, a, d, c and the a inside c, so five lines carry
      // the mark. The rest shows the order around a child: the parent's start, the child's pre and
      // _pre, its events, its _post, then the parent's end, and only after that the child's post,
      // by which the parent takes the value.
      EXPECT_EQ(log, with_attribute(
                         {"N pre",     "N _pre 1",  "N attr @", "N start a",
                          "A pre",     "A _pre",    "A attr @", "A start d",
                          "A attr @",  "A end d",   "A _post",  "N end a",
                          "A post",    "N start c", "C pre",    "C _pre 1",
                          "C attr @",  "C start a", "A pre",    "A _pre",
                          "A attr @",  "A _post",   "C end a",  "A post",
                          "C _post 1", "N end c",   "C post",   "N _post 1"},
                         shown, c.dropped));
    }
  }
}

// ------------------------------------------------------------------- routing

// N serves the root r and recognises a (leaf A), b (leaf B), n (no parser)
// and c (complex C, which recognises a with A). Every other child is
// declined.
struct routing_case {
  // Shown through SCOPED_TRACE when a check fails, since the cases run in one test and share its
  // lines.
  const char* label;
  bool accept; // N handles its own attributes and text
  const char* markup;
  log_type inner; // N's lines between "N _pre 1" and "N _post 1"
};

// clang-format off
const routing_case routing_cases[] = {
  {"own attributes and text", true,
   "<r x=1>t<a></a>u</r>",
   {"N attr x=1", "N chars t",
    "N start a", "A pre", "A _pre", "A _post", "N end a", "A post",
    "N chars u"}},
  {"own attributes and text declined", false,
   "<r x=1>t</r>",
   {"N attr x=1", "N any-attr x=1", "N chars t", "N any-chars t"}},
  {"everything inside a child goes to its parser", true,
   "<r><a x=1>t<d y=2>u<urn:n#e>v</urn:n#e></d>w</a></r>",
   {"N start a", "A pre", "A _pre", "A attr x=1", "A chars t",
    "A start d", "A attr y=2", "A chars u", "A start urn:n#e", "A chars v",
    "A end urn:n#e", "A end d", "A chars w", "A _post", "N end a",
    "A post"}},
  {"children one after another", true,
   "<r><a>t</a><b>u</b><a>v</a></r>",
   {"N start a", "A pre", "A _pre", "A chars t", "A _post", "N end a",
    "A post",
    "N start b", "B pre", "B _pre", "B chars u", "B _post", "N end b",
    "B post",
    "N start a", "A pre", "A _pre", "A chars v", "A _post", "N end a",
    "A post"}},
  {"recognised child without a parser", true,
   "<r><n x=1>t<a y=2>u</a></n></r>",
   {"N start n", "N end n"}},
  {"declined first child", true,
   "<r><z x=1>t<a y=2>u</a></z></r>",
   {"N start z", "N any-start z", "N end z", "N any-end z"}},
  {"child in a namespace is declined", true,
   "<r><urn:x#a>t</urn:x#a></r>",
   {"N start urn:x#a", "N any-start urn:x#a", "N end urn:x#a",
    "N any-end urn:x#a"}},
  {"declined child after a leaf sibling", true,
   "<r><a>t</a><z x=1>u<a>v</a></z></r>",
   {"N start a", "A pre", "A _pre", "A chars t", "A _post", "N end a",
    "A post",
    "N start z", "N any-start z", "N end z", "N any-end z"}},
  {"declined child after a complex sibling", true,
   "<r><c><a>t</a></c><z x=1>u<a>v</a></z></r>",
   {"N start c", "C pre", "C _pre 1", "C start a", "A pre", "A _pre",
    "A chars t", "A _post", "C end a", "A post", "C _post 1", "N end c",
    "C post",
    "N start z", "N any-start z", "N end z", "N any-end z"}},
  {"declined child after a sibling without a parser", true,
   "<r><n></n><z>u<a>v</a></z></r>",
   {"N start n", "N end n",
    "N start z", "N any-start z", "N end z", "N any-end z"}},
  {"recognised child after a declined one", true,
   "<r><z>t</z><a>u</a></r>",
   {"N start z", "N any-start z", "N end z", "N any-end z",
    "N start a", "A pre", "A _pre", "A chars u", "A _post", "N end a",
    "A post"}},
  {"complex child routes its own children", true,
   "<r><c x=1>t<a y=2>u</a><z>v<a>w</a></z></c></r>",
   {"N start c", "C pre", "C _pre 1", "C attr x=1", "C chars t",
    "C start a", "A pre", "A _pre", "A attr y=2", "A chars u", "A _post",
    "C end a", "A post",
    "C start z", "C any-start z", "C end z", "C any-end z",
    "C _post 1", "N end c", "C post"}},
};
// clang-format on

TEST(ComplexContent, RoutesEventsToTheParserChosenForEachChild) {
  for (const routing_case& c : routing_cases) {
    SCOPED_TRACE(c.label);
    log_type log;
    leaf A("A", log), B("B", log);
    // Only N follows the case's accept flag; C keeps the default, so its attributes and text show
    // no any lines.
    node C("C", log), N("N", log, c.accept);
    C.child("a", &A);
    N.child("a", &A);
    N.child("b", &B);
    // A name that is known but has no parser differs from an unknown one. For n the log has start
    // and end alone, while an unknown child such as z is also offered to the any hooks. In both
    // cases nothing inside the child is reported to anyone, not even an a that N would know as its
    // own child.
    N.child("n", nullptr);
    N.child("c", &C);
    document<char> doc(N, "", "r");

    // The frame around N's own lines is the same in every case, so the table leaves it out. The 1
    // is the number of uses of N open at that moment; nested uses count on from there.
    log_type expected = {"N pre", "N _pre 1"};
    expected.insert(expected.end(), c.inner.begin(), c.inner.end());
    expected.push_back("N _post 1");

    // The same objects serve a second document the same way.
    for (int round = 0; round < 2; ++round) {
      SCOPED_TRACE(round == 0 ? "first document" : "second document");
      // The parsers keep writing to this same log, so the second round needs it empty to be
      // compared on its own.
      log.clear();
      feed(doc, c.markup);
      EXPECT_EQ(log, expected);
      // The log alone would not show a state left behind on a parser's stack. Such a leftover
      // would upset a later document, which is also why the markup is fed twice.
      EXPECT_EQ(N.uses(), 0u);
      EXPECT_EQ(C.uses(), 0u);
      EXPECT_EQ(N.open_uses() + C.open_uses() + A.open_uses() + B.open_uses(),
                0u);
    }
  }
}

// ----------------------------------------------------------------------- nil

// N serves the root r and recognises a (leaf A), c (complex C) and r
// (itself); C recognises a (A) and r (N again). A nil child (xsi:nil true
// or 1) is noted in the state of the parser that chose its parser, which
// then takes no post() from it; the child's parser still gets its pre(),
// _pre_impl(), attributes and _post_impl().
struct nil_case {
  // The cases vary the value (true, 1, with white space around it, false, True), the attribute's
  // namespace and name, and where the nil element stands: a child, its next sibling, an element
  // inside a leaf, a grandchild or a nested use. In the expected lines "N nil a" takes the place
  // of "A post".
  const char* label;
  const char* markup;
  log_type inner; // N's lines between "N _pre 1" and "N _post 1"
};

// A macro rather than the string xsi, because adjacent literals are joined at compile time and
// markup is a plain const char*.
#define XSI "http://www.w3.org/2001/XMLSchema-instance#"

// clang-format off
const nil_case nil_cases[] = {
  {"leaf child", "<r><a " XSI "nil=true x=1></a></r>",
   {"N start a", "A pre", "A _pre", "A attr x=1", "A _post", "N end a",
    "N nil a"}},
  {"1 is true too", "<r><a " XSI "nil=1></a></r>",
   {"N start a", "A pre", "A _pre", "A _post", "N end a", "N nil a"}},
  {"white space around the value", "<r><a " XSI "nil=\ttrue\n></a></r>",
   {"N start a", "A pre", "A _pre", "A _post", "N end a", "N nil a"}},
  {"false is not nil", "<r><a " XSI "nil=false>t</a></r>",
   {"N start a", "A pre", "A _pre", "A chars t", "A _post", "N end a",
    "A post"}},
  {"nor is any other value", "<r><a " XSI "nil=True></a></r>",
   {"N start a", "A pre", "A _pre", "A _post", "N end a", "A post"}},
  {"nil outside the XML Schema instance namespace", "<r><a nil=true></a></r>",
   {"N start a", "A pre", "A _pre", "A attr nil=true", "A _post", "N end a",
    "A post"}},
  {"another XML Schema instance attribute", "<r><a " XSI "type=true></a></r>",
   {"N start a", "A pre", "A _pre", "A _post", "N end a", "A post"}},
  {"the next sibling is not nil", "<r><a " XSI "nil=true></a><a>t</a></r>",
   {"N start a", "A pre", "A _pre", "A _post", "N end a", "N nil a",
    "N start a", "A pre", "A _pre", "A chars t", "A _post", "N end a",
    "A post"}},
  {"an element inside a leaf child is its parser's", "<r><a><d " XSI
   "nil=true></d></a></r>",
   {"N start a", "A pre", "A _pre", "A start d", "A end d", "A _post",
    "N end a", "A post"}},
  {"complex child", "<r><c " XSI "nil=true x=1></c></r>",
   {"N start c", "C pre", "C _pre 1", "C attr x=1", "C _post 1", "N end c",
    "N nil c"}},
  {"a grandchild is its parent's", "<r><c><a " XSI "nil=true></a></c></r>",
   {"N start c", "C pre", "C _pre 1", "C start a", "A pre", "A _pre",
    "A _post", "C end a", "C nil a", "C _post 1", "N end c", "C post"}},
  {"a nested use of the same parser", "<r><r " XSI "nil=true x=1></r></r>",
   {"N start r", "N pre", "N _pre 2", "N attr x=1", "N _post 2", "N end r",
    "N nil r"}},
  {"a child of a nested use", "<r><r><a " XSI "nil=true></a></r></r>",
   {"N start r", "N pre", "N _pre 2", "N start a", "A pre", "A _pre",
    "A _post", "N end a", "N nil a", "N _post 2", "N end r", "N post"}},
  {"a nested use below another parser", "<r><c><r " XSI
   "nil=true></r></c></r>",
   {"N start c", "C pre", "C _pre 1", "C start r", "N pre", "N _pre 2",
    "N _post 2", "C end r", "C nil r", "C _post 1", "N end c", "C post"}},
};
// clang-format on

#undef XSI

TEST(ComplexContent, NilChildTakesNoValueFromItsParser) {
  for (const nil_case& c : nil_cases) {
    SCOPED_TRACE(c.label);
    log_type log;
    leaf A("A", log);
    node C("C", log), N("N", log);
    N.child("a", &A);
    N.child("c", &C);
    // N as its own child, directly here and by way of C below, makes it possible that the nil note
    // belongs to one use of N while another is open. The note has to land with the use that chose
    // the child.
    N.child("r", &N);
    C.child("a", &A);
    C.child("r", &N);
    document<char> doc(N, "", "r");

    log_type expected = {"N pre", "N _pre 1"};
    expected.insert(expected.end(), c.inner.begin(), c.inner.end());
    expected.push_back("N _post 1");

    feed(doc, c.markup);
    EXPECT_EQ(log, expected);
    // A nil child says nothing about the root, which carries no nil attribute in these cases.
    EXPECT_FALSE(doc.nil());
    // Skipping post() for a nil child must not skip the unwinding: its _post_impl() still runs,
    // and the stacks end up empty as for any other child.
    EXPECT_EQ(N.uses() + C.uses(), 0u);
    EXPECT_EQ(N.open_uses() + C.open_uses() + A.open_uses(), 0u);
  }
}

// --------------------------------------------------------------- state stack

TEST(StateStack, KeepsTheTopOutsideAndCountsEveryState) {
  using stack_type = complex_content<char>::state_stack;
  using state = complex_content<char>::state;

  log_type log;
  leaf p1("1", log), p2("2", log), p3("3", log);
  // The depths are mere tags here that tell the states apart; no element is being parsed.
  auto make = [](std::size_t depth, parser_base<char>* p) {
    state s;
    s.depth_ = depth;
    s.parser_ = p;
    return s;
  };

  // A new state has no depth and no parser. The empty stack's top below must look just the same.
  state fresh;
  EXPECT_EQ(fresh.depth_, 0u);
  EXPECT_EQ(fresh.parser_, nullptr);

  stack_type st;
  // top() may be called with nothing pushed, because the top is kept apart from the states below
  // it.
  EXPECT_EQ(st.count(), 0u);
  EXPECT_EQ(st.top().depth_, 0u);
  EXPECT_EQ(st.top().parser_, nullptr);

  // The first push fills the top that is already there and raises the count from 0 to 1.
  st.push(make(1, &p1));
  EXPECT_EQ(st.count(), 1u);
  EXPECT_EQ(st.top().depth_, 1u);
  EXPECT_EQ(st.top().parser_, &p1);

  st.push(make(2, &p2));
  EXPECT_EQ(st.count(), 2u);
  EXPECT_EQ(st.top().depth_, 2u);
  // The second push moves the old top one place down, where under_top() finds it.
  EXPECT_EQ(st.under_top().depth_, 1u);
  EXPECT_EQ(st.under_top().parser_, &p1);

  // top() and under_top() are the states themselves, not copies.
  st.under_top().depth_ = 7;
  st.top().depth_ = 8;
  st.push(make(3, &p3));
  // From bottom to top the depths are now 7, 8 and 3. Finding 8 under the top proves that the
  // write through top() changed the stored state, which the push then carried down.
  EXPECT_EQ(st.count(), 3u);
  EXPECT_EQ(st.under_top().depth_, 8u);
  EXPECT_EQ(st.under_top().parser_, &p2);

  // Takes off the 3, so 8 is the top again and 7 lies under it. The 7 was written through
  // under_top() and has survived a push and a pop.
  st.pop();
  EXPECT_EQ(st.count(), 2u);
  EXPECT_EQ(st.top().depth_, 8u);
  EXPECT_EQ(st.top().parser_, &p2);
  EXPECT_EQ(st.under_top().depth_, 7u);

  st.pop();
  EXPECT_EQ(st.count(), 1u);
  EXPECT_EQ(st.top().depth_, 7u);
  EXPECT_EQ(st.top().parser_, &p1);

  // The last pop only counts down; the top keeps the state just popped.
  st.pop();
  EXPECT_EQ(st.count(), 0u);
  EXPECT_EQ(st.top().depth_, 7u);
  EXPECT_EQ(st.top().parser_, &p1);

  // Pushing onto the emptied stack does not bring the old top back.
  st.push(make(4, &p2));
  st.push(make(5, &p3));
  // The count is 2 and the state under the top is the 4. Had the first push saved the old top, the
  // 7 left from before, a stale state would lie in the stack.
  EXPECT_EQ(st.count(), 2u);
  EXPECT_EQ(st.under_top().depth_, 4u);
  st.pop();
  st.pop();
  EXPECT_EQ(st.count(), 0u);
  // As before, the last pop leaves its state in the top: 5 went with the first pop, 4 stays after
  // the second.
  EXPECT_EQ(st.top().depth_, 4u);
}

// ----------------------------------------------------------------- recursion

// P serves the root p and recognises p (itself), q (complex Q) and a (leaf
// A); Q recognises p (P again).
struct recursion_case {
  // The number after _pre and _post is how many uses of that parser are open, with the current one
  // counted in. P holding p logs "P _pre 1", then "P _pre 2" and "P _post 2" for the inner one,
  // and "P _post 1" at the end. Each parser counts for itself, so a Q between two uses of P starts
  // at 1.
  const char* label;
  const char* markup;
  log_type expected;
};

// clang-format off
const recursion_case recursion_cases[] = {
  {"direct: a child of the same type", "<p><p>t</p></p>",
   {"P pre", "P _pre 1",
    "P start p", "P pre", "P _pre 2", "P chars t", "P _post 2", "P end p",
    "P post",
    "P _post 1"}},
  {"direct: three levels with siblings",
   "<p x=1><p y=2><p>t</p><a>u</a></p><p>v</p></p>",
   {"P pre", "P _pre 1", "P attr x=1",
    "P start p", "P pre", "P _pre 2", "P attr y=2",
    "P start p", "P pre", "P _pre 3", "P chars t", "P _post 3", "P end p",
    "P post",
    "P start a", "A pre", "A _pre", "A chars u", "A _post", "P end a",
    "A post",
    "P _post 2", "P end p", "P post",
    "P start p", "P pre", "P _pre 2", "P chars v", "P _post 2", "P end p",
    "P post",
    "P _post 1"}},
  {"indirect: another parser between two uses", "<p><q><p>t</p></q></p>",
   {"P pre", "P _pre 1",
    "P start q", "Q pre", "Q _pre 1",
    "Q start p", "P pre", "P _pre 2", "P chars t", "P _post 2", "Q end p",
    "P post",
    "Q _post 1", "P end q", "Q post",
    "P _post 1"}},
  {"indirect: two rounds with content at every level",
   "<p><q x=1>t<p y=2>u<a>v</a><q>w<p>z</p></q></p></q></p>",
   {"P pre", "P _pre 1",
    "P start q", "Q pre", "Q _pre 1", "Q attr x=1", "Q chars t",
    "Q start p", "P pre", "P _pre 2", "P attr y=2", "P chars u",
    "P start a", "A pre", "A _pre", "A chars v", "A _post", "P end a",
    "A post",
    "P start q", "Q pre", "Q _pre 2", "Q chars w",
    "Q start p", "P pre", "P _pre 3", "P chars z", "P _post 3", "Q end p",
    "P post",
    "Q _post 2", "P end q", "Q post",
    "P _post 2", "Q end p", "P post",
    "Q _post 1", "P end q", "Q post",
    "P _post 1"}},
  {"declined child after the parser chose itself",
   "<p><p>t</p><z>u<p>v</p><q>w</q></z><a>x</a></p>",
   {"P pre", "P _pre 1",
    "P start p", "P pre", "P _pre 2", "P chars t", "P _post 2", "P end p",
    "P post",
    "P start z", "P any-start z", "P end z", "P any-end z",
    "P start a", "A pre", "A _pre", "A chars x", "A _post", "P end a",
    "A post",
    "P _post 1"}},
  {"declined child inside a nested use",
   "<p><p><z>u<p>v</p></z>t</p></p>",
   {"P pre", "P _pre 1",
    "P start p", "P pre", "P _pre 2",
    "P start z", "P any-start z", "P end z", "P any-end z",
    "P chars t", "P _post 2", "P end p", "P post",
    "P _post 1"}},
  {"declined child after the other parser chose this one",
   "<p><q><p>t</p><z><p>u</p></z></q></p>",
   {"P pre", "P _pre 1",
    "P start q", "Q pre", "Q _pre 1",
    "Q start p", "P pre", "P _pre 2", "P chars t", "P _post 2", "Q end p",
    "P post",
    "Q start z", "Q any-start z", "Q end z", "Q any-end z",
    "Q _post 1", "P end q", "Q post",
    "P _post 1"}},
};
// clang-format on

TEST(ComplexContent, RecursionLeavesEveryStackEmpty) {
  for (const recursion_case& c : recursion_cases) {
    SCOPED_TRACE(c.label);
    log_type log;
    leaf A("A", log);
    node P("P", log), Q("Q", log);
    // P chosen by P is the hard case: one object gets the events of both the outer and the inner
    // element, and only its stack of states tells it which of them is meant.
    P.child("p", &P);
    P.child("q", &Q);
    P.child("a", &A);
    // Q knows p and nothing else, so a z below it is declined, and the p inside that z does not
    // reach P.
    Q.child("p", &P);
    document<char> doc(P, "", "p");

    // The second round starts with whatever the first left in the parsers; a stack not fully
    // unwound would show up as higher numbers after _pre.
    for (int round = 0; round < 2; ++round) {
      SCOPED_TRACE(round == 0 ? "first document" : "second document");
      log.clear();
      feed(doc, c.markup);
      EXPECT_EQ(log, c.expected);
      EXPECT_EQ(P.uses(), 0u);
      EXPECT_EQ(Q.uses(), 0u);
      // The three counts are summed, so one zero speaks for all of them; a failure does not tell
      // which parser is to blame.
      EXPECT_EQ(P.open_uses() + Q.open_uses() + A.open_uses(), 0u);
    }
  }
}

// ---------------------------------------------------------------- invariants

// The core tests are built with the runtime's assertions on, so the death
// tests below always run.
#ifdef NDEBUG
#error "the core tests need the runtime's assertions: build them without NDEBUG"
#endif

// Chooses itself for r but does not recognise the end of r.
class forgetful : public node {
public:
  using node::node;

  // Only the end hook is replaced, so the start of r is still recognised and P is chosen and
  // entered a second time. Declining the end then contradicts that choice.
  bool _end_element_impl(const zemro::cxx::parser::ro_string<char>&,
                         const zemro::cxx::parser::ro_string<char>&) override {
    return false;
  }
};

// Pushes a use of its own while starting a child served by another parser,
// which breaks the pairing of uses.
class intruder : public node {
public:
  using node::node;

  bool
  _start_element_impl(const zemro::cxx::parser::ro_string<char>& ns,
                      const zemro::cxx::parser::ro_string<char>& n) override {
    // Runs first, so that the child's parser is chosen and stored in P's current state before
    // another state is put on top of it.
    bool r = node::_start_element_impl(ns, n);
    // The bare push, past node's bookkeeping, is the fault under test.
    // NOLINTNEXTLINE(bugprone-parent-virtual-call)
    complex_content<char>::_pre_impl();
    return r;
  }
};

TEST(ComplexContentDeathTest, SelfChosenChildEndMustBeRecognised) {
  // EXPECT_DEATH runs the block in a child process and searches what it wrote to stderr for the
  // given pattern. A failed assert prints its expression, so "false" ties the death to an
  // assertion of that text and not to just any crash. The objects are made inside the block and
  // leave the test's own process untouched.
  EXPECT_DEATH(
      {
        log_type log;
        forgetful P("P", log);
        P.child("r", &P);
        document<char> doc(P, "", "r");
        feed(doc, "<r><r></r></r>");
      },
      "false");
}

TEST(ComplexContentDeathTest, NestedUseMustBelongToThisParser) {
  // When a ends, the top of P's stack is the pushed state rather than the one that chose A. The
  // state below it names A as its parser, while a real nested use of P would find P there; the
  // expected text is an assertion that compares this parser with a state's.
  EXPECT_DEATH(
      {
        log_type log;
        leaf A("A", log);
        intruder P("P", log);
        P.child("a", &A);
        document<char> doc(P, "", "r");
        feed(doc, "<r><a></a></r>");
      },
      "this == s.parser_");
}

} // namespace
