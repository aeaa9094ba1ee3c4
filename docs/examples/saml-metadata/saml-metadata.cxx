// Every entity of SAML 2.0 metadata: its ID, roles and their first endpoints.
#include <cxx/parser/xerces/document.hxx>
#include <iostream>

#include "saml-schema-metadata-2.0-skeleton.hxx"

// Prints one line per entity during the parse, without building a tree. Endpoint callbacks put a
// location in the shared url, and the entity's role callbacks print and clear it, so a role's
// endpoints must be reported before the role itself.
std::string url; // the first endpoint of the role being read

template <typename skeleton>
struct endpoint : skeleton {
  // Only an empty url takes a value, so with locations a and then b it stays a.
  void Location(const std::string& l) override { url += url.empty() ? l : ""; }
};

struct entity : md::EntityDescriptorType<> {
  void entityID(const std::string& id) override { std::cout << id; }
  // Clearing url keeps one role's endpoint from showing under the next; a role without endpoints
  // prints just its name and a space.
  void role(const char* r) { std::cout << ' ' << r << ' ' << url, url = ""; }
  void IDPSSODescriptor() override { role("IdP"); }
  void SPSSODescriptor() override { role("SP"); }
  void AuthnAuthorityDescriptor() override { role("AuthnAuthority"); }
  void AttributeAuthorityDescriptor() override { role("AttributeAuthority"); }
  void PDPDescriptor() override { role("PDP"); }
  void post() override { std::cout << '\n'; }
};

int main(int argc, char* argv[]) try {
  entity en;
  endpoint<md::EndpointType<>> e;
  endpoint<md::IndexedEndpointType<>> ie;
  md::EntitiesDescriptor_parsers<> p;
  p.EntityDescriptorType(en), p.EndpointType(e), p.IndexedEndpointType(ie);
  zemro::cxx::parser::xerces::properties<char> props;
  props.catalog("catalog.xml"); // it locates the schema of this namespace
  const char* ns = "urn:oasis:names:tc:SAML:2.0:metadata";
  props.schema_location(ns, ns);
  p.parse(argc > 1 ? argv[1] : "metadata.xml", 0, props);
} catch (const zemro::cxx::parser::exception<char>& ex) {
  return std::cerr << ex << '\n', 1;
} catch (const std::exception& ex) {
  return std::cerr << ex.what() << '\n', 1;
}
