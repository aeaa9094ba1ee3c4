#include "naming.hxx"

#include <cstddef>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "names.hxx"
#include "root-elements.hxx"
#include "simple-types.hxx"

namespace zemro {
namespace skel {

namespace {

// Takes every part of ns in the namespace enclosing it.
void take_parts(const std::string& ns,
                std::map<std::string, std::vector<std::string>>& taken) {
  std::string outer;
  for (std::size_t from = 0; !ns.empty();) {
    std::size_t sep = ns.find("::", from);
    taken[outer].push_back(ns.substr(from, sep - from));
    if (sep == std::string::npos)
      break;
    outer = ns.substr(0, sep);
    from = sep + 2;
  }
}

// Takes each part of the C++ namespace ns ("a::b") in the scope that
// holds it, so that no class there is named like it.
void take_namespace_parts(namespace_scopes& scopes, const std::string& ns) {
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

// The members of t, after those of its bases, which named[t] keeps: the
// callbacks of its children (each with a setter <name>_parser), of its
// attributes, of its value and text, then those of its nil children, so
// that no other member's name depends on whether a child is nillable.
void name_members(
    complex_type& t,
    std::map<const complex_type*, std::vector<std::string>>& named) {
  std::vector<std::string> taken{t.name};
  if (t.base != nullptr) {
    const std::vector<std::string>& b = named.at(t.base);
    taken.insert(taken.end(), b.begin(), b.end());
  }
  name_scope scope(scope_kind::nested, taken);
  std::vector<std::string>& mine = named[&t];
  mine.assign(taken.begin() + 1, taken.end());
  auto claim = [&](const std::string& candidate, bool setter) {
    std::string n =
        setter ? scope.claim(candidate, {"_parser"}) : scope.claim(candidate);
    mine.push_back(n);
    if (setter)
      mine.push_back(n + "_parser");
    return n;
  };
  for (element_member& e : t.elements)
    e.name = claim(identifier(e.local), true);
  for (attribute_member& a : t.attributes)
    a.name = claim(identifier(a.local), false);
  if (t.simple)
    t.value_name = claim("value", false);
  if (t.text)
    t.text_name = claim("text", false);
  for (element_member& e : t.elements) {
    if (e.nillable)
      e.nil_name = claim(identifier(e.name + "_nil"), false);
  }
}

// A value of an enumeration is read by the parser of its enum.
void spell(element_type& t) {
  if (t.enumeration != nullptr)
    spell_enumeration_use(*t.enumeration, t.list, t.parser, t.value_type);
}

// The skeletons' classes in each C++ namespace, after every part of the
// namespaces in use: named types first, then anonymous ones, each in the
// order of their definitions; then the enums, the named ones' namespaces
// taken too, each with its value parser and its enumerators. Then the
// members of each type, and the uses of the enums spelt.
void name_types(skeleton_set& s) {
  namespace_scopes scopes;
  for (const auto& t : s.types)
    take_namespace_parts(scopes, t->cxx_namespace);
  for (bool anonymous : {false, true}) {
    for (const auto& t : s.types) {
      if (t->anonymous == anonymous)
        t->name = scopes[t->cxx_namespace].claim(t->candidate);
    }
  }
  for (const auto& e : s.enumerations) {
    if (!e->anonymous)
      take_namespace_parts(scopes, e->cxx_namespace);
    name_scope& scope = scopes[e->cxx_namespace];
    if (e->check != check_kind::none) {
      // A checked type has no enum: its parser's name stands for it.
      e->parser = scope.claim(identifier(
          (e->anonymous ? e->schema_name + "_type" : e->schema_name) +
          "_parser"));
      e->name = e->parser;
      continue;
    }
    e->name = scope.claim(
        identifier(e->anonymous ? e->schema_name + "_type" : e->schema_name));
    // Mapped as a whole, so that time_ gives time_parser.
    e->parser = scope.claim(identifier(e->name + "_parser"));
    name_scope enumerators(scope_kind::nested);
    for (const std::string& v : e->values)
      e->enumerators.push_back(enumerators.claim(identifier(v)));
  }

  // Bases before the types that extend them.
  std::map<const complex_type*, std::vector<std::string>> named;
  std::map<const complex_type*, complex_type*> types;
  for (const auto& t : s.types)
    types[t.get()] = t.get();
  std::function<void(complex_type&)> name = [&](complex_type& t) {
    if (named.count(&t) != 0)
      return;
    if (t.base != nullptr)
      name(*types.at(t.base));
    name_members(t, named);
  };
  for (const auto& t : s.types)
    name(*t);

  for (const auto& t : s.types) {
    for (element_member& e : t->elements)
      spell(e.type);
    for (attribute_member& a : t->attributes) {
      if (a.enumeration != nullptr)
        spell_enumeration_use(*a.enumeration, a.list, a.parser, a.value_type);
    }
    if (t->value_enumeration != nullptr)
      spell_enumeration_use(*t->value_enumeration, t->value_list,
                            t->value_parser, t->value_type);
  }
  for (global_element& g : s.globals)
    spell(g.type);
}

// The names of t's members, its bases' included: a print class of one of
// these names would take the member for its constructor.
std::set<std::string> member_names(const complex_type& t) {
  std::set<std::string> r;
  for (const complex_type* c = &t; c != nullptr; c = c->base) {
    for (const element_member& e : c->elements) {
      r.insert(e.name);
      r.insert(e.name + "_parser");
      if (e.nillable)
        r.insert(e.nil_name);
    }
    for (const attribute_member& a : c->attributes)
      r.insert(a.name);
    if (c->simple)
      r.insert(c->value_name);
    if (c->text)
      r.insert(c->text_name);
  }
  return r;
}

// The classes beside the skeletons, each in its C++ namespace.
void name_classes(skeleton_set& s) {
  std::map<std::string, std::vector<std::string>> taken;
  for (const auto& t : s.types) {
    take_parts(t->cxx_namespace, taken);
    taken[t->cxx_namespace].push_back(t->name);
  }
  for (const global_element& g : s.globals)
    take_parts(g.cxx_namespace, taken);
  for (const auto& e : s.enumerations) {
    take_parts(e->cxx_namespace, taken);
    taken[e->cxx_namespace].push_back(e->name);
    taken[e->cxx_namespace].push_back(e->parser);
  }
  namespace_scopes scopes;
  for (const auto& t : taken) {
    for (const std::string& n : t.second)
      scopes[t.first].take(n);
  }

  // Mapped again as a whole, so that a name with a trailing _ (class_)
  // does not give a reserved one (class__print).
  for (global_element& g : s.globals)
    g.front_name =
        scopes[g.cxx_namespace].claim(identifier(g.local + "_document"));
  // In the order of the headers, whose types are those of s.types.
  std::map<const complex_type*, complex_type*> types;
  for (const auto& t : s.types)
    types[t.get()] = t.get();
  for (const header_file& h : s.headers) {
    for (const complex_type* t : h.types)
      types.at(t)->printer_name = scopes[t->cxx_namespace].claim(
          identifier(t->name + "_print"), {}, member_names(*t));
  }
  for (global_element& g : s.globals)
    g.parsers_name =
        scopes[g.cxx_namespace].claim(identifier(g.local + "_parsers"));
}

// The setter of a reached type starts from the name of its type: its
// class, its parser for a built-in one, its element's for an anonymous
// one.
std::string setter_candidate(const reached_type& r) {
  const element_type& e = *r.type;
  if (e.complex != nullptr)
    return e.complex->name;
  if (e.any)
    return "any_type";
  if (builtin_type(e))
    return e.parser.substr(e.parser.rfind(':') + 1);
  if (e.schema_name == "anonymous type")
    return identifier(r.local + "_type");
  return identifier(e.schema_name);
}

// The driver's member name of a value parser, its class's names without
// their namespaces: "::xml_schema::int_" gives "int_p",
// "::xml_schema::list<::ns::size_parser>" "list_size_parser_p".
std::string value_parser_member(const std::string& parser) {
  std::string n;
  std::string word;
  for (std::size_t i = 0; i <= parser.size(); ++i) {
    char c = i < parser.size() ? parser[i] : '>';
    if (c == ':') {
      word.clear();
    } else if (c == '<' || c == '>' || c == ',' || c == ' ') {
      while (!word.empty() && word.back() == '_')
        word.pop_back();
      if (!word.empty())
        n += (n.empty() ? "" : "_") + word;
      word.clear();
    } else {
      word += c;
    }
  }
  return n + "_p";
}

// The members of the print driver's parsers: value parsers by their
// class, then one print object per complex type.
void name_driver(skeleton_set& s,
                 const std::vector<const global_element*>& roots) {
  name_scope scope(scope_kind::nested, {"out"});
  driver_names& d = s.driver;
  auto value_parser = [&](const std::string& parser) {
    if (d.values.count(parser) == 0)
      d.values[parser] = scope.claim(value_parser_member(parser));
  };
  for (const header_file& h : s.headers) {
    for (const complex_type* t : h.types) {
      for (const element_member& e : t->elements) {
        if (e.type.simple())
          value_parser(e.type.parser);
      }
    }
  }
  for (const global_element* g : roots) {
    if (g->type.simple())
      value_parser(g->type.parser);
  }
  for (const header_file& h : s.headers) {
    for (const complex_type* t : h.types)
      d.printers[t] = scope.claim(t->printer_name + "_p");
  }
}

} // namespace

void name_outputs(skeleton_set& s,
                  const std::vector<const global_element*>& driver_roots) {
  name_types(s);
  name_classes(s);
  for (global_element& g : s.globals) {
    if (g.reached.empty())
      continue;
    name_scope scope(scope_kind::nested, {g.parsers_name, "parse", "D"});
    for (reached_type& r : g.reached)
      r.name = scope.claim(setter_candidate(r));
  }
  name_driver(s, driver_roots);
}

} // namespace skel
} // namespace zemro
