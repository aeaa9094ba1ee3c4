#ifndef ZEMRO_FUZZ_EXPAT_HARNESS_HXX
#define ZEMRO_FUZZ_EXPAT_HARNESS_HXX

// The parse flow of the Expat-bound document over a memory buffer, whole or
// fed in two pieces, with a consumer of the harness's own in front of the
// root element dispatcher. Expat loads nothing from outside the buffer.

#include <cstddef>
#include <cstdint>
#include <string>

#include <cxx/parser/event-consumer.hxx>
#include <cxx/parser/expat/document.hxx>
#include <cxx/parser/expat/properties.hxx>
#include <cxx/parser/parser.hxx>

namespace zemro_fuzz {

class expat_memory_document
    : public zemro::cxx::parser::expat::document_common<char> {
public:
  expat_memory_document(zemro::cxx::parser::parser<void, char>& root,
                        const std::string& name)
      : document_common<char>(root, std::string(), name), root_(root) {}

  zemro::cxx::parser::event_consumer<char>& dispatcher() { return doc_; }

  // Parses size bytes at data; events go to front (which must pass them on
  // to dispatcher()) when it is given. Returns only after a parse without
  // errors and the root parser's post().
  void parse(const std::uint8_t* data, std::size_t size,
             zemro::cxx::parser::event_consumer<char>* front = nullptr) {
    parse_("input", zemro::cxx::parser::expat::properties<char>(),
           reinterpret_cast<const char*>(data), size, front);
    root_.post();
  }

  // The same, fed in two pieces: the first split bytes, then the rest.
  void parse_split(const std::uint8_t* data, std::size_t size,
                   std::size_t split,
                   zemro::cxx::parser::event_consumer<char>* front = nullptr) {
    const char* text = reinterpret_cast<const char*>(data);
    begin_("input", zemro::cxx::parser::expat::properties<char>(), front);
    feed_(text, split);
    feed_(text + split, size - split);
    end_();
    root_.post();
  }

private:
  zemro::cxx::parser::parser<void, char>& root_;
};

} // namespace zemro_fuzz

#endif // ZEMRO_FUZZ_EXPAT_HARNESS_HXX
