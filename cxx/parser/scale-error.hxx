#ifndef ZEMRO_CXX_PARSER_SCALE_ERROR_HXX
#define ZEMRO_CXX_PARSER_SCALE_ERROR_HXX

#include <ostream>
#include <string>

#include <cxx/parser/exceptions.hxx>

namespace zemro {
namespace cxx {
namespace parser {

// decimal::scaled() was asked for an integer it cannot give exactly: the
// value has digits below the scale, which the integer would drop, or the
// scaled value lies beyond the integer type. It owns the decimal's
// canonical text, the scale and, when out of range, the type's bounds in
// decimal. A decimal's digits are char text, so this is a char exception.
class scale_error : public virtual exception<char> {
public:
  // Digits below the scale.
  scale_error(const std::string& value, int scale)
      : value_(value), scale_(scale) {}

  // Beyond lowest to highest.
  scale_error(const std::string& value, int scale, const std::string& lowest,
              const std::string& highest)
      : value_(value), scale_(scale), lowest_(lowest), highest_(highest) {}

  ~scale_error() override = default;

  const std::string& value() const { return value_; }
  int scale() const { return scale_; }
  bool out_of_range() const { return !highest_.empty(); }
  const std::string& lowest() const { return lowest_; }
  const std::string& highest() const { return highest_; }

  const char* what() const noexcept override {
    return "decimal not representable at scale";
  }

  // decimal 12.345 at scale 2 would drop digits, or decimal 128 at scale 0
  // is outside -128 to 127, without a line break.
  void print(std::ostream& os) const override {
    os << "decimal " << value_ << " at scale " << std::to_string(scale_);
    if (out_of_range())
      os << " is outside " << lowest_ << " to " << highest_;
    else
      os << " would drop digits";
  }

private:
  std::string value_;
  int scale_;
  std::string lowest_;
  std::string highest_;
};

} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_SCALE_ERROR_HXX
