#ifndef SKEL_NAMES_HXX
#define SKEL_NAMES_HXX

#include <map>
#include <set>
#include <string>
#include <vector>

#include "reserved-names.hxx"

namespace zemro {
namespace skel {

// An XML name (UTF-8) as a C++ identifier, by the rules of
// docs/skeleton-generator.md: every character other than an ASCII letter,
// digit or '_' becomes '_', runs of '_' become one, leading and trailing
// '_' go, an empty result becomes "x", a leading digit gets an 'x' before
// it, and a name reserved where it is declared (reserved()) gets a
// trailing '_'.
std::string identifier(const std::string& xml_name,
                       scope_kind where = scope_kind::nested);

// A URI's default C++ namespace: the last part of the URI, split at '/',
// ':' and '#', that holds a letter, mapped by identifier() at global
// scope; "ns" when no part does.
std::string default_namespace(const std::string& uri);

// A set of names in one scope. claim() gives a candidate a trailing '_'
// while it is reserved in the scope, then the smallest numeric suffix
// (none, 1, 2, ...) for which it and the names derived from it (each extra
// is appended to the name) are all free, none reserved and none in avoid,
// and takes them.
class name_scope {
public:
  explicit name_scope(scope_kind where = scope_kind::nested,
                      const std::vector<std::string>& taken = {});

  std::string claim(const std::string& candidate,
                    const std::vector<std::string>& extras = {},
                    const std::set<std::string>& avoid = {});

  // Takes name as it is: a namespace's, for the types beside it.
  void take(const std::string& name);

  bool taken(const std::string& name) const;

private:
  scope_kind where_;
  std::set<std::string> names_;
};

// The scopes of C++ namespaces ("a::b", empty for the global one, which
// is a scope_kind::global one), each made on first use.
class namespace_scopes {
public:
  name_scope& operator[](const std::string& ns);

private:
  std::map<std::string, name_scope> scopes_;
};

} // namespace skel
} // namespace zemro

#endif // SKEL_NAMES_HXX
