#pragma once

#include <any>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

#include "launch/http/BodyBuffer.h"

namespace game {

struct HttpClientArgument {
  std::string Url;
  /// Milliseconds until the response must begin; 0 or less is 20000.
  int Timeout = 0;
  /// The caller's context, handed back with the client.
  std::any Param1;
  /// Makes the request a form POST.
  std::optional<std::string> PostData;
  /// Turns the body, with `Param1`, into the result. It runs on the worker thread.
  std::function<std::string(std::string_view, const std::any&)> ThreadDecompressor;
  /// A body with another digest sets `Error`. Letter case does not count.
  std::optional<std::string> Md5;

  /// Empty data changes nothing.
  void SetPostData(std::string_view data);
  std::string ToString() const;
};

/// One request on a pool thread, with a second attempt when the first fails. The response must announce its length.
/// Use it on the main thread. The engine's end cancels it.
class HttpClient {
 public:
  using Handler = std::function<void(HttpClient&)>;

  /// Starts the request. `handler` runs once, in a `Loom::Tick`, whether or not the caller keeps the client.
  static std::shared_ptr<HttpClient> TryDownload(HttpClientArgument argument, Handler handler);

  /// These two block. Whether a HEAD gives status 200, and the length that a GET with status 200 announces, or -1.
  static bool IsExist(const std::string& url);
  static std::int64_t GetFileContentLength(const std::string& url);

  /// Use `TryDownload`.
  HttpClient(HttpClientArgument argument, Handler handler);

  const std::string& Url() const { return url_; }
  const HttpClientArgument& Argument() const { return argument_; }
  /// Whether the request has ended, successfully or not.
  bool IsDone() const { return done_; }
  /// From 0 to 1.
  float Progress() const { return progress_; }
  std::int64_t TotalLength() const { return totalLength_; }
  /// The body, once an attempt has succeeded; good until `Dispose`.
  std::string_view Bytes() const;
  /// What went wrong. The first attempt's error stays even when the second attempt delivers the body.
  std::optional<std::string> Error() const;
  /// The usual test: no error, and at least one byte.
  bool HasContent() const { return !Error() && !Bytes().empty(); }

  /// Drops the result, or cancels the transfer and its completion.
  void Dispose();
  std::string ToString() const;

 private:
  static constexpr int _kDefaultTimeout = 20000;
  static constexpr int _kMaxRetryNumber = 1;

  // On the worker thread, with a copy of the argument.
  void _lpfnThreadDownload(const HttpClientArgument& request);
  bool _WebRequestRawBuffer(const HttpClientArgument& request);
  void _OnRetryTooManyTimes();
  void _CheckDecompress(const HttpClientArgument& request);
  void CheckDigest(const HttpClientArgument& request);
  void Record(std::string error);

  bool HasResult() const { return done_ && !_isDisposed; }

  const std::string url_;
  HttpClientArgument argument_;
  Handler _handler;
  std::atomic<bool> _isDisposed = false;
  std::stop_source cancel_;
  std::atomic<float> progress_ = 0;
  std::atomic<std::int64_t> totalLength_ = 0;
  /// The two below are the worker's until this is set, and the main thread's from then on.
  std::atomic<bool> done_ = false;
  BodyBuffer body_;
  std::optional<std::string> error_;
};

}  // namespace game
