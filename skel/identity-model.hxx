#ifndef SKEL_IDENTITY_MODEL_HXX
#define SKEL_IDENTITY_MODEL_HXX

#include <string>
#include <vector>

namespace zemro {
namespace skel {

// One step of an identity constraint's path, as the runtime's
// validating::identity_step holds it: test "name", "any" (*) or
// "any_local" (prefix:*), the namespace resolved.
struct checked_path_step {
  std::string test = "name";
  bool attribute = false;
  bool descendant = false;
  std::string ns;
  std::string local;
};

using checked_path = std::vector<checked_path_step>;

// A field: its paths (the branches of a union), how its values are
// compared (validating::identity_value's name) and its XPath as written.
struct checked_field {
  std::vector<checked_path> paths;
  std::string kind = "preserve";
  std::string text;
};

// An xs:unique, xs:key or xs:keyref of an element declaration.
struct checked_constraint {
  std::string category; // "unique", "key" or "keyref"
  std::string ns;
  std::string name;
  std::string refer_ns; // a keyref's key
  std::string refer;
  std::vector<checked_path> selector;
  std::vector<checked_field> fields;
};

// A global element that declares identity constraints, which a root
// finds by its name.
struct checked_root_identity {
  std::string ns;
  std::string local;
  std::vector<checked_constraint> constraints;
};

} // namespace skel
} // namespace zemro

#endif // SKEL_IDENTITY_MODEL_HXX
