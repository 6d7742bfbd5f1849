/*
 * Runs one HTTP request to its end by driving libcurl in a loop on the calling thread.
 * HttpTransfer::Run checks the address and hands over to an Exchange, which sets the options once,
 * then lets libcurl work and waits for the network in turn. Libcurl's callbacks feed head and body
 * back into the Exchange, which passes them to the caller's callbacks, moves the deadline on and
 * measures the speed. Free functions check and build addresses and format speeds.
 */
#include "framework/net/HttpTransfer.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <memory>

#include <curl/curl.h>

#include "core/frame/OS.h"
#include "core/log/DebugLog.h"
#include "core/text/Text.h"
#include "engine/base/Error.h"

namespace game {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kUserAgent =
    "Mozilla/5.0 (Linux; Android 5.0; SM-G900P Build/LRX21T) AppleWebKit/537.36 (KHTML, like Gecko) "
    "Chrome/48.0.2564.23 Mobile Safari/537.36";
constexpr std::chrono::milliseconds kReadWriteTimeout(5000);
constexpr double kSlowestSpeed = 1024;
constexpr double kSecondsBeforeSpeedCounts = 2;
constexpr long kMostRedirects = 10;
constexpr int kPollMs = 100;

std::atomic<double> patience = 1;

// The freeing function is part of the type, so the owning pointer needs no deleter passed to it.
template <class Handle, auto Free>
struct Freeing {
  void operator()(Handle* handle) const { Free(handle); }
};
template <class Handle, auto Free>
using Owned = std::unique_ptr<Handle, Freeing<Handle, Free>>;

/// The state of a transfer while it runs.
class Exchange {
 public:
  // The request is held by reference and must outlive the exchange. This first deadline covers the
  // whole way to an accepted head, redirects included.
  explicit Exchange(const HttpTransfer& request) : request_(request), deadline_(Clock::now() + request.timeout) {
    // A local static, so that the library is initialised once even when several threads start
    // transfers together.
    static const CURLcode kStarted = curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_.reset(curl_multi_init());
    easy_.reset(curl_easy_init());
    if (kStarted != CURLE_OK || !multi_ || !easy_) throw engine::Error("The HTTP library cannot start");
    Configure();
    curl_multi_add_handle(multi_.get(), easy_.get());
  }
  // The easy handle has to leave the multi handle before the members free either of them.
  ~Exchange() { curl_multi_remove_handle(multi_.get(), easy_.get()); }

