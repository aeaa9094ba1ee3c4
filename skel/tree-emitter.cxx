/*
 * Writes the text of a header that holds an object model for a schema: a class per complex type,
 * its comparison, a parser implementation that fills it, and readers that wire the implementations
 * together. emit_tree_header() drives the rest, and its order matters, since generated code may
 * use a class in place only after its definition. definition_order() settles that order and fills
 * the set of boxed children, which the later steps consult so that members and the code that
 * stores into them agree. The code_printer collects the output, and the open namespace is passed
 * from step to step.
 */
#include "tree-emitter.hxx"

#include <cstddef>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "code-printer.hxx"
#include "code-text.hxx"
#include "failure.hxx"
#include "root-elements.hxx"
#include "runtime-prefix.hxx"
#include "tree-writer-emitter.hxx"

namespace zemro {
namespace skel {

namespace {

// What the generated code itself uses: optional, vector and string for members, functional for the
// stream callbacks, utility for std::move and std::forward.
const char* const tree_includes = R"(#include <cstddef>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <cxx/parser/ro-string.hxx>
)";

// The implementation keeps a stack of objects: one parser serves every
// element of its type, recursion included.
const char* const impl_head = R"(class $name$ : public $skeleton$ {
public:
  void pre() override { _zemro_objects_.emplace_back(); }

  $object$ post() override {
    $object$ r(std::move(_zemro_objects_.back()));
    _zemro_objects_.pop_back();
    return r;
  }

  // A failed parse leaves the objects of the elements it did not end.
  void _reset() noexcept override {
    _zemro_objects_.clear();
    $skeleton$::_reset();
  }
)";

// Leaves the class open: write_impl() adds the stream callbacks after the stack and then closes
// it.
const char* const impl_tail = R"(
private:
  std::vector<$object$> _zemro_objects_;
)";

// Opens the reader class, which write_reader() fills and closes.
const char* const reader_head =
    R"(template <template <typename, typename> class D =
              $rt$xerces::document>
class $name$ {
public:
)";

// The document object lives for one call and is given the reader's root implementation. The
// implementations, and the stream callbacks set on them, belong to the reader and outlast the
// call.
const char* const reader_parse = R"(
// Parses with the arguments of $front$<X, D>::parse() and returns
// the root's object.
template <typename... _zemro_a>
$object$ parse(_zemro_a&&... a) {
  $front$<$object$, D> doc($root$);
  return doc.parse(std::forward<_zemro_a>(a)...);
}
)";

// The reader is local to the generated function, so a caller who wants stream callbacks has to use
// the reader class itself. D comes first among the template parameters, so it can be named while
// the argument types are still deduced.
const char* const read_function =
    R"(
// Reads a whole document whose root is $local$ through the binding's
// document D (by default the Xerces-C one, which validates; or
// $rt$expat::document), with the arguments of $front$'s
// parse(): a file name or a stream, and the binding's flags and properties.
template <template <typename, typename> class D =
              $rt$xerces::document,
          typename... _zemro_a>
$object$ $read$(_zemro_a&&... a) {
  $reader$<D> r;
  return r.parse(std::forward<_zemro_a>(a)...);
}
)";

// With the suffix "-skel.hxx", "po-skel.hxx" gives "po". A header that does not end in the suffix,
// or consists of nothing else, comes back whole. The size test also keeps the subtraction from
// wrapping around.
std::string stem_of(const std::string& header, const std::string& suffix) {
  if (header.size() > suffix.size() &&
      header.compare(header.size() - suffix.size(), suffix.size(), suffix) == 0)
    return header.substr(0, header.size() - suffix.size());
  return header;
}

std::string tree_ns(const skeleton_set& s, const std::string& cxx_namespace) {
  // A namespace without an entry makes at() throw. With the entry "tree", the namespace "shop"
  // gives "shop::tree", and the global one gives just "tree".
  const std::string& t = s.tree_namespaces.at(cxx_namespace);
  return cxx_namespace.empty() ? t : cxx_namespace + "::" + t;
}

// The object class of t, and its implementation, fully qualified.
std::string object_of(const skeleton_set& s, const complex_type& t) {
  return qualified_name(tree_ns(s, t.cxx_namespace), t.name);
}

