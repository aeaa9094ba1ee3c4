#include "root-elements.hxx"

#include <algorithm>
#include <cstddef>
#include <set>

#include "code-text.hxx"
#include "failure.hxx"
#include "header-layout.hxx"
#include "names.hxx"
#include "runtime-prefix.hxx"

namespace zemro {
namespace skel {

namespace {

std::string shown(const global_element& g) {
  return g.ns.empty() ? g.local : "{" + g.ns + "}" + g.local;
}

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

// The front of one root element: a document bound to the root's name and
// namespace that takes only a parser of the root's type. It derives from D,
// the document class template of a binding, the Xerces-C one unless the
// program names another; the header only declares that one, so a program
// includes the binding it parses with and links that binding alone.
std::string front(const global_element& g, const std::string& name) {
  const char* const zp = runtime_prefix;
  const std::string binding =
      std::string(",\n          template <typename, typename> class D =\n") +
      "              " + zp + "xerces::document>\n";
  const std::string doc = "D<X, char>";
  std::string r = "\n";
  if (!g.cxx_namespace.empty())
    r += "namespace " + g.cxx_namespace + " {\n\n";
  std::string parameter;
  std::string what;
  if (g.type.complex != nullptr) {
    r += "template <typename X = " + g.type.complex->cxx_value_type + binding;
    // A skeleton without children takes X alone, and clang refuses an
    // empty pack after it.
    std::string skeleton =
        qualified_name(g.type.complex->cxx_namespace, g.type.complex->name);
    parameter = g.type.complex->element_count() == 0
                    ? "explicit " + name + "(" + skeleton + "<X>& root)"
                    : "template <typename... Xn>\n  explicit " + name + "(" +
                          skeleton + "<X, Xn...>& root)";
    what = "a parser implementing the skeleton of its type, " +
           g.type.complex->name + ",";
  } else {
    r += g.type.any ? "template <typename X" + binding
                    : "template <typename X = " + g.type.value_type + binding;
    parameter = "explicit " + name + "(" + zp + "parser<X, char>& root)";
    what = g.type.any ? "any parser (its type is xs:anyType)"
                      : "a value parser of its simple type (" +
                            g.type.parser.substr(2) + ")";
  }
  std::string head = comment_lines(
      "The document front of the root element " + shown(g) + ": parses " +
      "documents whose root is " + g.local + " with " + what +
      " as the root's parser; parse() returns that parser's post()" +
      (g.nillable ? ", or X() for a nil root, whose parser is not asked "
                    "for a value (nil() is then true)"
                  : "") +
      ". D is " +
      "the binding's document, by default the Xerces-C one (include " +
      "<cxx/parser/xerces/document.hxx>), or zemro::cxx::parser::expat::" +
      "document (include <cxx/parser/expat/document.hxx>).");
  r.insert(r.find("template"), head);
  r += "class " + name + " : public " + doc + " {\npublic:\n  " + parameter +
       "\n      : " + doc + "(root, root_namespace(), root_name()) {}\n\n" +
       "  static const char* root_namespace() { return " +
       string_literal(g.ns) + "; }\n" +
       "  static const char* root_name() { return " + string_literal(g.local) +
       "; }\n};\n";
  if (!g.cxx_namespace.empty())
    r += "\n} // namespace " + g.cxx_namespace + "\n";
  return r;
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

} // namespace

std::vector<const global_element*>
choose_roots(const skeleton_set& s, const std::vector<std::string>& names,
             bool all) {
  std::set<const global_element*> chosen;
  for (const std::string& n : names) {
    std::string ns;
    std::string local = n;
    bool qualified = n.size() > 1 && n[0] == '{' && n.find('}') != n.npos;
    if (qualified) {
      ns = n.substr(1, n.find('}') - 1);
      local = n.substr(n.find('}') + 1);
    }
    std::vector<const global_element*> found;
    for (const global_element& g : s.globals) {
      if (g.local == local && (!qualified || g.ns == ns))
        found.push_back(&g);
    }
    if (found.empty())
      throw failure("error: --root-element: no global element '" + n +
                    "' in the schemas");
    if (found.size() > 1) {
      std::string report = "error: --root-element: '" + n +
                           "' names global elements of several namespaces (";
      for (std::size_t i = 0; i < found.size(); ++i) {
        report += i == 0 ? "" : ", ";
        report += shown(*found[i]);
      }
      report += "); give one as {uri}";
      report += local;
      throw failure(report);
    }
    if (found[0]->abstract)
      throw failure("error: --root-element: '" + n +
                    "' is abstract, so no document has it as its root");
    chosen.insert(found[0]);
  }
  std::vector<const global_element*> r;
  for (const global_element& g : s.globals) {
    if (chosen.count(&g) != 0 || (all && !g.abstract))
      r.push_back(&g);
  }
  return r;
}

extra_names claim_extra_names(const skeleton_set& s) {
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
  extra_names r;
  for (const global_element& g : s.globals)
    r.fronts[&g] =
        scopes[g.cxx_namespace].claim(identifier(g.local + "_document"));
  for (const header_file& h : s.headers) {
    for (const complex_type* t : h.types)
      r.printers[t] = scopes[t->cxx_namespace].claim(
          identifier(t->name + "_print"), {}, member_names(*t));
  }
  for (const global_element& g : s.globals)
    r.parsers[&g] =
        scopes[g.cxx_namespace].claim(identifier(g.local + "_parsers"));
  return r;
}

std::string qualified_name(const std::string& cxx_namespace,
                           const std::string& name) {
  return cxx_namespace.empty() ? "::" + name
                               : "::" + cxx_namespace + "::" + name;
}

void add_fronts(skeleton_set& s,
                const std::vector<const global_element*>& roots,
                const extra_names& names) {
  for (const global_element* g : roots) {
    header_file* h = &s.headers.front();
    if (g->type.complex != nullptr) {
      for (header_file& c : s.headers) {
        if (c.name == g->type.complex->header)
          h = &c;
      }
    }
    h->roots += front(*g, names.fronts.at(g));
    // A front of an enumeration's root names the enum.
    if (g->type.enumeration != nullptr)
      add_enumeration(*h, *g->type.enumeration);
    // The fronts name the Xerces-C document only as their default base,
    // and default X to the root's value type.
    h->needs.insert("<cxx/parser/xerces/document-fwd.hxx>");
    const include_set& value = g->type.complex != nullptr
                                   ? g->type.complex->cxx_value_includes
                                   : g->type.value_includes;
    h->needs.insert(value.begin(), value.end());
    // The headers of the root's value type, which the front takes by
    // default.
    const std::vector<std::string>& mapped =
        g->type.complex != nullptr ? g->type.complex->cxx_value_headers
                                   : g->type.headers;
    for (const std::string& i : mapped) {
      if (std::find(h->mapped_includes.begin(), h->mapped_includes.end(), i) ==
          h->mapped_includes.end())
        h->mapped_includes.push_back(i);
    }
  }
}

} // namespace skel
} // namespace zemro
