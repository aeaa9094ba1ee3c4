#ifndef ZEMRO_CXX_PARSER_EXPAT_XML_PARSER_HXX
#define ZEMRO_CXX_PARSER_EXPAT_XML_PARSER_HXX

#include <new>

#include <cxx/parser/expat/library.hxx>
#include <cxx/parser/expat/properties.hxx>

namespace zemro {
namespace cxx {
namespace parser {
namespace expat {

// Names reach the handlers as "namespace<separator>local". A control
// character that no XML 1.0 document can hold, not even through a
// character reference, so no namespace name contains it.
constexpr XML_Char namespace_separator = '\x01';

// Owns one namespace-aware Expat parser for the length of a parse, set up
// safely: no parameter entity and no external DTD subset is ever read, and
// the protection against entity amplification runs with the limits of the
// properties. Loading nothing else is left to the event router, which
// refuses external general entities and ends the parse at a reference
// that Expat skips for want of what it did not read.
class xml_parser {
public:
  template <typename C>
  explicit xml_parser(const properties<C>& p)
      : parser_(XML_ParserCreateNS(nullptr, namespace_separator)) {
    if (parser_ == nullptr)
      throw std::bad_alloc();
    XML_SetParamEntityParsing(parser_, XML_PARAM_ENTITY_PARSING_NEVER);
#if XML_MAJOR_VERSION > 2 || (XML_MAJOR_VERSION == 2 && XML_MINOR_VERSION >= 4)
    XML_SetBillionLaughsAttackProtectionMaximumAmplification(
        parser_, p.max_amplification());
    XML_SetBillionLaughsAttackProtectionActivationThreshold(
        parser_, p.amplification_threshold());
#else
    static_cast<void>(p);
#endif
  }

  ~xml_parser() { XML_ParserFree(parser_); }

  xml_parser(const xml_parser&) = delete;
  xml_parser& operator=(const xml_parser&) = delete;

  XML_Parser get() const { return parser_; }

private:
  XML_Parser parser_;
};

} // namespace expat
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_EXPAT_XML_PARSER_HXX
