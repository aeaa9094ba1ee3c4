#ifndef ZEMRO_CXX_PARSER_XERCES_SAX_READER_HXX
#define ZEMRO_CXX_PARSER_XERCES_SAX_READER_HXX

#include <memory>

#include <xercesc/framework/XMLGrammarPool.hpp>
#include <xercesc/sax/InputSource.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/XMLUni.hpp>
#include <xercesc/validators/common/Grammar.hpp>

#include <cxx/parser/xerces/budget-memory-manager.hxx>
#include <cxx/parser/xerces/counted-input-source.hxx>
#include <cxx/parser/xerces/expansion-budget.hxx>
#include <cxx/parser/xerces/flags.hxx>
#include <cxx/parser/xerces/properties.hxx>
#include <cxx/parser/xerces/reader-factory.hxx>
#include <cxx/xml/string.hxx>

namespace zemro {
namespace cxx {
namespace parser {
namespace xerces {

// A SAX2 reader set up the way every parse of the runtime sets one up: the
// features for the flags, the external schema locations that are not
// empty, and the limits of the properties: the library's own count of
// entity expansions and the expansion budget, which the reader's memory
// manager and the document's input charge. It owns what the reader keeps
// pointers to, so they live as long as the reader. Handlers are the
// caller's to install; the platform must be up for the reader's lifetime.
// Made by factory, when one is given; with a grammar pool it validates
// against the pool's grammars first and loads only the others.
template <typename C>
class sax_reader {
public:
  sax_reader(flags f, const properties<C>& p,
             const reader_factory* factory = nullptr,
             xercesc::XMLGrammarPool* pool = nullptr)
      : budget_(p.max_entity_expansions(), p.max_amplification()),
        memory_(budget_), sax_(create(factory, &memory_, pool)) {
    using xercesc::XMLUni;

    bool validate = (f & flags::dont_validate) == 0;

    sax_->setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
    sax_->setFeature(XMLUni::fgSAX2CoreNameSpacePrefixes, true);
    sax_->setFeature(XMLUni::fgXercesValidationErrorAsFatal, true);
    sax_->setFeature(XMLUni::fgSAX2CoreValidation, validate);
    sax_->setFeature(XMLUni::fgXercesSchema, validate);
    sax_->setFeature(XMLUni::fgXercesSchemaFullChecking, false);
    if (pool != nullptr)
      sax_->setFeature(XMLUni::fgXercesUseCachedGrammarInParse, true);

    if (!p.schema_location().empty()) {
      xml::string location(p.schema_location());
      sax_->setProperty(XMLUni::fgXercesSchemaExternalSchemaLocation,
                        const_cast<XMLCh*>(location.c_str()));
    }

    if (!p.no_namespace_schema_location().empty()) {
      xml::string location(p.no_namespace_schema_location());
      sax_->setProperty(XMLUni::fgXercesSchemaExternalNoNameSpaceSchemaLocation,
                        const_cast<XMLCh*>(location.c_str()));
    }

    security_.setEntityExpansionLimit(p.max_entity_expansions());
    sax_->setProperty(XMLUni::fgXercesSecurityManager, &security_);
  }

  sax_reader(const sax_reader&) = delete;
  sax_reader& operator=(const sax_reader&) = delete;

  xercesc::SAX2XMLReader& sax() { return *sax_; }
  expansion_budget& budget() { return budget_; }

  // Parses the document at the path or URI id, or the given source, with
  // the bytes read counted as the budget's input. Past the budget the parse
  // ends with the budget's diagnostic.
  void parse(const XMLCh* id) {
    std::unique_ptr<counted_input_source> source(
        counted_input_source::open(id, budget_));
    within_budget([&] {
      if (source != nullptr)
        sax_->parse(*source);
      else
        sax_->parse(id);
    });
  }

  void parse(const xercesc::InputSource& input) {
    counted_input_source source(input, budget_);
    within_budget([&] { sax_->parse(source); });
  }

  // Loads the schema at the path or URI location into the reader's grammar
  // pool, counted as parse() counts a document; false when the reader could
  // not make a grammar of it (its diagnostics went to the error handler).
  bool load_schema(const XMLCh* location) {
    using xercesc::Grammar;
    std::unique_ptr<counted_input_source> source(
        counted_input_source::open(location, budget_));
    bool loaded = false;
    within_budget([&] {
      if (source != nullptr)
        loaded = sax_->loadGrammar(*source, Grammar::SchemaGrammarType, true) !=
                 nullptr;
      else
        loaded = sax_->loadGrammar(location, Grammar::SchemaGrammarType,
                                   true) != nullptr;
    });
    return loaded;
  }

private:
  static xercesc::SAX2XMLReader* create(const reader_factory* factory,
                                        xercesc::MemoryManager* memory,
                                        xercesc::XMLGrammarPool* pool) {
    if (factory != nullptr)
      return factory->create(memory, pool);
    return xercesc::XMLReaderFactory::createXMLReader(memory, pool);
  }

  // The library fails an allocation refused by the budget as it fails one
  // past the machine's memory.
  template <typename F>
  void within_budget(F run) {
    try {
      run();
    } catch (const xercesc::OutOfMemoryException&) {
      if (!budget_.exceeded())
        throw;
    }
    if (budget_.exceeded())
      throw budget_exceeded<C>(budget_);
  }

  xercesc::SecurityManager security_;
  expansion_budget budget_;
  budget_memory_manager memory_;
  // Last, so that it goes first.
  std::unique_ptr<xercesc::SAX2XMLReader> sax_;
};

} // namespace xerces
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_XERCES_SAX_READER_HXX
