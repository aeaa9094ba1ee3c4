#include "heap-count.hxx"

#include <cstdlib>
#include <new>

// The replacements live in a translation unit of their own: where the
// compiler can see them inlined into a caller it mistakes the malloc/free
// pair for a mismatch with new/delete.
namespace {
std::size_t counted = 0;
} // namespace

std::size_t heap_count::blocks() { return counted; }

bool heap_count::counting() {
  std::size_t before = counted;
  // Through a volatile pointer, so that the compiler neither drops the pair
  // nor sees the replacements' malloc and free meet.
  void* volatile p = ::operator new(1);
  ::operator delete(p);
  return counted > before;
}

void* operator new(std::size_t size) {
  ++counted;
  if (void* p = std::malloc(size != 0 ? size : 1))
    return p;
  throw std::bad_alloc();
}

void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
