// The SAX parse driver, observed from the outside: what reaches the root
// parser for real documents under each flag and property, when post() runs,
// what leaves parse, and when the XML platform is started and stopped.

#include <dlfcn.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "loopback-server.hxx"
#include "quiet-regex.hxx"
#include "recording-root.hxx"
#include "scratch-folder.hxx"

#include <gtest/gtest.h>

#include <xercesc/framework/MemoryManager.hpp>
#include <xercesc/framework/XMLGrammarPool.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XercesVersion.hpp>

#include <cxx/parser/exceptions.hxx>
#include <cxx/parser/expected-element.hxx>
#include <cxx/parser/parser.hxx>
#include <cxx/parser/parsing.hxx>
#include <cxx/parser/xerces/budget-memory-manager.hxx>
#include <cxx/parser/xerces/document.hxx>
#include <cxx/parser/xerces/flags.hxx>
#include <cxx/parser/xerces/handler-guards.hxx>
#include <cxx/parser/xerces/properties.hxx>
#include <cxx/parser/xerces/reader-factory.hxx>
#include <cxx/xml/auto-initializer.hxx>

using zemro::cxx::parser::expected_element;
using zemro::cxx::parser::parsing;
using zemro::cxx::parser::ro_string;
using zemro::cxx::parser::xerces::flags;
using properties = zemro::cxx::parser::xerces::properties<char>;

namespace {

const std::string dir = ZEMRO_DRIVER_FIXTURES;
const std::string e2e = ZEMRO_E2E_FIXTURES;

// Everything observed during a test, in order: the root parser's calls and
// the platform and reader calls caught below.
std::vector<std::string> journal;

} // namespace

// ---------------------------------------------------------------------------
// The platform's start and stop are caught on their way to the XML library,
// noted in the journal and passed on, and the documents of these tests make
// their readers through a factory that notes each one, so that the order of
// the driver's steps can be seen without changing it.

static_assert(XERCES_VERSION_MAJOR == 3 && XERCES_VERSION_MINOR == 2,
              "the names looked up below are those of Xerces-C 3.2");

namespace {

template <typename F>
F next_definition(const char* symbol) {
  void* f = dlsym(RTLD_NEXT, symbol);
  if (f == nullptr)
    std::abort();
  return reinterpret_cast<F>(f);
}

} // namespace

XERCES_CPP_NAMESPACE_BEGIN

void XMLPlatformUtils::Initialize(const char* const locale,
                                  const char* const nls_home,
                                  PanicHandler* const panic,
                                  MemoryManager* const memory) {
  using F = void (*)(const char*, const char*, PanicHandler*, MemoryManager*);
  static F real = next_definition<F>(
      "_ZN11xercesc_3_216XMLPlatformUtils10InitializeEPKcS2_PNS_"
      "12PanicHandlerEPNS_13MemoryManagerE");
  journal.push_back("initialize");
  real(locale, nls_home, panic, memory);
}

void XMLPlatformUtils::Terminate() {
  using F = void (*)();
  static F real =
      next_definition<F>("_ZN11xercesc_3_216XMLPlatformUtils9TerminateEv");
  real();
  journal.push_back("terminate");
}

XERCES_CPP_NAMESPACE_END

namespace {

class journaling_factory : public zemro::cxx::parser::xerces::reader_factory {
public:
  xercesc::SAX2XMLReader* create(xercesc::MemoryManager* memory,
                                 xercesc::XMLGrammarPool* pool) const override {
    // The parse's own memory manager charges the expansion budget and takes
    // the memory from the library's default one.
    bool budgeted =
        dynamic_cast<zemro::cxx::parser::xerces::budget_memory_manager*>(
            memory) != nullptr;
    journal.push_back(std::string("create reader") +
                      (budgeted ? "" : " (other memory manager)") +
                      (pool == nullptr ? "" : " (grammar pool)"));
    return reader_factory::create(memory, pool);
  }
};

const journaling_factory journaling;

// The SAX-bound document, its readers made by the journaling factory.
class watched_document
    : public zemro::cxx::parser::xerces::document<void, char> {
public:
  watched_document(zemro::cxx::parser::parser<void, char>& root,
                   const std::string& name)
      : document<void, char>(root, name) {
    factory_ = &journaling;
  }

  watched_document(zemro::cxx::parser::parser<void, char>& root,
                   const std::string& ns, const std::string& name)
      : document<void, char>(root, ns, name) {
    factory_ = &journaling;
  }
};

} // namespace

