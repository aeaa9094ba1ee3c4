// Arbitrary bytes through the SAX2 pipeline into a small recursive
// skeleton, without validation:
//
//   r: children r (r itself: direct recursion), q and v (text)
//   q: children r (r again, with q between its two uses) and v (text)
//
// so that both end-tag cases of the complex-content base run. Every r and q
// yields the number of r and q elements in its subtree, itself included.
// A reference model, fed the same events in front of the dispatcher,
// predicts which elements the skeletons recognise and how much text the
// string parser collects; after a complete parse both must agree, every
// state and value stack must be empty, and every parser must have received
// as many post() calls as pre() calls. The text of every v goes through
// the value parser of every XML Schema built-in type as well, whole and
// split, which must give the same value or the same error.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include <cxx/parser/event-consumer.hxx>
#include <cxx/parser/exceptions.hxx>
#include <cxx/parser/non-validating/parser.hxx>
#include <cxx/parser/non-validating/string.hxx>
#include <cxx/parser/parser.hxx>
#include <cxx/parser/ro-string.hxx>
#include <cxx/parser/xerces/flags.hxx>
#include <cxx/parser/xerces/reader.hxx>
#include <cxx/xml/auto-initializer.hxx>

#include "expat-harness.hxx"
#include "harness.hxx"
#include "values.hxx"

namespace {

using zemro::cxx::parser::ro_string;
namespace nv = zemro::cxx::parser::non_validating;

void fail(const char* what) {
  std::cout << "broken invariant: " << what << std::endl;
  std::abort();
}

// A string parser that counts its uses and the text it hands out.
class counting_string : public nv::string<char> {
public:
  void pre() override { ++pres_; }

  std::string post() override {
    ++posts_;
    std::string v(nv::string<char>::post());
    text_ += v.size();
    // Every typed value parser reads the same text, split once inside it.
    zemro_fuzz::check_values(v, v.size() / 2 + posts_ % 3);
    return v;
  }

  std::size_t pres_ = 0;
  std::size_t posts_ = 0;
  std::size_t text_ = 0;
};

class r_parser;

// Uses and values of one parser object: a value stack with one entry per
// use in progress, holding the subtree count so far.
class tally {
public:
  void begin() {
    ++pres_;
    values_.push_back(1);
  }

  std::size_t finish() {
    ++posts_;
    if (values_.empty())
      fail("post() without a use in progress");
    std::size_t v = values_.back();
    values_.pop_back();
    return v;
  }

  void add(std::size_t n) {
    if (values_.empty())
      fail("child value without a use in progress");
    values_.back() += n;
  }

  std::size_t pres_ = 0;
  std::size_t posts_ = 0;
  std::vector<std::size_t> values_;
};

class q_parser : public virtual zemro::cxx::parser::parser<std::size_t, char>,
                 public virtual nv::complex_content<char>,
                 public tally {
public:
  r_parser* r_ = nullptr;
  counting_string* v_ = nullptr;

  void pre() override { begin(); }
  std::size_t post() override { return finish(); }
  std::size_t open_states() const { return context_.count(); }

  bool _start_element_impl(const ro_string<char>& ns,
                           const ro_string<char>& n) override;
  bool _end_element_impl(const ro_string<char>& ns,
                         const ro_string<char>& n) override;
};

// The r type for any value type: the valued form serves nested r elements,
// the void form the root.
template <typename T>
class r_skeleton : public virtual zemro::cxx::parser::parser<T, char>,
                   public virtual nv::complex_content<char>,
                   public tally {
public:
  // The parser for child r elements; an r_parser wires in itself.
  r_parser* r_ = nullptr;
  q_parser* q_ = nullptr;
  counting_string* v_ = nullptr;

  void pre() override { begin(); }
  std::size_t open_states() const { return context_.count(); }

  bool _start_element_impl(const ro_string<char>& ns,
                           const ro_string<char>& n) override;
  bool _end_element_impl(const ro_string<char>& ns,
                         const ro_string<char>& n) override;
};

class r_parser : public r_skeleton<std::size_t> {
public:
  std::size_t post() override { return finish(); }
};

class r_root : public r_skeleton<void> {
public:
  void post() override { result_ = finish(); }

