/*
 * Writes a class template over a document binding for each root element of a header. emit_fronts
 * hands one printer to write_front root by root, so the fronts come out in the order of h.roots.
 * write_front first gathers the variables, where a complex root takes a skeleton in its
 * constructor and a simple one the runtime's parser interface, and then prints the namespace, a
 * comment, the class head and the indented body.
 */
#include "front-emitter.hxx"

#include "code-printer.hxx"
#include "code-text.hxx"
#include "runtime-prefix.hxx"

namespace zemro {
namespace skel {

namespace {

// The header only declares the Xerces-C document, so a program includes
// the binding it parses with and links that binding alone.
const char* const front_head = R"(template <typename X$default$,
          template <typename, typename> class D =
              $rt$xerces::document>
class $name$ : public D<X, char> {
public:
)";

// The two functions are static because the constructor calls them for the arguments of its base,
// before the base or the object itself is constructed.
const char* const front_body = R"($constructor$
    : D<X, char>(root, root_namespace(), root_name()) {}

static const char* root_namespace() { return $ns$; }
static const char* root_name() { return $local$; }
)";

// The name as the generated comment shows it: local name b in namespace urn:a gives "{urn:a}b",
// and b without a namespace stays "b".
std::string shown(const global_element& g) {
  return g.ns.empty() ? g.local : "{" + g.ns + "}" + g.local;
}

void write_front(code_printer& p, const global_element& g) {
  code_vars v{{"rt", runtime_prefix},
              {"name", g.front_name},
              {"ns", string_literal(g.ns)},
              {"local", string_literal(g.local)}};
  std::string what;
  if (g.type.complex != nullptr) {
    const complex_type& t = *g.type.complex;
    v["default"] = " = " + t.cxx_value_type;
    v["skeleton"] = qualified_name(t.cxx_namespace, t.name);
    // A skeleton without children takes X alone, and clang refuses an
    // empty pack after it.
    v["constructor"] = t.element_count() == 0
                           ? "explicit $name$($skeleton$<X>& root)"
                           : "template <typename... Xn>\n"
                             "explicit $name$($skeleton$<X, Xn...>& root)";
    what = "a parser implementing the skeleton of its type, " + t.name + ",";
  } else {
    // For xs:anyType there is no value type to offer, so X gets no default and the program has to
    // name it.
    v["default"] = g.type.any ? "" : " = " + g.type.value_type;
    v["constructor"] = "explicit $name$($rt$parser<X, char>& root)";
    what = g.type.any ? "any parser (its type is xs:anyType)"
                      : "a value parser of its simple type (" +
                            g.type.parser.substr(2) + ")";
  }
  // The constructor's text names the class and the skeleton in turn.
  code_printer constructor;
  // It is expanded here on its own and stored back, so that front_body receives finished text for
  // $constructor$. This has to follow the branches above, which set the skeleton and the
  // constructor's form.
  constructor.print(v.at("constructor"), v);
  v["constructor"] = constructor.str();

  p.print("\n");
  if (!g.cxx_namespace.empty())
    p.print("namespace $cxx_ns$ {\n\n", {{"cxx_ns", g.cxx_namespace}});
  p.comment("The document front of the root element " + shown(g) + ": parses " +
            "documents whose root is " + g.local + " with " + what +
            " as the root's parser; parse() returns that parser's post()" +
            (g.nillable ? ", or X() for a nil root, whose parser is not asked "
                          "for a value (nil() is then true)"
                        : "") +
            ". D is the binding's document, by default the Xerces-C one " +
            "(include <cxx/parser/xerces/document.hxx>), or " + runtime_prefix +
            "expat::document (include <cxx/parser/expat/document.hxx>).");
  p.print(front_head, v);
  p.indent();
  p.print(front_body, v);
  p.outdent();
  p.print("};\n");
  // A root without a C++ namespace is written at global scope, so the closing line depends on the
  // same test as the opening one.
  if (!g.cxx_namespace.empty())
    p.print("\n} // namespace $cxx_ns$\n", {{"cxx_ns", g.cxx_namespace}});
}

} // namespace

std::string emit_fronts(const header_file& h) {
  code_printer p;
  for (const global_element* g : h.roots)
    write_front(p, *g);
  return p.str();
}

} // namespace skel
} // namespace zemro
