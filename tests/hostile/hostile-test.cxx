// Runs the hello program over hostile documents. Each run must end on its
// own, within a generous time limit, with exit status 1 and a report, or 0
// where the document is valid, and in bounded memory.

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

#include <gtest/gtest.h>

#include "child.hxx"
#include "hostile-inputs.hxx"
#include "loopback-server.hxx"
#include "quiet-regex.hxx"
#include "scratch-folder.hxx"

#ifndef HELLO_PROGRAM
#error "HELLO_PROGRAM must name the hello executable"
#endif

namespace {

constexpr long mib = 1024L * 1024L;

// Far beyond any honest run; reaching it means the program hangs.
constexpr std::chrono::seconds time_limit(120);

// The same for the network cases, whose longest honest run waits 10 s for
// a connection.
constexpr std::chrono::seconds network_time_limit(child::sanitized ? 120 : 30);

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)),
                     std::istreambuf_iterator<char>());
}

// Runs the hello program on one document, standard error into err_path:
// kept out of this process, whose resident pages at fork time count in the
// child's peak RSS.
// With flags, the run goes through hello-flags, which takes them first.
child::outcome run(const std::string& document, const std::string& err_path,
                   const char* flags = nullptr) {
  child::options opt;
  opt.limit = time_limit;
  opt.err_file = err_path;
  if (flags != nullptr)
    return child::run(HELLO_FLAGS_PROGRAM,
                      {HELLO_FLAGS_PROGRAM, flags, document}, opt);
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
  // Parse flags for hello-flags; none: the run is hello's.
  const char* flags = nullptr;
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
    {"missing_entity", 1,
     "'does-not-exist.ent' not loaded: external entities are not loaded",
     200 * mib},
    {"entity_bomb", 1, "entity-bomb.xml", 200 * mib},
    {"deeper_than_limit", 1, "error: element nesting deeper than 10000 levels",
     200 * mib},
    {"bomb_in_attribute_default", 1, "more than 100000 entity expansions",
     200 * mib},
    {"parameter_bomb_in_external_dtd", 1, "more than 100 times", 200 * mib,
     "4"},
    {"bomb_in_schema", 1, "more than 100000 entity expansions", 200 * mib},
    {"big_entity_in_name", 1, "more than 100 times", 200 * mib},
    {"big_entity_in_name_not_validating", 1,
     "big-entity-in-name.xml:5:", 200 * mib, "1"},
    {"big_entity_in_attribute", 1, "more than 100 times", 200 * mib},
    {"modest_entities", 0, nullptr, 200 * mib}, // checked apart, below
    {"unreachable_schema", 1,
     "cannot load 'http://127.0.0.1:9/hello.xsd': ", 200 * mib},
    {"external_entity_file", 1,
     "/secret.txt' not loaded: external entities are not loaded", 200 * mib},
    {"external_dtd_file", 1,
     "'leak.dtd' not loaded: external entities are not loaded", 200 * mib},
    {"external_parameter_entity_file", 1,
     "'leak.dtd' not loaded: external entities are not loaded", 200 * mib},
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

  test_support::scratch_folder folder(in.name, HOSTILE_WORK_DIR);
  const std::string& dir = folder.path();
  std::string doc = in.write(dir, read_file(HELLO_SCHEMA));
  std::string err_path = dir + "/stderr.txt";

  child::outcome o = run(doc, err_path, e->flags);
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

  if (std::string(in.name) == "modest_entities") {
    EXPECT_EQ(err, "Hi, " + std::string(500000, 'x') + "!\n");
  } else if (e->status == 0) {
    EXPECT_EQ(err, e->text);
  } else {
    EXPECT_TRUE(has_report(err)) << in.what << ": no report\n"
                                 << err.substr(0, 4000);
    EXPECT_NE(err.find(e->text), std::string::npos) << in.what << "\n"
                                                    << err.substr(0, 4000);
    // The run ends on the report: no greeting line comes after it.
    EXPECT_EQ(err.find(", after!"), std::string::npos);
  }
  EXPECT_EQ(err.find(hostile::secret_text), std::string::npos)
      << in.what << ": a local file's text in the output\n"
      << err.substr(0, 4000);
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

// Documents that name a loopback server this test starts. Blocked entities
// must not even connect; schemas load, and a server that does not answer,
// trickles or sends too much ends the run with the bound's diagnostic.

#ifndef HELLO_FLAGS_PROGRAM
#error "HELLO_FLAGS_PROGRAM must name the hello-flags executable"
#endif
#ifndef SHORT_TIMEOUTS_PROGRAM
#error "SHORT_TIMEOUTS_PROGRAM must name the short-timeouts executable"
#endif

namespace {

// How a case runs the document.
enum class runner {
  hello,   // the hello program, default bounds
  allowed, // hello-flags with flags::load_external_entities
  bounded, // the hello parse with the case's network bounds
};

// Fetch bounds small enough for a run of about a second: 2 s to connect,
// 1 s without a byte, and the whole fetch within 1 s or within 64 KiB.
const char* const short_bounds = "2000 1000";
const char* const within_a_second = "2000 1000 1000";
const char* const within_64_kib = "2000 1000 5000 65536";

std::vector<std::string> command(runner r, const char* bounds,
                                 const std::string& document) {
  switch (r) {
  case runner::allowed:
    return {HELLO_FLAGS_PROGRAM, "4", document};
  case runner::bounded: {
    std::vector<std::string> c = {SHORT_TIMEOUTS_PROGRAM};
    std::istringstream words(bounds);
    for (std::string w; words >> w;)
      c.push_back(w);
    c.push_back(document);
    return c;
  }
  case runner::hello:
    break;
  }
  return {HELLO_PROGRAM, document};
}

struct network_case {
  const char* name;
  const char* input; // a hostile::network_inputs() row
  loopback::mode mode;
  runner run;
  int status;
  // Exact standard error for status 0; otherwise a text the report must
  // contain. "{url}" stands for the server's base URL.
  const char* text;
  // Connections the server must have accepted; -1: not checked (it
  // accepts none, or the case does not decide).
  int connections;
  // For runner::bounded, its arguments: CONNECT_MS STALL_MS [FETCH_MS
  // [MAX_BYTES]].
  const char* bounds = nullptr;
};

const network_case network_cases[] = {
    {"dtd_at_host", "dtd_at_host", loopback::mode::serve, runner::hello, 1,
     "external entity '{url}hello.dtd' not loaded: external entities are not "
     "loaded",
     0},
    {"entity_at_host", "entity_at_host", loopback::mode::serve, runner::hello,
     1, "external entity '{url}name.ent' not loaded", 0},
    {"parameter_entity_at_host", "parameter_entity_at_host",
     loopback::mode::serve, runner::hello, 1,
     "external entity '{url}p.ent' not loaded", 0},
    {"entity_at_host_allowed", "entity_at_host", loopback::mode::serve,
     runner::allowed, 0, "Hi, served!\n", 1},
    {"schema_at_host", "schema_at_host", loopback::mode::serve, runner::hello,
     0, "Hi, net!\n", 1},
    {"schema_server_silent", "schema_at_host", loopback::mode::silent,
     runner::bounded, 1,
     "timed out reading '{url}hello.xsd': no data for 1000 ms", 1,
     short_bounds},
    {"schema_server_stalls", "schema_at_host", loopback::mode::stall,
     runner::bounded, 1,
     "timed out reading '{url}hello.xsd': no data for 1000 ms", 1,
     short_bounds},
    // A byte every half second never trips the stall bound; the deadline
    // ends it.
    {"schema_server_trickles", "schema_at_host", loopback::mode::trickle,
     runner::bounded, 1,
     "timed out reading '{url}hello.xsd': not complete within 1000 ms", 1,
     within_a_second},
    // Bounds beyond a day count as a day: the stall bound does not wrap
    // around to nothing.
    {"network_bounds_beyond_a_day", "schema_at_host", loopback::mode::trickle,
     runner::bounded, 1,
     "timed out reading '{url}hello.xsd': not complete within 1000 ms", 1,
     "9223372036854775807 9223372036854775807 1000"},
    // A deadline of 0 is 1 ms, never none: connecting or reading, the
    // fetch ends at once.
    {"fetch_timeout_zero", "schema_at_host", loopback::mode::trickle,
     runner::bounded, 1, "within 1 ms", -1, "2000 1000 0"},
    // Sends without end: the size bound ends it, long before the deadline.
    {"schema_server_sends_without_end", "schema_at_host",
     loopback::mode::endless, runner::bounded, 1,
     "cannot load '{url}hello.xsd': larger than 65536 bytes", 1, within_64_kib},
    // Announces more than the bound: the fetch ends at the header, before
    // the stall bound could.
    {"schema_server_announces_too_much", "schema_at_host",
     loopback::mode::oversized, runner::bounded, 1,
     "cannot load '{url}hello.xsd': larger than 65536 bytes", 1, within_64_kib},
    {"schema_server_allows_no_body", "schema_at_host", loopback::mode::serve,
     runner::bounded, 1, "cannot load '{url}hello.xsd': larger than 0 bytes", 1,
     "2000 1000 5000 0"},
    {"schema_server_never_accepts", "schema_at_host", loopback::mode::no_accept,
     runner::hello, 1,
     "timed out connecting to '{url}hello.xsd': no connection within 10000 ms",
     -1},
};

const hostile::network_input* find_network_input(const std::string& name) {
  for (const hostile::network_input& i : hostile::network_inputs())
    if (name == i.name)
      return &i;
  return nullptr;
}

std::string with_url(std::string text, const std::string& url) {
  const std::string mark = "{url}";
  for (std::size_t at = text.find(mark); at != std::string::npos;
       at = text.find(mark, at + url.size()))
    text.replace(at, mark.size(), url);
  return text;
}

// Every line a report: nothing was printed before the failure.
bool only_reports(const std::string& err) {
  std::size_t begin = 0;
  while (begin < err.size()) {
    std::size_t end = err.find('\n', begin);
    if (end == std::string::npos)
      end = err.size();
    if (!std::regex_match(err.substr(begin, end - begin), report))
      return false;
    begin = end + 1;
  }
  return !err.empty();
}

// The network library would send loopback requests through a proxy named
// in the environment; the children inherit this process's environment.
void without_proxies() {
  for (const char* v :
       {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "ftp_proxy",
        "FTP_PROXY", "all_proxy", "ALL_PROXY"})
    unsetenv(v);
}

void PrintTo(const network_case& c, std::ostream* os) { *os << c.name; }

class network_input : public ::testing::TestWithParam<network_case> {};

TEST_P(network_input, reaches_only_what_it_may_and_ends_in_time) {
  const network_case& c = GetParam();
  const hostile::network_input* in = find_network_input(c.input);
  ASSERT_NE(in, nullptr) << "no network input " << c.input;
  without_proxies();

  std::string schema = read_file(HELLO_SCHEMA);
  loopback::server server(c.mode, in->served != nullptr ? in->served : schema);
  ASSERT_TRUE(server.listening());

  test_support::scratch_folder folder(c.name, HOSTILE_WORK_DIR);
  const std::string& dir = folder.path();
  std::string doc = in->write(dir, schema, server.url());
  child::options opt;
  opt.limit = network_time_limit;
  opt.err_file = dir + "/stderr.txt";
  // A run that no bound ends must not take the machine's memory with it.
  if (!child::sanitized)
    opt.address_space_mib = 1024;
  std::vector<std::string> args = command(c.run, c.bounds, doc);
  child::outcome o = child::run(args.front(), args, opt);
  server.stop();
  std::string err = read_file(opt.err_file);
  const long peak_rss = o.peak_rss_kib * 1024L;

  std::cout << "hostile " << c.name << ": exit " << o.status << ", signal "
            << o.signal << ", peak RSS " << peak_rss / mib << " MiB, "
            << o.seconds << " s, " << server.connections() << " connections"
            << std::endl;

  ASSERT_TRUE(o.started) << in->what << ": not started";
  ASSERT_FALSE(o.timed_out) << in->what << ": still running after "
                            << network_time_limit.count() << " s";
  ASSERT_EQ(o.signal, 0) << in->what << ": killed by signal " << o.signal;
  EXPECT_EQ(o.status, c.status) << in->what << "\n" << err;

  std::string text = with_url(c.text, server.url());
  if (c.status == 0) {
    EXPECT_EQ(err, text);
  } else {
    EXPECT_TRUE(only_reports(err)) << in->what << "\n" << err;
    EXPECT_NE(err.find(text), std::string::npos) << in->what << "\n" << err;
  }
  if (c.connections >= 0) {
    EXPECT_EQ(server.connections(), static_cast<std::size_t>(c.connections))
        << in->what;
  }
  if (!child::sanitized) {
    EXPECT_LT(peak_rss, 200 * mib);
  }
}

INSTANTIATE_TEST_SUITE_P(hello, network_input,
                         ::testing::ValuesIn(network_cases),
                         [](const ::testing::TestParamInfo<network_case>& i) {
                           return std::string(i.param.name);
                         });

// The same disclosure documents load as before with the flag: proof that
// the documents do reach the file, and that the flag gives entities back.
TEST(external_entities_allowed, load_as_before) {
  struct row {
    const char* input;
    int status;
  } const rows[] = {{"external_entity_file", 0}, {"external_dtd_file", 1}};

  for (const row& r : rows) {
    const hostile::input* in = nullptr;
    for (const hostile::input& i : hostile::inputs())
      if (std::string(r.input) == i.name)
        in = &i;
    ASSERT_NE(in, nullptr) << r.input;

    test_support::scratch_folder folder(std::string(r.input) + "_allowed",
                                        HOSTILE_WORK_DIR);
    const std::string& dir = folder.path();
    std::string doc = in->write(dir, read_file(HELLO_SCHEMA));
    child::options opt;
    opt.limit = time_limit;
    child::outcome o =
        child::run(HELLO_FLAGS_PROGRAM, {HELLO_FLAGS_PROGRAM, "4", doc}, opt);

    ASSERT_TRUE(o.exited) << r.input << ": " << child::describe(o);
    EXPECT_EQ(o.status, r.status) << r.input << "\n" << o.err;
    if (r.status == 0) {
      EXPECT_EQ(o.err, "Hi, " + std::string(hostile::secret_text) + "!\n");
    } else {
      // The DTD read the file and put its text into a diagnostic.
      EXPECT_NE(o.err.find(hostile::secret_text), std::string::npos) << o.err;
    }
  }
}

// With descriptor 2 closed at start, nothing the program writes may reach
// the schema server's connection, whatever descriptor it got.
TEST(closed_standard_error, sends_the_schema_server_only_the_request) {
  without_proxies();
  std::string schema = read_file(HELLO_SCHEMA);
  loopback::server server(loopback::mode::serve, schema);
  ASSERT_TRUE(server.listening());

  const hostile::network_input* in = find_network_input("schema_at_host");
  ASSERT_NE(in, nullptr);
  test_support::scratch_folder folder("closed_stderr", HOSTILE_WORK_DIR);
  std::string doc = in->write(folder.path(), schema, server.url());

  child::options opt;
  opt.limit = time_limit;
  opt.closed_fds = {2};
  child::outcome o = child::run(HELLO_PROGRAM, {HELLO_PROGRAM, doc}, opt);
  server.stop();

  ASSERT_TRUE(o.exited) << child::describe(o);
  // The greeting cannot be written, so the run fails.
  EXPECT_EQ(o.status, 1);
  ASSERT_EQ(server.connections(), 1U);
  const std::string& got = server.received()[0];
  EXPECT_EQ(got.rfind("GET /hello.xsd HTTP/1.1\r\n", 0), 0U) << got;
  EXPECT_EQ(got.find("\r\n\r\n"), got.size() - 4) << got;
  EXPECT_EQ(got.find("Hi, net!"), std::string::npos) << got;
}

} // namespace
