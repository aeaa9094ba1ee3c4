#ifndef ZEMRO_CXX_PARSER_EXCEPTIONS_HXX
#define ZEMRO_CXX_PARSER_EXCEPTIONS_HXX

#include <ostream>

#include <cxx/exception.hxx>

namespace zemro {
namespace cxx {
namespace parser {

// Root of every failure the parser layer reports. Each concrete exception
// has a fixed what() and prints its full diagnostic with print().
template <typename C>
struct exception : virtual zemro::cxx::exception {
  ~exception() override = default;

  virtual void print(std::basic_ostream<C>& os) const = 0;
};

template <typename C>
std::basic_ostream<C>& operator<<(std::basic_ostream<C>& os,
                                  const exception<C>& e) {
  e.print(os);
  return os;
}

} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_EXCEPTIONS_HXX
