#include "output.hxx"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include <unistd.h>

#include "failure.hxx"

namespace zemro {
namespace skel {

namespace {

void remove_all(const std::vector<std::string>& files) {
  for (const std::string& f : files)
    std::remove(f.c_str());
}

// "file: error: cannot write the <what>: reason".
failure cannot_write(const std::string& file, const std::string& what,
                     int err) {
  std::string m = file;
  m += ": error: cannot write the ";
  m += what;
  m += ": ";
  m += std::strerror(err);
  return failure(m);
}

} // namespace

void write_files(const std::string& dir,
                 const std::vector<std::pair<std::string, std::string>>& files,
                 const std::string& what) {
  std::string prefix = dir.empty() ? std::string() : dir + "/";
  std::vector<std::string> temporaries;
  std::string pid = std::to_string(static_cast<long>(getpid()));
  for (const auto& f : files) {
    std::string tmp = prefix;
    tmp += ".";
    tmp += f.first;
    tmp += ".";
    tmp += pid;
    tmp += ".tmp";
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (out)
      temporaries.push_back(tmp);
    int err = errno;
    if (out)
      out << f.second;
    if (out)
      out.close();
    if (!out) {
      remove_all(temporaries);
      throw cannot_write(prefix + f.first, what, err != 0 ? err : EIO);
    }
  }
  for (std::size_t i = 0; i < files.size(); ++i) {
    std::string target = prefix + files[i].first;
    if (std::rename(temporaries[i].c_str(), target.c_str()) != 0) {
      int err = errno;
      remove_all(temporaries);
      throw cannot_write(target, what, err);
    }
  }
}

} // namespace skel
} // namespace zemro
