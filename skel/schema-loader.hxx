#ifndef SKEL_SCHEMA_LOADER_HXX
#define SKEL_SCHEMA_LOADER_HXX

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <xercesc/framework/XMLGrammarPoolImpl.hpp>
#include <xercesc/framework/psvi/XSComplexTypeDefinition.hpp>
#include <xercesc/framework/psvi/XSModel.hpp>

namespace zemro {
namespace cxx {
namespace parser {
namespace xerces {
class catalog;
} // namespace xerces
} // namespace parser
} // namespace cxx

namespace skel {

class load_budget;

// Where a schema component stands: its schema document and position.
struct location {
  std::string file; // system id of the schema document
  unsigned long long line = 0;
  unsigned long long column = 0;

  // "file:line:column", or the file alone without a position.
  std::string text() const;

  // The start of a report at this location: "file:line:column error: ",
  // or "file: error: " without a position.
  std::string error() const;
};

// The schemas loaded by the XML library's own schema loader, with full
// constraint checking, into one grammar pool, and their component model.
class schema_set {
public:
  // Loads every schema with its includes, imports and redefinitions.
  // Locations in location_map (as written in the schema or as resolved)
  // are read from the mapped local file, and so are those that only the
  // catalogs map, when there are catalogs; any other location with a scheme
  // other than file is refused, and so is every external entity and DTD
  // unless external: then those at local or mapped locations are read.
  // Throws failure with the library's diagnostics, one
  // "file:line:column error: message" per line, when a schema cannot be
  // read or is not valid. Warnings go to standard error.
  schema_set(const std::vector<std::string>& schemas,
             const std::map<std::string, std::string>& location_map,
             bool external = false,
             const zemro::cxx::parser::xerces::catalog* catalogs = nullptr);
  ~schema_set();

  schema_set(const schema_set&) = delete;
  schema_set& operator=(const schema_set&) = delete;

  xercesc::XSModel& model() const { return *model_; }

  // The grammars the model was built from.
  xercesc::XMLGrammarPoolImpl& pool() const { return *pool_; }

  // The files loaded for the schemas named, each once: each one's mapped
  // file where the location map or else the catalogs have one, else the
  // path as given, a local
  // one as its document_path().
  const std::vector<std::string>& documents() const { return documents_; }

  // Every schema document the model was built from, as local paths (each
  // once, as its document_path()): those named, and those they include,
  // import or redefine.
  std::vector<std::string> files_read() const;

  // The location of a complex type's definition, named or anonymous.
  location locate(const xercesc::XSComplexTypeDefinition* t) const;

private:
  // Before the pool, so that it goes after it.
  std::unique_ptr<load_budget> budget_;
  std::unique_ptr<xercesc::XMLGrammarPoolImpl> pool_;
  xercesc::XSModel* model_ = nullptr; // owned by the pool
  std::map<std::u16string, location> types_;
  std::vector<std::string> documents_;
  std::vector<std::string> files_read_;
};

} // namespace skel
} // namespace zemro

#endif // SKEL_SCHEMA_LOADER_HXX
