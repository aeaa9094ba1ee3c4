/*
 * Distributes the walked types over one header per schema document and works out what each header
 * must include. lay_out_headers first fixes the list of documents and the header names, then
 * places the types with bases before derived types, and then collects the includes header by
 * header. The check for include cycles and the placing of enumerations come last, because they
 * read the includes and type lists filled before. Headers are referred to by index while types are
 * placed and by name in the includes.
 */
#include "header-layout.hxx"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "document-path.hxx"
#include "failure.hxx"
#include "names.hxx"
#include "simple-types.hxx"

namespace zemro {
namespace skel {

namespace {

std::string base_name(const std::string& file) {
  std::size_t slash = file.find_last_of('/');
  return slash == std::string::npos ? file : file.substr(slash + 1);
}

// "hello.xsd" -> "hello".
std::string stem(const std::string& file) {
  std::string b = base_name(file);
  std::size_t dot = b.find_last_of('.');
  // Only the last extension goes: "a.b.xsd" gives "a.b". A dot in first place does not start an
  // extension, so ".xsd" stays whole instead of giving an empty name.
  return dot == std::string::npos || dot == 0 ? b : b.substr(0, dot);
}

// A header's includes must not lead back to the header itself.
void check_cycles(const std::vector<header_file>& headers) {
  // A depth-first search: 0 is not yet visited, 1 is on the current path, 2 is finished. If a
  // includes b and b includes a, check(a) marks both 1, meets a again in state 1 and throws with
  // a's schema name. State 2 lets a header shared by several others pass without a second search.
  std::vector<int> state(headers.size(), 0);
  std::map<std::string, std::size_t> by_name;
  for (std::size_t i = 0; i < headers.size(); ++i)
    by_name[headers[i].name] = i;
  std::function<void(std::size_t)> check = [&](std::size_t h) {
    if (state[h] == 2)
      return;
    if (state[h] == 1)
      throw failure(headers[h].schema +
                    ": error: unsupported construct: schema documents whose "
                    "types derive from each other's in a cycle");
    state[h] = 1;
    for (const std::string& inc : headers[h].includes)
      check(by_name.at(inc));
    state[h] = 2;
  };
  for (std::size_t i = 0; i < headers.size(); ++i)
    check(i);
}

// The headers of mapped types: the defaults of the complete skeletons
// name the value types of the type and of its children, the callbacks
// those of attributes and simple content.
void add_mapped_includes(header_file& h) {
  auto add = [&h](const std::vector<std::string>& headers) {
    // The linear search keeps the headers in the order they are first met, which a set would not.
    for (const std::string& i : headers) {
      if (std::find(h.mapped_includes.begin(), h.mapped_includes.end(), i) ==
          h.mapped_includes.end())
        h.mapped_includes.push_back(i);
    }
  };
  for (const complex_type* t : h.types) {
    add(t->cxx_value_headers);
    for (const element_member& e : t->elements)
      add(e.type.complex != nullptr ? e.type.complex->cxx_value_headers
                                    : e.type.headers);
    for (const attribute_member& a : t->attributes)
      add(a.headers);
    add(t->value_headers);
  }
}

// Each header holds the enumerations its types use, in the order they
// are met; the first header also those no type uses.
void place_enumerations(skeleton_set& s) {
  // Collected over all headers, while add_enumeration drops repeats within one header only. An
  // enumeration used by types of two headers thus goes into both, and the loop at the end adds
  // just those that no type uses.
  std::set<const enumeration_type*> used;
  for (header_file& h : s.headers) {
    auto add = [&](const enumeration_type* e) {
      if (e != nullptr) {
        add_enumeration(h, *e);
        used.insert(e);
      }
    };
    for (const complex_type* t : h.types) {
      for (const element_member& e : t->elements)
        add(e.type.enumeration);
      for (const attribute_member& a : t->attributes)
        add(a.enumeration);
      add(t->value_enumeration);
    }
  }
  for (const auto& e : s.enumerations) {
    if (used.count(e.get()) == 0 && !s.headers.empty())
      add_enumeration(s.headers.front(), *e);
  }
}

// The value type of an element's parser, as a complete skeleton's default
// names it: void for any content.
const include_set& default_value_includes(const element_type& t) {
  // Static because the function returns a reference, which must outlive the call.
  static const include_set none;
  if (t.complex != nullptr)
    return t.complex->cxx_value_includes;
  return t.any ? none : t.value_includes;
}

// The standard and runtime headers of what the types name: the parser
// interfaces always; value parsers for attributes and simple content,
// with the headers of their value types; the defaults of the complete
// skeletons, the value types of the type and of its children, its bases'
// included.
void add_type_needs(header_file& h) {
  h.needs.insert({"<cxx/parser/non-validating/parser.hxx>",
                  "<cxx/parser/parser.hxx>", "<cxx/parser/ro-string.hxx>"});
  for (const complex_type* t : h.types) {
    for (const attribute_member& a : t->attributes) {
      h.needs.insert(value_parser_needs().begin(), value_parser_needs().end());
      h.needs.insert(a.value_includes.begin(), a.value_includes.end());
    }
    if (t->simple) {
      h.needs.insert(value_parser_needs().begin(), value_parser_needs().end());
      h.needs.insert(t->value_includes.begin(), t->value_includes.end());
    }
    h.needs.insert(t->cxx_value_includes.begin(), t->cxx_value_includes.end());
    if (t->validation.on)
      h.needs.insert("<cxx/parser/validating/complex-content.hxx>");
    // The table is needed only above the limit; a type with exactly chain_limit elements or
    // attributes does without its header.
    if (t->elements.size() > chain_limit || t->attributes.size() > chain_limit)
      h.needs.insert("<cxx/parser/non-validating/name-table.hxx>");
    // The walk starts at t itself and climbs to its bases, whose children the defaults name too
    // even when the base is in another header.
    for (const complex_type* c = t; c != nullptr; c = c->base) {
      for (const element_member& e : c->elements) {
        const include_set& i = default_value_includes(e.type);
        h.needs.insert(i.begin(), i.end());
      }
    }
  }
}

} // namespace

const include_set& value_parser_needs() {
  // One static set, so that two calls refer to the same object: callers take begin() from one call
  // and end() from another.
  static const include_set r{"<cxx/parser/non-validating/attribute-value.hxx>",
                             value_parsers_header};
  return r;
}

void add_enumeration(header_file& h, const enumeration_type& e) {
  // Enumerations are compared by address, and h keeps only the pointer, so e must live as long as
  // the header does.
  if (std::find(h.enumerations.begin(), h.enumerations.end(), &e) !=
      h.enumerations.end())
    return;
  if (e.check != check_kind::none) {
    // The parsers of its items or members before its own.
    for (const value_part& p : e.parts) {
      if (p.type != nullptr)
        add_enumeration(h, *p.type);
    }
    h.enumerations.push_back(&e);
    include_set i = checked_parser_includes(e);
    h.needs.insert(i.begin(), i.end());
    h.needs.insert(e.value_includes.begin(), e.value_includes.end());
    h.needs.insert(value_parser_needs().begin(), value_parser_needs().end());
    return;
  }
  h.enumerations.push_back(&e);
  h.needs.insert("<ostream>");
  h.needs.insert(value_parser_needs().begin(), value_parser_needs().end());
}

void lay_out_headers(skeleton_set& s, const std::vector<std::string>& schemas,
                     const std::string& header_suffix) {
  std::vector<std::string> files_of(s.types.size());
  for (std::size_t i = 0; i < s.types.size(); ++i) {
    if (!s.types[i]->where.file.empty())
      files_of[i] = document_path(s.types[i]->where.file);
  }
  std::vector<std::string> files;
  files.reserve(schemas.size());
  for (const std::string& f : schemas)
    files.push_back(document_path(f));
  // Taken before the documents of the types are appended, so that it holds the command line's
  // files alone and h.named can tell them from documents reached through types.
  const std::set<std::string> named(files.begin(), files.end());
  for (const std::string& f : files_of) {
    if (!f.empty() && std::find(files.begin(), files.end(), f) == files.end())
      files.push_back(f);
  }
  name_scope header_names(scope_kind::plain);
  std::map<std::string, std::size_t> header_of_file;
  for (const std::string& f : files) {
    if (header_of_file.count(f) != 0)
      continue;
    // The index is the size before push_back, that is, the place the new header is about to take.
    // A path listed twice was skipped above and keeps its one header.
    header_of_file[f] = s.headers.size();
    header_file h;
    h.schema = base_name(f);
    h.named = named.count(f) != 0;
    // a/x.xsd and b/x.xsd share the stem x, hence the scope: includes and check_cycles find
    // headers by name, so two headers must not have the same one.
    h.name = header_names.claim(stem(f)) + header_suffix;
    s.headers.push_back(h);
  }

  std::map<const complex_type*, std::size_t> header_of_type;
  for (std::size_t i = 0; i < s.types.size(); ++i) {
    // Index 0 is the first document's header, the place of types whose file is unknown.
    std::size_t h = files_of[i].empty() ? 0 : header_of_file.at(files_of[i]);
    header_of_type[s.types[i].get()] = h;
    s.types[i]->header = s.headers[h].name;
  }

  std::set<const complex_type*> placed;
  // Places a base of the same header before the type itself, recursively; a base of another header
  // only adds an include. With c derived from b and b from a, all in one header, place(c) yields
  // a, b, c, and later calls for a and b return at once.
  std::function<void(const complex_type*)> place = [&](const complex_type* ct) {
    if (placed.count(ct) != 0)
      return;
    std::size_t h = header_of_type.at(ct);
    if (ct->base != nullptr) {
      std::size_t bh = header_of_type.at(ct->base);
      if (bh == h) {
        place(ct->base);
      } else {
        std::vector<std::string>& inc = s.headers[h].includes;
        if (std::find(inc.begin(), inc.end(), s.headers[bh].name) == inc.end())
          inc.push_back(s.headers[bh].name);
      }
    }
    placed.insert(ct);
    s.headers[h].types.push_back(ct);
  };
  for (const auto& t : s.types)
    place(t.get());

  for (header_file& h : s.headers) {
    add_mapped_includes(h);
    add_type_needs(h);
    // The validation tables are shared by the whole schema set, so a header gets them as soon as
    // one of its types is validated, and otherwise stays without them.
    if (std::any_of(h.types.begin(), h.types.end(),
                    [](const complex_type* t) { return t->validation.on; })) {
      h.simple_types = s.simple_types;
      h.identity_roots = s.identity_roots;
      h.elements = s.elements;
      if (!h.elements.empty())
        h.needs.insert("<cxx/parser/validating/root-element.hxx>");
    }
  }
  // Both need every type placed: the includes checked here come from place, and place_enumerations
  // goes through each header's types.
  check_cycles(s.headers);
  place_enumerations(s);
}

} // namespace skel
} // namespace zemro
