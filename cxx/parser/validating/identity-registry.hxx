#ifndef ZEMRO_CXX_PARSER_VALIDATING_IDENTITY_REGISTRY_HXX
#define ZEMRO_CXX_PARSER_VALIDATING_IDENTITY_REGISTRY_HXX

#include <cstddef>

#include <cxx/parser/ro-string.hxx>
#include <cxx/parser/validating/identity-constraint.hxx>

namespace zemro {
namespace cxx {
namespace parser {
namespace validating {

// The identity constraints of a global element declaration, registered at
// start-up by every header with checks: a document's root, which no
// generated parser chooses, finds its own here by its name. A parent's
// tables give those of its children.
template <typename C>
class identity_registration {
public:
  identity_registration(const C* ns, std::size_t ns_size, const C* local,
                        std::size_t local_size,
                        const identity_set<C>& set) noexcept
      : ns_(ns), ns_size_(ns_size), local_(local), local_size_(local_size),
        set_(set), next_(head()) {
    head() = this;
  }

  identity_registration(const identity_registration&) = delete;
  identity_registration& operator=(const identity_registration&) = delete;

  static const identity_set<C>* find(const ro_string<C>& ns,
                                     const ro_string<C>& local) {
    for (const identity_registration* r = head(); r != nullptr; r = r->next_)
      if (local.size() == r->local_size_ &&
          local.compare(r->local_, r->local_size_) == 0 &&
          ns.size() == r->ns_size_ && ns.compare(r->ns_, r->ns_size_) == 0)
        return &r->set_;
    return nullptr;
  }

private:
  static const identity_registration*& head() {
    static const identity_registration* h = nullptr;
    return h;
  }

  const C* ns_;
  std::size_t ns_size_;
  const C* local_;
  std::size_t local_size_;
  const identity_set<C>& set_;
  const identity_registration* next_;
};

} // namespace validating
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_VALIDATING_IDENTITY_REGISTRY_HXX
