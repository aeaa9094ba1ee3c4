/*
 * Makes small sample documents from a schema set, one for each global element that is not abstract
 * and can be built, up to a limit. A probe parse yields the schema model; the generator then
 * descends from an element's declaration through its type, attributes and particles, filling a
 * tree that is written out as text. Only required content is produced, and simple values are
 * mostly found by trying candidates against the type's own validator. A part that cannot be built
 * returns false, which fails the element around it unless a choice has another branch. The model
 * belongs to the probe's reader, which must outlive the generator.
 */
#include "instance-generator.hxx"

#include <map>
#include <memory>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/framework/psvi/PSVIElement.hpp>
#include <xercesc/framework/psvi/PSVIHandler.hpp>
#include <xercesc/framework/psvi/XSAttributeDeclaration.hpp>
#include <xercesc/framework/psvi/XSAttributeUse.hpp>
#include <xercesc/framework/psvi/XSComplexTypeDefinition.hpp>
#include <xercesc/framework/psvi/XSElementDeclaration.hpp>
#include <xercesc/framework/psvi/XSFacet.hpp>
#include <xercesc/framework/psvi/XSModel.hpp>
#include <xercesc/framework/psvi/XSModelGroup.hpp>
#include <xercesc/framework/psvi/XSNamedMap.hpp>
#include <xercesc/framework/psvi/XSParticle.hpp>
#include <xercesc/framework/psvi/XSSimpleTypeDefinition.hpp>
#include <xercesc/parsers/SAX2XMLReaderImpl.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLUni.hpp>
#include <xercesc/validators/datatype/DatatypeValidator.hpp>

#include "broken-values.hxx"
#include "document-tree.hxx"
#include "xml-text.hxx"

namespace zemro_mutation {

namespace {

using xercesc::XSComplexTypeDefinition;
using xercesc::XSElementDeclaration;
using xercesc::XSParticle;
using xercesc::XSSimpleTypeDefinition;
using xercesc::XSTypeDefinition;

const XMLCh xsd[] = u"http://www.w3.org/2001/XMLSchema";

// The schema model of the schemas, as a parse gives it with the schema
// information of an element (asking a grammar pool for its model breaks
// the parses that use the pool after): a document of one undeclared
// element, read by a reader that is kept, as it owns the model, over the
// schemas loaded for it alone (a second such parse over one pool crashes).
class schema_model : public xercesc::DefaultHandler,
                     public xercesc::PSVIHandler {
public:
  explicit schema_model(const schema_set& set)
      : schemas_(set.config()), reader_(schemas_.reader(true)) {
    // The probe's element is undeclared, so a validation error is expected; treated as fatal, it
    // could end the parse before the schema information arrives.
    reader_->setFeature(xercesc::XMLUni::fgXercesValidationErrorAsFatal, false);
    reader_->setErrorHandler(this);
    reader_->setPSVIHandler(this);
    std::string ns = set.config().schemas.empty()
                         ? std::string()
                         : set.config().schemas.front().ns;
    std::string probe = "<p:zemro-probe xmlns:p=\"" + ns + "\"/>";
    // A prefix cannot be bound to an empty namespace name in XML 1.0, so without a namespace the
    // probe is written unprefixed.
    if (ns.empty())
      probe = "<zemro-probe/>";
    xercesc::MemBufInputSource source(
        reinterpret_cast<const XMLByte*>(probe.data()), probe.size(), u"probe");
    reader_->parse(source);
    reader_->setErrorHandler(nullptr);
    reader_->setPSVIHandler(nullptr);
  }

  xercesc::XSModel* model() const { return model_; }

  void error(const xercesc::SAXParseException&) override {}
  void handleAttributesPSVI(const XMLCh*, const XMLCh*,
                            xercesc::PSVIAttributeList*) override {}
  // The model is taken from here; if no schema information comes, model_ stays null and
  // generate_instances returns an empty list.
  void handleElementPSVI(const XMLCh*, const XMLCh*,
                         xercesc::PSVIElement* info) override {
    if (info != nullptr && info->getSchemaInformation() != nullptr)
      model_ = info->getSchemaInformation();
  }

private:
  // Declared before reader_, because the constructor makes the reader from this set; destruction
  // runs in reverse, so the reader goes first.
  schema_set schemas_;
  std::unique_ptr<xercesc::SAX2XMLReaderImpl> reader_;
  xercesc::XSModel* model_ = nullptr;
};

// Null for a simple type as well as for no type, so callers tell simple from complex content with
// one null test.
XSComplexTypeDefinition* complex(XSTypeDefinition* t) {
  return t != nullptr && t->getTypeCategory() == XSTypeDefinition::COMPLEX_TYPE
             ? static_cast<XSComplexTypeDefinition*>(t)
             : nullptr;
}

// The validator reports a bad value by throwing, which becomes false here. A type without a
// validator accepts everything.
bool accepts(XSSimpleTypeDefinition* t, const std::string& value) {
  xercesc::DatatypeValidator* v = t->getDatatypeValidator();
  if (v == nullptr)
    return true;
  std::u16string s = utf16(value);
  try {
    v->validate(s.c_str());
    return true;
  } catch (const xercesc::XMLException&) {
    return false;
  }
}

// The values worth trying for a type, best first.
std::vector<std::string> candidates(XSSimpleTypeDefinition* t) {
  std::vector<std::string> out;
  // Enumerated values come first: where a type lists its values, no other literal can pass.
  xercesc::StringList* listed = t->getLexicalEnumeration();
  for (XMLSize_t i = 0; listed != nullptr && i < listed->size(); ++i)
    out.push_back(utf8(listed->elementAt(i)));
  xercesc::XSFacetList* facets = t->getFacets();
  for (XMLSize_t i = 0; facets != nullptr && i < facets->size(); ++i) {
    xercesc::XSFacet* f = facets->elementAt(i);
    std::string v = utf8(f->getLexicalFacetValue());
    std::size_t n = std::strtoul(v.c_str(), nullptr, 10);
    switch (f->getFacetKind()) {
    case XSSimpleTypeDefinition::FACET_MININCLUSIVE:
    case XSSimpleTypeDefinition::FACET_MAXINCLUSIVE:
      out.push_back(v);
      break;
    // The two strings serve different ways of counting length. A length of 4 gives "aaaa", four
    // characters, and "00000000", which is four octets as hexBinary.
    case XSSimpleTypeDefinition::FACET_LENGTH:
    case XSSimpleTypeDefinition::FACET_MINLENGTH:
      out.push_back(std::string(n, 'a'));
      out.push_back(std::string(2 * n, '0'));
      break;
    default:
      break;
    }
  }
  out.push_back(valid_literal(t));
  // Guesses for common built-in types and simple patterns. They need not fit the type, since value
  // passes each through accepts before using it.
  for (const char* s : {"a", "1", "A", "0", "abc", "AAA", "urn:zemro", "en",
                        "2001-01-01", "00:00:00", "true"})
    out.emplace_back(s);
  return out;
}

class generator {
public:
  explicit generator(xercesc::XSModel* model) : model_(model) {}