// The implementations are in _zemro_impl inside the namespace of the
// objects, which holds nothing else: the skeletons' own namespaces
// _zemro_<type> could take any other name beside them.
std::string impl_ns(const skeleton_set& s, const std::string& cxx_namespace) {
  return tree_ns(s, cxx_namespace) + "::_zemro_impl";
}

// The implementation has the same class name as the object and is told apart by its namespace
// alone, so generated code that uses both needs the qualified names.
std::string impl_of(const skeleton_set& s, const complex_type& t) {
  return qualified_name(impl_ns(s, t.cxx_namespace), t.name);
}

// What a child's parser yields here: a complex type's object, a simple
// type's value, nothing for any content.
std::string child_value(const skeleton_set& s, const element_member& e) {
  // The void of any content is good only as a template argument of the skeleton. Code that
  // declares members or stores values has to skip such children first.
  if (e.type.complex != nullptr)
    return object_of(s, *e.type.complex);
  return e.type.any ? std::string("void") : e.type.value_type;
}

// The children that lead back to their own type, held in a vector: an
// object cannot hold itself in place.
using boxed_set = std::set<const element_member*>;

// The member that holds a child: optional, repeated or one.
std::string member_type(const skeleton_set& s, const element_member& e,
                        const boxed_set& boxed) {
  // For an int child, repeated and nillable gives a vector of optional int, repeated a vector of
  // int, optional or nillable an optional int, and otherwise a plain int. The boxed test comes
  // before the optional one because std::vector accepts a class that is not yet complete and
  // std::optional does not.
  std::string v = child_value(s, e);
  // A nil child has no value: absent, in its place among the others.
  if (e.nillable && e.repeated)
    return "std::vector<std::optional<" + v + ">>";
  if (e.repeated || boxed.count(&e) != 0)
    return "std::vector<" + v + ">";
  if (e.nillable || e.optional)
    return "std::optional<" + v + ">";
  return v;
}

std::string attribute_type(const attribute_member& a, bool optional) {
  return optional ? "std::optional<" + a.value_type + ">" : a.value_type;
}

// An attribute that is not required may be absent.
bool attribute_optional(const attribute_member& a) { return !a.required; }

void write_object(code_printer& p, const skeleton_set& s, const complex_type& t,
                  const boxed_set& boxed) {
  code_vars v{{"name", t.name},
              {"base", t.base != nullptr ? object_of(s, *t.base) : ""}};
  p.print("\n");
  std::string what = "The " + t.description + " as an object";
  if (t.base != nullptr)
    what += ", with the members of its base";
  what += ".";
  // The flag affects only the comment written above the class; the branches get their member types
  // from member_type() like other children.
  bool choice = false;
  for (const element_member& e : t.elements)
    choice = choice || e.choice;
  if (choice)
    what += " The branches of a choice are optional members, of which a "
            "valid document sets one.";
  p.comment(what);
  // Only t's own members are written below; those of the base come by inheritance.
  if (t.base != nullptr)
    p.print("class $name$ : public $base$ {\n", v);
  else
    p.print("class $name$ {\n", v);
  p.print("public:\n");
  p.indent();
  for (const attribute_member& a : t.attributes) {
    const bool optional = attribute_optional(a);
    p.print(optional ? "$type$ $name$;\n" : "$type$ $name${};\n",
            {{"type", attribute_type(a, optional)}, {"name", a.name}});
  }
  for (const element_member& e : t.elements) {
    // Any content yields no value, so it has no member, and write_equality() and write_impl()
    // leave it out in the same way.
    if (e.type.any)
      continue;
    // One value is value-initialised: a number starts at 0.
    const bool many = e.repeated || boxed.count(&e) != 0;
    // This condition has to match member_type(): braces are written exactly where that function
    // returns the bare value type, as the containers start empty by themselves.
    p.print(many || e.optional || e.nillable ? "$type$ $name$;\n"
                                             : "$type$ $name${};\n",
            {{"type", member_type(s, e, boxed)}, {"name", e.name}});
  }
  if (t.simple) {
    p.print("$type$ $name${};\n",
            {{"type", t.value_type}, {"name", t.value_name}});
  }
  if (t.text) {
    p.comment("The element's text, its pieces joined in document order.");
    p.print("std::string $name$;\n", {{"name", t.text_name}});
  }
  // Only the declaration of == is written here, because comparing a vector needs its element class
  // complete. The body of != can stay in the class, since it only calls ==.
  p.print("\nbool operator==(const $name$& o) const;\n"
          "bool operator!=(const $name$& o) const { return !(*this == o); }\n",
          v);
  p.outdent();
  p.print("};\n");
}

