#include "framework/net/SocketClient.h"

#include <array>
#include <chrono>
#include <deque>
#include <optional>
#include <thread>
#include <vector>

#include <asio/connect.hpp>
#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <fmt/core.h>

#include "core/log/DebugLog.h"
#include "core/settings/AppConst.h"
#include "framework/util/Base64.h"

namespace game {
namespace {

using asio::ip::tcp;

/// What ends a connection whose peer takes no more of its frames.
constexpr char kPeerTakesNoData[] = "OnWrite Error:The peer takes no data";

std::string_view NameOf(Protocal code) {
  constexpr std::array<std::string_view, 4> kNames{"Connect", "ConnectFail", "Exception", "Disconnect"};
  return kNames[static_cast<size_t>(code) - static_cast<size_t>(Protocal::Connect)];
}

/// The addresses of the first one's family, in order.
std::vector<tcp::endpoint> Candidates(const std::vector<std::string>& addresses, int port) {
  if (port < 0 || port > UINT16_MAX) throw std::out_of_range(fmt::format("{} is not a port", port));
  std::vector<tcp::endpoint> candidates;
  for (const std::string& address : addresses) {
    const tcp::endpoint endpoint(asio::ip::make_address(address), static_cast<uint16_t>(port));
    if (candidates.empty() || endpoint.protocol() == candidates.front().protocol()) candidates.push_back(endpoint);
  }
  return candidates;
}

}  // namespace

/// One attempt and the connection it leads to. Everything private runs on the connection's own thread, which never
/// blocks in a system call: so the destructor can join it, and nothing is reported afterwards.
class SocketClient::Connection {
 public:
  Connection(SocketClient& client, const std::string& host, int port, int timeout)
      : client_(client), host_(host), port_(port), lookup_(host, client.resolver_, [this](NameLookup::Answer answer) {
          Post([this, answer = std::move(answer)] { GetHostAddresses(answer); });
        }) {
    SetDeadline(timeout);
    thread_ = std::jthread([this] { context_.run(); });
  }

  ~Connection() {
    waker_->Forget();
    open_ = false;
    Post([this] { Finish(); });
  }

  /// False from the first failure on.
  bool open() const { return open_; }
  size_t queued() const { return queued_; }

  /// The owner's thread. False when the frame is dropped: past the bound it ends the connection, and after the end
  /// there is nothing to take it.
  bool Send(std::string frame) {
    std::unique_lock lock(outboxMutex_);
    if (released_) return false;
    if (queued_ + frame.size() > kMostQueuedBytes) {
      lock.unlock();
      Post([this] { Fail(Protocal::Exception, kPeerTakesNoData); });
      return false;
    }
    queued_ += frame.size();
    outbox_.push_back(std::move(frame));
    if (std::exchange(writing_, true)) return true;
    lock.unlock();
    Post([this] { Write(); });
    return true;
  }

 private:
  template <class Work>
  void Post(Work work) {
    asio::post(context_, std::move(work));
  }

  void SetDeadline(int milliseconds) {
    deadline_.expires_after(std::chrono::milliseconds(milliseconds));
    deadline_.async_wait([this](const std::error_code& cancelled) {
      if (!cancelled && deadline_.expiry() <= asio::steady_timer::clock_type::now()) OnTimeout();
    });
  }

  void ClearDeadline() { deadline_.expires_at(asio::steady_timer::time_point::max()); }

  void OnTimeout() {
    const State state = client_.state_;
    if (state == State::ConnectedState) return Fail(Protocal::Exception, kPeerTakesNoData);
    client_.state_ = State::TimeoutState;
    Fail(Protocal::ConnectFail,
         state == State::ResolveDnsState ? "Resolve DNS timeout" : fmt::format("Connect to {} timeout", host_));
  }

  void GetHostAddresses(const NameLookup::Answer& answer) {
    client_.state_ = State::WaitingForConnectState;
    if (answer.error) return Fail(Protocal::ConnectFail, "GetHostAddresses Error:" + *answer.error);
    if (answer.addresses.empty()) return Fail(Protocal::ConnectFail, "Addresses is empty after resolve DNS");
    try {
      const std::lock_guard lock(client_.mutex_);
      client_.resolvedAddress_ = answer.addresses.front();
      asio::async_connect(socket_, Candidates(answer.addresses, port_),
                          [this](const std::error_code& error, const tcp::endpoint&) { OnConnect(error); });
    } catch (const std::exception& error) {
      Fail(Protocal::ConnectFail, fmt::format("GetHostAddresses Error:{}", error.what()));
    }
  }

