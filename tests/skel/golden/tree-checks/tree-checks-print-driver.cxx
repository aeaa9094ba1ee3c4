// Prints documents of tree-checks.xsd, validating them (with --expat parsed by
// Expat and checked by the skeletons' generated validation), one after another:
// every element, attribute and value as the print implementations receive them,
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

#include "tree-checks-print.hxx"

namespace {

// Every parser of the document type, each child's setter given the
// parser of the child's type; one object serves every element of its
// type, recursion included.
struct parsers {
  explicit parsers(::_zemro_print::context& c) : out(c), home_type_print_p(c) {
    wire_1();
  }

  // The children's parsers of home_type_print_p.
  void wire_1() {
    home_type_print_p.cat_parser(string_p);
    home_type_print_p.dog_parser(string_p);
    home_type_print_p.room_parser(string_p);
    home_type_print_p.owner_parser(string_p);
    home_type_print_p.tenant_parser(string_p);
    home_type_print_p.key_parser(string_p);
    home_type_print_p.code_parser(string_p);
  }

  ::_zemro_print::context& out;
  ::xml_schema::string string_p;
  ::checked_home::home_type_print home_type_print_p;
};

// Parses the document at file with the parser of the root element
// ns#name, through the binding's document D, parse(doc, file) running the
// parse; false when no root of the schemas has that name.
template <template <typename, typename> class D, typename Parse>
bool parse_as(parsers& p, const std::string& ns, const std::string& name,
              const char* file, const Parse& parse) {
  if (name == "home" && ns == "") {
    p.out.root("home");
    ::checked_home::home_document<void, D> doc(p.home_type_print_p);
    parse(doc, file);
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
  std::string ns = "";
  std::string name = "home";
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
        throw;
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
