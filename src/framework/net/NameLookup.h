#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace game {

/// Looks one host name up on a thread of its own. Destroying it never waits for the answer.
class NameLookup {
 public:
  /// Gives the numeric addresses of a host, or throws. It may block for any time.
  using Resolver = std::function<std::vector<std::string>(const std::string& host)>;

  struct Answer {
    std::vector<std::string> addresses;
    std::optional<std::string> error;
  };

  static std::vector<std::string> SystemResolver(const std::string& host);

  /// `onAnswer` runs on the look-up's thread, and never once the destructor has returned.
  NameLookup(std::string host, Resolver resolver, std::function<void(Answer)> onAnswer);
  ~NameLookup();
  NameLookup(const NameLookup&) = delete;
  NameLookup& operator=(const NameLookup&) = delete;

 private:
  struct Listener;

  std::shared_ptr<Listener> listener_;
  std::thread thread_;
};

}  // namespace game