namespace {

// The root parser of these tests: every call and event it receives goes to
// the journal. Text that is only white space is left out; adjacent pieces
// of text are joined.
class recorder : public test_support::recording_root {
public:
  recorder()
      : recording_root(journal,
                       test_support::text_pieces::joined_without_blanks,
                       test_support::root_calls{true, false}) {}
};

std::string printed(const zemro::cxx::parser::exception<char>& e) {
  std::ostringstream os;
  os << e;
  return os.str();
}

class document : public ::testing::Test {
protected:
  void SetUp() override { journal.clear(); }

  // Parses with a document expecting hello in no namespace.
  void parse(const std::string& file, flags f, const properties& p = {}) {
    watched_document doc(root_, "hello");
    doc.parse(file.c_str(), f, p);
  }

  recorder root_;
};

// The journal without the platform and reader entries: what the root
// parser received.
std::vector<std::string> content() {
  std::vector<std::string> r;
  for (const std::string& e : journal)
    if (e != "initialize" && e != "terminate" &&
        e.compare(0, 13, "create reader") != 0)
      r.push_back(e);
  return r;
}

// ---------------------------------------------------------------------------
// Features, through what the reader does with real documents.

TEST_F(document, validating_reader_supplies_schema_defaults) {
  // A schema default for an empty greeting appears only when the reader
  // validates against the schema that the document names.
  parse(dir + "/defaults.xml", 0);
  EXPECT_EQ(content(),
            (std::vector<std::string>{
                "pre", "_pre_impl",
                "attr http://www.w3.org/2000/xmlns/#xsi="
                "http://www.w3.org/2001/XMLSchema-instance",
                "attr http://www.w3.org/2001/XMLSchema-instance#"
                "noNamespaceSchemaLocation=defaults.xsd",
                "start greeting", "chars Hello", "end greeting", "start name",
                "chars Ann", "end name", "_post_impl", "post"}));
}

TEST_F(document, dont_validate_reads_no_schema) {
  parse(dir + "/defaults.xml", flags::dont_validate);
  EXPECT_EQ(content(), (std::vector<std::string>{
                           "pre", "_pre_impl",
                           "attr http://www.w3.org/2000/xmlns/#xsi="
                           "http://www.w3.org/2001/XMLSchema-instance",
                           "attr http://www.w3.org/2001/XMLSchema-instance#"
                           "noNamespaceSchemaLocation=defaults.xsd",
                           "start greeting", "end greeting", "start name",
                           "chars Ann", "end name", "_post_impl", "post"}));
}

TEST_F(document, namespaces_resolved_and_declarations_reported) {
  // Names arrive as namespace and local name; namespace declarations
  // arrive as attributes.
  recorder root;
  watched_document doc(root, "urn:example:hello", "hello");
  doc.parse((dir + "/prefixes.xml").c_str(), flags::dont_validate,
            properties());
  EXPECT_EQ(journal,
            (std::vector<std::string>{
                "initialize", "create reader", "pre", "_pre_impl",
                "attr http://www.w3.org/2000/xmlns/#h=urn:example:hello",
                "attr http://www.w3.org/2000/xmlns/#x=urn:example:extra",
                "attr urn:example:extra#id=7", "start urn:example:hello#name",
                "chars Ann", "end urn:example:hello#name", "_post_impl",
                "terminate", "post"}));
}

TEST_F(document, first_validation_error_ends_the_parse) {
  // Validation errors are fatal: of two violations only the first is
  // reported, and nothing after it reaches the root parser.
  try {
    parse(dir + "/two-errors.xml", 0);
    FAIL() << "no exception";
  } catch (const parsing<char>& e) {
    EXPECT_EQ(printed(e), dir + "/two-errors.xml:2:134 error: no declaration "
                                "found for element 'farewell'");
  }
  std::vector<std::string> c = content();
  ASSERT_FALSE(c.empty());
  EXPECT_EQ(c.back(), "end name");
  EXPECT_EQ(std::count(c.begin(), c.end(), "start name"), 1);
}

TEST_F(document, invalid_document_passes_with_dont_validate) {
  parse(dir + "/two-errors.xml", flags::dont_validate);
  std::vector<std::string> c = content();
  EXPECT_EQ(std::count(c.begin(), c.end(), "start farewell"), 2);
  EXPECT_EQ(std::count(c.begin(), c.end(), "post"), 1);
}

TEST_F(document, dont_validate_leaves_named_schemas_unread) {
  // With schema support on, even a non-validating reader would load the
  // schema the document names and report that it is broken.
  EXPECT_THROW(parse(e2e + "/broken-schema.xml", 0), parsing<char>);
  journal.clear();
  parse(e2e + "/broken-schema.xml", flags::dont_validate);
  EXPECT_EQ(content().back(), "post");
}

TEST_F(document, no_full_schema_checking) {
  // The schema breaks unique particle attribution, which only the full
  // check finds; without it the document is valid.
  parse(dir + "/upa.xml", 0);
  EXPECT_EQ(content().back(), "post");

  // The same reader configuration with the full check on does find it, so
  // the document above does tell the two apart.
  zemro::cxx::xml::auto_initializer platform(true, true);
  xercesc::DefaultHandler quiet;
  std::unique_ptr<xercesc::SAX2XMLReader> sax(
      xercesc::XMLReaderFactory::createXMLReader());
  sax->setFeature(xercesc::XMLUni::fgSAX2CoreNameSpaces, true);
  sax->setFeature(xercesc::XMLUni::fgSAX2CoreValidation, true);
  sax->setFeature(xercesc::XMLUni::fgXercesSchema, true);
  sax->setFeature(xercesc::XMLUni::fgXercesSchemaFullChecking, true);
  sax->setErrorHandler(&quiet);
  sax->setContentHandler(&quiet);
  std::string file = dir + "/upa.xml";
  sax->parse(file.c_str());
  EXPECT_GT(sax->getErrorCount(), 0u);
  sax.reset();
}

TEST_F(document, flags_other_bits_ignored) {
  // Every bit except the two named ones: still validating, still starting
  // and stopping the platform itself.
  EXPECT_THROW(parse(dir + "/two-errors.xml", ~3UL), parsing<char>);
  EXPECT_EQ(journal.front(), "initialize");
  EXPECT_EQ(journal.back(), "terminate");
}

// ---------------------------------------------------------------------------
// Properties: external schema locations.

TEST_F(document, no_namespace_schema_location_from_properties) {
  // The document names no schema: validation fails without the property.
  EXPECT_THROW(parse(dir + "/bare.xml", 0), parsing<char>);

  journal.clear();
  properties p;
  p.no_namespace_schema_location(dir + "/defaults.xsd");
  parse(dir + "/bare.xml", 0, p);
  EXPECT_EQ(content(), (std::vector<std::string>{
                           "pre", "_pre_impl", "start greeting", "chars Hello",
                           "end greeting", "start name", "chars Ann",
                           "end name", "_post_impl", "post"}));
}

TEST_F(document, no_namespace_schema_location_relative_to_document) {
  properties p;
  p.no_namespace_schema_location("defaults.xsd");
  parse(dir + "/bare.xml", 0, p);
  EXPECT_EQ(content().back(), "post");
}

TEST_F(document, empty_schema_location_changes_nothing) {
  // An empty string counts as absent: the document's own location is used.
  properties p;
  p.no_namespace_schema_location("");
  parse(dir + "/defaults.xml", 0, p);
  std::vector<std::string> c = content();
  EXPECT_EQ(std::count(c.begin(), c.end(), "chars Hello"), 1);
  EXPECT_EQ(c.back(), "post");
}

class namespaced : public document {
protected:
  void parse_ns(const properties& p) {
    watched_document doc(root_, "urn:example:hello", "hello");
    doc.parse((dir + "/ns-bare.xml").c_str(), 0, p);
  }

