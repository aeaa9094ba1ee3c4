#include "hello-parser.hxx"

#include <algorithm>
#include <cstddef>
#include <ios>
#include <iostream>
#include <memory>

void hello_parser::greeting(const std::string& g) { greeting_ = g; }

void hello_parser::name(const std::string& n) {
  // std::cerr writes every insertion through at once, so the line is
  // composed first and handed over in one write, then flushed. A line of
  // usual length is composed on the stack.
  std::size_t size = greeting_.size() + n.size() + 4;
  char local[256];
  std::unique_ptr<char[]> heap;
  char* line = local;
  if (size > sizeof(local)) {
    heap.reset(new char[size]);
    line = heap.get();
  }

  char* p = line;
  p = std::copy(greeting_.begin(), greeting_.end(), p);
  *p++ = ',';
  *p++ = ' ';
  p = std::copy(n.begin(), n.end(), p);
  *p++ = '!';
  *p++ = '\n';

  std::cerr.write(line, static_cast<std::streamsize>(size));
  std::cerr.flush();
  // A line that cannot be written ends the parse: nobody would see the rest.
  if (!std::cerr)
    throw std::ios_base::failure("cannot write a greeting line");
}
