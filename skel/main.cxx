// zemro-skel: reads XML Schemas through the XML library's own schema
// loader and writes the parser skeletons of their complex types.

#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>

#include <cxx/parser/xerces/catalog-error.hxx>
#include <cxx/parser/xerces/catalog.hxx>

#include "copy-emitter.hxx"
#include "depfile.hxx"
#include "emitter.hxx"
#include "failure.hxx"
#include "header-layout.hxx"
#include "model-walk.hxx"
#include "naming.hxx"
#include "options.hxx"
#include "output.hxx"
#include "print-emitter.hxx"
#include "root-elements.hxx"
#include "schema-loader.hxx"
#include "tree-emitter.hxx"
#include "tree-naming.hxx"
#include "xml-text.hxx"

namespace {

int generate(const zemro::skel::options& o) {
  using namespace zemro::skel;
  std::vector<std::pair<std::string, std::string>> files;
  std::vector<std::string> read;
  {
    type_maps maps = read_type_maps(o.type_maps);
    zemro::cxx::parser::xerces::catalog catalogs;
    try {
      for (const std::string& c : o.catalogs)
        catalogs.add(c);
    } catch (const zemro::cxx::parser::xerces::catalog_error& e) {
      throw failure(e.what());
    }
    schema_set set(o.schemas, o.location_map, o.load_external_dtd, &catalogs);
    skeleton_set skeletons =
        walk_model(set, o.namespace_map, maps, o.validation);
    lay_out_headers(skeletons, set.documents(), o.header_suffix);
    std::vector<const global_element*> roots =
        choose_roots(skeletons, o.root_elements, o.root_element_all);
    place_roots(skeletons, roots);
    // Without roots chosen, the print driver takes any global element that
    // may be a document's root.
    const bool fronts = !roots.empty();
    const std::vector<const global_element*> driver_roots =
        fronts ? roots : choose_roots(skeletons, {}, true);
    name_outputs(skeletons, driver_roots);
    if (o.tree)
      name_tree(skeletons);
    for (const header_file& h : skeletons.headers) {
      files.emplace_back(h.name, emit_header(h, o.include_prefix));
      if (o.print_impl)
        files.emplace_back(
            print_header_name(h.name, o.header_suffix),
            emit_print_header(h, o.header_suffix, o.include_prefix));
      if (o.tree)
        files.emplace_back(
            tree_header_name(h.name, o.header_suffix),
            emit_tree_header(skeletons, h, o.header_suffix, o.include_prefix));
    }
    for (const header_file& h : skeletons.headers) {
      if (o.print_impl && h.named)
        files.emplace_back(print_driver_name(h.name, o.header_suffix),
                           emit_print_driver(skeletons, h, driver_roots, fronts,
                                             o.header_suffix, o.include_prefix,
                                             o.validation));
      if (o.copy_impl && h.named)
        files.emplace_back(copy_driver_name(h.name, o.header_suffix),
                           emit_copy_driver(skeletons, h, roots,
                                            o.header_suffix, o.include_prefix,
                                            o.validation));
    }
    read = set.files_read();
    // The headers depend on the type maps as on the schemas.
    for (const std::string& m : o.type_maps)
      read.push_back(m);
    // A catalog's change may change what is read.
    read.insert(read.end(), catalogs.files().begin(), catalogs.files().end());
  }
  // The dependency file first: when it cannot be written, no header is.
  if (!o.depfile.empty()) {
    std::vector<std::string> targets;
    targets.reserve(files.size());
    for (const auto& f : files)
      targets.push_back(o.output_dir + "/" + f.first);
    write_files("", {{o.depfile, make_rule(targets, read)}}, "dependency file");
  }
  write_files(o.output_dir, files);
  return 0;
}

} // namespace

int main(int argc, char* argv[]) {
  std::string program = argc > 0 ? argv[0] : "zemro-skel";
  std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  try {
    zemro::skel::options o = zemro::skel::parse_options(args);
    if (o.help) {
      std::cout << zemro::skel::usage(program);
      return 0;
    }
    if (o.version) {
      std::cout << "zemro-skel " << ZEMRO_SKEL_VERSION << '\n';
      return 0;
    }
    xercesc::XMLPlatformUtils::Initialize();
    int status = 1;
    try {
      status = generate(o);
    } catch (...) {
      xercesc::XMLPlatformUtils::Terminate();
      throw;
    }
    xercesc::XMLPlatformUtils::Terminate();
    return status;
  } catch (const zemro::skel::failure& e) {
    std::cerr << e.what() << '\n';
  } catch (const xercesc::XMLException& e) {
    std::cerr << "error: XML library failure: "
              << zemro::skel::xml_text(e.getMessage()) << '\n';
  } catch (const std::bad_alloc&) {
    std::cerr << "error: out of memory\n";
  } catch (const std::exception& e) {
    std::cerr << "error: " << e.what() << '\n';
  }
  return 1;
}