  void parse_wrapped(const properties& p) {
    watched_document doc(root_, "urn:example:wrap", "wrap");
    doc.parse((dir + "/remote-import.xml").c_str(), 0, p);
  }

  // The parse's diagnostics, or "no exception".
  template <typename F>
  std::string failure_of(F parse) {
    try {
      parse();
    } catch (const parsing<char>& e) {
      return printed(e);
    }
    return "no exception";
  }
};

TEST_F(namespaced, schema_location_from_properties) {
  EXPECT_THROW(parse_ns(properties()), parsing<char>);

  journal.clear();
  properties p;
  p.schema_location("urn:example:hello", dir + "/ns.xsd");
  parse_ns(p);
  EXPECT_EQ(
      content(),
      (std::vector<std::string>{
          "pre", "_pre_impl",
          // The reader gives the default namespace declaration
          // no namespace of its own.
          "attr xmlns=urn:example:hello", "start urn:example:hello#greeting",
          "chars Hello", "end urn:example:hello#greeting",
          "start urn:example:hello#name", "chars Ann",
          "end urn:example:hello#name", "_post_impl", "post"}));
}

TEST_F(namespaced, schema_location_pairs_accumulate) {
  // A pair for another namespace first; the reader reads both.
  properties p;
  p.schema_location("urn:example:other", dir + "/other.xsd");
  p.schema_location("urn:example:hello", dir + "/ns.xsd");
  parse_ns(p);
  EXPECT_EQ(content().back(), "post");

  // The first pair does reach the reader: a schema of the wrong target
  // namespace there is reported.
  properties wrong;
  wrong.schema_location("urn:example:other", dir + "/defaults.xsd");
  wrong.schema_location("urn:example:hello", dir + "/ns.xsd");
  try {
    parse_ns(wrong);
    FAIL() << "no exception";
  } catch (const parsing<char>& e) {
    EXPECT_NE(printed(e).find("urn:example:other"), std::string::npos)
        << printed(e);
  }
}

TEST_F(namespaced, both_locations) {
  properties p;
  p.no_namespace_schema_location(dir + "/defaults.xsd");
  p.schema_location("urn:example:hello", dir + "/ns.xsd");
  parse_ns(p);
  EXPECT_EQ(content().back(), "post");
}

// A schema location mapped to a local file is read from it, whether the
// properties name it or a schema imports it; nothing serves the address
// (port 9 of the loopback interface), so without the map the parse fails.
TEST_F(namespaced, mapped_schema_location_read_from_its_file) {
  const std::string remote = "http://127.0.0.1:9/ns.xsd";
  properties named;
  named.schema_location("urn:example:hello", remote);
  EXPECT_THROW(parse_ns(named), parsing<char>);

  journal.clear();
  named.map_schema_location(remote, dir + "/ns.xsd");
  parse_ns(named);
  EXPECT_EQ(content().back(), "post");
  // The greeting's default comes from the mapped schema.
  std::vector<std::string> c = content();
  EXPECT_EQ(std::count(c.begin(), c.end(), "chars Hello"), 1);

  auto parse_wrap = [&](const properties& p) {
    watched_document doc(root_, "urn:example:wrap", "wrap");
    doc.parse((dir + "/remote-import.xml").c_str(), 0, p);
  };
  properties imported;
  imported.schema_location("urn:example:wrap", dir + "/remote-import.xsd");
  try {
    parse_wrap(imported);
    FAIL() << "no exception";
  } catch (const parsing<char>& e) {
    EXPECT_NE(printed(e).find("http://127.0.0.1:9/ns.xsd"), std::string::npos)
        << printed(e);
  }
  // A mapping to a file that is not there ends the parse, naming both.
  properties missing = imported;
  missing.map_schema_location(remote, dir + "/no-such.xsd");
  try {
    parse_wrap(missing);
    FAIL() << "no exception";
  } catch (const parsing<char>& e) {
    EXPECT_NE(printed(e).find("remote-import.xsd:8:"), std::string::npos)
        << printed(e);
    EXPECT_NE(printed(e).find("schema location 'http://127.0.0.1:9/ns.xsd' is "
                              "mapped to '" +
                              dir + "/no-such.xsd', which cannot be opened"),
              std::string::npos)
        << printed(e);
  }

  journal.clear();
  imported.map_schema_location(remote, dir + "/ns.xsd");
  parse_wrap(imported);
  c = content();
  EXPECT_EQ(c.back(), "post");
  EXPECT_EQ(std::count(c.begin(), c.end(), "chars Hello"), 1);
}

// The catalog that maps the loopback address's schemas to this folder
// serves the schema the properties name, the one the document names and
// the one a schema imports, as the generator reads them through it;
// nothing serves the address, so without the catalog these parses fail (as
// above).
TEST_F(namespaced, catalog_maps_schema_locations) {
  properties named;
  named.schema_location("urn:example:hello", "http://127.0.0.1:9/ns.xsd");
  named.catalog(dir + "/catalog.xml");
  parse_ns(named);
  std::vector<std::string> c = content();
  EXPECT_EQ(c.back(), "post");
  // The greeting's default comes from the mapped schema.
  EXPECT_EQ(std::count(c.begin(), c.end(), "chars Hello"), 1);

  journal.clear();
  properties p;
  p.catalog(dir + "/catalog.xml");
  watched_document doc(root_, "urn:example:hello", "hello");
  doc.parse((dir + "/ns-remote.xml").c_str(), 0, p);
  c = content();
  EXPECT_EQ(c.back(), "post");
  EXPECT_EQ(std::count(c.begin(), c.end(), "chars Hello"), 1);

  journal.clear();
  properties imported;
  imported.schema_location("urn:example:wrap", dir + "/remote-import.xsd");
  imported.catalog(dir + "/catalog.xml");
  parse_wrapped(imported);
  c = content();
  EXPECT_EQ(c.back(), "post");
  EXPECT_EQ(std::count(c.begin(), c.end(), "chars Hello"), 1);
}

// map_schema_location wins over the catalogs; a file that only a catalog
// maps a location to must be there as well.
TEST_F(namespaced, catalog_after_the_map) {
  const std::string remote = "http://127.0.0.1:9/ns.xsd";
  properties p;
  p.schema_location("urn:example:wrap", dir + "/remote-import.xsd");
  p.catalog(dir + "/catalog.xml");
  p.map_schema_location(remote, dir + "/no-such.xsd");
  std::string report = failure_of([&] { parse_wrapped(p); });
  EXPECT_NE(report.find("schema location '" + remote + "' is mapped to '" +
                        dir + "/no-such.xsd', which cannot be opened"),
            std::string::npos)
      << report;

  properties gone;
  gone.schema_location("urn:example:hello", "http://127.0.0.1:9/gone.xsd");
  gone.catalog(dir + "/catalog.xml");
  report = failure_of([&] { parse_ns(gone); });
  EXPECT_NE(report.find("schema location 'http://127.0.0.1:9/gone.xsd' is "
                        "mapped by a catalog to '" +
                        dir + "/gone.xsd', which cannot be opened"),
            std::string::npos)
      << report;
}

// The catalog that zemro-skel's location tests take as --catalog validates
// a document of c.xsd, whose import of b.xsd names only its network
// location: the parse succeeds only with b.xsd read through the catalog,
// and touches no network.
TEST_F(namespaced, generator_catalog_serves_the_program) {
  const std::string locations = ZEMRO_SKEL_LOCATIONS;
  properties p;
  p.schema_location("urn:example:c", locations + "/c.xsd");
  p.catalog(locations + "/catalog.xml");
  watched_document doc(root_, "urn:example:c", "c");
  doc.parse((dir + "/signed.xml").c_str(), 0, p);
  std::vector<std::string> c = content();
  EXPECT_EQ(c.back(), "post");
  EXPECT_NE(std::find(c.begin(), c.end(), "start urn:example:b#signature"),
            c.end());
}

// A location that a catalog maps to another URL is fetched from there.
TEST_F(namespaced, catalog_maps_to_a_url) {
  std::ifstream in(dir + "/ns.xsd");
  std::ostringstream schema;
  schema << in.rdbuf();
  loopback::server server(loopback::mode::serve, schema.str());
  ASSERT_TRUE(server.listening());
  test_support::scratch_folder folder("driver");
  std::string catalog = folder.file("mirror-catalog.xml");
  std::ofstream(catalog)
      << "<catalog xmlns='urn:oasis:names:tc:entity:xmlns:xml:catalog'>"
      << "<uri name='http://127.0.0.1:9/ns.xsd' uri='" << server.url()
      << "mirror/ns.xsd'/></catalog>\n";

  properties p;
  p.schema_location("urn:example:hello", "http://127.0.0.1:9/ns.xsd");
  p.catalog(catalog);
  parse_ns(p);
  std::vector<std::string> c = content();
  EXPECT_EQ(c.back(), "post");
  EXPECT_EQ(std::count(c.begin(), c.end(), "chars Hello"), 1);
  server.stop();
  ASSERT_EQ(server.connections(), 1U);
  EXPECT_EQ(server.received()[0].compare(0, 20, "GET /mirror/ns.xsd H"), 0)
      << server.received()[0];
}

// A catalog that cannot be read ends the parse before it starts, with one
// diagnostic naming the file.
TEST_F(namespaced, unreadable_catalog_named) {
  const std::pair<const char*, const char*> rows[] = {
      {"/no-such-catalog.xml", ":0:0 error: cannot open the catalog"},
      {"/ns.xsd", ":\\d+:\\d+ error: not an XML catalog: the root element is "
                  "'schema' in namespace [^\n]+"},
  };
  for (const auto& r : rows) {
    journal.clear();
    properties p;
    p.schema_location("urn:example:hello", dir + "/ns.xsd");
    p.catalog(dir + "/catalog.xml");
    p.catalog(dir + r.first);
    std::string report = failure_of([&] { parse_ns(p); });
    std::string file = dir + r.first;
    ASSERT_EQ(report.compare(0, file.size(), file), 0) << report;
    EXPECT_TRUE(
        std::regex_match(report.substr(file.size()), std::regex(r.second)))
        << report;
    EXPECT_EQ(content(), std::vector<std::string>{}) << r.first;
  }
}

// ---------------------------------------------------------------------------
// post(), exceptions and the platform, in order.

TEST_F(document, success_calls_post_once_after_the_platform_stops) {
  parse(e2e + "/valid.xml", 0);
  EXPECT_EQ(journal,
            (std::vector<std::string>{
                "initialize", "create reader", "pre", "_pre_impl",
                "attr http://www.w3.org/2000/xmlns/#xsi="
                "http://www.w3.org/2001/XMLSchema-instance",
                "attr http://www.w3.org/2001/XMLSchema-instance#"
                "noNamespaceSchemaLocation=hello.xsd",
                "start greeting", "chars Hi", "end greeting", "start name",
                "chars Ann", "end name", "start name", "chars Bo", "end name",
                "_post_impl", "terminate", "post"}));
}

struct failing_case {
  const char* name;
  std::string file;
  unsigned long f;
  bool expect_parsing; // otherwise expected_element
  const char* printed_pattern;
};

TEST_F(document, failure_never_calls_post) {
  const failing_case cases[] = {
      {"not well-formed", e2e + "/not-well-formed.xml", 0, true,
       "not-well-formed\\.xml:2:\\d+ error: "},
      {"truncated", e2e + "/truncated.xml", flags::dont_validate, true,
       "truncated\\.xml:2:\\d+ error: "},
      {"missing file", e2e + "/does-not-exist.xml", 0, true, "^:0:0 error: "},
      {"schema violation", e2e + "/invalid.xml", 0, true,
       "invalid\\.xml:2:\\d+ error: .*'farewell'$"},
      {"schema not found", e2e + "/no-schema.xml", 0, true,
       "no-schema\\.xml:2:\\d+ error: "},
      {"wrong root", e2e + "/wrong-root.xml", 0, false,
       "^expected element 'hello' instead of 'greeting'$"},
      {"root in a namespace", e2e + "/ns-root.xml", 0, false,
       "^expected element 'hello' instead of 'urn:example:hello#hello'$"},
      // A schema error is collected first, then the root is wrong: the
      // root's exception leaves parse and the collected error is dropped.
      {"wrong root after a collected error", e2e + "/error-then-root.xml", 0,
       false, "^expected element 'hello' instead of 'greeting'$"},
  };
  for (const failing_case& c : cases) {
    SCOPED_TRACE(c.name);
    journal.clear();
    recorder root;
    watched_document doc(root, "hello");
    std::string text;
    bool got_parsing = false;
    bool got_expected = false;
    try {
      doc.parse(c.file.c_str(), c.f, properties());
    } catch (const parsing<char>& e) {
      got_parsing = true;
      text = printed(e);
    } catch (const expected_element<char>& e) {
      got_expected = true;
      text = printed(e);
    }
    EXPECT_EQ(got_parsing, c.expect_parsing);
    EXPECT_EQ(got_expected, !c.expect_parsing);
    EXPECT_TRUE(std::regex_search(text, std::regex(c.printed_pattern))) << text;
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "post"), 0);
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.front(), "initialize");
    EXPECT_EQ(journal.back(), "terminate");
  }
}

