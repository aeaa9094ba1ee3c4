#ifndef ZEMRO_CXX_PARSER_EXPAT_DOCUMENT_HXX
#define ZEMRO_CXX_PARSER_EXPAT_DOCUMENT_HXX

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <istream>
#include <memory>
#include <new>
#include <string>

#include <cxx/parser/document-front.hxx>
#include <cxx/parser/document.hxx>
#include <cxx/parser/event-consumer.hxx>
#include <cxx/parser/expat/diagnostic.hxx>
#include <cxx/parser/expat/event-router.hxx>
#include <cxx/parser/expat/library.hxx>
#include <cxx/parser/expat/limits.hxx>
#include <cxx/parser/expat/properties.hxx>
#include <cxx/parser/expat/wiring-check.hxx>
#include <cxx/parser/expat/xml-parser.hxx>
#include <cxx/parser/parser.hxx>
#include <cxx/parser/reset-on-failure.hxx>

namespace zemro {
namespace cxx {
namespace parser {
namespace expat {

// Holds the root element dispatcher and runs one parse through a freshly
// created Expat parser, fed chunk_size bytes at a time so that memory stays
// the same whatever the document's size. The first error ends the parse;
// exceptions of the skeletons pass through; after any failure the same
// objects can parse again.
template <typename C>
class document_common {
protected:
  document_common(parser_base<C>& root, const std::basic_string<C>& ns,
                  const std::basic_string<C>& name)
      : doc_(root, ns, name) {}

  // Parses what read(buffer, n) delivers, at most n bytes a call and 0 at
  // the end.
  template <typename Read>
  void parse_(const std::basic_string<C>& id, const properties<C>& p,
              Read&& read) {
    reset_on_failure<C> reset(doc_);
    xml_parser parser(p);
    XML_Parser x = parser.get();
    wiring_check<C> wiring(doc_, p.check_wiring(), x, id);
    event_router<C> router(x, doc_, id, p.max_depth());

    for (bool last = false; !last;) {
      void* buffer = XML_GetBuffer(x, static_cast<int>(chunk_size));
      if (buffer == nullptr)
        throw std::bad_alloc();
      std::size_t n = read(static_cast<char*>(buffer), chunk_size);
      last = n == 0;
      if (XML_ParseBuffer(x, static_cast<int>(n),
                          last ? XML_TRUE : XML_FALSE) != XML_STATUS_OK)
        fail(x, id, router);
    }

    reset.release();
  }

  // Parses size bytes at data, in place. Events go to front when it is
  // given (it must pass them on to doc_), else straight to doc_.
  void parse_(const std::basic_string<C>& id, const properties<C>& p,
              const char* data, std::size_t size,
              event_consumer<C>* front = nullptr) {
    reset_on_failure<C> reset(doc_);
    xml_parser parser(p);
    XML_Parser x = parser.get();
    wiring_check<C> wiring(doc_, p.check_wiring(), x, id);
    event_router<C> router(x, front != nullptr ? *front : doc_, id,
                           p.max_depth());

    for (bool last = false; !last;) {
      std::size_t n = size < chunk_size ? size : chunk_size;
      last = n == size;
      if (XML_Parse(x, data, static_cast<int>(n),
                    last ? XML_TRUE : XML_FALSE) != XML_STATUS_OK)
        fail(x, id, router);
      data += n;
      size -= n;
    }

    reset.release();
  }

  zemro::cxx::parser::document<C> doc_;

private:
  // What a handler threw first, else Expat's own diagnostic.
  [[noreturn]] static void fail(XML_Parser x, const std::basic_string<C>& id,
                                const event_router<C>& router) {
    router.rethrow_failure();
    XML_Error code = XML_GetErrorCode(x);
    if (code == XML_ERROR_NO_MEMORY)
      throw std::bad_alloc();
    throw diagnostic<C>(x, id, XML_ErrorString(code));
  }
};

// The Expat-bound document: binds a root parser, whose post() yields a T, to
// an Expat parser. It never validates; for T void it yields nothing.
template <typename T, typename C>
class document : public document_front<T, C, document_common<C>> {
public:
  using document_front<T, C, document_common<C>>::document_front;

  // Parses the file named file, which is also the id of its diagnostics.
  // Returns only after a parse without errors, with the root's post() (see
  // root_value() for a nil root).
  T parse(const C* file, const properties<C>& p = properties<C>()) {
    {
      std::basic_string<C> id(file);
      std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(file, "rb"),
                                                        &std::fclose);
      if (f == nullptr)
        throw diagnostic<C>(std::basic_string<C>(), 0, 0,
                            "unable to open '" + id +
                                "': " + std::strerror(errno));
      this->parse_(id, p, [&](char* buffer, std::size_t n) {
        std::size_t got = std::fread(buffer, 1, n, f.get());
        if (got == 0 && std::ferror(f.get()) != 0)
          throw diagnostic<C>(std::basic_string<C>(), 0, 0,
                              "unable to read '" + id +
                                  "': " + std::strerror(errno));
        return got;
      });
    }
    return this->root_value_();
  }

  // Parses what the stream holds; id names it in diagnostics.
  T parse(std::istream& in, const std::basic_string<C>& id = {},
          const properties<C>& p = properties<C>()) {
    this->parse_(id, p, [&](char* buffer, std::size_t n) {
      in.read(buffer, static_cast<std::streamsize>(n));
      if (in.bad())
        throw diagnostic<C>(id, 0, 0, "unable to read the stream");
      return static_cast<std::size_t>(in.gcount());
    });
    return this->root_value_();
  }

  // Parses the size bytes at data; id names them in diagnostics.
  T parse(const void* data, std::size_t size,
          const std::basic_string<C>& id = {},
          const properties<C>& p = properties<C>()) {
    this->parse_(id, p, static_cast<const char*>(data), size);
    return this->root_value_();
  }
};

} // namespace expat
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_EXPAT_DOCUMENT_HXX
