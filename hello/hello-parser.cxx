#include "hello-parser.hxx"

#include <iostream>

void hello_parser::greeting(const std::string& g) { greeting_ = g; }

void hello_parser::name(const std::string& n) {
  // std::cerr writes every insertion through at once, so the line is
  // composed first and handed over in one write, then flushed.
  std::string line;
  line.reserve(greeting_.size() + n.size() + 4);
  line += greeting_;
  line += ", ";
  line += n;
  line += "!\n";
  std::cerr.write(line.data(), static_cast<std::streamsize>(line.size()));
  std::cerr.flush();
}
