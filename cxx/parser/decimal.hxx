#ifndef ZEMRO_CXX_PARSER_DECIMAL_HXX
#define ZEMRO_CXX_PARSER_DECIMAL_HXX

#include <charconv>
#include <cstddef>
#include <limits>
#include <ostream>
#include <string>
#include <system_error>
#include <type_traits>

#include <cxx/parser/bits/decimal-digits.hxx>
#include <cxx/parser/scale-error.hxx>

namespace zemro {
namespace cxx {
namespace parser {

// The value of an XML Schema decimal, every digit kept: a sign, the digits
// before the point without leading zeros and the digits after it without
// trailing zeros ("-012.50" holds "-", "12" and "5"; zero holds two empty
// digit strings and no sign). Two decimals are equal when their values
// are, so 12.50 == 12.5. to_double() rounds to the nearest double; the
// value itself is never rounded. Digit strings longer than a string keeps
// in place (15 characters with GCC) take a block from the heap.
// scaled<I>(n) gives the value times 10^n as an integer, exactly or not at
// all. Sums, differences and products with an integer are exact: they keep
// every digit, so they never overflow or round (12.50 * 3 is 37.5).
class decimal {
public:
  decimal() : negative_(false) {}

  // From digit strings (ASCII digits only); leading zeros of integer and
  // trailing zeros of fraction are dropped, and a zero loses its sign.
  decimal(bool negative, const std::string& integer,
          const std::string& fraction)
      : negative_(false) {
    assign(negative, integer.data(), integer.data() + integer.size(),
           fraction.data(), fraction.data() + fraction.size());
  }

  // The same from ranges of digits of any character type.
  template <typename C>
  void assign(bool negative, const C* ib, const C* ie, const C* fb,
              const C* fe) {
    while (ib != ie && *ib == C('0'))
      ++ib;
    while (fe != fb && *(fe - 1) == C('0'))
      --fe;
    integer_.clear();
    fraction_.clear();
    for (; ib != ie; ++ib)
      integer_ += static_cast<char>(*ib);
    for (; fb != fe; ++fb)
      fraction_ += static_cast<char>(*fb);
    negative_ = negative && !zero();
  }

  bool negative() const { return negative_; }
  const std::string& integer_digits() const { return integer_; }
  const std::string& fraction_digits() const { return fraction_; }
  bool zero() const { return integer_.empty() && fraction_.empty(); }

  // The canonical form: "-12.5", "0.25", "3", "0".
  std::string to_string() const {
    std::string r;
    if (negative_)
      r += '-';
    r += integer_.empty() ? std::string("0") : integer_;
    if (!fraction_.empty()) {
      r += '.';
      r += fraction_;
    }
    return r;
  }

  // The nearest double; a value beyond double's range is an infinity.
  double to_double() const {
    std::string s = to_string();
    double d = 0;
    std::from_chars_result r =
        std::from_chars(s.data(), s.data() + s.size(), d);
    if (r.ec == std::errc::result_out_of_range) {
      d = integer_.empty() ? 0.0 : std::numeric_limits<double>::infinity();
      d = negative_ ? -d : d;
    }
    return d;
  }

  explicit operator double() const { return to_double(); }

  // The value times 10^scale as the integer type I, for amounts kept in
  // their smallest unit: 12.34, 12.340 and 012.34 at scale 2 are 1234, 1200
  // at scale -2 is 12. Throws scale_error when that is not a whole number
  // (12.345 at scale 2), which the integer would drop digits of, or lies
  // beyond I (128 into signed char, -1 into any unsigned type).
  template <typename I>
  I scaled(int scale) const {
    static_assert(std::is_integral<I>::value && !std::is_same<I, bool>::value,
                  "scaled() gives an integer");
    using U = typename std::make_unsigned<I>::type;
    if (zero())
      return I(0);
    // The digits, integer then fraction, with the point moved to after the
    // first `point` of them; every digit from there on must be zero.
    auto size = static_cast<long long>(integer_.size()) +
                static_cast<long long>(fraction_.size());
    long long point = static_cast<long long>(integer_.size()) + scale;
    for (long long i = point < 0 ? 0 : point; i < size; ++i)
      if (digit(i) != '0')
        throw scale_error(to_string(), scale);
    // The magnitude against the bound on its side: a nonzero value has a
    // nonzero digit before the point, so the loop ends in at most as many
    // steps as there are digits plus those of U.
    auto limit = static_cast<U>(std::numeric_limits<I>::max());
    if (negative_)
      limit = std::is_signed<I>::value ? static_cast<U>(limit + 1U) : U(0);
    U n = 0;
    for (long long i = 0; i < point; ++i) {
      auto d = static_cast<U>(i < size ? digit(i) - '0' : 0);
      if (d > limit || n > static_cast<U>((limit - d) / 10U))
        throw scale_error(to_string(), scale,
                          std::to_string(+std::numeric_limits<I>::min()),
                          std::to_string(+std::numeric_limits<I>::max()));
      n = static_cast<U>(n * 10U + d);
    }
    // -(n - 1) - 1 reaches the minimum of I without passing through a
    // value that I lacks.
    if (negative_)
      return static_cast<I>(-static_cast<I>(n - 1U) - 1);
    return static_cast<I>(n);
  }

