#ifndef ZEMRO_CXX_PARSER_XERCES_CATALOG_HXX
#define ZEMRO_CXX_PARSER_XERCES_CATALOG_HXX

#include <cstddef>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include <cxx/parser/xerces/catalog-error.hxx>
#include <cxx/parser/xerces/catalog-file.hxx>
#include <cxx/parser/xerces/catalog-uri.hxx>

namespace zemro {
namespace cxx {
namespace parser {
namespace xerces {

// XML catalogs, in the order added, as the one table of where schema
// documents are read from: what the generator and a parse both consult.
// Of each catalog the entries that map locations count (uri, rewriteURI,
// uriSuffix, system, rewriteSystem, systemSuffix, in groups or not, under
// any xml:base), and its nextCatalog entries, read with it. Public
// identifiers and delegation are left out.
class catalog {
public:
  // Reads the catalog at path, a local file (or a file: URI), with every
  // catalog its nextCatalog entries name, and adds it after those added
  // before. A file read already is not read again, so a cycle of
  // nextCatalog entries ends. Throws catalog_error naming the file that
  // cannot be read or is not a catalog; the catalogs added before stay as
  // they were. The XML library's platform must be up.
  void add(const std::string& path) {
    std::string file = path;
    std::string s = catalog_uri::scheme(path);
    if (s == "file")
      file = catalog_uri::to_path(path);
    if ((!s.empty() && s != "file") || file.empty())
      throw catalog_error(path, 0, 0, "not read: only local catalog files are");

    std::map<std::string, catalog_file> read;
    std::vector<std::string> order;
    std::string key = load_(file, read, order);
    for (auto& r : read)
      files_.emplace(r.first, std::move(r.second));
    read_.insert(read_.end(), order.begin(), order.end());
    roots_.push_back(key);
  }

  bool empty() const { return roots_.empty(); }

  // Every catalog file read, once each, in the order read, by its real
  // path (for a list of the files a result depends on).
  const std::vector<std::string>& files() const { return read_; }

  // What a URI maps to, or empty when no catalog maps it. In each catalog
  // in turn, and in the catalogs its nextCatalog entries name before the
  // next one: the first uri entry of that name, else the rewriteURI entry
  // with the longest start string that the URI begins with, else the
  // uriSuffix entry with the longest suffix that it ends with.
  std::string resolve_uri(const std::string& uri) const {
    return resolve_(catalog_uri::normalized(uri), catalog_entry::kind::uri,
                    catalog_entry::kind::rewrite_uri,
                    catalog_entry::kind::uri_suffix);
  }

  // The same for a system identifier, with the system, rewriteSystem and
  // systemSuffix entries.
  std::string resolve_system(const std::string& system_id) const {
    return resolve_(catalog_uri::normalized(system_id),
                    catalog_entry::kind::system,
                    catalog_entry::kind::rewrite_system,
                    catalog_entry::kind::system_suffix);
  }

  // A schema location: looked up as a URI, and when no catalog maps it so,
  // as a system identifier.
  std::string resolve(const std::string& location) const {
    std::string r = resolve_uri(location);
    return r.empty() ? resolve_system(location) : r;
  }

private:
  static std::string real_path(const std::string& file) {
    namespace fs = std::filesystem;
    std::error_code e;
    fs::path p = fs::weakly_canonical(fs::absolute(file, e), e);
    return e ? file : p.string();
  }

  // Reads file and, depth first, the catalogs it names that are neither in
  // files_ nor in read yet; the key of file.
  std::string load_(const std::string& file,
                    std::map<std::string, catalog_file>& read,
                    std::vector<std::string>& order) const {
    std::string key = real_path(file);
    if (files_.count(key) != 0 || read.count(key) != 0)
      return key;
    catalog_file& f = read[key];
    order.push_back(key);
    f = read_catalog_file(file);
    for (catalog_entry& e : f.entries) {
      if (e.type == catalog_entry::kind::next_catalog)
        e.target = load_(e.target, read, order);
    }
    return key;
  }

  std::string resolve_(const std::string& key, catalog_entry::kind exact,
                       catalog_entry::kind rewrite,
                       catalog_entry::kind suffix) const {
    std::set<std::string> visited;
    for (const std::string& root : roots_) {
      std::string r = resolve_in_(root, key, exact, rewrite, suffix, visited);
      if (!r.empty())
        return r;
    }
    return std::string();
  }

  // The match in the catalog at file and then in those it names; a
  // catalog visited already is not looked into again.
  std::string resolve_in_(const std::string& file, const std::string& key,
                          catalog_entry::kind exact,
                          catalog_entry::kind rewrite,
                          catalog_entry::kind suffix,
                          std::set<std::string>& visited) const {
    if (!visited.insert(file).second)
      return std::string();
    auto found = files_.find(file);
    if (found == files_.end())
      return std::string();
    const std::vector<catalog_entry>& entries = found->second.entries;

    for (const catalog_entry& e : entries) {
      if (e.type == exact && e.match == key)
        return e.target;
    }
    // The longest start string, the first of those as long.
    const catalog_entry* best = nullptr;
    for (const catalog_entry& e : entries) {
      if (e.type == rewrite && key.compare(0, e.match.size(), e.match) == 0 &&
          (best == nullptr || e.match.size() > best->match.size()))
        best = &e;
    }
    if (best != nullptr)
      return best->target + key.substr(best->match.size());
    for (const catalog_entry& e : entries) {
      if (e.type == suffix && key.size() >= e.match.size() &&
          key.compare(key.size() - e.match.size(), e.match.size(), e.match) ==
              0 &&
          (best == nullptr || e.match.size() > best->match.size()))
        best = &e;
    }
    if (best != nullptr)
      return best->target;

    for (const catalog_entry& e : entries) {
      if (e.type != catalog_entry::kind::next_catalog)
        continue;
      std::string r =
          resolve_in_(e.target, key, exact, rewrite, suffix, visited);
      if (!r.empty())
        return r;
    }
    return std::string();
  }

  // The catalogs added, by key, in order.
  std::vector<std::string> roots_;
  std::map<std::string, catalog_file> files_;
  std::vector<std::string> read_;
};

} // namespace xerces
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_XERCES_CATALOG_HXX
