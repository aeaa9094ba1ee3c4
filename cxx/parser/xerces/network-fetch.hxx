#ifndef ZEMRO_CXX_PARSER_XERCES_NETWORK_FETCH_HXX
#define ZEMRO_CXX_PARSER_XERCES_NETWORK_FETCH_HXX

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <limits>
#include <memory>
#include <new>
#include <string>

#include <curl/curl.h>

#include <cxx/parser/xerces/fetch-bounds.hxx>

namespace zemro {
namespace cxx {
namespace parser {
namespace xerces {

// Reads one http, https or ftp resource whole into memory, within four
// bounds: the time to connect, the time without a byte once connected
// (checked about once a second), the time for the whole fetch, and the
// size of the body (a larger size announced ends it before the body).
// Redirects are followed as the XML library's own network reader follows
// them, at most six, and only to the same three protocols. An HTTP error
// status is a failure.
class network_fetch {
public:
  explicit network_fetch(const fetch_bounds& bounds)
      : connect_timeout_(in_range(bounds.connect_timeout)),
        stall_timeout_(in_range(bounds.stall_timeout)),
        fetch_timeout_(in_range(bounds.fetch_timeout)),
        max_size_(bounds.max_size) {}

  network_fetch(const network_fetch&) = delete;
  network_fetch& operator=(const network_fetch&) = delete;

  // Fetches url, a URL in ASCII. True with the bytes in body(); false with
  // failure() saying what went wrong, naming the URL.
  bool run(const std::string& url) {
    body_.clear();
    failure_.clear();
    received_ = 0;
    seen_ = 0;
    connected_ = false;
    stalled_ = false;
    too_large_ = false;
    out_of_memory_ = false;

    std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(),
                                                curl_easy_cleanup);
    if (curl == nullptr) {
      failure_ = "cannot load '" + url + "': the network library did not start";
      return false;
    }
    curl_ = curl.get();

    char error[CURL_ERROR_SIZE] = "";
    if (!configure_(url, error)) {
      curl_ = nullptr;
      failure_ = "cannot load '" + url + "': the network library refused " +
                 "its settings";
      return false;
    }

    auto start = std::chrono::steady_clock::now();
    CURLcode rc = curl_easy_perform(curl_);
    auto elapsed = std::chrono::steady_clock::now() - start;
    curl_off_t connect_us = 0;
    curl_easy_getinfo(curl_, CURLINFO_CONNECT_TIME_T, &connect_us);
    curl_ = nullptr;

    if (out_of_memory_)
      throw std::bad_alloc();
    if (rc == CURLE_OK)
      return true;

    body_.clear();
    if (stalled_)
      failure_ = "timed out reading '" + url + "': no data for " +
                 std::to_string(stall_timeout_.count()) + " ms";
    else if (too_large_ || rc == CURLE_FILESIZE_EXCEEDED)
      failure_ = "cannot load '" + url + "': larger than " +
                 std::to_string(max_size_) + " bytes";
    else if (rc == CURLE_OPERATION_TIMEDOUT && connect_us == 0)
      failure_ =
          "timed out connecting to '" + url + "': no connection within " +
          std::to_string(std::min(connect_timeout_, fetch_timeout_).count()) +
          " ms";
    else if (rc == CURLE_OPERATION_TIMEDOUT && past_deadline_(elapsed))
      failure_ = "timed out reading '" + url + "': not complete within " +
                 std::to_string(fetch_timeout_.count()) + " ms";
    else
      failure_ = "cannot load '" + url +
                 "': " + (error[0] != '\0' ? error : curl_easy_strerror(rc));
    return false;
  }

  // The bytes of the last successful run; the caller may take them.
  std::string& body() { return body_; }

  const std::string& failure() const { return failure_; }

private:
  static std::chrono::milliseconds in_range(std::chrono::milliseconds t) {
    return std::clamp(t, min_network_timeout, max_network_timeout);
  }

  // Whether a fetch that timed out after elapsed met the whole fetch's
  // deadline. The network library times it on a clock of its own, which
  // may run a little apart from this one: within 1% short counts.
  bool past_deadline_(std::chrono::steady_clock::duration elapsed) const {
    std::chrono::steady_clock::duration deadline = fetch_timeout_;
    return elapsed >= deadline - deadline / 100;
  }