// Defined once every class is, so that a vector may hold a class defined
// later.
void write_equality(code_printer& p, const skeleton_set& s,
                    const complex_type& t) {
  code_vars v{{"name", t.name},
              {"base", t.base != nullptr ? object_of(s, *t.base) : ""}};
  // The same members that write_object() declares, in the same order. A member added there but not
  // here would be ignored by the comparison.
  std::vector<std::string> compared;
  for (const attribute_member& a : t.attributes)
    compared.push_back(a.name);
  for (const element_member& e : t.elements) {
    if (!e.type.any)
      compared.push_back(e.name);
  }
  if (t.simple)
    compared.push_back(t.value_name);
  if (t.text)
    compared.push_back(t.text_name);
  // The definition stands outside its class in a header, so without inline two sources that
  // include it would clash at link time.
  p.print("\ninline bool $name$::operator==(const $name$& o) const {\n", v);
  p.indent();
  std::string test;
  // The cast selects the base's operator. Without it the comparison would find the derived class's
  // own operator again and recurse without end.
  if (t.base != nullptr)
    test = "static_cast<const " + v["base"] + "&>(*this) == o";
  for (const std::string& m : compared) {
    if (!test.empty())
      test += " &&\n       ";
    test.append(m).append(" == o.").append(m);
  }
  // For members id and qty the result is "id == o.id && qty == o.qty", broken over two lines. A
  // class with neither a base nor members compares as true.
  p.print("return $test$;\n", {{"test", test.empty() ? "true" : test}});
  p.outdent();
  p.print("}\n");
}

// The callback that stores a value: in place, in its optional, or at the
// end of its vector, or handed to the stream callback when one is set.
// A complex child's object is the glue's own local, which it passes as
// const only by the skeleton's signature: it is moved from, not copied.
void write_store(code_printer& p, const skeleton_set& s,
                 const element_member& e, const boxed_set& boxed) {
  const std::string v = child_value(s, e);
  const bool complex = e.type.complex != nullptr;
  code_vars vars{{"name", e.name},
                 {"type", v},
                 {"stream", e.stream_name},
                 {"value", complex ? "std::move(const_cast<" + v + "&>(v))"
                                   : std::string("v")}};
  // The generated callback writes to the top of the stack. For a child of its own type the same
  // parser has pushed and popped the child's object by then, so the top is the parent's again.
  p.print("\nvoid $name$(const $type$& v) override {\n", vars);
  p.indent();
  // The choice between stream and vector is made when the generated code runs, for each child. The
  // value goes into a local first, so the callback gets an object of its own to move from.
  if (e.repeated) {
    p.print("if (_zemro_$name$_stream_) {\n"
            "  $type$ each($value$);\n"
            "  _zemro_$name$_stream_(std::move(each));\n"
            "} else {\n"
            "  _zemro_objects_.back().$name$.push_back($value$);\n"
            "}\n",
            vars);
  } else if (boxed.count(&e) != 0) {
    // A boxed child that is not repeated uses the vector only as a holder, so a valid document
    // leaves at most one element in it.
    p.print("_zemro_objects_.back().$name$.push_back($value$);\n", vars);
  } else {
    // The same assignment serves a plain member and an optional one.
    p.print("_zemro_objects_.back().$name$ = $value$;\n", vars);
  }
  p.outdent();
  p.print("}\n");
}

// A nil child: its parser began an object in pre() that no post() takes,
// so the callback drops it; the member holds no value in its place. A
// stream callback is not called for it.
void write_nil(code_printer& p, const element_member& e,
               const boxed_set& boxed) {
  code_vars vars{{"name", e.name}, {"nil", e.nil_name}};
  p.print("\nvoid $nil$() override {\n", vars);
  p.indent();
  // post() takes the unfinished object off the child parser's stack, and its result is dropped.
  // Without this the object would stay there, and for a recursive type it would be taken for the
  // parent's.
  if (e.type.complex != nullptr)
    p.print("this->$name$_parser_->post();\n", vars);
  // The three cases follow member_type(). Quantities 3, nil and 5 are kept as 3, std::nullopt and
  // 5, so positions still match the document, while a single child is emptied instead.
  if (e.repeated)
    p.print("if (!_zemro_$name$_stream_)\n"
            "  _zemro_objects_.back().$name$.push_back(std::nullopt);\n",
            vars);
  else if (boxed.count(&e) != 0)
    p.print("_zemro_objects_.back().$name$.clear();\n", vars);
  else
    p.print("_zemro_objects_.back().$name$.reset();\n", vars);
  p.outdent();
  p.print("}\n");
}

