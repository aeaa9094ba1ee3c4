#include "differential.hxx"

#include "quiet-regex.hxx"
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "child.hxx"
#include "element-positions.hxx"
#include "xerces-validators.hxx"

namespace zemro_mutation {

validator sax_validator(const schema_set& schemas) {
  return {"Xerces-C SAX2",
          [&schemas](const std::string& text, const std::string& id) {
            return sax_verdict(schemas, text, id);
          },
          position_kind::after_token};
}

validator dom_validator(const schema_set& schemas) {
  return {"Xerces-C DOM",
          [&schemas](const std::string& text, const std::string& id) {
            return dom_verdict(schemas, text, id);
          },
          position_kind::after_token};
}

validator command_validator(const std::string& name,
                            const std::vector<std::string>& command,
                            const std::string& folder,
                            position_kind positions) {
  auto run = [command, folder](const std::string& text, const std::string& id) {
    verdict v;
    std::string base = id.substr(id.find_last_of('/') + 1);
    std::string file = folder + "/" + (base.empty() ? "mutant.xml" : base);
    {
      std::ofstream out(file, std::ios::binary);
      out << text;
      if (!out) {
        v.failure = "cannot write " + file;
        return v;
      }
    }
    std::vector<std::string> argv = command;
    argv.push_back(file);
    child::options opt;
    opt.limit = std::chrono::milliseconds(child::sanitized ? 300000 : 60000);
    child::outcome r = child::run(command.front(), argv, opt);
    if (!r.exited || (r.status != 0 && r.status != 1)) {
      v.failure = child::describe(r) + ": " + r.err;
      return v;
    }
    if (r.status == 0)
      return v;
    v.accepted = false;
    // The first report: file:line:column error: message.
    static const std::regex report("^.*:([0-9]+):([0-9]+) error: (.*)$");
    std::istringstream lines(r.err);
    std::string line;
    while (std::getline(lines, line)) {
      std::smatch m;
      if (std::regex_match(line, m, report)) {
        v.line = std::stoul(m[1]);
        v.column = std::stoul(m[2]);
        v.message = m[3];
        // A child out of place, or inside an element of simple type, is
        // of the parent for Xerces-C, which reports it at the parent's end.
        v.of_parent =
            v.message.find(" is not allowed here: ") != std::string::npos ||
            v.message.find(", whose content is text") != std::string::npos;
        return v;
      }
    }
    v.message = r.err.substr(0, r.err.find_last_not_of(" \n") + 1);
    v.of_root = v.message.rfind("expected element '", 0) == 0 &&
                v.message.find("' instead of '") != std::string::npos;
    return v;
  };
  return {name, run, positions};
}

validator generated_validation(const std::string& driver,
                               const std::string& folder) {
  return command_validator("generated validation",
                           {driver, "--expat", "--noout"}, folder,
                           position_kind::at_token);
}

std::string describe(const comparison& d) {
  auto shown = [](const std::string& name, const verdict& v) {
    if (!v.failure.empty())
      return name + " failed (" + v.failure + ")";
    if (v.accepted)
      return name + " accepts";
    return name + " rejects at " + (v.path.empty() ? "?" : v.path) + " (" +
           std::to_string(v.line) + ":" + std::to_string(v.column) + " " +
           v.message + ")";
  };
  std::string steps;
  for (const std::string& s : d.mutation)
    steps += (steps.empty() ? "" : "; ") + s;
  if (steps.empty())
    steps = "unchanged";
  return d.document + ": " + steps + ": " + shown(d.first_name, d.first) +
         ", " + shown(d.second_name, d.second);
}

comparison compare(const schema_set& schemas, const validator& first,
                   const validator& second, const std::string& text,
                   const std::string& id,
                   const std::vector<std::string>& mutation) {
  element_positions positions(schemas, text);
  comparison d{true,
               id,
               mutation,
               first.name,
               second.name,
               first.run(text, id),
               second.run(text, id),
               text,
               {}};
  // The element a report of an element's end names.
  auto ended = [](const verdict& v) {
    static const std::string incomplete = "' is incomplete: ";
    std::size_t end = v.message.find(incomplete);
    return v.message.rfind("element '", 0) == 0 && end != std::string::npos
               ? v.message.substr(9, end - 9)
               : std::string();
  };
  d.first.path = positions.at(d.first.line, d.first.column, first.positions,
                              ended(d.first));
  d.second.path = positions.at(d.second.line, d.second.column, second.positions,
                               ended(d.second));
  for (verdict* v : {&d.first, &d.second})
    if (v->of_root && !positions.spans().empty())
      v->path = positions.spans().front().path;
  auto parent = [](const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == 0 || slash == std::string::npos ? path
                                                    : path.substr(0, slash);
  };
  bool same = d.first.path == d.second.path ||
              (d.first.of_parent && parent(d.first.path) == d.second.path) ||
              (d.second.of_parent && parent(d.second.path) == d.first.path);
  d.agree = d.first.failure.empty() && d.second.failure.empty() &&
            d.first.accepted == d.second.accepted && (d.first.accepted || same);
  // A keyref whose key no element in its scope declares: Xerces-C refuses
  // it even when it selects no node, which satisfies it.
  if (!d.agree && d.first.failure.empty() && d.second.failure.empty() &&
      !d.first.accepted && d.second.accepted &&
      d.first.message.find("refers to out of scope key/unique") !=
          std::string::npos) {
    d.agree = true;
    d.known = "a keyref without its key in scope and without values";
  }
  return d;
}

// Disagreements that the docs list as the generated validation's own
// limits (docs/skeleton-generator.md, "Known differences"): what lies in
// the content of a lax or strict wildcard, which is skipped (only where
// the document's content is a wildcard's); and a report without a
// position (a type map's parser that throws its own exception). And the
// order of errors: Xerces-C checks a parent's content model at its end
// tag, so an error inside a later child comes first there. And Xerces-C's
// own fault: it accepts, named by xsi:type, a list type in place of
// another simple type and a simple type in place of an anonymous complex
// one, which the mutator gave as not deriving from the declared type.
bool listed_difference(const comparison& r, bool wildcard_content) {
  if (!r.first.accepted && !r.second.accepted && r.second.of_parent) {
    std::string parent = r.second.path.substr(0, r.second.path.rfind('/'));
    if (r.first.path.rfind(parent + "/", 0) == 0 &&
        std::make_pair(r.first.line, r.first.column) >
            std::make_pair(r.second.line, r.second.column))
      return true;
  }
  if (r.second.accepted)
    return wildcard_content;
  if (r.first.accepted) {
    bool underived = false;
    for (const std::string& step : r.mutation)
      underived = underived ||
                  step.find(", which does not derive from its declared type") !=
                      std::string::npos;
    return underived &&
           r.second.message.find(" does not derive from ") != std::string::npos;
  }
  return !r.first.accepted && r.second.line == 0 && !r.second.of_root;
}

bool awaits_other_checks(const comparison& c) {
  // Xerces-C's messages of ID/IDREF.
  for (const char* m : {"ID value '", "ID attribute '"})
    if (!c.first.accepted && c.first.message.find(m) != std::string::npos)
      return true;
  return false;
}

} // namespace zemro_mutation
