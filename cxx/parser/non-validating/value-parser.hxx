#ifndef ZEMRO_CXX_PARSER_NON_VALIDATING_VALUE_PARSER_HXX
#define ZEMRO_CXX_PARSER_NON_VALIDATING_VALUE_PARSER_HXX

#include <cstddef>
#include <string>
#include <utility>

#include <cxx/parser/invalid-value.hxx>
#include <cxx/parser/non-validating/parser.hxx>
#include <cxx/parser/parser.hxx>
#include <cxx/parser/ro-string.hxx>

namespace zemro {
namespace cxx {
namespace parser {
namespace non_validating {

// What a type does with whitespace (#x20, #x9, #xA, #xD) in its text before
// the text is read as a value: keeps it, replaces each such character by a
// space, or replaces every run by one space and drops leading and trailing
// runs.
enum class whitespace { preserve, replace, collapse };

// True for the four whitespace characters of XML.
template <typename C>
constexpr bool is_whitespace(C c) {
  return c == C(' ') || c == C('\t') || c == C('\n') || c == C('\r');
}

// The text of an element of simple type, as every value parser gathers it:
// delivered in any number of pieces, into a buffer kept from element to
// element, with the type's whitespace rule applied as the pieces arrive. It
// does not depend on the value type, so one instantiation per character
// type serves every value parser, generated enumerations included.
template <typename C>
class value_text : public virtual simple_content<C> {
public:
  ~value_text() override = default;

  void _pre() override {
    text_.clear();
    space_ = false;
  }

  bool _characters_impl(const ro_string<C>& s) override {
    switch (ws_) {
    case whitespace::preserve:
      text_.append(s.data(), s.size());
      break;
    case whitespace::replace:
      append_replaced(s);
      break;
    case whitespace::collapse:
      append_collapsed(s);
      break;
    }
    return true;
  }

  // Drops the text a failed parse left behind; a buffer that a huge value
  // grew is released, a small one is kept for the next parse.
  void _reset() override {
    if (text_.capacity() > retained_capacity)
      std::basic_string<C>().swap(text_);
    else
      text_.clear();
    space_ = false;
  }

  // The XML Schema name of the type, as invalid_value reports it.
  const char* type_name() const { return type_; }

  // The largest buffer _reset() keeps, in characters.
  static constexpr std::size_t retained_capacity = 4096;

protected:
  // type is the XML Schema name of the type, as invalid_value reports it;
  // it must be a string that lives as long as the parser (a literal).
  value_text(const char* type, whitespace ws)
      : type_(type), ws_(ws), space_(false) {}

  value_text(const value_text&) = default;
  value_text& operator=(const value_text&) = default;

  // The element's text after the whitespace rule, complete once the
  // element has ended (in post()).
  const std::basic_string<C>& text() const { return text_; }

  // Hands the text's storage over; the next element starts empty.
  std::basic_string<C> take_text() {
    std::basic_string<C> r(std::move(text_));
    text_.clear();
    return r;
  }

  // Reports the gathered text as invalid for this parser's type.
  [[noreturn]] void invalid() const { throw invalid_value<C>(type_, text_); }

private:
  void append_replaced(const ro_string<C>& s) {
    std::size_t n = text_.size();
    text_.append(s.data(), s.size());
    for (std::size_t i = n; i < text_.size(); ++i)
      if (is_whitespace(text_[i]))
        text_[i] = C(' ');
  }

  // A run of whitespace becomes one space only when more text follows it,
  // so a trailing run never enters the buffer; space_ remembers a run that
  // ended a piece.
  void append_collapsed(const ro_string<C>& s) {
    const C* p = s.data();
    const C* e = p + s.size();
    while (p != e) {
      if (is_whitespace(*p)) {
        space_ = space_ || !text_.empty();
        ++p;
        continue;
      }
      const C* b = p;
      while (p != e && !is_whitespace(*p))
        ++p;
      if (space_) {
        text_ += C(' ');
        space_ = false;
      }
      text_.append(b, static_cast<std::size_t>(p - b));
    }
  }

  const char* type_;
  whitespace ws_;
  bool space_;
  std::basic_string<C> text_;
};

// Base of the value parsers for XML Schema's simple types. The derived
// parser reads the finished text in post() and converts it there, so an
// invalid text is reported, as invalid_value, where a skeleton takes the
// value: before the callback that would get it.
//
// The parser interface and the content model (through value_text) are
// virtual bases, like those of every parser, so a class can derive from a
// value parser and a skeleton layer and still hold one parser_base;
// deriving from one and overriding _attribute_impl gives simple content
// with attributes. value_text is a plain base: it is the value parser's own
// state, and a plain base is built by the value parser's constructor.
template <typename T, typename C>
class value_parser : public virtual parser<T, C>, public value_text<C> {
public:
  ~value_parser() override = default;

protected:
  // type is the XML Schema name of the type, as invalid_value reports it;
  // it must be a string that lives as long as the parser (a literal).
  value_parser(const char* type, whitespace ws) : value_text<C>(type, ws) {}

  value_parser(const value_parser&) = default;
  value_parser& operator=(const value_parser&) = default;
};

} // namespace non_validating
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_NON_VALIDATING_VALUE_PARSER_HXX
