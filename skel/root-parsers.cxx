#include "root-parsers.hxx"

#include <algorithm>
#include <cstddef>
#include <map>
#include <sstream>

#include "code-text.hxx"
#include "include-set.hxx"
#include "names.hxx"
#include "runtime-prefix.hxx"

namespace zemro {
namespace skel {

namespace {

const char* const zp = runtime_prefix;

// The parser of one type that a root reaches, as its parsers object keeps
// it.
struct slot {
  const complex_type* complex = nullptr; // or a simple type, or any
  std::string name;           // the setter; the member is _zemro_slot_<name>
  std::string description;    // for the comments and the missing one
  std::string interface;      // what the setter takes, and the children get
  std::string fallback;       // the default's class; empty: none
  include_set value_includes; // those of the value type it yields
};

// The type and its extension bases, the outermost base first.
std::vector<const complex_type*> chain(const complex_type& t) {
  std::vector<const complex_type*> r;
  for (const complex_type* c = &t; c != nullptr; c = c->base)
    r.insert(r.begin(), c);
  return r;
}

// The value type of an element of type e, as its parser yields it here.
std::string value_of(const element_type& e) {
  if (e.complex != nullptr)
    return e.complex->cxx_value_type;
  return e.simple() ? e.value_type : std::string("void");
}

// The complete skeleton of t with every value type spelt out.
std::string instantiation(const complex_type& t) {
  std::string r =
      qualified_name(t.cxx_namespace, t.name) + "<" + t.cxx_value_type;
  for (const complex_type* c : chain(t)) {
    for (const element_member& e : c->elements)
      r += ", " + value_of(e.type);
  }
  return r + ">";
}

// A type of XML Schema's own, or none declared: its parser stands for it.
bool builtin(const element_type& e) {
  return e.schema_name.empty() || e.schema_name.compare(0, 3, "xs:") == 0;
}

// The types a root reaches, each once, in the order they are met from the
// root through the children of each complex type, its bases' included.
class reach {
public:
  reach(const global_element& g, const std::string& class_name)
      : scope_(scope_kind::nested, {class_name, "parse", "D"}) {
    root_ = add(g.type, g.ns, g.local);
    // Each slot in turn, the ones its children add included.
    std::size_t next = 0;
    while (next < slots_.size()) {
      const complex_type* t = slots_[next++].complex;
      if (t == nullptr)
        continue;
      for (const complex_type* c : chain(*t)) {
        for (const element_member& e : c->elements)
          add(e.type, e.ns, e.local);
      }
    }
  }

  const std::vector<slot>& slots() const { return slots_; }
  std::size_t root() const { return root_; }

  // The slot of an element of type e named {ns}local.
  std::size_t of(const element_type& e, const std::string& ns,
                 const std::string& local) const {
    return index_.at(key(e, ns, local));
  }

private:
  // A complex type by its class, built-ins by their parser, a named
  // simple type by its name and parser, an anonymous one by its element.
  static std::string key(const element_type& e, const std::string& ns,
                         const std::string& local) {
    if (e.complex != nullptr)
      return "c " + qualified_name(e.complex->cxx_namespace, e.complex->name);
    if (e.any)
      return "any";
    if (builtin(e))
      return "b " + e.parser;
    if (e.schema_name == "anonymous type")
      return "a " + e.parser + " {" + ns + "}" + local;
    return "n " + e.parser + " " + e.schema_name;
  }