  // The instance of a global element, or false.
  bool make(XSElementDeclaration* e, std::string& text) {
    document d;
    // One generator serves many elements, so prefixes start again at g0 and identifiers at id1 for
    // each document.
    prefixes_.clear();
    ids_ = 0;
    if (!element(e, d.root, 0))
      return false;
    // The prefixes are known only after the whole tree is built. Declaring them on the root puts
    // them in scope everywhere: the entry "urn:x" to "g0" becomes xmlns:g0="urn:x". A prefix first
    // used in an abandoned choice branch is declared too.
    for (const auto& p : prefixes_)
      d.root.attributes.push_back(
          {"xmlns:" + p.second, xmlns_namespace, p.second, p.first, nullptr});
    text = write_document(d);
    return true;
  }

private:
  // Ends the descent where an element requires itself, directly or through others. The root has
  // depth 0 and each child element adds 1; nested model groups add nothing.
  static constexpr std::size_t max_depth = 24;

  std::string prefix(const std::string& ns) {
    if (ns == "http://www.w3.org/XML/1998/namespace")
      return "xml";
    auto i = prefixes_.find(ns);
    if (i != prefixes_.end())
      return i->second;
    // The size is read before the insertion, so the first namespace gets g0 and the second g1.
    std::string p = "g" + std::to_string(prefixes_.size());
    prefixes_[ns] = p;
    return p;
  }

  // A name without a namespace can stay unprefixed because the generator declares no default
  // namespace.
  std::string qname(const XMLCh* ns, const XMLCh* local) {
    std::string n = utf8(ns);
    return n.empty() ? utf8(local) : prefix(n) + ":" + utf8(local);
  }

