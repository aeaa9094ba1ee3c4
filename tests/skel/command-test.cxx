// zemro-skel run as a user runs it: its options, the hello skeleton it
// writes compared with the checked-in one, and every kind of bad input,
// each ending with one report, exit status 1 and nothing written.

#include <dirent.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "child.hxx"
#include "quiet-regex.hxx"

namespace {

const std::string skel = ZEMRO_SKEL;
const std::string cases = ZEMRO_SKEL_CASES;
const std::string work = ZEMRO_SKEL_WORK;
const std::string hello_sources = ZEMRO_HELLO_SOURCES;

// A fresh, empty folder under the work folder.
std::string fresh_dir(const std::string& name) {
  std::string d = work + "/" + name;
  child::run("/bin/rm", {"rm", "-rf", d});
  child::run("/bin/mkdir", {"mkdir", "-p", d});
  return d;
}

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
  EXPECT_NE(h.out.find("--root-element NAME"), std::string::npos);
  EXPECT_NE(h.out.find("--root-element-all"), std::string::npos);
  EXPECT_NE(h.out.find("--generate-print-impl"), std::string::npos);
  child::outcome v = run_skel({"--version"});
  EXPECT_EQ(v.status, 0);
  EXPECT_TRUE(
      std::regex_match(v.out, std::regex("zemro-skel \\d+\\.\\d+\\.\\d+\n")))
      << v.out;
}

// The code of a header without comments, include guard and layout.
std::string normalised(const std::string& text) {
  std::istringstream in(text);
  std::string line;
  std::string r;
  while (std::getline(in, line)) {
    std::size_t c = line.find("//");
    if (c != std::string::npos)
      line.erase(c);
    if (line.compare(0, 7, "#ifndef") == 0 ||
        line.compare(0, 7, "#define") == 0 || line.compare(0, 6, "#endif") == 0)
      continue;
    std::istringstream words(line);
    std::string w;
    while (words >> w)
      r += w + " ";
  }
  return r;
}

TEST(SkelCommand, HelloSkeletonIsTheCheckedInOne) {
  std::string out = fresh_dir("hello");
  child::outcome r =
      run_skel({"--output-dir", out, hello_sources + "/sample/hello.xsd"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  ASSERT_EQ(files_in(out), std::vector<std::string>{"hello-skeleton.hxx"});
  std::string generated = normalised(read_file(out + "/hello-skeleton.hxx"));
  EXPECT_FALSE(generated.empty());
  EXPECT_EQ(generated,
            normalised(read_file(hello_sources + "/hello-skeleton.hxx")));
}

TEST(SkelCommand, RemoteLocationReadFromItsMappedFile) {
  std::string out = fresh_dir("remote");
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
  std::string out = fresh_dir("remote-named");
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
  std::string out = fresh_dir("suffix");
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
  EXPECT_NE(targets.find("/suffix/files.hh"), std::string::npos) << rule;
  EXPECT_NE(targets.find("/suffix/files-base.hh"), std::string::npos) << rule;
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
  std::string out = fresh_dir("print-suffix");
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
// adds its include and the front after the types, nothing else.
TEST(SkelCommand, PrintAndRootOptionsKeepTheSkeleton) {
  std::string plain = fresh_dir("plain");
  std::string print = fresh_dir("print");
  std::string front = fresh_dir("front");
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
  const std::string include = "#include <cxx/parser/xerces/document.hxx>\n";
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
  with.erase(from, to - from);
  EXPECT_EQ(with, skeleton);
}

// A document that imports another one named before it without a location
// loads after it; the check of what documents loaded together lose loads
// each one alone too, where this one misses its import, and says nothing
// of that.
TEST(SkelCommand, ImportWithoutLocationFromAnEarlierDocument) {
  std::string out = fresh_dir("import-no-location");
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
  std::string out = fresh_dir("external-dtd");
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
  std::string out = fresh_dir("inside");
  child::outcome r = run_skel({"--output-dir", out, "--namespace-map",
                               "=shop::time", cases + "/groups.xsd"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(read_file(out + "/groups-skeleton.hxx")
                .find("\nnamespace shop::time {\n"),
            std::string::npos);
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
};

void PrintTo(const bad_case& c, std::ostream* os) { *os << c.name; }

class SkelBadInput : public ::testing::TestWithParam<bad_case> {};

TEST_P(SkelBadInput, OneReportStatusOneNothingWritten) {
  const bad_case& c = GetParam();
  std::string out = fresh_dir(std::string("bad-") + c.name);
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

TEST(SkelCommand, MissingOutputDirectory) {
  std::string out = work + "/no/such/dir";
  child::outcome r = run_skel({"--output-dir", out, "../groups.xsd"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, out + "/groups-skeleton.hxx: error: cannot write the "
                         "header: No such file or directory\n");
}

// A header that cannot take the place of what stands at its name leaves
// that in place and no temporary file behind.
TEST(SkelCommand, FailedRenameLeavesNoTemporary) {
  std::string out = fresh_dir("in-the-way");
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

} // namespace