  std::size_t add(const element_type& e, const std::string& ns,
                  const std::string& local) {
    std::string k = key(e, ns, local);
    auto i = index_.find(k);
    if (i != index_.end())
      return i->second;
    slot s;
    std::string candidate;
    if (e.complex != nullptr) {
      s.complex = e.complex;
      candidate = e.complex->name;
      s.description = e.complex->description;
      s.interface = instantiation(*e.complex);
      s.value_includes = e.complex->cxx_value_includes;
      if (e.complex->cxx_value_type == "void")
        s.fallback = s.interface;
    } else if (e.any) {
      candidate = "any_type";
      s.description = "type xs:anyType";
      s.interface = std::string(zp) + "parser<void, char>";
      s.fallback = std::string(zp) + "non_validating::any_content<char>";
    } else {
      if (builtin(e)) {
        candidate = e.parser.substr(e.parser.rfind(':') + 1);
        s.description = "built-in types that " + e.parser.substr(2) + " reads";
        if (!e.schema_name.empty())
          s.description += ", such as " + e.schema_name;
      } else if (e.schema_name == "anonymous type") {
        candidate = identifier(local + "_type");
        s.description = "anonymous simple type of element '" + local + "'";
      } else {
        candidate = identifier(e.schema_name);
        s.description = "simple type '" + e.schema_name + "'";
      }
      s.interface = std::string(zp) + "parser<" + e.value_type + ", char>";
      s.value_includes = e.value_includes;
      s.fallback = e.parser;
    }
    s.name = scope_.claim(candidate);
    index_[k] = slots_.size();
    slots_.push_back(s);
    return slots_.size() - 1;
  }

