// Prints documents of checks.xsd, validating them (with --expat parsed by Expat
// and checked by the skeletons' generated validation), one after another: every
// element, attribute and value as the print implementations receive them,
// indented by depth, on standard output. Written by zemro-skel.

#include <cstddef>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <new>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include <cxx/parser/exceptions.hxx>
#include <cxx/parser/expat/document.hxx>
#include <cxx/parser/expat/properties.hxx>
#include <cxx/parser/expected-element.hxx>
#include <cxx/parser/non-validating/xml-schema.hxx>
#include <cxx/parser/xerces/document.hxx>
#include <cxx/parser/xerces/properties.hxx>
#include <cxx/parser/xerces/reader.hxx>
#include <cxx/parser/xerces/schema-holder.hxx>

#include "checks-print.hxx"

namespace {

// Every parser of the document type, each child's setter given the
// parser of the child's type; one object serves every element of its
// type, recursion included.
struct parsers {
  explicit parsers(::_zemro_print::context& c) : out(c), checks_type_print_p(c), seq_print_p(c), bounds_print_p(c), all_print_p(c), shape_print_p(c), wild_print_p(c), mixed_print_p(c), empty_print_p(c), price_print_p(c), attrs_print_p(c), narrow_print_p(c), node_print_p(c), derived_print_p(c), closed_print_p(c), opened_print_p(c), outer_print_p(c), inner_print_p(c), tree_print_p(c) {
    wire_1();
    wire_2();
    wire_3();
    wire_4();
    wire_5();
    wire_6();
    wire_7();
    wire_8();
    wire_9();
    wire_10();
    wire_11();
    wire_12();
    wire_13();
  }

  // The children's parsers of checks_type_print_p.
  void wire_1() {
    checks_type_print_p.seq_parser(seq_print_p);
    checks_type_print_p.bounds_parser(bounds_print_p);
    checks_type_print_p.all_parser(all_print_p);
    checks_type_print_p.circle_parser(shape_print_p);
    checks_type_print_p.square_parser(shape_print_p);
    checks_type_print_p.plain_parser(shape_print_p);
    checks_type_print_p.wild_parser(wild_print_p);
    checks_type_print_p.mixed_parser(mixed_print_p);
    checks_type_print_p.empty_parser(empty_print_p);
    checks_type_print_p.price_parser(price_print_p);
    checks_type_print_p.attrs_parser(attrs_print_p);
    checks_type_print_p.node_parser(node_print_p);
    checks_type_print_p.derived_parser(derived_print_p);
    checks_type_print_p.tree_parser(tree_print_p);
    checks_type_print_p.maybe_parser(seq_print_p);
    checks_type_print_p.narrow_parser(narrow_print_p);
    checks_type_print_p.sealed_parser(node_print_p);
    checks_type_print_p.strict_parser(attrs_print_p);
    checks_type_print_p.closed_parser(closed_print_p);
    checks_type_print_p.number_parser(int_p);
    checks_type_print_p.pinned_parser(string_p);
    checks_type_print_p.outer_parser(outer_print_p);
  }

  // The children's parsers of seq_print_p.
  void wire_2() {
    seq_print_p.a_parser(string_p);
    seq_print_p.b_parser(string_p);
    seq_print_p.c_parser(string_p);
    seq_print_p.d_parser(string_p);
    seq_print_p.e_parser(string_p);
  }

  // The children's parsers of bounds_print_p.
  void wire_3() {
    bounds_print_p.x_parser(int_p);
    bounds_print_p.y_parser(int_p);
  }

  // The children's parsers of all_print_p.
  void wire_4() {
    all_print_p.p_parser(string_p);
    all_print_p.q_parser(string_p);
  }

  // The children's parsers of wild_print_p.
  void wire_5() {
    wild_print_p.end_parser(string_p);
  }

  // The children's parsers of mixed_print_p.
  void wire_6() {
    mixed_print_p.i_parser(string_p);
  }

