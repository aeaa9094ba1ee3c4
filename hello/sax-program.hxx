#ifndef HELLO_SAX_PROGRAM_HXX
#define HELLO_SAX_PROGRAM_HXX

// The body of the programs written directly on the SAX2 API, the floor
// (sax-floor) and the benchmarks' baseline: they parse with the runtime's
// own reader set-up (sax_reader: the features for the flags, the security
// manager, the entity-expansion budget and its memory manager), with a
// content handler of their own in place of the runtime's event router, so
// that what they measure is the reader every parse of the runtime uses.

#include <cstring>
#include <exception>
#include <iostream>
#include <sstream>
#include <string>

#include <xercesc/sax/SAXException.hpp>
#include <xercesc/sax2/ContentHandler.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/XMLException.hpp>

#include <cxx/parser/exceptions.hxx>
#include <cxx/parser/xerces/flags.hxx>
#include <cxx/parser/xerces/properties.hxx>
#include <cxx/parser/xerces/sax-reader.hxx>
#include <cxx/xml/auto-initializer.hxx>
#include <cxx/xml/string.hxx>

#include "collecting-error-handler.hxx"

namespace sax_program {

// Parses the document at path with the given content handler, the platform
// initialised around the parse. Diagnostics are printed after the parse,
// then a failure that ended it (the budget's diagnostic, or the XML
// library running out of memory or failing). Returns the exit status: 0
// after a clean parse, 1 otherwise.
inline int parse(const char* path, bool validate,
                 xercesc::ContentHandler& content) {
  namespace xerces = zemro::cxx::parser::xerces;

  zemro::cxx::xml::auto_initializer platform(true, true);

  collecting_error_handler errors;
  std::string failure;
  try {
    unsigned long f = 0;
    if (!validate)
      f |= xerces::flags::dont_validate;
    xerces::sax_reader<char> reader(f, xerces::properties<char>());
    reader.sax().setErrorHandler(&errors);
    reader.sax().setContentHandler(&content);

    zemro::cxx::xml::string id{std::string(path)};
    reader.parse(id.c_str());
  } catch (const zemro::cxx::parser::exception<char>& e) {
    std::ostringstream os;
    os << e;
    failure = os.str();
  } catch (const xercesc::OutOfMemoryException&) {
    failure = "out of memory";
  } catch (const xercesc::XMLException&) {
    failure = "XML library failure";
  } catch (const xercesc::SAXException&) {
    failure = "XML library failure";
  }

  for (const std::string& line : errors.lines())
    std::cerr << line << std::endl;
  if (!failure.empty())
    std::cerr << failure << std::endl;
  return errors.lines().empty() && failure.empty() ? 0 : 1;
}

// Arguments: [--no-validate] document. Returns false on a usage error,
// after printing the usage.
inline bool arguments(int argc, char* argv[], bool& validate,
                      const char*& path) {
  validate = true;
  int i = 1;
  if (i < argc && std::strcmp(argv[i], "--no-validate") == 0) {
    validate = false;
    ++i;
  }
  if (argc - i != 1) {
    std::cerr << "usage: " << (argc > 0 ? argv[0] : "program")
              << " [--no-validate] hello.xml" << std::endl;
    return false;
  }
  path = argv[i];
  return true;
}

// The whole program over a content handler of type Handler: arguments,
// parse, and any other exception that leaves it reported in one line.
// Returns the exit status, 2 for a usage error.
template <typename Handler>
int run(int argc, char* argv[]) {
  bool validate = true;
  const char* path = nullptr;
  if (!arguments(argc, argv, validate, path))
    return 2;

  try {
    Handler handler;
    return parse(path, validate, handler);
  } catch (const std::exception& e) {
    std::cerr << e.what() << std::endl;
  } catch (...) {
    std::cerr << "XML library failure" << std::endl;
  }
  return 1;
}

} // namespace sax_program

#endif // HELLO_SAX_PROGRAM_HXX
