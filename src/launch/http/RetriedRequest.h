#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace game {

class HttpClient;

/// Repeats a GET until it delivers something usable or three of its completions have failed.
/// Starting another, cancelling and destruction end it without a callback, so callbacks may capture its owner.
class RetriedRequest {
 public:
  struct Plan {
    std::string url;
    /// Logged as an error for each failure.
    std::string failure;
    /// Receives a body that is not empty; false makes the completion a failed one after all.
    std::function<bool(std::string_view)> accept;
    std::function<void()> giveUp;
  };

  RetriedRequest() = default;
  RetriedRequest(const RetriedRequest&) = delete;
  RetriedRequest& operator=(const RetriedRequest&) = delete;
  ~RetriedRequest() { Cancel(); }

  void Start(const Plan& plan) { Attempt(plan, 1); }
  void Cancel();

 private:
  void Attempt(const Plan& plan, int tryTime);

  std::shared_ptr<HttpClient> client_;
};

}  // namespace game
