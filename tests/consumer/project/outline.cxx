// Prints the outline of a document of nested sections, validated against
// the schema it names: each title indented by its depth, then the number of
// sections.

#include <cstddef>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include <cxx/parser/exceptions.hxx>
#include <cxx/parser/non-validating/string.hxx>
#include <cxx/parser/xerces/document.hxx>

#include "section-skeleton.hxx" // generated from section.xsd

// A section's value is the number of sections in it, itself included. One
// object serves every section, nested ones too, so what belongs to one
// section lives on a stack: pushed by pre(), popped by post().
// outline::section<X, X1, X2> is generated from section.xsd (X a section's
// value, X1 a title's, X2 a nested section's); the nested sections' callback
// is section1, since a member may not take the name of its type.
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
    std::cerr << "usage: outline document.xml" << std::endl;
    return 2;
  }

  try {
    zemro::cxx::parser::non_validating::string<char> title_p;
    outline_printer section_p;

    section_p.title_parser(title_p);
    section_p.section1_parser(section_p); // nested sections: the same parser

    zemro::cxx::parser::xerces::document<std::size_t, char> doc(section_p,
                                                                "section");
    std::size_t n = doc.parse(argv[1]);
    std::cout << n << " sections" << std::endl;
  } catch (const zemro::cxx::parser::exception<char>& e) {
    std::cerr << e << std::endl;
    return 1;
  } catch (const std::exception& e) {
    // Out of memory, or a reader that could not be set up.
    std::cerr << e.what() << std::endl;
    return 1;
  }
  return 0;
}
