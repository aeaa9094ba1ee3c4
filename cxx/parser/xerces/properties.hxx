#ifndef ZEMRO_CXX_PARSER_XERCES_PROPERTIES_HXX
#define ZEMRO_CXX_PARSER_XERCES_PROPERTIES_HXX

#include <chrono>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include <cxx/parser/xerces/fetch-bounds.hxx>
#include <cxx/parser/xerces/limits.hxx>
#include <cxx/xml/properties.hxx>

namespace zemro {
namespace cxx {
namespace parser {
namespace xerces {

// Parse properties of the SAX binding: the external schema locations and
// the limits a parse enforces.
template <typename C>
class properties : public xml::properties<C> {
public:
  properties() = default;
  ~properties() = default;

  // Elements nested deeper than this end the parse with a diagnostic.
  std::size_t max_depth() const { return max_depth_; }
  void max_depth(std::size_t depth) { max_depth_ = depth; }

  // On, a child element that its skeleton recognises but was given no
  // parser for ends the parse with a diagnostic at its start tag; off (the
  // default), such a child is skipped.
  bool check_wiring() const { return check_wiring_; }
  void check_wiring(bool on) { check_wiring_ = on; }

  // Entity expansions beyond this end the parse with a diagnostic, and so
  // do text and memory that entity expansion makes more than
  // max_amplification times the document's size (past a threshold of
  // some megabytes that ordinary documents stay within).
  std::size_t max_entity_expansions() const { return max_entity_expansions_; }
  void max_entity_expansions(std::size_t n) { max_entity_expansions_ = n; }

  // The factor under the name and type it has on the Expat binding too.
  double max_amplification() const { return max_amplification_; }
  void max_amplification(double factor) { max_amplification_ = factor; }

  // The factor's former name, as a whole number.
  [[deprecated("use max_amplification")]] std::size_t
  entity_amplification() const {
    return static_cast<std::size_t>(max_amplification_);
  }
  [[deprecated("use max_amplification")]] void
  entity_amplification(std::size_t factor) {
    max_amplification_ = static_cast<double>(factor);
  }

  // A network fetch (a schema named by URL) that has no connection within
  // this time ends the parse with a diagnostic.
  std::chrono::milliseconds connect_timeout() const {
    return network_.connect_timeout;
  }
  void connect_timeout(std::chrono::milliseconds t) {
    network_.connect_timeout = t;
  }

  // The same for a connected fetch that receives nothing for this long;
  // checked about once a second.
  std::chrono::milliseconds stall_timeout() const {
    return network_.stall_timeout;
  }
  void stall_timeout(std::chrono::milliseconds t) {
    network_.stall_timeout = t;
  }

  // The same for a fetch not complete within this time, however steadily
  // its server sends. Each of the three bounds is at least 1 ms and at
  // most a day, whatever is set.
  std::chrono::milliseconds fetch_timeout() const {
    return network_.fetch_timeout;
  }
  void fetch_timeout(std::chrono::milliseconds t) {
    network_.fetch_timeout = t;
  }

  // The same for a fetch whose body has more bytes than this, or announces
  // more; 0 lets no network resource with a body load.
  std::size_t max_fetch_size() const { return network_.max_size; }
  void max_fetch_size(std::size_t bytes) { network_.max_size = bytes; }

  // The four bounds together, as every network fetch of the parse takes
  // them.
  const fetch_bounds& network_bounds() const { return network_; }

  // Reads the schema document at location, a URL as a schemaLocation
  // writes it or as it resolves against the document naming it, from the
  // local file instead: a copy of a schema that others import by its
  // network address (http://www.w3.org/2001/xml.xsd, say), so that the
  // parse needs no network. Repeatable; the last file given for a location
  // holds.
  void map_schema_location(const std::basic_string<C>& location,
                           const std::basic_string<C>& file) {
    schema_location_map_[location] = file;
  }

  const std::map<std::basic_string<C>, std::basic_string<C>>&
  schema_location_map() const {
    return schema_location_map_;
  }

  // Reads schema locations that map_schema_location does not map through
  // the XML catalog in the local file at path (a relative one against the
  // current folder): the one a generator run took as --catalog serves the
  // program too. Repeatable; the catalogs are consulted in the order given.
  // Each parse reads them first; one that cannot be read or is not a
  // catalog ends it with a diagnostic naming the file.
  void catalog(const std::basic_string<C>& path) { catalogs_.push_back(path); }

  const std::vector<std::basic_string<C>>& catalogs() const {
    return catalogs_;
  }

  // On, a parse validates against the schemas of its schema_holder only: a
  // schema that the document or these properties name for a namespace the
  // holder has no grammar for ends the parse with a diagnostic at the
  // reference, instead of being loaded for that parse (the default). A
  // parse without a holder then loads no schema at all.
  bool held_schemas_only() const { return held_schemas_only_; }
  void held_schemas_only(bool on) { held_schemas_only_ = on; }

private:
  std::map<std::basic_string<C>, std::basic_string<C>> schema_location_map_;
  std::vector<std::basic_string<C>> catalogs_;
  std::size_t max_depth_ = default_max_depth;
  bool check_wiring_ = false;
  bool held_schemas_only_ = false;
  std::size_t max_entity_expansions_ = entity_expansion_limit;
  double max_amplification_ = default_max_amplification;
  fetch_bounds network_;
};

} // namespace xerces
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_XERCES_PROPERTIES_HXX
