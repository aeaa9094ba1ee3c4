#include "tree-writer-emitter.hxx"

#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "code-text.hxx"
#include "root-elements.hxx"

namespace zemro {
namespace skel {

namespace {

using boxed_set = std::set<const element_member*>;

const char* const sr = "zemro::cxx::serializer::";

const char* const write_head =
    R"(inline void write($sr$writer& w, std::string_view ns,
                  std::string_view name, const $object$& o))";

const char* const content_head =
    R"(inline void write_content($sr$writer& w, const $object$& o))";

const char* const content_head_unnamed =
    R"(inline void write_content($sr$writer&, const $object$&))";

const char* const write_body = R"(
// Writes o as the element {ns}name.
$head$ {
  w.start_element(ns, name);
  write_content(w, o);
  w.end_element();
}
)";

const char* const root_writers = R"(
// Writes o as the root element $local$ on w: its start tag, with the
// namespaces the document uses declared there while the root is still to
// come (those registered on w already keep their prefixes), its attributes
// and content, and its end tag; not w.end().
inline void $write$($sr$writer& w, const $object$& o) {
$declare$  $tree$::write(w, $ns$, $name$, o);
}

// Writes o as a whole document to os: the XML declaration as opt says,
// the root $local$, and the end.
inline void $write$(std::ostream& os, const $object$& o,
    const $sr$writer_options& opt = {}) {
  $sr$writer w(os, opt);
  $write$(w, o);
  w.end();
}
)";

std::string tree_ns(const skeleton_set& s, const std::string& cxx_namespace) {
  const std::string& t = s.tree_namespaces.at(cxx_namespace);
  return cxx_namespace.empty() ? t : cxx_namespace + "::" + t;
}

std::string object_of(const skeleton_set& s, const complex_type& t) {
  return qualified_name(tree_ns(s, t.cxx_namespace), t.name);
}

// The class as the writers name it: a class named like the writers
// themselves is hidden by them once they are declared, and is named with
// its class-key.
std::string written_object(const skeleton_set& s, const complex_type& t) {
  const bool hidden = t.name == "write" || t.name == "write_content";
  return (hidden ? "class " : "") + object_of(s, t);
}

