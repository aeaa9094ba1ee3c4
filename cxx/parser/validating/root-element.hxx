#ifndef ZEMRO_CXX_PARSER_VALIDATING_ROOT_ELEMENT_HXX
#define ZEMRO_CXX_PARSER_VALIDATING_ROOT_ELEMENT_HXX

#include <cstddef>
#include <sstream>
#include <string>

#include <cxx/parser/invalid-value.hxx>
#include <cxx/parser/namespace-scope.hxx>
#include <cxx/parser/nil-attribute.hxx>
#include <cxx/parser/non-validating/name-table.hxx>
#include <cxx/parser/parser.hxx>
#include <cxx/parser/ro-string.hxx>
#include <cxx/parser/root-checks.hxx>
#include <cxx/parser/validating/complex-content.hxx>
#include <cxx/parser/validating/content-messages.hxx>
#include <cxx/parser/validating/content-model.hxx>
#include <cxx/parser/validating/instance-type.hxx>
#include <cxx/parser/validating/type-registry.hxx>
#include <cxx/parser/validating/violation.hxx>
#include <cxx/xml/bits/literals.hxx>

namespace zemro {
namespace cxx {
namespace parser {
namespace validating {

// A global element declaration, which a document may have as its root:
// its name, what it says for xsi:nil and xsi:type (the bits of a content
// model's simple table: declares_simple, declares_nillable, ...) and its
// type (an empty local name for an anonymous one).
template <typename C>
struct element_entry {
  const C* local;
  std::size_t local_size;
  const C* ns;
  std::size_t ns_size;
  unsigned char bits;
  non_validating::name_entry<C> type;
};

template <typename C>
class root_element_checks;

// The global elements that headers with checks declare, each registered
// at start-up, found by the root's name during a parse. The first
// registration installs the root checks.
template <typename C>
class element_registration {
public:
  explicit element_registration(const element_entry<C>& e) noexcept
      : entry_(e), next_(head()) {
    head() = this;
    root_checks<C>::installed() = &root_element_checks<C>::instance();
  }

  element_registration(const element_registration&) = delete;
  element_registration& operator=(const element_registration&) = delete;

  static const element_entry<C>* find(const ro_string<C>& ns,
                                      const ro_string<C>& local) {
    for (const element_registration* r = head(); r != nullptr; r = r->next_) {
      const element_entry<C>& e = r->entry_;
      if (same_text(ro_string<C>(e.local, e.local_size), local) &&
          same_text(ro_string<C>(e.ns, e.ns_size), ns))
        return &e;
    }
    return nullptr;
  }

private:
  static const element_registration*& head() {
    static const element_registration* h = nullptr;
    return h;
  }

  const element_entry<C>& entry_;
  const element_registration* next_;
};

// The root's own checks, as a parent's checks make them for a child:
// xsi:nil only on a nillable declaration without a fixed value, and then
// no content; xsi:type naming a known type that may stand for the
// declared one, whose tables then check a validating root parser's
// element; and for a root of simple type, no attributes but xsi: ones, no
// child elements, and its value read at its end tag.
template <typename C>
class root_element_checks : public root_checks<C> {
public:
  using state = typename root_checks<C>::state;

  static const root_element_checks& instance() {
    static const root_element_checks c;
    return c;
  }

  void start(state& s, const ro_string<C>& ns,
             const ro_string<C>& name) const override {
    s.declaration = element_registration<C>::find(ns, name);
    s.attributes_done = false;
    s.nil = false;
    s.typed = false;
    s.type.clear();
  }

