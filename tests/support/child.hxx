#ifndef TESTS_SUPPORT_CHILD_HXX
#define TESTS_SUPPORT_CHILD_HXX

// Runs a program as a child process with a time limit and collects what a
// user would see: exit status or signal, both output streams, peak memory.

#include <cerrno>
#include <chrono>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h> // NOLINT(modernize-deprecated-headers): POSIX kill()
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace child {

// AddressSanitizer reserves far more address space than any limit allows
// and keeps freed memory aside, so memory limits and bounds do not apply;
// and it makes every allocation slow.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool sanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool sanitized = true;
#else
constexpr bool sanitized = false;
#endif
#else
constexpr bool sanitized = false;
#endif

struct outcome {
  bool started = false;   // fork and exec succeeded
  bool timed_out = false; // killed at the time limit
  bool exited = false;    // ended through exit, not a signal
  int status = -1;        // exit status when exited
  int signal = 0;         // terminating signal otherwise
  std::string out;        // standard output
  std::string err;        // standard error, unless only counted
  long err_lines = 0;     // line breaks written to standard error
  long peak_rss_kib = 0;  // largest resident set, from the child's rusage
  double seconds = 0;     // wall time from fork to reaping
};

struct options {
  std::string cwd; // empty: stay where we are
  std::chrono::milliseconds limit{sanitized ? 300000 : 10000}; // then SIGKILL
  bool discard_err = false;            // stderr to /dev/null
  std::string err_file;                // stderr to this file, truncated
  bool count_err_only = false;         // keep no stderr text, count its lines
  unsigned long address_space_mib = 0; // RLIMIT_AS for the child; 0: none
  // RLIMIT_FSIZE for the child, with SIGXFSZ ignored, so that a write past
  // it fails with EFBIG as on a full file system; 0: none.
  unsigned long file_size_limit = 0;
  bool err_unread_pipe = false; // stderr a pipe whose reading end is closed
  bool ignore_sigpipe = false;  // the child starts with SIGPIPE ignored
  std::vector<int> closed_fds;  // closed in the child just before exec
};

// Runs program with exactly the argument vector args (args[0] included; an
// empty vector gives the child an empty argument vector).
inline outcome run(const std::string& program,
                   const std::vector<std::string>& args,
                   const options& opt = options()) {
  outcome r;

  int out_pipe[2];
  int err_pipe[2];
  if (pipe2(out_pipe, O_CLOEXEC) != 0)
    return r;
  if (pipe2(err_pipe, O_CLOEXEC) != 0) {
    close(out_pipe[0]);
    close(out_pipe[1]);
    return r;
  }

  // Prepared before fork: the child only calls async-signal-safe functions.
  std::vector<char*> argv;
  argv.reserve(args.size() + 1);
  for (const std::string& a : args)
    argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  int err_target = -1;
  if (opt.err_unread_pipe) {
    int unread[2];
    if (pipe2(unread, O_CLOEXEC) != 0) {
      for (int fd : {out_pipe[0], out_pipe[1], err_pipe[0], err_pipe[1]})
        close(fd);
      return r;
    }
    close(unread[0]);
    err_target = unread[1];
  } else if (opt.discard_err || !opt.err_file.empty()) {
    const char* path = opt.discard_err ? "/dev/null" : opt.err_file.c_str();
    err_target = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (err_target < 0) {
      for (int fd : {out_pipe[0], out_pipe[1], err_pipe[0], err_pipe[1]})
        close(fd);
      return r;
    }
  }

  auto start = std::chrono::steady_clock::now();
  pid_t pid = fork();
  if (pid == 0) {
    int in = open("/dev/null", O_RDONLY);
    if (in >= 0)
      dup2(in, 0);
    dup2(out_pipe[1], 1);
    dup2(err_target >= 0 ? err_target : err_pipe[1], 2);
    if (!opt.cwd.empty() && chdir(opt.cwd.c_str()) != 0)
      _exit(126);
    if (opt.address_space_mib != 0) {
      rlimit lim;
      lim.rlim_cur = lim.rlim_max = static_cast<rlim_t>(opt.address_space_mib)
                                    << 20;
      if (setrlimit(RLIMIT_AS, &lim) != 0)
        _exit(126);
    }
    if (opt.file_size_limit != 0) {
      rlimit lim;
      lim.rlim_cur = lim.rlim_max = opt.file_size_limit;
      if (setrlimit(RLIMIT_FSIZE, &lim) != 0)
        _exit(126);
      signal(SIGXFSZ, SIG_IGN);
    }
    if (opt.ignore_sigpipe)
      signal(SIGPIPE, SIG_IGN);
    for (int fd : opt.closed_fds)
      close(fd);
    execve(program.c_str(), argv.data(), environ);
    _exit(127);
  }

  close(out_pipe[1]);
  close(err_pipe[1]);
  if (err_target >= 0)
    close(err_target);

  if (pid < 0) {
    close(out_pipe[0]);
    close(err_pipe[0]);
    return r;
  }
  r.started = true;

  auto deadline = start + opt.limit;
  pollfd fds[2] = {{out_pipe[0], POLLIN, 0}, {err_pipe[0], POLLIN, 0}};
  std::string* sinks[2] = {&r.out, &r.err};
  int open_fds = 2;
  char buf[65536];

  while (open_fds > 0) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                    deadline - std::chrono::steady_clock::now())
                    .count();
    if (left <= 0) {
      r.timed_out = true;
      break;
    }
    int n = poll(fds, 2, static_cast<int>(left));
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      continue;
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0)
        continue;
      ssize_t got = read(fds[i].fd, buf, sizeof(buf));
      if (got > 0) {
        if (i == 1)
          for (ssize_t k = 0; k < got; ++k)
            r.err_lines += buf[k] == '\n';
        if (i == 0 || !opt.count_err_only)
          sinks[i]->append(buf, static_cast<std::size_t>(got));
      } else if (got == 0 || errno != EINTR) {
        close(fds[i].fd);
        fds[i].fd = -1;
        --open_fds;
      }
    }
  }

  // Both pipes closed, or time is up: reap the child, still by the deadline.
  if (r.timed_out)
    kill(pid, SIGKILL);
  int wstatus = 0;
  rusage usage{};
  for (;;) {
    pid_t w = wait4(pid, &wstatus, r.timed_out ? 0 : WNOHANG, &usage);
    if (w == pid)
      break;
    if (w < 0) {
      if (errno == EINTR)
        continue;
      break;
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      r.timed_out = true;
      kill(pid, SIGKILL);
      continue;
    }
    usleep(1000);
  }

  for (pollfd& p : fds)
    if (p.fd >= 0)
      close(p.fd);

  r.seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start)
          .count();
  r.peak_rss_kib = usage.ru_maxrss;
  if (WIFEXITED(wstatus)) {
    r.exited = true;
    r.status = WEXITSTATUS(wstatus);
  } else if (WIFSIGNALED(wstatus)) {
    r.signal = WTERMSIG(wstatus);
  }
  return r;
}

// A short account of how the child ended, for failure messages.
inline std::string describe(const outcome& r) {
  if (!r.started)
    return "not started";
  if (r.timed_out)
    return "killed at the time limit";
  if (r.exited)
    return "exit " + std::to_string(r.status);
  return std::string("signal ") + strsignal(r.signal);
}

} // namespace child

#endif // TESTS_SUPPORT_CHILD_HXX