  HttpResponse Run(const std::stop_token& stop) {
    // Cuts a poll short on cancelling, which would otherwise be noticed up to kPollMs later.
    const std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi_.get()); });
    while (!stop.stop_requested()) {
      const std::int64_t receivedBefore = received_;
      int running = 0;
      const CURLMcode code = curl_multi_perform(multi_.get(), &running);
      if (code != CURLM_OK) throw engine::Error(curl_multi_strerror(code));
      // Comes first among the outcomes, so that the caller sees the handler's own exception and
      // not libcurl's error for an aborted callback.
      if (failure_) std::rethrow_exception(failure_);
      if (response_ && !request_.onBody) return *response_;
      if (running == 0) return Finish();
      if (Clock::now() > deadline_) throw engine::Error("The {} timed out", response_ ? "read" : "request");
      // While bytes are flowing, more are usually waiting.
      if (received_ == receivedBefore) curl_multi_poll(multi_.get(), nullptr, 0, kPollMs, nullptr);
    }
    throw engine::Error("The request was cancelled");
  }

 private:
  // The option's value passes through a variadic call, so its type must be exactly what libcurl
  // expects, hence literals such as 1L.
  template <class Value>
  void Set(CURLoption option, Value value) {
    const CURLcode code = curl_easy_setopt(easy_.get(), option, value);
    if (code != CURLE_OK) throw engine::Error(curl_easy_strerror(code));
  }

  template <class Value>
  Value Get(CURLINFO info) const {
    Value value{};
    curl_easy_getinfo(easy_.get(), info, &value);
    return value;
  }

  void Configure() {
    Set(CURLOPT_URL, request_.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMostRedirects);
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    Set(CURLOPT_PROXY, "");
    Set(CURLOPT_USERAGENT, kUserAgent);
    Set(CURLOPT_NOSIGNAL, 1L);
    // Without it, cancelling waits for a name look-up that hangs.
    Set(CURLOPT_QUICK_EXIT, 1L);
    Set(CURLOPT_ERRORBUFFER, errorText_);
    Set(CURLOPT_HEADERFUNCTION, &Relay<&Exchange::OnHeadLine>);
    Set(CURLOPT_HEADERDATA, this);
    Set(CURLOPT_WRITEFUNCTION, &Relay<&Exchange::OnBody>);
    Set(CURLOPT_WRITEDATA, this);
    if (request_.headOnly) Set(CURLOPT_NOBODY, 1L);
    if (request_.postData) {
      // The explicit size lets the data hold zero bytes. Libcurl does not copy the data, which
      // therefore has to stay in the request until the transfer ends.
      Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.postData->size()));
      Set(CURLOPT_POSTFIELDS, request_.postData->data());
    }
    for (const std::string& header : request_.headers) {
      curl_slist* list = curl_slist_append(headers_.get(), header.c_str());
      if (list == nullptr) throw engine::Error("There is no memory for the request's head");
      // Appending to an existing list returns the same first node, so ownership is taken once;
      // after a failed append the earlier nodes are still freed.
      if (!headers_) headers_.reset(list);
    }
    Set(CURLOPT_HTTPHEADER, headers_.get());
  }

  /// Keeps exceptions out of the library's frames.
  template <void (Exchange::*Handler)(std::string_view)>
  static size_t Relay(char* bytes, size_t /*one*/, size_t count, void* context) {
    auto& exchange = *static_cast<Exchange*>(context);
    try {
      (exchange.*Handler)({bytes, count});
      return count;
    } catch (const std::exception&) {
      // Run throws this again once curl_multi_perform returns; the error value makes libcurl stop
      // the transfer.
      exchange.failure_ = std::current_exception();
      return CURL_WRITEFUNC_ERROR;
    }
  }

  // An empty line ends a head, and one transfer may bring several: with 302 and then 200, the
  // first is passed over and the second becomes the response. A 3xx that leads nowhere leaves
  // response_ empty, which OnBody or Finish turns into an error. Lines after the accepted head are
  // ignored.
  void OnHeadLine(std::string_view line) {
    if (response_ || !Trim(line).empty()) return;
    const int status = Status();
    const bool anotherFollows = status / 100 == 1 || status / 100 == 3;
    if (anotherFollows) return;
    if (status / 100 != 2) FailWithStatus();
    response_ = {status, Get<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T)};
    bodyStart_ = Clock::now();
    bodyStartFrameTime_ = OS::time();
    AwaitNextRead();
    if (request_.onResponse) request_.onResponse(*response_);
  }

  void OnBody(std::string_view bytes) {
    if (!response_) FailWithStatus();
    if (request_.onBody) request_.onBody(bytes);
    received_ += std::ssize(bytes);
    // Set after the handler has run, so the time it takes does not count as a pause of the server.
    AwaitNextRead();
    // A body that has just reached its announced length is not failed for slowness. Without a
    // length, which is then -1, each piece is checked.
    if (received_ != response_->length) CheckSpeed();
  }

  void AwaitNextRead() { deadline_ = Clock::now() + duration_cast<Clock::duration>(kReadWriteTimeout * patience_); }

  // Judges the average since the head: 3000 bytes after 4 seconds make 750 a second and fail, 8192
  // make 2048 and pass. It runs when bytes arrive; a complete standstill is left to the deadline.
  void CheckSpeed() const {
    // The frame clock leaves out the time in which the application stood still; but a manual one may race ahead.
    const double seconds = std::min<double>(OS::time() - bodyStartFrameTime_,
                                            std::chrono::duration<double>(Clock::now() - bodyStart_).count());
    if (seconds <= kSecondsBeforeSpeedCounts * patience_) return;
    const double speed = static_cast<double>(received_) / seconds;
    if (speed >= kSlowestSpeed) return;
    DebugLog::Warning("_CheckSpeedTooSlow speed : {0}", static_cast<float>(speed));
    throw engine::Error("download speed is too slow={:.2f}", speed);
  }

  HttpResponse Finish() const {
    int left = 0;
    const CURLMsg* message = curl_multi_info_read(multi_.get(), &left);
    // No message although nothing is running counts as a failed receive, not as success.
    const CURLcode code = message != nullptr ? message->data.result : CURLE_RECV_ERROR;
    if (code != CURLE_OK) throw engine::Error(errorText_[0] != '\0' ? errorText_ : curl_easy_strerror(code));
    if (!response_) FailWithStatus();
    return *response_;
  }

  int Status() const { return static_cast<int>(Get<long>(CURLINFO_RESPONSE_CODE)); }
  [[noreturn]] void FailWithStatus() const { throw engine::Error("The server answered with status {}", Status()); }

  const HttpTransfer& request_;
  // Copied at the start, so a later OverridePatience does not change a transfer under way.
  const double patience_ = patience;
  char errorText_[CURL_ERROR_SIZE] = {};
  std::exception_ptr failure_;
  std::optional<HttpResponse> response_;
  std::int64_t received_ = 0;
  Clock::time_point deadline_;
  Clock::time_point bodyStart_;
  float bodyStartFrameTime_ = 0;
  // Members are destroyed in reverse order, so the easy handle goes before the header list and
  // error buffer it points to.
  Owned<curl_slist, curl_slist_free_all> headers_;
  Owned<CURLM, curl_multi_cleanup> multi_;
  Owned<CURL, curl_easy_cleanup> easy_;
};