  // The children's parsers of node_print_p.
  void wire_7() {
    node_print_p.a_parser(string_p);
  }

  // The children's parsers of derived_print_p.
  void wire_8() {
    derived_print_p.a_parser(string_p);
    derived_print_p.f_parser(string_p);
  }

  // The children's parsers of closed_print_p.
  void wire_9() {
    closed_print_p.a_parser(string_p);
  }

  // The children's parsers of opened_print_p.
  void wire_10() {
    opened_print_p.a_parser(string_p);
  }

  // The children's parsers of outer_print_p.
  void wire_11() {
    outer_print_p.inner_parser(inner_print_p);
  }

  // The children's parsers of inner_print_p.
  void wire_12() {
    inner_print_p.outer_parser(outer_print_p);
  }

  // The children's parsers of tree_print_p.
  void wire_13() {
    tree_print_p.name_parser(string_p);
    tree_print_p.tree1_parser(tree_print_p);
    tree_print_p.size_parser(int_p);
  }

  ::_zemro_print::context& out;
  ::checks::level_parser level_parser_p;
  ::xml_schema::int_ int_p;
  ::xml_schema::string string_p;
  ::checks::checks_type_print checks_type_print_p;
  ::checks::seq_print seq_print_p;
  ::checks::bounds_print bounds_print_p;
  ::checks::all_print all_print_p;
  ::checks::shape_print shape_print_p;
  ::checks::wild_print wild_print_p;
  ::checks::mixed_print mixed_print_p;
  ::checks::empty_print empty_print_p;
  ::checks::price_print price_print_p;
  ::checks::attrs_print attrs_print_p;
  ::checks::narrow_print narrow_print_p;
  ::checks::node_print node_print_p;
  ::checks::derived_print derived_print_p;
  ::checks::closed_print closed_print_p;
  ::checks::opened_print opened_print_p;
  ::checks::outer_print outer_print_p;
  ::checks::inner_print inner_print_p;
  ::checks::tree_print tree_print_p;
};

// Parses the document at file with the parser of the root element
// ns#name, through the binding's document D, parse(doc, file) running the
// parse; false when no root of the schemas has that name.
template <template <typename, typename> class D, typename Parse>
bool parse_as(parsers& p, const std::string& ns, const std::string& name,
              const char* file, const Parse& parse) {
  if (name == "checks" && ns == "urn:checks") {
    p.out.root("checks");
    D<void, char> doc(p.checks_type_print_p, "urn:checks", "checks");
    parse(doc, file);
    return true;
  }
  if (name == "circle" && ns == "urn:checks") {
    p.out.root("circle");
    D<void, char> doc(p.shape_print_p, "urn:checks", "circle");
    parse(doc, file);
    return true;
  }
  if (name == "dot" && ns == "urn:checks") {
    p.out.root("dot");
    D<void, char> doc(p.shape_print_p, "urn:checks", "dot");
    parse(doc, file);
    return true;
  }
  if (name == "level" && ns == "urn:checks") {
    D<int, char> doc(p.level_parser_p, "urn:checks", "level");
    const auto v = parse(doc, file);
    if (doc.nil())
      p.out.nil("level");
    else
      p.out.value("level", v);
    return true;
  }
  if (name == "locked" && ns == "urn:checks") {
    p.out.root("locked");
    D<void, char> doc(p.node_print_p, "urn:checks", "locked");
    parse(doc, file);
    return true;
  }
  if (name == "mark" && ns == "urn:checks") {
    D<std::string, char> doc(p.string_p, "urn:checks", "mark");
    const auto v = parse(doc, file);
    if (doc.nil())
      p.out.nil("mark");
    else
      p.out.value("mark", v);
    return true;
  }
  if (name == "plain" && ns == "urn:checks") {
    p.out.root("plain");
    D<void, char> doc(p.shape_print_p, "urn:checks", "plain");
    parse(doc, file);
    return true;
  }
  if (name == "square" && ns == "urn:checks") {
    p.out.root("square");
    D<void, char> doc(p.shape_print_p, "urn:checks", "square");
    parse(doc, file);
    return true;
  }
  if (name == "top" && ns == "urn:checks") {
    p.out.root("top");
    D<void, char> doc(p.node_print_p, "urn:checks", "top");
    parse(doc, file);
    if (doc.nil())
      p.out.nil();
    return true;
  }
  return false;
}

} // namespace

