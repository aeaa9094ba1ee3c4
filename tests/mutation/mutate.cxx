// zemro-mutate: mutants of a valid document, chosen by seed, each
// described in one line; written into a folder, or validated by the XML
// library's SAX2 reader and by a second validator, every disagreement
// reported. Without a command the second validator is the library's DOM
// parser; with one, the command is run over each mutant's file and read
// as a print driver's report (file:line:column error: message, status 0
// or 1).
//
// usage: zemro-mutate [--schema URI=FILE]... [--location-map URI=FILE]...
//          [--seed N] [--count N] [--steps N] [--write DIR] [--at-token]
//          document.xml [-- command...]
// Exit status: 0 when they agree on every mutant, 1 when they do not, 2
// on bad arguments or a document that does not load.

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "differential.hxx"
#include "document-tree.hxx"
#include "mutator.hxx"
#include "schema-set.hxx"
#include "scratch-folder.hxx"

namespace {

using namespace zemro_mutation;

int usage(const char* self) {
  std::cerr << "usage: " << self
            << " [--schema URI=FILE]... [--location-map URI=FILE]... [--seed "
               "N] [--count N] [--steps N] [--write DIR] [--at-token] "
               "document.xml [-- command...]\n";
  return 2;
}

bool split(const std::string& m, std::string& uri, std::string& file) {
  std::size_t eq = m.find('=');
  if (eq == std::string::npos)
    return false;
  uri = m.substr(0, eq);
  file = m.substr(eq + 1);
  return true;
}

int run(int argc, char* argv[]) {
  schema_config config;
  unsigned long long seed = 1;
  std::size_t count = 10;
  std::size_t steps = 1;
  std::string write_dir;
  std::string document_file;
  position_kind positions = position_kind::after_token;
  std::vector<std::string> command;

  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--") {
      command.assign(argv + i + 1, argv + argc);
      if (command.empty())
        return usage(argv[0]);
      break;
    }
    if (a == "--at-token") {
      positions = position_kind::at_token;
      continue;
    }
    if (a.compare(0, 2, "--") == 0) {
      if (i + 1 >= argc)
        return usage(argv[0]);
      std::string v = argv[++i];
      std::string uri, file;
      if (a == "--schema" && split(v, uri, file))
        config.schemas.push_back({uri, file});
      else if (a == "--location-map" && split(v, uri, file))
        config.locations.push_back({uri, file});
      else if (a == "--seed")
        seed = std::strtoull(v.c_str(), nullptr, 10);
      else if (a == "--count")
        count = std::strtoul(v.c_str(), nullptr, 10);
      else if (a == "--steps")
        steps = std::strtoul(v.c_str(), nullptr, 10);
      else if (a == "--write")
        write_dir = v;
      else
        return usage(argv[0]);
      continue;
    }
    if (!document_file.empty())
      return usage(argv[0]);
    document_file = a;
  }
  if (document_file.empty() || steps == 0)
    return usage(argv[0]);

  std::ifstream in(document_file, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)),
                   std::istreambuf_iterator<char>());
  if (!in) {
    std::cerr << document_file << ": cannot read\n";
    return 2;
  }
  std::string id = std::filesystem::absolute(document_file).string();

  schema_set schemas(config);
  document doc = read_document(schemas, text, id);

  // Without --write, the mutants a command reads go into a folder of the
  // run's own, removed at the end.
  std::unique_ptr<test_support::scratch_folder> scratch;
  std::string folder = write_dir;
  if (folder.empty()) {
    scratch = std::make_unique<test_support::scratch_folder>("mutate");
    folder = scratch->path();
  } else {
    std::filesystem::create_directories(folder);
  }
  validator first = sax_validator(schemas);
  validator second =
      command.empty()
          ? dom_validator(schemas)
          : command_validator(command.front(), command, folder, positions);

  int status = 0;
  seeded_chooser chooser(seed);
  for (std::size_t i = 1; i <= count; ++i) {
    mutant m = make_mutant(doc, chooser, steps);
    std::string name = "mutant-" + std::to_string(i) + ".xml";
    std::string mutant_id = (std::filesystem::path(folder) / name).string();
    if (!write_dir.empty()) {
      std::ofstream out(mutant_id, std::ios::binary);
      out << m.text;
    }
    std::string steps_text;
    for (const std::string& s : m.steps)
      steps_text += (steps_text.empty() ? "" : "; ") + s;
    comparison c = compare(schemas, first, second, m.text, mutant_id, m.steps);
    std::cout << name << ": " << steps_text << ": "
              << (c.first.accepted ? "accepted" : "rejected at " + c.first.path)
              << "\n";
    if (!c.agree) {
      std::cout << "disagreement: " << describe(c) << "\n";
      status = 1;
    }
  }
  return status;
}

} // namespace

int main(int argc, char* argv[]) {
  try {
    return run(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "error: " << e.what() << "\n";
    return 2;
  }
}
