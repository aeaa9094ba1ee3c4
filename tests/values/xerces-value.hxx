#ifndef TESTS_VALUES_XERCES_VALUE_HXX
#define TESTS_VALUES_XERCES_VALUE_HXX

// The XML library's own datatype implementation as a reference: XSValue's
// validate and getActualValue for one built-in type over one lexical form.
// The library checks the text as given, whereas a validating reader first
// applies the type's whitespace rule, so the differential tests hand it the
// form after that rule (normalized()).

#include <cstddef>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include <xercesc/framework/psvi/XSValue.hpp>
#include <xercesc/util/PlatformUtils.hpp>

#include <cxx/parser/non-validating/value-parser.hxx>

namespace values_test {

// Holds the library's platform for the whole test program.
class xerces_platform : public ::testing::Environment {
public:
  void SetUp() override { xercesc::XMLPlatformUtils::Initialize(); }
  void TearDown() override { xercesc::XMLPlatformUtils::Terminate(); }
};

// UTF-8 to UTF-16, without the local code page the library's own
// conversion goes through; the tests' texts are valid UTF-8.
inline std::u16string utf16(const std::string& s) {
  std::u16string r;
  for (std::size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    std::size_t n = c < 0x80 ? 1 : c < 0xe0 ? 2 : c < 0xf0 ? 3 : 4;
    char32_t u = n == 1 ? c : c & (0x7f >> n);
    for (std::size_t k = 1; k < n && i + k < s.size(); ++k)
      u = (u << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3f);
    i += n;
    if (u >= 0x10000) {
      r += static_cast<char16_t>(0xd800 + ((u - 0x10000) >> 10));
      r += static_cast<char16_t>(0xdc00 + ((u - 0x10000) & 0x3ff));
    } else {
      r += static_cast<char16_t>(u);
    }
  }
  return r;
}

// What the library says about one lexical form.
struct xerces_verdict {
  bool valid_;
  // The actual value, for the types that have one (numbers, boolean,
  // binary, date and time); null otherwise or when invalid.
  std::unique_ptr<xercesc::XSValue> value_;
};

inline xerces_verdict xerces_check(const std::string& text,
                                   xercesc::XSValue::DataType type) {
  std::u16string t = utf16(text);
  xercesc::XSValue::Status status = xercesc::XSValue::st_Init;
  xerces_verdict v;
  v.valid_ = xercesc::XSValue::validate(t.c_str(), type, status);
  if (v.valid_)
    v.value_.reset(xercesc::XSValue::getActualValue(t.c_str(), type, status));
  return v;
}

// The text after a whitespace rule, as a validating reader hands it on.
inline std::string
normalized(const std::string& text,
           zemro::cxx::parser::non_validating::whitespace ws) {
  using zemro::cxx::parser::non_validating::is_whitespace;
  using zemro::cxx::parser::non_validating::whitespace;
  std::string r;
  bool space = false;
  for (char c : text) {
    bool w = is_whitespace(c);
    if (ws == whitespace::preserve)
      r += c;
    else if (ws == whitespace::replace)
      r += w ? ' ' : c;
    else if (w)
      space = space || !r.empty();
    else {
      if (space)
        r += ' ';
      space = false;
      r += c;
    }
  }
  return r;
}

} // namespace values_test

#endif // TESTS_VALUES_XERCES_VALUE_HXX
