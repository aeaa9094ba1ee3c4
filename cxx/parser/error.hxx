#ifndef ZEMRO_CXX_PARSER_ERROR_HXX
#define ZEMRO_CXX_PARSER_ERROR_HXX

#include <ostream>
#include <string>
#include <vector>

namespace zemro {
namespace cxx {
namespace parser {

// One collected diagnostic. Its severity is not kept: errors and fatal
// errors print alike.
template <typename C>
class error {
public:
  error(const std::basic_string<C>& id, unsigned long line,
        unsigned long column, const std::basic_string<C>& message)
      : id_(id), line_(line), column_(column), message_(message) {}

  const std::basic_string<C>& id() const { return id_; }
  unsigned long line() const { return line_; }
  unsigned long column() const { return column_; }
  const std::basic_string<C>& message() const { return message_; }

private:
  std::basic_string<C> id_;
  unsigned long line_;
  unsigned long column_;
  std::basic_string<C> message_;
};

// The diagnostics of one parse, in arrival order. The moves are declared
// along with the copies, which would otherwise suppress them: a moved list
// hands its storage over instead of copying every message.
template <typename C>
class errors : public std::vector<error<C>> {
public:
  errors() = default;
  errors(const errors&) = default;
  errors& operator=(const errors&) = default;
  errors(errors&&) noexcept = default;
  errors& operator=(errors&&) noexcept = default;
};

// id:line:column error: message, without a line break.
template <typename C>
std::basic_ostream<C>& operator<<(std::basic_ostream<C>& os,
                                  const error<C>& e) {
  return os << e.id() << ':' << e.line() << ':' << e.column()
            << " error: " << e.message();
}

// One diagnostic a line, joined by single newlines, nothing after the last.
template <typename C>
std::basic_ostream<C>& operator<<(std::basic_ostream<C>& os,
                                  const errors<C>& es) {
  bool first = true;
  for (const error<C>& e : es) {
    if (!first)
      os << '\n';
    first = false;
    os << e;
  }
  return os;
}

} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_ERROR_HXX
