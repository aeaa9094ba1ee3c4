#ifndef SKEL_NAMES_HXX
#define SKEL_NAMES_HXX

#include <set>
#include <string>
#include <vector>

namespace zemro {
namespace skel {

// An XML name (UTF-8) as a C++ identifier, by the rules of
// docs/skeleton-generator.md: every character other than an ASCII letter,
// digit or '_' becomes '_', runs of '_' become one, leading and trailing
// '_' go, an empty result becomes "x", a leading digit gets an 'x' before
// it, and a C++ keyword, a name the runtime's parsers or the generated
// code use, or a template parameter's name (X, X1, ...) gets a trailing
// '_'.
std::string identifier(const std::string& xml_name);

// A URI's default C++ namespace: the last part of the URI, split at '/',
// ':' and '#', that holds a letter, mapped by identifier(); "ns" when no
// part does.
std::string default_namespace(const std::string& uri);

// A set of identifiers in one C++ scope. claim() gives a candidate the
// smallest numeric suffix (none, 1, 2, ...) for which it and the names
// derived from it (each extra is appended to the name) are all still free,
// and takes them.
class name_scope {
public:
  name_scope() = default;
  explicit name_scope(const std::vector<std::string>& taken);

  std::string claim(const std::string& candidate,
                    const std::vector<std::string>& extras = {});

  bool taken(const std::string& name) const;

private:
  std::set<std::string> names_;
};

} // namespace skel
} // namespace zemro

#endif // SKEL_NAMES_HXX
