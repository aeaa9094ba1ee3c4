/*
 * Turns the model of one header into C++ text. For each complex type, writer::type() opens a
 * nested namespace, writes the callback classes of its own members, then the recognition layer
 * that derives from them, and after closing that namespace the complete skeleton that joins the
 * layer with the typed parser interface. Template parameters are numbered through the extension
 * chain, outermost base first, and layer(), complete() and argument_comment() must agree on those
 * numbers. One writer serves the whole header, because its maps of classes and layers already
 * written let later types use aliases.
 */
#include "emitter.hxx"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <map>
#include <sstream>
#include <tuple>
#include <utility>
#include <vector>

#include "code-text.hxx"
#include "enumeration-emitter.hxx"
#include "front-emitter.hxx"
#include "identity-emitter.hxx"
#include "include-set.hxx"
#include "parsers-emitter.hxx"
#include "runtime-prefix.hxx"
#include "validation-emitter.hxx"

namespace zemro {
namespace skel {

namespace {

const char* const zp = runtime_prefix;

// The recognition test of an XML name, local name first.
std::string test(const std::string& ns, const std::string& local) {
  return "n == " + string_literal(local) +
         (ns.empty() ? " && ns.empty()" : " && ns == " + string_literal(ns));
}

// The members in the schema's order.
template <typename Member>
std::vector<const Member*> pointers(const std::vector<Member>& members) {
  std::vector<const Member*> r;
  r.reserve(members.size());
  for (const Member& m : members)
    r.push_back(&m);
  return r;
}

// The members in the order of the runtime's find_name: local name, then
// namespace, each by length first.
template <typename Member>
std::vector<const Member*> by_name(const std::vector<Member>& members) {
  std::vector<const Member*> r = pointers(members);
  // make_tuple turns each cref into a const reference, so comparing keys copies no strings. Length
  // decides before spelling: "b" sorts ahead of "aa".
  auto key = [](const Member* m) {
    return std::make_tuple(m->local.size(), std::cref(m->local), m->ns.size(),
                           std::cref(m->ns));
  };
  std::sort(r.begin(), r.end(),
            [&](const Member* a, const Member* b) { return key(a) < key(b); });
  return r;
}

// The members as a layer visits them: in find_name's order for a table,
// in the schema's for a chain.
template <typename Member>
std::vector<const Member*> in_order(const std::vector<Member>& members,
                                    bool table) {
  // The positions in this order become the case numbers of the generated switch, and name_table()
  // lists its entries by the same by_name(). If the two orders differed, a found name would run
  // another member's case.
  return table ? by_name(members) : pointers(members);
}

// The table of names that find_name searches, at namespace scope so that
// every instantiation of the layer shares it.
template <typename Member>
std::string name_table(const char* table, const std::vector<Member>& members) {
  std::string r = "inline constexpr " + std::string(zp) +
                  "non_validating::name_entry<char> " + table + "[] = {";
  const char* sep = "\n    ";
  for (const Member* m : by_name(members)) {
    r += sep;
    r += "{" + string_literal(m->local) + ", " +
         std::to_string(m->local.size()) + ", " + string_literal(m->ns) + ", " +
         std::to_string(m->ns.size()) + "}";
    sep = ",\n    ";
  }
  return r + "};\n\n";
}

// "::a::b::" for namespace "a::b", "::" for the global one.
std::string scope_of(const complex_type& t) {
  return t.cxx_namespace.empty() ? "::" : "::" + t.cxx_namespace + "::";
}

// "X1, X2" for the parameters first..last (1-based).
std::string params(std::size_t first, std::size_t last, bool typename_) {
  std::string r;
  // A first above last gives an empty string; params(1, 3, true) gives "typename X1, typename X2,
  // typename X3".
  for (std::size_t i = first; i <= last; ++i) {
    if (!r.empty())
      r += ", ";
    r += (typename_ ? "typename X" : "X") + std::to_string(i);
  }
  return r;
}

// The recognition layer of t as a base-specifier, with its parameters:
// from the enclosing namespace of t, or fully qualified, as a base layer
// must be named, for a callback class of the derived layer's namespace
// may have the name of the base's.
std::string layer_ref(const complex_type& t, bool qualified) {
  // element_count() includes the children of the bases, so the argument list covers them as well:
  // a type T with one child of its own and two inherited gives "_zemro_T::T<X1, X2, X3>".
  std::string r = (qualified ? scope_of(t) : std::string()) + "_zemro_" +
                  t.name + "::" + t.name;
  std::size_t n = t.element_count();
  if (n > 0)
    r += "<" + params(1, n, false) + ">";
  return r;
}

// Which template argument of t's layer is which child, bases first, after
// own (the complete skeleton's X) when given: one comment line when it
// fits, else a line each.
std::string argument_comment(const complex_type& t, const char* own) {
  std::vector<std::string> items;
  if (own != nullptr)
    items.push_back(std::string("X: ") + own);
  std::vector<const complex_type*> chain;
  for (const complex_type* c = &t; c != nullptr; c = c->base)
    chain.insert(chain.begin(), c);
  for (const complex_type* c : chain) {
    // The number comes from the items so far. With own given, one item is already there and the
    // first child gets X1 from a size of 1; without it, 0 + 1 gives X1 too.
    for (const element_member& e : c->elements)
      items.push_back("X" + std::to_string(items.size() + (own ? 0 : 1)) +
                      ": " + e.local + " (" + e.type.schema_name + ")");
  }
  std::string line;
  for (const std::string& i : items)
    line += (line.empty() ? "// " : "; ") + i;
  // The 1 counts the closing period. At least one item is needed, since an empty list would give a
  // bare period; layer() calls this only when there are parameters.
  if (line.size() + 1 <= 80)
    return line + ".\n";
  std::string r;
  for (const std::string& i : items)
    r += "// " + i + "\n";
  return r;
}

// The type and its extension bases, the outermost base first: the order
// of the template parameters.
std::vector<const complex_type*> chain(const complex_type& t) {
  std::vector<const complex_type*> r;
  for (const complex_type* c = &t; c != nullptr; c = c->base)
    r.insert(r.begin(), c);
  return r;
}

// The value type a child's parser yields by default: the value type of a
// complex type's skeleton, void for any content, the value parser's type
// for a simple type.
std::string default_value(const element_type& t) {
  if (t.complex != nullptr)
    return t.complex->cxx_value_type;
  return t.any ? "void" : t.value_type;
}

// A call of the callback name from a glue function whose parameter or
// local variable has that name too.
std::string callee(const std::string& name,
                   std::initializer_list<const char*> locals) {
  // Inside the glue function a local hides a member of the same name, so a callback named v would
  // be looked up as the value itself; "v" therefore becomes "this->v".
  for (const char* l : locals) {
    if (name == l)
      return "this->" + name;
  }
  return name;
}

// Holds what must last across the types of one header. The stream is borrowed and must outlive the
// writer. The order of the calls to type() matters, since aliases and base classes have to name
// something already declared.
class writer {
public:
  explicit writer(std::ostringstream& out) : o_(out) {}

