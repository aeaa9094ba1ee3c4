// A greeting line that cannot be written ends the run at once with exit
// status 1, whatever standard error is: a full device, a closed descriptor,
// a pipe nobody reads. The document comes through a FIFO, so a test sees
// how much of it the program read before it stopped. A standard descriptor
// closed at start is held by /dev/null, read-only, so that no file the
// program opens later takes its place.

#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <signal.h> // NOLINT(modernize-deprecated-headers): POSIX sigset_t
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "child.hxx"
#include "scratch-folder.hxx"

namespace {

const std::string hello = ZEMRO_HELLO;
const std::string fixtures = ZEMRO_E2E_FIXTURES;

const std::string head =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<hello xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
    "xsi:noNamespaceSchemaLocation=\"hello.xsd\">\n"
    "<greeting>Hi</greeting>\n";
const std::string tail = "</hello>\n";

// A temporary folder holding the fixtures' schema and a FIFO for the
// document, which names that schema.
class fifo_folder : public ::testing::Test {
protected:
  void SetUp() override {
    fifo_ = dir_ + "/document.xml";

    std::ifstream xsd(fixtures + "/hello.xsd", std::ios::binary);
    std::ofstream copy(dir_ + "/hello.xsd", std::ios::binary);
    copy << xsd.rdbuf();
    ASSERT_TRUE(copy.good());
    ASSERT_EQ(mkfifo(fifo_.c_str(), 0600), 0) << std::strerror(errno);
  }

  // Its real path, as the kernel names it, so that a child's open files
  // can be matched.
  test_support::scratch_folder folder_{"writes"};
  const std::string& dir_ = folder_.path();
  std::string fifo_;
};

// Writes head, body `repeats` times and tail into a FIFO from a thread of
// its own, once a reader has opened it, until all is written or the reader
// is gone. Gives up waiting for a reader when finished.
class feeder {
public:
  feeder(const std::string& fifo, const std::string& body, long repeats)
      : total_(static_cast<long long>(head.size() + tail.size()) +
               static_cast<long long>(body.size()) * repeats),
        thread_([this, fifo, body, repeats] { feed(fifo, body, repeats); }) {}

  feeder(const feeder&) = delete;
  feeder& operator=(const feeder&) = delete;

  ~feeder() { finish(); }

  void finish() {
    stop_ = true;
    if (thread_.joinable())
      thread_.join();
  }

