// Runs the hello program over hostile documents. Each run must end on its
// own, within a generous time limit, with exit status 1 and a report, or 0
// where the document is valid, and in bounded memory.

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "child.hxx"
#include "hostile-inputs.hxx"
#include "quiet-regex.hxx"

#ifndef HELLO_PROGRAM
#error "HELLO_PROGRAM must name the hello executable"
#endif

namespace {

constexpr long mib = 1024L * 1024L;

// Far beyond any honest run; reaching it means the program hangs.
constexpr std::chrono::seconds time_limit(120);

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)),
                     std::istreambuf_iterator<char>());
}

// Runs the hello program on one document, standard error into err_path:
// kept out of this process, whose resident pages at fork time count in the
// child's peak RSS.
child::outcome run(const std::string& document, const std::string& err_path) {
  child::options opt;
  opt.limit = time_limit;
  opt.err_file = err_path;
  return child::run(HELLO_PROGRAM, {HELLO_PROGRAM, document}, opt);
}

// One line of "id:line:column error: message".
const std::regex report(".*:[0-9]+:[0-9]+ error: .+");

bool has_report(const std::string& err) {
  std::size_t begin = 0;
  while (begin < err.size()) {
    std::size_t end = err.find('\n', begin);
    if (end == std::string::npos)
      end = err.size();
    if (std::regex_match(err.substr(begin, end - begin), report))
      return true;
    begin = end + 1;
  }
  return false;
}

struct expectation {
  const char* name;
  int status;
  // Exact standard error of a valid document; for status 1 a text the
  // report must contain (may be empty).
  const char* text;
  long rss_bound;
};

const expectation expectations[] = {
    {"deep_nesting", 1, "deep-nesting.xml", 200 * mib},
    {"deep_nesting_valid", 0, "Hi, deep!\n", 200 * mib},
    {"huge_name", 0, nullptr, 0}, // checked apart, below
    {"many_attributes", 1, "many-attributes.xml", 200 * mib},
    {"many_namespaces", 0, "Hi, wide!\n", 200 * mib},
    {"invalid_utf8", 1, "invalid-utf8.xml", 200 * mib},
    {"utf16le", 0, "Hi, world!\n", 200 * mib},
    {"utf16be", 0, "Hi, world!\n", 200 * mib},
    {"missing_entity", 1, "does-not-exist.ent", 200 * mib},
    {"entity_bomb", 1, "entity-bomb.xml", 200 * mib},
    {"unreachable_schema", 1, "http://127.0.0.1:9/hello.xsd", 200 * mib},
};

// The string parser holds the name, the program composes its line, and
// the reader buffers its input: a few times the name, no more.
constexpr long huge_rss_bound = 600L * mib;

const expectation* find(const std::string& name) {
  for (const expectation& e : expectations)
    if (name == e.name)
      return &e;
  return nullptr;
}

} // namespace

namespace hostile {
// Names the row in test output instead of dumping its bytes.
void PrintTo(const input& i, std::ostream* os) { *os << i.name; }
} // namespace hostile

namespace {

class hostile_input : public ::testing::TestWithParam<hostile::input> {};

TEST_P(hostile_input, ends_with_a_clear_outcome_in_bounded_memory) {
  const hostile::input& in = GetParam();
  const expectation* e = find(in.name);
  ASSERT_NE(e, nullptr) << "no expectation for " << in.name;

  std::string dir = std::string(HOSTILE_WORK_DIR) + "/" + in.name;
  mkdir(HOSTILE_WORK_DIR, 0755);
  mkdir(dir.c_str(), 0755);
  std::string doc = in.write(dir, read_file(HELLO_SCHEMA));
  std::string err_path = dir + "/stderr.txt";

  child::outcome o = run(doc, err_path);
  std::string err = read_file(err_path);
  std::remove(err_path.c_str());
  if (std::string(in.name) == "huge_name")
    std::remove(doc.c_str());
  const long peak_rss = o.peak_rss_kib * 1024L; // bytes

  std::cout << "hostile " << in.name << ": exit " << o.status << ", signal "
            << o.signal << ", peak RSS " << peak_rss / mib << " MiB, "
            << o.seconds << " s" << std::endl;

  ASSERT_TRUE(o.started) << in.what << ": not started";
  ASSERT_FALSE(o.timed_out)
      << in.what << ": still running after " << time_limit.count() << " s";
  ASSERT_EQ(o.signal, 0) << in.what << ": killed by signal " << o.signal << "\n"
                         << err.substr(0, 4000);
  EXPECT_EQ(o.status, e->status) << in.what << "\n" << err.substr(0, 4000);

  if (std::string(in.name) == "huge_name") {
    const std::size_t line = 4 + hostile::huge_name_size + 2;
    EXPECT_EQ(err.size(), line);
    EXPECT_EQ(err.compare(0, 5, "Hi, x"), 0) << err.substr(0, 200);
    EXPECT_EQ(err.find_first_not_of('x', 4), line - 2);
    EXPECT_EQ(err.compare(line - 2, 2, "!\n"), 0);
    if (!child::sanitized) {
      EXPECT_LT(peak_rss, huge_rss_bound);
    }
    return;
  }

  if (e->status == 0) {
    EXPECT_EQ(err, e->text);
  } else {
    EXPECT_TRUE(has_report(err)) << in.what << ": no report\n"
                                 << err.substr(0, 4000);
    EXPECT_NE(err.find(e->text), std::string::npos) << in.what << "\n"
                                                    << err.substr(0, 4000);
    // The run ends on the report: no greeting line comes after it.
    EXPECT_EQ(err.find(", after!"), std::string::npos);
  }
  if (!child::sanitized) {
    EXPECT_LT(peak_rss, e->rss_bound);
  }
}

INSTANTIATE_TEST_SUITE_P(hello, hostile_input,
                         ::testing::ValuesIn(hostile::inputs()),
                         [](const ::testing::TestParamInfo<hostile::input>& i) {
                           return std::string(i.param.name);
                         });

} // namespace
