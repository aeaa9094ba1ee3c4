/*
 * Runs one parse with the greeting parsers wired up and turns its outcome into an exit status. The
 * caller supplies the parse step as a function, so the wiring and error reporting are shared
 * whichever XML library reads the document.
 */
#include "run-hello.hxx"

#include <functional>
#include <iostream>
#include <new>
#include <string>

#include <cxx/parser/exceptions.hxx>
#include <cxx/parser/non-validating/string.hxx>
#include <cxx/parser/xerces/properties.hxx>

#include "hello-parser.hxx"

// hello-expat builds this file without the Xerces-C binding, so that it
// links Expat alone.
#ifndef HELLO_WITHOUT_XERCES
#include "xml-schema.hxx"
#endif

int run_hello_with(const std::function<void(hello_parser&)>& parse) {
  try {
    zemro::cxx::parser::non_validating::string<char> string_p;
    hello_parser hello_p;

    // One string parser serves both, so it must outlive the parse.
    hello_p.greeting_parser(string_p);
    hello_p.name_parser(string_p);

    parse(hello_p);
  } catch (const zemro::cxx::parser::exception<char>& e) {
    std::cerr << e << std::endl;
    return 1;
  } catch (const std::ios_base::failure&) {
    // A greeting line could not be written; this line may fail too.
    std::cerr << "io failure" << std::endl;
    return 1;
  } catch (const std::bad_alloc&) {
    std::cerr << "out of memory" << std::endl;
    return 1;
  } catch (const std::exception& e) {
    // Must stay below the two handlers above, whose types also derive from std::exception.
    std::cerr << e.what() << std::endl;
    return 1;
  } catch (...) {
    std::cerr << "unknown failure" << std::endl;
    return 1;
  }

  return 0;
}

#ifndef HELLO_WITHOUT_XERCES
int run_hello(const char* document, unsigned long flags,
              const zemro::cxx::parser::xerces::properties<char>& properties) {
  // Capturing by reference works because the function is called before run_hello_with returns.
  return run_hello_with([&](hello_parser& root) {
    xml_schema::document<void> doc_p(root, std::string("hello"));
    doc_p.parse(document, flags, properties);
  });
}
#endif
