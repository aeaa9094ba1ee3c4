#ifndef ZEMRO_CXX_EXCEPTION_HXX
#define ZEMRO_CXX_EXCEPTION_HXX

#include <exception>

namespace zemro {
namespace cxx {

// Root of every exception the runtime throws. The standard exception is a
// virtual base so that a hierarchy joining several roots holds only one.
struct exception : virtual std::exception {
  ~exception() override = default;
};

} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_EXCEPTION_HXX
