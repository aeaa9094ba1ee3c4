#include "print-emitter.hxx"

#include <cstddef>
#include <map>
#include <set>
#include <sstream>
#include <utility>

#include "code-text.hxx"
#include "names.hxx"
#include "print-support.hxx"
#include "runtime-prefix.hxx"

namespace zemro {
namespace skel {

namespace {

const char* const zp = runtime_prefix;
const std::string ro = std::string("const ") + zp + "ro_string<char>&";

std::string stem_of(const std::string& header, const std::string& suffix) {
  if (header.size() > suffix.size() &&
      header.compare(header.size() - suffix.size(), suffix.size(), suffix) == 0)
    return header.substr(0, header.size() - suffix.size());
  return header;
}

// The type and its extension bases, the outermost base first.
std::vector<const complex_type*> chain(const complex_type& t) {
  std::vector<const complex_type*> r;
  for (const complex_type* c = &t; c != nullptr; c = c->base)
    r.insert(r.begin(), c);
  return r;
}

// The value type a child element's parser yields: void for complex types,
// whose print classes hand nothing up.
std::string child_value(const element_member& e) {
  return e.type.simple() ? e.type.value_type : "void";
}

// ", X1, X2" with the concrete value types of every child, bases first.
std::string child_values(const complex_type& t) {
  std::string r;
  for (const complex_type* c : chain(t)) {
    for (const element_member& e : c->elements)
      r += ", " + child_value(e);
  }
  return r;
}

bool simple_content(const complex_type& t) {
  for (const complex_type* c : chain(t)) {
    if (c->simple)
      return true;
  }
  return false;
}

// The context's call that prints a value: a list's items one by one.
const char* printer(bool list) { return list ? ".list(" : ".value("; }

void write_print_class(std::ostringstream& o, const complex_type& t,
                       const std::string& name) {
  std::string skeleton =
      qualified_name(t.cxx_namespace, t.name) + "<void" + child_values(t) + ">";
  std::string layer =
      qualified_name(t.cxx_namespace, "_zemro_" + t.name) + "::" + t.name;
  std::string values = child_values(t);
  if (!values.empty())
    layer += "<" + values.substr(2) + ">";
  const std::string out = "_zemro_out_";

  o << "\n"
    << comment_lines("Prints every element of the " + t.description +
                     " that it serves: the element's name when it starts, "
                     "its attributes (@name: value), the values of its "
                     "children of simple type (name: value), its own value "
                     "(#value: value) and text (#text: text), and what "
                     "reaches the wildcard hooks, marked (any).")
    << "class " << name << " : public " << skeleton << " {\n"
    << "public:\n"
    << "  explicit " << name << "(::_zemro_print::context& out) : " << out
    << "(out) {}\n\n"
    << "  void pre() override { " << out << ".open(); }\n"
    << "  void post() override { " << out << ".close(); }\n";

  for (const complex_type* c : chain(t)) {
    for (const element_member& e : c->elements) {
      if (e.type.simple())
        o << "\n  void " << e.name << "(const " << e.type.value_type
          << "& v) override {\n    " << out << printer(e.type.list)
          << string_literal(e.local) << ", v);\n  }\n";
      if (e.nillable)
        o << "\n  void " << e.nil_name << "() override {\n    " << out
          << ".nil("
          << (e.type.simple() ? string_literal(e.local) : std::string())
          << ");\n  }\n";
    }
    for (const attribute_member& a : c->attributes)
      o << "\n  void " << a.name << "(const " << a.value_type
        << "& v) override {\n    " << out << printer(a.list)
        << string_literal("@" + a.local) << ", v);\n  }\n";
    if (c->simple)
      o << "\n  void " << c->value_name << "(const " << c->value_type
        << "& v) override {\n    " << out << printer(c->value_list)
        << "\"#value\", v);\n  }\n";
    if (c->text)
      o << "\n  void " << c->text_name << "(" << ro << " s) override {\n    "
        << out << ".text(s);\n  }\n";
  }

  if (!simple_content(t)) {
    o << "\n  bool _start_element_impl(" << ro << " ns,\n      " << ro
      << " n) override {\n"
      << "    " << out << ".flush_text();\n"
      << "    " << out << ".name(n);\n"
      << "    if (_zemro_layer::_start_element_impl(ns, n))\n"
      << "      return true;\n"
      << "    return " << out << ".start_any(this->context_.top(), ns, n);\n"
      << "  }\n"
      << "\n  bool _end_element_impl(" << ro << " ns,\n      " << ro
      << " n) override {\n"
      << "    if (_zemro_layer::_end_element_impl(ns, n))\n"
      << "      return true;\n"
      << "    return " << out << ".end_any();\n"
      << "  }\n"
      << "\n  void _any_characters(" << ro << " s) override {\n"
      << "    " << out << ".text(s);\n"
      << "  }\n";
  }
  o << "\n  void _any_attribute(" << ro << " ns, " << ro << " n,\n      " << ro
    << " v) override {\n"
    << "    " << out << ".any_attribute(ns, n, v, true);\n"
    << "  }\n"
    << "\nprivate:\n"
    << "  using _zemro_layer = " << layer << ";\n\n"
    << "  ::_zemro_print::context& " << out << ";\n"
    << "};\n";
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

std::string shown(const global_element& g) {
  return g.ns.empty() ? g.local : g.ns + "#" + g.local;
}

} // namespace

std::string print_header_name(const std::string& header,
                              const std::string& header_suffix) {
  std::size_t dot = header_suffix.rfind('.');
  std::string ext = dot == std::string::npos ? std::string(".hxx")
                                             : header_suffix.substr(dot);
  return stem_of(header, header_suffix) + "-print" + ext;
}

std::string print_driver_name(const std::string& header,
                              const std::string& header_suffix) {
  return stem_of(header, header_suffix) + "-print-driver.cxx";
}

std::string emit_print_header(const header_file& h, const extra_names& names,
                              const std::string& header_suffix,
                              const std::string& include_prefix) {
  std::ostringstream o;
  std::string name = print_header_name(h.name, header_suffix);
  std::string g = include_guard(name);
  o << "#ifndef " << g << "\n#define " << g << "\n\n"
    << comment_lines("Print implementations of the skeletons for " + h.schema +
                     ", written by zemro-skel: each class prints, indented "
                     "by depth, everything its skeleton receives.")
    << "\n"
    << print_support() << "\n"
    << "#include \"" << include_prefix << h.name << "\"\n";
  for (const std::string& i : h.includes)
    o << "#include \"" << include_prefix << print_header_name(i, header_suffix)
      << "\"\n";

  std::string open;
  for (const complex_type* t : h.types) {
    switch_namespace(o, open, t->cxx_namespace);
    write_print_class(o, *t, names.printers.at(t));
  }
  switch_namespace(o, open, std::string());
  o << "\n#endif // " << g << "\n";
  return o.str();
}

std::string emit_print_driver(const skeleton_set& s, const header_file& h,
                              const extra_names& names,
                              const std::vector<const global_element*>& roots,
                              bool fronts, const std::string& header_suffix,
                              const std::string& include_prefix) {
  // The members of the parsers: value parsers by their class, then one
  // print object per complex type.
  name_scope scope(scope_kind::nested, {"out"});
  std::map<std::string, std::string> values;
  auto value_parser = [&](const std::string& parser) {
    auto i = values.find(parser);
    if (i == values.end())
      i = values.emplace(parser, scope.claim(value_parser_member(parser)))
              .first;
    return i->second;
  };
  std::vector<const complex_type*> types;
  for (const header_file& f : s.headers)
    types.insert(types.end(), f.types.begin(), f.types.end());
  for (const complex_type* t : types) {
    for (const element_member& e : t->elements) {
      if (e.type.simple())
        value_parser(e.type.parser);
    }
  }
  for (const global_element* g : roots) {
    if (g->type.simple())
      value_parser(g->type.parser);
  }
  std::map<const complex_type*, std::string> printers;
  for (const complex_type* t : types)
    printers[t] = scope.claim(names.printers.at(t) + "_p");

  auto parser_of = [&](const element_type& e) {
    if (e.complex != nullptr)
      return "p." + printers.at(e.complex);
    if (e.any)
      return std::string("p.out.any()");
    return "p." + values.at(e.parser);
  };

  std::ostringstream o;
  o << comment_lines("Prints a document of " + h.schema +
                     ", validating it: every element, attribute and value "
                     "as the print implementations receive them, indented "
                     "by depth, on standard output. Written by zemro-skel.")
    << "\n#include <cstddef>\n#include <exception>\n#include <iostream>\n"
    << "#include <new>\n#include <string>\n\n"
    << "#include <cxx/parser/exceptions.hxx>\n"
    << "#include <cxx/parser/expected-element.hxx>\n"
    << "#include <cxx/parser/non-validating/xml-schema.hxx>\n"
    << "#include <cxx/parser/xerces/document.hxx>\n"
    << "#include <cxx/parser/xerces/properties.hxx>\n\n";
  for (const header_file& f : s.headers)
    o << "#include \"" << include_prefix
      << print_header_name(f.name, header_suffix) << "\"\n";

  // Without a root the driver parses nothing, so it has no parsers.
  if (!roots.empty()) {
    o << "\nnamespace {\n\n"
      << "// Every parser of the document type, each child's setter given the\n"
      << "// parser of the child's type; one object serves every element of"
         " its\n"
      << "// type, recursion included.\n"
      << "struct parsers {\n"
      << "  explicit parsers(::_zemro_print::context& c) : out(c)";
    for (const complex_type* t : types)
      o << ", " << printers.at(t) << "(c)";
    o << " {\n";
    for (const complex_type* t : types) {
      for (const complex_type* c : chain(*t)) {
        for (const element_member& e : c->elements)
          o << "    " << printers.at(t) << "." << e.name << "_parser("
            << parser_of(e.type).substr(2) << ");\n";
      }
    }
    o << "  }\n\n"
      << "  ::_zemro_print::context& out;\n";
    for (const auto& v : values)
      o << "  " << v.first << " " << v.second << ";\n";
    for (const complex_type* t : types)
      o << "  " << qualified_name(t->cxx_namespace, names.printers.at(t)) << " "
        << printers.at(t) << ";\n";
    o << "};\n\n";

    o << "// Parses the document at file with the parser of the root element\n"
      << "// ns#name; false when no root of the schemas has that name.\n"
      << "bool parse_as(parsers& p, const std::string& ns, const std::string& "
         "name,\n              const char* file,\n              const "
      << zp << "xerces::properties<char>& props) {\n";
    for (const global_element* g : roots) {
      std::string doc;
      if (fronts)
        doc = qualified_name(g->cxx_namespace, names.fronts.at(g)) +
              (g->type.simple() ? "<>" : "<void>") + " doc(" +
              parser_of(g->type) + ");";
      else
        doc = std::string(zp) + "xerces::document<" +
              (g->type.simple() ? g->type.value_type : std::string("void")) +
              ", char> doc(" + parser_of(g->type) + ", " +
              string_literal(g->ns) + ", " + string_literal(g->local) + ");";
      o << "  if (name == " << string_literal(g->local)
        << " && ns == " << string_literal(g->ns) << ") {\n";
      // A nil root: its value, which parse() did not take, is not shown.
      if (g->type.simple() && g->nillable) {
        o << "    " << doc << "\n"
          << "    const auto v = doc.parse(file, 0, props);\n"
          << "    if (doc.nil())\n"
          << "      p.out.nil(" << string_literal(g->local) << ");\n"
          << "    else\n"
          << "      p.out.value(" << string_literal(g->local) << ", v);\n";
      } else if (g->type.simple()) {
        o << "    " << doc << "\n"
          << "    p.out.value(" << string_literal(g->local)
          << ", doc.parse(file, 0, props));\n";
      } else {
        o << "    p.out.root(" << string_literal(g->local) << ");\n"
          << "    " << doc << "\n"
          << "    doc.parse(file, 0, props);\n";
        if (g->nillable)
          o << "    if (doc.nil())\n"
            << "      p.out.nil();\n";
      }
      o << "    return true;\n  }\n";
    }
    o << "  return false;\n}\n\n";

    o << "} // namespace\n";
  }

  std::string expected;
  for (std::size_t i = 0; i < roots.size(); ++i) {
    if (i > 0)
      expected += i + 1 == roots.size() ? " or " : ", ";
    expected += "'" + shown(*roots[i]) + "'";
  }

  o << "\nint main(int argc, char* argv[]) {\n"
    << "  // --schema URI=FILE validates the namespace URI (none when empty)\n"
    << "  // against FILE in place of the schema the document names;\n"
    << "  // --location-map URI=FILE reads the schema document at URI from\n"
    << "  // FILE.\n"
    << "  " << zp << "xerces::properties<char> props;\n"
    << "  int i = 1;\n"
    << "  bool usable = true;\n"
    << "  for (; usable && i + 1 < argc; i += 2) {\n"
    << "    std::string option = argv[i];\n"
    << "    std::string m = argv[i + 1];\n"
    << "    std::size_t eq = m.find('=');\n"
    << "    if (option != \"--schema\" && option != \"--location-map\")\n"
    << "      break;\n"
    << "    usable = eq != std::string::npos;\n"
    << "    if (!usable)\n"
    << "      break;\n"
    << "    std::string schema = m.substr(eq + 1);\n"
    << "    if (option == \"--location-map\") {\n"
    << "      props.map_schema_location(m.substr(0, eq), schema);\n"
    << "      continue;\n"
    << "    }\n"
    << "    std::string location = ::_zemro_print::schema_file_location("
       "schema);\n"
    << "    if (location.empty()) {\n"
    << "      std::cerr << \"error: --schema: cannot open the schema file '\"\n"
    << "                << schema << \"'\\n\";\n"
    << "      return 1;\n"
    << "    }\n"
    << "    if (eq == 0)\n"
    << "      props.no_namespace_schema_location(location);\n"
    << "    else\n"
    << "      props.schema_location(m.substr(0, eq), location);\n"
    << "  }\n"
    << "  if (!usable || i + 1 != argc) {\n"
    << "    std::cerr << \"usage: \" << (argc > 0 ? argv[0] : \"print\")\n"
    << "              << \" [--schema URI=FILE] [--location-map URI=FILE]... "
       "\"\n"
    << "                 \"document.xml\\n\";\n"
    << "    return 1;\n"
    << "  }\n";
  if (roots.empty()) {
    o << "  std::cerr << \"the schemas declare no element that may be a "
         "document's root\\n\";\n"
      << "  return 1;\n}\n";
    return o.str();
  }
  o << "  const char* file = argv[i];\n"
    << "  try {\n"
    << "    ::_zemro_print::context out(std::cout);\n"
    << "    parsers p(out);\n"
    << "    try {\n"
    << "      parse_as(p, " << string_literal(roots[0]->ns) << ", "
    << string_literal(roots[0]->local) << ", file, props);\n"
    << "    } catch (const " << zp << "expected_element<char>& e) {\n"
    << "      // The document has another root: parse it again with that\n"
    << "      // root's parser.\n"
    << "      if (!parse_as(p, e.encountered_namespace(), "
       "e.encountered_name(),\n"
    << "                    file, props)) {\n";
  if (roots.size() == 1) {
    o << "        throw;\n";
  } else {
    o << "        std::cerr << \"expected element \" << "
      << string_literal(expected) << " << \" instead of '\";\n"
      << "        if (!e.encountered_namespace().empty())\n"
      << "          std::cerr << e.encountered_namespace() << '#';\n"
      << "        std::cerr << e.encountered_name() << \"'\\n\";\n"
      << "        return 1;\n";
  }
  o << "      }\n"
    << "    }\n"
    << "    std::cout.flush();\n"
    << "    if (!std::cout) {\n"
    << "      std::cerr << \"io failure\\n\";\n"
    << "      return 1;\n"
    << "    }\n"
    << "    return 0;\n"
    << "  } catch (const " << zp << "exception<char>& e) {\n"
    << "    std::cerr << e << '\\n';\n"
    << "  } catch (const std::bad_alloc&) {\n"
    << "    std::cerr << \"out of memory\\n\";\n"
    << "  } catch (const std::exception& e) {\n"
    << "    std::cerr << e.what() << '\\n';\n"
    << "  }\n"
    << "  return 1;\n"
    << "}\n";
  return o.str();
}

} // namespace skel
} // namespace zemro
