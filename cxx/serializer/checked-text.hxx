#ifndef ZEMRO_CXX_SERIALIZER_CHECKED_TEXT_HXX
#define ZEMRO_CXX_SERIALIZER_CHECKED_TEXT_HXX

#include <sstream>
#include <string>

#include <cxx/parser/exceptions.hxx>
#include <cxx/parser/non-validating/attribute-value.hxx>
#include <cxx/parser/ro-string.hxx>
#include <cxx/serializer/canonical.hxx>
#include <cxx/serializer/writer.hxx>

namespace zemro {
namespace cxx {
namespace serializer {

// A value's text as it is written: a string as it is, any other value in
// its canonical form.
inline void append_text(std::string& out, const std::string& v) { out += v; }

template <typename T>
void append_text(std::string& out, const T& v) {
  canonical::append(out, v);
}

// Reads text through P, the value parser that reads it in a document (a
// restriction's checks its facets too), so that what is written is what
// the parse accepts; what P refuses is refused on w, with what P reports
// and where ("element 'qty'"). One parser per thread serves every call.
template <typename P>
void check_text(writer& w, const char* where, const std::string& text) {
  static thread_local P p;
  try {
    parser::non_validating::attribute_value(p, parser::ro_string<char>(text));
  } catch (const parser::exception<char>& e) {
    p._reset();
    std::ostringstream m;
    m << e << " in " << where;
    w.refuse(m.str());
  }
}

} // namespace serializer
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_SERIALIZER_CHECKED_TEXT_HXX
