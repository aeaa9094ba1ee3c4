#ifndef ZEMRO_CXX_PARSER_VALIDATING_IDENTITY_VALUE_HXX
#define ZEMRO_CXX_PARSER_VALIDATING_IDENTITY_VALUE_HXX

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <cxx/parser/validating/identity-constraint.hxx>

namespace zemro {
namespace cxx {
namespace parser {
namespace validating {

namespace identity_bits {

template <typename C>
bool is_space(C c) {
  return c == C(' ') || c == C('\t') || c == C('\n') || c == C('\r');
}

// The text after the whitespace rule: replace turns each space character
// into a space, collapse also drops them at the ends and keeps one
// between words.
template <typename C>
void whitespace(const C* data, std::size_t size, identity_value rule,
                std::basic_string<C>& out) {
  if (rule == identity_value::preserve) {
    out.append(data, size);
    return;
  }
  if (rule == identity_value::replace) {
    for (std::size_t i = 0; i < size; ++i)
      out += is_space(data[i]) ? C(' ') : data[i];
    return;
  }
  std::size_t begin = out.size();
  bool space = false;
  for (std::size_t i = 0; i < size; ++i) {
    if (is_space(data[i])) {
      space = true;
      continue;
    }
    if (space && out.size() != begin)
      out += C(' ');
    space = false;
    out += data[i];
  }
}

// A decimal's canonical form ("-12.5", "3", "0"), or false when the text
// is not one.
template <typename C>
bool decimal_form(const std::basic_string<C>& t, std::basic_string<C>& out) {
  std::size_t i = 0;
  bool negative = false;
  if (i < t.size() && (t[i] == C('+') || t[i] == C('-')))
    negative = t[i++] == C('-');
  std::size_t int_begin = i;
  while (i < t.size() && t[i] >= C('0') && t[i] <= C('9'))
    ++i;
  std::size_t int_end = i;
  std::size_t frac_begin = i;
  std::size_t frac_end = i;
  if (i < t.size() && t[i] == C('.')) {
    frac_begin = ++i;
    while (i < t.size() && t[i] >= C('0') && t[i] <= C('9'))
      ++i;
    frac_end = i;
  }
  if (i != t.size() || (int_end == int_begin && frac_end == frac_begin))
    return false;
  while (int_begin < int_end && t[int_begin] == C('0'))
    ++int_begin;
  while (frac_end > frac_begin && t[frac_end - 1] == C('0'))
    --frac_end;
  if (int_begin == int_end && frac_begin == frac_end) {
    out += C('0');
    return true;
  }
  if (negative)
    out += C('-');
  if (int_begin == int_end)
    out += C('0');
  else
    out.append(t, int_begin, int_end - int_begin);
  if (frac_begin != frac_end) {
    out += C('.');
    out.append(t, frac_begin, frac_end - frac_begin);
  }
  return true;
}

// A float's or a double's value, printed so that equal values print
// alike (0 and -0 alike), or false when the text is not one.
template <typename C>
bool floating_form(const std::basic_string<C>& t, std::basic_string<C>& out) {
  std::string narrow;
  for (C c : t) {
    if (c < C(0x21) || c > C(0x7e))
      return false;
    narrow += static_cast<char>(c);
  }
  const char* r = nullptr;
  if (narrow == "INF" || narrow == "+INF")
    r = "INF";
  else if (narrow == "-INF")
    r = "-INF";
  else if (narrow == "NaN")
    r = "NaN";
  char buffer[40];
  if (r == nullptr) {
    if (narrow.empty() || narrow.find_first_of("xXpP") != std::string::npos)
      return false;
    char* end = nullptr;
    double v = std::strtod(narrow.c_str(), &end);
    if (end != narrow.c_str() + narrow.size() || std::isinf(v) || std::isnan(v))
      return false;
    if (v == 0)
      v = 0;
    std::snprintf(buffer, sizeof buffer, "%.17g", v);
    r = buffer;
  }
  for (const char* p = r; *p != '\0'; ++p)
    out += C(*p);
  return true;
}

} // namespace identity_bits

// Appends the value of a field as it is compared: a letter for what it is
// compared as, then its canonical text. Values of one field that are
// equal in their type's value space append the same text; a text that is
// not of its type (which its value parser refuses) is compared as text.
template <typename C>
void identity_key(const C* data, std::size_t size, identity_value kind,
                  std::basic_string<C>& out) {
  using namespace identity_bits;
  if (kind == identity_value::preserve || kind == identity_value::replace ||
      kind == identity_value::collapse) {
    out += C('s');
    whitespace(data, size, kind, out);
    return;
  }
  std::basic_string<C> t;
  whitespace(data, size, identity_value::collapse, t);
  std::size_t mark = out.size();
  bool ok = false;
  if (kind == identity_value::decimal) {
    out += C('d');
    ok = decimal_form(t, out);
  } else if (kind == identity_value::floating) {
    out += C('f');
    ok = floating_form(t, out);
  } else {
    std::basic_string<C> yes(1, C('1'));
    std::basic_string<C> no(1, C('0'));
    out += C('b');
    if (t == yes || t == std::basic_string<C>{C('t'), C('r'), C('u'), C('e')})
      out += C('1');
    else if (t == no ||
             t == std::basic_string<C>{C('f'), C('a'), C('l'), C('s'), C('e')})
      out += C('0');
    ok = out.size() != mark + 1;
  }
  if (!ok) {
    out.resize(mark);
    out += C('s');
    out += t;
  }
}

} // namespace validating
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_VALIDATING_IDENTITY_VALUE_HXX
