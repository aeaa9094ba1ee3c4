#ifndef ZEMRO_CXX_PARSER_EXPAT_WIRING_CHECK_HXX
#define ZEMRO_CXX_PARSER_EXPAT_WIRING_CHECK_HXX

#include <string>

#include <cxx/parser/document.hxx>
#include <cxx/parser/expat/diagnostic.hxx>
#include <cxx/parser/expat/library.hxx>
#include <cxx/parser/parsing.hxx>
#include <cxx/parser/wiring-check.hxx>

namespace zemro {
namespace cxx {
namespace parser {
namespace expat {

// The wiring check of a parse through Expat, told the names by the
// dispatcher doc while on: its diagnostic stands where the Expat parser
// stands, at the start tag of the child. A parse may run in several calls
// (a document fed piece by piece), so the check is the thread's current
// one only while a call holds it (see wiring_check::call).
template <typename C>
class wiring_check : public zemro::cxx::parser::wiring_check<C> {
  using base = zemro::cxx::parser::wiring_check<C>;

public:
  wiring_check(zemro::cxx::parser::document<C>& doc, bool on, XML_Parser parser,
               const std::basic_string<C>& id)
      : base(doc, on, typename base::in_calls()), parser_(parser), id_(id) {}

protected:
  parsing<C> diagnostic(const std::basic_string<C>& message) const override {
    return expat::diagnostic<C>(parser_, id_, message);
  }

private:
  XML_Parser parser_;
  const std::basic_string<C>& id_;
};

} // namespace expat
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_EXPAT_WIRING_CHECK_HXX
