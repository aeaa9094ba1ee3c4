#ifndef SKEL_MODEL_HXX
#define SKEL_MODEL_HXX

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "identity-model.hxx"
#include "include-set.hxx"
#include "schema-loader.hxx"

namespace zemro {
namespace skel {

struct complex_type;

// Up to this many children (or attributes) a layer recognises them by a
// chain of comparisons, which reads as the schema does; past it by one
// lookup in a table, which compiles in a fraction of the time and finds a
// name in a few comparisons.
inline constexpr std::size_t chain_limit = 8;

// How a checked value parser (--generate-validation) reads a type: as a
// restriction of a built-in, as a list of items, as a union of members.
enum class check_kind { none, restriction, list, union_type };

struct enumeration_type;

// An item type's or a member type's parser: a built-in's, by its name and
// value type, or a generated one's.
struct value_part {
  std::string parser;     // "::xml_schema::int_", or empty
  std::string value_type; // "int"
  const enumeration_type* type = nullptr;
};

// An enumeration simple type, which the skeleton headers declare as an
// enum class with a value parser of its own. With --generate-validation a
// type checked by its facets is one of these too, without the enum: its
// value parser checks what the parser of its base, items or members
// reads.
struct enumeration_type {
  std::string name;          // the enum class, given by the naming pass
  std::string parser;        // its value parser, <name>_parser, too
  std::string cxx_namespace; // "a::b", or empty for the global namespace
  std::string schema_name;   // as invalid_value reports it
  // The parser of the built-in base whose values the texts are compared
  // by ("::xml_schema::int_"), empty where the text is the value.
  std::string base_parser;
  std::string whitespace;               // "preserve", "replace" or "collapse"
  std::vector<std::string> values;      // the texts, in schema order
  std::vector<std::string> enumerators; // their C++ names, in that order
  bool anonymous = false; // named after what declares it (schema_name)

  // A checked type: how it is read (none for an enumeration), its value
  // type where that is known before naming (a restriction's, a union's)
  // and the headers that declare it, its facets as the runtime's table
  // holds them (facet_kind's name, the lexical value), and its list's item
  // or its union's members.
  check_kind check = check_kind::none;
  std::string value_type;
  include_set value_includes;
  std::vector<std::pair<std::string, std::string>> facets;
  std::vector<value_part> parts;
};

// What an element's declared type asks of the parser that serves it: the
// skeleton of a complex type, any content (xs:anyType, which has no
// skeleton), or the value parser of a simple type.
struct element_type {
  const complex_type* complex = nullptr;
  bool any = false;
  // A simple type's value parser and its value's C++ type; an
  // enumeration's are spelt by the naming pass, which names its enum.
  std::string parser;
  std::string value_type;
  std::string schema_name; // "xs:int", "item_type", "anonymous type"
  // The enumeration the value parser reads, itself or as a list's items.
  const enumeration_type* enumeration = nullptr;
  bool list = false; // a list type read item by item
  // The headers a type map names for a simple type's parser and value.
  std::vector<std::string> headers;
  // The standard and runtime headers that declare its value type and
  // its value parser.
  include_set value_includes;
  include_set parser_includes;

