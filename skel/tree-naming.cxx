#include "tree-naming.hxx"

#include <cstddef>
#include <map>
#include <string>

#include "names.hxx"

namespace zemro {
namespace skel {

namespace {

// Takes each part of the C++ namespace ns ("a::b") in the scope that
// holds it.
void take_parts(namespace_scopes& scopes, const std::string& ns) {
  std::string outer;
  for (std::size_t from = 0; !ns.empty();) {
    std::size_t sep = ns.find("::", from);
    scopes[outer].take(ns.substr(from, sep - from));
    if (sep == std::string::npos)
      break;
    outer = ns.substr(0, sep);
    from = sep + 2;
  }
}

// Every name the skeletons' classes declare as members.
void take_members(name_scope& scope, const complex_type& t) {
  for (const element_member& e : t.elements) {
    scope.take(e.name);
    scope.take(e.name + "_parser");
    if (e.nillable)
      scope.take(e.nil_name);
  }
  for (const attribute_member& a : t.attributes)
    scope.take(a.name);
  if (t.simple)
    scope.take(t.value_name);
  if (t.text)
    scope.take(t.text_name);
}

} // namespace

void name_tree(skeleton_set& s) {
  namespace_scopes scopes;
  for (const auto& t : s.types) {
    take_parts(scopes, t->cxx_namespace);
    scopes[t->cxx_namespace].take(t->name);
    scopes[t->cxx_namespace].take(t->printer_name);
  }
  for (const auto& e : s.enumerations) {
    take_parts(scopes, e->cxx_namespace);
    scopes[e->cxx_namespace].take(e->name);
    scopes[e->cxx_namespace].take(e->parser);
  }
  for (const global_element& g : s.globals) {
    take_parts(scopes, g.cxx_namespace);
    if (!g.front_name.empty())
      scopes[g.cxx_namespace].take(g.front_name);
    if (!g.parsers_name.empty())
      scopes[g.cxx_namespace].take(g.parsers_name);
  }
  for (const auto& t : s.types) {
    if (s.tree_namespaces.count(t->cxx_namespace) == 0)
      s.tree_namespaces[t->cxx_namespace] =
          scopes[t->cxx_namespace].claim("tree");
  }
  for (global_element& g : s.globals) {
    if (g.reached.empty() || g.type.complex == nullptr)
      continue;
    name_scope& scope = scopes[g.cxx_namespace];
    g.reader_name = scope.claim(identifier(g.local + "_reader"));
    g.read_name = scope.claim(identifier("read_" + g.local));
    g.write_name = scope.claim(identifier("write_" + g.local));
  }

  // One scope for every class: an implementation serves a type and its
  // bases' members, so a setter keeps clear of all of them.
  name_scope members(scope_kind::nested);
  for (const auto& t : s.types)
    take_members(members, *t);
  std::map<std::string, std::string> given;
  for (const auto& t : s.types) {
    for (element_member& e : t->elements) {
      if (!e.repeated)
        continue;
      auto i = given.find(e.name);
      if (i == given.end())
        i = given.emplace(e.name, members.claim(identifier("on_" + e.name)))
                .first;
      e.stream_name = i->second;
    }
  }
}

} // namespace skel
} // namespace zemro
