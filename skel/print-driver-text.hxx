#ifndef SKEL_PRINT_DRIVER_TEXT_HXX
#define SKEL_PRINT_DRIVER_TEXT_HXX

namespace zemro {
namespace skel {

// The constant parts of a print driver, as code_printer templates; $rt$
// is the runtime's namespace prefix.

// The includes every driver starts with.
const char* print_driver_includes();

// print_document(), which parses and prints one document with the parser
// of the root $ns$#$local$ or of the root the document has ($other_root$
// is what is done when no root of the schemas has that name), and
// report(), which writes a failed document's diagnostic.
const char* print_driver_document();

// main() up to the command line read: the options into props, the
// documents' file names in argv[i] to argv[argc - 1].
const char* print_driver_main();

// The end of main() when no element may be a document's root.
const char* print_driver_no_root();

// The end of main() that parses and prints every document in turn
// through print_document().
const char* print_driver_parse();

} // namespace skel
} // namespace zemro

#endif // SKEL_PRINT_DRIVER_TEXT_HXX
