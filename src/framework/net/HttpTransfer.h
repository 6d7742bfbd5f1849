#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct HttpResponse {
  int status = 0;
  /// The Content-Length; -1 without one, or when it is too large to read.
  std::int64_t length = -1;
};

/// One HTTP request, run on the calling thread. It speaks http and https only, also after a redirect, verifies
/// certificates and uses no proxy. No server can hold it for long: the head of the response must arrive within
/// `timeout`, and the body may neither pause for five seconds nor average less than 1024 bytes a second.
struct HttpTransfer {
  static constexpr std::chrono::milliseconds kDefaultTimeout{20000};

  std::string url;
  std::chrono::milliseconds timeout = kDefaultTimeout;
  /// Makes it a form POST.
  std::optional<std::string> postData;
  /// Further lines of the head, as "Name: value".
  std::vector<std::string> headers;
  /// Makes it a HEAD.
  bool headOnly = false;
  /// Called once, before the body of a successful response. Both callbacks may throw to fail the transfer.
  std::function<void(const HttpResponse&)> onResponse;
  /// Takes the body piece by piece. Without it the transfer ends with the head.
  std::function<void(std::string_view)> onBody;

  /// Throws unless a response with a status of success arrived whole; at once when `stop` is requested.
  HttpResponse Run(const std::stop_token& stop = {}) const;

  /// For tests: later transfers of this process wait only this share of the usual time for a stalled or slow body.
  static void OverridePatience(double share);
};

bool IsHttpAddress(std::string_view url);

/// `folderUrl`, the relative `path` with whatever an address cannot hold escaped, and "?v=" with `version`.
std::string FileAddress(std::string_view folderUrl, std::string_view path, std::string_view version);

/// As "12.34 kb/s".
std::string SpeedText(std::int64_t bytes, std::chrono::duration<double> elapsed);

}  // namespace game