// In the print support's namespace: no name that the generated code
// declares at global scope can meet them.
namespace _zemro_print {
namespace {

// The root element a document is first parsed as: the one the document
// before it had, so that a run of documents of one root parses each once.
struct root_name {
  std::string ns = "urn:checks";
  std::string name = "checks";
};

// Parses the document at file through the binding's document D,
// parse(doc, file) running the parse, and prints it; false when it fails,
// its diagnostic then written to err. The context starts afresh: a
// document that failed leaves its depth and the text it gathered behind,
// which would indent or precede the next document's lines.
template <template <typename, typename> class D, typename Parse>
bool print_document(::parsers& p, const char* file, const Parse& parse,
                    root_name& root, std::ostream& err) {
  p.out.reset();
  try {
    try {
      ::parse_as<D>(p, root.ns, root.name, file, parse);
    } catch (const zemro::cxx::parser::expected_element<char>& e) {
      // The document has another root: parse it again with that
      // root's parser.
      if (!::parse_as<D>(p, e.encountered_namespace(), e.encountered_name(),
                         file, parse)) {
        err << "expected element " << "'urn:checks#checks', 'urn:checks#circle', 'urn:checks#dot', 'urn:checks#level', 'urn:checks#locked', 'urn:checks#mark', 'urn:checks#plain', 'urn:checks#square' or 'urn:checks#top'" << " instead of '";
        if (!e.encountered_namespace().empty())
          err << e.encountered_namespace() << '#';
        err << e.encountered_name() << "'";
        return false;
      }
      root.ns = e.encountered_namespace();
      root.name = e.encountered_name();
    }
    return true;
  } catch (const zemro::cxx::parser::exception<char>& e) {
    err << e;
  } catch (const std::bad_alloc&) {
    err << "out of memory";
  } catch (const std::exception& e) {
    err << e.what();
  }
  return false;
}

// Whether line begins with the id of the document at file: the file as
// given or its absolute path, which the XML parser reports.
bool names_document(const std::string& line, const char* file) {
  if (*file == '\0')
    return false;
  std::error_code ec;
  const std::string path =
      std::filesystem::absolute(file, ec).lexically_normal().string();
  for (const std::string& id : {std::string(file), path}) {
    if (!id.empty() && line.size() > id.size() &&
        line.compare(0, id.size(), id) == 0 && line[id.size()] == ':')
      return true;
  }
  return false;
}

// Writes the diagnostic of the document at file on standard error, a
// line each. With several documents on the command line a line that does
// not begin with the document's id begins with "file: ".
void report(const char* file, const std::string& diagnostic, bool several) {
  std::size_t from = 0;
  for (;;) {
    std::size_t end = diagnostic.find('\n', from);
    std::string line = diagnostic.substr(from, end - from);
    if (several && !names_document(line, file))
      std::cerr << file << ": ";
    std::cerr << line << '\n';
    if (end == std::string::npos)
      break;
    from = end + 1;
  }
}

} // namespace
} // namespace _zemro_print

