// A root whose types another schema document defines, and whose header
// includes the root's for a base type: included first, that header brings
// the parsers object before the types it reaches are defined, which it
// must take.

#include "circle-skeleton.hxx" // first: it includes drawing-skeleton.hxx

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <cxx/parser/xerces/document.hxx>
#include <cxx/parser/xerces/properties.hxx>

namespace {

// Every circle as "label radius", its base's member included.
class circles : public art::circle_type<void, std::string, int> {
public:
  void label(const std::string& l) override { label_ = l; }
  void radius(const int& r) override {
    seen.push_back(label_ + " " + std::to_string(r));
  }

  std::vector<std::string> seen;

private:
  std::string label_;
};

TEST(parsers, types_of_another_document_are_wired) {
  circles c;
  art::drawing_parsers<> p;
  p.circle_type(c);
  zemro::cxx::parser::xerces::properties<char> props;
  props.check_wiring(true);
  std::string file = std::string(ZEMRO_PARSERS_FIXTURES) + "/drawing.xml";
  p.parse(file.c_str(), 0, props);
  EXPECT_EQ(c.seen, (std::vector<std::string>{"sun 7", "moon 2"}));
}

} // namespace
