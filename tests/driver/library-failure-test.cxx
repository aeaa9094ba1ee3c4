// The XML library's own exceptions leave a parse as runtime exceptions that
// own their text: the library's exception cannot be read once the platform
// it was thrown under has been terminated. The document's reader factory
// throws them where the reader is made.

#include <new>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include <xercesc/framework/MemoryManager.hpp>
#include <xercesc/framework/XMLGrammarPool.hpp>
#include <xercesc/sax/SAXException.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/RuntimeException.hpp>
#include <xercesc/util/XMLString.hpp>

#include <cxx/parser/non-validating/string.hxx>
#include <cxx/parser/xerces/document.hxx>
#include <cxx/parser/xerces/library-failure.hxx>
#include <cxx/parser/xerces/reader-factory.hxx>
#include <cxx/parser/xerces/reader.hxx>

#include "hello-parser.hxx"

namespace {

enum class fault { none, runtime, sax, out_of_memory };
fault next_fault = fault::none;

// Makes the library's readers, or throws the next fault once.
class faulting_factory : public zemro::cxx::parser::xerces::reader_factory {
public:
  xercesc::SAX2XMLReader* create(xercesc::MemoryManager* memory,
                                 xercesc::XMLGrammarPool* pool) const override {
    using namespace xercesc;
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
    return reader_factory::create(memory, pool);
  }
};

const faulting_factory faulting;

// The SAX-bound document, its readers made by the faulting factory.
class faulting_document
    : public zemro::cxx::parser::xerces::document<void, char> {
public:
  faulting_document(zemro::cxx::parser::parser<void, char>& root,
                    const std::string& name)
      : document<void, char>(root, name) {
    factory_ = &faulting;
  }
};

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
  faulting_document doc_{hello_, "hello"};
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

// The same through a reader<C> whose SAX2 reader the factory makes; the
// reader then makes one for the next parse.
TEST_F(library_exception, through_a_reader_too) {
  zemro::cxx::parser::xerces::reader<char> reader(faulting);
  next_fault = fault::sax;
  try {
    doc_.parse(valid.c_str(), reader, 0);
    ADD_FAILURE() << "no library_failure";
  } catch (const library_failure<char>& e) {
    EXPECT_EQ(e.message(), "reader refused");
  }
  testing::internal::CaptureStderr();
  doc_.parse(valid.c_str(), reader, 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Hi, Ann!\nHi, Bo!\n");
}

TEST_F(library_exception, next_parse_works) {
  printed_failure(fault::runtime);
  testing::internal::CaptureStderr();
  doc_.parse(valid.c_str(), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Hi, Ann!\nHi, Bo!\n");
}

} // namespace