  // Orders by value.
  friend int compare(const decimal& a, const decimal& b) {
    if (a.negative_ != b.negative_)
      return a.negative_ ? -1 : 1;
    int m = magnitude_compare(a, b);
    return a.negative_ ? -m : m;
  }

  friend bool operator==(const decimal& a, const decimal& b) {
    return a.negative_ == b.negative_ && a.integer_ == b.integer_ &&
           a.fraction_ == b.fraction_;
  }
  friend bool operator!=(const decimal& a, const decimal& b) {
    return !(a == b);
  }
  friend bool operator<(const decimal& a, const decimal& b) {
    return compare(a, b) < 0;
  }
  friend bool operator>(const decimal& a, const decimal& b) {
    return compare(a, b) > 0;
  }
  friend bool operator<=(const decimal& a, const decimal& b) {
    return compare(a, b) <= 0;
  }
  friend bool operator>=(const decimal& a, const decimal& b) {
    return compare(a, b) >= 0;
  }

private:
  // Digit i of the integer digits followed by the fraction digits.
  char digit(long long i) const {
    auto u = static_cast<std::size_t>(i);
    return u < integer_.size() ? integer_[u] : fraction_[u - integer_.size()];
  }

  // Without leading zeros the longer integer part is the larger; without
  // trailing zeros the fractions order as strings.
  static int magnitude_compare(const decimal& a, const decimal& b) {
    if (a.integer_.size() != b.integer_.size())
      return a.integer_.size() < b.integer_.size() ? -1 : 1;
    int r = a.integer_.compare(b.integer_);
    if (r == 0)
      r = a.fraction_.compare(b.fraction_);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
  }

  bool negative_;
  std::string integer_;
  std::string fraction_;
};

// The exact sum and difference: the result has every digit both have, and
// one more before the point where the sum carries.
inline decimal operator+(const decimal& a, const decimal& b) {
  const std::string& af = a.fraction_digits();
  const std::string& bf = b.fraction_digits();
  std::size_t fraction = af.size() > bf.size() ? af.size() : bf.size();
  std::size_t integer = a.integer_digits().size() > b.integer_digits().size()
                            ? a.integer_digits().size()
                            : b.integer_digits().size();
  // Both magnitudes in integer + fraction digits, the point in one place.
  auto aligned = [integer, fraction](const decimal& d) {
    std::string s(integer - d.integer_digits().size(), '0');
    s += d.integer_digits();
    s += d.fraction_digits();
    s.append(fraction - d.fraction_digits().size(), '0');
    return s;
  };
  std::string x = aligned(a), y = aligned(b);
  std::string r;
  bool negative = a.negative();
  if (a.negative() == b.negative())
    r = bits::add_digits(x, y);
  else if (x >= y)
    r = bits::subtract_digits(x, y);
  else {
    r = bits::subtract_digits(y, x);
    negative = b.negative();
  }
  std::size_t point = r.size() - fraction;
  return decimal(negative, r.substr(0, point), r.substr(point));
}

inline decimal operator-(const decimal& d) {
  return decimal(!d.negative(), d.integer_digits(), d.fraction_digits());
}

inline decimal operator-(const decimal& a, const decimal& b) { return a + -b; }

inline decimal& operator+=(decimal& a, const decimal& b) { return a = a + b; }

inline decimal& operator-=(decimal& a, const decimal& b) { return a = a - b; }

// The exact product with an integer of any type, such as a quantity:
// 12.50 * 3 is 37.5 and -0.5 * 4 is -2.
template <typename I,
          typename = std::enable_if_t<std::is_integral<I>::value &&
                                      !std::is_same<I, bool>::value>>
decimal operator*(const decimal& d, I n) {
  // The magnitude of n as unsigned, which holds that of the lowest value
  // too.
  using U = std::make_unsigned_t<I>;
  bool negative = false;
  auto m = static_cast<U>(n);
  if constexpr (std::is_signed<I>::value) {
    negative = n < 0;
    if (negative)
      m = static_cast<U>(U(0) - m);
  }
  std::string digits = d.integer_digits() + d.fraction_digits();
  std::string r = bits::multiply_digits(digits, std::to_string(+m));
  std::size_t point = r.size() - d.fraction_digits().size();
  return decimal(d.negative() != negative, r.substr(0, point), r.substr(point));
}

template <typename I,
          typename = std::enable_if_t<std::is_integral<I>::value &&
                                      !std::is_same<I, bool>::value>>
decimal operator*(I n, const decimal& d) {
  return d * n;
}

template <typename I,
          typename = std::enable_if_t<std::is_integral<I>::value &&
                                      !std::is_same<I, bool>::value>>
decimal& operator*=(decimal& d, I n) {
  return d = d * n;
}

// Writes the canonical form.
template <typename C>
std::basic_ostream<C>& operator<<(std::basic_ostream<C>& os, const decimal& d) {
  return os << d.to_string().c_str();
}

} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_DECIMAL_HXX