int main(int argc, char* argv[]) {
  // The options, in any order before the documents. --schema URI=FILE
  // validates the namespace URI (none when empty) against FILE in place
  // of the schema the document names; --location-map URI=FILE reads the
  // schema document at URI from FILE; --expat parses through the Expat
  // binding, which reads no schema: the checks generated into the
  // skeletons validate; --noout prints nothing, only the
  // diagnostics.
  zemro::cxx::parser::xerces::properties<char> props;
  std::vector<std::string> schemas;
  struct {
    bool expat = false;
    bool noout = false;
    bool mapped = false;
  } mode;
  int i = 1;
  bool usable = true;
  for (; usable && i < argc; ++i) {
    std::string option = argv[i];
    if (option == "--expat") {
      mode.expat = true;
      continue;
    }
    if (option == "--noout") {
      mode.noout = true;
      continue;
    }
    if (option != "--schema" && option != "--location-map")
      break;
    usable = i + 1 < argc;
    if (!usable)
      break;
    std::string m = argv[++i];
    std::size_t eq = m.find('=');
    usable = eq != std::string::npos;
    if (!usable)
      break;
    std::string schema = m.substr(eq + 1);
    if (option == "--location-map") {
      props.map_schema_location(m.substr(0, eq), schema);
      mode.mapped = true;
      continue;
    }
    std::string location = ::_zemro_print::schema_file_location(schema);
    if (location.empty()) {
      std::cerr << "error: --schema: cannot open the schema file '"
                << schema << "'\n";
      return 1;
    }
    schemas.push_back(location);
    if (eq == 0)
      props.no_namespace_schema_location(location);
    else
      props.schema_location(m.substr(0, eq), location);
  }
  if (!usable || i >= argc) {
    std::cerr << "usage: " << (argc > 0 ? argv[0] : "print")
              << " [--expat] [--noout] [--schema URI=FILE] "
                 "[--location-map URI=FILE]... document.xml...\n";
    return 1;
  }
  if (mode.expat && (!schemas.empty() || mode.mapped)) {
    std::cerr << "error: --expat reads no schema: --schema and "
                 "--location-map are for the Xerces-C parse\n";
    return 1;
  }
  // The documents in turn, through one set of parsers: a failed one is
  // reported and the run goes on with the next. What a failed document
  // printed before its failure stays on standard output; with --noout the
  // print classes write to a stream without a buffer, which takes nothing.
  // The schemas of --schema are loaded once, for every document, and one
  // reader parses them all; a document that names other schemas loads
  // those for its own parse. With --expat no Xerces-C reader is made.
  try {
    std::unique_ptr<zemro::cxx::parser::xerces::schema_holder<char>> held;
    if (!schemas.empty())
      held = std::make_unique<zemro::cxx::parser::xerces::schema_holder<char>>(schemas, props);
    std::unique_ptr<zemro::cxx::parser::xerces::reader<char>> reader;
    if (!mode.expat)
      reader = held != nullptr
                   ? std::make_unique<zemro::cxx::parser::xerces::reader<char>>(*held)
                   : std::make_unique<zemro::cxx::parser::xerces::reader<char>>();
    const auto by_xerces = [&](auto& doc, const char* file) {
      return doc.parse(file, *reader, 0, props);
    };
    const zemro::cxx::parser::expat::properties<char> expat_props;
    const auto by_expat = [&](auto& doc, const char* file) {
      return doc.parse(file, expat_props);
    };
    std::ostream discard(nullptr);
    ::_zemro_print::context out(mode.noout ? discard : std::cout);
    parsers p(out);
    const bool several = argc - i > 1;
    bool failed = false;
    ::_zemro_print::root_name root;
    for (; i < argc; ++i) {
      std::ostringstream err;
      const bool printed =
          mode.expat
              ? ::_zemro_print::print_document<zemro::cxx::parser::expat::document>(
                    p, argv[i], by_expat, root, err)
              : ::_zemro_print::print_document<zemro::cxx::parser::xerces::document>(
                    p, argv[i], by_xerces, root, err);
      std::cout.flush();
      if (!printed) {
        failed = true;
        ::_zemro_print::report(argv[i], err.str(), several);
      }
      if (!std::cout) {
        // One document that failed is told by its report alone.
        if (printed || several)
          std::cerr << "io failure\n";
        return 1;
      }
    }
    return failed ? 1 : 0;
  } catch (const zemro::cxx::parser::exception<char>& e) {
    // A schema of --schema that did not load.
    std::cerr << e << '\n';
  } catch (const std::bad_alloc&) {
    std::cerr << "out of memory\n";
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
  }
  return 1;
}