  void OnConnect(std::error_code error) {
    if (!error) socket_.set_option(tcp::no_delay(true), error);
    if (!error) socket_.non_blocking(true, error);
    if (error) return Fail(Protocal::ConnectFail, "OnConnect Error:" + error.message());
    if (!open_) return;
    ClearDeadline();
    client_.state_ = State::ConnectedState;
    ReadWhenRoom(client_.sink_.Take(static_cast<int32_t>(Protocal::Connect), ""));
  }

  /// Reads on, or waits until the sink has room, so that a flood stays in the peer's socket.
  void ReadWhenRoom(bool room) {
    if (room) return Read();
    client_.sink_.AwaitRoom([waker = waker_] { waker->Wake(); });
  }

  void Read() {
    socket_.async_read_some(asio::buffer(readBuffer_),
                            [this](const std::error_code& error, size_t count) { OnRead(error, count); });
  }

  void OnRead(const std::error_code& error, size_t count) {
    if (error == asio::error::eof) return Fail(Protocal::Disconnect, "bytesRead < 1");
    if (error) return Fail(Protocal::Exception, "OnRead Error:" + error.message());
    if (!open_) return;
    client_.bytesReceived_ += static_cast<int64_t>(count);
    try {
      ReadWhenRoom(OnReceive({readBuffer_.data(), count}));
    } catch (const std::exception& failure) {
      Fail(Protocal::Exception, fmt::format("OnRead Error:{}", failure.what()));
    }
  }

  /// Whether the sink has room for more.
  bool OnReceive(std::string_view bytes) {
    const std::lock_guard lock(client_.mutex_);
    client_.received_.Append(bytes);
    bool room = true;
    while (const std::optional<Frame> frame = client_.received_.Next()) {
      room &= client_.sink_.Take(static_cast<int32_t>(frame->commandId), base64::Encode(frame->payload));
    }
    return room;
  }

  /// Writes at once rather than by completion, so that a frame sent just before `Close` is already on its way.
  void Write() {
    while (written_ < current_.size() || TakeNextFrame()) {
      std::error_code error;
      written_ += socket_.write_some(asio::buffer(current_) + written_, error);
      if (error == asio::error::would_block) return AwaitRoom();
      if (error) return Fail(Protocal::Exception, "OnWrite Error:" + error.message());
    }
  }

  /// Lets the written frame go and takes the oldest waiting one; false, and writing over, when none waits.
  bool TakeNextFrame() {
    const std::lock_guard lock(outboxMutex_);
    queued_ -= current_.size();
    current_.clear();
    written_ = 0;
    if (outbox_.empty()) return writing_ = false;
    current_ = std::move(outbox_.front());
    outbox_.pop_front();
    return true;
  }

  /// Lets every frame go that can no longer go out, at once rather than with the connection.
  void ReleaseFrames() {
    const std::lock_guard lock(outboxMutex_);
    released_ = true;
    outbox_ = {};
    current_ = {};
    written_ = 0;
    queued_ = 0;
  }

  void AwaitRoom() {
    SetDeadline(TcpTimeout);
    socket_.async_wait(tcp::socket::wait_write, [this](const std::error_code&) {
      ClearDeadline();
      Write();
    });
  }

  void Fail(Protocal code, const std::string& message) {
    Finish();
    ReleaseFrames();
    if (open_.exchange(false)) client_.Report(code, message);
  }

  void Finish() {
    std::error_code ignored;
    socket_.close(ignored);
    context_.stop();
  }

  /// Lets the sink resume reading from its own thread, and outlives the connection there.
  class Waker {
   public:
    explicit Waker(Connection& connection) : connection_(&connection) {}

    void Wake() {
      const std::lock_guard lock(mutex_);
      if (connection_ != nullptr) connection_->Post([connection = connection_] { connection->ResumeReading(); });
    }
    void Forget() {
      const std::lock_guard lock(mutex_);
      connection_ = nullptr;
    }

   private:
    std::mutex mutex_;
    Connection* connection_;
  };

  void ResumeReading() {
    if (open_) Read();
  }