void write_impl(code_printer& p, const skeleton_set& s, const complex_type& t,
                const boxed_set& boxed) {
  // The template arguments of the skeleton: the type's own object first, then a value type per
  // child along the base chain. Any content takes its place as void, because leaving it out would
  // shift the arguments after it.
  std::string skeleton =
      qualified_name(t.cxx_namespace, t.name) + "<" + object_of(s, t);
  // The children that get a stream callback, inherited ones included. Setters, stores and members
  // all have to cover the same children, or the generated class would name a callback it does not
  // declare.
  std::vector<const element_member*> streams;
  for (const complex_type* c : base_chain(t)) {
    for (const element_member& e : c->elements) {
      skeleton += ", " + child_value(s, e);
      if (e.repeated && !e.type.any)
        streams.push_back(&e);
    }
  }
  skeleton += ">";
  code_vars v{
      {"name", t.name}, {"skeleton", skeleton}, {"object", object_of(s, t)}};
  p.print("\n");
  p.comment("Fills an object of the " + t.description + " from what its " +
            "skeleton receives; post() hands it over.");
  p.print(impl_head, v);
  p.indent();
  for (const element_member* e : streams) {
    p.print("\n");
    p.comment("Hands each " + e->local + " child to f as it is read, in " +
              "place of keeping it in the object; an empty f keeps them "
              "again.");
    p.print("void $stream$(std::function<void($type$&&)> f) {\n"
            "  _zemro_$name$_stream_ = std::move(f);\n"
            "}\n",
            {{"stream", e->stream_name},
             {"type", child_value(s, *e)},
             {"name", e->name}});
  }
  // The implementation derives from the skeleton of t and not from the implementation of its base,
  // so the callbacks for inherited members are written again here.
  for (const complex_type* c : base_chain(t)) {
    for (const element_member& e : c->elements) {
      if (e.type.any)
        continue;
      write_store(p, s, e, boxed);
      if (e.nillable)
        write_nil(p, e, boxed);
    }
    // Plain assignment fits both the optional member and the required one.
    for (const attribute_member& a : c->attributes)
      p.print("\nvoid $name$(const $type$& v) override {\n"
              "  _zemro_objects_.back().$name$ = v;\n"
              "}\n",
              {{"name", a.name}, {"type", a.value_type}});
    if (c->simple)
      p.print("\nvoid $name$(const $type$& v) override {\n"
              "  _zemro_objects_.back().$name$ = v;\n"
              "}\n",
              {{"name", c->value_name}, {"type", c->value_type}});
    // Text may arrive in several pieces, so it is appended and not assigned. The size is passed
    // because the piece is not promised to end in a null character.
    if (c->text)
      p.print("\nvoid $name$(const $rt$ro_string<char>& s) override {\n"
              "  _zemro_objects_.back().$name$.append(s.data(), s.size());\n"
              "}\n",
              {{"name", c->text_name}, {"rt", runtime_prefix}});
  }
  p.outdent();
  p.print(impl_tail, v);
  p.indent();
  // The generated _reset() clears the stack but not these, so a callback stays set from one
  // document to the next.
  for (const element_member* e : streams)
    p.print("std::function<void($type$&&)> _zemro_$name$_stream_;\n",
            {{"type", child_value(s, *e)}, {"name", e->name}});
  p.outdent();
  p.print("};\n");
}

// The parser a reader gives a reached type, as its member.
std::string reader_member(const reached_type& r) {
  return "_zemro_" + r.name + "_";
}

// A complex type gets its generated implementation, and any content a runtime parser that yields
// no value. A simple type's parser is already spelt in the model.
std::string reader_member_type(const skeleton_set& s, const reached_type& r) {
  const element_type& e = *r.type;
  if (e.complex != nullptr)
    return impl_of(s, *e.complex);
  if (e.any)
    return std::string(runtime_prefix) + "non_validating::any_content<char>";
  return e.parser;
}

