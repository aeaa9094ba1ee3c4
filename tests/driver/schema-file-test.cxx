// Schema files that cannot be opened or read. The reader alone only warns
// about such a schema and goes on without it, so that the document failed
// with "no declaration found" or, for a location in the properties,
// quietly validated against the schema the document names. The parse now
// ends at the element that needs the schema, naming the location as
// written and the file it resolves to.

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include <cxx/parser/exceptions.hxx>
#include <cxx/parser/parser.hxx>
#include <cxx/parser/parsing.hxx>
#include <cxx/parser/xerces/document.hxx>
#include <cxx/parser/xerces/properties.hxx>

#include "scratch-folder.hxx"

using zemro::cxx::parser::parsing;
using zemro::cxx::parser::ro_string;
using properties = zemro::cxx::parser::xerces::properties<char>;

namespace {

const std::string dir = ZEMRO_DRIVER_FIXTURES;
const std::string e2e = ZEMRO_E2E_FIXTURES;
const std::string hello_ns = "urn:example:hello";

// A root parser that takes everything and keeps nothing.
class sink : public zemro::cxx::parser::parser<void, char> {
public:
  void _start_element(const ro_string<char>&, const ro_string<char>&) override {
  }
  void _end_element(const ro_string<char>&, const ro_string<char>&) override {}
  void _attribute(const ro_string<char>&, const ro_string<char>&,
                  const ro_string<char>&) override {}
  void _characters(const ro_string<char>&) override {}
};

// What parsing the document, whose root is hello in namespace ns, prints
// as its failure; "parsed" when it does not fail.
std::string failure(const std::string& document, const std::string& ns,
                    const properties& p) {
  sink root;
  zemro::cxx::parser::xerces::document<void, char> doc(root, ns, "hello");
  try {
    doc.parse(document.c_str(), 0, p);
  } catch (const parsing<char>& e) {
    std::ostringstream os;
    os << e;
    return os.str();
  }
  return "parsed";
}

properties no_namespace(const std::string& location) {
  properties p;
  p.no_namespace_schema_location(location);
  return p;
}

properties in_namespace(const std::string& location) {
  properties p;
  p.schema_location(hello_ns, location);
  return p;
}

std::string not_opened(const std::string& at, const std::string& location,
                       const std::string& file) {
  return at + " error: schema location '" + location + "' resolves to '" +
         file + "', which cannot be opened";
}

struct schema_file_case {
  const char* name;
  std::string document;
  std::string ns;
  properties p;
  std::string printed;
};

TEST(schema_file, that_cannot_be_used_is_named) {
  // Nothing serves this address (port 9 of the loopback interface); only
  // its mapping is read.
  const std::string remote = "http://127.0.0.1:9/ns.xsd";
  properties mapped_to_folder = in_namespace(remote);
  mapped_to_folder.map_schema_location(remote, dir);

  const schema_file_case cases[] = {
      // A relative location in the properties resolves against the
      // document, not against the current folder.
      {"no_namespace_schema_location, relative", dir + "/bare.xml", "",
       no_namespace("no-such.xsd"),
       not_opened(dir + "/bare.xml:2:8", "no-such.xsd", dir + "/no-such.xsd")},
      {"no_namespace_schema_location, absolute", dir + "/bare.xml", "",
       no_namespace(dir + "/no-such/order.xsd"),
       not_opened(dir + "/bare.xml:2:8", dir + "/no-such/order.xsd",
                  dir + "/no-such/order.xsd")},
      {"schema_location, relative", dir + "/ns-bare.xml", hello_ns,
       in_namespace("schemas/order.xsd"),
       not_opened(dir + "/ns-bare.xml:2:34", "schemas/order.xsd",
                  dir + "/schemas/order.xsd")},
      {"schema_location, absolute", dir + "/ns-bare.xml", hello_ns,
       in_namespace(dir + "/no-such.xsd"),
       not_opened(dir + "/ns-bare.xml:2:34", dir + "/no-such.xsd",
                  dir + "/no-such.xsd")},
      // The document names a schema that is there; the one the properties
      // give in its place is not, and the document's is not used instead.
      {"property over the document's own", dir + "/defaults.xml", "",
       no_namespace("no-such.xsd"),
       not_opened(dir + "/defaults.xml:2:107", "no-such.xsd",
                  dir + "/no-such.xsd")},
      {"a folder as the file", dir + "/bare.xml", "", no_namespace(dir),
       dir + "/bare.xml:2:8 error: schema location '" + dir +
           "' resolves to '" + dir + "', which cannot be read"},
      {"mapped to a folder", dir + "/ns-bare.xml", hello_ns, mapped_to_folder,
       dir + "/ns-bare.xml:2:34 error: schema location '" + remote +
           "' is mapped to '" + dir + "', which cannot be read"},
      {"xsi:noNamespaceSchemaLocation", e2e + "/no-schema.xml", "",
       properties(),
       not_opened(e2e + "/no-schema.xml:2:106", "nowhere.xsd",
                  e2e + "/nowhere.xsd")},
      {"xsi:schemaLocation", dir + "/ns-named-missing.xml", hello_ns,
       properties(),
       not_opened(dir + "/ns-named-missing.xml:3:147", "schemas/missing.xsd",
                  dir + "/schemas/missing.xsd")},
  };
  for (const schema_file_case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(failure(c.document, c.ns, c.p), c.printed);
  }
}

TEST(schema_file, readable_ones_still_validate) {
  // The same documents and spellings with the files there.
  EXPECT_EQ(failure(dir + "/bare.xml", "", no_namespace("defaults.xsd")),
            "parsed");
  EXPECT_EQ(
      failure(dir + "/ns-bare.xml", hello_ns, in_namespace(dir + "/ns.xsd")),
      "parsed");
  EXPECT_EQ(failure(dir + "/defaults.xml", "", properties()), "parsed");
}

// A file without read permission, in a folder of the test's own.
class unreadable : public ::testing::Test {
protected:
  void SetUp() override {
    std::ifstream xsd(dir + "/defaults.xsd", std::ios::binary);
    std::ostringstream text;
    text << xsd.rdbuf();
    file_ = folder_.write("defaults.xsd", text.str());
    ASSERT_EQ(chmod(file_.c_str(), 0), 0);
  }

  test_support::scratch_folder folder_{"schema-file"};
  std::string file_;
};

TEST_F(unreadable, file_is_named) {
  if (access(file_.c_str(), R_OK) == 0)
    GTEST_SKIP() << "this user reads files without read permission";
  EXPECT_EQ(failure(dir + "/bare.xml", "", no_namespace(file_)),
            not_opened(dir + "/bare.xml:2:8", file_, file_));
}

} // namespace
