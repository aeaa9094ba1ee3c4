// Threads that each parse with their own objects and the default flags, so
// that every parse starts and stops the XML platform itself. Run under
// ThreadSanitizer by scripts/check-threads.

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <cxx/parser/non-validating/string.hxx>

#include "hello-skeleton.hxx"
#include "xml-schema.hxx"

namespace {

const std::string valid = std::string(ZEMRO_E2E_FIXTURES) + "/valid.xml";

// Counts the names instead of printing them.
class name_counter : public hello_type<void, std::string, std::string> {
public:
  void name(const std::string& n) override {
    if (n == "Ann" || n == "Bo")
      ++names_;
  }

  int names_ = 0;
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

} // namespace
