/*
 * Generates the C++ source of print classes and of a driver program that prints documents with
 * them. Both emit functions fill a code_printer from $name$ templates and return its text. For a
 * header, each type goes through write_print_class(), which walks the base chain and writes one
 * overriding callback per value the skeleton can deliver. For a driver, write_parsers() writes a
 * struct holding the parser objects, the calls that connect them and parse_as(), and the fixed
 * driver texts follow. The driver part reads member names from s.driver with at(), so those names
 * must be filled in before it runs.
 */
#include "print-emitter.hxx"

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "code-printer.hxx"
#include "code-text.hxx"
#include "print-driver-text.hxx"
#include "print-support.hxx"
#include "root-elements.hxx"
#include "runtime-prefix.hxx"

namespace zemro {
namespace skel {

namespace {

// The constructor and destructor stay calls: a driver makes hundreds of
// print objects in one constructor, and with every base and value parser of
// every object inlined into it the optimiser takes minutes over that one
// function.
const char* const print_class_head = R"(class $name$ : public $skeleton$ {
public:
  [[gnu::noinline]] explicit $name$(::_zemro_print::context& out)
      : _zemro_out_(out) {}
  [[gnu::noinline]] ~$name$() override = default;

  void pre() override { _zemro_out_.open(); }
  void post() override { _zemro_out_.close(); }
)";

// A callback that prints what it receives with the context's call.
const char* const print_callback = R"(
void $name$($parameter$) override {
  _zemro_out_.$call$;
}
)";

// Element content: names, and what reaches the wildcard hooks.
const char* const print_element_hooks = R"(
bool _start_element_impl($ro$ ns,
    $ro$ n) override {
  _zemro_out_.flush_text();
  _zemro_out_.name(n);
  if (_zemro_layer::_start_element_impl(ns, n))
    return true;
  return _zemro_out_.start_any(this->context_.top(), ns, n);
}

bool _end_element_impl($ro$ ns,
    $ro$ n) override {
  if (_zemro_layer::_end_element_impl(ns, n))
    return true;
  return _zemro_out_.end_any();
}

void _any_characters($ro$ s) override {
  _zemro_out_.text(s);
}
)";

// Written for classes of simple content too, unlike the element hooks, since such a type can still
// carry attributes.
const char* const print_any_attribute = R"(
void _any_attribute($ro$ ns, $ro$ n,
    $ro$ v) override {
  _zemro_out_.any_attribute(ns, n, v, true);
}
)";

// Ends the class that print_class_head opened. The hooks above use _zemro_layer and _zemro_out_
// before these declarations, which works because member function bodies are compiled as if the
// class were already complete.
const char* const print_class_tail = R"(
private:
  using _zemro_layer = $layer$;

  ::_zemro_print::context& _zemro_out_;
};
)";

// Opens the function and leaves it open: write_parsers() adds one if block per root, the final
// return and the closing brace.
const char* const parse_as_head = R"(
// Parses the document at file with the parser of the root element
// ns#name, through the binding's document D, parse(doc, file) running the
// parse; false when no root of the schemas has that name.
template <template <typename, typename> class D, typename Parse>
bool parse_as(parsers& p, const std::string& ns, const std::string& name,
              const char* file, const Parse& parse) {
)";

// $print$ is the context's call for the root's value: value, or list for
// a list's items.
const char* const parse_nillable_value = R"($doc$
const auto v = parse(doc, file);
if (doc.nil())
  p.out.nil($local$);
else
  p.out.$print$($local$, v);
)";

// For a simple root that cannot be nil: the value parse() returns goes straight to the context's
// call, with no nil test in between.
const char* const parse_value = R"($doc$
p.out.$print$($local$, parse(doc, file));
)";

// For a complex root. The name is printed before the parse because the print objects write the
// content while parse() runs; afterwards it would come below its own children. The parse yields
// void, so there is no value to print here.
const char* const parse_element = R"(p.out.root($local$);
$doc$
parse(doc, file);
)";

// Follows parse_element for a nillable root, as doc is asked about nil after the document has been
// parsed.
const char* const parse_nil_element = R"(if (doc.nil())
  p.out.nil();
)";

