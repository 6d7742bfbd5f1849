#include "framework/net/NameLookup.h"

#include <mutex>
#include <utility>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

namespace game {

struct NameLookup::Listener {
  /// Both sides take the callback; whoever comes second finds it gone.
  std::function<void(Answer)> onAnswer;
  std::mutex mutex;
};

std::vector<std::string> NameLookup::SystemResolver(const std::string& host) {
  // The system would take an empty name for this machine.
  if (host.empty()) throw std::system_error(asio::error::host_not_found);
  asio::io_context context;
  std::vector<std::string> addresses;
  for (const auto& entry : asio::ip::tcp::resolver(context).resolve(host, "0", asio::ip::tcp::resolver::flags())) {
    addresses.push_back(entry.endpoint().address().to_string());
  }
  return addresses;
}

NameLookup::NameLookup(std::string host, Resolver resolver, std::function<void(Answer)> onAnswer)
    : listener_(std::make_shared<Listener>()) {
  listener_->onAnswer = std::move(onAnswer);
  thread_ = std::thread([listener = listener_, host = std::move(host), resolver = std::move(resolver)] {
    Answer answer;
    try {
      answer.addresses = resolver(host);
    } catch (const std::exception& error) {
      answer.error = error.what();
    }
    const std::lock_guard lock(listener->mutex);
    if (const auto callback = std::exchange(listener->onAnswer, nullptr)) callback(std::move(answer));
  });
}

NameLookup::~NameLookup() {
  std::unique_lock lock(listener_->mutex);
  const bool answered = !std::exchange(listener_->onAnswer, nullptr);
  lock.unlock();
  // The system's resolver cannot be interrupted. A thread still inside it owns all it will touch, so it is let go.
  if (answered) {
    thread_.join();
  } else {
    thread_.detach();
  }
}

}  // namespace game
