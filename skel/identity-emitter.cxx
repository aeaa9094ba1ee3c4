#include "identity-emitter.hxx"

#include <cctype>
#include <cstddef>

#include "code-text.hxx"
#include "runtime-prefix.hxx"

namespace zemro {
namespace skel {

namespace {

const std::string v_ = std::string(runtime_prefix) + "validating::";

std::string text(const std::string& s) {
  return string_literal(s) + ", " + std::to_string(s.size());
}

// A table of items, one per line.
std::string table(const std::string& type, const std::string& name,
                  const std::vector<std::string>& items) {
  std::string r = "inline constexpr " + v_ + type + " " + name + "[] = {";
  for (std::size_t i = 0; i < items.size(); ++i)
    r += (i == 0 ? "\n    " : ",\n    ") + items[i];
  return r + "};\n";
}

// The paths of a selector or a field as name_paths; their steps first.
std::string paths(const std::vector<checked_path>& ps, const std::string& name,
                  std::string& out) {
  std::vector<std::string> items;
  for (std::size_t i = 0; i < ps.size(); ++i) {
    const checked_path& p = ps[i];
    std::string steps = "nullptr";
    if (!p.empty()) {
      steps = name + "_" + std::to_string(i);
      std::vector<std::string> ss;
      for (const checked_path_step& s : p)
        ss.push_back("{" + v_ + "name_test::" + s.test + ", " +
                     (s.attribute ? "true" : "false") + ", " +
                     (s.descendant ? "true" : "false") + ", " + text(s.ns) +
                     ", " + text(s.local) + "}");
      out += table("identity_step<char>", steps, ss);
    }
    items.push_back("{" + steps + ", " + std::to_string(p.size()) + "}");
  }
  out += table("identity_path<char>", name, items);
  return name;
}

// The constraints of one declaration as an identity_set named name.
void constraint_set(const std::vector<checked_constraint>& cs,
                    const std::string& name, std::string& out) {
  std::vector<std::string> items;
  for (std::size_t i = 0; i < cs.size(); ++i) {
    const checked_constraint& c = cs[i];
    std::string p = name + "_" + std::to_string(i);
    std::string selector = paths(c.selector, p + "_selector", out);
    std::vector<std::string> fields;
    for (std::size_t f = 0; f < c.fields.size(); ++f) {
      const checked_field& field = c.fields[f];
      std::string ps =
          paths(field.paths, p + "_field_" + std::to_string(f), out);
      std::string item = "{" + ps;
      item += ", " + std::to_string(field.paths.size());
      item += ", " + v_;
      item += "identity_value::" + field.kind;
      item += ", " + text(field.text);
      item += "}";
      fields.push_back(item);
    }
    out += table("identity_field<char>", p + "_fields", fields);
    std::string item = "{" + v_;
    item += "identity_category::" + c.category;
    item += ", " + text(c.ns);
    item += ", " + text(c.name);
    item += ",\n     " + text(c.refer_ns);
    item += ", " + text(c.refer);
    item += ",\n     " + selector;
    item += ", " + std::to_string(c.selector.size());
    item += ", " + p;
    item += "_fields, " + std::to_string(c.fields.size());
    item += "}";
    items.push_back(item);
  }
  out += table("identity_constraint<char>", name + "_constraints", items);
  out += "inline constexpr " + v_ + "identity_set<char> " + name + " = {" +
         name + "_constraints, " + std::to_string(cs.size()) + "};\n";
}

} // namespace

std::string emit_identity_tables(const std::vector<checked_name>& names,
                                 std::string& out) {
  std::vector<std::string> items;
  bool any = false;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i].constraints.empty()) {
      items.emplace_back("nullptr");
      continue;
    }
    any = true;
    std::string name = "_model_identity_" + std::to_string(i);
    constraint_set(names[i].constraints, name, out);
    items.push_back("&" + name);
  }
  if (!any)
    return "nullptr";
  out += "inline constexpr const " + v_ +
         "identity_set<char>* _model_identity[] = {";
  for (std::size_t i = 0; i < items.size(); ++i)
    out += (i == 0 ? "\n    " : ",\n    ") + items[i];
  out += "};\n";
  return "_model_identity";
}

std::string emit_root_identities(const header_file& h) {
  if (h.identity_roots.empty())
    return "";
  std::string scope = "_zemro_identity_";
  for (char c : h.name)
    scope += std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
  std::string out = "\n// The identity constraints of the global elements, "
                    "which a root finds by\n// its name.\nnamespace " +
                    scope + " {\n\n";
  for (std::size_t i = 0; i < h.identity_roots.size(); ++i) {
    const checked_root_identity& r = h.identity_roots[i];
    std::string name = "_r" + std::to_string(i);
    constraint_set(r.constraints, name, out);
    out += "inline const " + v_;
    out += "identity_registration<char> " + name;
    out += "_registered{" + text(r.ns);
    out += ", " + text(r.local);
    out += ", " + name;
    out += "};\n";
  }
  return out + "\n} // namespace " + scope + "\n\n";
}

} // namespace skel
} // namespace zemro