// Runs where the generated code has an exception e and a stream err in scope. $expected$ arrives
// as a finished string literal, quotes and escapes included, so the template puts none around it.
const char* const other_root_of_several =
    R"(err << "expected element " << $expected$ << " instead of '";
if (!e.encountered_namespace().empty())
  err << e.encountered_namespace() << '#';
err << e.encountered_name() << "'";
return false;
)";

// The comparison is strict, so a header named exactly like the suffix keeps its whole name and the
// stem does not become empty. With suffix -pskel.hxx, a-pskel.hxx gives a, while b.hxx, which
// lacks the suffix, comes back unchanged.
std::string stem_of(const std::string& header, const std::string& suffix) {
  if (header.size() > suffix.size() &&
      header.compare(header.size() - suffix.size(), suffix.size(), suffix) == 0)
    return header.substr(0, header.size() - suffix.size());
  return header;
}

// The value type a child element's parser yields: void for complex types,
// whose print classes hand nothing up.
std::string child_value(const element_member& e) {
  return e.type.simple() ? e.type.value_type : "void";
}

// ", X1, X2" with the concrete value types of every child, bases first.
std::string child_values(const complex_type& t) {
  // The leading comma stays in the result so that it can follow a first template argument
  // directly; a type without children gives an empty string. The order must be that of the
  // skeleton's template parameters.
  std::string r;
  for (const complex_type* c : base_chain(t)) {
    for (const element_member& e : c->elements)
      r += ", " + child_value(e);
  }
  return r;
}

// Looks through the bases as well, because a type that extends one of simple content has the value
// callback by inheritance and need not set simple itself.
bool simple_content(const complex_type& t) {
  for (const complex_type* c : base_chain(t)) {
    if (c->simple)
      return true;
  }
  return false;
}

// The context's call that prints a value: a list's items one by one.
std::string value_call(bool list, const std::string& label) {
  return (list ? "list(" : "value(") + label + ", v)";
}

// Writes the class in three parts: the head, the callbacks for each type of the chain from the
// root base down, and the tail with the private members. The bases' callbacks are written here
// too, since the class derives from the skeleton directly and not from a print class of the base.
void write_print_class(code_printer& p, const complex_type& t) {
  const std::string ro =
      std::string("const ") + runtime_prefix + "ro_string<char>&";
  std::string layer =
      qualified_name(t.cxx_namespace, "_zemro_" + t.name) + "::" + t.name;
  // For a simple int child and a complex one, values is ", int, void". The skeleton becomes
  // name<void, int, void>, its first argument being the type's own value, and the layer name<int,
  // void>, with substr(2) cutting the leading comma and space. Without children the skeleton is
  // name<void> and the layer gets no argument list at all.
  std::string values = child_values(t);
  if (!values.empty())
    layer += "<" + values.substr(2) + ">";
  code_vars v{{"name", t.printer_name},
              {"skeleton", qualified_name(t.cxx_namespace, t.name) + "<void" +
                               values + ">"},
              {"layer", layer},
              {"ro", ro}};

  p.print("\n");
  p.comment("Prints every element of the " + t.description +
            " that it serves: the element's name when it starts, its "
            "attributes (@name: value), the values of its children of "
            "simple type (name: value), its own value (#value: value) and "
            "text (#text: text), and what reaches the wildcard hooks, "
            "marked (any).");
  p.print(print_class_head, v);
  p.indent();
  // Takes the finished call as text, so value, list, nil and text callbacks share one template; an
  // empty parameter gives a function without arguments.
  auto callback = [&p](const std::string& name, const std::string& parameter,
                       const std::string& call) {
    p.print(print_callback,
            {{"name", name}, {"parameter", parameter}, {"call", call}});
  };
  for (const complex_type* c : base_chain(t)) {
    for (const element_member& e : c->elements) {
      // A complex child gets no value callback: its parser yields void, and its own print object
      // prints the content as it is parsed.
      if (e.type.simple())
        callback(e.name, "const " + e.type.value_type + "& v",
                 value_call(e.type.list, string_literal(e.local)));
      // A nillable child has this callback besides its value callback. For a simple child the call
      // carries the label, as in nil("size"); for a complex one it is nil() without a label.
      if (e.nillable)
        callback(
            e.nil_name, "",
            "nil(" +
                (e.type.simple() ? string_literal(e.local) : std::string()) +
                ")");
    }
    for (const attribute_member& a : c->attributes)
      callback(a.name, "const " + a.value_type + "& v",
               value_call(a.list, string_literal("@" + a.local)));
    if (c->simple)
      callback(c->value_name, "const " + c->value_type + "& v",
               value_call(c->value_list, "\"#value\""));
    if (c->text)
      callback(c->text_name, ro + " s", "text(s)");
  }
  // A type of simple content has no child elements, so these hooks are left out for it. They need
  // $ro$ and call the layer first, so that declared children are served before anything is treated
  // as wildcard content.
  if (!simple_content(t))
    p.print(print_element_hooks, v);
  p.print(print_any_attribute, v);
  p.outdent();
  p.print(print_class_tail, v);
}

