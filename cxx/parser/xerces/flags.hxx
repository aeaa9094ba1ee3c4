#ifndef ZEMRO_CXX_PARSER_XERCES_FLAGS_HXX
#define ZEMRO_CXX_PARSER_XERCES_FLAGS_HXX

namespace zemro {
namespace cxx {
namespace parser {
namespace xerces {

// Option bits of a parse call; bits other than these are ignored.
class flags {
public:
  enum : unsigned long {
    // Parse without XML Schema validation.
    dont_validate = 1UL,
    // Neither initialise nor terminate the XML platform; the caller holds it.
    dont_initialize = 2UL,
    // Load the external entities and external DTD subsets that a document
    // declares. Only for trusted documents: an entity can name any local
    // file or any host. Without it such a reference ends the parse with a
    // diagnostic.
    load_external_entities = 4UL
  };

  flags(unsigned long x) : x_(x) {}
  operator unsigned long() const { return x_; }

private:
  unsigned long x_;
};

} // namespace xerces
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_XERCES_FLAGS_HXX
