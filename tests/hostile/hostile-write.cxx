// Writes every hostile document into a directory of its own under the
// given one and prints the documents' paths, one a line; the memory check
// runs the program over them.

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <sys/stat.h>

#include "hostile-inputs.hxx"

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::cerr << "usage: " << argv[0] << " schema.xsd output-dir" << std::endl;
    return 2;
  }

  std::ifstream in(argv[1], std::ios::binary);
  std::string schema((std::istreambuf_iterator<char>(in)),
                     std::istreambuf_iterator<char>());
  if (!in || schema.empty()) {
    std::cerr << "cannot read " << argv[1] << std::endl;
    return 2;
  }

  std::string out(argv[2]);
  mkdir(out.c_str(), 0755);
  for (const hostile::input& i : hostile::inputs()) {
    std::string dir = out + "/" + i.name;
    mkdir(dir.c_str(), 0755);
    std::cout << i.write(dir, schema) << std::endl;
  }
  // Nothing listens on the discard port: the documents that name the
  // network end as they would against an unreachable host.
  for (const hostile::network_input& i : hostile::network_inputs()) {
    std::string dir = out + "/" + i.name;
    mkdir(dir.c_str(), 0755);
    std::cout << i.write(dir, schema, "http://127.0.0.1:9/") << std::endl;
  }
  return 0;
}