// Gives uri#name, or the bare name for an element in no namespace. This is the form of the
// driver's message about an unexpected root.
std::string shown(const global_element& g) {
  return g.ns.empty() ? g.local : g.ns + "#" + g.local;
}

// The parser the driver gives an element of type e, as a member of p.
std::string parser_of(const skeleton_set& s, const element_type& e) {
  // The result has no "p." in front: inside the parsers struct it is used as it is, and parse_as()
  // puts "p." before it, so wildcard content becomes p.out.any() there. The naming must cover each
  // type asked for, because at() throws on a missing key.
  if (e.complex != nullptr)
    return s.driver.printers.at(e.complex);
  if (e.any)
    return "out.any()";
  return s.driver.values.at(e.parser);
}

// Every parser of the document type, wired; and parse_as(), which parses
// with the parser of the root the document names.
void write_parsers(code_printer& p, const skeleton_set& s,
                   const std::vector<const global_element*>& roots,
                   bool fronts) {
  // One flat list over the headers, in their order. The constructor's initialisers and the member
  // declarations below both follow it.
  std::vector<const complex_type*> types;
  for (const header_file& f : s.headers)
    types.insert(types.end(), f.types.begin(), f.types.end());

  p.print("\nnamespace {\n\n"
          "// Every parser of the document type, each child's setter given "
          "the\n// parser of the child's type; one object serves every "
          "element of its\n// type, recursion included.\n"
          "struct parsers {\n"
          "  explicit parsers(::_zemro_print::context& c) : out(c)");
  for (const complex_type* t : types)
    p.print(", $member$(c)", {{"member", s.driver.printers.at(t)}});
  // The setters of each object in a function of their own, wire_<n>():
  // thousands of them in the constructor make one function as slow to
  // optimise as the objects' construction. Members end in _p, so these
  // names meet none.
  std::vector<const complex_type*> wired;
  // A type is taken once, when it or one of its bases has a child element; the break leaves the
  // chain at the first hit. Types without children need no function.
  for (const complex_type* t : types) {
    for (const complex_type* c : base_chain(*t)) {
      if (!c->elements.empty()) {
        wired.push_back(t);
        break;
      }
    }
  }
  p.print(" {\n");
  p.indent();
  p.indent();
  // Numbering starts at 1, and the definitions below count the same way over the same vector. The
  // two loops must stay in step, or the constructor calls functions that do not exist.
  for (std::size_t i = 0; i < wired.size(); ++i)
    p.print("wire_$n$();\n", {{"n", std::to_string(i + 1)}});
  p.outdent();
  p.print("}\n");
  for (std::size_t i = 0; i < wired.size(); ++i) {
    const complex_type* t = wired[i];
    p.print(
        "\n// The children's parsers of $member$.\n"
        "void wire_$n$() {\n",
        {{"member", s.driver.printers.at(t)}, {"n", std::to_string(i + 1)}});
    p.indent();
    // Inherited children are set on the derived object as well, since each print object has its
    // own setters. For member order_p, child item and given item_p the line reads
    // order_p.item_parser(item_p);.
    for (const complex_type* c : base_chain(*t)) {
      for (const element_member& e : c->elements)
        p.print("$member$.$child$_parser($given$);\n",
                {{"member", s.driver.printers.at(t)},
                 {"child", e.name},
                 {"given", parser_of(s, e.type)}});
    }
    p.outdent();
    p.print("}\n");
  }
  // C++ initialises members in the order of declaration. The context comes first, then the value
  // parsers, which are default-constructed, then the print objects, matching the initialiser list
  // written above.
  p.print("\n::_zemro_print::context& out;\n");
  for (const auto& v : s.driver.values)
    p.print("$parser$ $member$;\n",
            {{"parser", v.first}, {"member", v.second}});
  for (const complex_type* t : types)
    p.print("$class$ $member$;\n",
            {{"class", qualified_name(t->cxx_namespace, t->printer_name)},
             {"member", s.driver.printers.at(t)}});
  p.outdent();
  p.print("};\n");

  p.print(parse_as_head);
  p.indent();
  for (const global_element* g : roots) {
    const bool simple = g->type.simple();
    const std::string parser = "p." + parser_of(s, g->type);
    code_vars v{{"local", string_literal(g->local)},
                {"ns", string_literal(g->ns)},
                {"print", g->type.list ? "list" : "value"}};
    const std::string value = simple ? g->type.value_type : "void";
    // The binding's document D, through the root's front when it has one.
    std::string& doc = v["doc"];
    // doc refers into v, so what is appended here is what $doc$ becomes in the templates. For an
    // int root with parser member int_p, a front gives a_front<int, D> doc(p.int_p); and otherwise
    // D<int, char> doc(p.int_p, "uri", "a");, where the root's names must be passed because no
    // front supplies them.
    if (fronts)
      doc.append(qualified_name(g->cxx_namespace, g->front_name))
          .append("<")
          .append(value)
          .append(", D> doc(")
          .append(parser)
          .append(");");
    else
      doc.append("D<")
          .append(value)
          .append(", char> doc(")
          .append(parser)
          .append(", ")
          .append(v["ns"])
          .append(", ")
          .append(v["local"])
          .append(");");
    // Local name and namespace are both compared, so roots with the same local name in different
    // namespaces get blocks of their own.
    p.print("if (name == $local$ && ns == $ns$) {\n", v);
    p.indent();
    // A nil root: its value, which parse() did not take, is not shown.
    if (simple && g->nillable) {
      p.print(parse_nillable_value, v);
    } else if (simple) {
      p.print(parse_value, v);
    } else {
      p.print(parse_element, v);
      if (g->nillable)
        p.print(parse_nil_element);
    }
    p.print("return true;\n");
    p.outdent();
    p.print("}\n");
  }
  p.print("return false;\n");
  p.outdent();
  p.print("}\n\n} // namespace\n");
}

} // namespace