// An exception of the root parser's own leaves parse as it is, after the
// platform has been stopped.
struct stop {};

class throwing_recorder : public recorder {
public:
  void _start_element(const ro_string<char>& ns,
                      const ro_string<char>& n) override {
    recorder::_start_element(ns, n);
    if (n == "name")
      throw stop();
  }
};

TEST_F(document, root_parser_exception_passes_through) {
  throwing_recorder root;
  watched_document doc(root, "hello");
  EXPECT_THROW(doc.parse((e2e + "/valid.xml").c_str(), 0, properties()), stop);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "post"), 0);
  EXPECT_EQ(journal.back(), "terminate");
  EXPECT_EQ(journal[journal.size() - 2], "start name");
}

// ---------------------------------------------------------------------------
// dont_initialize: the caller holds the platform.

TEST_F(document, dont_initialize_leaves_the_platform_to_the_caller) {
  {
    zemro::cxx::xml::auto_initializer platform(true, true);
    parse(e2e + "/valid.xml", flags::dont_initialize);
    parse(e2e + "/valid.xml", flags::dont_initialize | flags::dont_validate);
    EXPECT_THROW(parse(e2e + "/invalid.xml", flags::dont_initialize),
                 parsing<char>);
    // The platform is still up for the caller's own use.
    EXPECT_NE(xercesc::XMLPlatformUtils::fgMemoryManager, nullptr);
  }
  std::vector<std::string> platform;
  for (const std::string& e : journal)
    if (e == "initialize" || e == "terminate" ||
        e.compare(0, 13, "create reader") == 0 || e == "post")
      platform.push_back(e);
  EXPECT_EQ(platform, (std::vector<std::string>{"initialize", "create reader",
                                                "post", "create reader", "post",
                                                "create reader", "terminate"}));
}

