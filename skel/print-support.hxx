#ifndef SKEL_PRINT_SUPPORT_HXX
#define SKEL_PRINT_SUPPORT_HXX

namespace zemro {
namespace skel {

// The code every print header starts with, under an include guard of its
// own so that several print headers go into one program: namespace
// _zemro_print with the value printers, the print context (output, depth,
// text gathered) and the printer of elements the schemas do not declare
// where they stand.
const char* print_support();

} // namespace skel
} // namespace zemro

#endif // SKEL_PRINT_SUPPORT_HXX
