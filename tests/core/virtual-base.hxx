#ifndef TESTS_CORE_VIRTUAL_BASE_HXX
#define TESTS_CORE_VIRTUAL_BASE_HXX

#include <type_traits>
#include <utility>

namespace core_test {

// A static_cast from a virtual base down to a derived class is ill-formed;
// that tells a virtual derivation from a plain one at compile time.
template <typename B, typename D, typename = void>
struct static_downcast : std::false_type {};

template <typename B, typename D>
struct static_downcast<
    B, D, std::void_t<decltype(static_cast<D*>(std::declval<B*>()))>>
    : std::true_type {};

template <typename B, typename D>
constexpr bool virtual_base =
    std::is_base_of<B, D>::value && !static_downcast<B, D>::value;

} // namespace core_test

#endif // TESTS_CORE_VIRTUAL_BASE_HXX