  std::size_t result_ = 0;
};

template <typename T>
bool r_skeleton<T>::_start_element_impl(const ro_string<char>& ns,
                                        const ro_string<char>& n) {
  if (nv::complex_content<char>::_start_element_impl(ns, n))
    return true;
  if (!ns.empty())
    return false;
  if (n == "r") {
    this->context_.top().parser_ = r_;
    r_->pre();
    return true;
  }
  if (n == "q") {
    this->context_.top().parser_ = q_;
    q_->pre();
    return true;
  }
  if (n == "v") {
    this->context_.top().parser_ = v_;
    v_->pre();
    return true;
  }
  return false;
}

template <typename T>
bool r_skeleton<T>::_end_element_impl(const ro_string<char>& ns,
                                      const ro_string<char>& n) {
  if (nv::complex_content<char>::_end_element_impl(ns, n))
    return true;
  if (!ns.empty())
    return false;
  if (n == "r") {
    // With direct recursion r_ is this object: its post() ends the nested
    // use, whose value then joins the enclosing one.
    std::size_t child = r_->post();
    add(child);
    return true;
  }
  if (n == "q") {
    add(q_->post());
    return true;
  }
  if (n == "v") {
    v_->post();
    return true;
  }
  return false;
}

bool q_parser::_start_element_impl(const ro_string<char>& ns,
                                   const ro_string<char>& n) {
  if (nv::complex_content<char>::_start_element_impl(ns, n))
    return true;
  if (!ns.empty())
    return false;
  if (n == "r") {
    context_.top().parser_ = r_;
    r_->pre();
    return true;
  }
  if (n == "v") {
    context_.top().parser_ = v_;
    v_->pre();
    return true;
  }
  return false;
}

bool q_parser::_end_element_impl(const ro_string<char>& ns,
                                 const ro_string<char>& n) {
  if (nv::complex_content<char>::_end_element_impl(ns, n))
    return true;
  if (!ns.empty())
    return false;
  if (n == "r") {
    add(r_->post());
    return true;
  }
  if (n == "v") {
    v_->post();
    return true;
  }
  return false;
}

// What the skeletons above should make of an event stream, worked out from
// element names alone. It passes every event on to the dispatcher.
class reference_model : public zemro::cxx::parser::event_consumer<char> {
public:
  enum kind { r, q, v, other };

  explicit reference_model(zemro::cxx::parser::event_consumer<char>& next)
      : next_(next) {}

  void start_element(const ro_string<char>& ns,
                     const ro_string<char>& n) override {
    kind k = other;
    if (open_.empty())
      k = r;
    else if (ns.empty()) {
      kind parent = open_.back();
      if ((parent == r || parent == q) && n == "r")
        k = r;
      else if (parent == r && n == "q")
        k = q;
      else if ((parent == r || parent == q) && n == "v")
        k = v;
    }
    if (k == v)
      ++in_text_;
    if (k == r || k == q)
      ++recognised_;
    open_.push_back(k);
    next_.start_element(ns, n);
  }

  void end_element(const ro_string<char>& ns,
                   const ro_string<char>& n) override {
    if (!open_.empty()) {
      if (open_.back() == v)
        --in_text_;
      open_.pop_back();
    }
    next_.end_element(ns, n);
  }

  void attribute(const ro_string<char>& ns, const ro_string<char>& n,
                 const ro_string<char>& value) override {
    next_.attribute(ns, n, value);
  }

  void characters(const ro_string<char>& s) override {
    if (in_text_ > 0)
      text_ += s.size();
    next_.characters(s);
  }

  std::size_t recognised_ = 0;
  std::size_t text_ = 0;

private:
  zemro::cxx::parser::event_consumer<char>& next_;
  std::vector<kind> open_;
  std::size_t in_text_ = 0;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zemro_fuzz::silence_cerr();
  zemro::cxx::xml::initialize();
  return 0;
}

namespace {

// One parse through Document, the model in front of its dispatcher, and the
// checks of a complete parse.
template <typename Document, typename Parse>
void run(Parse parse) {
  counting_string v_p;
  q_parser q_p;
  r_parser r_p;
  r_root root_p;
  root_p.r_ = &r_p;
  root_p.q_ = &q_p;
  root_p.v_ = &v_p;
  r_p.r_ = &r_p;
  r_p.q_ = &q_p;
  r_p.v_ = &v_p;
  q_p.r_ = &r_p;
  q_p.v_ = &v_p;

  Document doc(root_p, "r");
  reference_model model(doc.dispatcher());

  try {
    parse(doc, model);
  } catch (const zemro::cxx::parser::exception<char>& e) {
    std::cerr << e << std::endl;
    return;
  }

  if (root_p.open_states() != 0 || r_p.open_states() != 0 ||
      q_p.open_states() != 0)
    fail("state stack not empty after a complete parse");
  if (!root_p.values_.empty() || !r_p.values_.empty() || !q_p.values_.empty())
    fail("value stack not empty after a complete parse");
  if (root_p.pres_ != 1 || root_p.posts_ != 1 || r_p.pres_ != r_p.posts_ ||
      q_p.pres_ != q_p.posts_ || v_p.pres_ != v_p.posts_)
    fail("pre() and post() calls do not pair up");
  if (root_p.result_ != model.recognised_)
    fail("root value differs from the recognised element count");
  if (v_p.text_ != model.text_)
    fail("collected text differs from the text inside v elements");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  namespace xerces = zemro::cxx::parser::xerces;

  run<zemro_fuzz::memory_document>(
      [&](zemro_fuzz::memory_document& doc, reference_model& model) {
        xerces::reader<char> reader;
        doc.parse(data, size, reader, xerces::flags::dont_validate, &model);
      });
  // The same bytes through the Expat binding.
  run<zemro_fuzz::expat_memory_document>(
      [&](zemro_fuzz::expat_memory_document& doc, reference_model& model) {
        doc.parse(data, size, &model);
      });
  return 0;
}
