#ifndef ZEMRO_CXX_SERIALIZER_OUTPUT_HXX
#define ZEMRO_CXX_SERIALIZER_OUTPUT_HXX

#include <cstddef>
#include <ostream>
#include <type_traits>
#include <utility>

namespace zemro {
namespace cxx {
namespace serializer {

// Where a writer's bytes go, one filled buffer at a time. write() and
// flush() return false, or throw, when the output failed; the writer turns
// either into its output_failed error.
class output {
public:
  output() = default;
  output(const output&) = delete;
  output& operator=(const output&) = delete;
  virtual ~output() = default;

  virtual bool write(const char* s, std::size_t n) = 0;
  virtual bool flush() { return true; }
};

// A stream: failed once its badbit or failbit is set.
class stream_output : public output {
public:
  explicit stream_output(std::ostream& os) : os_(os) {}

  bool write(const char* s, std::size_t n) override {
    os_.write(s, static_cast<std::streamsize>(n));
    return !os_.fail();
  }

  bool flush() override {
    os_.flush();
    return !os_.fail();
  }

private:
  std::ostream& os_;
};

// A container of char appended to: std::string, std::vector<char>.
template <typename Container>
class append_output : public output {
public:
  explicit append_output(Container& c) : c_(c) {}

  bool write(const char* s, std::size_t n) override {
    c_.insert(c_.end(), s, s + n);
    return true;
  }

private:
  Container& c_;
};

// A callable taking (const char*, std::size_t); one that returns bool
// reports failure with false.
template <typename F>
class callback_output : public output {
public:
  explicit callback_output(F f) : f_(std::move(f)) {}

  bool write(const char* s, std::size_t n) override {
    if constexpr (std::is_convertible_v<
                      std::invoke_result_t<F&, const char*, std::size_t>, bool>)
      return static_cast<bool>(f_(s, n));
    else {
      f_(s, n);
      return true;
    }
  }

private:
  F f_;
};

} // namespace serializer
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_SERIALIZER_OUTPUT_HXX