  name_scope scope_;
  std::vector<slot> slots_;
  std::map<std::string, std::size_t> index_;
  std::size_t root_ = 0;
};

// A name never holds "__" nor begins with '_', so this one is free.
std::string member(const slot& s) { return "_zemro_slot_" + s.name; }

std::string shown(const global_element& g) {
  return g.ns.empty() ? g.local : "{" + g.ns + "}" + g.local;
}

// The skeletons of the types that another header holds are named through
// D, so that the class needs them only declared: a header that includes
// this one (for a base type) may define them after it. They are declared
// first.
std::string declarations(const std::vector<slot>& slots,
                         const std::string& header) {
  std::string r;
  for (const slot& s : slots) {
    const complex_type* t = s.complex;
    if (t == nullptr || t->header == header)
      continue;
    std::string parameters = "typename";
    for (std::size_t i = 0; i < t->element_count(); ++i)
      parameters += ", typename";
    std::string d = "template <" + parameters + ">\nclass " + t->name + ";\n";
    r += t->cxx_namespace.empty()
             ? d
             : "namespace " + t->cxx_namespace + " {\n" + d +
                   "} // namespace " + t->cxx_namespace + "\n";
  }
  return r;
}

std::string parsers_class(const global_element& g, const std::string& name,
                          const std::string& front, const reach& r,
                          const std::string& header) {
  std::vector<slot> slots = r.slots();
  std::string declared = declarations(slots, header);
  for (slot& s : slots) {
    if (s.complex == nullptr || s.complex->header == header)
      continue;
    s.interface = "_zemro_later<" + s.interface + ">";
    if (!s.fallback.empty())
      s.fallback = s.interface;
  }
  const slot& root = slots[r.root()];
  std::string value = value_of(g.type);
  std::string doc =
      qualified_name(g.cxx_namespace, front) + "<" + value + ", D>";
  std::ostringstream o;
  o << "\n";
  if (!declared.empty())
    o << "// Defined in the headers included above, or in one that includes "
         "this\n// header and defines them after it.\n"
      << declared << "\n";
  if (!g.cxx_namespace.empty())
    o << "namespace " << g.cxx_namespace << " {\n\n";
  o << comment_lines(
           "The parsers of every type that a document of the root element " +
           shown(g) + " reaches, wired to one another: a default for each " +
           "(the value parser of a simple type, a skeleton that does " +
           "nothing for a complex one) unless you give your own " +
           "implementation with the setter that the type's name names. A " +
           "complex type whose own value is not void has no default: " +
           "parse() fails, naming it, until you give one. D is the " +
           "binding's document, as for " + front + ".")
    << "template <template <typename, typename> class D =\n"
    << "              " << zp << "xerces::document>\n"
    << "class " << name << " {\n";
  if (!declared.empty())
    o << "  // A type named through D, which needs only its declaration "
         "here.\n"
      << "  template <typename _zemro_type>\n"
      << "  using _zemro_later =\n"
      << "      typename " << zp << "deferred_type<_zemro_type, D>::type;\n\n";
  o << "public:\n"
    << "  // Your implementation of a type in place of its default; not "
       "owned, it\n"
    << "  // must outlive every parse.\n";
  for (const slot& s : slots)
    o << "\n  // The " << s.description << ".\n"
      << "  void " << s.name << "(" << s.interface << "& p) {\n"
      << "    " << member(s) << ".use(p);\n  }\n";

  o << "\n"
    << comment_lines("Wires every parser, yours included, into the "
                     "skeletons that take it and parses with the "
                     "arguments of " +
                         front + "<" + value +
                         ", D>::parse(), returning "
                         "what it returns.",
                     "  ")
    << "  template <typename... _zemro_a>\n"
    << "  " << value << " parse(_zemro_a&&... a) {\n";
  for (const slot& s : slots) {
    if (s.complex == nullptr)
      continue;
    for (const complex_type* c : chain(*s.complex)) {
      for (const element_member& e : c->elements)
        o << "    " << member(s) << ".get()." << e.name << "_parser("
          << member(slots[r.of(e.type, e.ns, e.local)]) << ".get());\n";
    }
  }
  o << "    " << doc << " doc(" << member(root) << ".get());\n"
    << "    return doc.parse(std::forward<_zemro_a>(a)...);\n"
    << "  }\n\nprivate:\n";
  for (const slot& s : slots) {
    if (s.fallback.empty())
      o << "  " << zp << "required_parser_slot<" << s.interface << "> "
        << member(s) << "{" << string_literal(s.description) << ", "
        << string_literal(s.name) << "};\n";
    else if (s.fallback == s.interface)
      o << "  " << zp << "parser_slot<" << s.interface << "> " << member(s)
        << ";\n";
    else
      o << "  " << zp << "parser_slot<" << s.interface << ", " << s.fallback
        << "> " << member(s) << ";\n";
  }
  o << "};\n";
  if (!g.cxx_namespace.empty())
    o << "\n} // namespace " << g.cxx_namespace << "\n";
  return o.str();
}

} // namespace

void add_parsers(skeleton_set& s,
                 const std::vector<const global_element*>& roots,
                 const extra_names& names, const std::string& include_prefix) {
  // Per header, the classes and what they need included.
  struct section {
    std::string code;
    std::vector<std::string> headers;
    include_set standard;
    bool values = false;
    bool any = false;
  };
  std::map<std::string, section> sections;
  for (const global_element* g : roots) {
    std::string header = s.headers.front().name;
    if (g->type.complex != nullptr)
      header = g->type.complex->header;
    const std::string& name = names.parsers.at(g);
    reach r(*g, name);
    section& sec = sections[header];
    for (const slot& sl : r.slots()) {
      if (sl.complex != nullptr && sl.complex->header != header &&
          std::find(sec.headers.begin(), sec.headers.end(),
                    sl.complex->header) == sec.headers.end())
        sec.headers.push_back(sl.complex->header);
      sec.any = sec.any || sl.fallback.find("any_content") != std::string::npos;
      sec.values = sec.values || sl.fallback.find("::xml_schema::") == 0;
      // The standard headers of the value types the class names; the
      // runtime's it includes itself.
      for (const std::string& i : sl.value_includes) {
        if (standard_header(i))
          sec.standard.insert(i);
      }
    }
    sec.code += parsers_class(*g, name, names.fronts.at(g), r, header);
  }
  for (header_file& h : s.headers) {
    auto i = sections.find(h.name);
    if (i == sections.end())
      continue;
    const section& sec = i->second;
    h.needs.insert(sec.standard.begin(), sec.standard.end());
    std::string inc = "\n// The parsers objects: their defaults and the "
                      "skeletons of the types they\n// reach.\n"
                      "#include <utility>\n\n";
    if (sec.any)
      inc += "#include <cxx/parser/non-validating/any-content.hxx>\n";
    if (sec.values)
      inc += "#include <cxx/parser/non-validating/xml-schema.hxx>\n";
    inc += "#include <cxx/parser/parser-slot.hxx>\n";
    bool first = true;
    for (const std::string& other : sec.headers) {
      if (std::find(h.includes.begin(), h.includes.end(), other) !=
          h.includes.end())
        continue;
      inc += first ? "\n" : "";
      first = false;
      inc += "#include \"";
      inc += include_prefix;
      inc += other;
      inc += "\"\n";
    }
    h.roots += inc + sec.code;
  }
}

} // namespace skel
} // namespace zemro