  // A member of e's substitution group that is not abstract, e itself if
  // it is not.
  XSElementDeclaration* concrete(XSElementDeclaration* e) {
    if (!e->getAbstract())
      return e;
    // Follows each global element's chain of affiliations upwards, so indirect members count. If c
    // substitutes for b and b for the abstract a, c is found for a. The first match in the model's
    // order is taken; null makes element fail.
    xercesc::XSNamedMap<xercesc::XSObject>* all =
        model_->getComponents(xercesc::XSConstants::ELEMENT_DECLARATION);
    for (XMLSize_t i = 0; all != nullptr && i < all->getLength(); ++i) {
      auto* m = static_cast<XSElementDeclaration*>(all->item(i));
      for (XSElementDeclaration* a = m->getSubstitutionGroupAffiliation();
           a != nullptr; a = a->getSubstitutionGroupAffiliation())
        if (a == e && !m->getAbstract())
          return m;
    }
    return nullptr;
  }

  // A named type derived from an abstract one, given with xsi:type.
  XSTypeDefinition* concrete_type(XSTypeDefinition* t) {
    xercesc::XSNamedMap<xercesc::XSObject>* all =
        model_->getComponents(xercesc::XSConstants::TYPE_DEFINITION);
    for (XMLSize_t i = 0; all != nullptr && i < all->getLength(); ++i) {
      auto* c = static_cast<XSTypeDefinition*>(all->item(i));
      XSComplexTypeDefinition* cc = complex(c);
      if (c != t && cc != nullptr && !cc->getAbstract() &&
          c->derivedFromType(t))
        return c;
    }
    return nullptr;
  }

  bool value(XSSimpleTypeDefinition* t, std::string& out) {
    if (t == nullptr) {
      out = "zemro";
      return true;
    }
    // Identifiers must be unique within a document, so they come from a counter and not from the
    // fixed candidates. The counter is not wound back when a choice branch is dropped.
    if (t->derivedFrom(xsd, u"ID")) {
      out = "id" + std::to_string(++ids_);
      return true;
    }
    // These types take the literal as it is, without the check by accepts.
    if (t->derivedFrom(xsd, u"QName") || t->derivedFrom(xsd, u"NOTATION") ||
        t->derivedFrom(xsd, u"IDREF") || t->derivedFrom(xsd, u"ENTITY")) {
      out = valid_literal(t);
      return true;
    }
    // For a list without an enumeration the candidates come from the item type, but the list's
    // validator still judges them: a single item is tried as a list of one.
    XSSimpleTypeDefinition* checked = t;
    if (t->getVariety() == XSSimpleTypeDefinition::VARIETY_LIST &&
        t->getItemType() != nullptr && t->getLexicalEnumeration() == nullptr)
      t = t->getItemType();
    for (const std::string& c : candidates(t))
      if (accepts(checked, c)) {
        out = c;
        return true;
      }
    return false;
  }

  bool particle(XSParticle* p, node& parent, std::size_t depth) {
    // Exactly the minimum is produced. With minOccurs 0 the loop does not run, so optional
    // elements, groups and wildcards are left out and the result is true; with 2 the term is made
    // twice.
    std::size_t times = p->getMinOccurs();
    for (std::size_t k = 0; k < times; ++k) {
      switch (p->getTermType()) {
      case XSParticle::TERM_ELEMENT: {
        node child;
        if (!element(p->getElementTerm(), child, depth + 1))
          return false;
        parent.children.push_back(std::move(child));
        break;
      }
      case XSParticle::TERM_MODELGROUP: {
        xercesc::XSModelGroup* g = p->getModelGroupTerm();
        xercesc::XSParticleList* ps = g->getParticles();
        if (g->getCompositor() == xercesc::XSModelGroup::COMPOSITOR_CHOICE) {
          bool made = false;
          for (XMLSize_t i = 0; !made && ps != nullptr && i < ps->size(); ++i) {
            // A failing branch may already have added children, so each is tried on a copy of the
            // parent, and the first that succeeds replaces it. Elsewhere a failure leaves the
            // parent half filled, which is acceptable only because the caller gives that node up.
            node trial = parent;
            if (particle(ps->elementAt(i), trial, depth)) {
              parent = std::move(trial);
              made = true;
            }
          }
          if (!made)
            return false;
        } else {
          // A sequence needs its particles in this order, and an all group allows any order, so
          // one loop does for both.
          for (XMLSize_t i = 0; ps != nullptr && i < ps->size(); ++i)
            if (!particle(ps->elementAt(i), parent, depth))
              return false;
        }
        break;
      }
      default:
        // A wildcard that must be matched: nothing known fits it.
        return false;
      }
    }
    return true;
  }

