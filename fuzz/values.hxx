#ifndef ZEMRO_FUZZ_VALUES_HXX
#define ZEMRO_FUZZ_VALUES_HXX

// Runs a text through the value parser of every XML Schema built-in type,
// whole and split at every given point, and checks that the split changes
// nothing: the same value, or an invalid_value in both runs. Any other
// exception, a crash or a sanitizer report is a finding.

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <iostream>
#include <string>

#include <cxx/parser/invalid-value.hxx>
#include <cxx/parser/non-validating/attribute-value.hxx>
#include <cxx/parser/non-validating/xml-schema.hxx>
#include <cxx/parser/parser.hxx>
#include <cxx/parser/ro-string.hxx>

namespace zemro_fuzz {

template <typename T>
bool same_value(const T& a, const T& b) {
  return a == b;
}

inline bool same_value(const float& a, const float& b) {
  return (std::isnan(a) && std::isnan(b)) ||
         (a == b && std::signbit(a) == std::signbit(b));
}

inline bool same_value(const double& a, const double& b) {
  return (std::isnan(a) && std::isnan(b)) ||
         (a == b && std::signbit(a) == std::signbit(b));
}

// The text in two pieces, split at cut, through the element protocol.
template <typename T>
bool run_split(zemro::cxx::parser::parser<T, char>& p, const std::string& text,
               std::size_t cut, T& v) {
  using zemro::cxx::parser::ro_string;
  p.pre();
  p._pre_impl();
  std::string a(text, 0, cut), b(text, cut);
  p._characters(ro_string<char>(a));
  p._characters(ro_string<char>(b));
  p._post_impl();
  try {
    v = p.post();
    return true;
  } catch (const zemro::cxx::parser::invalid_value<char>&) {
    return false;
  }
}

// Whole (as an attribute's text), then split at cut; both must agree.
template <typename P>
void check_value(const std::string& text, std::size_t cut) {
  using value_type = decltype(std::declval<P&>().post());
  P p;
  value_type whole{}, split{};
  bool ok = true;
  try {
    whole = zemro::cxx::parser::non_validating::attribute_value(
        p, zemro::cxx::parser::ro_string<char>(text));
  } catch (const zemro::cxx::parser::invalid_value<char>&) {
    ok = false;
  }
  bool split_ok = run_split(p, text, cut, split);
  if (ok != split_ok || (ok && !same_value(whole, split))) {
    std::cout << "broken invariant: split text changes the value of "
              << p.type_name() << std::endl;
    std::abort();
  }
}

template <typename... P>
struct parsers {
  static void check(const std::string& text, std::size_t cut) {
    (check_value<P>(text, cut), ...);
  }
};

// Every value parser but string, which keeps the text unchanged.
inline void check_values(const std::string& text, std::size_t cut) {
  namespace x = xml_schema;
  if (cut > text.size())
    cut = text.size();
  parsers<x::normalized_string, x::token, x::language, x::name, x::ncname,
          x::nmtoken, x::id, x::idref, x::entity, x::any_uri, x::boolean,
          x::byte, x::unsigned_byte, x::short_, x::unsigned_short, x::int_,
          x::unsigned_int, x::long_, x::unsigned_long, x::integer,
          x::non_positive_integer, x::negative_integer, x::non_negative_integer,
          x::positive_integer, x::decimal, x::float_, x::double_, x::qname,
          x::notation, x::nmtokens, x::idrefs, x::entities, x::hex_binary,
          x::base64_binary, x::date, x::time, x::date_time, x::g_year_month,
          x::g_year, x::g_month_day, x::g_day, x::g_month,
          x::duration>::check(text, cut);
}

} // namespace zemro_fuzz

#endif // ZEMRO_FUZZ_VALUES_HXX
