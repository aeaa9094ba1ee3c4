#ifndef ZEMRO_CXX_PARSER_PARSING_HXX
#define ZEMRO_CXX_PARSER_PARSING_HXX

#include <ostream>

#include <cxx/parser/error.hxx>
#include <cxx/parser/exceptions.hxx>

namespace zemro {
namespace cxx {
namespace parser {

// The XML parser reported errors. The exception owns a copy of them, so it
// outlives the handler that collected them.
template <typename C>
class parsing : public virtual exception<C> {
public:
  explicit parsing(const errors<C>& es) : errors_(es) {}

  ~parsing() noexcept override = default;

  const char* what() const noexcept override {
    return "instance document parsing failed";
  }

  void print(std::basic_ostream<C>& os) const override {
    if (errors_.empty())
      os << "instance document parsing failed";
    else
      os << errors_;
  }

  const errors<C>& diagnostics() const { return errors_; }

private:
  errors<C> errors_;
};

} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_PARSING_HXX
