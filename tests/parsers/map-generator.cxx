// The generator's own steps with a value type given to some complex types,
// as a type map would give it: writes the skeleton headers of one schema
// with the parsers objects of the roots named, for the tests of a type
// whose parser must yield a value.
//
//   parsers-map-generator DIR SCHEMA URI=NS ROOT TYPE=VALUE...

#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <xercesc/util/PlatformUtils.hpp>

#include "emitter.hxx"
#include "failure.hxx"
#include "header-layout.hxx"
#include "include-set.hxx"
#include "model-walk.hxx"
#include "naming.hxx"
#include "output.hxx"
#include "root-elements.hxx"
#include "schema-loader.hxx"

namespace {

void generate(const std::vector<std::string>& args) {
  using namespace zemro::skel;
  const std::string& ns = args[2];
  std::size_t eq = ns.find('=');
  schema_set set({args[1]}, {});
  skeleton_set s = walk_model(set, {{ns.substr(0, eq), ns.substr(eq + 1)}});
  for (std::size_t i = 4; i < args.size(); ++i) {
    std::size_t e = args[i].find('=');
    bool found = false;
    for (const std::unique_ptr<complex_type>& t : s.types) {
      if (t->candidate == args[i].substr(0, e)) {
        t->cxx_value_type = args[i].substr(e + 1);
        t->cxx_value_includes = mapped_type_includes(t->cxx_value_type);
        found = true;
      }
    }
    if (!found)
      throw failure("no type " + args[i].substr(0, e));
  }
  lay_out_headers(s, set.documents(), "-skeleton.hxx");
  std::vector<const global_element*> roots = choose_roots(s, {args[3]}, false);
  place_roots(s, roots);
  name_outputs(s, roots);
  std::vector<std::pair<std::string, std::string>> files;
  for (const header_file& h : s.headers)
    files.emplace_back(h.name, emit_header(h, ""));
  write_files(args[0], files);
}

} // namespace

int main(int argc, char* argv[]) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() < 4) {
    std::cerr << "usage: parsers-map-generator DIR SCHEMA URI=NS ROOT "
                 "TYPE=VALUE...\n";
    return 2;
  }
  xercesc::XMLPlatformUtils::Initialize();
  int status = 0;
  try {
    generate(args);
  } catch (const zemro::skel::failure& e) {
    std::cerr << e.what() << '\n';
    status = 1;
  }
  xercesc::XMLPlatformUtils::Terminate();
  return status;
}
