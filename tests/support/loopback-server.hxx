#ifndef TESTS_SUPPORT_LOOPBACK_SERVER_HXX
#define TESTS_SUPPORT_LOOPBACK_SERVER_HXX

// A small HTTP server for network tests: it listens on 127.0.0.1 only, on a
// port the system chooses, serves from a thread of its own and stops by
// itself after a lifetime, however its clients behave. It records every
// connection it accepts and every byte each one sent.

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

namespace loopback {

enum class mode {
  serve,     // answer each request with 200 and the body
  silent,    // accept, read the request, never answer
  stall,     // answer with a header and the body's first bytes, then nothing
  endless,   // answer with a header and the body over and over, no length
  oversized, // announce a body of a terabyte, send the body's first bytes,
             // then nothing
  trickle,   // answer with a header and the body one byte every half second
  no_accept, // never accept; the listen queue is kept full, so a client's
             // connection attempt is never answered
};

class server {
public:
  // Connections accepted at most; later ones wait in the queue and are
  // counted at stop().
  static constexpr std::size_t max_connections = 16;

  explicit server(mode m, std::string body = std::string(),
                  std::chrono::milliseconds lifetime = std::chrono::seconds(60))
      : mode_(m), body_(std::move(body)),
        deadline_(std::chrono::steady_clock::now() + lifetime) {
    // The endless body goes out in large writes of the body repeated.
    if (m == mode::endless && !body_.empty())
      while (repeated_.size() < 65536)
        repeated_ += body_;
    // Non-blocking: stop() takes what is queued without waiting for more.
    listener_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (listener_ < 0)
      return;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    socklen_t len = sizeof(a);
    if (bind(listener_, reinterpret_cast<sockaddr*>(&a), sizeof(a)) != 0 ||
        listen(listener_, m == mode::no_accept ? 0 : 16) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
      close(listener_);
      listener_ = -1;
      return;
    }
    port_ = ntohs(a.sin_port);

    if (m == mode::no_accept) {
      // With a backlog of 0 the queue holds one connection; this one fills
      // it, and the system then drops every further connection attempt.
      filler_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
      if (filler_ < 0 ||
          connect(filler_, reinterpret_cast<sockaddr*>(&a), sizeof(a)) != 0) {
        close(listener_);
        listener_ = -1;
        return;
      }
    }
    thread_ = std::thread([this] { loop(); });
  }

  ~server() { stop(); }

  server(const server&) = delete;
  server& operator=(const server&) = delete;

  // False when the server could not start listening.
  bool listening() const { return listener_ >= 0; }

  int port() const { return port_; }

  // "http://127.0.0.1:PORT/".
  std::string url() const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/";
  }

  // Ends serving and closes every socket. Connections that reached the
  // queue but were not yet accepted are accepted and read first, so that
  // connections() counts every one that arrived. In mode no_accept the
  // connection that fills the queue is not counted.
  void stop() {
    stop_ = true;
    if (thread_.joinable())
      thread_.join();
    if (listener_ >= 0) {
      if (mode_ != mode::no_accept) {
        while (accept_one()) {
        }
        drain();
      }
      for (client& c : clients_)
        close(c.fd);
      close(listener_);
      listener_ = -1;
    }
    if (filler_ >= 0) {
      close(filler_);
      filler_ = -1;
    }
  }

  // After stop(): the connections accepted and what each one sent.
  std::size_t connections() const { return received_.size(); }
  const std::vector<std::string>& received() const { return received_; }

private:
  struct client {
    int fd;
    std::size_t index; // into received_
    bool answered;
    std::size_t sent; // bytes of the body streamed after the answer
    std::chrono::steady_clock::time_point next; // of the next trickled byte
  };

  static constexpr std::chrono::milliseconds trickle_interval{500};