TEST_F(document, without_dont_initialize_each_parse_brackets_the_platform) {
  {
    zemro::cxx::xml::auto_initializer platform(true, true);
    parse(e2e + "/valid.xml", 0);
  }
  std::vector<std::string> platform;
  for (const std::string& e : journal)
    if (e == "initialize" || e == "terminate" || e == "post")
      platform.push_back(e);
  EXPECT_EQ(platform,
            (std::vector<std::string>{"initialize", "initialize", "terminate",
                                      "post", "terminate"}));
}

// ---------------------------------------------------------------------------
// Entity expansion limit.

TEST_F(document, entity_expansion_bomb_stops_with_parsing) {
  for (unsigned long f :
       {0UL, static_cast<unsigned long>(flags::dont_validate)}) {
    SCOPED_TRACE(f);
    journal.clear();
    try {
      parse(e2e + "/bomb.xml", f);
      FAIL() << "no exception";
    } catch (const parsing<char>& e) {
      EXPECT_TRUE(std::regex_search(
          printed(e), std::regex("^[^\\n]*/bomb\\.xml:18:\\d+ error: "
                                 "[^\\n]*entity expansions[^\\n]*$")))
          << printed(e);
    }
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "post"), 0);
  }
}

TEST_F(document, ordinary_entity_use_passes) {
  parse(e2e + "/entities.xml", 0);
  std::vector<std::string> c = content();
  EXPECT_EQ(std::count(c.begin(), c.end(), "chars " + std::string(10000, 'x')),
            1);
  EXPECT_EQ(c.back(), "post");
}

