#ifndef ZEMRO_FUZZ_HARNESS_HXX
#define ZEMRO_FUZZ_HARNESS_HXX

// The SAX-bound document's own parse over a memory buffer, with the events
// passed through a consumer of the harness on their way to the root element
// dispatcher. The reader is kept off the file system and the network: it
// validates only against the schemas of its holder, and every other
// schema and every external entity is refused.

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <ostream>
#include <stdexcept>
#include <streambuf>
#include <string>

#include <cxx/parser/event-consumer.hxx>
#include <cxx/parser/parser.hxx>
#include <cxx/parser/xerces/document.hxx>
#include <cxx/parser/xerces/flags.hxx>
#include <cxx/parser/xerces/properties.hxx>
#include <cxx/parser/xerces/reader.hxx>

namespace zemro_fuzz {

// Swallows everything written to it, so that the greeting lines and
// reports cost nothing.
class null_buffer : public std::streambuf {
protected:
  int_type overflow(int_type c) override { return traits_type::not_eof(c); }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

// Points std::cerr at a buffer that is never destroyed: the standard
// streams are flushed after every static object is gone.
inline void silence_cerr() {
  static null_buffer* const sink = new null_buffer;
  std::cerr.rdbuf(sink);
}

inline std::string read_file(const char* path) {
  std::ifstream in(path, std::ios::binary);
  if (!in)
    throw std::runtime_error(std::string("cannot read ") + path);
  return std::string(std::istreambuf_iterator<char>(in),
                     std::istreambuf_iterator<char>());
}

// A document for a root parser without a value, parsed from memory through
// the document's real parse.
class memory_document
    : public zemro::cxx::parser::xerces::document_common<char> {
public:
  memory_document(zemro::cxx::parser::parser<void, char>& root,
                  const std::string& name)
      : document_common<char>(root, std::string(), name), root_(root) {}

  // The dispatcher, for callers that put a consumer of their own in front
  // of it.
  zemro::cxx::parser::event_consumer<char>& dispatcher() { return doc_; }

  // Parses size bytes at data through reader, with only the schemas of its
  // holder, if any, and no external entity. Events go to front when it is
  // given (it must pass them on to dispatcher()), else straight to the
  // dispatcher. Returns only after a parse without errors and the root
  // parser's post().
  void parse(const std::uint8_t* data, std::size_t size,
             zemro::cxx::parser::xerces::reader<char>& reader,
             zemro::cxx::parser::xerces::flags f,
             zemro::cxx::parser::event_consumer<char>* front = nullptr) {
    namespace xerces = zemro::cxx::parser::xerces;
    xerces::properties<char> p;
    p.held_schemas_only(true);
    const std::string id = "input";
    parse_(reader, f & ~xerces::flags::load_external_entities, p,
           memory_input{data, size, id}, front);
    root_.post();
  }

private:
  zemro::cxx::parser::parser<void, char>& root_;
};

} // namespace zemro_fuzz

#endif // ZEMRO_FUZZ_HARNESS_HXX
