// The limits a parse enforces, set per parse through its properties: the
// nesting depth, the number of entity expansions, how far entity expansion
// may amplify the document, and the size of a schema fetched from the
// network.

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include <cxx/parser/error-handler.hxx>
#include <cxx/parser/exceptions.hxx>
#include <cxx/parser/non-validating/string.hxx>
#include <cxx/parser/parsing.hxx>
#include <cxx/parser/xerces/entity-resolver.hxx>
#include <cxx/parser/xerces/flags.hxx>
#include <cxx/parser/xerces/properties.hxx>
#include <cxx/parser/xerces/sax-reader.hxx>
#include <cxx/xml/auto-initializer.hxx>
#include <cxx/xml/sax/bits/error-handler-proxy.hxx>
#include <cxx/xml/string.hxx>

#include "hello-skeleton.hxx"
#include "loopback-server.hxx"
#include "scratch-folder.hxx"
#include "xml-schema.hxx"

namespace {

using properties = zemro::cxx::parser::xerces::properties<char>;
using zemro::cxx::parser::parsing;
using zemro::cxx::parser::xerces::flags;

const std::string e2e = ZEMRO_E2E_FIXTURES;

// Keeps the length of the last name instead of printing it.
class name_length : public hello_type<void, std::string, std::string> {
public:
  void name(const std::string& n) override { length_ = n.size(); }
  std::size_t length_ = 0;
};

class limits : public ::testing::Test {
protected:
  limits() {
    root_.greeting_parser(string_);
    root_.name_parser(string_);
  }

  // The diagnostic of the failed parse, or "" after a clean one.
  std::string parse(const std::string& file, const properties& p,
                    unsigned long f = 0) {
    try {
      doc_.parse(file.c_str(), f, p);
    } catch (const parsing<char>& e) {
      std::ostringstream os;
      os << static_cast<const zemro::cxx::parser::exception<char>&>(e);
      return os.str();
    }
    return std::string();
  }

  zemro::cxx::parser::non_validating::string<char> string_;
  name_length root_;
  xml_schema::document<void> doc_{root_, "hello"};
  test_support::scratch_folder folder_{"limits"};
};

bool ends_with(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() &&
         s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

TEST_F(limits, depth) {
  properties p;
  p.max_depth(1);
  std::string d = parse(e2e + "/valid.xml", p);
  EXPECT_TRUE(ends_with(d, " error: element nesting deeper than 1 levels"))
      << d;
  EXPECT_NE(d.find("/valid.xml:2:"), std::string::npos) << d;

  p.max_depth(2);
  EXPECT_EQ(parse(e2e + "/valid.xml", p), "");
}

TEST_F(limits, entity_expansions) {
  // 11110 expansions; the library makes two readers more for the document
  // with its internal subset, and the budget counts every reader.
  properties p;
  p.max_entity_expansions(11110);
  std::string d = parse(e2e + "/entities.xml", p, flags::dont_validate);
  EXPECT_TRUE(ends_with(d, " error: more than 11110 entity expansions")) << d;

  p.max_entity_expansions(11112);
  EXPECT_EQ(parse(e2e + "/entities.xml", p, flags::dont_validate), "");
  EXPECT_EQ(root_.length_, 10000U);
}

TEST_F(limits, entity_amplification) {
  // 200 references to an entity of 50000 characters: 10 MB of text from a
  // document of about 51 KB, past the threshold of 8 MiB. The default
  // factor allows it; a factor of 10 does not.
  std::string path = folder_.file("amplified.xml");
  {
    std::ofstream out(path);
    out << "<!DOCTYPE hello [<!ENTITY b \"" << std::string(50000, 'x')
        << "\">]><hello><greeting>Hi</greeting><name>";
    for (int i = 0; i < 200; ++i)
      out << "&b;";
    out << "</name></hello>\n";
  }

  EXPECT_EQ(parse(path, properties(), flags::dont_validate), "");
  EXPECT_EQ(root_.length_, 10000000U);

  properties p;
  p.max_amplification(10);
  const std::string ten = parse(path, p, flags::dont_validate);
  EXPECT_TRUE(ends_with(ten, " error: entity expansion makes the text more "
                             "than 10 times the document's size"))
      << ten;

  // A factor with a fraction: the text past the threshold, about 1.6 MB,
  // is between 31.5 and 32.5 times the document's size.
  p.max_amplification(31.5);
  std::string d = parse(path, p, flags::dont_validate);
  EXPECT_TRUE(ends_with(d, " error: entity expansion makes the text more "
                           "than 31.5 times the document's size"))
      << d;
  p.max_amplification(32.5);
  EXPECT_EQ(parse(path, p, flags::dont_validate), "");

  // The former name still sets and reads the same factor.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  properties old;
  EXPECT_EQ(old.entity_amplification(), 100U);
  old.entity_amplification(10);
  EXPECT_EQ(old.max_amplification(), 10.0);
  EXPECT_EQ(old.entity_amplification(), 10U);
#pragma GCC diagnostic pop
  EXPECT_EQ(parse(path, old, flags::dont_validate), ten);
}

// A schema of exactly the bound loads; one byte more does not.
TEST_F(limits, fetch_size) {
  for (const char* v : {"http_proxy", "HTTP_PROXY", "all_proxy", "ALL_PROXY"})
    unsetenv(v);
  std::ifstream in(e2e + "/hello.xsd", std::ios::binary);
  std::string schema((std::istreambuf_iterator<char>(in)),
                     std::istreambuf_iterator<char>());
  ASSERT_FALSE(schema.empty());
  loopback::server server(loopback::mode::serve, schema);
  ASSERT_TRUE(server.listening());
  std::string url = server.url() + "hello.xsd";

  std::string path = folder_.file("fetched-schema.xml");
  {
    std::ofstream out(path);
    out << "<hello xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
        << "xsi:noNamespaceSchemaLocation=\"" << url
        << "\"><greeting>Hi</greeting><name>Ann</name></hello>\n";
  }

  properties p;
  p.max_fetch_size(schema.size());
  EXPECT_EQ(parse(path, p), "");

  p.max_fetch_size(schema.size() - 1);
  std::string d = parse(path, p);
  EXPECT_TRUE(ends_with(d, " error: cannot load '" + url + "': larger than " +
                               std::to_string(schema.size() - 1) + " bytes"))
      << d;
}

std::size_t file_size(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  return static_cast<std::size_t>(in.tellg());
}

// What the document and its schema weigh is what expansion is measured
// against: both are read through counting sources.
TEST(expansion_input, counts_the_document_and_its_schema) {
  zemro::cxx::xml::auto_initializer platform(true, true);
  properties p;
  zemro::cxx::parser::xerces::sax_reader<char> reader(0, p);
  zemro::cxx::parser::error_handler<char> errors;
  zemro::cxx::xml::sax::bits::error_handler_proxy<char> proxy(errors);
  reader.sax().setErrorHandler(&proxy);
  zemro::cxx::parser::xerces::entity_resolver resolver(
      reader.sax(), proxy, false, p.network_bounds(), &reader.budget());

  zemro::cxx::xml::string id(e2e + "/valid.xml");
  reader.parse(id.c_str());
  EXPECT_NO_THROW(errors.throw_if_failed());
  EXPECT_EQ(reader.budget().input(),
            file_size(e2e + "/valid.xml") + file_size(e2e + "/hello.xsd"));
  reader.sax().setErrorHandler(nullptr);
}

} // namespace