void write_reader(code_printer& p, const skeleton_set& s,
                  const global_element& g) {
  // The root has to be of a complex type, as the pointer is followed without a test, and the
  // reached types must start with the root's own, whose member the document is given.
  const complex_type& root = *g.type.complex;
  code_vars v{{"rt", runtime_prefix},
              {"name", g.reader_name},
              {"read", g.read_name},
              {"reader", g.reader_name},
              {"local", g.local},
              {"front", qualified_name(g.cxx_namespace, g.front_name)},
              {"object", object_of(s, root)},
              {"root", reader_member(g.reached.front())}};
  p.print("\n");
  p.comment("Reads documents whose root is " + g.local + " into objects: " +
            "a parser implementation per type it reaches, wired to one " +
            "another. Each complex type's implementation is at the call " +
            "named like its setter in " + g.parsers_name +
            ", to set the callbacks that take repeated children as they are " +
            "read. D is the binding's document, as for " + g.front_name + ".");
  p.print(reader_head, v);
  p.indent();
  p.print("$name$() {\n", v);
  p.indent();
  for (const reached_type& r : g.reached) {
    const complex_type* t = r.type->complex;
    if (t == nullptr)
      continue;
    // Counts children along the whole base chain, any content included, because r.children holds
    // one index into g.reached for each in that order. With the indexes 2, 2 and 5, the first two
    // children share one parser and the third gets g.reached[5].
    std::size_t child = 0;
    for (const complex_type* c : base_chain(*t)) {
      for (const element_member& e : c->elements)
        p.print("$member$.$child$_parser($given$);\n",
                {{"member", reader_member(r)},
                 {"child", e.name},
                 {"given", reader_member(g.reached[r.children[child++]])}});
    }
  }
  p.outdent();
  // After the wiring the members refer to one another by address, so a copied reader would still
  // point into the one it was copied from.
  p.print("}\n\n$name$(const $name$&) = delete;\n"
          "$name$& operator=(const $name$&) = delete;\n",
          v);
  // Only complex types get an accessor, since the stream setters are on their implementations.
  for (const reached_type& r : g.reached) {
    if (r.type->complex != nullptr)
      p.print("\n$type$& $name$() { return $member$; }\n",
              {{"type", reader_member_type(s, r)},
               {"name", r.name},
               {"member", reader_member(r)}});
  }
  p.print(reader_parse, v);
  p.outdent();
  p.print("\nprivate:\n");
  p.indent();
  // Parsers of simple types and of any content have no accessor but are members all the same,
  // because the wiring needs an object to refer to.
  for (const reached_type& r : g.reached)
    p.print("$type$ $member$;\n",
            {{"type", reader_member_type(s, r)}, {"member", reader_member(r)}});
  p.outdent();
  p.print("};\n");
  p.print(read_function, v);
}

// The types of h in an order that defines each class before one that
// holds it in place or derives from it; a child that leads back to a
// class not yet defined goes into boxed.
std::vector<const complex_type*> definition_order(const header_file& h,
                                                  boxed_set& boxed) {
  // Types of other headers need no ordering here, as their includes come first and bring them in
  // complete.
  std::set<const complex_type*> mine(h.types.begin(), h.types.end());
  std::vector<const complex_type*> r;
  std::set<const complex_type*> done;
  // The types whose visit has begun but not ended, that is, the path from the starting type down
  // to the current one.
  std::set<const complex_type*> open;
  std::function<void(const complex_type*)> visit = [&](const complex_type* t) {
    if (done.count(t) != 0)
      return;
    open.insert(t);
    if (t->base != nullptr && mine.count(t->base) != 0)
      visit(t->base);
    for (const element_member& e : t->elements) {
      const complex_type* c = e.type.complex;
      // A repeated child sits in a vector anyway, so it puts no constraint on the order.
      if (c == nullptr || mine.count(c) == 0 || e.repeated)
        continue;
      // If A holds B and B may hold an A, visiting A leads to B while A is still open. B's child
      // is then boxed and B comes out first, so A can hold a B in place while B keeps its A in a
      // vector.
      if (open.count(c) != 0)
        boxed.insert(&e);
      else
        visit(c);
    }
    open.erase(t);
    done.insert(t);
    r.push_back(t);
  };
  // The sets of pointers are only asked for membership and never walked, so the order of the
  // output follows the header's own order and not addresses in memory.
  for (const complex_type* t : h.types)
    visit(t);
  return r;
}

