#ifndef SKEL_MODEL_HXX
#define SKEL_MODEL_HXX

#include <string>
#include <vector>

#include "include-set.hxx"
#include "schema-loader.hxx"

namespace zemro {
namespace skel {

struct complex_type;

// An enumeration simple type, which the skeleton headers declare as an
// enum class with a value parser of its own.
struct enumeration_type {
  std::string name;          // the enum class
  std::string parser;        // its value parser, <name>_parser
  std::string cxx_namespace; // "a::b", or empty for the global namespace
  std::string schema_name;   // as invalid_value reports it
  // The parser of the built-in base whose values the texts are compared
  // by ("::xml_schema::int_"), empty where the text is the value.
  std::string base_parser;
  std::string whitespace;               // "preserve", "replace" or "collapse"
  std::vector<std::string> values;      // the texts, in schema order
  std::vector<std::string> enumerators; // their C++ names, in that order
};

// What an element's declared type asks of the parser that serves it: the
// skeleton of a complex type, any content (xs:anyType, which has no
// skeleton), or the value parser of a simple type.
struct element_type {
  const complex_type* complex = nullptr;
  bool any = false;
  std::string parser;      // simple type: the value parser
  std::string value_type;  // and its value's C++ type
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
// nillable one has a callback of its own for its nil elements.
struct element_member {
  std::string ns;
  std::string local;
  std::string name;
  element_type type;
  bool nillable = false;
  std::string nil_name; // its nil callback, when nillable
};

// A global element declaration, which may be a document's root.
struct global_element {
  std::string ns;
  std::string local;
  std::string cxx_namespace; // that of its target namespace
  bool abstract = false;
  bool nillable = false;
  element_type type;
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
};

// One complex type, named or anonymous, as the emitter writes it. Members
// are the type's own: those of an extension base with a layer of its own
// are that layer's.
struct complex_type {
  std::string name;          // C++ class name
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
  // Code written after the types: the document fronts of root elements.
  std::string roots;
};

} // namespace skel
} // namespace zemro

#endif // SKEL_MODEL_HXX
