#ifndef ZEMRO_CXX_PARSER_XERCES_READER_FACTORY_HXX
#define ZEMRO_CXX_PARSER_XERCES_READER_FACTORY_HXX

#include <xercesc/framework/MemoryManager.hpp>
#include <xercesc/framework/XMLGrammarPool.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>

namespace zemro {
namespace cxx {
namespace parser {
namespace xerces {

// Makes the SAX2 readers that parses run on; this one asks the XML library.
// A test or a harness derives its own to watch the creation or make it
// fail, and hands it to a document or a reader, so that it still goes
// through the runtime's real parse.
class reader_factory {
public:
  reader_factory() = default;
  virtual ~reader_factory() = default;

  reader_factory(const reader_factory&) = delete;
  reader_factory& operator=(const reader_factory&) = delete;

  // A new reader allocating through memory and, when pool is not null,
  // taking its grammars from there; the caller owns it.
  virtual xercesc::SAX2XMLReader* create(xercesc::MemoryManager* memory,
                                         xercesc::XMLGrammarPool* pool) const {
    return xercesc::XMLReaderFactory::createXMLReader(memory, pool);
  }
};

} // namespace xerces
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_XERCES_READER_FACTORY_HXX
