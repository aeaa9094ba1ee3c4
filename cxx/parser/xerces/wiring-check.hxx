#ifndef ZEMRO_CXX_PARSER_XERCES_WIRING_CHECK_HXX
#define ZEMRO_CXX_PARSER_XERCES_WIRING_CHECK_HXX

#include <cassert>
#include <string>

#include <cxx/parser/document.hxx>
#include <cxx/parser/parsing.hxx>
#include <cxx/parser/wiring-check.hxx>
#include <cxx/parser/xerces/event-router.hxx>

namespace zemro {
namespace cxx {
namespace parser {
namespace xerces {

// The wiring check of a parse through the SAX2 reader, told the names by
// the dispatcher doc while on: its diagnostic stands where the router's
// reader stands. The router is given to it once created.
template <typename C>
class wiring_check : public zemro::cxx::parser::wiring_check<C> {
public:
  wiring_check(zemro::cxx::parser::document<C>& doc, bool on)
      : zemro::cxx::parser::wiring_check<C>(doc, on) {}

  void router(const event_router<C>& r) { router_ = &r; }

protected:
  parsing<C> diagnostic(const std::basic_string<C>& message) const override {
    assert(router_ != nullptr);
    return router_->diagnostic(message);
  }

private:
  const event_router<C>* router_ = nullptr;
};

} // namespace xerces
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_XERCES_WIRING_CHECK_HXX
