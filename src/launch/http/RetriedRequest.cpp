/*
 * Chains the attempts through the completion handler: each failed completion starts the next
 * request with the count raised by one.
 */
#include "launch/http/RetriedRequest.h"

#include <utility>

#include "core/frame/OS.h"
#include "core/log/DebugLog.h"
#include "launch/http/HttpClient.h"

namespace game {

constexpr int kMostTries = 3;

void RetriedRequest::Cancel() { OS::Dispose(client_); }

void RetriedRequest::Attempt(const Plan& plan, int tryTime) {
  Cancel();
  client_ = HttpClient::TryDownload({.Url = plan.url}, [this, plan, tryTime](HttpClient& client) {
    // The body must outlast a callback that starts the next request.
    client_ = nullptr;
    if (client.HasContent() && plan.accept(client.Bytes())) return;
    DebugLog::Error(plan.failure);
    // The count runs 1, 2, 3, so a failure with `tryTime` 3 falls through to `giveUp`.
    if (tryTime < kMostTries) return Attempt(plan, tryTime + 1);
    plan.giveUp();
  });
}

}  // namespace game
