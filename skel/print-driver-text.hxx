#ifndef SKEL_PRINT_DRIVER_TEXT_HXX
#define SKEL_PRINT_DRIVER_TEXT_HXX

namespace zemro {
namespace skel {

// The constant parts of a print driver, as code_printer templates; $rt$
// is the runtime's namespace prefix.

// The includes every driver starts with.
const char* print_driver_includes();

// main() up to the command line read: the options into props, the
// document's file name in argv[i].
const char* print_driver_main();

// The end of main() when no element may be a document's root.
const char* print_driver_no_root();

// The end of main() that parses: through parse_as(), first as the root
// $ns$#$local$, then as the root the document has; $other_root$ is what
// is done when no root of the schemas has that name.
const char* print_driver_parse();

} // namespace skel
} // namespace zemro

#endif // SKEL_PRINT_DRIVER_TEXT_HXX
