/*
 * Builds one make rule as text, with the targets on one line and a continued line for each
 * prerequisite. A path that realpath() cannot resolve is kept as given.
 */
#include "depfile.hxx"

#include <climits>
#include <cstdlib>

namespace zemro {
namespace skel {

namespace {

std::string absolute(const std::string& path) {
  char buf[PATH_MAX];
  if (realpath(path.c_str(), buf) != nullptr)
    return buf;
  return path;
}

// A file that need not exist yet, in a folder that does.
std::string absolute_in_folder(const std::string& file) {
  std::size_t slash = file.find_last_of('/');
  // A bare name lies in the current folder. Only the folder is resolved, so the last part of the
  // path stays as named.
  if (slash == std::string::npos)
    return absolute(".") + "/" + file;
  return absolute(slash == 0 ? "/" : file.substr(0, slash)) + "/" +
         file.substr(slash + 1);
}

std::string escaped(const std::string& path) {
  std::string r;
  for (char c : path) {
    if (c == ' ' || c == '#')
      r += '\\';
    else if (c == '$')
      r += '$';
    r += c;
  }
  return r;
}

} // namespace

std::string make_rule(const std::vector<std::string>& targets,
                      const std::vector<std::string>& prerequisites) {
  std::string r;
  for (const std::string& t : targets)
    r += (r.empty() ? "" : " ") + escaped(absolute_in_folder(t));
  r += ":";
  for (const std::string& p : prerequisites)
    r += " \\\n  " + escaped(absolute(p));
  return r + "\n";
}

} // namespace skel
} // namespace zemro
