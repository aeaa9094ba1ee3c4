// The XML catalog reader on small catalogs written for each case: every
// entry kind, the longest-match rules, nextCatalog order and cycles,
// relative bases, and catalogs that cannot be read.

#include <sys/stat.h>

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <cxx/parser/xerces/catalog-error.hxx>
#include <cxx/parser/xerces/catalog-uri.hxx>
#include <cxx/parser/xerces/catalog.hxx>

#include "scratch-folder.hxx"
#include "support.hxx"

namespace {

namespace xerces = zemro::cxx::parser::xerces;
namespace fs = std::filesystem;

// A catalog document holding body.
std::string catalog(const std::string& body) {
  return "<catalog xmlns='urn:oasis:names:tc:entity:xmlns:xml:catalog'>" +
         body + "</catalog>\n";
}

using files = std::vector<std::pair<std::string, std::string>>;

class catalogs : public xml_tests::with_platform {
protected:
  // A fresh folder of the test's own with the files written into it.
  void write(const files& fs_) {
    folder_ = std::make_unique<test_support::scratch_folder>("catalog");
    for (const auto& f : fs_)
      folder_->write(f.first, f.second);
    dir_ = folder_->path();
  }

  std::string path(const std::string& name) const {
    return (dir_ / name).string();
  }

  // "DIR/" in pattern stands for the folder's file: URI.
  std::string expand(std::string s) const {
    for (std::size_t i; (i = s.find("DIR/")) != std::string::npos;)
      s.replace(i, 4, xerces::catalog_uri::from_path(dir_.string()) + "/");
    return s;
  }