bool ends_with(const std::string& s, const std::string& end) {
  return s.size() >= end.size() &&
         s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// How a simple value is written: the parser that reads it, its C++ type,
// the enumeration or checked type behind it, whether it is a list, and
// whether a type map chose its types.
struct value_kind {
  std::string parser;
  std::string value_type;
  const enumeration_type* enumeration = nullptr;
  bool list = false;
  bool mapped = false;
};

value_kind kind_of(const element_type& t) {
  return {t.parser, t.value_type, t.enumeration, t.list, !t.headers.empty()};
}

value_kind kind_of(const attribute_member& a) {
  return {a.parser, a.value_type, a.enumeration, a.list, !a.headers.empty()};
}

value_kind value_of(const complex_type& t) {
  return {t.value_parser, t.value_type, t.value_enumeration, t.value_list,
          !t.value_headers.empty()};
}

// The enumeration whose to_string() spells the value (or, for a list, each
// item), or null where the value has a canonical form of its own.
const enumeration_type* enum_of(const value_kind& k) {
  const enumeration_type* e = k.enumeration;
  if (e == nullptr)
    return nullptr;
  if (e->check == check_kind::none)
    return e;
  if (e->check == check_kind::list && !e->parts.empty() &&
      e->parts.front().type != nullptr &&
      e->parts.front().type->check == check_kind::none)
    return e->parts.front().type;
  return nullptr;
}

// The value as the writer's value calls take it: binary data says how it
// is written.
std::string writable(const value_kind& k, const std::string& x) {
  if (k.value_type != "std::vector<unsigned char>")
    return x;
  std::string base =
      k.enumeration != nullptr && !k.enumeration->base_parser.empty()
          ? k.enumeration->base_parser
          : k.parser;
  return std::string(sr) +
         (ends_with(base, "hex_binary") ? "hex(" : "base64(") + x + ")";
}

// Whether the value's text is read back through its parser before it is
// written (with --generate-validation): everything a parser may refuse,
// which leaves out plain strings, enumerations (spelt from their own
// table), QNames (whose prefix needs the document's scope) and mapped
// types.
bool checked(const value_kind& k, bool validation) {
  return validation && !k.mapped && enum_of(k) == nullptr &&
         !k.parser.empty() && !ends_with(k.parser, "::xml_schema::string") &&
         k.value_type.find("qname") == std::string::npos;
}

// Writes the value x as the text of the open element (target empty) or as
// the attribute target ("ns", "name"); where names it in a refusal.
void put_value(code_printer& p, const value_kind& k, const std::string& x,
               const std::string& target, const std::string& where,
               bool validation) {
  code_vars v{{"sr", sr},
              {"x", x},
              {"target", target},
              {"parser", k.parser},
              {"where", string_literal(where)}};
  const std::string put =
      target.empty() ? "w.text($t$);\n" : "w.attribute($target$, $t$);\n";
  auto put_of = [&](const std::string& t) {
    code_vars u = v;
    u["t"] = t;
    p.print(put, u);
  };
  if (const enumeration_type* e = enum_of(k)) {
    v["enum"] = qualified_name(e->cxx_namespace, e->parser);
    if (!k.list) {
      put_of(v["enum"] + "::to_string(" + x + ")");
      return;
    }
    p.print("{\n"
            "  std::string t;\n"
            "  for (std::size_t i = 0; i < $x$.size(); ++i) {\n"
            "    if (i > 0)\n"
            "      t += ' ';\n"
            "    t += $enum$::to_string($x$[i]);\n"
            "  }\n",
            v);
    p.indent();
    put_of("t");
    p.outdent();
    p.print("}\n");
    return;
  }
  if (checked(k, validation)) {
    v["value"] = writable(k, x);
    p.print("{\n"
            "  std::string t;\n"
            "  $sr$append_text(t, $value$);\n"
            "  $sr$check_text<$parser$>(w, $where$, t);\n",
            v);
    p.indent();
    put_of("t");
    p.outdent();
    p.print("}\n");
    return;
  }
  if (k.value_type == "std::string") {
    put_of(x);
    return;
  }
  if (target.empty())
    p.print("w.value($value$);\n", {{"value", writable(k, x)}});
  else
    put_of(writable(k, x));
}

std::string literal_pair(const std::string& ns, const std::string& local) {
  return string_literal(ns) + ", " + string_literal(local);
}

// Writes one child e whose value is x.
void put_child(code_printer& p, const skeleton_set& s, const element_member& e,
               const std::string& x, bool validation) {
  code_vars v{{"names", literal_pair(e.ns, e.local)}, {"x", x}};
  if (e.type.complex != nullptr) {
    v["tree"] = "::" + tree_ns(s, e.type.complex->cxx_namespace);
    p.print("$tree$::write(w, $names$, $x$);\n", v);
    return;
  }
  const value_kind k = kind_of(e.type);
  if (checked(k, validation)) {
    // Checked before its start tag, so that a refusal leaves none.
    v["sr"] = sr;
    v["parser"] = k.parser;
    v["value"] = writable(k, x);
    v["where"] = string_literal("element '" + e.local + "'");
    p.print("{\n"
            "  std::string t;\n"
            "  $sr$append_text(t, $value$);\n"
            "  $sr$check_text<$parser$>(w, $where$, t);\n"
            "  w.start_element($names$);\n"
            "  w.text(t);\n"
            "  w.end_element();\n"
            "}\n",
            v);
    return;
  }
  p.print("w.start_element($names$);\n", v);
  put_value(p, k, x, std::string(), std::string(), false);
  p.print("w.end_element();\n");
}

void put_nil(code_printer& p, const element_member& e) {
  p.print("w.start_element($names$);\n"
          "w.xsi_nil();\n"
          "w.end_element();\n",
          {{"names", literal_pair(e.ns, e.local)}});
}

// A nil child without a value where the content model requires it: a
// nillable one, not a branch of a choice.
bool nil_when_empty(const element_member& e) {
  return e.nillable && e.min_occurs >= 1 && e.branches.empty();
}

void put_member(code_printer& p, const skeleton_set& s, const element_member& e,
                bool boxed, bool validation) {
  code_vars v{{"m", "o." + e.name}};
  if (e.nillable && e.repeated) {
    p.print("for (const auto& v : $m$) {\n  if (v) {\n", v);
    p.indent();
    p.indent();
    put_child(p, s, e, "*v", validation);
    p.outdent();
    p.print("} else {\n");
    p.indent();
    put_nil(p, e);
    p.outdent();
    p.print("}\n");
    p.outdent();
    p.print("}\n");
  } else if (e.repeated || boxed) {
    p.print("for (const auto& v : $m$) {\n", v);
    p.indent();
    put_child(p, s, e, "v", validation);
    p.outdent();
    p.print("}\n");
    if (nil_when_empty(e)) {
      p.print("if ($m$.empty()) {\n", v);
      p.indent();
      put_nil(p, e);
      p.outdent();
      p.print("}\n");
    }
  } else if (e.optional || e.nillable) {
    p.print("if ($m$) {\n", v);
    p.indent();
    put_child(p, s, e, "(*" + v["m"] + ")", validation);
    p.outdent();
    if (nil_when_empty(e)) {
      p.print("} else {\n");
      p.indent();
      put_nil(p, e);
      p.outdent();
    }
    p.print("}\n");
  } else {
    put_child(p, s, e, v["m"], validation);
  }
}

// Whether the member holds a value: one set, or a vector not empty.
std::string set_of(const element_member& e, bool boxed) {
  if (e.repeated || boxed)
    return "!o." + e.name + ".empty()";
  return "o." + e.name + ".has_value()";
}

// What the schema forbids and the classes can hold, refused before any
// content: a vector's count outside its bounds (a required child held as
// a vector of at most one left empty too), none or several branches of a
// choice set.
void put_checks(code_printer& p, const complex_type& c,
                const boxed_set& boxed) {
  for (const element_member& e : c.elements) {
    const bool many = e.repeated || boxed.count(&e) != 0;
    if (e.type.any || !many ||
        (e.min_occurs == 0 && e.max_occurs == element_member::unbounded))
      continue;
    p.print("$sr$check_count(w, $local$, o.$m$.size(), $min$, $max$);\n",
            {{"sr", sr},
             {"local", string_literal(e.local)},
             {"m", e.name},
             {"min", std::to_string(e.min_occurs)},
             {"max", e.max_occurs == element_member::unbounded
                         ? std::string(sr) + "unbounded"
                         : std::to_string(e.max_occurs)}});
  }
  for (std::size_t g = 0; g < c.choices.size(); ++g) {
    if (!c.choices[g].checked)
      continue;
    std::vector<std::string> branches;
    std::string names;
    for (const element_member& e : c.elements) {
      for (const auto& b : e.branches) {
        if (b.first != g || e.type.any)
          continue;
        if (branches.size() <= b.second)
          branches.resize(b.second + 1);
        std::string& set = branches[b.second];
        set += (set.empty() ? "" : " || ") + set_of(e, boxed.count(&e) != 0);
        names += (names.empty() ? "'" : ", '") + e.local + "'";
      }
    }
    std::string sum;
    for (const std::string& b : branches) {
      if (b.empty())
        continue;
      sum += (sum.empty() ? "" : " +\n    ") +
             std::string("static_cast<std::size_t>(") + b + ")";
    }
    if (sum.empty())
      continue;
    p.print("$sr$check_choice(w, $names$,\n    $sum$,\n    $required$);\n",
            {{"sr", sr},
             {"names", string_literal(names)},
             {"sum", sum},
             {"required", c.choices[g].required ? "true" : "false"}});
  }
}

void write_definition(code_printer& p, const skeleton_set& s,
                      const complex_type& t, const boxed_set& boxed) {
  const bool validation = t.validation.on;
  const std::vector<const complex_type*> chain = base_chain(t);
  const code_vars v{{"sr", sr}, {"object", written_object(s, t)}};
  p.print("\n");
  p.comment("Writes the attributes and content of o, of the " + t.description +
            (t.base != nullptr ? " (its base's members first)" : "") +
            ", into the element open on w, whose start tag takes them.");
  code_printer b; // the body, at one level in
  b.indent();
  if (validation)
    for (const complex_type* c : chain)
      put_checks(b, *c, boxed);
  for (const complex_type* c : chain) {
    for (const attribute_member& a : c->attributes) {
      const std::string target = literal_pair(a.ns, a.local);
      const std::string where = "attribute '" + a.local + "'";
      if (a.required) {
        put_value(b, kind_of(a), "o." + a.name, target, where, validation);
        continue;
      }
      b.print("if (o.$m$) {\n", {{"m", a.name}});
      b.indent();
      put_value(b, kind_of(a), "(*o." + a.name + ")", target, where,
                validation);
      b.outdent();
      b.print("}\n");
    }
  }
  for (const complex_type* c : chain) {
    if (c->simple)
      put_value(b, value_of(*c), "o." + c->value_name, std::string(),
                "the value", validation);
    if (c->text)
      b.print("if (!o.$m$.empty())\n  w.text(o.$m$);\n", {{"m", c->text_name}});
  }
  for (const complex_type* c : chain) {
    for (const element_member& e : c->elements) {
      if (!e.type.any)
        put_member(b, s, e, boxed.count(&e) != 0, validation);
    }
  }
  // A type with nothing to write leaves its parameters unnamed, as
  // -Wunused-parameter asks.
  p.print(b.str().empty() ? content_head_unnamed : content_head, v);
  p.print(" {\n");
  p.print_raw(b.str());
  p.print("}\n");
  code_printer head;
  head.print(write_head, v);
  p.print(write_body, {{"head", head.str()}});
}

// The namespaces a document of g uses, in the order first met, and
// whether an element of it is in no namespace.
struct used_namespaces {
  std::vector<std::string> uris;
  bool unqualified = false;
  bool nil = false;

  void add(const std::string& uri) {
    // The xml prefix is bound in every document and never declared.
    if (uri == "http://www.w3.org/XML/1998/namespace")
      return;
    for (const std::string& u : uris)
      if (u == uri)
        return;
    uris.push_back(uri);
  }
};

used_namespaces namespaces_of(const global_element& g) {
  used_namespaces r;
  if (g.ns.empty())
    r.unqualified = true;
  else
    r.add(g.ns);
  for (const reached_type& t : g.reached) {
    if (t.type->complex == nullptr)
      continue;
    for (const complex_type* c : base_chain(*t.type->complex)) {
      for (const attribute_member& a : c->attributes)
        if (!a.ns.empty())
          r.add(a.ns);
      for (const element_member& e : c->elements) {
        if (e.type.any)
          continue;
        r.nil = r.nil || e.nillable;
        if (e.ns.empty())
          r.unqualified = true;
        else
          r.add(e.ns);
      }
    }
  }
  return r;
}

// The root's namespace is the default one unless an element is in none
// (which would undeclare it wherever one stands); the others get
// prefixes.
std::string declarations(const global_element& g) {
  const used_namespaces u = namespaces_of(g);
  if (u.uris.empty() && !u.nil)
    return std::string();
  code_printer p;
  p.indent();
  p.print("if (w.before_root()) {\n");
  p.indent();
  for (const std::string& uri : u.uris) {
    const bool default_ns = uri == g.ns && !u.unqualified;
    p.print(default_ns ? "if (!w.registered($uri$))\n"
                         "  w.add_namespace($uri$, \"\");\n"
                       : "if (!w.registered($uri$))\n"
                         "  w.add_namespace($uri$);\n",
            {{"uri", string_literal(uri)}});
  }
  if (u.nil)
    p.print("if (!w.registered($sr$writer::xsi_namespace))\n"
            "  w.add_namespace($sr$writer::xsi_namespace);\n",
            {{"sr", sr}});
  p.outdent();
  p.print("}\n");
  return p.str();
}

} // namespace