  SocketClient& client_;
  const std::shared_ptr<Waker> waker_ = std::make_shared<Waker>(*this);
  const std::string host_;
  const int port_;
  std::atomic<bool> open_ = true;

  asio::io_context context_{1};
  asio::executor_work_guard<asio::io_context::executor_type> keepRunning_{context_.get_executor()};
  tcp::socket socket_{context_};
  asio::steady_timer deadline_{context_};
  std::array<char, MaxRead> readBuffer_{};

  /// Guards the frames that wait, which the owner's thread adds to.
  std::mutex outboxMutex_;
  std::deque<std::string> outbox_;
  /// A write is under way, and takes the outbox's frames in their turn.
  bool writing_ = false;
  /// The connection has ended and takes no more frames.
  bool released_ = false;
  /// The bytes of the outbox and of `current_`.
  std::atomic<size_t> queued_ = 0;
  /// The frame being written; the connection's thread's own.
  std::string current_;
  /// How much of it has gone out.
  size_t written_ = 0;

  NameLookup lookup_;
  std::jthread thread_;
};

SocketClient::SocketClient(Sink& sink, NameLookup::Resolver resolver) : sink_(sink), resolver_(std::move(resolver)) {}

SocketClient::~SocketClient() = default;

void SocketClient::OnRegister() {
  Close();
  received_ = FrameCutter(InitLength);
  state_ = State::ResolveDnsState;
}

void SocketClient::Dispose() { Close(); }

void SocketClient::SendConnect() { ConnectServer(AppConst::SocketAddress(), AppConst::SocketPort(), kConnectBudget); }

void SocketClient::ConnectServer(const std::string& host, int port, int timeout) {
  if (connection_ && connection_->open() && state_ == State::ResolveDnsState) {
    DebugLog::Error("ConnectServer IsConnectDoing:{0},{1}", host, port);
    return;
  }
  OnRegister();
  try {
    connection_ = std::make_unique<Connection>(*this, host, port, timeout);
  } catch (const std::system_error& error) {
    OnDisconnected(Protocal::ConnectFail, fmt::format("ConnectingThread Thread Error{}", error.what()));
  }
}

void SocketClient::Close(bool forceNotify) {
  connection_.reset();
  received_ = FrameCutter();
  if (!forceNotify && state_ == State::ConnectedState) state_ = State::DisconnectedState;
}

void SocketClient::WriteMessage(uint32_t commandId, std::string_view bufferStr) {
  WriteMessageByte(commandId, base64::Decode(bufferStr));
}

void SocketClient::WriteMessageByte(uint32_t commandId, std::string_view message) {
  std::string frame = Frame{commandId, message}.Encode();
  if (!Connected()) return OnDisconnected(Protocal::Exception, "WriteMessage Fail");
  const int64_t size = std::ssize(frame);
  if (connection_->Send(std::move(frame))) bytesSend_ += size;
}

bool SocketClient::Connected() const { return connection_ && connection_->open() && state_ == State::ConnectedState; }

int64_t SocketClient::RemainingBytes() const {
  const std::lock_guard lock(mutex_);
  return std::ssize(received_.remaining());
}

int64_t SocketClient::QueuedBytes() const { return connection_ ? static_cast<int64_t>(connection_->queued()) : 0; }

std::string SocketClient::ResolvedIPAddress() const {
  const std::lock_guard lock(mutex_);
  return resolvedAddress_;
}

std::string SocketClient::BytesToHex(std::string_view bytes) {
  std::string hex;
  for (const char byte : bytes) hex += fmt::format("{:02X}", static_cast<unsigned char>(byte));
  return hex;
}

void SocketClient::PrintBytes() const {
  std::unique_lock lock(mutex_);
  const std::string hex = BytesToHex(received_.remaining());
  lock.unlock();
  DebugLog::Error(hex);
}

void SocketClient::OnDisconnected(Protocal code, const std::string& message) {
  Close();
  Report(code, message);
}

void SocketClient::Report(Protocal code, const std::string& message) {
  State connected = State::ConnectedState;
  state_.compare_exchange_strong(connected, State::DisconnectedState);
  DebugLog::Warning("Client.ConnectFail----->>false Protocal:{0}, Exception:{1}", NameOf(code), message);
  sink_.Take(static_cast<int32_t>(code), message);
}

}  // namespace game