  bool simple() const { return complex == nullptr && !any; }
};

// A child element a skeleton recognises: its XML name and its C++ name
// (the callback; the setter and member add _parser and _parser_). A
// nillable one has a callback of its own for its nil elements. The
// members' C++ names are given by the naming pass.
struct element_member {
  std::string ns;
  std::string local;
  std::string name;
  element_type type;
  bool nillable = false;
  std::string nil_name; // its nil callback, when nillable
  // How often it may occur, as the object model holds it: absent
  // (minOccurs 0, or one branch of a choice), more than once (maxOccurs
  // above 1, or declared more than once in the content model).
  bool optional = false;
  bool repeated = false;
  bool choice = false; // a branch of a choice
  // The bounds of its count through the groups that hold it (the product
  // of their bounds; a branch of a choice may be absent), unbounded for
  // none; and the choices taken at most once that hold it, each as
  // (index in its type's choices, its branch there).
  static constexpr std::size_t unbounded = static_cast<std::size_t>(-1);
  std::size_t min_occurs = 1;
  std::size_t max_occurs = 1;
  std::vector<std::pair<std::size_t, std::size_t>> branches;
  // Given by the tree naming pass to a repeated child: the setter of the
  // callback that takes each one as it is read.
  std::string stream_name;
};

// A type that a root element reaches, whose parser the root's parsers
// object keeps: a complex type by its class, a built-in by its parser, a
// named simple type by its name and parser, an anonymous one by its
// element.
struct reached_type {
  const element_type* type = nullptr; // an element's or a global one's
  std::string ns;                     // the element it is first reached through
  std::string local;
  std::string name; // its setter, given by the naming pass
  // A complex type's children, its bases' first: their reached types.
  std::vector<std::size_t> children;
};

// A global element declaration, which may be a document's root.
struct global_element {
  std::string ns;
  std::string local;
  std::string cxx_namespace; // that of its target namespace
  bool abstract = false;
  bool nillable = false;
  element_type type;
  // Given by the naming pass: its document front and parsers object.
  std::string front_name;
  std::string parsers_name;
  // Given by the tree naming pass: its reader class, read function and
  // write function.
  std::string reader_name;
  std::string read_name;
  std::string write_name;
  // As a root: every type it reaches, itself first.
  std::vector<reached_type> reached;
};

// An attribute with a typed callback, read by a value parser the skeleton
// holds.
struct attribute_member {
  std::string ns;
  std::string local;
  std::string name;
  std::string parser;
  std::string value_type;
  const enumeration_type* enumeration = nullptr;
  bool list = false;
  std::vector<std::string> headers; // those a type map names for them
  include_set value_includes;       // those that declare the value type
  bool required = false;            // use="required"
};

// A child's name in a type's validation tables; simple: its declaration
// has a simple type, so the child holds text alone.
struct checked_name {
  std::string ns;
  std::string local;
  bool simple = false;
  // What its text counts for among the document's IDs: the runtime's
  // id_kind (0 none, 1 ID, 2 IDREF, 3 IDREFS).
  unsigned identity = 0;
  // Of an element's declaration, for xsi:nil and xsi:type: nillable, a
  // fixed value, the derivations it and its type block, and its type (an
  // empty local name for an anonymous one).
  bool nillable = false;
  bool fixed = false;
  bool blocks_extension = false;
  bool blocks_restriction = false;
  std::string type_ns;
  std::string type_local;
  // Its identity constraints (xs:unique, xs:key, xs:keyref).
  std::vector<checked_constraint> constraints;
};

// One step up a named type's ancestry: the base and how the type below
// derives from it ("extension" or "restriction").
struct checked_step {
  std::string ns;
  std::string local;
  std::string method;
};

// A named type as xsi:type finds it.
struct checked_type {
  bool named = false;
  bool simple = false;
  std::string ns;
  std::string local;
  bool abstract = false;
  bool blocks_extension = false;
  bool blocks_restriction = false;
  std::vector<checked_step> bases; // its base first, up to xs:anyType
};

// Which namespaces a wildcard takes: "any", "other" (none of namespaces,
// and not no namespace), or "list" (those of namespaces, "" for none).
struct namespace_check {
  std::string rule = "any";
  std::vector<std::string> namespaces;
};

// A content model as a deterministic automaton, state 0 first; symbols
// as the runtime's validating::automaton reads them: names first (in
// find_name's order), then the wildcards' namespace classes, then every
// other namespace. no_target for a name refused where its class is taken.
struct checked_automaton {
  static constexpr std::uint32_t no_target = 0xffffffffU;
  std::vector<checked_name> names;
  std::vector<std::string> classes;
  bool wildcards = false;
  // Per state: (symbol, target), sorted by symbol.
  std::vector<std::vector<std::pair<std::uint32_t, std::uint32_t>>> states;
  std::vector<bool> final_states;

  // Counted particles (validating::counter_tables): their bounds, no_bound
  // for unbounded; the lists of actions, the first one empty; per state
  // the list of each transition's actions and of the end's checks. All
  // empty where nothing is counted.
  static constexpr std::uint32_t no_bound = 0xffffffffU;
  enum class counter_op { enter, repeat, leave };
  struct counter_action {
    std::uint32_t counter;
    counter_op op;
    bool operator==(const counter_action& o) const {
      return counter == o.counter && op == o.op;
    }
    bool operator<(const counter_action& o) const {
      return counter != o.counter ? counter < o.counter : op < o.op;
    }
  };
  std::vector<std::pair<std::uint32_t, std::uint32_t>> counters; // min, max
  std::vector<std::vector<counter_action>> action_lists;
  std::vector<std::vector<std::uint32_t>> moves_actions; // by state
  std::vector<std::uint32_t> end_actions;                // by state
};

// An all group: names (find_name's order) with the member each stands for.
struct checked_all {
  std::vector<checked_name> names;
  std::vector<unsigned> members;
  std::vector<bool> required; // by member
  bool optional = false;
};

// An attribute use as the checks see it: its value constraint ("default"
// or "fixed", the value after whitespace, its type's rule).
struct checked_attribute {
  std::string ns;
  std::string local;
  bool required = false;
  std::string constraint; // empty, "default" or "fixed"
  std::string value;
  std::string whitespace = "preserve";
  std::string identity = "none"; // id_kind: "none", "id", "idref", "idrefs"
};

// What --generate-validation checks of a type: its effective content (an
// extension's with its base's) and its attributes, inherited ones too.
struct validation_tables {
  bool on = false;
  std::string kind; // "empty", "element", "mixed" or "simple"
  // One of the two, or neither: children not checked (past the limits).
  bool automaton = false;
  checked_automaton dfa;
  bool all = false;
  checked_all group;
  std::vector<checked_attribute> attributes; // in declaration order
  bool any_attribute = false;
  namespace_check attribute_wildcard;
  checked_type type;
};

// One complex type, named or anonymous, as the emitter writes it. Members
// are the type's own: those of an extension base with a layer of its own
// are that layer's.
struct complex_type {
  std::string candidate;     // the name its class starts from
  bool anonymous = false;    // an element's own type
  std::string name;          // C++ class name, given by the naming pass
  std::string cxx_namespace; // "a::b", or empty for the global namespace
  std::string header;        // the header that holds it
  std::string description;   // "type 'item'", "anonymous type of 'hello'"
  location where;

