#ifndef ZEMRO_CXX_PARSER_EVENT_CONSUMER_HXX
#define ZEMRO_CXX_PARSER_EVENT_CONSUMER_HXX

#include <cxx/parser/ro-string.hxx>

namespace zemro {
namespace cxx {
namespace parser {

// The receiver of a document's event stream: an element's start, then its
// attributes one by one, then its content, then its end. An empty namespace
// means none; every argument is a view valid only during the call.
template <typename C>
class event_consumer {
public:
  virtual ~event_consumer() = default;

  virtual void start_element(const ro_string<C>& ns,
                             const ro_string<C>& name) = 0;

  virtual void end_element(const ro_string<C>& ns,
                           const ro_string<C>& name) = 0;

  virtual void attribute(const ro_string<C>& ns, const ro_string<C>& name,
                         const ro_string<C>& value) = 0;

  virtual void characters(const ro_string<C>& text) = 0;
};

} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_EVENT_CONSUMER_HXX