  bool configure_(const std::string& url, char* error) {
    const char* protocols = "http,https,ftp";
    bool ok = true;
    auto set = [&ok](CURLcode rc) { ok = ok && rc == CURLE_OK; };

    set(curl_easy_setopt(curl_, CURLOPT_URL, url.c_str()));
    set(curl_easy_setopt(curl_, CURLOPT_ERRORBUFFER, error));
#if LIBCURL_VERSION_NUM >= 0x075500
    set(curl_easy_setopt(curl_, CURLOPT_PROTOCOLS_STR, protocols));
    set(curl_easy_setopt(curl_, CURLOPT_REDIR_PROTOCOLS_STR, protocols));
#else
    (void)protocols;
    const long mask = CURLPROTO_HTTP | CURLPROTO_HTTPS | CURLPROTO_FTP;
    set(curl_easy_setopt(curl_, CURLOPT_PROTOCOLS, mask));
    set(curl_easy_setopt(curl_, CURLOPT_REDIR_PROTOCOLS, mask));
#endif
    set(curl_easy_setopt(curl_, CURLOPT_FOLLOWLOCATION, 1L));
    set(curl_easy_setopt(curl_, CURLOPT_MAXREDIRS, 6L));
    set(curl_easy_setopt(curl_, CURLOPT_FAILONERROR, 1L));
    // No signals: name lookups must not raise SIGALRM in the host program.
    set(curl_easy_setopt(curl_, CURLOPT_NOSIGNAL, 1L));
    set(curl_easy_setopt(curl_, CURLOPT_CONNECTTIMEOUT_MS,
                         static_cast<long>(connect_timeout_.count())));
    set(curl_easy_setopt(curl_, CURLOPT_TIMEOUT_MS,
                         static_cast<long>(fetch_timeout_.count())));
    // A size announced beyond the bound ends the fetch before the body;
    // on_data holds the bound on what arrives.
    const auto largest = std::numeric_limits<curl_off_t>::max();
    if (max_size_ < static_cast<std::size_t>(largest))
      set(curl_easy_setopt(curl_, CURLOPT_MAXFILESIZE_LARGE,
                           static_cast<curl_off_t>(max_size_)));
    set(curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION,
                         &network_fetch::on_data));
    set(curl_easy_setopt(curl_, CURLOPT_WRITEDATA, this));
    set(curl_easy_setopt(curl_, CURLOPT_HEADERFUNCTION,
                         &network_fetch::on_header));
    set(curl_easy_setopt(curl_, CURLOPT_HEADERDATA, this));
    set(curl_easy_setopt(curl_, CURLOPT_NOPROGRESS, 0L));
    set(curl_easy_setopt(curl_, CURLOPT_XFERINFOFUNCTION,
                         &network_fetch::on_progress));
    set(curl_easy_setopt(curl_, CURLOPT_XFERINFODATA, this));
    return ok;
  }

  static std::size_t on_data(char* data, std::size_t size, std::size_t count,
                             void* self) {
    network_fetch& f = *static_cast<network_fetch*>(self);
    std::size_t n = size * count;
    if (n > f.max_size_ - f.body_.size()) {
      f.too_large_ = true;
      return 0;
    }
    try {
      f.body_.append(data, n);
    } catch (const std::bad_alloc&) {
      // No exception may cross the network library; run() throws it.
      f.out_of_memory_ = true;
      return 0;
    }
    f.received_ += n;
    return n;
  }

  static std::size_t on_header(char*, std::size_t size, std::size_t count,
                               void* self) {
    static_cast<network_fetch*>(self)->received_ += size * count;
    return size * count;
  }

  // Called during the transfer and, when nothing arrives, about once a
  // second: ends it once connected and stall_timeout_ has passed without a
  // byte. Until the connection stands the connect timeout governs.
  static int on_progress(void* self, curl_off_t, curl_off_t, curl_off_t,
                         curl_off_t) {
    network_fetch& f = *static_cast<network_fetch*>(self);
    auto now = std::chrono::steady_clock::now();

    curl_off_t connect_us = 0;
    curl_easy_getinfo(f.curl_, CURLINFO_CONNECT_TIME_T, &connect_us);
    if (connect_us == 0)
      return 0;

    if (!f.connected_ || f.received_ != f.seen_) {
      f.connected_ = true;
      f.seen_ = f.received_;
      f.last_activity_ = now;
      return 0;
    }
    if (now - f.last_activity_ < f.stall_timeout_)
      return 0;
    f.stalled_ = true;
    return 1;
  }

  CURL* curl_ = nullptr;
  std::chrono::milliseconds connect_timeout_;
  std::chrono::milliseconds stall_timeout_;
  std::chrono::milliseconds fetch_timeout_;
  std::size_t max_size_;
  std::string body_;
  std::string failure_;
  std::size_t received_ = 0;
  std::size_t seen_ = 0;
  bool connected_ = false;
  bool stalled_ = false;
  bool too_large_ = false;
  bool out_of_memory_ = false;
  std::chrono::steady_clock::time_point last_activity_;
};

} // namespace xerces
} // namespace parser
} // namespace cxx
} // namespace zemro

#endif // ZEMRO_CXX_PARSER_XERCES_NETWORK_FETCH_HXX
