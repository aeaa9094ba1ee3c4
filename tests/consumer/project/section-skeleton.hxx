#ifndef OUTLINE_SECTION_SKELETON_HXX
#define OUTLINE_SECTION_SKELETON_HXX

// Parser skeleton for the section type: a section element holding a title
// (text) and any number of section elements, none in a namespace. It
// recognises the children, lets their parsers serve them and hands their
// values to the typed callbacks. A section parser may serve its own nested
// sections.

#include <cxx/parser/non-validating/parser.hxx>
#include <cxx/parser/parser.hxx>
#include <cxx/parser/ro-string.hxx>

namespace outline {

namespace zp = zemro::cxx::parser;

// X: the value of a whole section; T: of a title; S: of a nested section.
template <typename X, typename T, typename S>
class section_skeleton
    : public virtual zp::parser<X, char>,
      public virtual zp::non_validating::complex_content<char> {
  using base = zp::non_validating::complex_content<char>;

public:
  // Callbacks, called at the end of each child with its value.
  virtual void title(const T&) {}
  virtual void section(const S&) {}

  // Child parsers, not owned; each must outlive the parses that use it.
  void title_parser(zp::parser<T, char>& p) { title_parser_ = &p; }
  void section_parser(zp::parser<S, char>& p) { section_parser_ = &p; }

  // A child starts: choose its parser and prepare it with pre(); the
  // runtime then calls its _pre_impl() and forwards the child's events.
  bool _start_element_impl(const zp::ro_string<char>& ns,
                           const zp::ro_string<char>& n) override {
    if (base::_start_element_impl(ns, n))
      return true;

    if (n == "title" && ns.empty())
      return choose(title_parser_);
    if (n == "section" && ns.empty())
      return choose(section_parser_);
    return false;
  }

  // A child ends, after the runtime's _post_impl() on its parser: take the
  // value with post() and hand it to the callback.
  bool _end_element_impl(const zp::ro_string<char>& ns,
                         const zp::ro_string<char>& n) override {
    if (base::_end_element_impl(ns, n))
      return true;

    if (n == "title" && ns.empty()) {
      if (title_parser_ != nullptr)
        title(title_parser_->post());
      return true;
    }
    if (n == "section" && ns.empty()) {
      if (section_parser_ != nullptr)
        section(section_parser_->post());
      return true;
    }
    return false;
  }

private:
  // Stores p as the parser of the child that starts, and prepares it.
  bool choose(zp::parser_base<char>* p) {
    this->context_.top().parser_ = p;
    if (p != nullptr)
      p->pre();
    return true;
  }

  zp::parser<T, char>* title_parser_ = nullptr;
  zp::parser<S, char>* section_parser_ = nullptr;
};

} // namespace outline

#endif // OUTLINE_SECTION_SKELETON_HXX
