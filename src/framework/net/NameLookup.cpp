#include "framework/net/NameLookup.h"

#include <array>
#include <mutex>
#include <stdexcept>
#include <utility>

#include <netdb.h>

namespace game {

struct NameLookup::Listener {
  /// Both sides take the callback; whoever comes second finds it gone.
  std::function<void(Answer)> onAnswer;
  std::mutex mutex;
};

/// On the C library alone: an abandoned look-up may return while the process exits, when the statics of a C++ library,
/// such as Asio's error categories, are already destroyed.
std::vector<std::string> NameLookup::SystemResolver(const std::string& host) {
  // The system would take an empty name for this machine, and a name with a zero byte for its beginning.
  if (host.empty() || host.find('\0') != std::string::npos) throw std::runtime_error(gai_strerror(EAI_NONAME));

  const addrinfo wanted{.ai_socktype = SOCK_STREAM};
  addrinfo* first = nullptr;
  if (const int error = getaddrinfo(host.c_str(), nullptr, &wanted, &first)) {
    throw std::runtime_error(gai_strerror(error));
  }
  const std::unique_ptr<addrinfo, void (*)(addrinfo*)> entries(first, freeaddrinfo);

  std::vector<std::string> addresses;
  for (const addrinfo* entry = first; entry != nullptr; entry = entry->ai_next) {
    std::array<char, NI_MAXHOST> text{};
    if (getnameinfo(entry->ai_addr, entry->ai_addrlen, text.data(), text.size(), nullptr, 0, NI_NUMERICHOST) == 0) {
      addresses.emplace_back(text.data());
    }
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
