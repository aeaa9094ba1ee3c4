#include "output.hxx"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "failure.hxx"

namespace zemro {
namespace skel {

namespace {

// "file: error: cannot write the <what>: reason".
failure cannot_write(const std::string& file, const std::string& what,
                     const std::string& reason) {
  return failure(file + ": error: cannot write the " + what + ": " + reason);
}

failure cannot_write(const std::string& file, const std::string& what,
                     int err) {
  return cannot_write(file, what, std::strerror(err));
}

// Closes a file descriptor when it goes, unless closed before.
class descriptor {
public:
  explicit descriptor(int fd) : fd_(fd) {}
  ~descriptor() {
    if (fd_ >= 0)
      ::close(fd_);
  }
  descriptor(const descriptor&) = delete;
  descriptor& operator=(const descriptor&) = delete;

  int get() const { return fd_; }

  // 0, or the errno of a failed close: a file system may report a failed
  // write only then.
  int close() {
    int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0 ? 0 : errno;
  }

private:
  int fd_;
};

// Writes text to the file at path, opened with flags besides O_WRONLY;
// 0, or the errno of what failed: the open, a write or the close.
int write_file(const std::string& path, int flags, const std::string& text) {
  descriptor fd(::open(path.c_str(), flags | O_WRONLY | O_CLOEXEC, 0666));
  if (fd.get() < 0)
    return errno;
  // Opened without blocking, written as any file is.
  if ((flags & O_NONBLOCK) != 0) {
    int status = ::fcntl(fd.get(), F_GETFL);
    if (status < 0 || ::fcntl(fd.get(), F_SETFL, status & ~O_NONBLOCK) < 0)
      return errno;
  }
  const char* p = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    ssize_t n = ::write(fd.get(), p, left);
    if (n < 0) {
      if (errno == EINTR)
        continue;
      return errno;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return fd.close();
}

// How one file is written.
struct plan {
  std::string name; // as reported
  // Opened with these flags and written, where a rename would put a file
  // in the place of a device, a FIFO or a symbolic link; otherwise -1.
  int in_place = -1;
  std::string temporary; // else written first, then renamed to name
};

plan plan_for(const std::string& name, const std::string& what,
              const std::string& pid) {
  plan p;
  p.name = name;
  struct stat st {};
  bool exists = ::stat(name.c_str(), &st) == 0;
  if (exists && S_ISDIR(st.st_mode))
    throw cannot_write(name, what, "it is a directory");
  if (exists && !S_ISREG(st.st_mode) && !S_ISCHR(st.st_mode) &&
      !S_ISFIFO(st.st_mode))
    throw cannot_write(name, what,
                       S_ISSOCK(st.st_mode)  ? "it is a socket"
                       : S_ISBLK(st.st_mode) ? "it is a block device"
                                             : "it is not a regular file");
  struct stat link {};
  bool linked = ::lstat(name.c_str(), &link) == 0 && S_ISLNK(link.st_mode);
  // Without blocking, so that a FIFO no one reads fails at once.
  if (exists && !S_ISREG(st.st_mode))
    p.in_place = O_NONBLOCK;
  else if (linked)
    p.in_place = O_TRUNC | (exists ? 0 : O_CREAT);
  if (p.in_place >= 0)
    return p;
  std::size_t slash = name.find_last_of('/');
  std::size_t base = slash == std::string::npos ? 0 : slash + 1;
  p.temporary =
      name.substr(0, base) + "." + name.substr(base) + "." + pid + ".tmp";
  return p;
}

// Removes the temporary files made when it goes, unless all were renamed.
class temporaries {
public:
  temporaries() = default;
  ~temporaries() {
    for (const std::string& f : files_)
      std::remove(f.c_str());
  }
  temporaries(const temporaries&) = delete;
  temporaries& operator=(const temporaries&) = delete;

  void add(const std::string& file) { files_.push_back(file); }
  void renamed() { files_.clear(); }

private:
  std::vector<std::string> files_;
};

} // namespace

void write_files(const std::string& dir,
                 const std::vector<std::pair<std::string, std::string>>& files,
                 const std::string& what) {
  std::string prefix = dir.empty() ? std::string() : dir + "/";
  std::string pid = std::to_string(static_cast<long>(getpid()));
  // Every file that cannot be written is refused before any is written.
  std::vector<plan> plans;
  plans.reserve(files.size());
  for (const auto& f : files)
    plans.push_back(plan_for(prefix + f.first, what, pid));

  temporaries made;
  for (std::size_t i = 0; i < files.size(); ++i) {
    const plan& p = plans[i];
    if (p.in_place >= 0)
      continue;
    made.add(p.temporary);
    int err = write_file(p.temporary, O_CREAT | O_TRUNC | O_NOFOLLOW,
                         files[i].second);
    if (err != 0)
      throw cannot_write(p.name, what, err);
  }
  for (std::size_t i = 0; i < files.size(); ++i) {
    const plan& p = plans[i];
    if (p.in_place < 0)
      continue;
    int err = write_file(p.name, p.in_place, files[i].second);
    if (err != 0)
      throw cannot_write(p.name, what, err);
  }
  for (const plan& p : plans) {
    if (p.in_place >= 0 ||
        std::rename(p.temporary.c_str(), p.name.c_str()) == 0)
      continue;
    int err = errno;
    throw cannot_write(p.name, what, err);
  }
  made.renamed();
}

} // namespace skel
} // namespace zemro
