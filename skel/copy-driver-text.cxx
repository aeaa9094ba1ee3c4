/*
 * Supplies the C++ source text of a program that reads XML documents into objects and writes them
 * again, as templates whose $name$ marks are filled in when they are printed. The pieces depend on
 * their order: copy_as(), printed by the emitter, uses what copy_driver_support() declares, and
 * copy_driver_document() names ::copy_as, so it must come after it. At run time main() hands a
 * document to copy_document(), which goes through copy_as() to write_document(), while diagnostics
 * collect in a string stream that report() prints. The root_name object in main() is the state
 * carried from one document to the next.
 */
#include "copy-driver-text.hxx"

namespace zemro {
namespace skel {

// The headers of both bindings are included because the driver picks Expat or Xerces-C at run
// time, so both instantiations of copy_document() are compiled. The text has no $name$ mark and is
// printed without variables. <utility> is here for the std::forward in the emitted copy_as().
const char* copy_driver_includes() {
  return R"(
#include <cstddef>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <new>
#include <sstream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <cxx/parser/exceptions.hxx>
#include <cxx/parser/expat/document.hxx>
#include <cxx/parser/expat/properties.hxx>
#include <cxx/parser/expected-element.hxx>
#include <cxx/parser/xerces/document.hxx>
#include <cxx/parser/xerces/properties.hxx>
#include <cxx/parser/xerces/reader.hxx>
#include <cxx/parser/xerces/schema-holder.hxx>
#include <cxx/serializer/exceptions.hxx>
#include <cxx/serializer/writer.hxx>

)";
}

// write_document() takes the writing as a callable because its target has two types, std::cout or
// a serializer writer; the callable must accept either. schema_file_location() tests for a
// directory before it tries to open the file, since on some platforms a stream opens a directory
// without an error.
const char* copy_driver_support() {
  return R"(
// In a namespace of the driver's own: no name that the generated code
// declares at global scope can meet them.
namespace _zemro_copy {
namespace {

// What copying a document as one root element came to.
enum class copied {
  done,
  no_root,         // no root of the schemas has that name
  no_read_function // a root the object model has no read function for
};

// Writes o, the object of a root, through write(out, o): the whole
// document on standard output, a line break after it so that the next one
// starts on a line of its own, or, with noout, through a writer whose
// output is discarded, so that the serialization still runs and reports
// what it cannot write.
template <typename T, typename Write>
void write_document(const T& o, const Write& write, bool noout) {
  if (!noout) {
    write(std::cout, o);
    std::cout << '\n';
    return;
  }
  ::zemro::cxx::serializer::writer w([](const char*, std::size_t) {});
  write(w, o);
  w.end();
}

// The location to validate against for the schema file at path, a
// relative path taken against the current folder; empty when the file
// cannot be opened, which the XML library would only warn about. A path
// with white space becomes a file: URI with it escaped, since the library
// splits a list of namespaced locations at white space.
std::string schema_file_location(const std::string& path) {
  std::error_code ec;
  std::filesystem::path p = std::filesystem::absolute(path, ec);
  if (ec || std::filesystem::is_directory(p, ec) || !std::ifstream(p))
    return std::string();
  std::string s = p.string();
  if (s.find_first_of(" \t\n\r") == std::string::npos)
    return s;
  const char digits[] = "0123456789ABCDEF";
  std::string uri = "file://";
  for (char c : s) {
    auto u = static_cast<unsigned char>(c);
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '%' ||
        c == '#' || c == '?')
      uri += {'%', digits[u >> 4], digits[u & 15U]};
    else
      uri += c;
  }
  return uri;
}

} // namespace
} // namespace _zemro_copy
)";
}

