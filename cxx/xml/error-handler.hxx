#ifndef ZEMRO_CXX_XML_ERROR_HANDLER_HXX
#define ZEMRO_CXX_XML_ERROR_HANDLER_HXX

#include <string>

namespace zemro {
namespace cxx {
namespace xml {

// The sink to which the XML parser's diagnostics are reported, one call per
// diagnostic in the order the parser reports them.
template <typename C>
class error_handler {
public:
  class severity {
  public:
    enum value { warning, error, fatal };

    severity(value v) : v_(v) {}
    operator value() const { return v_; }

  private:
    value v_;
  };

  virtual ~error_handler() = default;

  virtual bool handle(const std::basic_string<C>& id, unsigned long line,
                      unsigned long column, severity s,
                      const std::basic_string<C>& message) = 0;
};

} // namespace xml
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_XML_ERROR_HANDLER_HXX
