#ifndef SKEL_RESERVED_NAMES_HXX
#define SKEL_RESERVED_NAMES_HXX

#include <string>

namespace zemro {
namespace skel {

// Where generated code declares a name, and so what the name must keep
// clear of: nothing (file names), the names reserved in every C++ scope,
// or those and the names declared at global scope.
enum class scope_kind { plain, nested, global };

// Why a name may not be an identifier of the generated code.
enum class reservation {
  none,
  keyword,        // a C++ keyword or alternative token
  macro,          // a macro of the compiler or of the headers included
  generated_code, // a name the generated code itself uses
  global_name     // declared at global scope by the headers included
};

// Whether name is reserved where it would be declared. The macros, the
// global names and the members of the runtime's parser bases come from
// skel/reserved/*.txt (scripts/update-reserved-names), read in when the
// generator is built; the keywords, the namespaces the generated code
// names, main, the template parameters X, X1, X2, ... and every name
// beginning with ZEMRO_ and not ending with '_' (the include guards) are
// fixed.
reservation reserved(const std::string& name, scope_kind where);

// What a reservation means, for diagnostics: "a C++ keyword", ...
const char* reason(reservation r);

} // namespace skel
} // namespace zemro

#endif // SKEL_RESERVED_NAMES_HXX
