#ifndef SKEL_LOCATION_RESOLVER_HXX
#define SKEL_LOCATION_RESOLVER_HXX

#include <map>
#include <string>
#include <vector>

#include <xercesc/sax/InputSource.hpp>
#include <xercesc/util/XMLEntityResolver.hpp>
#include <xercesc/util/XMLResourceIdentifier.hpp>

namespace zemro {
namespace skel {

// The scheme of a URI ("http"), or empty for a path. One letter before
// the colon is taken for a drive letter, not a scheme.
std::string uri_scheme(const std::string& s);

// The report for a remote location that is not mapped to a local file.
std::string refusal(const std::string& uri);

// Decides what the schema loader may read. A schema location found in the
// location map, as written or as resolved against the including
// document, is read from its mapped file; a location on the local file
// system is read as usual; any other (http:, urn:, ...) is refused, so
// that the generator opens no network connection. External entities and
// DTDs are refused too, unless external: then they are read like schema
// documents, mapped, local or refused. Each refusal is kept as a
// diagnostic, and the loader is handed an empty document in its place.
class location_resolver : public xercesc::XMLEntityResolver {
public:
  location_resolver(const std::map<std::string, std::string>& map,
                    bool external)
      : map_(map), external_(external) {}

  xercesc::InputSource*
  resolveEntity(xercesc::XMLResourceIdentifier* resource) override;

  // The schema documents named on the command line, which the loader
  // asks for as plain entities.
  void allow(const std::string& system_id) { allowed_.push_back(system_id); }

  const std::vector<std::string>& refused() const { return refused_; }

  // The local file of every schema document the loader asked for, in the
  // order asked, as far as it can be told: a mapped file, or the location
  // resolved against the document that names it.
  const std::vector<std::string>& files() const { return files_; }

private:
  const std::map<std::string, std::string>& map_;
  bool external_;
  std::vector<std::string> allowed_;
  std::vector<std::string> refused_;
  std::vector<std::string> files_;
};

} // namespace skel
} // namespace zemro

#endif // SKEL_LOCATION_RESOLVER_HXX
