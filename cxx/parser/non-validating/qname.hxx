#ifndef ZEMRO_CXX_PARSER_NON_VALIDATING_QNAME_HXX
#define ZEMRO_CXX_PARSER_NON_VALIDATING_QNAME_HXX

#include <string>

#include <cxx/parser/non-validating/value-parser.hxx>
#include <cxx/parser/non-validating/xml-names.hxx>
#include <cxx/parser/qname.hxx>

namespace zemro {
namespace cxx {
namespace parser {
namespace non_validating {

// Reads [b, e) as an NCName, or two NCNames joined by one ':' (prefix and
// local name).
template <typename C>
bool read_qname(const C* b, const C* e, cxx::parser::qname<C>& v) {
  const C* colon = b;
  while (colon != e && *colon != C(':'))
    ++colon;
  if (colon == e) {
    if (!is_xml_ncname(b, e))
      return false;
    v = cxx::parser::qname<C>(std::basic_string<C>(),
                              std::basic_string<C>(b, e));
    return true;
  }
  if (!is_xml_ncname(b, colon) || !is_xml_ncname(colon + 1, e))
    return false;
  v = cxx::parser::qname<C>(std::basic_string<C>(b, colon),
                            std::basic_string<C>(colon + 1, e));
  return true;
}

// The types whose texts are QNames: QName and NOTATION, which differ in
// the name the errors report only.
namespace qname_types {

struct qname {
  static constexpr const char* name = "QName";
};

struct notation {
  static constexpr const char* name = "NOTATION";
};

} // namespace qname_types

// Parser for one of the types above: the text, whitespace collapsed, read
// by read_qname.
template <typename Q, typename C>
class qname_parser : public value_parser<cxx::parser::qname<C>, C> {
public:
  qname_parser()
      : value_parser<cxx::parser::qname<C>, C>(Q::name, whitespace::collapse) {}
  ~qname_parser() override = default;

  cxx::parser::qname<C> post() override {
    const std::basic_string<C>& t = this->text();
    cxx::parser::qname<C> v;
    if (!read_qname(t.data(), t.data() + t.size(), v))
      this->invalid();
    return v;
  }
};

// The parsers of the types above, one class per type.
template <typename C>
class qname : public qname_parser<qname_types::qname, C> {};

template <typename C>
class notation : public qname_parser<qname_types::notation, C> {};

} // namespace non_validating
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_NON_VALIDATING_QNAME_HXX
