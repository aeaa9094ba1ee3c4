#ifndef SKEL_LOCATION_RESOLVER_HXX
#define SKEL_LOCATION_RESOLVER_HXX

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <xercesc/sax/InputSource.hpp>
#include <xercesc/util/XMLEntityResolver.hpp>
#include <xercesc/util/XMLResourceIdentifier.hpp>

#include <cxx/parser/xerces/catalog.hxx>
#include <cxx/parser/xerces/expansion-budget.hxx>

namespace zemro {
namespace skel {

// The scheme of a URI ("http"), or empty for a path. One letter before
// the colon is taken for a drive letter, not a scheme.
std::string uri_scheme(const std::string& s);

// The report for a remote location that is not mapped to a local file.
std::string refusal(const std::string& uri);

// Decides what the schema loader may read. A schema location found in the
// location map, as written or as resolved against the including
// document, is read from its mapped file; one that is not there but that
// the catalogs map (looked up the same two ways) from the file they map it
// to; a location on the local file
// system is read as usual; any other (http:, urn:, ...) is refused, so
// that the generator opens no network connection. External entities and
// DTDs are refused too, unless external: then they are read like schema
// documents, mapped, local or refused. Each refusal is kept as a
// diagnostic, and the loader is handed an empty document in its place.
// With a budget, whatever it lets the loader read comes through a source
// that counts the bytes read as the budget's input.
class location_resolver : public xercesc::XMLEntityResolver {
public:
  location_resolver(
      const std::map<std::string, std::string>& map, bool external,
      zemro::cxx::parser::xerces::expansion_budget* budget = nullptr)
      : map_(map), external_(external), budget_(budget) {}

  xercesc::InputSource*
  resolveEntity(xercesc::XMLResourceIdentifier* resource) override;

  // The schema documents named on the command line, which the loader
  // asks for as plain entities.
  void allow(const std::string& system_id) { allowed_.push_back(system_id); }

  // The catalogs consulted after the location map; none by default.
  void catalogs(const zemro::cxx::parser::xerces::catalog* c) { catalogs_ = c; }

  const std::vector<std::string>& refused() const { return refused_; }

  // The local file of every schema document the loader asked for, in the
  // order asked, as far as it can be told: a mapped file, or the location
  // resolved against the document that names it.
  const std::vector<std::string>& files() const { return files_; }

  // The system id of the schema document the loader asked for last, which
  // is the one it reads: it parses each one whole, with its DTD and
  // entities, before it asks for the next one.
  const std::string& reading() const { return reading_; }

private:
  // What the loader reads for a local document at system_id, named by the
  // document at base (none: named on the command line): the source it
  // would open itself, a local file under its document_path(), which goes
  // to file. None where the loader cannot open it either.
  xercesc::InputSource* local(const XMLCh* base, const XMLCh* system_id,
                              std::string& file);

  // The source counted with a budget; the budget's input grows as the
  // loader reads it.
  xercesc::InputSource* counted(std::unique_ptr<xercesc::InputSource> s);

  const std::map<std::string, std::string>& map_;
  bool external_;
  zemro::cxx::parser::xerces::expansion_budget* budget_;
  const zemro::cxx::parser::xerces::catalog* catalogs_ = nullptr;
  std::string reading_;
  std::vector<std::string> allowed_;
  std::vector<std::string> refused_;
  std::vector<std::string> files_;
};

} // namespace skel
} // namespace zemro

#endif // SKEL_LOCATION_RESOLVER_HXX
