#ifndef SKEL_PRINT_EMITTER_HXX
#define SKEL_PRINT_EMITTER_HXX

#include <string>
#include <vector>

#include "model.hxx"

namespace zemro {
namespace skel {

// Where the print files of a skeleton header go: the header's stem (its
// name without header_suffix) followed by -print and the suffix's
// extension (.hxx for a suffix without one), and by -print-driver.cxx.
std::string print_header_name(const std::string& header,
                              const std::string& header_suffix);
std::string print_driver_name(const std::string& header,
                              const std::string& header_suffix);

// The print header of the skeleton header h: for every type a class
// <type>_print deriving from its complete skeleton, with a value type for
// every child (the value type of a simple type, void for a complex one),
// printing all it receives.
std::string emit_print_header(const header_file& h,
                              const std::string& header_suffix,
                              const std::string& include_prefix);

// A program printing one document: every print class and value parser
// wired (their members named by the naming pass, for these roots), the
// root one of roots, through their document fronts when
// fronts, else one of the global elements that may be roots. With
// validation its comments say that the Expat parse is checked.
std::string emit_print_driver(const skeleton_set& s, const header_file& h,
                              const std::vector<const global_element*>& roots,
                              bool fronts, const std::string& header_suffix,
                              const std::string& include_prefix,
                              bool validation = false);

} // namespace skel
} // namespace zemro

#endif // SKEL_PRINT_EMITTER_HXX
