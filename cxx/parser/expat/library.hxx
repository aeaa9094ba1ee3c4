#ifndef ZEMRO_CXX_PARSER_EXPAT_LIBRARY_HXX
#define ZEMRO_CXX_PARSER_EXPAT_LIBRARY_HXX

// Expat's header, included with every declaration the binding uses: the
// amplification limits are declared only where parameter entities are, and
// Expat builds of 2.4 and later, Debian's among them, have both. Include
// this header before any other inclusion of expat.h.
#ifndef XML_DTD
#define XML_DTD
#endif
#include <expat.h>

#endif // ZEMRO_CXX_PARSER_EXPAT_LIBRARY_HXX