  // The C++ type of the element's own value, which the complete skeleton
  // takes by default and post() returns: void unless a type map names
  // another, declared in the headers it names.
  std::string cxx_value_type = "void";
  std::vector<std::string> cxx_value_headers;
  include_set cxx_value_includes; // the standard and runtime ones it needs

  const complex_type* base = nullptr; // extension base with its layer
  std::string printer_name; // its print class, given by the naming pass

  bool simple = false; // simple content: a value callback
  std::string value_name;
  std::string value_parser;
  std::string value_type;
  const enumeration_type* value_enumeration = nullptr;
  bool value_list = false;
  std::vector<std::string> value_headers; // those a type map names
  include_set value_includes; // the standard and runtime ones it needs

  bool text = false; // mixed content: a text callback of its own
  std::string text_name;

  std::vector<element_member> elements;
  std::vector<attribute_member> attributes;

  // A choice (or a substitution group's members in one place) taken at
  // most once in the type's own content: whether a branch is required,
  // and whether its members stand for it alone (a name declared again
  // elsewhere in the content model counts for both places).
  struct choice_group {
    bool required = false;
    bool checked = true;
  };
  std::vector<choice_group> choices;

  validation_tables validation; // with --generate-validation

  // All element members, the bases' first: one template parameter each.
  std::size_t element_count() const {
    return elements.size() + (base != nullptr ? base->element_count() : 0);
  }
};

// A header to write: its file name, the schema document it stands for and
// its types in the order they are written (bases first).
struct header_file {
  std::string name;   // e.g. "hello-skeleton.hxx"
  std::string schema; // the schema document's file name
  bool named = false; // the document was named on the command line
  std::vector<const complex_type*> types;
  // The enumerations its types and fronts use, written before the types,
  // each under a guard of its own, since other headers may hold it too.
  std::vector<const enumeration_type*> enumerations;
  std::vector<std::string> includes; // other generated headers it needs
  // The headers the type maps name for what the header's code uses, each
  // as included: "a/b.hxx" or <b>.
  std::vector<std::string> mapped_includes;
  // The standard and runtime headers that its code needs, gathered from
  // the types it names.
  include_set needs;
  // The roots whose document fronts and parsers objects it holds.
  std::vector<const global_element*> roots;
  // With checks: the named simple types of every schema, which each such
  // header registers for xsi:type.
  std::vector<checked_type> simple_types;
  // With checks: the global elements with identity constraints, which
  // each such header registers for the roots.
  std::vector<checked_root_identity> identity_roots;
  // With checks: the global elements of every schema that may be a root,
  // which each such header registers for the root's own checks.
  std::vector<checked_name> elements;
  // What the parsers objects include themselves: the runtime's headers,
  // and the other generated headers that hold types they reach.
  include_set parsers_needs;
  std::vector<std::string> parsers_includes;
};

// The print driver's members: a value parser per parser class, a print
// object per complex type. Given by the naming pass.
struct driver_names {
  std::map<std::string, std::string> values;
  std::map<const complex_type*, std::string> printers;
};

// What the emitters write: every complex type of the loaded schemas
// (those of XML Schema's own namespace aside) and the headers that hold
// them.
struct skeleton_set {
  // The types in the order of their definitions in the schema documents.
  std::vector<std::unique_ptr<complex_type>> types;
  std::vector<header_file> headers;
  // Every global element, ordered by namespace and name.
  std::vector<global_element> globals;
  // Every enumeration type the skeletons declare an enum for.
  std::vector<std::unique_ptr<enumeration_type>> enumerations;
  // With --generate-validation: the named simple types of the schemas,
  // and the global elements that are not abstract, ordered as globals.
  std::vector<checked_type> simple_types;
  std::vector<checked_root_identity> identity_roots;
  std::vector<checked_name> elements;
  driver_names driver;
  // The object model's namespace inside each C++ namespace of the types,
  // given by the tree naming pass.
  std::map<std::string, std::string> tree_namespaces;
};

} // namespace skel
} // namespace zemro

#endif // SKEL_MODEL_HXX
