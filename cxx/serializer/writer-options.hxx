#ifndef ZEMRO_CXX_SERIALIZER_WRITER_OPTIONS_HXX
#define ZEMRO_CXX_SERIALIZER_WRITER_OPTIONS_HXX

#include <cstddef>

namespace zemro {
namespace cxx {
namespace serializer {

// How a writer writes. The buffer is the one block the writer fills
// before handing it to its output; it is taken once, at construction.
struct writer_options {
  // <?xml version="1.0" encoding="UTF-8"?> and a line break first.
  bool xml_declaration = true;
  // Element-only content indented, indent spaces a level; an element that
  // holds text keeps its content as written.
  bool pretty = false;
  std::size_t indent = 2;
  std::size_t buffer_size = 16384;
};

} // namespace serializer
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_SERIALIZER_WRITER_OPTIONS_HXX