  void loop() {
    if (mode_ == mode::no_accept) {
      while (!stop_ && std::chrono::steady_clock::now() < deadline_)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      return;
    }
    while (!stop_ && std::chrono::steady_clock::now() < deadline_) {
      // Once full, the listener stays out: its queue would wake poll at once.
      bool full = received_.size() >= max_connections;
      std::vector<pollfd> fds;
      fds.push_back({full ? -1 : listener_, POLLIN, 0});
      for (const client& c : clients_) {
        short events = streaming(c) ? POLLIN | POLLOUT : POLLIN;
        fds.push_back({c.fd, events, 0});
      }
      if (poll(fds.data(), fds.size(), 20) > 0) {
        if ((fds[0].revents & POLLIN) != 0)
          accept_one();
        drain();
      }
      for (client& c : clients_)
        stream(c);
    }
  }

  // An answered client of the endless mode: the loop writes whenever it
  // can take more.
  bool streaming(const client& c) const {
    return c.fd >= 0 && c.answered && mode_ == mode::endless;
  }

  // What comes after the answer: as much of the endless body as the client
  // takes now, or the trickle's next byte once due.
  void stream(client& c) {
    if (c.fd < 0 || !c.answered || body_.empty())
      return;
    auto now = std::chrono::steady_clock::now();
    if (mode_ == mode::trickle && c.sent < body_.size() && now >= c.next) {
      if (send(c.fd, body_.data() + c.sent, 1, MSG_NOSIGNAL) == 1)
        ++c.sent;
      c.next = now + trickle_interval;
    } else if (mode_ == mode::endless) {
      for (int i = 0; i < 16; ++i) {
        std::size_t at = c.sent % body_.size();
        ssize_t n = send(c.fd, repeated_.data() + at, repeated_.size() - at,
                         MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n <= 0)
          break;
        c.sent += static_cast<std::size_t>(n);
      }
    }
  }

  bool accept_one() {
    if (received_.size() >= max_connections)
      return false;
    int fd = accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0)
      return false;
    clients_.push_back({fd, received_.size(), false, 0, {}});
    received_.emplace_back();
    return true;
  }

  // Reads what every client has sent so far and answers a complete
  // request as the mode says.
  void drain() {
    char buf[4096];
    for (client& c : clients_) {
      if (c.fd < 0)
        continue;
      for (;;) {
        ssize_t n = read(c.fd, buf, sizeof(buf));
        if (n > 0) {
          received_[c.index].append(buf, static_cast<std::size_t>(n));
          continue;
        }
        if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
          close(c.fd);
          c.fd = -1;
        }
        break;
      }
      if (c.fd >= 0 && !c.answered &&
          received_[c.index].find("\r\n\r\n") != std::string::npos) {
        c.answered = true;
        answer(c.fd);
      }
    }
  }

  void answer(int fd) {
    std::string reply;
    if (mode_ == mode::serve)
      reply =
          "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body_.size()) +
          "\r\nConnection: close\r\n\r\n" + body_;
    else if (mode_ == mode::stall)
      reply =
          "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body_.size()) +
          "\r\n\r\n" + body_.substr(0, body_.size() / 4);
    else if (mode_ == mode::endless)
      reply = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n";
    else if (mode_ == mode::oversized)
      reply = "HTTP/1.1 200 OK\r\nContent-Length: 1099511627776\r\n\r\n" +
              body_.substr(0, body_.size() / 4);
    else if (mode_ == mode::trickle)
      reply =
          "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body_.size()) +
          "\r\n\r\n";
    write_all(fd, reply);
  }

  // The replies are small; a client that does not read within the
  // lifetime loses the rest.
  void write_all(int fd, const std::string& s) {
    std::size_t done = 0;
    while (done < s.size() && std::chrono::steady_clock::now() < deadline_) {
      ssize_t n = send(fd, s.data() + done, s.size() - done, MSG_NOSIGNAL);
      if (n > 0) {
        done += static_cast<std::size_t>(n);
      } else if (n < 0 && errno != EAGAIN && errno != EINTR) {
        return;
      } else {
        pollfd p{fd, POLLOUT, 0};
        poll(&p, 1, 20);
      }
    }
  }

  mode mode_;
  std::string body_;
  std::string repeated_;
  std::chrono::steady_clock::time_point deadline_;
  int listener_ = -1;
  int filler_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
  std::vector<client> clients_;
  std::vector<std::string> received_;
};

} // namespace loopback

#endif // TESTS_SUPPORT_LOOPBACK_SERVER_HXX
