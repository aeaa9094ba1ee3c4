// Threads that each parse with their own objects and the default flags, so
// that every parse starts and stops the XML platform itself, and threads
// that share one schema holder. Run under ThreadSanitizer by
// scripts/check-threads.

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <cxx/parser/non-validating/string.hxx>
#include <cxx/parser/parsing.hxx>
#include <cxx/parser/xerces/document.hxx>
#include <cxx/parser/xerces/reader.hxx>
#include <cxx/parser/xerces/schema-holder.hxx>

#include "hello-skeleton.hxx"
#include "xml-schema.hxx"

namespace {

const std::string e2e = ZEMRO_E2E_FIXTURES;
const std::string valid = e2e + "/valid.xml";
const std::string ns_root = e2e + "/ns-root.xml";

// Counts the names instead of printing them.
class name_counter : public hello_type<void, std::string, std::string> {
public:
  void name(const std::string& n) override {
    if (n == "Ann" || n == "Bo")
      ++names_;
    else
      ++others_;
  }

  int names_ = 0;
  int others_ = 0;
};

TEST(threads, concurrent_parses_with_default_flags) {
  constexpr int threads = 4;
  constexpr int parses = 200;
  std::atomic<int> failures{0};
  std::vector<int> names(threads, 0);

  std::vector<std::thread> pool;
  pool.reserve(threads);
  for (int t = 0; t < threads; ++t)
    pool.emplace_back([&, t] {
      zemro::cxx::parser::non_validating::string<char> string_p;
      name_counter counter;
      counter.greeting_parser(string_p);
      counter.name_parser(string_p);
      xml_schema::document<void> doc(counter, "hello");
      for (int i = 0; i < parses; ++i) {
        try {
          doc.parse(valid.c_str(), 0);
        } catch (...) {
          ++failures;
        }
      }
      names[t] = counter.names_;
    });
  for (std::thread& t : pool)
    t.join();

  EXPECT_EQ(failures.load(), 0);
  for (int t = 0; t < threads; ++t)
    EXPECT_EQ(names[t], 2 * parses) << "thread " << t;
}

TEST(threads, one_schema_holder_shared) {
  namespace xerces = zemro::cxx::parser::xerces;
  constexpr int threads = 4;
  constexpr int rounds = 100;
  const xerces::schema_holder<char> schemas({e2e + "/hello.xsd"});
  // Names no schema: only the held one validates it. The invalid one
  // fails at farewell, after one name.
  const std::string bare = "<hello><greeting>Hi</greeting><name>Ann</name>"
                           "<name>Bo</name><name>Cy</name></hello>";
  const std::string invalid = "<hello><name>Ann</name><farewell/></hello>";

  struct outcome {
    int names = 0;
    int others = 0;
    int refused = 0;
    int other_schema = 0;
    int unexpected = 0;
  };
  std::vector<outcome> outcomes(threads);
  std::vector<std::thread> pool;
  pool.reserve(threads);
  for (int t = 0; t < threads; ++t)
    pool.emplace_back([&, t] {
      zemro::cxx::parser::non_validating::string<char> string_p;
      name_counter counter;
      counter.greeting_parser(string_p);
      counter.name_parser(string_p);
      xml_schema::document<void> doc(counter, "hello");
      // Its document names a schema the holder does not hold, which each
      // parse loads for itself.
      xerces::document<void, char> ns_doc(counter, "urn:example:hello",
                                          "hello");
      xerces::reader<char> reader(schemas);
      outcome& o = outcomes[t];
      for (int i = 0; i < rounds; ++i) {
        try {
          doc.parse(valid.c_str(), reader);
          doc.parse(bare.data(), bare.size(), "bare", reader);
        } catch (...) {
          ++o.unexpected;
        }
        try {
          doc.parse(invalid.data(), invalid.size(), "invalid", reader);
          ++o.unexpected;
        } catch (const zemro::cxx::parser::parsing<char>&) {
          ++o.refused;
        }
        try {
          ns_doc.parse(ns_root.c_str(), reader);
          ++o.other_schema;
        } catch (...) {
          ++o.unexpected;
        }
      }
      o.names = counter.names_;
      o.others = counter.others_;
    });
  for (std::thread& t : pool)
    t.join();

  for (int t = 0; t < threads; ++t) {
    SCOPED_TRACE(t);
    EXPECT_EQ(outcomes[t].unexpected, 0);
    EXPECT_EQ(outcomes[t].refused, rounds);
    EXPECT_EQ(outcomes[t].other_schema, rounds);
    // Ann and Bo of each valid document, Ann and Bo of each bare one and
    // Ann of each invalid one.
    EXPECT_EQ(outcomes[t].names, 5 * rounds);
    EXPECT_EQ(outcomes[t].others, rounds);
  }
}

} // namespace
