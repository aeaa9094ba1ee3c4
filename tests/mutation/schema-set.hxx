#ifndef ZEMRO_TESTS_MUTATION_SCHEMA_SET_HXX
#define ZEMRO_TESTS_MUTATION_SCHEMA_SET_HXX

// The schemas a document is validated against, loaded once with the XML
// library: the grammars every validating reader made here uses.

#include <memory>
#include <string>
#include <vector>

#include <xercesc/framework/XMLGrammarPoolImpl.hpp>
#include <xercesc/parsers/SAX2XMLReaderImpl.hpp>
#include <xercesc/util/XMLEntityResolver.hpp>

namespace zemro_mutation {

// A schema document and the namespace it is given for, empty for none:
// what a print driver takes as --schema URI=FILE.
struct schema_file {
  std::string ns;
  std::string path;
};

// A schema document read from a file instead of its address: what a print
// driver takes as --location-map URI=FILE.
struct mapped_location {
  std::string uri;
  std::string path;
};

struct schema_config {
  std::vector<schema_file> schemas;
  std::vector<mapped_location> locations;
};

// Keeps the XML platform up for its lifetime.
class platform {
public:
  platform();
  ~platform();
  platform(const platform&) = delete;
  platform& operator=(const platform&) = delete;
};

// Reads the mapped locations from their files.
class location_resolver : public xercesc::XMLEntityResolver {
public:
  explicit location_resolver(const std::vector<mapped_location>& locations)
      : locations_(locations) {}

  xercesc::InputSource*
  resolveEntity(xercesc::XMLResourceIdentifier* id) override;

private:
  std::vector<mapped_location> locations_;
};

// The schemas of a config in one grammar pool. Loading fails with
// std::runtime_error and the first diagnostic. Readers made from the set
// validate against its grammars, load a schema a document names besides
// them only for that document, and must not outlive the set.
class schema_set {
public:
  explicit schema_set(const schema_config& config);
  ~schema_set();
  schema_set(const schema_set&) = delete;
  schema_set& operator=(const schema_set&) = delete;

  const schema_config& config() const { return config_; }

  // A namespace-aware SAX2 reader with the namespace declarations among the
  // attributes; validating, it stops at the first error.
  std::unique_ptr<xercesc::SAX2XMLReaderImpl> reader(bool validate) const;

  xercesc::XMLGrammarPool& pool() const { return *pool_; }
  xercesc::XMLEntityResolver& resolver() const { return *resolver_; }

  // The schemas as the XML library's external schema location properties.
  const std::u16string& schema_locations() const { return locations_; }
  const std::u16string& no_namespace_location() const { return no_namespace_; }

private:
  schema_config config_;
  platform platform_;
  std::unique_ptr<location_resolver> resolver_;
  std::unique_ptr<xercesc::XMLGrammarPoolImpl> pool_;
  std::u16string locations_;
  std::u16string no_namespace_;
};

} // namespace zemro_mutation

#endif // ZEMRO_TESTS_MUTATION_SCHEMA_SET_HXX
