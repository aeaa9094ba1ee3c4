#ifndef ZEMRO_CXX_PARSER_BITS_SHORT_TEXT_HXX
#define ZEMRO_CXX_PARSER_BITS_SHORT_TEXT_HXX

#include <charconv>
#include <cstddef>

namespace zemro {
namespace cxx {
namespace parser {
namespace bits {

// ASCII text of bounded length built in place, for the operator<< of the
// value types whose forms have a longest one (dates, times, durations): it
// takes nothing from the heap, and goes to the stream in one insertion, so
// that the stream's width and fill apply to the whole value. The capacity
// holds the longest duration, six fields of 20 digits with a fraction.
class short_text {
public:
  static constexpr std::size_t capacity = 191;

  short_text() : size_(0) { text_[0] = '\0'; }

  void put(char c) {
    if (size_ < capacity) {
      text_[size_++] = c;
      text_[size_] = '\0';
    }
  }

  void put(const char* s) {
    for (; *s != '\0'; ++s)
      put(*s);
  }

  // n in at least width digits, zeros before them.
  void digits(unsigned long long n, int width) {
    char d[20] = {};
    std::to_chars_result r = std::to_chars(d, d + sizeof d, n);
    for (auto i = static_cast<int>(r.ptr - d); i < width; ++i)
      put('0');
    for (const char* p = d; p != r.ptr; ++p)
      put(*p);
  }

  // v in at least width digits, a minus sign before them. The magnitude is
  // taken in the unsigned type, where the minimum of long long has one.
  void signed_digits(long long v, int width) {
    auto n = static_cast<unsigned long long>(v);
    if (v < 0) {
      put('-');
      n = 0 - n;
    }
    digits(n, width);
  }

  const char* c_str() const { return text_; }
  std::size_t size() const { return size_; }

private:
  char text_[capacity + 1];
  std::size_t size_;
};

} // namespace bits
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_BITS_SHORT_TEXT_HXX
