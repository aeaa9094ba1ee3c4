#ifndef ZEMRO_CXX_PARSER_ERROR_HANDLER_HXX
#define ZEMRO_CXX_PARSER_ERROR_HANDLER_HXX

#include <string>

#include <cxx/parser/error.hxx>
#include <cxx/parser/parsing.hxx>
#include <cxx/xml/error-handler.hxx>

namespace zemro {
namespace cxx {
namespace parser {

// Collects the diagnostics of one parse: warnings are dropped, errors and
// fatal errors kept in arrival order.
template <typename C>
class error_handler : public xml::error_handler<C> {
public:
  using severity = typename xml::error_handler<C>::severity;

  error_handler() = default;
  ~error_handler() override = default;

  bool handle(const std::basic_string<C>& id, unsigned long line,
              unsigned long column, severity s,
              const std::basic_string<C>& message) override {
    if (s == severity::error || s == severity::fatal)
      errors_.push_back(error<C>(id, line, column, message));
    return true;
  }

  // Throws every time the list is non-empty; the list is never cleared.
  void throw_if_failed() const {
    if (!errors_.empty())
      throw parsing<C>(errors_);
  }

  const errors<C>& diagnostics() const { return errors_; }

private:
  errors<C> errors_;
};

} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_ERROR_HANDLER_HXX
