/*
 * Turns a validating parse into an editable tree, and such a tree back into text. The reader's SAX
 * events are nested with a stack of open elements, while its schema callbacks attach declarations
 * and types to the element on top of that stack. Those pointers lead into objects the reader owns,
 * so the document keeps the reader and its schema set. Writing is a recursive walk that uses only
 * the names as written, the values and the children.
 */
#include "document-tree.hxx"

#include <map>
#include <memory>
#include <stdexcept>
#include <utility>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/framework/psvi/PSVIAttribute.hpp>
#include <xercesc/framework/psvi/PSVIAttributeList.hpp>
#include <xercesc/framework/psvi/PSVIElement.hpp>
#include <xercesc/framework/psvi/PSVIHandler.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>

#include "xml-text.hxx"

namespace zemro_mutation {

const char* const xsi_namespace = "http://www.w3.org/2001/XMLSchema-instance";
const char* const xmlns_namespace = "http://www.w3.org/2000/xmlns/";

namespace {

// Builds the tree from the reader's events; the declarations come from the
// schema information the reader gives each element after its start tag.
class tree_builder : public xercesc::DefaultHandler,
                     public xercesc::PSVIHandler {
public:
  explicit tree_builder(document& d) : doc_(d) {}

  void startElement(const XMLCh* uri, const XMLCh* local, const XMLCh* qname,
                    const xercesc::Attributes& a) override {
    node n;
    n.qname = utf8(qname);
    n.uri = utf8(uri);
    n.local = utf8(local);
    for (XMLSize_t i = 0; i < a.getLength(); ++i)
      n.attributes.push_back({utf8(a.getQName(i)), utf8(a.getURI(i)),
                              utf8(a.getLocalName(i)), utf8(a.getValue(i)),
                              nullptr});
    if (open_.empty()) {
      doc_.root = std::move(n);
      open_.push_back(&doc_.root);
    } else {
      // The pointers in open_ lead into children vectors, which may move their nodes when they
      // grow. Only the innermost open element gains a child, and none of its children is open at
      // that moment, so no pointer on the stack is left dangling.
      node& parent = *open_.back();
      parent.children.push_back(std::move(n));
      open_.push_back(&parent.children.back());
    }
  }

  void endElement(const XMLCh*, const XMLCh*, const XMLCh*) override {
    open_.pop_back();
  }

  void characters(const XMLCh* s, const XMLSize_t n) override { text(s, n); }

  void ignorableWhitespace(const XMLCh* s, const XMLSize_t n) override {
    text(s, n);
  }

  void error(const xercesc::SAXParseException& e) override { fail(e); }
  void fatalError(const xercesc::SAXParseException& e) override { fail(e); }

  // Works on the element startElement pushed last. Attributes are matched by local name and
  // namespace, since the list is not asked for names as written.
  void handleAttributesPSVI(const XMLCh*, const XMLCh*,
                            xercesc::PSVIAttributeList* list) override {
    if (open_.empty() || list == nullptr)
      return;
    node& n = *open_.back();
    for (XMLSize_t i = 0; i < list->getLength(); ++i) {
      std::string local = utf8(list->getAttributeNameAtIndex(i));
      std::string ns = utf8(list->getAttributeNamespaceAtIndex(i));
      xercesc::PSVIAttribute* info = list->getAttributePSVIAtIndex(i);
      for (auto a = n.attributes.begin(); a != n.attributes.end(); ++a) {
        if (a->local != local || a->uri != ns)
          continue;
        // What the schema's default added was not written.
        if (info->getIsSchemaSpecified())
          n.attributes.erase(a);
        else
          a->decl = info->getAttributeDeclaration();
        // The loop must end after an erase, which invalidates a. One match is enough: no element
        // carries two attributes of the same local name and namespace.
        break;
      }
    }
  }

  void handlePartialElementPSVI(const XMLCh*, const XMLCh*,
                                xercesc::PSVIElement* info) override {
    annotate(info);
  }

  void handleElementPSVI(const XMLCh*, const XMLCh*,
                         xercesc::PSVIElement* info) override {
    annotate(info);
  }

  std::string failure_;

private:
  // The reader may deliver one run of characters in pieces, so a piece joins the last child if
  // that is text. As comments are not kept, "a<!--x-->b" becomes the single text "ab".
  void text(const XMLCh* s, XMLSize_t n) {
    if (open_.empty())
      return;
    node& parent = *open_.back();
    if (parent.children.empty() || !parent.children.back().text) {
      node t;
      t.text = true;
      parent.children.push_back(std::move(t));
    }
    parent.children.back().value += utf8(s, n);
  }

  // Runs for both schema callbacks of an element, which must still be on top of the stack. A null
  // never replaces what an earlier call stored.
  void annotate(xercesc::PSVIElement* info) {
    if (open_.empty() || info == nullptr)
      return;
    if (info->getSchemaInformation() != nullptr)
      doc_.model = info->getSchemaInformation();
    node& n = *open_.back();
    if (info->getElementDeclaration() != nullptr)
      n.decl = info->getElementDeclaration();
    if (info->getTypeDefinition() != nullptr)
      n.type = info->getTypeDefinition();
  }

  // Keeps the first error only; read_document throws it once the parse has returned.
  void fail(const xercesc::SAXParseException& e) {
    if (failure_.empty())
      failure_ = std::to_string(e.getLineNumber()) + ":" +
                 std::to_string(e.getColumnNumber()) + ": " +
                 utf8(e.getMessage());
  }

  document& doc_;
  std::vector<node*> open_;
};

void write_node(const node& n, std::string& out) {
  if (n.text) {
    out += escaped_text(n.value);
    return;
  }
  out += '<';
  out += n.qname;
  for (const attribute& a : n.attributes) {
    out += ' ';
    out += a.qname;
    out += "=\"";
    out += escaped_attribute(a.value);
    out += '"';
  }
  if (n.children.empty()) {
    out += "/>";
    return;
  }
  out += '>';
  for (const node& c : n.children)
    write_node(c, out);
  out += "</";
  out += n.qname;
  out += '>';
}

// The position counts text nodes too, while the path's index counts only elements of the same
// qname. For the children text, b, text, b, the second b has position 3 and the step b[2].
void collect(node& n, node* parent, std::size_t position,
             const std::string& path, std::vector<element_ref>& out) {
  out.push_back({&n, parent, position, path});
  std::map<std::string, std::size_t> seen;
  for (std::size_t i = 0; i < n.children.size(); ++i) {
    node& c = n.children[i];
    if (c.text)
      continue;
    std::size_t k = ++seen[c.qname];
    collect(c, &n, i, path + "/" + c.qname + "[" + std::to_string(k) + "]",
            out);
  }
}

} // namespace

document read_document(const schema_set& schemas, const std::string& text,
                       const std::string& id) {
  document d;
  tree_builder builder(d);
  d.schemas = std::make_shared<const schema_set>(schemas.config());
  std::shared_ptr<xercesc::SAX2XMLReaderImpl> r = d.schemas->reader(true);
  // The document declares reader after schemas, so on destruction its hold on the reader is
  // released first.
  d.reader = r;
  r->setContentHandler(&builder);
  r->setErrorHandler(&builder);
  r->setPSVIHandler(&builder);
  std::u16string system = utf16(id);
  xercesc::MemBufInputSource source(
      reinterpret_cast<const XMLByte*>(text.data()), text.size(),
      system.c_str());
  r->parse(source);
  if (!builder.failure_.empty())
    throw std::runtime_error(id + ":" + builder.failure_);
  if (d.root.qname.empty())
    throw std::runtime_error(id + ": no root element");
  // The handler goes with this function.
  r->setContentHandler(nullptr);
  r->setErrorHandler(nullptr);
  r->setPSVIHandler(nullptr);
  return d;
}

std::string write_document(const document& d) {
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  write_node(d.root, out);
  out += '\n';
  return out;
}

// The pointers lead into d's own vectors: adding or removing children can invalidate those to the
// siblings and everything below them.
std::vector<element_ref> elements(document& d) {
  std::vector<element_ref> out;
  collect(d.root, nullptr, 0, "/" + d.root.qname, out);
  return out;
}

// Searches from the innermost element outwards, so the nearest declaration wins. An undeclared
// default prefix gives true with an empty ns, meaning no namespace; any other undeclared prefix
// gives false, except xml, which is bound without a declaration.
bool bound_namespace(const std::vector<const node*>& chain,
                     const std::string& prefix, std::string& ns) {
  const std::string name = prefix.empty() ? "xmlns" : "xmlns:" + prefix;
  for (auto n = chain.rbegin(); n != chain.rend(); ++n)
    for (const attribute& a : (*n)->attributes)
      if (a.qname == name) {
        ns = a.value;
        return true;
      }
  if (prefix == "xml") {
    ns = "http://www.w3.org/XML/1998/namespace";
    return true;
  }
  ns.clear();
  return prefix.empty();
}

} // namespace zemro_mutation
