/*
 * Turns the command-line arguments into an options value and holds the text of --help.
 * parse_options walks the arguments once, storing what each option gives, and checks the C++
 * namespaces, the header suffix and the presence of a schema only after the walk, so those checks
 * do not depend on the order of the options. Bad input ends the parse with a thrown failure, and
 * no partial result comes back. A mapped namespace passes two tests in turn: valid_namespace for
 * its spelling, then unusable_namespace for names that generated code may not take.
 */
#include "options.hxx"

#include <cstddef>

#include "failure.hxx"
#include "reserved-names.hxx"

namespace zemro {
namespace skel {

namespace {

// Splits "KEY=VALUE" at the first '='.
void add_pair(std::map<std::string, std::string>& m, const std::string& opt,
              const std::string& v) {
  // Only the first '=' separates, so the value may hold more of them but the key none: "urn:a=b=c"
  // gives the key "urn:a" and the value "b=c".
  std::size_t eq = v.find('=');
  if (eq == std::string::npos)
    throw failure("error: " + opt + " takes KEY=VALUE, not '" + v + "'");
  // Assignment lets a later pair replace an earlier one with the same key. Either side may be
  // empty: "=a::b" has an empty key, "urn:a=" an empty value.
  m[v.substr(0, eq)] = v.substr(eq + 1);
}

// A C++ namespace as the command line may give it: empty (the global
// namespace) or identifiers joined by "::".
bool valid_namespace(const std::string& ns) {
  if (ns.empty())
    return true;
  std::size_t from = 0;
  while (true) {
    std::size_t sep = ns.find("::", from);
    // For the last part sep is npos, and the huge count npos - from makes substr run to the end.
    // "a::b" gives "a", then "b" from position 3.
    std::string part = ns.substr(from, sep - from);
    // The empty part catches a leading, trailing or doubled "::". In "a::" from becomes 3, the
    // size of the string, where substr still returns an empty string rather than throwing.
    if (part.empty() || (part[0] >= '0' && part[0] <= '9'))
      return false;
    // A single ':' is no separator, so it stays in the part and fails here: "a:b" is refused. The
    // ranges are spelt out, so the locale plays no role.
    for (char c : part) {
      bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                (c >= '0' && c <= '9') || c == '_';
      if (!ok)
        return false;
    }
    if (sep == std::string::npos)
      return true;
    from = sep + 2;
  }
}

// Why the C++ namespace ns ("a::b") cannot hold generated code, or empty
// when it can: a part reserved for the implementation, or one that the
// naming rules reserve where it stands (the first at global scope).
std::string unusable_namespace(const std::string& ns) {
  // Expects a name that valid_namespace has accepted, so that each part has a first character to
  // test. ns does not change in the loop: the condition only lets the empty name, the global
  // namespace, pass at once.
  std::size_t from = 0;
  while (!ns.empty()) {
    std::size_t sep = ns.find("::", from);
    std::string part = ns.substr(from, sep - from);
    // Stricter than C++ itself, which reserves a leading '_' before a lowercase letter only at
    // global scope: here it is refused in nested parts too.
    if (part[0] == '_' || part.find("__") != std::string::npos)
      return "'" + part + "' is reserved for the implementation";
    // from is 0 only for the first part: in "a::b", a is looked up as a global name and b as a
    // nested one.
    reservation r =
        reserved(part, from == 0 ? scope_kind::global : scope_kind::nested);
    if (r != reservation::none)
      return "'" + part + "' is " + reason(r);
    if (sep == std::string::npos)
      break;
    from = sep + 2;
  }
  return std::string();
}

} // namespace

options parse_options(const std::vector<std::string>& args) {
  options o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    // Stays bound to the option's own element when value() moves i on, so add_pair still gets the
    // option's name for its message.
    const std::string& a = args[i];
    // Takes the next argument as the option's value and steps i onto it, so that the loop does not
    // read it again as an option. Whatever stands there is taken, even text beginning with '-'.
    auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size())
        throw failure("error: " + a + " needs a value");
      return args[++i];
    };
    // The test for a leading '-' must come after the known options, or it would refuse them. A
    // lone "-" is too short for that test and counts as a schema name, as does an empty argument.
    if (a == "--help" || a == "-h")
      o.help = true;
    else if (a == "--version")
      o.version = true;
    else if (a == "--output-dir")
      o.output_dir = value();
    else if (a == "--namespace-map")
      add_pair(o.namespace_map, a, value());
    else if (a == "--location-map")
      add_pair(o.location_map, a, value());
    else if (a == "--catalog")
      o.catalogs.push_back(value());
    else if (a == "--header-suffix")
      o.header_suffix = value();
    else if (a == "--include-prefix")
      o.include_prefix = value();
    else if (a == "--depfile")
      o.depfile = value();
    else if (a == "--load-external-dtd")
      o.load_external_dtd = true;
    else if (a == "--root-element")
      o.root_elements.push_back(value());
    else if (a == "--root-element-all")
      o.root_element_all = true;
    else if (a == "--type-map")
      o.type_maps.push_back(value());
    else if (a == "--generate-print-impl")
      o.print_impl = true;
    else if (a == "--generate-validation")
      o.validation = true;
    else if (a == "--generate-tree")
      o.tree = true;
    else if (a == "--generate-copy-impl")
      o.copy_impl = o.tree = true;
    else if (a.size() > 1 && a[0] == '-')
      throw failure("error: unknown option '" + a + "'");
    else
      o.schemas.push_back(a);
  }
  // For a URI mapped twice only the last namespace is left to check. This runs with --help and
  // --version too, so a bad mapping fails even then.
  for (const auto& m : o.namespace_map) {
    if (!valid_namespace(m.second))
      throw failure("error: --namespace-map: '" + m.second +
                    "' is not a C++ namespace name such as a::b");
    std::string why = unusable_namespace(m.second);
    if (!why.empty())
      throw failure("error: --namespace-map: '" + m.second +
                    "' cannot hold the generated code: " + why);
  }
  // A '/' would make the suffix part of a path instead of a file name ending, and an empty suffix
  // would leave a header with nothing after its schema's stem.
  if (o.header_suffix.empty() || o.header_suffix.find('/') != std::string::npos)
    throw failure("error: --header-suffix: '" + o.header_suffix +
                  "' is not a file name ending such as -skeleton.hxx");
  // --help and --version need no schema, so one is required only when neither is given.
  if (!o.help && !o.version && o.schemas.empty())
    throw failure("error: no schema given (try --help)");
  return o;
}

