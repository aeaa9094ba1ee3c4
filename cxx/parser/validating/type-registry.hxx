#ifndef ZEMRO_CXX_PARSER_VALIDATING_TYPE_REGISTRY_HXX
#define ZEMRO_CXX_PARSER_VALIDATING_TYPE_REGISTRY_HXX

#include <cstddef>
#include <string>

#include <cxx/parser/ro-string.hxx>
#include <cxx/parser/validating/content-model.hxx>

namespace zemro {
namespace cxx {
namespace parser {
namespace validating {

// How a type derives from its base, and the derivations a declaration or
// a type blocks, as bits.
inline constexpr unsigned char by_extension = 1;
inline constexpr unsigned char by_restriction = 2;

// Whether two views hold the same characters.
template <typename C>
bool same_text(const ro_string<C>& a, const ro_string<C>& b) {
  return a.size() == b.size() &&
         (a.size() == 0 ||
          std::char_traits<C>::compare(a.data(), b.data(), a.size()) == 0);
}

// One step up a type's ancestry: the base's name (empty local name for an
// anonymous base) and how the type below it derives from it.
template <typename C>
struct type_step {
  const C* local;
  std::size_t local_size;
  const C* ns;
  std::size_t ns_size;
  unsigned char method;
};

// A named type that xsi:type may name: whether it is simple or abstract,
// the derivations it blocks, its ancestry up to xs:anyType (its base
// first), and the tables of a complex type's checks (null for a simple
// type or a type without them).
template <typename C>
struct type_entry {
  const C* local;
  std::size_t local_size;
  const C* ns;
  std::size_t ns_size;
  bool simple;
  bool abstract;
  unsigned char block;
  const type_step<C>* bases;
  std::size_t base_count;
  const content_model<C>* model;
};

// The named types that generated skeletons define, each registered by its
// layer's header at start-up, found by name during a parse.
template <typename C>
class type_registration {
public:
  explicit type_registration(const type_entry<C>& e) noexcept
      : entry_(e), next_(head()) {
    head() = this;
  }

  type_registration(const type_registration&) = delete;
  type_registration& operator=(const type_registration&) = delete;

  static const type_entry<C>* find(const std::basic_string<C>& ns,
                                   const ro_string<C>& local) {
    for (const type_registration* r = head(); r != nullptr; r = r->next_) {
      const type_entry<C>& e = r->entry_;
      if (same_text(ro_string<C>(e.local, e.local_size), local) &&
          ro_string<C>(e.ns, e.ns_size) == ns)
        return &e;
    }
    return nullptr;
  }

private:
  static const type_registration*& head() {
    static const type_registration* h = nullptr;
    return h;
  }

  const type_entry<C>& entry_;
  const type_registration* next_;
};

} // namespace validating
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_VALIDATING_TYPE_REGISTRY_HXX
