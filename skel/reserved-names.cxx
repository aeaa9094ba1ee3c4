/*
 * Decides whether a name can be declared in generated code and, if not, gives the reason for a
 * diagnostic. reserved() tests the scope first, then two patterns of names that no list could hold
 * in full, then a hash table built from the name lists. Names declared at global scope are the one
 * kind whose answer depends on whether the new name would be global or nested. reason() turns the
 * result into words.
 */
#include "reserved-names.hxx"

#include <unordered_map>

namespace zemro {
namespace skel {

namespace {

// C++17 keywords and alternative tokens.
const char* const keywords[] = {"alignas",      "alignof",
                                "and",          "and_eq",
                                "asm",          "auto",
                                "bitand",       "bitor",
                                "bool",         "break",
                                "case",         "catch",
                                "char",         "char16_t",
                                "char32_t",     "class",
                                "compl",        "const",
                                "constexpr",    "const_cast",
                                "continue",     "decltype",
                                "default",      "delete",
                                "do",           "double",
                                "dynamic_cast", "else",
                                "enum",         "explicit",
                                "export",       "extern",
                                "false",        "float",
                                "for",          "friend",
                                "goto",         "if",
                                "inline",       "int",
                                "long",         "mutable",
                                "namespace",    "new",
                                "noexcept",     "not",
                                "not_eq",       "nullptr",
                                "operator",     "or",
                                "or_eq",        "private",
                                "protected",    "public",
                                "register",     "reinterpret_cast",
                                "return",       "short",
                                "signed",       "sizeof",
                                "static",       "static_assert",
                                "static_cast",  "struct",
                                "switch",       "template",
                                "this",         "thread_local",
                                "throw",        "true",
                                "try",          "typedef",
                                "typeid",       "typename",
                                "union",        "unsigned",
                                "using",        "virtual",
                                "void",         "volatile",
                                "wchar_t",      "while",
                                "xor",          "xor_eq"};

// The namespaces the generated code names from inside its own, and the
// print driver's entry point.
const char* const generated_code[] = {"std", "zemro", "xml_schema", "xercesc",
                                      "main"};

// The lists of skel/reserved/, one string literal a name.
const char* const macros[] = {
#include "reserved/macros.inc"
};

// These matter for names declared at global scope alone; in a class or namespace a new declaration
// may hide them.
const char* const global_names[] = {
#include "reserved/global-names.inc"
};

// Entered in the table as generated_code, so they are refused in nested scopes as well, where a
// member of the same name would get in the way.
const char* const runtime_members[] = {
#include "reserved/runtime-members.inc"
};

// Every reserved name with the first reason that applies.
const std::unordered_map<std::string, reservation>& table() {
  // Built on the first call and kept for the program's life; C++ runs the initialiser of a local
  // static once, even with several threads.
  static const std::unordered_map<std::string, reservation> names = [] {
    std::unordered_map<std::string, reservation> r;
    // emplace() leaves an existing entry alone, so the order of these loops sets the precedence.
    // The global names must come last: a name that is both a macro and a global would otherwise be
    // filed as global_name and wrongly pass in nested scopes.
    for (const char* n : keywords)
      r.emplace(n, reservation::keyword);
    for (const char* n : macros)
      r.emplace(n, reservation::macro);
    for (const char* n : generated_code)
      r.emplace(n, reservation::generated_code);
    for (const char* n : runtime_members)
      r.emplace(n, reservation::generated_code);
    for (const char* n : global_names)
      r.emplace(n, reservation::global_name);
    return r;
  }();
  return names;
}

} // namespace

reservation reserved(const std::string& name, scope_kind where) {
  // File names are not identifiers, so even a keyword such as class passes here.
  if (where == scope_kind::plain)
    return reservation::none;
  // X, X1, X2, ... are the skeletons' template parameters.
  if (!name.empty() && name[0] == 'X' &&
      name.find_first_not_of("0123456789", 1) == std::string::npos)
    return reservation::generated_code;
  // The include guards of the runtime's headers and of generated ones,
  // which end in a letter or digit; one trailing '_' frees the name.
  if (name.compare(0, 6, "ZEMRO_") == 0 && name.back() != '_')
    return reservation::macro;
  // Names that miss both patterns, such as X1a or ZEMRO_A_, are still looked up. An empty name
  // gets this far too: it fails the prefix comparison, so back() is not called on it.
  auto i = table().find(name);
  // A global name is reported for scope_kind::global and counts as free for nested; the other
  // reasons hold in both.
  if (i == table().end() ||
      (i->second == reservation::global_name && where != scope_kind::global))
    return reservation::none;
  return i->second;
}

const char* reason(reservation r) {
  // There is no default case, so compilers that check switches over enums can point here when a
  // reservation is added. none leaves the switch for the final return, which also gives the
  // function a result on each path.
  switch (r) {
  case reservation::keyword:
    return "a C++ keyword";
  case reservation::macro:
    return "a macro of the compiler or of the headers the generated code "
           "includes";
  case reservation::generated_code:
    return "a name the generated code uses";
  case reservation::global_name:
    return "declared at global scope by the headers the generated code "
           "includes";
  case reservation::none:
    break;
  }
  return "not reserved";
}

} // namespace skel
} // namespace zemro
