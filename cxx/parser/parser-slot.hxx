#ifndef ZEMRO_CXX_PARSER_PARSER_SLOT_HXX
#define ZEMRO_CXX_PARSER_PARSER_SLOT_HXX

#include <cxx/parser/missing-implementation.hxx>

namespace zemro {
namespace cxx {
namespace parser {

// Where a generated parsers object keeps the parser of one type: a
// default of class D that it owns, or an implementation of P given in its
// place, which it does not own. Not copyable: the parsers wired to one
// another point into each other's slots.
template <typename P, typename D = P>
class parser_slot {
public:
  parser_slot() = default;
  parser_slot(const parser_slot&) = delete;
  parser_slot& operator=(const parser_slot&) = delete;

  // p must outlive every parse that uses it.
  void use(P& p) { given_ = &p; }

  P& get() { return given_ != nullptr ? *given_ : default_; }

private:
  D default_;
  P* given_ = nullptr;
};

// The slot of a type without a default (its parser must yield a value):
// get() throws missing_implementation until an implementation is given.
template <typename P>
class required_parser_slot {
public:
  // type as the generator describes it, setter the one that gives it.
  required_parser_slot(const char* type, const char* setter)
      : type_(type), setter_(setter) {}
  required_parser_slot(const required_parser_slot&) = delete;
  required_parser_slot& operator=(const required_parser_slot&) = delete;

  void use(P& p) { given_ = &p; }

  P& get() {
    if (given_ == nullptr)
      throw missing_implementation(type_, setter_);
    return *given_;
  }

private:
  const char* type_;
  const char* setter_;
  P* given_ = nullptr;
};

// T, named through the binding's document D: a type that depends on D, so
// that a class template over D may name a class that is only declared
// where the template is defined, and complete where it is used.
template <typename T, template <typename, typename> class D>
struct deferred_type {
  using type = T;
};

} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_PARSER_SLOT_HXX