  bool element(XSElementDeclaration* declared, node& n, std::size_t depth) {
    XSElementDeclaration* e = concrete(declared);
    if (e == nullptr || depth > max_depth)
      return false;
    // The name is that of the concrete element, which may differ from the declared one when a
    // substitution group member stands in.
    n.qname = qname(e->getNamespace(), e->getName());
    XSTypeDefinition* type = e->getTypeDefinition();
    XSComplexTypeDefinition* c = complex(type);
    // An abstract type cannot validate an element directly, so a concrete derived type is named in
    // xsi:type. From here on type and c are the derived ones, and its attributes and content are
    // generated.
    if (c != nullptr && c->getAbstract()) {
      type = concrete_type(type);
      c = complex(type);
      if (c == nullptr)
        return false;
      n.attributes.push_back(
          {prefix(xsi_namespace) + ":type", xsi_namespace, "type",
           qname(type->getNamespace(), type->getName()), nullptr});
    }
    // A fixed value must be matched, and a default is a valid value already, so either is written
    // as the content. No child elements are needed: XML Schema allows such a constraint only on
    // simple content or on mixed content that may be empty.
    if (e->getConstraintType() != xercesc::XSConstants::VALUE_CONSTRAINT_NONE &&
        e->getConstraintValue() != nullptr) {
      node t;
      t.text = true;
      t.value = utf8(e->getConstraintValue());
      n.children.push_back(std::move(t));
      return c == nullptr || attributes(c, n);
    }
    // With c null the type is a simple one, which is what permits the cast.
    if (c == nullptr ||
        c->getContentType() == XSComplexTypeDefinition::CONTENTTYPE_SIMPLE) {
      std::string v;
      if (!value(c == nullptr ? static_cast<XSSimpleTypeDefinition*>(type)
                              : c->getSimpleType(),
                 v))
        return false;
      node t;
      t.text = true;
      t.value = v;
      n.children.push_back(std::move(t));
      return c == nullptr || attributes(c, n);
    }
    if (!attributes(c, n))
      return false;
    return c->getParticle() == nullptr || particle(c->getParticle(), n, depth);
  }

  bool attributes(XSComplexTypeDefinition* c, node& n) {
    xercesc::XSAttributeUseList* uses = c->getAttributeUses();
    for (XMLSize_t i = 0; uses != nullptr && i < uses->size(); ++i) {
      xercesc::XSAttributeUse* u = uses->elementAt(i);
      if (!u->getRequired())
        continue;
      xercesc::XSAttributeDeclaration* d = u->getAttrDeclaration();
      std::string v;
      // A fixed value on the use comes before one on the declaration, and a value is generated
      // only when neither has one.
      if (u->getConstraintType() ==
          xercesc::XSConstants::VALUE_CONSTRAINT_FIXED)
        v = utf8(u->getConstraintValue());
      else if (d->getConstraintType() ==
               xercesc::XSConstants::VALUE_CONSTRAINT_FIXED)
        v = utf8(d->getConstraintValue());
      else if (!value(d->getTypeDefinition(), v))
        return false;
      // The namespace and local name stay empty because write_document uses only the qualified
      // name and the value.
      n.attributes.push_back(
          {qname(d->getNamespace(), d->getName()), "", "", v, nullptr});
    }
    return true;
  }

  xercesc::XSModel* model_;
  std::map<std::string, std::string> prefixes_;
  std::size_t ids_ = 0;
};

} // namespace

std::vector<instance> generate_instances(const schema_set& set,
                                         std::size_t limit) {
  std::vector<instance> out;
  schema_model schemas(set);
  if (schemas.model() == nullptr)
    return out;
  // The generator keeps a bare pointer to the model, so schemas has to stay alive throughout the
  // loop.
  generator g(schemas.model());
  xercesc::XSNamedMap<xercesc::XSObject>* elements =
      schemas.model()->getComponents(xercesc::XSConstants::ELEMENT_DECLARATION);
  for (XMLSize_t i = 0;
       elements != nullptr && i < elements->getLength() && out.size() < limit;
       ++i) {
    auto* e = static_cast<XSElementDeclaration*>(elements->item(i));
    std::string text;
    // Abstract elements are passed over; the members that can replace them are global and get
    // their own turn. Only documents actually made count towards the limit. A name reads like
    // "{urn:x}a", or "{}a" without a namespace.
    if (!e->getAbstract() && g.make(e, text))
      out.push_back(
          {"{" + utf8(e->getNamespace()) + "}" + utf8(e->getName()), text});
  }
  return out;
}

} // namespace zemro_mutation