  // Valid after finish().
  bool connected() const { return connected_; }
  bool complete() const { return complete_; }
  long long fed() const { return fed_; }
  long long total() const { return total_; }

private:
  void feed(const std::string& fifo, const std::string& body, long repeats) {
    // A write after the reader has gone raises SIGPIPE at this thread; it
    // stays blocked here and is taken back below.
    sigset_t pipe_signal;
    sigemptyset(&pipe_signal);
    sigaddset(&pipe_signal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe_signal, nullptr);

    int fd = -1;
    while (!stop_) {
      fd = open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (fd >= 0 || errno != ENXIO)
        break;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (fd < 0)
      return;
    connected_ = true;
    fcntl(fd, F_SETFL, 0);

    bool ok = put(fd, head);
    for (long i = 0; ok && i < repeats; ++i)
      ok = put(fd, body);
    complete_ = ok && put(fd, tail);
    close(fd);

    timespec now{0, 0};
    while (sigtimedwait(&pipe_signal, nullptr, &now) == SIGPIPE) {
    }
  }

  bool put(int fd, const std::string& s) {
    std::size_t done = 0;
    while (done < s.size()) {
      ssize_t n = write(fd, s.data() + done, s.size() - done);
      if (n < 0) {
        if (errno == EINTR)
          continue;
        return false;
      }
      done += static_cast<std::size_t>(n);
      fed_ += n;
    }
    return true;
  }

  const long long total_;
  std::atomic<bool> stop_{false};
  bool connected_ = false;
  bool complete_ = false;
  long long fed_ = 0;
  std::thread thread_; // last: starts once the members above are set
};

// ---------------------------------------------------------------------------
// Each kind of unwritable standard error, over a document of 10^6 names
// that takes a full run seconds: the program must stop after the first
// line, having read a small part of the document, with exit status 1.

struct sink_case {
  const char* name;
  void (*apply)(child::options&);
};

using write_failure = fifo_folder;

TEST_F(write_failure, ends_the_run_at_the_first_line) {
  const sink_case cases[] = {
      {"full device", [](child::options& o) { o.err_file = "/dev/full"; }},
      {"closed descriptor", [](child::options& o) { o.closed_fds = {2}; }},
      {"pipe without reader, SIGPIPE ignored",
       [](child::options& o) {
         o.err_unread_pipe = true;
         o.ignore_sigpipe = true;
       }},
  };
  const long names = 1000000;
  for (const sink_case& c : cases) {
    SCOPED_TRACE(c.name);
    child::options opt;
    opt.limit = std::chrono::seconds(child::sanitized ? 600 : 120);
    c.apply(opt);

    feeder doc(fifo_, "<name>Ann</name>\n", names);
    child::outcome r = child::run(hello, {hello, fifo_}, opt);
    doc.finish();

    ASSERT_TRUE(r.started);
    ASSERT_FALSE(r.timed_out);
    ASSERT_TRUE(r.exited) << child::describe(r);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(doc.connected());
    EXPECT_FALSE(doc.complete()) << "the whole document was read";
    EXPECT_LT(doc.fed(), doc.total());
    std::cout << c.name << ": exit " << r.status << " after " << r.seconds
              << " s, " << doc.fed() << " of " << doc.total()
              << " bytes taken from the document" << std::endl;
  }
}

// ---------------------------------------------------------------------------
// Descriptors 0, 1 and 2 closed at start: while the program waits for its
// document, each of them is /dev/null opened read-only, and the document
// has a descriptor above them. The greeting then fails to be written, as on
// the closed descriptor.

struct descriptor {
  std::string target; // what the descriptor refers to
  int access = -1;    // O_RDONLY, O_WRONLY or O_RDWR; -1: not read
};

descriptor look_at(pid_t pid, int fd) {
  descriptor d;
  std::string name =
      "/proc/" + std::to_string(pid) + "/fd/" + std::to_string(fd);
  char target[4096];
  ssize_t n = readlink(name.c_str(), target, sizeof(target) - 1);
  if (n > 0)
    d.target.assign(target, static_cast<std::size_t>(n));
  std::ifstream info("/proc/" + std::to_string(pid) + "/fdinfo/" +
                     std::to_string(fd));
  std::string line;
  while (std::getline(info, line))
    if (line.compare(0, 6, "flags:") == 0)
      d.access = std::stoi(line.substr(6), nullptr, 8) & O_ACCMODE;
  return d;
}

// The first child of this process that has path open for reading, or -1.
// Only a read-only descriptor counts: until it execs, a freshly forked child
// still holds the test's own read-write descriptor of the FIFO.
pid_t child_holding(const std::string& path) {
  DIR* proc = opendir("/proc");
  if (proc == nullptr)
    return -1;
  pid_t found = -1;
  while (dirent* e = readdir(proc)) {
    char* end = nullptr;
    long pid = std::strtol(e->d_name, &end, 10);
    if (*end != '\0' || pid <= 0)
      continue;
    std::ifstream stat("/proc/" + std::string(e->d_name) + "/stat");
    std::string line;
    std::getline(stat, line);
    std::size_t paren = line.rfind(')');
    if (paren == std::string::npos)
      continue;
    std::istringstream rest(line.substr(paren + 1));
    std::string state;
    long ppid = 0;
    rest >> state >> ppid;
    if (ppid != getpid())
      continue;
    std::string fds = "/proc/" + std::string(e->d_name) + "/fd";
    DIR* d = opendir(fds.c_str());
    if (d == nullptr)
      continue;
    while (dirent* f = readdir(d)) {
      char target[4096];
      ssize_t n =
          readlink((fds + "/" + f->d_name).c_str(), target, sizeof(target) - 1);
      if (n > 0 && std::string(target, static_cast<std::size_t>(n)) == path &&
          look_at(static_cast<pid_t>(pid), std::atoi(f->d_name)).access ==
              O_RDONLY)
        found = static_cast<pid_t>(pid);
    }
    closedir(d);
    if (found != -1)
      break;
  }
  closedir(proc);
  return found;
}

using descriptor_reservation = fifo_folder;

TEST_F(descriptor_reservation, closed_standard_descriptors_hold_dev_null) {
  // Held open for writing here, the FIFO lets the program open it at once
  // and then wait for the document.
  int writer = open(fifo_.c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(writer, 0) << std::strerror(errno);

  child::outcome r;
  std::atomic<bool> done{false};
  std::thread run([&] {
    child::options opt;
    opt.closed_fds = {0, 1, 2};
    r = child::run(hello, {hello, fifo_}, opt);
    done = true;
  });

  pid_t pid = -1;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done && pid == -1 && std::chrono::steady_clock::now() < deadline) {
    pid = child_holding(fifo_);
    if (pid == -1)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_NE(pid, -1) << "no child opened the document";
  if (pid != -1) {
    for (int fd = 0; fd <= 2; ++fd) {
      SCOPED_TRACE("descriptor " + std::to_string(fd));
      descriptor d = look_at(pid, fd);
      EXPECT_EQ(d.target, "/dev/null");
      EXPECT_EQ(d.access, O_RDONLY);
    }
  }

  std::string doc = head + "<name>Ann</name>\n" + tail;
  EXPECT_EQ(write(writer, doc.data(), doc.size()),
            static_cast<ssize_t>(doc.size()));
  close(writer);
  run.join();

  ASSERT_TRUE(r.exited) << child::describe(r);
  EXPECT_EQ(r.status, 1);
}

} // namespace
