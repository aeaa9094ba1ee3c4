#ifndef ZEMRO_CXX_PARSER_XERCES_CATALOG_ERROR_HXX
#define ZEMRO_CXX_PARSER_XERCES_CATALOG_ERROR_HXX

#include <stdexcept>
#include <string>
#include <utility>

namespace zemro {
namespace cxx {
namespace parser {
namespace xerces {

// A catalog file that cannot be read or is not an XML catalog: the file,
// the position of the fault in it (line 0: none) and what is wrong. what()
// is the one line "file:line:column error: message", or "file: error:
// message" without a position.
class catalog_error : public std::runtime_error {
public:
  catalog_error(std::string file, unsigned long line, unsigned long column,
                std::string message)
      : std::runtime_error(text(file, line, column, message)),
        file_(std::move(file)), line_(line), column_(column),
        message_(std::move(message)) {}

  const std::string& file() const { return file_; }
  unsigned long line() const { return line_; }
  unsigned long column() const { return column_; }
  const std::string& message() const { return message_; }

private:
  static std::string text(const std::string& file, unsigned long line,
                          unsigned long column, const std::string& message) {
    if (line == 0)
      return file + ": error: " + message;
    return file + ":" + std::to_string(line) + ":" + std::to_string(column) +
           " error: " + message;
  }

  std::string file_;
  unsigned long line_;
  unsigned long column_;
  std::string message_;
};

} // namespace xerces
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_XERCES_CATALOG_ERROR_HXX
