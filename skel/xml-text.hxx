#ifndef SKEL_XML_TEXT_HXX
#define SKEL_XML_TEXT_HXX

#include <string>

#include <xercesc/util/XercesDefs.hpp>

namespace zemro {
namespace skel {

// UTF-16 text of the XML library as UTF-8; null is the empty string.
std::string xml_text(const XMLCh* s);

// UTF-8 text as the XML library's UTF-16, owned by the caller's string.
std::u16string xml_ch(const std::string& s);

} // namespace skel
} // namespace zemro

#endif // SKEL_XML_TEXT_HXX
