// The floor and the output in one process: the runtime's reader with a
// content handler that only writes, at the end of every name element, the
// next of the lines hello prints for the document, in one write and then
// flushed. It converts, gathers and dispatches nothing: the least any
// implementation of hello's job can cost on this reader, with the write(2)
// calls between the parser's work and what they do to its caches.
//
// Usage: bench_floor_output [--no-validate] document.xml

#include <cstddef>
#include <iostream>

#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/util/XMLString.hpp>

#include "../hello/sax-program.hxx"
#include "expected-lines.hxx"

namespace {

class writing_handler : public xercesc::DefaultHandler {
public:
  explicit writing_handler(expected_lines& lines) : lines_(lines) {}

  void endElement(const XMLCh* const, const XMLCh* const local,
                  const XMLCh* const) override {
    static const XMLCh name[] = {'n', 'a', 'm', 'e', 0};
    const char* line = nullptr;
    std::size_t size = 0;
    if (xercesc::XMLString::equals(local, name) && lines_.next(line, size)) {
      std::cerr.write(line, static_cast<std::streamsize>(size));
      std::cerr.flush();
    }
  }

private:
  expected_lines& lines_;
};

} // namespace

int main(int argc, char* argv[]) {
  bool validate = true;
  const char* path = nullptr;
  if (!sax_program::arguments(argc, argv, validate, path))
    return 2;

  expected_lines lines;
  if (!lines.load(path)) {
    std::cerr << "cannot read " << lines.path() << std::endl;
    return 1;
  }
  writing_handler handler(lines);
  return sax_program::parse(path, validate, handler);
}
