#ifndef ZEMRO_CXX_XML_TRANSCODE_BUFFER_HXX
#define ZEMRO_CXX_XML_TRANSCODE_BUFFER_HXX

#include <cstddef>
#include <memory>

namespace zemro {
namespace cxx {
namespace xml {

// Storage for converted text that its owner reuses from one conversion to
// the next: text that fits the room it has takes no allocation, and the
// room only grows, to the longest text seen.
template <typename C>
class transcode_buffer {
public:
  transcode_buffer() = default;

  transcode_buffer(const transcode_buffer&) = delete;
  transcode_buffer& operator=(const transcode_buffer&) = delete;

  // Room for at least n characters; what it held before is lost.
  C* reserve(std::size_t n) {
    if (n > capacity_)
      grow(n);
    return data_;
  }

  // The room it has now, without growing.
  C* data() { return data_; }
  std::size_t capacity() const { return capacity_; }

private:
  // Apart from reserve, which every conversion runs and should inline.
  [[gnu::noinline]] void grow(std::size_t n) {
    std::size_t c = capacity_ * 2 > n ? capacity_ * 2 : n;
    heap_.reset(new C[c]);
    data_ = heap_.get();
    capacity_ = c;
  }

  static constexpr std::size_t local_size = 128;

  C local_[local_size];
  std::unique_ptr<C[]> heap_;
  C* data_ = local_;
  std::size_t capacity_ = local_size;
};

} // namespace xml
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_XML_TRANSCODE_BUFFER_HXX
