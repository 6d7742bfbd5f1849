#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "support/Loopback.h"

namespace support {

/// The ways in which `HttpServer` answers badly.
enum class Fault {
  None,
  ErrorStatus,
  CutBody,
  WrongBytes,
  /// The body is whole, and ends with the connection.
  NoLength,
  HugeLength,
  /// No answer at all.
  Silence,
  /// Half the body, and then nothing.
  Stall,
  /// Ten bytes a second.
  Trickle,
};

/// A real HTTP server on 127.0.0.1. Paths begin without a slash, and stand as they do in a request.
class HttpServer {
 public:
  static constexpr int kAlways = 1 << 30;

  HttpServer();
  ~HttpServer();

  std::string Url(std::string_view path = "") const;

  void Serve(const std::string& path, std::string body);
  /// Serves every file under `folder` at `prefix` and its relative path.
  void ServeFolder(const std::string& prefix, const std::string& folder);
  void Redirect(const std::string& path, std::string location);
  /// Spoils the next answers for a path.
  void Fail(const std::string& path, Fault fault, int times = kAlways);

  /// The whole requests so far whose path begins with `prefix`.
  std::vector<std::string> Requests(std::string_view prefix = "") const;

 private:
  struct Resource {
    std::shared_ptr<const std::string> body;
    std::string location;
    Fault fault = Fault::None;
    int faultsLeft = 0;
  };

  void Answer(const LoopbackSocket& peer, const std::stop_token& stop);
  Resource Take(const std::string& request);
  void Pause(const std::stop_token& stop, std::chrono::milliseconds time);

  LoopbackServer listener_;
  mutable std::mutex lock_;
  std::condition_variable_any never_;
  std::map<std::string, Resource> resources_;
  std::vector<std::string> requests_;
  std::vector<std::jthread> threads_;
};

}  // namespace support
