#ifndef ZEMRO_CXX_PARSER_EXPECTED_ELEMENT_HXX
#define ZEMRO_CXX_PARSER_EXPECTED_ELEMENT_HXX

#include <ostream>
#include <string>

#include <cxx/parser/exceptions.hxx>

namespace zemro {
namespace cxx {
namespace parser {

// The document's root element is not the one expected. It owns copies of
// all four names, so it outlives the parse objects destroyed while it
// travels.
template <typename C>
class expected_element : public virtual exception<C> {
public:
  expected_element(const std::basic_string<C>& expected_namespace,
                   const std::basic_string<C>& expected_name,
                   const std::basic_string<C>& encountered_namespace,
                   const std::basic_string<C>& encountered_name)
      : expected_namespace_(expected_namespace), expected_name_(expected_name),
        encountered_namespace_(encountered_namespace),
        encountered_name_(encountered_name) {}

  ~expected_element() override = default;

  const std::basic_string<C>& expected_namespace() const {
    return expected_namespace_;
  }
  const std::basic_string<C>& expected_name() const { return expected_name_; }
  const std::basic_string<C>& encountered_namespace() const {
    return encountered_namespace_;
  }
  const std::basic_string<C>& encountered_name() const {
    return encountered_name_;
  }

  const char* what() const noexcept override {
    return "expected element not encountered";
  }

  // expected element 'ns#name' instead of 'ns#name', without a line break;
  // an empty namespace and its '#' are left out, and the second clause is
  // left out when no element was encountered.
  void print(std::basic_ostream<C>& os) const override {
    os << "expected element '";
    write_name(os, expected_namespace_, expected_name_);
    os << "'";
    if (!encountered_name_.empty()) {
      os << " instead of '";
      write_name(os, encountered_namespace_, encountered_name_);
      os << "'";
    }
  }

private:
  static void write_name(std::basic_ostream<C>& os,
                         const std::basic_string<C>& ns,
                         const std::basic_string<C>& name) {
    os << ns;
    if (!ns.empty())
      os << "#";
    os << name;
  }

  std::basic_string<C> expected_namespace_;
  std::basic_string<C> expected_name_;
  std::basic_string<C> encountered_namespace_;
  std::basic_string<C> encountered_name_;
};

} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_EXPECTED_ELEMENT_HXX