// The percent sign is not in the set, so text already escaped is escaped again: "%20" becomes
// "%2520". Question mark and hash are escaped too, and cannot end the path early.
bool StandsInPath(char letter) {
  return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') || (letter >= '0' && letter <= '9') ||
         std::string_view("/-._~!$&'()*+,;=:@").find(letter) != std::string_view::npos;
}

}  // namespace

HttpResponse HttpTransfer::Run(const std::stop_token& stop) const {
  if (!IsHttpAddress(url)) throw engine::Error("{} is no HTTP address", url);
  return Exchange(*this).Run(stop);
}

void HttpTransfer::OverridePatience(double share) { patience = share; }

bool IsHttpAddress(std::string_view url) {
  const size_t mark = url.find("://");
  // Libcurl receives the address as a C string, which a zero byte would cut short.
  if (mark == std::string_view::npos || url.find('\0') != std::string_view::npos) return false;
  return EqualsIgnoreCase(url.substr(0, mark), "http") || EqualsIgnoreCase(url.substr(0, mark), "https");
}

// The folder is taken as it stands, while path and version are escaped byte by byte: "a b.txt"
// with version "3" adds "a%20b.txt?v=3".
std::string FileAddress(std::string_view folderUrl, std::string_view path, std::string_view version) {
  std::string address(folderUrl);
  const auto append = [&](std::string_view text) {
    for (const char letter : text) {
      address += StandsInPath(letter) ? std::string(1, letter) : fmt::format("%{:02X}", static_cast<uint8_t>(letter));
    }
  };
  append(path);
  address += "?v=";
  append(version);
  return address;
}

// 4096 bytes in 2 seconds give 2.00; an elapsed time of zero or less gives 0 instead of a division
// by it.
std::string SpeedText(std::int64_t bytes, std::chrono::duration<double> elapsed) {
  const double seconds = elapsed.count();
  return Format("{0:0.00} kb/s", seconds > 0 ? static_cast<double>(bytes) / 1024 / seconds : 0);
}

}  // namespace game
