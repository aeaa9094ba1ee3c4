#include "differential.hxx"

#include "quiet-regex.hxx"
#include <fstream>
#include <sstream>
#include <stdexcept>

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
        return v;
      }
    }
    v.message = r.err.substr(0, r.err.find_last_not_of(" \n") + 1);
    return v;
  };
  return {name, run, positions};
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

namespace {

// Whether the XML library's message is about an identity constraint.
bool identity_constraint(const std::string& message) {
  return message.find("identity constraint") != std::string::npos ||
         message.rfind("keyref '", 0) == 0;
}

} // namespace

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
  d.first.path = positions.at(d.first.line, d.first.column, first.positions);
  d.second.path =
      positions.at(d.second.line, d.second.column, second.positions);
  d.agree = d.first.failure.empty() && d.second.failure.empty() &&
            d.first.accepted == d.second.accepted &&
            (d.first.accepted || d.first.path == d.second.path);
  if (!d.agree && d.first.failure.empty() && d.second.failure.empty() &&
      !d.first.accepted && d.second.accepted &&
      identity_constraint(d.first.message)) {
    d.agree = true;
    d.known = "identity constraints are not checked";
  }
  return d;
}

} // namespace zemro_mutation
