#ifndef SKEL_COPY_DRIVER_TEXT_HXX
#define SKEL_COPY_DRIVER_TEXT_HXX

namespace zemro {
namespace skel {

// The constant parts of a copy driver (--generate-copy-impl), as
// code_printer templates; $rt$ is the runtime's namespace prefix.

// The includes every copy driver starts with.
const char* copy_driver_includes();

// What copy_as() needs: the outcome of copying as one root and
// write_document(), which writes a root's object whole or, for --noout,
// to a writer whose output is discarded.
const char* copy_driver_support();

// copy_document(), which copies one document as the root $ns$#$local$ or
// as the root the document has ($other_root$ is what is done when no root
// of the schemas has that name), and report(), which writes a failed
// document's diagnostic.
const char* copy_driver_document();

// main(): the options, then every document in turn through
// copy_document().
const char* copy_driver_main();

} // namespace skel
} // namespace zemro

#endif // SKEL_COPY_DRIVER_TEXT_HXX