// ---------------------------------------------------------------------------
// The handler guards, on a reader of the test's own.

class guards : public ::testing::Test {
protected:
  zemro::cxx::xml::auto_initializer platform_{true, true};
  std::unique_ptr<xercesc::SAX2XMLReader> sax_{
      xercesc::XMLReaderFactory::createXMLReader()};
  xercesc::DefaultHandler before_;
  xercesc::DefaultHandler during_;
};

TEST_F(guards, restore_the_previous_handlers) {
  using namespace zemro::cxx::parser::xerces::Bits;
  for (xercesc::DefaultHandler* previous :
       {&before_, static_cast<xercesc::DefaultHandler*>(nullptr)}) {
    sax_->setErrorHandler(previous);
    sax_->setContentHandler(previous);
    {
      ErrorHandlingController e(*sax_, during_);
      ContentHandlingController c(*sax_, during_);
      EXPECT_EQ(sax_->getErrorHandler(), &during_);
      EXPECT_EQ(sax_->getContentHandler(), &during_);
    }
    EXPECT_EQ(sax_->getErrorHandler(), previous);
    EXPECT_EQ(sax_->getContentHandler(), previous);
  }
}

TEST_F(guards, restore_on_an_exception) {
  using namespace zemro::cxx::parser::xerces::Bits;
  sax_->setErrorHandler(&before_);
  sax_->setContentHandler(&before_);
  try {
    ErrorHandlingController e(*sax_, during_);
    ContentHandlingController c(*sax_, during_);
    throw stop();
  } catch (const stop&) {
  }
  EXPECT_EQ(sax_->getErrorHandler(), &before_);
  EXPECT_EQ(sax_->getContentHandler(), &before_);
}

} // namespace
