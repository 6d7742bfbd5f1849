#pragma once

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace support {

/// One end of a real TCP connection on this machine. Every wait gives up after ten seconds.
class LoopbackSocket {
 public:
  explicit LoopbackSocket(int descriptor) : descriptor_(Checked(descriptor)) {}
  LoopbackSocket(LoopbackSocket&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
  ~LoopbackSocket() { Close(); }

  void Send(std::string_view bytes) const {
    while (!bytes.empty()) bytes.remove_prefix(Checked(send(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL)));
  }

  /// Sends until the peer has taken nothing for `patienceMs`, and tells how much went.
  size_t SendUntilStalled(std::string_view bytes, int patienceMs) const {
    size_t sent = 0;
    for (pollfd request{.fd = descriptor_, .events = POLLOUT};
         sent < bytes.size() && poll(&request, 1, patienceMs) == 1;) {
      const ssize_t taken = send(descriptor_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
      if (taken < 0 && errno != EAGAIN) Checked(taken);
      sent += static_cast<size_t>(std::max<ssize_t>(taken, 0));
    }
    return sent;
  }

  /// The next `count` bytes; fewer when the peer ends the connection first.
  std::string Receive(size_t count) const {
    std::string bytes(count, '\0');
    size_t filled = 0;
    for (ssize_t got = 1; got > 0 && filled < count; filled += std::max<ssize_t>(got, 0)) {
      AwaitInput();
      got = recv(descriptor_, bytes.data() + filled, count - filled, 0);
    }
    bytes.resize(filled);
    return bytes;
  }

  void Close() {
    if (descriptor_ >= 0) close(std::exchange(descriptor_, -1));
  }

  /// Aborts the connection, as a crashing peer does.
  void Reset() {
    const linger abort{.l_onoff = 1, .l_linger = 0};
    setsockopt(descriptor_, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    Close();
  }

 protected:
  template <class Result>
  static Result Checked(Result result) {
    if (result < 0) throw std::system_error(errno, std::generic_category());
    return result;
  }

  void AwaitInput() const {
    constexpr int kPatienceMs = 10000;
    pollfd request{.fd = descriptor_, .events = POLLIN};
    if (poll(&request, 1, kPatienceMs) != 1) throw std::runtime_error("Nothing arrived on the loopback socket");
  }

  int descriptor_;
};

/// Listens on a free port of 127.0.0.1.
class LoopbackServer : private LoopbackSocket {
 public:
  /// With `backlog` 0 the system completes one connect and leaves later ones hanging.
  explicit LoopbackServer(int backlog = 16) : LoopbackSocket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    Checked(bind(descriptor_, reinterpret_cast<sockaddr*>(&address), size));
    Checked(listen(descriptor_, backlog));
    Checked(getsockname(descriptor_, reinterpret_cast<sockaddr*>(&address), &size));
    port_ = ntohs(address.sin_port);
  }

  int port() const { return port_; }

  LoopbackSocket Accept() const {
    AwaitInput();
    return LoopbackSocket(accept4(descriptor_, nullptr, nullptr, SOCK_CLOEXEC));
  }

  /// Makes every `Accept` throw, also one that another thread is waiting in.
  void Interrupt() const { shutdown(descriptor_, SHUT_RDWR); }

  using LoopbackSocket::Close;

 private:
  int port_ = 0;
};

}  // namespace support
