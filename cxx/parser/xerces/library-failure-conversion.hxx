#ifndef ZEMRO_CXX_PARSER_XERCES_LIBRARY_FAILURE_CONVERSION_HXX
#define ZEMRO_CXX_PARSER_XERCES_LIBRARY_FAILURE_CONVERSION_HXX

#include <new>

#include <xercesc/sax/SAXException.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/XMLException.hpp>

#include <cxx/parser/xerces/library-failure.hxx>
#include <cxx/xml/transcode.hxx>

namespace zemro {
namespace cxx {
namespace parser {
namespace xerces {

// Runs run with the XML library's own exceptions turned into runtime ones;
// it must be called while the platform is up, as their text dies with it.
// Every other exception passes through.
template <typename C, typename F>
void converting_library_failures(F&& run) {
  try {
    run();
  } catch (const xercesc::XMLException& e) {
    throw library_failure<C>(xml::transcode<C>(e.getMessage()));
  } catch (const xercesc::SAXException& e) {
    throw library_failure<C>(xml::transcode<C>(e.getMessage()));
  } catch (const xercesc::OutOfMemoryException&) {
    throw std::bad_alloc();
  }
}

} // namespace xerces
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_XERCES_LIBRARY_FAILURE_CONVERSION_HXX
