/*
 * Holds the fixed source text of the generated print driver, in pieces to be joined.
 * print_driver_main opens main() and leaves it open; either print_driver_no_root or
 * print_driver_parse must follow to close it. The $...$ marks must be filled in first, and the
 * driver must define parsers, parse_as and the _zemro_print names before main().
 */
#include "print-driver-text.hxx"

namespace zemro {
namespace skel {

const char* print_driver_includes() {
  return R"(
#include <cstddef>
#include <exception>
#include <iostream>
#include <new>
#include <string>

#include <cxx/parser/exceptions.hxx>
#include <cxx/parser/expected-element.hxx>
#include <cxx/parser/non-validating/xml-schema.hxx>
#include <cxx/parser/xerces/document.hxx>
#include <cxx/parser/xerces/properties.hxx>

)";
}

// The last argument is never taken as an option. With "--schema u=f doc.xml" argc is 4: the loop
// handles i = 1, stops at i = 3, and i + 1 == argc accepts the document. An unknown option breaks
// out earlier, so that check fails and the usage is printed. The parse piece relies on i and props
// as left here.
const char* print_driver_main() {
  return R"(
int main(int argc, char* argv[]) {
  // --schema URI=FILE validates the namespace URI (none when empty)
  // against FILE in place of the schema the document names;
  // --location-map URI=FILE reads the schema document at URI from
  // FILE.
  $rt$xerces::properties<char> props;
  int i = 1;
  bool usable = true;
  for (; usable && i + 1 < argc; i += 2) {
    std::string option = argv[i];
    std::string m = argv[i + 1];
    std::size_t eq = m.find('=');
    if (option != "--schema" && option != "--location-map")
      break;
    usable = eq != std::string::npos;
    if (!usable)
      break;
    std::string schema = m.substr(eq + 1);
    if (option == "--location-map") {
      props.map_schema_location(m.substr(0, eq), schema);
      continue;
    }
    std::string location = ::_zemro_print::schema_file_location(schema);
    if (location.empty()) {
      std::cerr << "error: --schema: cannot open the schema file '"
                << schema << "'\n";
      return 1;
    }
    if (eq == 0)
      props.no_namespace_schema_location(location);
    else
      props.schema_location(m.substr(0, eq), location);
  }
  if (!usable || i + 1 != argc) {
    std::cerr << "usage: " << (argc > 0 ? argv[0] : "print")
              << " [--schema URI=FILE] [--location-map URI=FILE]... "
                 "document.xml\n";
    return 1;
  }
)";
}

// Keeps the output a complete program when there is no root to parse: it reports this and exits
// with 1.
const char* print_driver_no_root() {
  return R"(  std::cerr << "the schemas declare no element that may be a document's root\n";
  return 1;
}
)";
}

// Tries one root first and, on a mismatch, parses once more with the root the document has.
// $other_root$ fills the branch for an unknown root and must bring its own indentation and final
// line break. The flush comes before the stream test so that a late write error still gives exit
// status 1. bad_alloc is caught before its base std::exception, or its own message would never be
// printed.
const char* print_driver_parse() {
  return R"(  const char* file = argv[i];
  try {
    ::_zemro_print::context out(std::cout);
    parsers p(out);
    try {
      parse_as(p, $ns$, $local$, file, props);
    } catch (const $rt$expected_element<char>& e) {
      // The document has another root: parse it again with that
      // root's parser.
      if (!parse_as(p, e.encountered_namespace(), e.encountered_name(),
                    file, props)) {
$other_root$      }
    }
    std::cout.flush();
    if (!std::cout) {
      std::cerr << "io failure\n";
      return 1;
    }
    return 0;
  } catch (const $rt$exception<char>& e) {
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
