// Every entity of SAML 2.0 metadata on the object model: its ID, its roles
// and the first endpoint of each, as the callback version prints them.
#include "saml-schema-metadata-2.0-tree.hxx"
#include <cxx/parser/describe.hxx>
#include <cxx/parser/xerces/document.hxx>
#include <iostream>

using md::tree::EndpointType;

// The Location of the first endpoint in the lists given, which name a
// role's endpoints in the order of its content model, a sequence: the
// first of them that is not empty holds the first endpoint of the
// document. An indexed endpoint is an endpoint too.
template <typename... Lists>
std::string first(const Lists&... lists) {
  std::initializer_list<const EndpointType*> fronts = {
      (lists.empty() ? nullptr : &lists.front())...};
  for (const EndpointType* e : fronts)
    if (e != nullptr)
      return e->Location;
  return "";
}

void print(const md::tree::EntityDescriptorType& e) {
  std::cout << e.entityID;
  for (const auto& r : e.IDPSSODescriptor)
    std::cout << " IdP "
              << first(r.ArtifactResolutionService, r.SingleLogoutService,
                       r.ManageNameIDService, r.SingleSignOnService,
                       r.NameIDMappingService, r.AssertionIDRequestService);
  for (const auto& r : e.SPSSODescriptor)
    std::cout << " SP "
              << first(r.ArtifactResolutionService, r.SingleLogoutService,
                       r.ManageNameIDService, r.AssertionConsumerService);
  for (const auto& r : e.AuthnAuthorityDescriptor)
    std::cout << " AuthnAuthority "
              << first(r.AuthnQueryService, r.AssertionIDRequestService);
  for (const auto& r : e.AttributeAuthorityDescriptor)
    std::cout << " AttributeAuthority "
              << first(r.AttributeService, r.AssertionIDRequestService);
  for (const auto& r : e.PDPDescriptor)
    std::cout << " PDP " << first(r.AuthzService, r.AssertionIDRequestService);
  std::cout << '\n';
}

// The entities of a group, then those of the groups within it.
void print(const md::tree::EntitiesDescriptorType& group) {
  for (const auto& e : group.EntityDescriptor)
    print(e);
  for (const auto& g : group.EntitiesDescriptor)
    print(g);
}

int main(int argc, char* argv[]) try {
  zemro::cxx::parser::xerces::properties<char> props;
  props.catalog("catalog.xml"); // it locates the schema of this namespace
  const char* ns = "urn:oasis:names:tc:SAML:2.0:metadata";
  props.schema_location(ns, ns);
  print(md::read_EntitiesDescriptor(argc > 1 ? argv[1] : "metadata.xml", 0,
                                    props));
} catch (const std::exception& e) {
  return std::cerr << zemro::cxx::parser::describe(e) << '\n', 1;
}
