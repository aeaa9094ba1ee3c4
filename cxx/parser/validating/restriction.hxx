#ifndef ZEMRO_CXX_PARSER_VALIDATING_RESTRICTION_HXX
#define ZEMRO_CXX_PARSER_VALIDATING_RESTRICTION_HXX

#include <cstddef>
#include <cstdlib>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <cxx/parser/invalid-value.hxx>
#include <cxx/parser/non-validating/attribute-value.hxx>
#include <cxx/parser/non-validating/list.hxx>
#include <cxx/parser/non-validating/value-parser.hxx>
#include <cxx/parser/ro-string.hxx>
#include <cxx/parser/validating/facet-measures.hxx>
#include <cxx/parser/validating/facet-violation.hxx>
#include <cxx/parser/validating/facet.hxx>
#include <cxx/parser/validating/pattern.hxx>
#include <cxx/parser/validating/value-order.hxx>

namespace zemro {
namespace cxx {
namespace parser {
namespace validating {

namespace bits {

template <typename P>
using value_of = std::remove_cv_t<
    std::remove_reference_t<decltype(std::declval<P&>().post())>>;

template <typename P>
struct is_list : std::false_type {};
template <typename I, typename C>
struct is_list<non_validating::list<I, C>> : std::true_type {};

// A parser that names its type in its reports (a union) is made with the
// restriction's name; any other by default.
template <typename P>
P make_base(const char* type) {
  if constexpr (std::is_constructible<P, const char*>::value)
    return P(type);
  else {
    static_cast<void>(type);
    return P();
  }
}

} // namespace bits

// Value parser for a simple type derived by restriction: P, the parser of
// the type it restricts (a built-in, a list or a union), reads the text
// after the type's whitespace rule, then the facets of the table check
// the text (patterns) and the value (every other facet, in the value
// space of P's values: 1.0 equals 1 for decimal, dates in XML Schema's
// partial order). The table is read once, when the parser is made; a
// facet value P cannot read is left out, as is a facet that does not
// apply to the value type (a length of a QName). A text P refuses throws
// what P throws; a value a facet refuses throws facet_violation with the
// type's name. Texts are UTF-8.
template <typename P>
class restriction
    : public non_validating::value_parser<bits::value_of<P>, char> {
public:
  using value_type = bits::value_of<P>;

  template <std::size_t N>
  restriction(const char* type, non_validating::whitespace ws,
              const facet (&table)[N])
      : restriction(type, ws, table, N) {}

  // Without facets of its own: a list or a union checked by its items'
  // or members' parsers alone.
  restriction(const char* type, non_validating::whitespace ws)
      : restriction(type, ws, nullptr, 0) {}

  ~restriction() override = default;

  value_type post() override {
    const std::string& t = this->text();
    value_type v = non_validating::attribute_value(base_, ro_string<char>(t));
    for (const auto& p : patterns_) {
      if (!p.first.matches(t))
        refuse("does not match pattern '" + std::string(p.second) + "'");
    }
    if constexpr (has_length<value_type>::value)
      check_length(length_of(v));
    if (!enumeration_.empty())
      check_enumeration(v);
    for (const bound& b : bounds_)
      check_bound(v, b);
    if constexpr (has_digits<value_type>::value) {
      digit_count d = digits_of(v);
      if (d.total > total_digits_)
        refuse("has more than " + std::to_string(total_digits_) +
               " digits (totalDigits)");
      if (d.fraction > fraction_digits_)
        refuse("has more than " + std::to_string(fraction_digits_) +
               " fraction digits (fractionDigits)");
    }
    return v;
  }

  void _reset() override {
    non_validating::value_parser<value_type, char>::_reset();
    base_._reset();
  }

private:
  static constexpr std::size_t none = static_cast<std::size_t>(-1);

  struct bound {
    facet_kind kind;
    const char* text;
    value_type value;
  };

  restriction(const char* type, non_validating::whitespace ws,
              const facet* table, std::size_t n)
      : non_validating::value_parser<value_type, char>(type, ws),
        base_(bits::make_base<P>(type)) {
    for (std::size_t i = 0; i < n; ++i)
      add(table[i]);
  }

  void add(const facet& f) {
    switch (f.kind) {
    case facet_kind::length:
      length_ = count(f.value);
      break;
    case facet_kind::min_length:
      min_length_ = count(f.value);
      break;
    case facet_kind::max_length:
      max_length_ = count(f.value);
      break;
    case facet_kind::total_digits:
      total_digits_ = count(f.value);
      break;
    case facet_kind::fraction_digits:
      fraction_digits_ = count(f.value);
      break;
    case facet_kind::pattern:
      patterns_.emplace_back(pattern(f.value), f.value);
      break;
    case facet_kind::enumeration:
      if (auto v = read(f.value); v.second) {
        enumeration_.push_back(std::move(v.first));
        enumeration_texts_.push_back(f.value);
      }
      break;
    default:
      if (auto v = read(f.value); v.second)
        bounds_.push_back({f.kind, f.value, std::move(v.first)});
      break;
    }
  }

  static std::size_t count(const char* text) {
    return static_cast<std::size_t>(std::strtoull(text, nullptr, 10));
  }

  // A facet's value as P reads it; false where P cannot.
  std::pair<value_type, bool> read(const char* text) {
    try {
      std::string s(text);
      return {non_validating::attribute_value(base_, ro_string<char>(s)), true};
    } catch (const invalid_value<char>&) {
      base_._reset();
      return {value_type(), false};
    }
  }

  // What n counts, after it: "4 characters", "1 item".
  static std::string counted(std::size_t n) {
    std::string r = std::to_string(n);
    if constexpr (std::is_same<value_type, std::string>::value)
      r += " character";
    else if constexpr (std::is_same<value_type,
                                    std::vector<unsigned char>>::value &&
                       !bits::is_list<P>::value)
      r += " octet";
    else
      r += " item";
    return n == 1 ? r : r + "s";
  }

  void check_length(std::size_t n) const {
    if (length_ != none && n != length_)
      refuse("is not " + counted(length_) + " long");
    if (min_length_ != none && n < min_length_)
      refuse("is shorter than " + counted(min_length_));
    if (max_length_ != none && n > max_length_)
      refuse("is longer than " + counted(max_length_));
  }

  void check_enumeration(const value_type& v) const {
    for (const value_type& e : enumeration_) {
      if (order(v, e) == ordering::equal)
        return;
    }
    std::string r = "is not one of ";
    for (std::size_t i = 0; i < enumeration_texts_.size(); ++i)
      r += (i == 0 ? "'" : ", '") + std::string(enumeration_texts_[i]) + "'";
    refuse(r);
  }

  void check_bound(const value_type& v, const bound& b) const {
    ordering o = order(v, b.value);
    bool ok = false;
    const char* fails = "";
    switch (b.kind) {
    case facet_kind::min_inclusive:
      ok = o == ordering::greater || o == ordering::equal;
      fails = "is below ";
      break;
    case facet_kind::min_exclusive:
      ok = o == ordering::greater;
      fails = "is not above ";
      break;
    case facet_kind::max_inclusive:
      ok = o == ordering::less || o == ordering::equal;
      fails = "is above ";
      break;
    default:
      ok = o == ordering::less;
      fails = "is not below ";
      break;
    }
    if (ok)
      return;
    if (o == ordering::unordered)
      fails = "is not comparable with ";
    refuse(fails + std::string(b.text) + " (" + facet_name(b.kind) + ")");
  }

  [[noreturn]] void refuse(const std::string& reason) const {
    throw facet_violation<char>(this->type_name(), this->text(), reason);
  }

  P base_;
  std::size_t length_ = none;
  std::size_t min_length_ = none;
  std::size_t max_length_ = none;
  std::size_t total_digits_ = none;
  std::size_t fraction_digits_ = none;
  std::vector<std::pair<pattern, const char*>> patterns_;
  std::vector<value_type> enumeration_;
  std::vector<const char*> enumeration_texts_;
  std::vector<bound> bounds_;
};

} // namespace validating
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_VALIDATING_RESTRICTION_HXX
