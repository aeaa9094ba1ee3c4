// The validating content base over tables written by hand, on the Expat
// binding: the checks and their diagnostics without the generator, a
// validating parser below one that is not, and the same objects after a
// failure.

#include <cstdint>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include <cxx/parser/expat/document.hxx>
#include <cxx/parser/non-validating/string.hxx>
#include <cxx/parser/parsing.hxx>
#include <cxx/parser/validating/complex-content.hxx>

namespace {

namespace zp = zemro::cxx::parser;
namespace v = zemro::cxx::parser::validating;
using ro = zp::ro_string<char>;

// inner: one d, then the end.
constexpr zp::non_validating::name_entry<char> inner_names[] = {
    {"d", 1, "", 0}};
constexpr unsigned char inner_simple[] = {0};
constexpr std::uint32_t inner_states[] = {0, 1, 1};
constexpr v::transition inner_moves[] = {{0, 1}};
constexpr unsigned char inner_final[] = {0, 1};
constexpr v::automaton<char> inner_automaton = {
    inner_names,  1,           inner_simple, nullptr, 0, false,
    inner_states, inner_moves, inner_final,  nullptr};
constexpr v::content_model<char> inner_model = {
    v::content_kind::element, &inner_automaton, nullptr, nullptr};

// outer: a (text only), then b.
constexpr zp::non_validating::name_entry<char> outer_names[] = {
    {"a", 1, "", 0}, {"b", 1, "", 0}};
constexpr unsigned char outer_simple[] = {1, 0};
constexpr std::uint32_t outer_states[] = {0, 1, 2, 2};
constexpr v::transition outer_moves[] = {{0, 1}, {1, 2}};
constexpr unsigned char outer_final[] = {0, 0, 1};
constexpr v::automaton<char> outer_automaton = {
    outer_names,  2,           outer_simple, nullptr, 0, false,
    outer_states, outer_moves, outer_final,  nullptr};
constexpr v::content_model<char> outer_model = {
    v::content_kind::element, &outer_automaton, nullptr, nullptr};

class inner : public zp::parser<void, char>, public v::complex_content<char> {
public:
  const v::content_model<char>* _content_model() const override {
    return &inner_model;
  }
  bool _start_element_impl(const ro& ns, const ro& n) override {
    return n == "d" && ns.empty() && this->_choose_child(nullptr);
  }
  bool _end_element_impl(const ro& ns, const ro& n) override {
    return n == "d" && ns.empty();
  }
};

// Not validating: it serves b and hands its c to an inner.
class middle : public zp::parser<void, char>,
               public zp::non_validating::complex_content<char> {
public:
  explicit middle(inner& i) : inner_(i) {}
  bool _start_element_impl(const ro& ns, const ro& n) override {
    return n == "c" && ns.empty() && this->_choose_child(&inner_);
  }
  bool _end_element_impl(const ro& ns, const ro& n) override {
    if (n == "c" && ns.empty()) {
      inner_.post();
      return true;
    }
    return false;
  }

private:
  inner& inner_;
};

class outer : public zp::parser<void, char>, public v::complex_content<char> {
public:
  explicit outer(middle& m) : middle_(m) {}
  const v::content_model<char>* _content_model() const override {
    return &outer_model;
  }
  bool _start_element_impl(const ro& ns, const ro& n) override {
    if (!ns.empty())
      return false;
    if (n == "a")
      return this->_choose_child(&text_);
    return n == "b" && this->_choose_child(&middle_);
  }
  bool _end_element_impl(const ro& ns, const ro& n) override {
    if (ns.empty() && n == "a") {
      text_.post();
      return true;
    }
    if (ns.empty() && n == "b") {
      middle_.post();
      return true;
    }
    return false;
  }

private:
  zp::non_validating::string<char> text_;
  middle& middle_;
};

std::string parsed(zp::expat::document<void, char>& d,
                   const std::string& text) {
  try {
    d.parse(text.data(), text.size(), "doc");
  } catch (const zp::parsing<char>& e) {
    std::ostringstream o;
    o << e;
    return o.str();
  }
  return "";
}

TEST(validating_base, checks_over_tables_written_by_hand) {
  struct check {
    const char* document;
    const char* report;
  };
  // The inner use below the parser that does not validate is told no
  // name: the name of the b before it is not taken for c's.
  const check table[] = {
      {"<r><a>1</a><b><c><d/></c></b></r>", ""},
      {"<r><b/></r>",
       "doc:1:4 error: element 'b' is not allowed here: expected 'a'"},
      {"<r><a>1</a></r>",
       "doc:1:12 error: element 'r' is incomplete: expected 'b'"},
      {"<r><a>1<x/></a><b/></r>",
       "doc:1:8 error: element 'x' is not allowed in element 'a', whose "
       "content is text"},
      {"<r><a>1</a><b><c/></b></r>",
       "doc:1:19 error: element '' is incomplete: expected 'd'"},
      {"<r><a>1</a><b><c><d/><d/></c></b></r>",
       "doc:1:22 error: element 'd' is not allowed here: expected the end of "
       "element ''"},
  };
  inner i;
  middle m(i);
  outer o(m);
  zp::expat::document<void, char> d(o, "r");
  // The same objects for every document, failed ones among them.
  for (const check& c : table) {
    SCOPED_TRACE(c.document);
    EXPECT_EQ(parsed(d, c.document), c.report);
  }
  EXPECT_EQ(parsed(d, table[0].document), "");
}

} // namespace
