// The parsers object on the Expat binding, in a program that links no
// Xerces-C: the generated header must bring none of it. The user's
// implementation of one inner type among the defaults, from a file and
// from a stream, with the wiring check on.

#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include <cxx/parser/expat/document.hxx>
#include <cxx/parser/expat/properties.hxx>

#include "collectors.hxx"

#ifdef XERCES_VERSION_MAJOR
#error "the generated header includes Xerces-C"
#endif

namespace {

namespace ep = zemro::cxx::parser::expat;

const std::string order_xml =
    std::string(ZEMRO_PARSERS_FIXTURES) + "/order.xml";

ep::properties<char> checking() {
  ep::properties<char> p;
  p.check_wiring(true);
  return p;
}

TEST(parsers_expat, inner_implementation_from_a_file) {
  item_collector items;
  shop::order_parsers<ep::document> p;
  p.item_type(items);
  p.parse(order_xml.c_str(), checking());
  EXPECT_EQ(items.seen, all_items());
}

TEST(parsers_expat, inner_implementation_from_a_stream) {
  item_collector items;
  shop::order_parsers<ep::document> p;
  p.item_type(items);
  std::ifstream in(order_xml);
  ASSERT_TRUE(in);
  p.parse(in, std::string("order.xml"), checking());
  EXPECT_EQ(items.seen, all_items());
}

} // namespace