std::string print_header_name(const std::string& header,
                              const std::string& header_suffix) {
  // The extension starts at the last dot of the suffix. Suffix -pskel.hxx turns a-pskel.hxx into
  // a-print.hxx, and suffix -pskel, having no dot, turns a-pskel into a-print.hxx too.
  std::size_t dot = header_suffix.rfind('.');
  std::string ext = dot == std::string::npos ? std::string(".hxx")
                                             : header_suffix.substr(dot);
  return stem_of(header, header_suffix) + "-print" + ext;
}

std::string print_driver_name(const std::string& header,
                              const std::string& header_suffix) {
  return stem_of(header, header_suffix) + "-print-driver.cxx";
}

std::string emit_print_header(const header_file& h,
                              const std::string& header_suffix,
                              const std::string& include_prefix) {
  code_printer p;
  const std::string name = print_header_name(h.name, header_suffix);
  const code_vars guard{{"guard", include_guard(name)}};
  p.print("#ifndef $guard$\n#define $guard$\n\n", guard);
  p.comment("Print implementations of the skeletons for " + h.schema +
            ", written by zemro-skel: each class prints, indented by depth, "
            "everything its skeleton receives.");
  p.print("\n");
  p.print_raw(print_support());
  p.print("\n#include \"$header$\"\n", {{"header", include_prefix + h.name}});
  // A class may derive from or name types of an included schema, so the matching print headers are
  // pulled in under the same naming rule that emit_print_header() used for their own files.
  for (const std::string& i : h.includes)
    p.print("#include \"$header$\"\n",
            {{"header", include_prefix + print_header_name(i, header_suffix)}});

  // Tracks the namespace now open across the loop, so each class is written inside its type's own.
  // The switch to the empty name after the loop leaves the last one before the guard ends.
  std::string open;
  for (const complex_type* t : h.types) {
    switch_namespace(p, open, t->cxx_namespace);
    write_print_class(p, *t);
  }
  switch_namespace(p, open, std::string());
  p.print("\n#endif // $guard$\n", guard);
  return p.str();
}

