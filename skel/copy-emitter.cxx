/*
 * Assembles the source of a copy driver from the fixed templates and from a copy_as() function
 * generated for the chosen roots. That function is a chain of tests on local name and namespace,
 * one for each root, ending in no_root. The root list also supplies the name a first document is
 * tried as and the message for a root that is not in the list. The support text has to be printed
 * before copy_as() and the document text after it, because each uses names declared by the piece
 * before.
 */
#include "copy-emitter.hxx"

#include <cstddef>
#include <string>
#include <vector>

#include "code-printer.hxx"
#include "code-text.hxx"
#include "copy-driver-text.hxx"
#include "failure.hxx"
#include "print-emitter.hxx"
#include "runtime-prefix.hxx"
#include "tree-emitter.hxx"

namespace zemro {
namespace skel {

namespace {

const char* const copy_as_head = R"(
namespace {

// Reads the document at file as the root element ns#name through the
// binding's document D, read(f, file) calling the root's read function f
// with the binding's arguments, and writes its object again (see
// write_document()).
template <template <typename, typename> class D, typename Read>
::_zemro_copy::copied copy_as(const std::string& ns, const std::string& name,
                              const char* file, const Read& read,
                              bool noout) {
)";

// The read function is a template on the binding D, which cannot be passed as a value, so a
// generic lambda wraps it and forwards whatever arguments the binding supplies. The write lambda
// is generic for std::cout and the discarding writer alike.
const char* const copy_root = R"(if (name == $local$ && ns == $ns$) {
  ::_zemro_copy::write_document(
      read(
          [](auto&&... a) {
            return $read$<D>(std::forward<decltype(a)>(a)...);
          },
          file),
      [](auto& out, const auto& o) { $write$(out, o); }, noout);
  return ::_zemro_copy::copied::done;
}
)";

// Such a root returns before the file is opened; a separate outcome lets copy_document() tell it
// from an unknown name.
const char* const unread_root = R"(if (name == $local$ && ns == $ns$)
  return ::_zemro_copy::copied::no_read_function;
)";

const char* const copy_as_tail = R"(}

} // namespace
)";

// Uses err, ns and name, the variables of copy_document() at the place where this text is
// inserted.
const char* const other_root_of_several =
    R"(err << "expected element " << $expected$ << " instead of '";
if (!ns.empty())
  err << ns << '#';
err << name << "'";
return false;
)";

std::string shown(const global_element& g) {
  return g.ns.empty() ? g.local : g.ns + "#" + g.local;
}

} // namespace

std::string copy_driver_name(const std::string& header,
                             const std::string& header_suffix) {
  std::string n = print_driver_name(header, header_suffix);
  // The cut relies on print_driver_name() ending its result in exactly this text:
  // "library-print-driver.cxx" becomes "library-copy-driver.cxx".
  const std::string print = "-print-driver.cxx";
  return n.substr(0, n.size() - print.size()) + "-copy-driver.cxx";
}

std::string emit_copy_driver(const skeleton_set& s, const header_file& h,
                             const std::vector<const global_element*>& roots,
                             const std::string& header_suffix,
                             const std::string& include_prefix,
                             bool validation) {
  const global_element* first = nullptr;
  // The starting root must have a read function: with one that lacks it, copy_as() would return
  // without parsing, and the document's real root would never be found.
  for (const global_element* g : roots) {
    if (!g->read_name.empty()) {
      first = g;
      break;
    }
  }
  if (first == nullptr)
    throw failure("error: --generate-copy-impl: no root element of a "
                  "complex type to read; choose roots with --root-element "
                  "or --root-element-all");

  code_printer p;
  p.comment("Copies documents of " + h.schema +
            ", one after another: each one is read into the object model " +
            (validation ? "(validated by Xerces-C; with --expat parsed by "
                          "Expat and checked by the skeletons' generated "
                          "validation)"
                        : "(validated by Xerces-C; with --expat parsed by "
                          "Expat, which does not validate)") +
            " and written again on standard output through the generated "
            "serialization. Written by zemro-skel.");
  p.print(copy_driver_includes());
  // Includes the tree header of each header in the set, not just that of h.
  for (const header_file& f : s.headers)
    p.print(
        "#include \"$header$\"\n",
        {{"header", include_prefix + tree_header_name(f.name, header_suffix)}});
  p.print(copy_driver_support());

  p.print(copy_as_head);
  p.indent();
  for (const global_element* g : roots) {
    code_vars v{{"local", string_literal(g->local)},
                {"ns", string_literal(g->ns)}};
    if (g->read_name.empty()) {
      p.print(unread_root, v);
      continue;
    }
    v["read"] = qualified_name(g->cxx_namespace, g->read_name);
    v["write"] = qualified_name(g->cxx_namespace, g->write_name);
    p.print(copy_root, v);
  }
  p.print("return ::_zemro_copy::copied::no_root;\n");
  p.outdent();
  p.print(copy_as_tail);

  std::string expected;
  for (std::size_t i = 0; i < roots.size(); ++i) {
    // Three roots a, b and c give "'a', 'b' or 'c'".
    if (i > 0)
      expected += i + 1 == roots.size() ? " or " : ", ";
    expected += "'" + shown(*roots[i]) + "'";
  }
  // Four levels match the function, try, catch and if that enclose $other_root$. The bare throw is
  // valid there because it runs inside the expected_element handler.
  code_printer other;
  for (int i = 0; i < 4; ++i)
    other.indent();
  if (roots.size() == 1)
    other.print("throw;\n");
  else
    other.print(other_root_of_several,
                {{"expected", string_literal(expected)}});
  p.print(copy_driver_document(), {{"rt", runtime_prefix},
                                   {"ns", string_literal(first->ns)},
                                   {"local", string_literal(first->local)},
                                   {"other_root", other.str()}});
  // Each note begins with its own indentation and ends with a line break, as the declaration of
  // props follows the mark on the same template line.
  p.print(copy_driver_main(),
          {{"rt", runtime_prefix},
           {"expat_note",
            validation
                ? "  // binding, which reads no schema: the checks generated "
                  "into the\n"
                  "  // skeletons validate; --noout writes nothing, only "
                  "the\n"
                  "  // diagnostics.\n"
                : "  // binding, which reads no schema and does not "
                  "validate; --noout\n"
                  "  // writes nothing, only the diagnostics.\n"}});
  return p.str();
}

} // namespace skel
} // namespace zemro