// The defaults named in this text are written by hand and must be kept equal to those in the
// options struct, "." and "-skeleton.hxx". An option added to parse_options needs its entry here
// as well.
std::string usage(const std::string& program) {
  return "usage: " + program +
         " [options] schema.xsd...\n"
         "Writes the parser skeletons of every complex type in the schemas,\n"
         "one header <schema>-skeleton.hxx per schema document.\n"
         "\n"
         "  --output-dir DIR          write the headers into DIR (default: .)\n"
         "  --namespace-map URI=NS    put the types of target namespace URI\n"
         "                            into C++ namespace NS (a::b); an empty\n"
         "                            URI is no namespace, an empty NS the\n"
         "                            global namespace\n"
         "  --location-map URI=FILE   read the schema at URI from FILE\n"
         "                            (repeatable); a remote location is read\n"
         "                            only when mapped, here or by a catalog\n"
         "  --catalog FILE            read schema locations through the XML\n"
         "                            catalog FILE (repeatable, in order);\n"
         "                            --location-map wins over catalogs\n"
         "  --header-suffix SUFFIX    name each header <schema>SUFFIX\n"
         "                            (default: -skeleton.hxx)\n"
         "  --include-prefix PREFIX   include another generated header as\n"
         "                            \"PREFIX<header>\" (default: none)\n"
         "  --load-external-dtd       read the external DTDs and entities of\n"
         "                            the schema documents (local or mapped\n"
         "                            ones; no network)\n"
         "  --depfile FILE            write a make rule to FILE: the headers\n"
         "                            depend on every schema document read\n"
         "  --root-element NAME       write a document front for the global\n"
         "                            element NAME (local name, or\n"
         "                            {uri}local); repeatable\n"
         "  --root-element-all        write one for every global element\n"
         "  --type-map FILE           take the C++ types of schema types, and\n"
         "                            the value parsers of simple ones, from\n"
         "                            FILE (repeatable)\n"
         "  --generate-print-impl     also write <schema>-print.hxx, classes\n"
         "                            printing what every skeleton receives,\n"
         "                            and <schema>-print-driver.cxx, a main()\n"
         "                            printing a document\n"
         "  --generate-validation     write the schema's checks into the\n"
         "                            skeletons: content models, attributes\n"
         "                            (with their defaults) and simple types'\n"
         "                            facets; they validate on either binding\n"
         "                            (facets need RE2, through\n"
         "                            zemro::cxx-validating)\n"
         "  --generate-tree           also write <schema>-tree.hxx, a class\n"
         "                            per complex type, the parsers that fill\n"
         "                            them, read_<root>() per root and the\n"
         "                            writers write_<root>() and write()\n"
         "  --generate-copy-impl      also write <schema>-copy-driver.cxx, a\n"
         "                            main() reading a document into the\n"
         "                            objects and writing it again on\n"
         "                            standard output (implies\n"
         "                            --generate-tree; needs --root-element\n"
         "                            or --root-element-all)\n"
         "  --help                    print this text\n"
         "  --version                 print the version\n";
}

} // namespace skel
} // namespace zemro
