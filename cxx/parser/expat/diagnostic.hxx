#ifndef ZEMRO_CXX_PARSER_EXPAT_DIAGNOSTIC_HXX
#define ZEMRO_CXX_PARSER_EXPAT_DIAGNOSTIC_HXX

#include <string>

#include <cxx/parser/diagnostic.hxx>
#include <cxx/parser/expat/library.hxx>
#include <cxx/parser/parsing.hxx>

namespace zemro {
namespace cxx {
namespace parser {
namespace expat {

// One diagnostic, the runtime's own on both bindings: the document's id, a
// line and a column counted from 1, and the message.
template <typename C>
parsing<C> diagnostic(const std::basic_string<C>& id, unsigned long line,
                      unsigned long column, const std::string& message) {
  return zemro::cxx::parser::diagnostic<C>(
      id, line, column, std::basic_string<C>(message.begin(), message.end()));
}

// The same where the parser is: Expat counts columns from 0.
template <typename C>
parsing<C> diagnostic(XML_Parser p, const std::basic_string<C>& id,
                      const std::string& message) {
  return diagnostic<C>(
      id, static_cast<unsigned long>(XML_GetCurrentLineNumber(p)),
      static_cast<unsigned long>(XML_GetCurrentColumnNumber(p)) + 1, message);
}

} // namespace expat
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_EXPAT_DIAGNOSTIC_HXX