  void type(const complex_type& t);

private:
  // Writes the callback class of key unless an earlier type of the header
  // wrote the same one; then an alias of that type's class takes its place,
  // so that schemas whose types share many members (an attribute group, the
  // same child in many types) give each class once.
  template <typename Write>
  void shared(const complex_type& t, const std::string& key,
              const std::string& name, bool templated, Write write);
  void element_callback(const element_member& e);
  void attribute_callback(const attribute_member& a);
  void value_callback(const complex_type& t);
  void text_callback(const complex_type& t);
  void layer(const complex_type& t);
  void complete(const complex_type& t);

  std::ostringstream& o_;
  std::map<std::string, std::string> written_; // key -> "::ns::_zemro_type::"
  // layer key -> the first type's description and its layer's name
  std::map<std::string, std::pair<std::string, std::string>> layers_;
};

// write runs only for the first type with this key. Either way the current namespace ends up with
// a _zemro_<name>, so layer() can list its bases without knowing which case applied.
template <typename Write>
void writer::shared(const complex_type& t, const std::string& key,
                    const std::string& name, bool templated, Write write) {
  auto i = written_.find(key);
  if (i == written_.end()) {
    written_.emplace(key, scope_of(t) + "_zemro_" + t.name + "::");
    write();
    return;
  }
  const std::string& scope = i->second;
  if (templated)
    o_ << "template <typename X>\nusing _zemro_" << name << " = " << scope
       << "_zemro_" << name << "<X>;\n\n";
  else
    o_ << "using _zemro_" << name << " = " << scope << "_zemro_" << name
       << ";\n\n";
}

// The callback of a nillable child's nil elements, in both forms of its
// callback class; nothing for other children.
std::string nil_callback(const element_member& e) {
  if (!e.nillable)
    return std::string();
  return "  // Called in its place at the end of a nil " + e.local +
         " element (xsi:nil\n"
         "  // true), which has no value.\n"
         "  virtual void " +
         e.nil_name + "() {}\n\n";
}

// The void form needs its own class because C++ has neither a const void& parameter nor a variable
// of type void. Both glue functions call post() exactly once and dereference p unchecked; the
// generated _end_element_impl tests the pointer first.
void writer::element_callback(const element_member& e) {
  const std::string& n = e.name;
  o_ << "// Callback for " << e.local
     << " elements; X: the value their parser yields.\n"
     << "template <typename X>\n"
     << "class _zemro_" << n << " {\n"
     << "public:\n"
     << "  virtual ~_zemro_" << n << "() = default;\n\n"
     << "  // Called at the end of every " << e.local
     << " element with its value.\n"
     << "  virtual void " << n << "(const X&) {}\n\n"
     << nil_callback(e) << "  void _zemro_call_glue_" << n << "(" << zp
     << "parser<X, char>* p) {\n"
     << "    X v(p->post());\n"
     << "    " << callee(n, {"p", "v"}) << "(v);\n"
     << "  }\n"
     << "};\n\n"
     << "// A void value: the callback takes no argument.\n"
     << "template <>\n"
     << "class _zemro_" << n << "<void> {\n"
     << "public:\n"
     << "  virtual ~_zemro_" << n << "() = default;\n\n"
     << "  // Called at the end of every " << e.local << " element.\n"
     << "  virtual void " << n << "() {}\n\n"
     << nil_callback(e) << "  void _zemro_call_glue_" << n << "(" << zp
     << "parser<void, char>* p) {\n"
     << "    p->post();\n"
     << "    " << callee(n, {"p"}) << "();\n"
     << "  }\n"
     << "};\n\n";
}

// The attribute's parser is a member held by value, so unlike a child's parser it needs no setter
// and is never null. The glue function runs it over the raw text v and hands the result straight
// to the callback.
void writer::attribute_callback(const attribute_member& a) {
  const std::string& n = a.name;
  o_ << "// Callback for the " << a.local << " attribute.\n"
     << "class _zemro_" << n << " {\n"
     << "public:\n"
     << "  virtual ~_zemro_" << n << "() = default;\n\n"
     << "  // Called with the value of every " << a.local << " attribute.\n"
     << "  virtual void " << n << "(const " << a.value_type << "&) {}\n\n"
     << "  void _zemro_call_glue_" << n << "(const " << zp
     << "ro_string<char>& v) {\n"
     << "    " << callee(n, {"v"}) << "(" << zp
     << "non_validating::attribute_value(" << n << "_parser_, v));\n"
     << "  }\n\n"
     << "protected:\n"
     << "  " << a.parser << " " << n << "_parser_;\n"
     << "};\n\n";
}

// The layer drives the parser in steps: pre() and _pre_impl() from its own _pre_impl,
// _characters() for each piece of text, then _post_impl() before post(), whose result goes to the
// callback. The last glue function has no parameter or local, so the callback's name needs no
// this-> there.
void writer::value_callback(const complex_type& t) {
  const std::string& n = t.value_name;
  o_ << "// Callback for the element's own value.\n"
     << "class _zemro_" << n << " {\n"
     << "public:\n"
     << "  virtual ~_zemro_" << n << "() = default;\n\n"
     << "  // Called at the end of the element with its text's value.\n"
     << "  virtual void " << n << "(const " << t.value_type << "&) {}\n\n"
     << "  void _zemro_pre_" << n << "() {\n"
     << "    " << n << "_parser_.pre();\n"
     << "    " << n << "_parser_._pre_impl();\n"
     << "  }\n\n"
     << "  void _zemro_characters_" << n << "(const " << zp
     << "ro_string<char>& s) {\n"
     << "    " << n << "_parser_._characters(s);\n"
     << "  }\n\n"
     << "  void _zemro_call_glue_" << n << "() {\n"
     << "    " << n << "_parser_._post_impl();\n"
     << "    " << n << "(" << n << "_parser_.post());\n"
     << "  }\n\n"
     << "protected:\n"
     << "  " << t.value_parser << " " << n << "_parser_;\n"
     << "};\n\n";
}

void writer::text_callback(const complex_type& t) {
  const std::string& n = t.text_name;
  o_ << "// Callback for the text between the children (mixed content).\n"
     << "class _zemro_" << n << " {\n"
     << "public:\n"
     << "  virtual ~_zemro_" << n << "() = default;\n\n"
     << "  // Called with each piece of text, possibly several per run; the\n"
     << "  // view is valid only during the call.\n"
     << "  virtual void " << n << "(const " << zp << "ro_string<char>&) {}\n"
     << "};\n\n";
}

void writer::layer(const complex_type& t) {
  // Own children continue the base's numbering: with two inherited and three own, first is 3 and
  // last is 5. Without a base, numbering starts at 1.
  std::size_t first = t.base != nullptr ? t.base->element_count() + 1 : 1;
  std::size_t last = t.element_count();
  const bool checks = t.validation.on;
  // A base type's layer comes before the other choices, even when checks are on; the runtime's
  // classes serve only types without a base. Among those, checks outrank simple content.
  std::string base =
      t.base != nullptr ? layer_ref(*t.base, true)
      : checks          ? std::string(zp) + "validating::complex_content<char>"
      : t.simple ? std::string(zp) + "non_validating::simple_content<char>"
                 : std::string(zp) + "non_validating::complex_content<char>";

  if (checks) {
    o_ << comment_lines("The checks of the " + t.description +
                        ", which the validating base runs.");
    o_ << emit_validation_tables(t.validation);
  }

  // The same comparison decides further down whether a switch over the table or a chain of ifs is
  // written. Both places must use chain_limit alike, or the switch would name a table that was not
  // written.
  if (t.elements.size() > chain_limit) {
    o_ << comment_lines("The children of the " + t.description +
                        ", as the layer below finds them.");
    o_ << name_table("_child_names", t.elements);
  }
  if (t.attributes.size() > chain_limit) {
    o_ << comment_lines("The attributes of the " + t.description +
                        ", as the layer below finds them.");
    o_ << name_table("_attribute_names", t.attributes);
  }

  o_ << comment_lines("Recognises the own children and attributes of the " +
                      t.description +
                      " and hands their values to the callbacks.");
  // last counts inherited children too, so a type that adds none is still a template if its base
  // has some. With no children at all, the layer is a plain class.
  if (last > 0)
    o_ << argument_comment(t, nullptr) << "template <" << params(1, last, true)
       << ">\n";
  o_ << "class " << t.name << "\n    : public virtual " << base;
  for (std::size_t i = 0; i < t.elements.size(); ++i)
    o_ << ",\n      public _zemro_" << t.elements[i].name << "<X" << first + i
       << ">";
  for (const attribute_member& a : t.attributes)
    o_ << ",\n      public _zemro_" << a.name;
  if (t.simple)
    o_ << ",\n      public _zemro_" << t.value_name;
  if (t.text)
    o_ << ",\n      public _zemro_" << t.text_name;
  o_ << " {\npublic:\n";

  if (!t.elements.empty()) {
    // The pointers start out null, and a child whose setter was not called keeps a null one: its
    // end is still recognised, but no callback runs.
    o_ << "  " << t.name << "() : ";
    for (std::size_t i = 0; i < t.elements.size(); ++i)
      o_ << (i == 0 ? "" : ", ") << t.elements[i].name << "_parser_(nullptr)";
    o_ << " {}\n";
  }
  o_ << "  ~" << t.name << "() override = default;\n";

  if (!t.elements.empty()) {
    o_ << "\n  // Not owned; p must outlive every parse that uses this "
          "skeleton.\n";
    for (std::size_t i = 0; i < t.elements.size(); ++i) {
      const std::string& n = t.elements[i].name;
      o_ << (i == 0 ? "" : "\n") << "  void " << n << "_parser(" << zp
         << "parser<X" << first + i << ", char>& p) {\n"
         << "    " << n << "_parser_ = &p;\n"
         << "  }\n";
    }
  }

  if (checks)
    o_ << "\n  const " << zp
       << "validating::content_model<char>* _content_model() const override "
          "{\n"
       << "    return &_model;\n"
       << "  }\n";

  // Each recognition function asks the base first, so a name that an inherited layer recognises
  // never reaches the tests of the derived one. The alias lets the qualified call read the same
  // for a runtime class and a templated layer.
  std::string using_base = "    using base = " + base + ";\n\n";
  std::string event_params = "const " + std::string(zp) +
                             "ro_string<char>& ns,\n      const " + zp +
                             "ro_string<char>& n";

  if (!t.elements.empty()) {
    bool table = t.elements.size() > chain_limit;
    // A table's cases follow its order; a chain follows the schema's.
    std::vector<const element_member*> order = in_order(t.elements, table);

    o_ << "\n  bool _start_element_impl(" << event_params << ") override {\n"
       << using_base << "    if (base::_start_element_impl(ns, n))\n"
       << "      return true;\n";
    if (table) {
      o_ << "\n    switch (" << zp
         << "non_validating::find_name(_child_names, ns, n)) {\n";
      // Case i belongs to entry i of _child_names. A result that matches no case leaves the switch
      // and reaches the return false.
      for (std::size_t i = 0; i < order.size(); ++i)
        o_ << "    case " << i << ":\n"
           << "      return this->_choose_child(" << order[i]->name
           << "_parser_);\n";
      o_ << "    }\n";
    } else {
      // The pointer is stored before it is tested, so a child with no parser leaves a null one in
      // the context. this-> makes context_ a dependent name where the layer is a template; without
      // it the compiler would not search the dependent base.
      for (const element_member* e : order) {
        o_ << "\n    if (" << test(e->ns, e->local) << ") {\n"
           << "      this->context_.top().parser_ = " << e->name
           << "_parser_;\n"
           << "      if (" << e->name << "_parser_ != nullptr)\n"
           << "        " << e->name << "_parser_->pre();\n"
           << "      return true;\n"
           << "    }\n";
      }
    }
    o_ << "\n    return false;\n  }\n";

    o_ << "\n  bool _end_element_impl(" << event_params << ") override {\n"
       << using_base << "    if (base::_end_element_impl(ns, n))\n"
       << "      return true;\n";
    if (table)
      o_ << "\n    switch (" << zp
         << "non_validating::find_name(_child_names, ns, n)) {\n";
    // The body is the same for both forms; only the wrapper differs, a case label or an if whose
    // brace is closed at the end of the pass. For a nillable child, the nil callback needs a
    // parser to be set just as the value callback does.
    for (std::size_t i = 0; i < order.size(); ++i) {
      const element_member& e = *order[i];
      if (table)
        o_ << "    case " << i << ":\n";
      else
        o_ << "\n    if (" << test(e.ns, e.local) << ") {\n";
      // A nil child's parser is not asked for a value it does not have.
      if (e.nillable)
        o_ << "      if (" << e.name << "_parser_ != nullptr) {\n"
           << "        if (this->context_.top().nil_)\n"
           << "          this->" << e.nil_name << "();\n"
           << "        else\n"
           << "          this->_zemro_call_glue_" << e.name << "(" << e.name
           << "_parser_);\n"
           << "      }\n";
      else
        o_ << "      if (" << e.name << "_parser_ != nullptr)\n"
           << "        this->_zemro_call_glue_" << e.name << "(" << e.name
           << "_parser_);\n";
      // True even without a parser: the name was recognised, so a derived layer that asked its
      // base first gets its answer and tries no further.
      o_ << "      return true;\n";
      if (!table)
        o_ << "    }\n";
    }
    if (table)
      o_ << "    }\n";
    o_ << "\n    return false;\n  }\n";
  }

  if (!t.attributes.empty()) {
    // Attributes are measured on their own, so a type may use a table for them and a chain for its
    // children, or the reverse.
    bool table = t.attributes.size() > chain_limit;
    o_ << "\n  bool _attribute_impl(" << event_params << ",\n      const " << zp
       << "ro_string<char>& v) override {\n"
       << using_base << "    if (base::_attribute_impl(ns, n, v))\n"
       << "      return true;\n";
    std::vector<const attribute_member*> order = in_order(t.attributes, table);
    if (table) {
      o_ << "\n    switch (" << zp
         << "non_validating::find_name(_attribute_names, ns, n)) {\n";
      for (std::size_t i = 0; i < order.size(); ++i)
        o_ << "    case " << i << ":\n"
           << "      this->_zemro_call_glue_" << order[i]->name << "(v);\n"
           << "      return true;\n";
      o_ << "    }\n";
    } else {
      for (const attribute_member* a : order) {
        o_ << "\n    if (" << test(a->ns, a->local) << ") {\n"
           << "      this->_zemro_call_glue_" << a->name << "(v);\n"
           << "      return true;\n"
           << "    }\n";
      }
    }
    o_ << "\n    return false;\n  }\n";
  }

  // simple and text must not both be set, or the class would define _characters_impl twice.
  if (t.simple) {
    const std::string& n = t.value_name;
    // The base goes first at the start and last at the end, around the value parser's work.
    // _end_checks() comes ahead of the glue call, so the checks are asked to finish before the
    // value reaches the callback. Text goes to the value parser alone and is not passed on to the
    // base.
    o_ << "\n  void _pre_impl() override {\n"
       << "    " << base << "::_pre_impl();\n"
       << "    this->_zemro_pre_" << n << "();\n"
       << "  }\n"
       << "\n  bool _characters_impl(const " << zp
       << "ro_string<char>& s) override {\n"
       << "    this->_zemro_characters_" << n << "(s);\n"
       << "    return true;\n"
       << "  }\n"
       << "\n  void _post_impl() override {\n"
       << (checks ? "    this->_end_checks();\n" : "")
       << "    this->_zemro_call_glue_" << n << "();\n"
       << "    " << base << "::_post_impl();\n"
       << "  }\n";
  }
  if (t.text) {
    o_ << "\n  bool _characters_impl(const " << zp
       << "ro_string<char>& s) override {\n"
       << "    this->" << t.text_name << "(s);\n"
       << "    return true;\n"
       << "  }\n";
  }

  if (!t.elements.empty()) {
    o_ << "\nprotected:\n";
    for (std::size_t i = 0; i < t.elements.size(); ++i)
      o_ << "  " << zp << "parser<X" << first + i << ", char>* "
         << t.elements[i].name << "_parser_;\n";
  }
  o_ << "};\n";
}

void writer::complete(const complex_type& t) {
  // Each parameter defaults to its value type, so that <> is the skeleton
  // of the types' own values.
  std::vector<std::string> ps{"typename X = " + t.cxx_value_type};
  // X already fills slot 0, so ps.size() is the next child's number: a base with children a and b
  // and an own child c give X, X1, X2 and X3. The order must match layer_ref(), which passes X1
  // onwards to the layer by position.
  for (const complex_type* c : chain(t)) {
    for (const element_member& e : c->elements)
      ps.push_back("typename X" + std::to_string(ps.size()) + " = " +
                   default_value(e.type));
  }
  // Both layouts are built at once. The second breaks after each parameter and indents by ten
  // columns, the width of "template <"; it is used when the first would exceed 80 columns.
  std::string one;
  std::string each;
  for (const std::string& p : ps) {
    one += (one.empty() ? "" : ", ") + p;
    each += (each.empty() ? "" : ",\n          ") + p;
  }
  std::string head = "template <" + one + ">";
  o_ << comment_lines(
            "The complete skeleton: the typed parser interface for the "
            "element's own value X joined with the recognition layer of "
            "the " +
            t.description + ".")
     << argument_comment(t, "the element's own value, which post() returns")
     << (head.size() <= 80 ? head : "template <" + each + ">") << "\n"
     << "class " << t.name << " : public virtual " << zp
     << "parser<X, char>,\n    public virtual " << layer_ref(t, false) << " {\n"
     << "public:\n"
     << "  ~" << t.name << "() override = default;\n"
     << "};\n";
}

void writer::type(const complex_type& t) {
  o_ << "\nnamespace _zemro_" << t.name << " {\n\n";
  // The keys stand in the order elements, attributes, value, text, and the calls to shared() below
  // take them by a running index. A change to one order has to be made to the other.
  std::vector<std::string> keys;
  for (const element_member& e : t.elements)
    keys.push_back("element " + e.name + " " + e.local + " " + e.nil_name);
  for (const attribute_member& a : t.attributes)
    keys.push_back("attribute " + a.name + " " + a.local + " " + a.parser +
                   " " + a.value_type);
  if (t.simple)
    keys.push_back("value " + t.value_name + " " + t.value_parser);
  if (t.text)
    keys.push_back("text " + t.text_name);

  // Types with the same members (many in schemas built from shared groups)
  // share one layer: the later ones alias the first. The key is the layer
  // as written for a placeholder name, with the callbacks it names.
  complex_type placeholder = t;
  placeholder.name = "@";
  placeholder.description = "@";
  std::ostringstream text;
  // A separate writer and stream keep this trial run out of the header. Because the text names the
  // base layer and argument_comment() lists the children's schema types, types that differ in
  // either do not share a layer, even if their own members have equal names.
  writer(text).layer(placeholder);
  std::string key = text.str();
  // The layer text names the callback classes but not, say, an attribute's value type, so the keys
  // are added to tell such types apart.
  for (const std::string& k : keys)
    key += "\n" + k;
  auto same = layers_.find(key);
  if (same != layers_.end()) {
    // The alias takes all the parameters, inherited ones included, and passes them on in the same
    // order. No callback classes are written in this case, since the first type's layer already
    // derives from its own.
    std::size_t n = t.element_count();
    o_ << comment_lines("The recognition layer of the " + t.description +
                        " is that of the " + same->second.first + ".");
    if (n > 0)
      o_ << "template <" << params(1, n, true) << ">\n";
    o_ << "using " << t.name << " = " << same->second.second;
    if (n > 0)
      o_ << "<" << params(1, n, false) << ">";
    o_ << ";\n";
  } else {
    layers_.emplace(key,
                    std::make_pair(t.description, scope_of(t) + "_zemro_" +
                                                      t.name + "::" + t.name));
    // The callback classes come before the layer, which derives from them, as C++ needs a base
    // class to be complete.
    std::size_t i = 0;
    for (const element_member& e : t.elements)
      shared(t, keys[i++], e.name, true, [&] { element_callback(e); });
    for (const attribute_member& a : t.attributes)
      shared(t, keys[i++], a.name, false, [&] { attribute_callback(a); });
    if (t.simple)
      shared(t, keys[i++], t.value_name, false, [&] { value_callback(t); });
    if (t.text)
      shared(t, keys[i++], t.text_name, false, [&] { text_callback(t); });
    layer(t);
  }
  o_ << "\n} // namespace _zemro_" << t.name << "\n\n";
  complete(t);
}

} // namespace

std::string emit_header(const header_file& h,
                        const std::string& include_prefix) {
  std::ostringstream o;
  std::string g = include_guard(h.name);
  o << "#ifndef " << g << "\n#define " << g << "\n\n"
    << comment_lines(
           "Parser skeletons for the complex types of " + h.schema +
           ", written by zemro-skel; derive from them rather than edit "
           "them.")
    << "\n";

  // The standard headers first, then the runtime's.
  bool standard = false;
  for (const std::string& i : h.needs) {
    if (standard_header(i)) {
      o << "#include " << i << "\n";
      standard = true;
    }
  }
  if (standard)
    o << "\n";
  for (const std::string& i : h.needs) {
    if (!standard_header(i))
      o << "#include " << i << "\n";
  }
  // Mapped includes are written as they stand and must bring their own quotes or brackets, while
  // the generated headers below get include_prefix and quotes here.
  if (!h.mapped_includes.empty()) {
    o << "\n";
    for (const std::string& i : h.mapped_includes)
      o << "#include " << i << "\n";
  }
  if (!h.includes.empty()) {
    o << "\n";
    for (const std::string& i : h.includes)
      o << "#include \"" << include_prefix << i << "\"\n";
  }

  writer w(o);
  std::string open;
  // Enumerations go first, because attribute_callback() and value_callback() declare parsers as
  // members, and a member's class must be complete.
  for (const enumeration_type* e : h.enumerations) {
    switch_namespace(o, open, e->cxx_namespace);
    o << emit_enumeration(*e);
  }
  // A base declared in this header must be listed ahead of the types that extend it, as the
  // generated layer derives from it.
  for (const complex_type* t : h.types) {
    switch_namespace(o, open, t->cxx_namespace);
    w.type(*t);
  }
  switch_namespace(o, open, std::string());
  o << emit_simple_type_entries(h);
  o << emit_root_identities(h);
  o << emit_element_entries(h);
  o << emit_fronts(h) << emit_parsers(h, include_prefix) << "\n#endif // " << g
    << "\n";
  return o.str();
}

} // namespace skel
} // namespace zemro