std::string emit_print_driver(const skeleton_set& s, const header_file& h,
                              const std::vector<const global_element*>& roots,
                              bool fronts, const std::string& header_suffix,
                              const std::string& include_prefix,
                              bool validation) {
  code_printer p;
  p.comment("Prints documents of " + h.schema +
            (validation
                 ? ", validating them (with --expat parsed by Expat and "
                   "checked by the skeletons' generated validation)"
                 : ", validating them (with --expat parsed by Expat, which "
                   "does not validate)") +
            ", one after another: every element, "
            "attribute and value as the print implementations receive "
            "them, indented by depth, on standard output. Written by "
            "zemro-skel.");
  p.print(print_driver_includes());
  // The print headers of the whole set are included, not just that of h, because the parsers
  // struct has a member for each type of each header.
  for (const header_file& f : s.headers)
    p.print("#include \"$header$\"\n",
            {{"header",
              include_prefix + print_header_name(f.name, header_suffix)}});
  // Without a root the driver parses nothing, so it has no parsers.
  if (!roots.empty())
    write_parsers(p, s, roots, fronts);

  const code_vars rt{
      {"rt", runtime_prefix},
      {"expat_note",
       validation
           ? "  // binding, which reads no schema: the checks generated into "
             "the\n"
             "  // skeletons validate; --noout prints nothing, only the\n"
             "  // diagnostics.\n"
           : "  // binding, which reads no schema and does not validate; "
             "--noout prints\n"
             "  // nothing, only the diagnostics.\n"}};
  // Returns early with a main() that reads its options and stops. The code further down uses
  // roots[0] and relies on this.
  if (roots.empty()) {
    p.print(print_driver_main(), rt);
    p.print(print_driver_no_root());
    return p.str();
  }
  // Joins the names for the message: three roots give 'a', 'b' or 'c', two give 'a' or 'b'.
  std::string expected;
  for (std::size_t i = 0; i < roots.size(); ++i) {
    if (i > 0)
      expected += i + 1 == roots.size() ? " or " : ", ";
    expected += "'" + shown(*roots[i]) + "'";
  }
  // A separate printer, because the text is substituted into the document template as one value
  // and must bring its own indentation, four levels deep. With a single root there is no other
  // parser to name, so the exception is passed on.
  code_printer other;
  other.indent();
  other.indent();
  other.indent();
  other.indent();
  if (roots.size() == 1)
    other.print("throw;\n");
  else
    other.print(other_root_of_several,
                {{"expected", string_literal(expected)}});
  // The first root's names are built into print_document() as its starting choice, so the order of
  // roots matters here.
  p.print(print_driver_document(), {{"rt", runtime_prefix},
                                    {"ns", string_literal(roots[0]->ns)},
                                    {"local", string_literal(roots[0]->local)},
                                    {"other_root", other.str()}});
  // These two texts form one main(): the first leaves the function open and the second ends it, so
  // nothing may be printed between them.
  p.print(print_driver_main(), rt);
  p.print(print_driver_parse(), rt);
  return p.str();
}

} // namespace skel
} // namespace zemro
