/*
 * Prints entries on the thread that writes them and passes them to listeners: at once when written
 * on the main thread, otherwise when DeliverPending runs. The mutex does not cover the
 * subscriptions, so listeners must be created and destroyed on the thread that delivers.
 */
#include "engine/base/Log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>
#include <vector>

#include <unistd.h>

#include "engine/base/Error.h"

namespace engine {
namespace {

/// Entries of other threads wait for the next frame; without frames the oldest are kept and the rest only printed.
constexpr std::size_t kMostPending = 10'000;

struct Subscription {
  const LogListener* owner;
  std::function<void(const LogEntry&)> callback;
  bool busy = false;
};

std::atomic<bool> printing = true;
std::mutex mutex;  // guards the streams and `pending`
std::vector<LogEntry> pending;
std::vector<std::shared_ptr<Subscription>> subscriptions;

void Print(const LogEntry& entry) {
  std::string text = entry.message + '\n';
  if (!entry.stackTrace.empty()) text += entry.stackTrace + '\n';
  std::FILE* stream = entry.kind == LogKind::Info ? stdout : stderr;
  const std::scoped_lock lock(mutex);
  // The whole text goes out under one lock, so entries of different threads do not mix.
  std::fwrite(text.data(), 1, text.size(), stream);
  std::fflush(stream);
}

void Deliver(const LogEntry& entry) {
  // Callbacks may add or remove listeners, so the walk uses a copy, whose shared pointers keep a
  // running callback alive.
  const auto snapshot = subscriptions;
  for (const auto& subscription : snapshot) {
    // A listener that logs from its own callback is busy and passed over, which stops endless
    // recursion.
    if (subscription->owner == nullptr || subscription->busy) continue;
    subscription->busy = true;
    Guarded([&] { subscription->callback(entry); });
    subscription->busy = false;
  }
}

}  // namespace

void Log::Write(LogKind kind, std::string message, std::string stackTrace) {
  LogEntry entry{kind, std::move(message), std::move(stackTrace)};
  if (printing) Print(entry);
  if (OnMainThread()) return Deliver(entry);
  const std::scoped_lock lock(mutex);
  if (pending.size() < kMostPending) pending.push_back(std::move(entry));
}

void Log::Exception(const std::exception& error) {
  const auto* own = dynamic_cast<const engine::Error*>(&error);
  Write(LogKind::Exception, error.what(), own ? own->stackTrace() : std::string());
}

void Log::SetPrinting(bool on) { printing = on; }

void Log::DeliverPending() {
  std::vector<LogEntry> entries;
  {
    const std::scoped_lock lock(mutex);
    // Swapping frees the mutex before callbacks run; one that logs would otherwise lock it again
    // in Print.
    entries.swap(pending);
  }
  for (const LogEntry& entry : entries) Deliver(entry);
}

LogListener::LogListener(std::function<void(const LogEntry&)> callback) {
  subscriptions.push_back(std::make_shared<Subscription>(Subscription{this, std::move(callback)}));
}

// Clearing the owner makes a delivery under way, which walks its own copy, skip this listener.
LogListener::~LogListener() {
  const auto own = std::find_if(subscriptions.begin(), subscriptions.end(),
                                [this](const auto& subscription) { return subscription->owner == this; });
  (*own)->owner = nullptr;
  subscriptions.erase(own);
}

bool OnMainThread() {
  // On Linux the main thread's id equals the process id; each thread asks once.
  thread_local const bool isMain = gettid() == getpid();
  return isMain;
}

}  // namespace engine
