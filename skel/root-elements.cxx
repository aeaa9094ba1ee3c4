#include "root-elements.hxx"

#include <algorithm>
#include <cstddef>
#include <map>
#include <set>
#include <tuple>

#include "failure.hxx"
#include "header-layout.hxx"
#include "include-set.hxx"

namespace zemro {
namespace skel {

namespace {

std::string shown(const global_element& g) {
  return g.ns.empty() ? g.local : "{" + g.ns + "}" + g.local;
}

// The key of a type that a root reaches: a complex type by its skeleton,
// built-ins by their parser, a named simple type by its name and parser,
// an anonymous one by its element. An enumeration's parser is its enum's,
// or a list over it.
using reach_key = std::tuple<int, const void*, bool, std::string>;

reach_key key_of(const element_type& e, const std::string& ns,
                 const std::string& local) {
  if (e.complex != nullptr)
    return {0, e.complex, false, std::string()};
  if (e.any)
    return {1, nullptr, false, std::string()};
  const void* parser = e.enumeration;
  if (builtin_type(e))
    return {2, parser, e.list, e.parser};
  if (e.schema_name == "anonymous type")
    return {3, parser, e.list, e.parser + " {" + ns + "}" + local};
  return {4, parser, e.list, e.parser + " " + e.schema_name};
}

// The types g reaches, each once, in the order they are met from the root
// through the children of each complex type, its bases' included.
std::vector<reached_type> reach(const global_element& g) {
  std::vector<reached_type> r;
  std::map<reach_key, std::size_t> index;
  auto add = [&](const element_type& e, const std::string& ns,
                 const std::string& local) {
    reach_key k = key_of(e, ns, local);
    auto i = index.find(k);
    if (i != index.end())
      return i->second;
    index[k] = r.size();
    r.push_back({&e, ns, local, std::string(), {}});
    return r.size() - 1;
  };
  add(g.type, g.ns, g.local);
  // Each in turn, the ones its children add included.
  std::size_t next = 0;
  while (next < r.size()) {
    std::size_t at = next++;
    const complex_type* t = r[at].type->complex;
    if (t == nullptr)
      continue;
    for (const complex_type* c : base_chain(*t)) {
      for (const element_member& e : c->elements) {
        std::size_t child = add(e.type, e.ns, e.local);
        r[at].children.push_back(child);
      }
    }
  }
  return r;
}

// The parsers object's own needs, and the standard headers of the value
// types it names for the header's.
void add_parsers_needs(header_file& h, const global_element& g) {
  h.parsers_needs.insert({"<utility>", "<cxx/parser/parser-slot.hxx>"});
  for (const reached_type& r : g.reached) {
    const element_type& e = *r.type;
    const include_set* value = &e.value_includes;
    if (e.complex != nullptr) {
      value = &e.complex->cxx_value_includes;
      const std::string& other = e.complex->header;
      if (other != h.name &&
          std::find(h.includes.begin(), h.includes.end(), other) ==
              h.includes.end() &&
          std::find(h.parsers_includes.begin(), h.parsers_includes.end(),
                    other) == h.parsers_includes.end())
        h.parsers_includes.push_back(other);
    } else if (e.any) {
      h.parsers_needs.insert("<cxx/parser/non-validating/any-content.hxx>");
    } else {
      h.parsers_needs.insert(e.parser_includes.begin(),
                             e.parser_includes.end());
    }
    for (const std::string& i : *value) {
      if (standard_header(i))
        h.needs.insert(i);
    }
  }
}

} // namespace

std::vector<const global_element*>
choose_roots(const skeleton_set& s, const std::vector<std::string>& names,
             bool all) {
  std::set<const global_element*> chosen;
  for (const std::string& n : names) {
    std::string ns;
    std::string local = n;
    bool qualified = n.size() > 1 && n[0] == '{' && n.find('}') != n.npos;
    if (qualified) {
      ns = n.substr(1, n.find('}') - 1);
      local = n.substr(n.find('}') + 1);
    }
    std::vector<const global_element*> found;
    for (const global_element& g : s.globals) {
      if (g.local == local && (!qualified || g.ns == ns))
        found.push_back(&g);
    }
    if (found.empty())
      throw failure("error: --root-element: no global element '" + n +
                    "' in the schemas");
    if (found.size() > 1) {
      std::string report = "error: --root-element: '" + n +
                           "' names global elements of several namespaces (";
      for (std::size_t i = 0; i < found.size(); ++i) {
        report += i == 0 ? "" : ", ";
        report += shown(*found[i]);
      }
      report += "); give one as {uri}";
      report += local;
      throw failure(report);
    }
    if (found[0]->abstract)
      throw failure("error: --root-element: '" + n +
                    "' is abstract, so no document has it as its root");
    chosen.insert(found[0]);
  }
  std::vector<const global_element*> r;
  for (const global_element& g : s.globals) {
    if (chosen.count(&g) != 0 || (all && !g.abstract))
      r.push_back(&g);
  }
  return r;
}

bool builtin_type(const element_type& e) {
  return e.schema_name.empty() || e.schema_name.compare(0, 3, "xs:") == 0;
}

std::vector<const complex_type*> base_chain(const complex_type& t) {
  std::vector<const complex_type*> r;
  for (const complex_type* c = &t; c != nullptr; c = c->base)
    r.insert(r.begin(), c);
  return r;
}

void place_roots(skeleton_set& s,
                 const std::vector<const global_element*>& roots) {
  for (const global_element* root : roots) {
    global_element& g = s.globals.at(root - s.globals.data());
    header_file* h = &s.headers.front();
    if (g.type.complex != nullptr) {
      for (header_file& c : s.headers) {
        if (c.name == g.type.complex->header)
          h = &c;
      }
    }
    h->roots.push_back(&g);
    // A front of an enumeration's root names the enum.
    if (g.type.enumeration != nullptr)
      add_enumeration(*h, *g.type.enumeration);
    // The fronts name the Xerces-C document only as their default base,
    // and default X to the root's value type, declared in the headers a
    // type map names for it and in those its value type needs.
    h->needs.insert("<cxx/parser/xerces/document-fwd.hxx>");
    const bool complex = g.type.complex != nullptr;
    const include_set& value =
        complex ? g.type.complex->cxx_value_includes : g.type.value_includes;
    h->needs.insert(value.begin(), value.end());
    const std::vector<std::string>& mapped =
        complex ? g.type.complex->cxx_value_headers : g.type.headers;
    for (const std::string& i : mapped) {
      if (std::find(h->mapped_includes.begin(), h->mapped_includes.end(), i) ==
          h->mapped_includes.end())
        h->mapped_includes.push_back(i);
    }
  }
  // The parsers objects after every front, as the header writes them.
  for (const global_element* root : roots) {
    global_element& g = s.globals.at(root - s.globals.data());
    g.reached = reach(g);
    header_file* h = &s.headers.front();
    if (g.type.complex != nullptr) {
      for (header_file& c : s.headers) {
        if (c.name == g.type.complex->header)
          h = &c;
      }
    }
    add_parsers_needs(*h, g);
  }
}

} // namespace skel
} // namespace zemro
