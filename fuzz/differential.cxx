// Mutants of the suite's valid documents judged by two validators that
// must agree: the fuzzer's first byte chooses the document, the next the
// number of mutations, and the rest every choice of the mutator. The XML
// library's SAX2 reader and its DOM parser must agree; for facets.xml of
// tests/skel/print, whose schema has facets and content models, so must
// the SAX2 reader and the generated validation (the Expat parse of its
// driver generated with --generate-validation, run as a command). A
// disagreement, or a mutant that is not well-formed, is a finding; one
// over checks not generated yet (awaits_other_checks) or one the docs list
// (listed_difference) is not.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "differential.hxx"
#include "document-tree.hxx"
#include "harness.hxx"
#include "mutator.hxx"
#include "schema-set.hxx"
#include "scratch-folder.hxx"

#ifndef ZEMRO_FUZZ_SOURCE_DIR
#error "ZEMRO_FUZZ_SOURCE_DIR must name the source tree"
#endif

namespace {

using namespace zemro_mutation;

// The choices read from the input, two bytes each; 0 once it runs out.
class bytes_chooser : public chooser {
public:
  bytes_chooser(const std::uint8_t* data, std::size_t size)
      : data_(data), size_(size) {}

  std::size_t pick(std::size_t n) override {
    if (n <= 1)
      return 0;
    std::size_t v = 0;
    for (int i = 0; i < 2; ++i)
      v = (v << 8) | (at_ < size_ ? data_[at_++] : 0);
    return v % n;
  }

private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

struct loaded {
  std::string id;
  std::unique_ptr<schema_set> schemas;
  document doc;
  bool checked = false; // judged by the generated validation as well
};

std::vector<loaded>* documents = nullptr;
// Where the generated validation's command reads its mutants.
test_support::scratch_folder* folder = nullptr;

void load(const std::string& doc, const std::string& ns, const std::string& xsd,
          bool checked = false) {
  const std::string top = ZEMRO_FUZZ_SOURCE_DIR;
  loaded l;
  l.id = top + "/" + doc;
  l.checked = checked;
  l.schemas =
      std::make_unique<schema_set>(schema_config{{{ns, top + "/" + xsd}}, {}});
  l.doc = read_document(*l.schemas, zemro_fuzz::read_file(l.id.c_str()), l.id);
  documents->push_back(std::move(l));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zemro_fuzz::silence_cerr();
  documents = new std::vector<loaded>;
  load("tests/mutation/fixtures/shop.xml", "urn:example:shop",
       "tests/mutation/fixtures/shop.xsd");
  load("hello/sample/hello.xml", "", "hello/sample/hello.xsd");
  const char* const cases[] = {"groups",       "attributes", "derivation",
                               "substitution", "nil",        "enumerations",
                               "mixed",        "recursion"};
  for (const char* c : cases)
    load(std::string("tests/skel/cases/") + c + ".xml", "",
         std::string("tests/skel/cases/") + c + ".xsd");
  load("tests/skel/print/values.xml", "", "tests/skel/print/values.xsd");
  load("tests/skel/cases/tables.xml", "urn:example:tables",
       "tests/skel/cases/tables.xsd");
#ifdef ZEMRO_FUZZ_CHECKS_DRIVER
  folder = new test_support::scratch_folder("fuzz-differential");
  load("tests/skel/print/facets.xml", "", "tests/skel/print/facets.xsd", true);
#endif
  return 0;
}

namespace {

// Aborts on a disagreement, or a certain mutant accepted; with excused,
// not on one over checks the generated validation does not have yet, nor
// on one the docs list.
void judge(const comparison& r, const mutant& m, bool excused) {
  if ((!r.agree &&
       !(excused && (awaits_other_checks(r) || listed_difference(r, false)))) ||
      (m.must_invalid && r.first.accepted)) {
    std::cout << (r.agree ? "a certain mutant accepted: " : "disagreement: ")
              << describe(r) << "\n"
              << m.text << std::endl;
    std::abort();
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  if (size < 2)
    return 0;
  loaded& l = (*documents)[data[0] % documents->size()];
  std::size_t steps = 1 + data[1] % 4;
  bytes_chooser c(data + 2, size - 2);
  try {
    mutant m = make_mutant(l.doc, c, steps);
    comparison r = compare(*l.schemas, sax_validator(*l.schemas),
                           dom_validator(*l.schemas), m.text, l.id, m.steps);
    judge(r, m, false);
#ifdef ZEMRO_FUZZ_CHECKS_DRIVER
    if (l.checked)
      judge(compare(
                *l.schemas, sax_validator(*l.schemas),
                generated_validation(ZEMRO_FUZZ_CHECKS_DRIVER, folder->path()),
                m.text, l.id, m.steps),
            m, true);
#endif
  } catch (const std::exception& e) {
    std::cout << "mutator failure: " << e.what() << std::endl;
    std::abort();
  }
  return 0;
}