// copy_document() tries the remembered root first and, on expected_element, calls copy_as() again
// with the name that was met. The retry cannot write a document twice, because the mismatch is
// thrown while reading, before write_document() is entered. For documents with roots a, b, b the
// second is tried as a and then as b, and the third is read as b at once. The remembered root
// changes only after a success, so it always names a root that has a read function.
const char* copy_driver_document() {
  // $ns$ and $local$ must arrive as complete string literals, as the text puts no quotes around
  // them. $other_root$ must bring its own indentation and final line break, since the closing
  // brace follows it directly. The std::bad_alloc handler has to stay before the std::exception
  // one, its base class. In names_document() the colon check keeps "a.xml" from matching a line
  // that starts with "a.xml2:"; when there are several documents, "out of memory" is printed as
  // "a.xml: out of memory".
  return R"(
namespace _zemro_copy {
namespace {

// The root element a document is first read as: the one the document
// before it had, so that a run of documents of one root parses each once.
struct root_name {
  std::string ns = $ns$;
  std::string name = $local$;
};

// Reads the document at file into objects through the binding's document
// D, read(f, file) calling the root's read function f, and writes it
// again; false when it fails, its diagnostic then written to err. A
// document is written only once it was read whole.
template <template <typename, typename> class D, typename Read>
bool copy_document(const char* file, const Read& read, bool noout,
                   root_name& root, std::ostream& err) {
  try {
    std::string ns = root.ns;
    std::string name = root.name;
    copied c = copied::no_root;
    try {
      c = ::copy_as<D>(ns, name, file, read, noout);
    } catch (const $rt$expected_element<char>& e) {
      // The document has another root: read it again as that one.
      ns = e.encountered_namespace();
      name = e.encountered_name();
      c = ::copy_as<D>(ns, name, file, read, noout);
      if (c == copied::no_root) {
$other_root$      }
    }
    if (c == copied::no_read_function) {
      err << "error: the object model has no read function for the root "
             "element '";
      if (!ns.empty())
        err << ns << '#';
      err << name << "': it reads roots of the schemas' complex types";
      return false;
    }
    root.ns = ns;
    root.name = name;
    return true;
  } catch (const $rt$exception<char>& e) {
    err << e;
  } catch (const ::zemro::cxx::serializer::exception& e) {
    err << "error: cannot write the document: " << e;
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
} // namespace _zemro_copy
)";
}

// The option loop ends at the first argument that is no option and leaves i there, so an option
// placed after a document is taken as a file name. URI=FILE is split at the first '=':
// "urn:a=b=c.xsd" gives the URI "urn:a" and the file "b=c.xsd", and "=s.xsd" sets the schema for
// no namespace. A missing value or '=' clears usable, which leads to the usage text and exit code
// 1.
const char* copy_driver_main() {
  // The schema holder is declared before the reader built from it, so the reader is destroyed
  // first. With --expat the reader pointer stays null; by_xerces, the only code that dereferences
  // it, is then not called. Output is flushed after each document so that a write error shows up
  // at that document and ends the run, whereas a document that merely failed lets the next one
  // start and turns the final exit code to 1. The count behind several is taken before the loop
  // moves i.
  return R"(
int main(int argc, char* argv[]) {
  // The options, in any order before the documents. --schema URI=FILE
  // validates the namespace URI (none when empty) against FILE in place
  // of the schema the document names; --location-map URI=FILE reads the
  // schema document at URI from FILE; --expat parses through the Expat
$expat_note$  $rt$xerces::properties<char> props;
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
    std::string location = ::_zemro_copy::schema_file_location(schema);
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
    std::cerr << "usage: " << (argc > 0 ? argv[0] : "copy")
              << " [--expat] [--noout] [--schema URI=FILE] "
                 "[--location-map URI=FILE]... document.xml...\n";
    return 1;
  }
  if (mode.expat && (!schemas.empty() || mode.mapped)) {
    std::cerr << "error: --expat reads no schema: --schema and "
                 "--location-map are for the Xerces-C parse\n";
    return 1;
  }
  // The documents in turn: a failed one is reported, nothing of it is
  // written, and the run goes on with the next. The schemas of --schema
  // are loaded once, for every document, and one reader parses them all.
  // With --expat no Xerces-C reader is made.
  try {
    std::unique_ptr<$rt$xerces::schema_holder<char>> held;
    if (!schemas.empty())
      held = std::make_unique<$rt$xerces::schema_holder<char>>(schemas, props);
    std::unique_ptr<$rt$xerces::reader<char>> reader;
    if (!mode.expat)
      reader = held != nullptr
                   ? std::make_unique<$rt$xerces::reader<char>>(*held)
                   : std::make_unique<$rt$xerces::reader<char>>();
    const auto by_xerces = [&](const auto& read, const char* file) {
      return read(file, *reader, 0, props);
    };
    const $rt$expat::properties<char> expat_props;
    const auto by_expat = [&](const auto& read, const char* file) {
      return read(file, expat_props);
    };
    const bool several = argc - i > 1;
    bool failed = false;
    ::_zemro_copy::root_name root;
    for (; i < argc; ++i) {
      std::ostringstream err;
      const bool copied =
          mode.expat ? ::_zemro_copy::copy_document<$rt$expat::document>(
                           argv[i], by_expat, mode.noout, root, err)
                     : ::_zemro_copy::copy_document<$rt$xerces::document>(
                           argv[i], by_xerces, mode.noout, root, err);
      std::cout.flush();
      if (!copied) {
        failed = true;
        ::_zemro_copy::report(argv[i], err.str(), several);
      }
      if (!std::cout) {
        // One document that failed is told by its report alone.
        if (copied || several)
          std::cerr << "io failure\n";
        return 1;
      }
    }
    return failed ? 1 : 0;
  } catch (const $rt$exception<char>& e) {
    // A schema of --schema that did not load.
    std::cerr << e << '\n';
  } catch (const std::bad_alloc&) {
    std::cerr << "out of memory\n";
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
  }
  return 1;
}
)";
}

} // namespace skel
} // namespace zemro
