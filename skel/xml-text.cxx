/*
 * Converts text between UTF-8 and the UTF-16 of Xerces-C through the library's transcoders,
 * copying the result into a string before the transcoder that owns the buffer goes away; empty
 * input returns early without one.
 */
#include "xml-text.hxx"

#include <xercesc/util/TransService.hpp>
#include <xercesc/util/XMLString.hpp>

namespace zemro {
namespace skel {

std::string xml_text(const XMLCh* s) {
  if (s == nullptr || *s == 0)
    return std::string();
  xercesc::TranscodeToStr t(s, "UTF-8");
  return std::string(reinterpret_cast<const char*>(t.str()), t.length());
}

std::u16string xml_ch(const std::string& s) {
  if (s.empty())
    return std::u16string();
  xercesc::TranscodeFromStr t(reinterpret_cast<const XMLByte*>(s.data()),
                              s.size(), "UTF-8");
  return std::u16string(t.str(), t.length());
}

} // namespace skel
} // namespace zemro
