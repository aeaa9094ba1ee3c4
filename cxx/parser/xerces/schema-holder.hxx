#ifndef ZEMRO_CXX_PARSER_XERCES_SCHEMA_HOLDER_HXX
#define ZEMRO_CXX_PARSER_XERCES_SCHEMA_HOLDER_HXX

#include <memory>
#include <string>
#include <vector>

#include <xercesc/framework/XMLGrammarPool.hpp>
#include <xercesc/framework/XMLGrammarPoolImpl.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/RefHashTableOf.hpp>
#include <xercesc/validators/common/Grammar.hpp>
#include <xercesc/validators/schema/ComplexTypeInfo.hpp>
#include <xercesc/validators/schema/SchemaGrammar.hpp>

#include <cxx/parser/error-handler.hxx>
#include <cxx/parser/error.hxx>
#include <cxx/parser/parsing.hxx>
#include <cxx/parser/xerces/entity-resolver.hxx>
#include <cxx/parser/xerces/handler-guards.hxx>
#include <cxx/parser/xerces/library-failure-conversion.hxx>
#include <cxx/parser/xerces/properties.hxx>
#include <cxx/parser/xerces/sax-reader.hxx>
#include <cxx/parser/xerces/schema-sources.hxx>
#include <cxx/xml/auto-initializer.hxx>
#include <cxx/xml/sax/bits/error-handler-proxy.hxx>
#include <cxx/xml/string.hxx>

namespace zemro {
namespace cxx {
namespace parser {
namespace xerces {

// Schemas loaded and checked once, for any number of parses: made from the
// paths or URIs of schema documents (each one's namespace is its
// targetNamespace), it loads them and what they import and include into
// one grammar pool, which it then locks. Their imports are found through
// the schema location map and the catalogs of the properties, and the
// limits of the properties (entity expansion, network) apply while they
// load. A schema that fails to load throws what a parse would, parsing<C>
// with the schema file's name, line and column, and no holder is made.
//
// Readers of any number of threads may use one holder at once: the locked
// pool only gives out its grammars, and a grammar a document needs besides
// them is kept by that document's parse (see
// properties::held_schemas_only). The holder keeps the XML platform up for
// its lifetime and must outlive every reader made with it.
template <typename C>
class schema_holder {
public:
  explicit schema_holder(const std::vector<std::basic_string<C>>& locations,
                         const properties<C>& p = properties<C>())
      : init_(true, true), pool_(std::make_unique<xercesc::XMLGrammarPoolImpl>(
                               xercesc::XMLPlatformUtils::fgMemoryManager)) {
    converting_library_failures<C>([&] {
      load_(locations, p);
      settle_();
    });
    pool_->lockPool();
  }

  schema_holder(const schema_holder&) = delete;
  schema_holder& operator=(const schema_holder&) = delete;

  // The locked pool, for the readers that parse with it.
  xercesc::XMLGrammarPool* grammar_pool() const { return pool_.get(); }

private:
  // Collects the diagnostics of loading; one that the library gives without
  // a place (its summary of a failed schema) is put at the location being
  // loaded. The library only warns about a schema it cannot open, so the
  // first warning about each location is kept to report as the error.
  class loading_handler : public error_handler<C> {
  public:
    using severity = typename error_handler<C>::severity;

    bool handle(const std::basic_string<C>& id, unsigned long line,
                unsigned long column, severity s,
                const std::basic_string<C>& message) override {
      const std::basic_string<C>& at = id.empty() ? location_ : id;
      if (s == severity::warning && !warned_) {
        warned_ = true;
        warning_ = error<C>(at, line, column, message);
      }
      return error_handler<C>::handle(at, line, column, s, message);
    }

    void start(const std::basic_string<C>& location) {
      location_ = location;
      warned_ = false;
    }

    // The location gave no grammar and no error.
    void not_loaded() {
      if (!warned_) {
        const std::string text = "no schema read from this location";
        warning_ = error<C>(location_, 0, 0,
                            std::basic_string<C>(text.begin(), text.end()));
      }
      error_handler<C>::handle(warning_.id(), warning_.line(),
                               warning_.column(), severity::fatal,
                               warning_.message());
    }

  private:
    std::basic_string<C> location_;
    bool warned_ = false;
    error<C> warning_{std::basic_string<C>(), 0, 0, std::basic_string<C>()};
  };

  void load_(const std::vector<std::basic_string<C>>& locations,
             const properties<C>& p) {
    loading_handler handler;
    xml::sax::bits::error_handler_proxy<C> proxy(handler);
    {
      sax_reader<C> reader(0, p, nullptr, pool_.get());
      xercesc::SAX2XMLReader& sax = reader.sax();
      Bits::ErrorHandlingController error_guard(sax, proxy);
      entity_resolver resolver(sax, proxy, false, p.network_bounds(),
                               &reader.budget());
      if (add_schema_sources(resolver, p)) {
        for (const auto& l : locations) {
          xml::string location(l);
          handler.start(l);
          bool loaded = false;
          try {
            loaded = reader.load_schema(location.c_str());
          } catch (const parsing<C>& e) {
            // The budget's diagnostic has no place while a schema loads.
            throw placed(e, l);
          }
          if (!handler.diagnostics().empty())
            break;
          if (!loaded) {
            handler.not_loaded();
            break;
          }
        }
      }
    }
    handler.throw_if_failed();
  }

  // The diagnostics of e, those without a place put at location.
  static parsing<C> placed(const parsing<C>& e,
                           const std::basic_string<C>& location) {
    errors<C> es;
    for (const error<C>& d : e.diagnostics())
      es.push_back(d.id().empty()
                       ? error<C>(location, d.line(), d.column(), d.message())
                       : d);
    return parsing<C>(es);
  }

  // The library builds a complex type's content model, and the text of it
  // that its diagnostics show, the first time a document needs them, in
  // the grammar itself; readers of several threads would build them at
  // once. They are built here, while the holder is the only user.
  void settle_() {
    xercesc::RefHashTableOfEnumerator<xercesc::Grammar> grammars =
        pool_->getGrammarEnumerator();
    while (grammars.hasMoreElements()) {
      xercesc::Grammar& g = grammars.nextElement();
      if (g.getGrammarType() != xercesc::Grammar::SchemaGrammarType)
        continue;
      auto& schema = static_cast<xercesc::SchemaGrammar&>(g);
      xercesc::RefHashTableOf<xercesc::ComplexTypeInfo>* types =
          schema.getComplexTypeRegistry();
      if (types == nullptr)
        continue;
      xercesc::RefHashTableOfEnumerator<xercesc::ComplexTypeInfo> e(types,
                                                                    false);
      while (e.hasMoreElements()) {
        xercesc::ComplexTypeInfo& type = e.nextElement();
        type.getContentModel();
        type.getFormattedContentModel();
      }
    }
  }

  // First, so that the platform is up for the pool and goes last.
  xml::auto_initializer init_;
  std::unique_ptr<xercesc::XMLGrammarPoolImpl> pool_;
};

} // namespace xerces
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_XERCES_SCHEMA_HOLDER_HXX
