#ifndef ZEMRO_CXX_PARSER_QNAME_HXX
#define ZEMRO_CXX_PARSER_QNAME_HXX

#include <ostream>
#include <string>

namespace zemro {
namespace cxx {
namespace parser {

// The value of a QName or NOTATION as written: the prefix (empty when
// there is none) and the local name. A value parser sees no namespace
// declarations, so resolving the prefix to a namespace is the caller's.
template <typename C>
class qname {
public:
  qname() = default;

  qname(const std::basic_string<C>& prefix, const std::basic_string<C>& name)
      : prefix_(prefix), name_(name) {}

  const std::basic_string<C>& prefix() const { return prefix_; }
  const std::basic_string<C>& name() const { return name_; }

  friend bool operator==(const qname& a, const qname& b) {
    return a.prefix_ == b.prefix_ && a.name_ == b.name_;
  }
  friend bool operator!=(const qname& a, const qname& b) { return !(a == b); }

private:
  std::basic_string<C> prefix_;
  std::basic_string<C> name_;
};

// prefix:name, or name alone without a prefix, in one insertion, so that
// the stream's width and fill apply to the whole name.
template <typename C>
std::basic_ostream<C>& operator<<(std::basic_ostream<C>& os,
                                  const qname<C>& q) {
  if (q.prefix().empty())
    return os << q.name();
  std::basic_string<C> s;
  s.reserve(q.prefix().size() + 1 + q.name().size());
  s += q.prefix();
  s += C(':');
  s += q.name();
  return os << s;
}

} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_QNAME_HXX
