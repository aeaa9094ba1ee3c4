// The outline of a document of nested sections through the Expat binding,
// which does not validate: each title indented by its depth, then the
// number of sections. It parses through the document front that
// --root-element writes, over the Expat binding's document, so the
// skeleton header must bring nothing of Xerces-C, to compile or to link.

#include <cstddef>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include <cxx/parser/exceptions.hxx>
#include <cxx/parser/expat/document.hxx>
#include <cxx/parser/non-validating/string.hxx>

#include "section-skeleton.hxx" // generated from section.xsd

#ifdef XERCES_VERSION_MAJOR
#error "section-skeleton.hxx includes Xerces-C"
#endif

class outline_printer
    : public outline::section<std::size_t, std::string, std::size_t> {
public:
  void pre() override { counts_.push_back(1); }

  void title(const std::string& t) override {
    std::cout << std::string(2 * (counts_.size() - 1), ' ') << t << '\n';
  }

  void section1(const std::size_t& n) override { counts_.back() += n; }

  std::size_t post() override {
    std::size_t n = counts_.back();
    counts_.pop_back();
    return n;
  }

private:
  std::vector<std::size_t> counts_;
};

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::cerr << "usage: outline-expat document.xml" << std::endl;
    return 2;
  }

  try {
    zemro::cxx::parser::non_validating::string<char> title_p;
    outline_printer section_p;

    section_p.title_parser(title_p);
    section_p.section1_parser(section_p);

    outline::section_document<std::size_t, zemro::cxx::parser::expat::document>
        doc(section_p);
    std::size_t n = doc.parse(argv[1]);
    std::cout << n << " sections" << std::endl;
  } catch (const zemro::cxx::parser::exception<char>& e) {
    std::cerr << e << std::endl;
    return 1;
  } catch (const std::exception& e) {
    std::cerr << e.what() << std::endl;
    return 1;
  }
  return 0;
}
