#ifndef ZEMRO_CXX_PARSER_DIAGNOSTIC_HXX
#define ZEMRO_CXX_PARSER_DIAGNOSTIC_HXX

#include <string>

#include <cxx/parser/error.hxx>
#include <cxx/parser/parsing.hxx>

namespace zemro {
namespace cxx {
namespace parser {

// The exception of an error the runtime finds itself (a limit, a wiring
// check, a file it cannot read), in the form of the XML libraries' own:
// one diagnostic, printed id:line:column error: message.
template <typename C>
parsing<C> diagnostic(const std::basic_string<C>& id, unsigned long line,
                      unsigned long column,
                      const std::basic_string<C>& message) {
  errors<C> es;
  es.push_back(error<C>(id, line, column, message));
  return parsing<C>(es);
}

} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_DIAGNOSTIC_HXX
