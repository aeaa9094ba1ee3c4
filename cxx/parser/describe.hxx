#ifndef ZEMRO_CXX_PARSER_DESCRIBE_HXX
#define ZEMRO_CXX_PARSER_DESCRIBE_HXX

#include <exception>
#include <ostream>

#include <cxx/parser/exceptions.hxx>

namespace zemro {
namespace cxx {
namespace parser {

// Any exception as a program reports it, for one handler that catches
// std::exception: the parser layer's own with its whole diagnostic (what
// print() writes, file:line:column error: message for a document's
// errors), any other with what().
//
//   } catch (const std::exception& e) {
//     return std::cerr << zemro::cxx::parser::describe(e) << '\n', 1;
//   }
struct described_exception {
  const std::exception& e;
};

inline described_exception describe(const std::exception& e) { return {e}; }

template <typename C>
std::basic_ostream<C>& operator<<(std::basic_ostream<C>& os,
                                  const described_exception& d) {
  if (const auto* p = dynamic_cast<const exception<C>*>(&d.e))
    p->print(os);
  else
    os << d.e.what();
  return os;
}

} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_DESCRIBE_HXX
