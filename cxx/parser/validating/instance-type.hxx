#ifndef ZEMRO_CXX_PARSER_VALIDATING_INSTANCE_TYPE_HXX
#define ZEMRO_CXX_PARSER_VALIDATING_INSTANCE_TYPE_HXX

#include <cstddef>
#include <string>

#include <cxx/parser/namespace-scope.hxx>
#include <cxx/parser/non-validating/name-table.hxx>
#include <cxx/parser/ro-string.hxx>
#include <cxx/parser/validating/builtin-types.hxx>
#include <cxx/parser/validating/content-messages.hxx>
#include <cxx/parser/validating/type-registry.hxx>
#include <cxx/parser/validating/violation.hxx>

namespace zemro {
namespace cxx {
namespace parser {
namespace validating {

// What a content model knows of the declaration of each child name, as
// bits of its simple table: a simple type, nillable, a fixed value, and
// the derivations that the declaration and its type block for xsi:type.
inline constexpr unsigned char declares_simple = 1;
inline constexpr unsigned char declares_nillable = 2;
inline constexpr unsigned char declares_fixed = 4;
inline constexpr unsigned char blocks_extension = 8;
inline constexpr unsigned char blocks_restriction = 16;
// The id_kind of the child's text stands in the two bits from here up.
inline constexpr unsigned identity_shift = 5;

// v without the whitespace around it.
template <typename C>
ro_string<C> trimmed(const ro_string<C>& v) {
  auto space = [](C c) {
    return c == C(' ') || c == C('\t') || c == C('\n') || c == C('\r');
  };
  const C* b = v.data();
  const C* e = b + v.size();
  while (b != e && space(*b))
    ++b;
  while (e != b && space(e[-1]))
    --e;
  return ro_string<C>(b, static_cast<std::size_t>(e - b));
}

// An xsi:nil value that is not an xs:boolean.
template <typename C>
bool boolean_text(const ro_string<C>& v) {
  ro_string<C> t = trimmed(v);
  return t == messages::literal<C>("true") ||
         t == messages::literal<C>("false") || t == messages::literal<C>("1") ||
         t == messages::literal<C>("0");
}

// The type an xsi:type value names, resolved against the namespace
// declarations in scope; throws "unknown type 'p:x' in xsi:type" for a
// name no schema of the skeletons defines or an undeclared prefix.
template <typename C>
const type_entry<C>& named_type(const ro_string<C>& value) {
  ro_string<C> q = trimmed(value);
  std::size_t colon = 0;
  while (colon < q.size() && q.data()[colon] != C(':'))
    ++colon;
  bool prefixed = colon < q.size();
  ro_string<C> prefix(q.data(), prefixed ? colon : 0);
  ro_string<C> local =
      prefixed ? ro_string<C>(q.data() + colon + 1, q.size() - colon - 1) : q;
  std::basic_string<C> ns;
  const namespace_scope<C>* scope = namespace_scope<C>::current();
  const type_entry<C>* t = nullptr;
  if (scope != nullptr && scope->find(prefix, ns)) {
    t = type_registration<C>::find(ns, local);
    if (t == nullptr && ns == builtin::xs)
      t = builtin_type(local);
  }
  if (t == nullptr)
    throw violation<C>(messages::literal<C>("unknown type ") +
                       messages::quoted(q.data(), q.size()) +
                       messages::literal<C>(" in xsi:type"));
  return *t;
}

// Refuses the type t that xsi:type names as written on element, whose
// declaration gives it the type declared (an empty local name for an anonymous
// one) and the bits flags: t must be that type or derive from it by steps that
// neither the declaration nor the declared type blocks, and not be
// abstract.
template <typename C>
void check_named_type(const type_entry<C>& t, const ro_string<C>& written,
                      const non_validating::name_entry<C>& declared,
                      unsigned char flags,
                      const std::basic_string<C>& element) {
  using messages::literal;
  using messages::quoted;
  ro_string<C> w = trimmed(written);
  const std::basic_string<C> name = quoted(w.data(), w.size());
  auto fail = [](const std::basic_string<C>& m) { throw violation<C>(m); };
  if (t.abstract)
    fail(literal<C>("type ") + name +
         literal<C>(" is abstract and may not be named by xsi:type"));
  ro_string<C> d_local(declared.local, declared.local_size);
  ro_string<C> d_ns(declared.ns, declared.ns_size);
  if (declared.local_size == 0)
    fail(literal<C>("type ") + name +
         literal<C>(" does not derive from the anonymous type of element ") +
         quoted(element.data(), element.size()));
  if (same_text(ro_string<C>(t.local, t.local_size), d_local) &&
      same_text(ro_string<C>(t.ns, t.ns_size), d_ns))
    return;
  bool any = d_ns == builtin::xs && d_local == literal<C>("anyType");
  if (t.simple && (flags & declares_simple) == 0 && !any)
    fail(literal<C>("type ") + name +
         literal<C>(" is a simple type, but element ") +
         quoted(element.data(), element.size()) +
         literal<C>(" has a complex type"));
  unsigned char blocked = static_cast<unsigned char>(
      ((flags & blocks_extension) != 0 ? by_extension : 0) |
      ((flags & blocks_restriction) != 0 ? by_restriction : 0));
  unsigned char used = 0;
  for (std::size_t i = 0; i < t.base_count; ++i) {
    const type_step<C>& s = t.bases[i];
    used = static_cast<unsigned char>(used | s.method);
    if (same_text(ro_string<C>(s.local, s.local_size), d_local) &&
        same_text(ro_string<C>(s.ns, s.ns_size), d_ns)) {
      if ((used & blocked) != 0)
        fail(literal<C>("type ") + name + literal<C>(" derives from ") +
             quoted(declared.local, declared.local_size) +
             literal<C>((used & blocked & by_extension) != 0
                            ? " by extension"
                            : " by restriction") +
             literal<C>(", which element ") +
             quoted(element.data(), element.size()) + literal<C>(" blocks"));
      return;
    }
  }
  fail(literal<C>("type ") + name + literal<C>(" does not derive from ") +
       quoted(declared.local, declared.local_size));
}

} // namespace validating
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_VALIDATING_INSTANCE_TYPE_HXX
