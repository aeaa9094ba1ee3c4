// Arbitrary bytes through the whole hello pipeline: the SAX2 reader, the
// event router, the root element dispatcher, the hello skeleton and the
// string parser. Every input is parsed twice, without validation and then
// validated against the sample schema. A reported failure is a normal
// outcome; a crash, a sanitizer report or a broken invariant is not.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>

#include <cxx/parser/exceptions.hxx>
#include <cxx/parser/non-validating/string.hxx>
#include <cxx/parser/xerces/flags.hxx>
#include <cxx/parser/xerces/properties.hxx>
#include <cxx/xml/auto-initializer.hxx>

#include "harness.hxx"
#include "hello-parser.hxx"

#ifndef ZEMRO_FUZZ_SCHEMA
#error "ZEMRO_FUZZ_SCHEMA must name the sample schema file"
#endif

namespace {

// The location under which the schema is given to the reader, and the one
// the sample document names.
const char* const schema_location = "hello.xsd";

// Lets the harness see the hello parser's state stack.
class checked_hello : public hello_parser {
public:
  std::size_t open_states() const { return context_.count(); }
};

zemro_fuzz::memory_resolver* resolver = nullptr;

void fail(const char* what) {
  std::cout << "broken invariant: " << what << std::endl;
  std::abort();
}

void parse_once(const std::uint8_t* data, std::size_t size, bool validate) {
  namespace xerces = zemro::cxx::parser::xerces;

  zemro::cxx::parser::non_validating::string<char> string_p;
  checked_hello hello_p;
  hello_p.greeting_parser(string_p);
  hello_p.name_parser(string_p);

  zemro_fuzz::memory_document doc(hello_p, "hello");

  xerces::properties<char> props;
  unsigned long f = xerces::flags::dont_initialize;
  if (validate)
    props.no_namespace_schema_location(schema_location);
  else
    f |= xerces::flags::dont_validate;

  bool complete = false;
  try {
    doc.parse(data, size, f, props, *resolver);
    complete = true;
  } catch (const zemro::cxx::parser::exception<char>& e) {
    // Printing is part of the outcome: it reads everything the exception
    // owns.
    std::cerr << e << std::endl;
  }

  if (complete && hello_p.open_states() != 0)
    fail("hello parser's state stack not empty after a complete parse");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zemro_fuzz::silence_cerr();
  zemro::cxx::xml::initialize();
  resolver = new zemro_fuzz::memory_resolver(
      schema_location, zemro_fuzz::read_file(ZEMRO_FUZZ_SCHEMA));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  parse_once(data, size, false);
  parse_once(data, size, true);
  return 0;
}
