// Runs one command with its standard error sent to a file (/dev/null by
// default), its standard output to a file with -o (else it is ours), and
// prints, on standard output, its wall time in seconds, its user and
// system CPU seconds, its peak resident set in KiB and its exit status,
// separated by spaces.
//
// Usage: bench_measure [-e file] [-o file] command [argument]...

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

double seconds(const timeval& t) {
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
}

} // namespace

int main(int argc, char* argv[]) {
  const char* err = "/dev/null";
  const char* out = nullptr;
  int first = 1;
  for (; first + 1 < argc; first += 2) {
    if (std::strcmp(argv[first], "-e") == 0)
      err = argv[first + 1];
    else if (std::strcmp(argv[first], "-o") == 0)
      out = argv[first + 1];
    else
      break;
  }
  if (first >= argc) {
    std::fprintf(stderr,
                 "usage: %s [-e file] [-o file] command [argument]...\n",
                 argv[0]);
    return 2;
  }

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 2, err,
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (out != nullptr)
    posix_spawn_file_actions_addopen(&actions, 1, out,
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);

  timespec start, stop;
  clock_gettime(CLOCK_MONOTONIC, &start);

  pid_t pid;
  int e =
      posix_spawnp(&pid, argv[first], &actions, nullptr, argv + first, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (e != 0) {
    std::fprintf(stderr, "%s: cannot run %s: %s\n", argv[0], argv[first],
                 std::strerror(e));
    return 2;
  }

  int status;
  rusage usage;
  while (wait4(pid, &status, 0, &usage) < 0) {
    if (errno != EINTR) {
      std::perror("wait4");
      return 2;
    }
  }
  clock_gettime(CLOCK_MONOTONIC, &stop);

  double wall = static_cast<double>(stop.tv_sec - start.tv_sec) +
                static_cast<double>(stop.tv_nsec - start.tv_nsec) / 1e9;
  int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);

  std::printf("%.6f %.6f %.6f %ld %d\n", wall, seconds(usage.ru_utime),
              seconds(usage.ru_stime), usage.ru_maxrss, code);
  return 0;
}