  void attribute(state& s, parser_base<C>& root, const ro_string<C>& ns,
                 const ro_string<C>& name,
                 const ro_string<C>& value) const override {
    using namespace zemro::cxx::xml::bits;
    const element_entry<C>& e = entry(s);
    if (ns == xsi_namespace<C>() && name == nil<C>()) {
      if (!boolean_text(value))
        fail(messages::literal<C>("invalid xsi:nil value ") +
             messages::quoted(value.data(), value.size()));
      if ((e.bits & declares_nillable) == 0)
        fail(element_name(e) + messages::literal<C>(" is not nillable"));
      if (!nil_attribute(ns, name, value))
        return;
      if ((e.bits & declares_fixed) != 0)
        fail(element_name(e) +
             messages::literal<C>(" has a fixed value and may not be nil"));
      s.nil = true;
    } else if (ns == xsi_namespace<C>() && name == type<C>()) {
      s.type.assign(value.data(), value.size());
      s.typed = true;
      // Resolved now when its prefix is declared already, else at the
      // root's next event, once all its declarations are in scope.
      if (declared_prefix(value))
        resolve(s, root);
    } else if ((e.bits & declares_simple) != 0 &&
               !steering_attribute(ns, name)) {
      // The value parser of a root of simple type would drop it.
      fail(messages::literal<C>("attribute ") +
           messages::qualified(ns.data(), ns.size(), name.data(), name.size()) +
           messages::literal<C>(" is not allowed"));
    }
  }

  void content(state& s, parser_base<C>& root, const ro_string<C>* element,
               const ro_string<C>* text) const override {
    s.attributes_done = true;
    if (s.typed)
      resolve(s, root);
    const element_entry<C>& e = entry(s);
    bool some =
        element != nullptr || (text != nullptr && !is_whitespace(*text));
    if (some && s.nil)
      fail(element_name(e) +
           messages::literal<C>(" is nil and may have no content"));
    if (element != nullptr && (e.bits & declares_simple) != 0)
      fail(messages::literal<C>("element ") +
           messages::quoted(element->data(), element->size()) +
           messages::literal<C>(" is not allowed in element ") +
           messages::quoted(e.local, e.local_size) +
           messages::literal<C>(", whose content is text"));
  }

  bool end(state& s, parser_base<C>&, root_value_sink<C>* sink) const override {
    const element_entry<C>& e = entry(s);
    if ((e.bits & declares_simple) == 0 || s.nil || sink == nullptr)
      return false;
    try {
      sink->take_root_value();
    } catch (const violation<C>&) {
      throw;
    } catch (const invalid_value<C>& v) {
      // At the end tag on either binding, as a child's value is.
      std::basic_ostringstream<C> text;
      v.print(text);
      fail(text.str());
    }
    return true;
  }

private:
  root_element_checks() = default;

  static const element_entry<C>& entry(const state& s) {
    return *static_cast<const element_entry<C>*>(s.declaration);
  }

  static std::basic_string<C> element_name(const element_entry<C>& e) {
    return messages::literal<C>("element ") +
           messages::quoted(e.local, e.local_size);
  }

  // The xsi: attributes that steer validation and the namespace
  // declarations, which every element may have.
  static bool steering_attribute(const ro_string<C>& ns,
                                 const ro_string<C>& name) {
    using namespace zemro::cxx::xml::bits;
    if (ns == xsi_namespace<C>())
      return name == schema_location<C>() ||
             name == no_namespace_schema_location<C>();
    return ns == xmlns_namespace<C>() || (ns.empty() && name == xmlns<C>());
  }

  static bool declared_prefix(const ro_string<C>& value) {
    ro_string<C> q = trimmed(value);
    std::size_t colon = 0;
    while (colon < q.size() && q.data()[colon] != C(':'))
      ++colon;
    std::basic_string<C> uri;
    const namespace_scope<C>* scope = namespace_scope<C>::current();
    return scope != nullptr &&
           scope->find(ro_string<C>(q.data(), colon < q.size() ? colon : 0),
                       uri);
  }

  // The root's xsi:type: the type it names must exist and may stand for
  // the declared one; a validating root parser then checks the root with
  // the named type's tables.
  static void resolve(state& s, parser_base<C>& root) {
    s.typed = false;
    const element_entry<C>& e = entry(s);
    ro_string<C> value(s.type);
    const type_entry<C>& t = named_type<C>(value);
    check_named_type(t, value, e.type, e.bits,
                     std::basic_string<C>(e.local, e.local_size));
    if (auto* v = dynamic_cast<complex_content<C>*>(&root))
      v->_retype(t.model);
  }

  [[noreturn]] static void fail(const std::basic_string<C>& message) {
    throw violation<C>(message);
  }
};

} // namespace validating
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_VALIDATING_ROOT_ELEMENT_HXX