// The object model headers of the other headers whose types h names.
std::set<std::string> tree_includes_of(const header_file& h) {
  // A set names a header once however often its types are used, and sorts the includes, which
  // keeps the output stable.
  std::set<std::string> r;
  auto add = [&](const complex_type* t) {
    if (t != nullptr && t->header != h.name)
      r.insert(t->header);
  };
  for (const complex_type* t : h.types) {
    add(t->base);
    for (const element_member& e : t->elements)
      add(e.type.complex);
  }
  // A reader has a member for each type it reaches, however deep, so headers count here even when
  // no type of h names them directly.
  for (const global_element* g : h.roots) {
    for (const reached_type& rt : g->reached)
      add(rt.type->complex);
  }
  return r;
}

} // namespace

std::string tree_header_name(const std::string& header,
                             const std::string& header_suffix) {
  // The extension follows the skeleton headers: with the suffix "-skel.hpp", "po-skel.hpp" becomes
  // "po-tree.hpp". A suffix without a dot gives .hxx.
  std::size_t dot = header_suffix.rfind('.');
  std::string ext = dot == std::string::npos ? std::string(".hxx")
                                             : header_suffix.substr(dot);
  return stem_of(header, header_suffix) + "-tree" + ext;
}

std::string emit_tree_header(const skeleton_set& s, const header_file& h,
                             const std::string& header_suffix,
                             const std::string& include_prefix) {
  code_printer p;
  const std::string name = tree_header_name(h.name, header_suffix);
  // The guard is made from the tree header's own name, because this header includes the skeleton
  // header and sharing its guard would blank out the rest.
  const code_vars guard{{"guard", include_guard(name)}};
  p.print("#ifndef $guard$\n#define $guard$\n\n", guard);
  p.comment("The object model of " + h.schema +
            ", written by zemro-skel: a class per complex type, the parser "
            "implementations that fill them, a read function per root, and the "
            "writers that serialize the objects.");
  p.print("\n");
  p.print(tree_includes);
  if (tree_writers_check(h))
    p.print("#include <cxx/serializer/checked-content.hxx>\n"
            "#include <cxx/serializer/checked-text.hxx>\n");
  p.print("#include <cxx/serializer/writer.hxx>\n");
  // The skeleton header has to come in first, since the implementations derive from its classes.
  p.print("\n#include \"$header$\"\n", {{"header", include_prefix + h.name}});
  for (const std::string& i : tree_includes_of(h))
    p.print("#include \"$header$\"\n",
            {{"header", include_prefix + tree_header_name(i, header_suffix)}});

  // The namespace currently open in the output, empty for the global one. The steps below hand it
  // on, so neighbouring types of one namespace can share a block.
  std::string open;
  // Classes are declared ahead because a vector member may name one that is defined further down.
  for (const complex_type* t : h.types) {
    switch_namespace(p, open, tree_ns(s, t->cxx_namespace));
    p.print("class $name$;\n", {{"name", t->name}});
  }
  boxed_set boxed;
  // This call fills boxed, so it has to come before write_object(), which reads it to choose the
  // member types.
  const std::vector<const complex_type*> order = definition_order(h, boxed);
  for (const complex_type* t : order) {
    switch_namespace(p, open, tree_ns(s, t->cxx_namespace));
    write_object(p, s, *t, boxed);
  }
  for (const complex_type* t : order) {
    switch_namespace(p, open, tree_ns(s, t->cxx_namespace));
    write_equality(p, s, *t);
  }
  // From here on the classes are complete, so the header's own order will do.
  for (const complex_type* t : h.types) {
    switch_namespace(p, open, impl_ns(s, t->cxx_namespace));
    write_impl(p, s, *t, boxed);
  }
  // A root without a reader name gets neither a reader nor a read function.
  for (const global_element* g : h.roots) {
    if (g->reader_name.empty())
      continue;
    // Readers go into the root's own namespace, beside the skeletons, and not into that of the
    // objects.
    switch_namespace(p, open, g->cxx_namespace);
    write_reader(p, s, *g);
  }
  // The writers are given the same boxed set, since they have to treat a boxed child as the vector
  // it was declared as.
  write_tree_writers(p, s, h, boxed, open);
  // Closes the last open namespace, which has to happen before the guard ends.
  switch_namespace(p, open, std::string());
  p.print("\n#endif // $guard$\n", guard);
  return p.str();
}

} // namespace skel
} // namespace zemro
