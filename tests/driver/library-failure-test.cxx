// The XML library's own exceptions leave a parse as runtime exceptions that
// own their text: the library's exception cannot be read once the platform
// it was thrown under has been terminated. The reader's creation is caught
// on its way to the library and made to throw.

#include <dlfcn.h>

#include <cstdlib>
#include <new>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include <xercesc/sax/SAXException.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/RuntimeException.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/util/XercesVersion.hpp>

#include <cxx/parser/non-validating/string.hxx>
#include <cxx/parser/xerces/library-failure.hxx>

#include "hello-parser.hxx"
#include "xml-schema.hxx"

static_assert(XERCES_VERSION_MAJOR == 3 && XERCES_VERSION_MINOR == 2,
              "the name looked up below is that of Xerces-C 3.2");

namespace {

enum class fault { none, runtime, sax, out_of_memory };
fault next_fault = fault::none;

} // namespace

XERCES_CPP_NAMESPACE_BEGIN

SAX2XMLReader* XMLReaderFactory::createXMLReader(MemoryManager* const memory,
                                                 XMLGrammarPool* const pool) {
  using F = SAX2XMLReader* (*)(MemoryManager*, XMLGrammarPool*);
  static F real = reinterpret_cast<F>(dlsym(
      RTLD_NEXT, "_ZN11xercesc_3_216XMLReaderFactory15createXMLReaderEPNS_"
                 "13MemoryManagerEPNS_14XMLGrammarPoolE"));
  if (real == nullptr)
    std::abort();

  fault f = next_fault;
  next_fault = fault::none;
  switch (f) {
  case fault::runtime:
    throw RuntimeException(__FILE__, __LINE__,
                           XMLExcepts::Gen_CouldNotOpenExtEntity,
                           "urn:example:gone");
  case fault::sax:
    throw SAXNotSupportedException("reader refused");
  case fault::out_of_memory:
    throw OutOfMemoryException();
  case fault::none:
    break;
  }
  return real(memory, pool);
}

XERCES_CPP_NAMESPACE_END

namespace {

using zemro::cxx::parser::xerces::library_failure;

const std::string valid = std::string(ZEMRO_E2E_FIXTURES) + "/valid.xml";

class library_exception : public ::testing::Test {
protected:
  library_exception() {
    hello_.greeting_parser(string_);
    hello_.name_parser(string_);
  }

  // The diagnostic of the library_failure a parse with the fault throws.
  std::string printed_failure(fault f) {
    next_fault = f;
    try {
      doc_.parse(valid.c_str(), 0);
    } catch (const library_failure<char>& e) {
      EXPECT_STREQ(e.what(), "XML library failure");
      std::ostringstream os;
      os << static_cast<const zemro::cxx::parser::exception<char>&>(e);
      return os.str();
    }
    ADD_FAILURE() << "no library_failure";
    return std::string();
  }

  zemro::cxx::parser::non_validating::string<char> string_;
  hello_parser hello_;
  xml_schema::document<void> doc_{hello_, "hello"};
};

TEST_F(library_exception, xml_exception_keeps_its_message) {
  std::string text = printed_failure(fault::runtime);
  EXPECT_EQ(text.rfind("XML library failure: ", 0), 0U) << text;
  EXPECT_NE(text.find("urn:example:gone"), std::string::npos) << text;
}

TEST_F(library_exception, sax_exception_keeps_its_message) {
  EXPECT_EQ(printed_failure(fault::sax), "XML library failure: reader refused");
}

TEST_F(library_exception, out_of_memory_becomes_bad_alloc) {
  next_fault = fault::out_of_memory;
  EXPECT_THROW(doc_.parse(valid.c_str(), 0), std::bad_alloc);
}

TEST_F(library_exception, next_parse_works) {
  printed_failure(fault::runtime);
  testing::internal::CaptureStderr();
  doc_.parse(valid.c_str(), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Hi, Ann!\nHi, Bo!\n");
}

} // namespace
