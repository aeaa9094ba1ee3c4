// Peak memory of whole runs over documents of 10^4 and 10^6 names: hello
// validating, hello without validation, and as the yardstick the XML
// library alone, through the runtime's reader with a content handler that
// does nothing (the floor, sax-floor). The figures are printed; the bounds
// checked are loose ones that only a runtime keeping something per element
// would break.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include <gtest/gtest.h>

#include "child.hxx"
#include "scratch-folder.hxx"

namespace {

const std::string hello = ZEMRO_HELLO;
const std::string hello_flags = ZEMRO_HELLO_FLAGS;
const std::string sax_floor = ZEMRO_SAX_FLOOR;
const std::string fixtures = ZEMRO_E2E_FIXTURES;

class streaming : public ::testing::Test {
protected:
  void SetUp() override {
    std::ifstream xsd(fixtures + "/hello.xsd", std::ios::binary);
    std::ofstream copy(dir_ + "/hello.xsd", std::ios::binary);
    copy << xsd.rdbuf();
    ASSERT_TRUE(copy.good());
  }

  // A valid hello document with one greeting and n names.
  std::string write_names(long n) {
    std::string path = dir_ + "/names-" + std::to_string(n) + ".xml";
    std::ofstream out(path, std::ios::binary);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<hello xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
           "xsi:noNamespaceSchemaLocation=\"hello.xsd\">\n"
           "<greeting>Hi</greeting>\n";
    for (long i = 0; i < n; ++i)
      out << "<name>n" << i << "</name>\n";
    out << "</hello>\n";
    return path;
  }

  test_support::scratch_folder folder_{"streaming"};
  const std::string& dir_ = folder_.path();
};

struct run_figures {
  long peak_kib;
  double seconds;
};

// Runs one program; checks it ended cleanly and, where it prints greeting
// lines, that it printed one per name.
run_figures measure(const std::string& what, const std::string& program,
                    const std::vector<std::string>& args, long names,
                    bool prints) {
  child::options opt;
  opt.limit = std::chrono::seconds(300);
  // Keeps this process small: a child's peak counts the pages it shared
  // with its parent between fork and exec.
  opt.count_err_only = true;
  child::outcome r = child::run(program, args, opt);
  EXPECT_TRUE(r.exited && r.status == 0)
      << what << ": " << child::describe(r) << "\n"
      << r.err_lines << " lines on stderr";
  EXPECT_EQ(r.err_lines, prints ? names : 0) << what;
  std::cout << what << " " << names << " names: peak " << r.peak_rss_kib
            << " KiB, " << r.seconds << " s" << std::endl;
  return {r.peak_rss_kib, r.seconds};
}

TEST_F(streaming, peak_memory_by_document_size) {
  // Its figures mean nothing there, and its million names take minutes.
  if (child::sanitized)
    GTEST_SKIP() << "memory bounds are not checked under AddressSanitizer";

  const long small = 10000;
  const long large = 1000000;
  std::string small_doc = write_names(small);
  std::string large_doc = write_names(large);

  run_figures hv_s =
      measure("hello, validating", hello, {hello, small_doc}, small, true);
  run_figures hv_l =
      measure("hello, validating", hello, {hello, large_doc}, large, true);
  run_figures hn_s = measure("hello, not validating", hello_flags,
                             {hello_flags, "1", small_doc}, small, true);
  run_figures hn_l = measure("hello, not validating", hello_flags,
                             {hello_flags, "1", large_doc}, large, true);
  run_figures sv_s = measure("library alone, validating", sax_floor,
                             {sax_floor, small_doc}, small, false);
  run_figures sv_l = measure("library alone, validating", sax_floor,
                             {sax_floor, large_doc}, large, false);
  run_figures sn_s =
      measure("library alone, not validating", sax_floor,
              {sax_floor, "--no-validate", small_doc}, small, false);
  run_figures sn_l =
      measure("library alone, not validating", sax_floor,
              {sax_floor, "--no-validate", large_doc}, large, false);

  long hello_growth = hv_l.peak_kib - hv_s.peak_kib;
  long library_growth = sv_l.peak_kib - sv_s.peak_kib;
  std::cout << "growth from 10^4 to 10^6 names: hello validating "
            << hello_growth << " KiB, library alone validating "
            << library_growth << " KiB; hello not validating "
            << hn_l.peak_kib - hn_s.peak_kib
            << " KiB, library alone not validating "
            << sn_l.peak_kib - sn_s.peak_kib << " KiB" << std::endl;
  RecordProperty("hello_validating_growth_kib", static_cast<int>(hello_growth));
  RecordProperty("library_validating_growth_kib",
                 static_cast<int>(library_growth));

  // Without validation nothing may grow with the number of elements: a
  // hundred times the names must not come near doubling the peak.
  EXPECT_LT(hn_l.peak_kib, 2 * hn_s.peak_kib);
  // With validation the library keeps a little per child of the open root;
  // the runtime may add no more than slack on top of that.
  EXPECT_LT(hello_growth, library_growth + 4L * 1024);
}

} // namespace
