#ifndef ZEMRO_CXX_PARSER_XERCES_READER_HXX
#define ZEMRO_CXX_PARSER_XERCES_READER_HXX

#include <cstddef>
#include <memory>
#include <string>

#include <xercesc/framework/XMLGrammarPool.hpp>

#include <cxx/parser/xerces/flags.hxx>
#include <cxx/parser/xerces/properties.hxx>
#include <cxx/parser/xerces/reader-factory.hxx>
#include <cxx/parser/xerces/sax-reader.hxx>
#include <cxx/parser/xerces/schema-holder-fwd.hxx>
#include <cxx/xml/auto-initializer.hxx>

namespace zemro {
namespace cxx {
namespace parser {
namespace xerces {

template <typename C>
class document_common;

// A SAX2 reader kept from one parse to the next, owned by the caller and
// used by one thread at a time: documents parse through it with
// document::parse(input, reader, flags, properties). It is made at the
// first parse, with the holder's grammars when given one, and made again
// when a parse's flags or reader settings (validation, the external schema
// locations, the entity limits) differ from those it was made with, or
// after a parse that threw. Each parse still has its own diagnostics,
// expansion budget, event router and entity resolver. The reader keeps the
// XML platform up for its lifetime; the holder and the factory must
// outlive it.
template <typename C>
class reader {
public:
  reader() = default;

  explicit reader(const schema_holder<C>& holder)
      : pool_(holder.grammar_pool()) {}

  // Readers made by factory, for a test or a harness that watches them.
  explicit reader(const reader_factory& factory) : factory_(&factory) {}

  reader(const schema_holder<C>& holder, const reader_factory& factory)
      : pool_(holder.grammar_pool()), factory_(&factory) {}

  reader(const reader&) = delete;
  reader& operator=(const reader&) = delete;

private:
  friend class document_common<C>;

  // The reader for a parse with f and p, its budget spent on nothing yet.
  sax_reader<C>& acquire_(flags f, const properties<C>& p) {
    if (sax_ == nullptr || !made_for_(f, p)) {
      sax_.reset();
      sax_ = std::make_unique<sax_reader<C>>(f, p, factory_, pool_);
      validate_ = validating(f);
      schema_location_ = p.schema_location();
      no_namespace_schema_location_ = p.no_namespace_schema_location();
      max_entity_expansions_ = p.max_entity_expansions();
      max_amplification_ = p.max_amplification();
    }
    sax_->budget().reset();
    return *sax_;
  }

  // After a parse that threw: the XML library does not promise a reader
  // that is fit to parse again, so the next parse makes a new one.
  void discard_() { sax_.reset(); }

  static bool validating(flags f) { return (f & flags::dont_validate) == 0; }

  bool made_for_(flags f, const properties<C>& p) const {
    return validate_ == validating(f) &&
           max_entity_expansions_ == p.max_entity_expansions() &&
           max_amplification_ == p.max_amplification() &&
           schema_location_ == p.schema_location() &&
           no_namespace_schema_location_ == p.no_namespace_schema_location();
  }

  // First, so that the platform is up for the reader and goes last.
  xml::auto_initializer init_{true, true};
  // The holder's grammars, or null.
  xercesc::XMLGrammarPool* pool_ = nullptr;
  const reader_factory* factory_ = nullptr;
  std::unique_ptr<sax_reader<C>> sax_;

  bool validate_ = true;
  std::basic_string<C> schema_location_;
  std::basic_string<C> no_namespace_schema_location_;
  std::size_t max_entity_expansions_ = 0;
  double max_amplification_ = 0;
};

} // namespace xerces
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_XERCES_READER_HXX
