#ifndef TESTS_SUPPORT_HEAP_COUNT_HXX
#define TESTS_SUPPORT_HEAP_COUNT_HXX

#include <cstddef>

// A test program linked with heap_count has every operator new counted, so
// a test can see that an operation takes nothing from the heap: compare the
// count before and after it.
namespace heap_count {

std::size_t blocks();

// True when the counting is in effect: a test that sees no allocation
// checks this first, so that it cannot pass for want of counting.
bool counting();

} // namespace heap_count

#endif // TESTS_SUPPORT_HEAP_COUNT_HXX
