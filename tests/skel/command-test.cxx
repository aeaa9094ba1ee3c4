// zemro-skel run as a user runs it: its options, the hello skeleton it
// writes compared with the checked-in one, and every kind of bad input,
// each ending with one report, exit status 1 and nothing written.

#include <dirent.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "child.hxx"
#include "quiet-regex.hxx"
#include "scratch-folder.hxx"

namespace {

const std::string skel = ZEMRO_SKEL;
const std::string cases = ZEMRO_SKEL_CASES;
const std::string hello_sources = ZEMRO_HELLO_SOURCES;

std::vector<std::string> files_in(const std::string& dir) {
  std::vector<std::string> r;
  DIR* d = opendir(dir.c_str());
  if (d == nullptr)
    return r;
  while (dirent* e = readdir(d)) {
    std::string n = e->d_name;
    if (n != "." && n != "..")
      r.push_back(n);
  }
  closedir(d);
  std::sort(r.begin(), r.end());
  return r;
}

std::string read_file(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// args after the program name, run from cases/bad.
child::outcome run_skel(const std::vector<std::string>& args) {
  std::vector<std::string> argv{skel};
  argv.insert(argv.end(), args.begin(), args.end());
  child::options o;
  o.cwd = cases + "/bad";
  return child::run(skel, argv, o);
}

TEST(SkelCommand, HelpAndVersion) {
  child::outcome h = run_skel({"--help"});
  EXPECT_EQ(h.status, 0);
  EXPECT_NE(h.out.find("--output-dir DIR"), std::string::npos) << h.out;
  EXPECT_NE(h.out.find("--namespace-map URI=NS"), std::string::npos);
  EXPECT_NE(h.out.find("--location-map URI=FILE"), std::string::npos);
  EXPECT_NE(h.out.find("--catalog FILE"), std::string::npos);
  EXPECT_NE(h.out.find("--root-element NAME"), std::string::npos);
  EXPECT_NE(h.out.find("--root-element-all"), std::string::npos);
  EXPECT_NE(h.out.find("--type-map FILE"), std::string::npos);
  EXPECT_NE(h.out.find("--generate-print-impl"), std::string::npos);
  EXPECT_NE(h.out.find("--generate-copy-impl"), std::string::npos);
  child::outcome v = run_skel({"--version"});
  EXPECT_EQ(v.status, 0);
  EXPECT_TRUE(
      std::regex_match(v.out, std::regex("zemro-skel \\d+\\.\\d+\\.\\d+\n")))
      << v.out;
}

TEST(SkelCommand, HelloSkeletonIsTheCheckedInOne) {
  test_support::scratch_folder out_folder("hello");
  const std::string& out = out_folder.path();
  child::outcome r =
      run_skel({"--output-dir", out, hello_sources + "/sample/hello.xsd"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  ASSERT_EQ(files_in(out), std::vector<std::string>{"hello-skeleton.hxx"});
  std::string generated = read_file(out + "/hello-skeleton.hxx");
  EXPECT_FALSE(generated.empty());
  // Byte for byte: hello's skeleton is what the generator writes.
  EXPECT_EQ(generated, read_file(hello_sources + "/hello-skeleton.hxx"));
}

TEST(SkelCommand, RemoteLocationReadFromItsMappedFile) {
  test_support::scratch_folder out_folder("remote");
  const std::string& out = out_folder.path();
  child::outcome r =
      run_skel({"--output-dir", out, "--location-map",
                "http://example.com/schemas/remote.xsd=remote.xsd",
                "remote-import.xsd"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(files_in(out),
            (std::vector<std::string>{"remote-import-skeleton.hxx",
                                      "remote-skeleton.hxx"}));
  // The imported namespace's type, in its default C++ namespace.
  EXPECT_NE(read_file(out + "/remote-skeleton.hxx").find("namespace remote {"),
            std::string::npos);
}

// A remote schema named on the command line is read from its mapped file
// too, and its header is named after that file.
TEST(SkelCommand, RemoteSchemaNamedReadFromItsMappedFile) {
  test_support::scratch_folder out_folder("remote-named");
  const std::string& out = out_folder.path();
  child::outcome r =
      run_skel({"--output-dir", out, "--location-map",
                "http://example.com/schemas/remote.xsd=remote.xsd",
                "http://example.com/schemas/remote.xsd"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(files_in(out), std::vector<std::string>{"remote-skeleton.hxx"});
  EXPECT_NE(read_file(out + "/remote-skeleton.hxx").find("class thing_type"),
            std::string::npos);
}

// The header suffix names the headers and their guards, the include prefix
// goes before a generated header another includes, and the dependency file
// lists every schema document read, the included one too.
TEST(SkelCommand, SuffixPrefixAndDependencyFile) {
  test_support::scratch_folder out_folder("suffix");
  const std::string& out = out_folder.path();
  child::outcome r = run_skel({"--output-dir", out, "--header-suffix", ".hh",
                               "--include-prefix", "gen/", "--depfile",
                               out + "/files.d", cases + "/files.xsd"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(files_in(out),
            (std::vector<std::string>{"files-base.hh", "files.d", "files.hh"}));
  std::string h = read_file(out + "/files.hh");
  EXPECT_NE(h.find("#ifndef ZEMRO_SKEL_FILES_HH\n"), std::string::npos) << h;
  EXPECT_NE(h.find("#include \"gen/files-base.hh\"\n"), std::string::npos) << h;

  std::string rule = read_file(out + "/files.d");
  std::size_t colon = rule.find(": ");
  ASSERT_NE(colon, std::string::npos) << rule;
  std::string targets = rule.substr(0, colon);
  EXPECT_NE(targets.find(out + "/files.hh"), std::string::npos) << rule;
  EXPECT_NE(targets.find(out + "/files-base.hh"), std::string::npos) << rule;
  for (const char* schema : {"/files.xsd ", "/files-base.xsd\n"})
    EXPECT_NE(rule.find(schema, colon), std::string::npos) << rule;

  child::outcome bad = run_skel({"--header-suffix", "a/b.hxx", "x.xsd"});
  EXPECT_EQ(bad.status, 1);
  EXPECT_EQ(bad.err, "error: --header-suffix: 'a/b.hxx' is not a file name "
                     "ending such as -skeleton.hxx\n");
}

// The print files follow the header suffix and the include prefix, and the
// dependency file lists them as targets.
TEST(SkelCommand, PrintFilesFollowSuffixPrefixAndDependencyFile) {
  test_support::scratch_folder out_folder("print-suffix");
  const std::string& out = out_folder.path();
  child::outcome r =
      run_skel({"--output-dir", out, "--generate-print-impl", "--header-suffix",
                ".hh", "--include-prefix", "gen/", "--depfile",
                out + "/files.d", cases + "/files.xsd"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(files_in(out), (std::vector<std::string>{
                               "files-base-print.hh", "files-base.hh",
                               "files-print-driver.cxx", "files-print.hh",
                               "files.d", "files.hh"}));
  std::string print = read_file(out + "/files-print.hh");
  EXPECT_NE(print.find("#ifndef ZEMRO_SKEL_FILES_PRINT_HH\n"),
            std::string::npos);
  EXPECT_NE(print.find("#include \"gen/files.hh\"\n"), std::string::npos);
  EXPECT_NE(print.find("#include \"gen/files-base-print.hh\"\n"),
            std::string::npos);
  std::string driver = read_file(out + "/files-print-driver.cxx");
  for (const char* i : {"#include \"gen/files-print.hh\"\n",
                        "#include \"gen/files-base-print.hh\"\n"})
    EXPECT_NE(driver.find(i), std::string::npos) << i;
  std::string rule = read_file(out + "/files.d");
  std::string targets = rule.substr(0, rule.find(": "));
  for (const char* t : {"/files-print.hh", "/files-base-print.hh",
                        "/files-print-driver.cxx", "/files.hh"})
    EXPECT_NE(targets.find(t), std::string::npos) << rule;
}

// Generating the print files leaves the skeleton as it is; a document front
// adds the declaration of its default base and the front after the types,
// nothing else.
TEST(SkelCommand, PrintAndRootOptionsKeepTheSkeleton) {
  test_support::scratch_folder plain_folder("plain");
  const std::string& plain = plain_folder.path();
  test_support::scratch_folder print_folder("print");
  const std::string& print = print_folder.path();
  test_support::scratch_folder front_folder("front");
  const std::string& front = front_folder.path();
  std::string schema = hello_sources + "/sample/hello.xsd";
  ASSERT_EQ(run_skel({"--output-dir", plain, schema}).status, 0);
  ASSERT_EQ(
      run_skel({"--output-dir", print, "--generate-print-impl", schema}).status,
      0);
  child::outcome r =
      run_skel({"--output-dir", front, "--root-element", "hello", schema});
  ASSERT_EQ(r.status, 0) << r.err;
  std::string skeleton = read_file(plain + "/hello-skeleton.hxx");
  EXPECT_EQ(read_file(print + "/hello-skeleton.hxx"), skeleton);

  std::string with = read_file(front + "/hello-skeleton.hxx");
  // The front adds the declaration of its default document, nothing else
  // (the defaults of the skeleton already include <string>).
  const std::string include = "#include <cxx/parser/xerces/document-fwd.hxx>\n";
  std::size_t i = with.find(include);
  ASSERT_NE(i, std::string::npos) << with;
  with.erase(i, include.size());
  std::size_t from = with.find("\n// The document front of the root element "
                               "hello: ");
  std::size_t to = with.rfind("\n#endif");
  ASSERT_NE(from, std::string::npos) << with;
  std::string added = with.substr(from, to - from);
  EXPECT_NE(added.find("class hello_document"), std::string::npos) << added;
  EXPECT_NE(added.find("root_name() { return \"hello\"; }"), std::string::npos)
      << added;
  EXPECT_NE(added.find("class hello_parsers"), std::string::npos) << added;
  with.erase(from, to - from);
  EXPECT_EQ(with, skeleton);
}

// A document that imports another one named before it without a location
// loads after it; the check of what documents loaded together lose loads
// each one alone too, where this one misses its import, and says nothing
// of that.
TEST(SkelCommand, ImportWithoutLocationFromAnEarlierDocument) {
  test_support::scratch_folder out_folder("import-no-location");
  const std::string& out = out_folder.path();
  child::outcome r =
      run_skel({"--output-dir", out, cases + "/namespaces-part.xsd",
                cases + "/part-user.xsd"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(files_in(out),
            (std::vector<std::string>{"namespaces-part-skeleton.hxx",
                                      "part-user-skeleton.hxx"}));
  EXPECT_NE(read_file(out + "/part-user-skeleton.hxx").find("class user_type"),
            std::string::npos);
}

// External DTDs are read only when asked; then the make rule lists them.
TEST(SkelCommand, ExternalDtdOnlyWhenAsked) {
  test_support::scratch_folder out_folder("external-dtd");
  const std::string& out = out_folder.path();
  child::outcome refused =
      run_skel({"--output-dir", out, cases + "/dtd-names.xsd"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find("error: external entity 'dtd-names.dtd' not "
                             "loaded: the generator reads no external entity "
                             "or DTD unless --load-external-dtd is given"),
            std::string::npos)
      << refused.err;
  EXPECT_EQ(files_in(out), std::vector<std::string>{});

  child::outcome r =
      run_skel({"--output-dir", out, "--load-external-dtd", "--depfile",
                out + "/d.d", cases + "/dtd-names.xsd"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(read_file(out + "/dtd-names-skeleton.hxx").find("void entry("),
            std::string::npos);
  EXPECT_NE(read_file(out + "/d.d").find("/dtd-names.dtd"), std::string::npos);
}

// A name the headers declare at global scope is refused only there: the
// generated code may live in shop::time.
TEST(SkelCommand, GlobalNameAcceptedInsideANamespace) {
  test_support::scratch_folder out_folder("inside");
  const std::string& out = out_folder.path();
  child::outcome r = run_skel({"--output-dir", out, "--namespace-map",
                               "=shop::time", cases + "/groups.xsd"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(read_file(out + "/groups-skeleton.hxx")
                .find("\nnamespace shop::time {\n"),
            std::string::npos);
}

// Spellings of one schema document: how a --location-map target or a
// schema on the command line may name a file that a relative import also
// reaches.
struct spelling_case {
  const char* name;
  // After --output-dir and --depfile; "LINKS/" stands for a folder with
  // b-link.xsd, a symbolic link to b.xsd, and folder, one to its folder.
  std::vector<std::string> args;
};

void PrintTo(const spelling_case& c, std::ostream* os) { *os << c.name; }

const std::string locations = cases + "/locations";
// c.xsd imports b.xsd by this location; a.xsd imports it as b.xsd.
const std::string b_uri = "http://example.com/b.xsd";

std::vector<spelling_case> spelling_cases() {
  return {
      {"map_target_with_dot_dot",
       {"--location-map", b_uri + "=" + cases + "/bad/../locations/b.xsd",
        locations + "/a.xsd"}},
      {"map_target_with_dot_and_double_slash",
       {"--location-map", b_uri + "=" + locations + "/.//b.xsd",
        locations + "/a.xsd"}},
      {"map_target_relative",
       {"--location-map", b_uri + "=../locations/b.xsd", locations + "/a.xsd"}},
      {"map_target_symbolic_link",
       {"--location-map", b_uri + "=LINKS/b-link.xsd", locations + "/a.xsd"}},
      {"schema_through_a_linked_folder",
       {"--location-map", b_uri + "=" + locations + "/b.xsd",
        "LINKS/folder/a.xsd"}},
      {"schema_named_twice",
       {"--location-map", b_uri + "=../locations/b.xsd", locations + "/a.xsd",
        "../locations//a.xsd"}},
  };
}

class SkelOneDocument : public ::testing::TestWithParam<spelling_case> {};

// However a document is spelt, it is loaded once: the run succeeds without
// a word (a document loaded twice defines its elements twice), with one
// header for it and its one file in the dependency file.
TEST_P(SkelOneDocument, LoadedOnce) {
  const spelling_case& c = GetParam();
  test_support::scratch_folder links_folder(std::string("one-links-") + c.name);
  const std::string& links = links_folder.path();
  ASSERT_EQ(
      symlink((locations + "/b.xsd").c_str(), (links + "/b-link.xsd").c_str()),
      0);
  ASSERT_EQ(symlink(locations.c_str(), (links + "/folder").c_str()), 0);
  test_support::scratch_folder out_folder(std::string("one-") + c.name);
  const std::string& out = out_folder.path();
  std::vector<std::string> args{"--output-dir", out, "--depfile", out + "/d.d"};
  for (std::string a : c.args) {
    std::size_t i = a.find("LINKS/");
    if (i != std::string::npos)
      a.replace(i, 5, links);
    args.push_back(a);
  }
  child::outcome r = run_skel(args);
  ASSERT_TRUE(r.exited) << child::describe(r);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(files_in(out),
            (std::vector<std::string>{"a-skeleton.hxx", "b-skeleton.hxx",
                                      "c-skeleton.hxx", "d.d"}));
  std::string rule = read_file(out + "/d.d");
  std::string prerequisites = rule.substr(rule.find(": ") + 1);
  char folder[PATH_MAX];
  ASSERT_NE(realpath(locations.c_str(), folder), nullptr);
  std::string expected;
  for (const char* f : {"a.xsd", "b.xsd", "c.xsd"})
    expected += " \\\n  " + std::string(folder) + "/" + f;
  EXPECT_EQ(prerequisites, expected + "\n");
}

INSTANTIATE_TEST_SUITE_P(Cases, SkelOneDocument,
                         ::testing::ValuesIn(spelling_cases()),
                         [](const ::testing::TestParamInfo<spelling_case>& i) {
                           return std::string(i.param.name);
                         });

// Catalogs beside or instead of --location-map. c.xsd imports b.xsd by
// its network location alone: catalog.xml maps it to the file,
// elsewhere.xml to one that does not exist, so a run of c.xsd succeeds
// only when the right mapping wins. a.xsd also imports b.xsd relatively.
struct catalog_case {
  const char* name;
  std::vector<std::string> args; // after --output-dir and --depfile
  // The schema documents read, in the dependency file's order; none when
  // the run fails.
  std::vector<std::string> read;
};

void PrintTo(const catalog_case& c, std::ostream* os) { *os << c.name; }

const std::string catalog_xml = locations + "/catalog.xml";
const std::string elsewhere_xml = locations + "/elsewhere.xml";

std::vector<catalog_case> catalog_cases() {
  const std::string map = b_uri + "=" + locations + "/b.xsd";
  const std::string c = locations + "/c.xsd";
  const std::vector<std::string> both{"c.xsd", "b.xsd"};
  return {
      {"catalog", {"--catalog", catalog_xml, c}, both},
      {"catalog_and_a_relative_import",
       {"--catalog", catalog_xml, locations + "/a.xsd"},
       {"a.xsd", "b.xsd", "c.xsd"}},
      {"catalog_that_misleads", {"--catalog", elsewhere_xml, c}, {}},
      {"first_catalog_wins",
       {"--catalog", catalog_xml, "--catalog", elsewhere_xml, c},
       both},
      {"first_catalog_wins_the_other_way",
       {"--catalog", elsewhere_xml, "--catalog", catalog_xml, c},
       {}},
      {"map_wins_given_after",
       {"--catalog", elsewhere_xml, "--location-map", map, c},
       both},
      {"map_wins_given_before",
       {"--location-map", map, "--catalog", elsewhere_xml, c},
       both},
  };
}

class SkelCatalog : public ::testing::TestWithParam<catalog_case> {};

// A run that reads through the right mapping writes a header per document,
// each document loaded once, and its dependency file lists the catalogs
// read after the documents; no network is touched (nothing serves
// example.com here).
TEST_P(SkelCatalog, MapsNetworkLocations) {
  const catalog_case& c = GetParam();
  test_support::scratch_folder out_folder(std::string("catalog-") + c.name);
  const std::string& out = out_folder.path();
  std::vector<std::string> args{"--output-dir", out, "--depfile", out + "/d.d"};
  args.insert(args.end(), c.args.begin(), c.args.end());
  child::outcome r = run_skel(args);
  ASSERT_TRUE(r.exited) << child::describe(r);
  if (c.read.empty()) {
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("missing/b.xsd"), std::string::npos) << r.err;
    EXPECT_EQ(files_in(out), std::vector<std::string>{});
    return;
  }
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  std::vector<std::string> written{"d.d"};
  for (const std::string& d : c.read)
    written.push_back(d.substr(0, d.size() - 4) + "-skeleton.hxx");
  std::sort(written.begin(), written.end());
  EXPECT_EQ(files_in(out), written);
  std::string rule = read_file(out + "/d.d");
  char folder[PATH_MAX];
  ASSERT_NE(realpath(locations.c_str(), folder), nullptr);
  std::string expected;
  for (const std::string& d : c.read)
    expected += " \\\n  " + std::string(folder) + "/" + d;
  for (const std::string& a : c.args) {
    if (a == catalog_xml || a == elsewhere_xml)
      expected +=
          " \\\n  " + std::string(folder) + a.substr(a.find_last_of('/'));
  }
  EXPECT_EQ(rule.substr(rule.find(": ") + 1), expected + "\n");
}

INSTANTIATE_TEST_SUITE_P(Cases, SkelCatalog,
                         ::testing::ValuesIn(catalog_cases()),
                         [](const ::testing::TestParamInfo<catalog_case>& i) {
                           return std::string(i.param.name);
                         });

// A schema named by its network location is read from the file the
// catalog maps it to, and its header named after that file.
TEST(SkelCommand, SchemaNamedThroughACatalog) {
  test_support::scratch_folder out_folder("catalog-named");
  const std::string& out = out_folder.path();
  child::outcome r =
      run_skel({"--output-dir", out, "--catalog", catalog_xml, b_uri});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(files_in(out), std::vector<std::string>{"b-skeleton.hxx"});
}

// With --load-external-dtd a DTD at a network location is read through the
// catalogs too, and listed in the dependency file; without one it is
// refused.
TEST(SkelCommand, DtdThroughACatalog) {
  test_support::scratch_folder out_folder("catalog-dtd");
  const std::string& out = out_folder.path();
  std::string schema = locations + "/remote-dtd.xsd";
  child::outcome refused =
      run_skel({"--output-dir", out, "--load-external-dtd", schema});
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find("'http://example.com/greeting.dtd' is not read "
                             "from the network"),
            std::string::npos)
      << refused.err;

  child::outcome r =
      run_skel({"--output-dir", out, "--depfile", out + "/d.d",
                "--load-external-dtd", "--catalog", catalog_xml, schema});
  ASSERT_EQ(r.status, 0) << r.err;
  char folder[PATH_MAX];
  ASSERT_NE(realpath(locations.c_str(), folder), nullptr);
  std::string f = folder;
  EXPECT_EQ(read_file(out + "/d.d"), out + "/remote-dtd-skeleton.hxx: \\\n  " +
                                         f + "/remote-dtd.xsd \\\n  " + f +
                                         "/greeting.dtd \\\n  " + f +
                                         "/catalog.xml\n");
}

struct bad_case {
  const char* name;
  std::vector<std::string> args; // after --output-dir
  const char* report;            // ECMAScript pattern for the whole stderr
};

const char* const any_dir = "[^\n]*/";

std::string expand(const char* pattern) {
  std::string p = pattern;
  for (std::size_t i; (i = p.find("DIR/")) != std::string::npos;)
    p.replace(i, 4, any_dir);
  return p;
}

const bad_case bad_cases[] = {
    {"missing_schema",
     {"nope.xsd"},
     "^nope\\.xsd: error: cannot open the schema\n$"},
    {"not_well_formed",
     {"not-well-formed.xsd"},
     "^DIR/not-well-formed\\.xsd:4:3 error: [^\n]*'xs:element'\n$"},
    {"invalid_schema",
     {"invalid.xsd"},
     "^DIR/invalid\\.xsd:3:\\d+ error: [^\n]*no-such-type[^\n]*\n$"},
    {"remote_location_unmapped",
     {"remote-import.xsd"},
     "^DIR/remote-import\\.xsd:6:\\d+ error: schema location "
     "'http://example\\.com/schemas/remote\\.xsd' is not read from the "
     "network; map it to a local file with --location-map "
     "http://example\\.com/schemas/remote\\.xsd=FILE\n$"},
    {"external_entity",
     {"external-entity.xsd"},
     "^DIR/external-entity\\.xsd:6:\\d+ error: external entity 'remote\\.xsd' "
     "not loaded[^\n]*\n$"},
    {"derivation_cycle_across_documents",
     {"cycle-a.xsd"},
     "^cycle-[ab]\\.xsd: error: unsupported construct: [^\n]*cycle\n$"},
    {"same_name_different_types",
     {"same-name.xsd"},
     "^DIR/same-name\\.xsd:8:\\d+ error: unsupported construct in the "
     "anonymous type of element 'a': elements named 'm' of different types "
     "[^\n]*\n$"},
    {"remote_schema_named",
     {"http://example.com/schemas/remote.xsd"},
     "^http://example\\.com/schemas/remote\\.xsd: error: schema location "
     "'http://example\\.com/schemas/remote\\.xsd' is not read from the "
     "network; map it to a local file with --location-map "
     "http://example\\.com/schemas/remote\\.xsd=FILE\n$"},
    {"defined_in_two_schemas",
     {"twice-one.xsd", "twice-two.xsd"},
     "^DIR/twice-two\\.xsd:3:\\d+ error: unsupported construct: type 't', "
     "defined here and at DIR/twice-one\\.xsd:5:\\d+, is lost when the "
     "schemas on the command line are loaded together: another of them "
     "defines the same name first\n"
     "DIR/twice-two\\.xsd:7:\\d+ error: unsupported construct: the "
     "anonymous type defined here is lost [^\n]*\n$"},
    // Every unmapped location of a run in one report, those of imports
    // and includes, and of schemas named.
    {"remote_locations_unmapped",
     {"../locations/three-remote.xsd"},
     "^DIR/three-remote\\.xsd:7:\\d+ error: schema location "
     "'http://example\\.com/x\\.xsd' is not read from the network; map it "
     "to a local file with --location-map http://example\\.com/x\\.xsd=FILE\n"
     "DIR/three-remote\\.xsd:9:\\d+ error: schema location "
     "'http://example\\.com/y\\.xsd' [^\n]*y\\.xsd=FILE\n"
     "DIR/three-remote\\.xsd:10:\\d+ error: schema location "
     "'https://example\\.org/z\\.xsd' [^\n]*z\\.xsd=FILE\n$"},
    {"remote_schema_named_and_remote_import",
     {"http://example.com/schemas/remote.xsd", "remote-import.xsd"},
     "^http://example\\.com/schemas/remote\\.xsd: error: schema location "
     "'http://example\\.com/schemas/remote\\.xsd' [^\n]*=FILE\n"
     "DIR/remote-import\\.xsd:6:\\d+ error: schema location "
     "'http://example\\.com/schemas/remote\\.xsd' [^\n]*=FILE\n$"},
    {"unknown_option",
     {"--frobnicate", "invalid.xsd"},
     "^error: unknown option '--frobnicate'\n$"},
    {"option_without_value",
     {"invalid.xsd", "--namespace-map"},
     "^error: --namespace-map needs a value\n$"},
    {"malformed_map",
     {"--location-map", "nothing", "invalid.xsd"},
     "^error: --location-map takes KEY=VALUE, not 'nothing'\n$"},
    {"no_schema", {}, "^error: no schema given \\(try --help\\)\n$"},
    // A system entry serves as well as a uri one, and one that maps to
    // another network location is refused as any.
    {"catalog_maps_to_the_network",
     {"--catalog", "mirror-catalog.xml", "remote-import.xsd"},
     "^DIR/remote-import\\.xsd:6:\\d+ error: schema location "
     "'https://mirror\\.example\\.org/remote\\.xsd' is not read from the "
     "network; map it to a local file with --location-map "
     "https://mirror\\.example\\.org/remote\\.xsd=FILE\n$"},
    {"catalog_missing",
     {"--catalog", "nope.xml", "invalid.xsd"},
     "^nope\\.xml: error: cannot open the catalog\n$"},
    {"catalog_not_a_catalog",
     {"--catalog", "invalid.xsd", "invalid.xsd"},
     "^invalid\\.xsd:2:\\d+ error: not an XML catalog: the root element is "
     "'schema' in namespace 'http://www\\.w3\\.org/2001/XMLSchema', not "
     "'catalog' in urn:oasis:names:tc:entity:xmlns:xml:catalog\n$"},
    {"root_element_unknown",
     {"--root-element", "nope", "../groups.xsd"},
     "^error: --root-element: no global element 'nope' in the schemas\n$"},
    {"root_element_other_namespace",
     {"--root-element", "{urn:x}order", "../groups.xsd"},
     "^error: --root-element: no global element '\\{urn:x\\}order' in the "
     "schemas\n$"},
    {"root_element_local_name_of_two",
     {"--root-element", "item", "same-local-a.xsd", "same-local-b.xsd"},
     "^error: --root-element: 'item' names global elements of several "
     "namespaces \\(\\{urn:a\\}item, \\{urn:b\\}item\\); give one as "
     "\\{uri\\}item\n$"},
    {"root_element_abstract",
     {"--root-element", "animal", "--generate-print-impl",
      "../substitution.xsd"},
     "^error: --root-element: 'animal' is abstract, so no document has it as "
     "its root\n$"},
    {"root_element_without_value",
     {"../groups.xsd", "--root-element"},
     "^error: --root-element needs a value\n$"},
    {"namespace_not_cxx",
     {"--namespace-map", "urn:x=a b", "invalid.xsd"},
     "^error: --namespace-map: 'a b' is not a C\\+\\+ namespace name such "
     "as a::b\n$"},
    // Namespaces that would give code that does not compile, or code
    // inside std.
    {"namespace_keyword",
     {"--namespace-map", "urn:x=class", "invalid.xsd"},
     "^error: --namespace-map: 'class' cannot hold the generated code: "
     "'class' is a C\\+\\+ keyword\n$"},
    {"namespace_keyword_inside",
     {"--namespace-map", "urn:x=a::int", "invalid.xsd"},
     "^error: --namespace-map: 'a::int' cannot hold the generated code: "
     "'int' is a C\\+\\+ keyword\n$"},
    {"namespace_runtime_inside",
     {"--namespace-map", "urn:x=a::zemro", "invalid.xsd"},
     "^error: --namespace-map: 'a::zemro' cannot hold the generated code: "
     "'zemro' is a name the generated code uses\n$"},
    {"namespace_main",
     {"--namespace-map", "urn:x=main", "invalid.xsd"},
     "^error: --namespace-map: 'main' cannot hold the generated code: "
     "'main' is a name the generated code uses\n$"},
    {"namespace_in_std",
     {"--namespace-map", "urn:x=std::shop", "invalid.xsd"},
     "^error: --namespace-map: 'std::shop' cannot hold the generated code: "
     "'std' is a name the generated code uses\n$"},
    {"namespace_global_name",
     {"--namespace-map", "=time", "invalid.xsd"},
     "^error: --namespace-map: 'time' cannot hold the generated code: "
     "'time' is declared at global scope by the headers the generated code "
     "includes\n$"},
    {"namespace_macro_inside",
     {"--namespace-map", "urn:x=shop::linux", "invalid.xsd"},
     "^error: --namespace-map: 'shop::linux' cannot hold the generated code: "
     "'linux' is a macro of the compiler or of the headers the generated "
     "code includes\n$"},
    {"namespace_implementation",
     {"--namespace-map", "urn:x=a::_zemro_print", "invalid.xsd"},
     "^error: --namespace-map: 'a::_zemro_print' cannot hold the generated "
     "code: '_zemro_print' is reserved for the implementation\n$"},
    // A copy driver reads through read_<root>(), which only a chosen root
    // of a complex type has.
    {"copy_without_root",
     {"--generate-copy-impl", "../groups.xsd"},
     "^error: --generate-copy-impl: no root element of a complex type to "
     "read; choose roots with --root-element or --root-element-all\n$"},
    {"copy_simple_roots_only",
     {"--generate-copy-impl", "--root-element-all", "../root-value.xsd"},
     "^error: --generate-copy-impl: no root element of a complex type to "
     "read; choose roots with --root-element or --root-element-all\n$"},
};

void PrintTo(const bad_case& c, std::ostream* os) { *os << c.name; }

class SkelBadInput : public ::testing::TestWithParam<bad_case> {};

TEST_P(SkelBadInput, OneReportStatusOneNothingWritten) {
  const bad_case& c = GetParam();
  test_support::scratch_folder out_folder(std::string("bad-") + c.name);
  const std::string& out = out_folder.path();
  std::vector<std::string> args{"--output-dir", out};
  args.insert(args.end(), c.args.begin(), c.args.end());
  child::outcome r = run_skel(args);
  ASSERT_TRUE(r.exited) << child::describe(r);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_TRUE(std::regex_match(r.err, std::regex(expand(c.report))))
      << "stderr:\n"
      << r.err << "does not match:\n"
      << expand(c.report);
  EXPECT_EQ(files_in(out), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Cases, SkelBadInput, ::testing::ValuesIn(bad_cases),
                         [](const ::testing::TestParamInfo<bad_case>& i) {
                           return std::string(i.param.name);
                         });

void write_file(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  ASSERT_TRUE(out.good()) << path;
}

// A schema document whose internal subset is subset.
std::string with_subset(const std::string& subset, const std::string& body) {
  return "<?xml version=\"1.0\"?>\n<!DOCTYPE xs:schema [\n" + subset +
         "]>\n<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">\n" +
         body + "</xs:schema>\n";
}

// A billion laughs: l0 is "lol", each further level ten references to the
// one below, so that &l10; stands for 10^10 expansions.
// With ref "%", parameter entities.
std::string lol_levels(const std::string& ref = "&") {
  std::string percent = ref == "%" ? "% " : "";
  std::string s = "<!ENTITY " + percent + "l0 \"lol\">\n";
  for (int level = 1; level <= 10; ++level) {
    s += "<!ENTITY " + percent + "l" + std::to_string(level) + " \"";
    for (int i = 0; i < 10; ++i)
      s += ref + "l" + std::to_string(level - 1) + ";";
    s += "\">\n";
  }
  return s;
}

// One entity of 50 KB, and n references to it.
const std::string big_entity =
    "<!ENTITY b \"" + std::string(50000, 'x') + "\">\n";
std::string big_references(std::size_t n) {
  std::string s;
  for (std::size_t i = 0; i < n; ++i)
    s += "&b;";
  return s;
}

const std::string element_r =
    " <xs:element name=\"r\"><xs:complexType><xs:sequence>\n"
    "  <xs:element name=\"a\" type=\"xs:string\"/>\n"
    " </xs:sequence></xs:complexType></xs:element>\n";

std::string documented(const std::string& text) {
  return " <xs:annotation><xs:documentation>" + text +
         "</xs:documentation></xs:annotation>\n" + element_r;
}

std::string defaulted(const std::string& text) {
  return " <xs:element name=\"r\"><xs:complexType><xs:sequence>\n"
         "  <xs:element name=\"a\" type=\"xs:string\" default=\"" +
         text + "\"/>\n </xs:sequence></xs:complexType></xs:element>\n";
}

struct expansion_case {
  const char* name;
  // (file name, text); the first is named on the command line.
  std::vector<std::pair<std::string, std::string>> files;
  std::vector<std::string> options;
  int status;
  const char* report; // ECMAScript pattern for the whole stderr
};

void PrintTo(const expansion_case& c, std::ostream* os) { *os << c.name; }

std::vector<expansion_case> expansion_cases() {
  const char* const too_many =
      "^DIR/bomb\\.xsd: error: more than 100000 entity expansions\n$";
  const char* const too_big =
      "^DIR/bomb\\.xsd: error: entity expansion takes more than 100 times "
      "the document's size in memory\n$";
  return {
      {"laughs_in_documentation",
       {{"bomb.xsd", with_subset(lol_levels(), documented("&l10;"))}},
       {},
       1,
       too_many},
      {"laughs_in_default_value",
       {{"bomb.xsd", with_subset(lol_levels(), defaulted("&l10;"))}},
       {},
       1,
       too_many},
      // The report names the document that holds the bomb.
      {"laughs_in_included_document",
       {{"main.xsd", with_subset("", " <xs:include schemaLocation="
                                     "\"bomb.xsd\"/>\n")},
        {"bomb.xsd", with_subset(lol_levels(), defaulted("&l10;"))}},
       {},
       1,
       too_many},
      // Each level's value built in full: the memory outgrows the input.
      {"parameter_laughs_in_external_dtd",
       {{"bomb.xsd", "<?xml version=\"1.0\"?>\n"
                     "<!DOCTYPE xs:schema SYSTEM \"bomb.dtd\">\n"
                     "<xs:schema xmlns:xs=\"http://www.w3.org/2001/"
                     "XMLSchema\">\n" +
                         element_r + "</xs:schema>\n"},
        {"bomb.dtd", lol_levels("%")}},
       {"--load-external-dtd"},
       1,
       too_big},
      // 50,000 expansions, within their count, but 2.5 GB of text.
      {"big_entity_in_documentation",
       {{"bomb.xsd",
         with_subset(big_entity, documented(big_references(50000)))}},
       {},
       1,
       too_big},
      {"big_entity_in_default_value",
       {{"bomb.xsd",
         with_subset(big_entity, defaulted(big_references(50000)))}},
       {},
       1,
       too_big},
      // Ordinary use: 550 KB of text from a schema of 50 KB.
      {"modest_entities",
       {{"modest.xsd",
         with_subset(big_entity, " <xs:annotation><xs:documentation>" +
                                     big_references(10) +
                                     "</xs:documentation></xs:annotation>\n" +
                                     defaulted("&b;"))}},
       {},
       0,
       "^$"},
  };
}

class SkelEntityExpansion : public ::testing::TestWithParam<expansion_case> {};

// An entity bomb in a schema ends the run at once with the runtime's
// diagnostic (a fraction of a second alone); the child is killed long
// before an unbounded expansion ends, with room for a loaded machine.
TEST_P(SkelEntityExpansion, BoundedWithADiagnostic) {
  const expansion_case& c = GetParam();
  test_support::scratch_folder dir_folder(std::string("expansion-") + c.name);
  const std::string& dir = dir_folder.path();
  std::string out = dir + "/out";
  child::run("/bin/mkdir", {"mkdir", out});
  for (const auto& f : c.files)
    write_file(dir + "/" + f.first, f.second);
  child::options o;
  o.cwd = dir;
  o.limit = std::chrono::seconds(child::sanitized ? 110 : 60);
  std::vector<std::string> argv{skel, "--output-dir", out};
  argv.insert(argv.end(), c.options.begin(), c.options.end());
  argv.push_back(c.files[0].first);
  child::outcome r = child::run(skel, argv, o);
  ASSERT_TRUE(r.exited) << child::describe(r) << " after " << r.seconds << " s";
  EXPECT_EQ(r.status, c.status) << r.err;
  EXPECT_TRUE(std::regex_match(r.err, std::regex(expand(c.report))))
      << "stderr:\n"
      << r.err << "does not match:\n"
      << expand(c.report);
  if (c.status != 0)
    EXPECT_EQ(files_in(out), std::vector<std::string>{});
  else
    EXPECT_EQ(files_in(out).size(), 1U);
}

INSTANTIATE_TEST_SUITE_P(Cases, SkelEntityExpansion,
                         ::testing::ValuesIn(expansion_cases()),
                         [](const ::testing::TestParamInfo<expansion_case>& i) {
                           return std::string(i.param.name);
                         });

TEST(SkelCommand, MissingOutputDirectory) {
  test_support::scratch_folder folder("missing");
  std::string out = folder.path() + "/no/such/dir";
  child::outcome r = run_skel({"--output-dir", out, "../groups.xsd"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, out + "/groups-skeleton.hxx: error: cannot write the "
                         "header: No such file or directory\n");
}

// A header that cannot take the place of what stands at its name leaves
// that in place and no temporary file behind.
TEST(SkelCommand, FailedRenameLeavesNoTemporary) {
  test_support::scratch_folder out_folder("in-the-way");
  const std::string& out = out_folder.path();
  child::run("/bin/mkdir", {"mkdir", "-p", out + "/groups-skeleton.hxx/x"});
  child::outcome r = run_skel({"--output-dir", out, "../groups.xsd"});
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(std::regex_match(
      r.err, std::regex("^[^\n]*/groups-skeleton\\.hxx: error: cannot write "
                        "the header: [^\n]+\n$")))
      << r.err;
  EXPECT_EQ(files_in(out), std::vector<std::string>{"groups-skeleton.hxx"});
  EXPECT_EQ(files_in(out + "/groups-skeleton.hxx"),
            std::vector<std::string>{"x"});
}

// A header of groups.xsd is larger than this.
constexpr unsigned long small_file_limit = 1024;

// A write that fails reports the system's reason, here that of a file size
// limit, and leaves no temporary file.
TEST(SkelCommand, FailedWriteReportsItsReason) {
  test_support::scratch_folder out_folder("file-too-large");
  const std::string& out = out_folder.path();
  child::options o;
  o.file_size_limit = small_file_limit;
  child::outcome r =
      child::run(skel, {skel, "--output-dir", out, cases + "/groups.xsd"}, o);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, out + "/groups-skeleton.hxx: error: cannot write the "
                         "header: File too large\n");
  EXPECT_EQ(files_in(out), std::vector<std::string>{});
}

// What may stand where the generator writes a file. The devices are made
// here, clones of /dev/full and /dev/null: a fault could replace them.
enum class node { full, null, fifo, read_fifo, socket, directory, link };

struct target_case {
  const char* name;
  node kind;
  bool header; // stands at the header's name, else at the dependency file's
  const char* reason; // of the report; none: the run succeeds
};

void PrintTo(const target_case& c, std::ostream* os) { *os << c.name; }

const target_case target_cases[] = {
    {"depfile_full_device", node::full, false, "No space left on device"},
    {"depfile_null_device", node::null, false, nullptr},
    {"depfile_fifo_without_reader", node::fifo, false,
     "No such device or address"},
    {"depfile_fifo_with_reader", node::read_fifo, false, nullptr},
    {"depfile_socket", node::socket, false, "it is a socket"},
    {"depfile_directory", node::directory, false, "it is a directory"},
    {"depfile_link_to_file", node::link, false, nullptr},
    {"header_full_device", node::full, true, "No space left on device"},
    {"header_socket", node::socket, true, "it is a socket"},
    {"header_link_to_file", node::link, true, nullptr},
};

// Makes the node at path; false when the system refuses it.
bool make_node(node kind, const std::string& path) {
  switch (kind) {
  case node::full:
    return mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0;
  case node::null:
    return mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
  case node::fifo:
  case node::read_fifo:
    return mkfifo(path.c_str(), 0666) == 0;
  case node::socket: {
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    if (path.size() >= sizeof(a.sun_path)) {
      errno = ENAMETOOLONG;
      return false;
    }
    std::strcpy(a.sun_path, path.c_str());
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    bool bound =
        fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof(a)) == 0;
    if (fd >= 0)
      close(fd);
    return bound;
  }
  case node::directory:
    return mkdir(path.c_str(), 0755) == 0;
  case node::link: {
    std::ofstream(path + ".target") << "before\n";
    return symlink((path + ".target").c_str(), path.c_str()) == 0;
  }
  }
  return false;
}

class SkelOutputTarget : public ::testing::TestWithParam<target_case> {};

// A device or a FIFO is written in place, a symbolic link followed, any
// other file that is not a regular one refused; what stands there stays
// what it was, and no temporary file is left.
TEST_P(SkelOutputTarget, KeepsWhatStandsThere) {
  const target_case& c = GetParam();
  test_support::scratch_folder dir_folder(std::string("target-") + c.name);
  const std::string& dir = dir_folder.path();
  std::string out = dir + "/out";
  ASSERT_EQ(mkdir(out.c_str(), 0755), 0);
  std::string header = out + "/groups-skeleton.hxx";
  std::string path = c.header ? header : dir + "/groups.d";
  if (!make_node(c.kind, path)) {
    // Devices need the right to make them, a socket a short path.
    if (errno == EPERM || errno == ENAMETOOLONG)
      GTEST_SKIP() << path << " cannot be made: " << std::strerror(errno);
    FAIL() << path << ": " << std::strerror(errno);
  }
  struct stat before {};
  ASSERT_EQ(lstat(path.c_str(), &before), 0);
  // Read without blocking until the generator has written and gone.
  int reader = -1;
  if (c.kind == node::read_fifo)
    reader = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);

  std::vector<std::string> args{"--output-dir", out};
  if (!c.header) {
    args.emplace_back("--depfile");
    args.push_back(path);
  }
  args.push_back(cases + "/groups.xsd");
  child::outcome r = run_skel(args);

  std::string read_back;
  if (reader >= 0) {
    char buf[4096];
    for (ssize_t n; (n = read(reader, buf, sizeof(buf))) > 0;)
      read_back.append(buf, static_cast<std::size_t>(n));
    close(reader);
  }

  ASSERT_TRUE(r.exited) << child::describe(r);
  struct stat after {};
  ASSERT_EQ(lstat(path.c_str(), &after), 0) << path << " is gone";
  EXPECT_EQ(after.st_mode & S_IFMT, before.st_mode & S_IFMT)
      << path << " is no longer what it was";
  EXPECT_EQ(after.st_rdev, before.st_rdev);
  for (const std::string& d : {dir, out})
    for (const std::string& f : files_in(d))
      EXPECT_NE(f[0], '.') << "temporary file left: " << d << "/" << f;

  if (c.reason != nullptr) {
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, path + ": error: cannot write the " +
                         (c.header ? "header" : "dependency file") + ": " +
                         c.reason + "\n");
    // Nothing written besides what stood there.
    EXPECT_EQ(files_in(out),
              c.header ? std::vector<std::string>{"groups-skeleton.hxx"}
                       : std::vector<std::string>{});
    return;
  }
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  // Through the link, where one stands at its name.
  EXPECT_NE(read_file(header).find("class "), std::string::npos);
  std::string rule = c.kind == node::read_fifo ? read_back
                     : c.kind == node::link    ? read_file(path + ".target")
                                               : std::string();
  if (!c.header && c.kind != node::null) {
    EXPECT_NE(rule.find("groups-skeleton.hxx:"), std::string::npos) << rule;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, SkelOutputTarget,
                         ::testing::ValuesIn(target_cases),
                         [](const ::testing::TestParamInfo<target_case>& i) {
                           return std::string(i.param.name);
                         });

// ---------------------------------------------------------------------------
// Type maps: a built-in type mapped like any other, the maps in the
// dependency file, and every kind of bad map reported at its line.

TEST(SkelCommand, TypeMapOfABuiltInTypeAndTheDependencyFile) {
  test_support::scratch_folder out_folder("type-map");
  const std::string& out = out_folder.path();
  std::string map = out + "/count.map";
  write_file(map, "namespace http://www.w3.org/2001/XMLSchema\n"
                  "simple int ::my::count ::my::count_parser <my/count.hxx>\n");
  child::outcome r =
      run_skel({"--output-dir", out, "--type-map", map, "--depfile",
                out + "/ready.d", cases + "/ready.xsd"});
  ASSERT_EQ(r.status, 0) << r.err;
  std::string h = read_file(out + "/ready-skeleton.hxx");
  EXPECT_NE(h.find("\n#include <my/count.hxx>\n"), std::string::npos) << h;
  EXPECT_NE(h.find("virtual void qty(const ::my::count&) {}"),
            std::string::npos)
      << h;
  EXPECT_NE(h.find("::my::count_parser qty_parser_;"), std::string::npos) << h;
  std::string rule = read_file(out + "/ready.d");
  // A prerequisite, after the targets.
  std::size_t colon = rule.find(": ");
  ASSERT_NE(colon, std::string::npos) << rule;
  EXPECT_NE(rule.find(out + "/count.map", colon), std::string::npos) << rule;
}

struct type_map_case {
  const char* name;
  const char* text;   // the map's text; null: no such file
  const char* report; // ECMAScript pattern for the whole stderr; MAP is
                      // the map's path
};

const type_map_case type_map_cases[] = {
    {"no_file", nullptr,
     "^MAP: error: cannot read the type map: No such file or directory\n$"},
    {"unknown_keyword", "type item ::a::line\n",
     "^MAP:1: error: bad line: 'type' is not namespace, complex or simple\n$"},
    {"simple_without_parser",
     "namespace urn:example:ready\n\n# cents\nsimple money ::a::cents\n",
     "^MAP:4: error: bad line: simple takes NAME CXX-TYPE PARSER "
     "\\[HEADER\\.\\.\\.\\]\n$"},
    {"complex_without_type", "complex item\n",
     "^MAP:1: error: bad line: complex takes NAME CXX-TYPE "
     "\\[HEADER\\.\\.\\.\\]"
     "\n$"},
    {"two_namespaces", "namespace urn:a urn:b\n",
     "^MAP:1: error: bad line: namespace takes one URI, or none for no "
     "namespace\n$"},
    {"prefixed_name", "complex r:item ::a::line\n",
     "^MAP:1: error: bad line: 'r:item' is not the local name of a schema "
     "type\n$"},
    {"not_a_cxx_type", "complex item a::line-x\n",
     "^MAP:1: error: bad line: 'a::line-x' is not a C\\+\\+ type name such as "
     "shop::money\n$"},
    {"unclosed_template", "complex item a::line<int\n",
     "^MAP:1: error: bad line: 'a::line<int' is not a C\\+\\+ type name such "
     "as shop::money\n$"},
    {"not_a_parser", "simple money ::a::cents 12 \"a.hxx\"\n",
     "^MAP:1: error: bad line: '12' is not a C\\+\\+ type name such as "
     "shop::money\n$"},
    {"header_unquoted", "complex item ::a::line a.hxx\n",
     "^MAP:1: error: bad line: 'a.hxx' is not a header, \"file\" or "
     "<file>\n$"},
    {"header_unclosed", "complex item ::a::line \"a.hxx\n",
     "^MAP:1: error: bad line: '\"a.hxx' is not a header, \"file\" or "
     "<file>\n$"},
    {"mapped_twice",
     "namespace urn:example:ready\ncomplex item ::a::x\ncomplex item ::a::y\n",
     "^MAP:3: error: type 'item' of namespace 'urn:example:ready' is mapped "
     "already at MAP:2\n$"},
    {"unknown_type", "namespace urn:example:ready\ncomplex itme ::a::line\n",
     "^MAP:2: error: no type 'itme' in namespace 'urn:example:ready' in the "
     "schemas\n$"},
    {"type_of_another_namespace", "complex item ::a::line\n",
     "^MAP:1: error: no type 'item' without a namespace in the schemas\n$"},
    {"complex_as_simple",
     "namespace urn:example:ready\nsimple item ::a::line ::a::p\n",
     "^MAP:2: error: 'item' is a complex type: [^\n]*complex line[^\n]*\n$"},
    {"simple_as_complex", "namespace urn:example:ready\ncomplex money ::a::c\n",
     "^MAP:2: error: 'money' is a simple type: [^\n]*value parser[^\n]*\n$"},
    {"any_type",
     "namespace http://www.w3.org/2001/XMLSchema\ncomplex anyType ::a::x\n",
     "^MAP:2: error: xs:anyType has no skeleton[^\n]*\n$"},
};

void PrintTo(const type_map_case& c, std::ostream* os) { *os << c.name; }

class SkelBadTypeMap : public ::testing::TestWithParam<type_map_case> {};

TEST_P(SkelBadTypeMap, ReportedAtItsLineStatusOneNothingWritten) {
  const type_map_case& c = GetParam();
  test_support::scratch_folder dir_folder(std::string("type-map-") + c.name);
  const std::string& dir = dir_folder.path();
  std::string out = dir + "/out";
  child::run("/bin/mkdir", {"mkdir", out});
  std::string map = dir + "/bad.map";
  if (c.text != nullptr)
    write_file(map, c.text);
  child::outcome r =
      run_skel({"--output-dir", out, "--type-map", map, cases + "/ready.xsd"});
  ASSERT_TRUE(r.exited) << child::describe(r);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  std::string pattern = c.report;
  for (std::size_t i; (i = pattern.find("MAP")) != std::string::npos;)
    pattern.replace(i, 3, std::regex_replace(map, std::regex("[.+]"), "\\$&"));
  EXPECT_TRUE(std::regex_match(r.err, std::regex(pattern)))
      << "stderr:\n"
      << r.err << "does not match:\n"
      << pattern;
  EXPECT_EQ(files_in(out), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Cases, SkelBadTypeMap,
                         ::testing::ValuesIn(type_map_cases),
                         [](const ::testing::TestParamInfo<type_map_case>& i) {
                           return std::string(i.param.name);
                         });

// A type map's C++ type is only text, which the map's line need not
// declare: the header includes the standard and runtime headers it names.
TEST(SkelCommand, MappedTypesGetTheHeadersTheyName) {
  struct row {
    const char* name;
    const char* map; // the lines after the namespace's
    bool string;
    bool vector;
    bool values; // the runtime's value types
  };
  const row rows[] = {
      {"none", "", false, false, false},
      {"strings", "simple size std::vector<std::string> ::m::p\n", true, true,
       false},
      {"runtime", "simple size zemro::cxx::parser::decimal ::m::p\n", false,
       false, true},
      {"own", "simple size ::m::size ::m::p\ncomplex box ::m::box\n", false,
       false, false},
      {"complex", "complex box std::string\n", true, false, false},
  };
  test_support::scratch_folder folder("mapped-headers");
  const std::string& dir = folder.path();
  const std::string schema = dir + "/box.xsd";
  write_file(schema, R"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema">
  <xs:simpleType name="size">
    <xs:restriction base="xs:int"/>
  </xs:simpleType>
  <xs:complexType name="box">
    <xs:sequence>
      <xs:element name="size" type="size"/>
    </xs:sequence>
  </xs:complexType>
</xs:schema>
)");
  for (const row& c : rows) {
    std::string out = dir + "/" + c.name;
    child::run("/bin/mkdir", {"mkdir", out});
    std::string map = out + ".map";
    write_file(map, std::string("namespace\n") + c.map);
    child::outcome r =
        run_skel({"--output-dir", out, "--type-map", map, schema});
    ASSERT_EQ(r.status, 0) << c.name << ": " << child::describe(r);
    std::string h = read_file(out + "/box-skeleton.hxx");
    EXPECT_EQ(h.find("#include <string>\n") != std::string::npos, c.string)
        << c.name;
    EXPECT_EQ(h.find("#include <vector>\n") != std::string::npos, c.vector)
        << c.name;
    EXPECT_EQ(h.find("#include <cxx/parser/non-validating/xml-schema.hxx>\n") !=
                  std::string::npos,
              c.values)
        << c.name;
  }
}

} // namespace
