#ifndef ZEMRO_TESTS_MUTATION_XML_TEXT_HXX
#define ZEMRO_TESTS_MUTATION_XML_TEXT_HXX

// The XML library's UTF-16 strings to UTF-8 and back, and text escaped for
// the mutants' markup.

#include <cstddef>
#include <string>

#include <xercesc/util/XercesDefs.hpp>

namespace zemro_mutation {

// UTF-8 of a UTF-16 string; a null pointer gives the empty string.
std::string utf8(const XMLCh* s);
std::string utf8(const XMLCh* s, std::size_t n);

// UTF-16 of a UTF-8 string.
std::u16string utf16(const std::string& s);

// The text as character data, or as an attribute value between double
// quotes: markup characters as references, and the white space that a
// reader would otherwise change as character references.
std::string escaped_text(const std::string& s);
std::string escaped_attribute(const std::string& s);

} // namespace zemro_mutation

#endif // ZEMRO_TESTS_MUTATION_XML_TEXT_HXX
