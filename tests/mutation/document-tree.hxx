#ifndef ZEMRO_TESTS_MUTATION_DOCUMENT_TREE_HXX
#define ZEMRO_TESTS_MUTATION_DOCUMENT_TREE_HXX

// A valid document as a tree that mutations edit and that is written back
// as text: element and attribute names as written, with the declarations
// and types that validating it gave them. Comments, processing
// instructions and the document type declaration are not kept; entities
// are expanded.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <xercesc/framework/psvi/XSAttributeDeclaration.hpp>
#include <xercesc/framework/psvi/XSElementDeclaration.hpp>
#include <xercesc/framework/psvi/XSModel.hpp>
#include <xercesc/framework/psvi/XSTypeDefinition.hpp>

#include "schema-set.hxx"

namespace zemro_mutation {

extern const char* const xsi_namespace;
extern const char* const xmlns_namespace;

struct attribute {
  std::string qname; // as written
  std::string uri;
  std::string local;
  std::string value;
  // Null for a namespace declaration, an xsi: attribute or one that a
  // wildcard let through.
  const xercesc::XSAttributeDeclaration* decl = nullptr;
};

// An element, or a piece of text when text is true.
struct node {
  bool text = false;
  std::string value; // a text's characters
  std::string qname; // as written
  std::string uri;
  std::string local;
  std::vector<attribute> attributes;
  std::vector<node> children;
  // Null where the element was not validated (below a skipping wildcard)
  // or a mutation changed its name.
  const xercesc::XSElementDeclaration* decl = nullptr;
  // The type it was validated against, its xsi:type if it has one.
  xercesc::XSTypeDefinition* type = nullptr;
};

struct document {
  node root;
  // Every component of the schemas the document was validated against,
  // kept with the reader that validated it, which owns it, and the schemas
  // it read them from (see read_document).
  xercesc::XSModel* model = nullptr;
  std::shared_ptr<const schema_set> schemas;
  std::shared_ptr<xercesc::SAX2XMLReaderImpl> reader;
};

// Reads the text, which must be valid against the set: std::runtime_error
// otherwise. The schemas are loaded again for the document alone: with
// Xerces-C 3.2 a second parse that asks for the schema information over one
// grammar pool crashes. id names it in diagnostics
// and is the base of the relative schema locations it holds.
document read_document(const schema_set& schemas, const std::string& text,
                       const std::string& id);

// The document as text, in UTF-8 with an XML declaration.
std::string write_document(const document& d);

// An element of a document, found in document order.
struct element_ref {
  node* element;
  node* parent;         // null for the root
  std::size_t position; // among the parent's children
  std::string path;     // /a/b[2]: each step's index among its namesakes
};

std::vector<element_ref> elements(document& d);

// The namespace a prefix ("" for the default) is bound to at an element
// given by its chain of ancestors, root first; false when unbound.
bool bound_namespace(const std::vector<const node*>& chain,
                     const std::string& prefix, std::string& ns);

} // namespace zemro_mutation

#endif // ZEMRO_TESTS_MUTATION_DOCUMENT_TREE_HXX