bool tree_writers_check(const header_file& h) {
  for (const complex_type* t : h.types)
    if (t->validation.on)
      return true;
  return false;
}

void write_tree_writers(code_printer& p, const skeleton_set& s,
                        const header_file& h, const boxed_set& boxed,
                        std::string& open) {
  for (const complex_type* t : h.types) {
    switch_namespace(p, open, tree_ns(s, t->cxx_namespace));
    const code_vars v{{"sr", sr}, {"object", written_object(s, *t)}};
    p.print("\n");
    p.print(content_head, v);
    p.print(";\n");
    p.print(write_head, v);
    p.print(";\n");
  }
  for (const complex_type* t : h.types) {
    switch_namespace(p, open, tree_ns(s, t->cxx_namespace));
    write_definition(p, s, *t, boxed);
  }
  for (const global_element* g : h.roots) {
    if (g->reader_name.empty())
      continue;
    switch_namespace(p, open, g->cxx_namespace);
    const complex_type& root = *g->type.complex;
    p.print(root_writers, {{"sr", sr},
                           {"local", g->local},
                           {"write", g->write_name},
                           {"object", written_object(s, root)},
                           {"tree", "::" + tree_ns(s, root.cxx_namespace)},
                           {"ns", string_literal(g->ns)},
                           {"name", string_literal(g->local)},
                           {"declare", declarations(*g)}});
  }
}

} // namespace skel
} // namespace zemro