  std::unique_ptr<test_support::scratch_folder> folder_;
  fs::path dir_;
};

// One catalog set and what it maps: each lookup is (location, what it maps
// to, empty for nothing), through resolve(): as a URI, then as a system
// identifier.
struct lookup_case {
  const char* name;
  files written;
  std::vector<std::string> added; // the catalogs added, in order
  std::vector<std::pair<std::string, std::string>> lookups;
};

void PrintTo(const lookup_case& c, std::ostream* os) { *os << c.name; }

const lookup_case lookup_cases[] = {
    {"uri_first_entry_of_a_name",
     {{"c.xml", catalog("<uri name='http://e.com/a.xsd' uri='a.xsd'/>"
                        "<uri name='http://e.com/a.xsd' uri='second.xsd'/>")}},
     {"c.xml"},
     {{"http://e.com/a.xsd", "DIR/a.xsd"}, {"http://e.com/b.xsd", ""}}},
    {"rewrite_uri_longest_prefix",
     {{"c.xml", catalog("<rewriteURI uriStartString='http://e.com/' "
                        "rewritePrefix='all/'/>"
                        "<rewriteURI uriStartString='http://e.com/deep/' "
                        "rewritePrefix='http://mirror.org/deep/'/>"
                        "<rewriteURI uriStartString='http://e.com/deep/' "
                        "rewritePrefix='later/'/>")}},
     {"c.xml"},
     {{"http://e.com/deep/x/y.xsd", "http://mirror.org/deep/x/y.xsd"},
      {"http://e.com/x.xsd", "DIR/all/x.xsd"},
      {"http://e.org/x.xsd", ""}}},
    {"uri_suffix_longest_suffix",
     {{"c.xml", catalog("<uriSuffix uriSuffix='/x.xsd' uri='short.xsd'/>"
                        "<uriSuffix uriSuffix='b/x.xsd' uri='long.xsd'/>")}},
     {"c.xml"},
     {{"http://q.org/b/x.xsd", "DIR/long.xsd"},
      {"http://q.org/c/x.xsd", "DIR/short.xsd"},
      {"http://q.org/c/y.xsd", ""}}},
    // In one catalog an exact entry beats a rewrite, which beats a suffix,
    // whatever their order.
    {"uri_exact_then_rewrite_then_suffix",
     {{"c.xml", catalog("<uriSuffix uriSuffix='a.xsd' uri='suffix.xsd'/>"
                        "<rewriteURI uriStartString='http://e.com/' "
                        "rewritePrefix='rewritten/'/>"
                        "<uri name='http://e.com/a.xsd' uri='exact.xsd'/>")}},
     {"c.xml"},
     {{"http://e.com/a.xsd", "DIR/exact.xsd"},
      {"http://e.com/b/a.xsd", "DIR/rewritten/b/a.xsd"},
      {"http://e.org/a.xsd", "DIR/suffix.xsd"}}},
    {"system_entries",
     {{"c.xml", catalog("<systemSuffix systemIdSuffix='a.dtd' uri='s.dtd'/>"
                        "<rewriteSystem systemIdStartString='http://e.com/' "
                        "rewritePrefix='r/'/>"
                        "<rewriteSystem systemIdStartString='http://e.com/l/' "
                        "rewritePrefix='long/'/>"
                        "<system systemId='http://e.com/a.dtd' uri='x.dtd'/>"
                        "<systemSuffix systemIdSuffix='/b/a.dtd' "
                        "uri='longer.dtd'/>")}},
     {"c.xml"},
     {{"http://e.com/a.dtd", "DIR/x.dtd"},
      {"http://e.com/l/a.dtd", "DIR/long/a.dtd"},
      {"http://e.org/b/a.dtd", "DIR/longer.dtd"},
      {"http://e.org/a.dtd", "DIR/s.dtd"}}},
    // Every catalog is asked for a URI entry before any for a system one.
    {"uri_before_system_across_catalogs",
     {{"one.xml", catalog("<system systemId='http://e.com/a.xsd' "
                          "uri='system.xsd'/>")},
      {"two.xml", catalog("<uri name='http://e.com/a.xsd' uri='uri.xsd'/>")}},
     {"one.xml", "two.xml"},
     {{"http://e.com/a.xsd", "DIR/uri.xsd"}}},
    {"groups_and_xml_base",
     {{"cat/c.xml",
       catalog("<group xml:base='http://mirror.org/schemas/'>"
               "<uri name='urn:a' uri='a.xsd'/>"
               "<group xml:base='v2/'><uri name='urn:b' uri='b.xsd'/></group>"
               "</group>"
               "<uri xml:base='sub/' name='urn:c' uri='c.xsd'/>"
               "<uri name='urn:d' uri='../up/d.xsd'/>")}},
     {"cat/c.xml"},
     {{"urn:a", "http://mirror.org/schemas/a.xsd"},
      {"urn:b", "http://mirror.org/schemas/v2/b.xsd"},
      {"urn:c", "DIR/cat/sub/c.xsd"},
      {"urn:d", "DIR/up/d.xsd"}}},
    // A catalog's own entries come before the catalogs it names, wherever
    // its nextCatalog entries stand; those come in order, each with what it
    // names, before the next catalog added.
    {"next_catalog_order",
     {{"a.xml", catalog("<nextCatalog catalog='n1.xml'/>"
                        "<nextCatalog catalog='n2.xml'/>"
                        "<uri name='urn:own' uri='own.xsd'/>")},
      {"n1.xml", catalog("<uri name='urn:own' uri='n1-own.xsd'/>"
                         "<uri name='urn:both' uri='n1.xsd'/>"
                         "<nextCatalog catalog='n3.xml'/>")},
      {"n2.xml", catalog("<uri name='urn:both' uri='n2.xsd'/>"
                         "<uri name='urn:deep' uri='n2-deep.xsd'/>")},
      {"n3.xml", catalog("<uri name='urn:deep' uri='n3-deep.xsd'/>")},
      {"b.xml", catalog("<uri name='urn:both' uri='b.xsd'/>"
                        "<uri name='urn:only-b' uri='b-only.xsd'/>")}},
     {"a.xml", "b.xml"},
     {{"urn:own", "DIR/own.xsd"},
      {"urn:both", "DIR/n1.xsd"},
      {"urn:deep", "DIR/n3-deep.xsd"},
      {"urn:only-b", "DIR/b-only.xsd"}}},
    {"next_catalog_cycle",
     {{"a.xml", catalog("<nextCatalog catalog='b.xml'/>")},
      {"b.xml", catalog("<nextCatalog catalog='a.xml'/>"
                        "<uri name='urn:b' uri='b.xsd'/>")}},
     {"a.xml"},
     {{"urn:b", "DIR/b.xsd"}, {"urn:none", ""}}},
    // Entries of a catalog named by a relative nextCatalog resolve against
    // that catalog's own place.
    {"relative_next_catalog_base",
     {{"c.xml", catalog("<nextCatalog catalog='sub/next.xml'/>")},
      {"sub/next.xml", catalog("<uri name='urn:x' uri='x.xsd'/>")}},
     {"c.xml"},
     {{"urn:x", "DIR/sub/x.xsd"}}},
    // Elements of other namespaces are left out with what they hold; so
    // are public identifiers and delegation, whose catalog is not read.
    {"left_out",
     {{"c.xml",
       "<!DOCTYPE catalog PUBLIC '-//OASIS//DTD XML Catalogs V1.1//EN' "
       "'http://www.oasis-open.org/committees/entity/release/1.1/"
       "catalog.dtd'>\n" +
           catalog("<x:ext xmlns:x='urn:other'>"
                   "<uri name='urn:hidden' uri='hidden.xsd'/></x:ext>"
                   "<public publicId='-//E//X' uri='p.xsd'/>"
                   "<delegateURI uriStartString='urn:' catalog='none.xml'/>"
                   "<delegateSystem systemIdStartString='urn:' "
                   "catalog='none.xml'/>"
                   "<uri name='urn:shown' uri='shown.xsd'/>")}},
     {"c.xml"},
     {{"urn:hidden", ""}, {"-//E//X", ""}, {"urn:shown", "DIR/shown.xsd"}}},
    // A location and an entry compare in one normalised spelling.
    {"normalised_spelling",
     {{"c.xml", catalog("<uri name='http://e.com/a b.xsd' uri='a.xsd'/>"
                        "<uri name='http://e.com/%7ec.xsd' uri='c.xsd'/>")}},
     {"c.xml"},
     {{"http://e.com/a%20b.xsd", "DIR/a.xsd"},
      {"http://e.com/a b.xsd", "DIR/a.xsd"},
      {"http://e.com/%7Ec.xsd", "DIR/c.xsd"}}},
};

class catalog_lookup : public catalogs,
                       public testing::WithParamInterface<lookup_case> {};

TEST_P(catalog_lookup, maps) {
  const lookup_case& c = GetParam();
  write(c.written);
  xerces::catalog cat;
  for (const std::string& a : c.added)
    cat.add(path(a));
  for (const auto& l : c.lookups)
    EXPECT_EQ(cat.resolve(l.first), expand(l.second)) << l.first;
}

INSTANTIATE_TEST_SUITE_P(cases, catalog_lookup, testing::ValuesIn(lookup_cases),
                         [](const testing::TestParamInfo<lookup_case>& i) {
                           return std::string(i.param.name);
                         });

// Each catalog file read is listed once, a cycle's too, by its real path;
// the catalog added as a file: URI or through a symbolic link is the same
// file.
TEST_F(catalogs, files_read_once) {
  write({{"a.xml", catalog("<nextCatalog catalog='b.xml'/>")},
         {"b.xml", catalog("<nextCatalog catalog='a.xml'/>"
                           "<nextCatalog catalog='./a.xml'/>")}});
  fs::create_symlink(path("a.xml"), path("link.xml"));
  xerces::catalog cat;
  EXPECT_TRUE(cat.empty());
  cat.add(path("a.xml"));
  cat.add(xerces::catalog_uri::from_path(path("a.xml")));
  cat.add(path("link.xml"));
  EXPECT_FALSE(cat.empty());
  EXPECT_EQ(cat.files(),
            (std::vector<std::string>{path("a.xml"), path("b.xml")}));
}

struct error_case {
  const char* name;
  files written;
  const char* added;
  const char* error; // pattern of what(); DIR/ is the folder's path
};

void PrintTo(const error_case& c, std::ostream* os) { *os << c.name; }

const error_case error_cases[] = {
    {"missing",
     {},
     "none.xml",
     "DIR/none\\.xml: error: cannot open the catalog"},
    {"folder",
     {{"d/x.xml", catalog("")}},
     "d",
     "DIR/d: error: cannot read the catalog: it is a folder, not a file"},
    {"not_well_formed",
     {{"c.xml", catalog("<uri name='a' uri='b'>")}},
     "c.xml",
     "DIR/c\\.xml:1:\\d+ error: .+"},
    {"empty", {{"c.xml", ""}}, "c.xml", R"(DIR/c\.xml:\d+:\d+ error: .+)"},
    {"root_without_namespace",
     {{"c.xml", "<catalog><uri name='a' uri='b'/></catalog>"}},
     "c.xml",
     "DIR/c\\.xml:1:\\d+ error: not an XML catalog: the root element is "
     "'catalog' in no namespace, not 'catalog' in "
     "urn:oasis:names:tc:entity:xmlns:xml:catalog"},
    {"other_document",
     {{"c.xml", "<xs:schema xmlns:xs='http://www.w3.org/2001/XMLSchema'/>"}},
     "c.xml",
     "DIR/c\\.xml:1:\\d+ error: not an XML catalog: the root element is "
     "'schema' in namespace 'http://www\\.w3\\.org/2001/XMLSchema', .+"},
    {"entry_without_target",
     {{"c.xml", catalog("\n<rewriteURI uriStartString='http://e.com/'/>")}},
     "c.xml",
     "DIR/c\\.xml:2:\\d+ error: 'rewriteURI' entry without its "
     "'rewritePrefix' attribute"},
    {"next_catalog_missing",
     {{"c.xml", catalog("<nextCatalog catalog='sub/gone.xml'/>")}},
     "c.xml",
     "DIR/sub/gone\\.xml: error: cannot open the catalog"},
    {"next_catalog_broken",
     {{"c.xml", catalog("<nextCatalog catalog='n.xml'/>")},
      {"n.xml", "<catalog"}},
     "c.xml",
     R"(DIR/n\.xml:\d+:\d+ error: .+)"},
    {"next_catalog_remote",
     {{"c.xml", catalog("<nextCatalog catalog='http://e.com/c.xml'/>")}},
     "c.xml",
     "DIR/c\\.xml:1:\\d+ error: catalog 'http://e\\.com/c\\.xml' is not "
     "read: only local catalog files are"},
    {"remote",
     {},
     "https://e.com/c.xml",
     "https://e\\.com/c\\.xml: error: not read: only local catalog files are"},
    {"external_entity",
     {{"c.xml",
       "<!DOCTYPE catalog [<!ENTITY e SYSTEM 'e.xml'>]>\n" + catalog("&e;")},
      {"e.xml", "<uri name='a' uri='b'/>"}},
     "c.xml",
     "DIR/c\\.xml:2:\\d+ error: external entity 'e\\.xml' not read: a "
     "catalog is read without external entities"},
};

class catalog_failure : public catalogs,
                        public testing::WithParamInterface<error_case> {};

// The failing catalog is reported, naming its file; one added before
// stays as it was.
TEST_P(catalog_failure, names_the_file) {
  const error_case& c = GetParam();
  files written = c.written;
  written.emplace_back("good.xml", catalog("<uri name='urn:g' uri='g.xsd'/>"));
  write(written);
  xerces::catalog cat;
  cat.add(path("good.xml"));
  std::string added = c.added;
  if (xerces::catalog_uri::scheme(added).empty())
    added = path(added);
  try {
    cat.add(added);
    ADD_FAILURE() << "no error";
  } catch (const xerces::catalog_error& e) {
    std::string pattern = c.error;
    for (std::size_t i; (i = pattern.find("DIR/")) != std::string::npos;)
      pattern.replace(i, 4, dir_.string() + "/");
    EXPECT_TRUE(std::regex_match(e.what(), std::regex(pattern))) << e.what();
  }
  EXPECT_EQ(cat.files(), std::vector<std::string>{path("good.xml")});
  EXPECT_EQ(cat.resolve("urn:g"), expand("DIR/g.xsd"));
}

INSTANTIATE_TEST_SUITE_P(cases, catalog_failure, testing::ValuesIn(error_cases),
                         [](const testing::TestParamInfo<error_case>& i) {
                           return std::string(i.param.name);
                         });

// Relative references against a base, as the generic URI syntax resolves
// them, and file: URIs to paths and back.
TEST(catalog_uri, resolves_and_converts) {
  namespace u = xerces::catalog_uri;
  const std::pair<const char*, const char*> refs[] = {
      {"x.xsd", "file:///a/b/x.xsd"},
      {"../x.xsd", "file:///a/x.xsd"},
      {"../../../x.xsd", "file:///x.xsd"},
      {"./d/./e/../x.xsd", "file:///a/b/d/x.xsd"},
      {"/root.xsd", "file:///root.xsd"},
      {"d/", "file:///a/b/d/"},
      {"http://h.org/x", "http://h.org/x"},
      {"//h.org/x", "file://h.org/x"},
      {"", "file:///a/b/c.xml"},
  };
  for (const auto& r : refs)
    EXPECT_EQ(u::resolve("file:///a/b/c.xml", r.first), r.second) << r.first;
  EXPECT_EQ(u::resolve("http://h.org", "x.xsd"), "http://h.org/x.xsd");

  EXPECT_EQ(u::from_path("/a b/%#.xsd"), "file:///a%20b/%25%23.xsd");
  EXPECT_EQ(u::to_path("file:///a%20b/%25%23.xsd"), "/a b/%#.xsd");
  EXPECT_EQ(u::to_path("file://localhost/a"), "/a");
  EXPECT_EQ(u::to_path("file:/a"), "/a");
  EXPECT_EQ(u::to_path("http://h.org/a"), "");
  EXPECT_EQ(u::to_path("file:a"), "");
}

} // namespace
