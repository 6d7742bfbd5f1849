#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "framework/net/Frame.h"
#include "framework/net/NameLookup.h"

namespace game {

/// The framed TCP connection to the game server. Its operations belong to one thread and none of them waits for the
/// network. Every failure closes the connection and gives exactly one event.
class SocketClient {
 public:
  enum class State { WaitingForConnectState, ConnectedState, DisconnectedState, ResolveDnsState, TimeoutState };

  static constexpr size_t MaxRead = 8192;
  static constexpr size_t InitLength = 4096;
  static constexpr size_t MessageHeadLength = Frame::kHeaderSize;
  /// Milliseconds that the peer may refuse every byte of a waiting frame. A silent peer is never timed out.
  static constexpr int TcpTimeout = 60000;
  /// Milliseconds that `SendConnect` allows for the name look-up and the connect together.
  static constexpr int kConnectBudget = 20000;
  /// The most bytes of frames that may wait to go out, the one being written included. A frame beyond them ends the
  /// connection as a peer that takes no data for `TcpTimeout` does.
  static constexpr size_t kMostQueuedBytes = size_t{4} << 20;

  /// Where the client's frames and events go, from any thread.
  class Sink {
   public:
    virtual ~Sink() = default;
    /// Takes a frame as (command id, payload in Base64) or an event as (`Protocal` code, reason). False when the
    /// sink holds as much as it should: the connection then reads no more until it has room again.
    virtual bool Take(int32_t code, std::string text) = 0;
    /// Runs `resume` once, on any thread, as soon as the sink has room again.
    virtual void AwaitRoom(std::function<void()> resume) = 0;
  };

  /// `sink` outlives the client.
  explicit SocketClient(Sink& sink, NameLookup::Resolver resolver = NameLookup::SystemResolver);
  ~SocketClient();

  void OnRegister();
  void OnRemove() { Dispose(); }
  void Dispose();

  /// Connects to the address and port in `AppConst`.
  void SendConnect();
  /// Replaces the connection or attempt there is, unless that is still looking its name up. `timeout` is in ms.
  void ConnectServer(const std::string& host, int port, int timeout);

  /// Ends the connection or attempt without an event. Waiting frames go out as far as the system takes them at once.
  void Close(bool forceNotify = false);
  void Logout() { Close(); }

  /// Frames go out whole and in call order, as long as `kMostQueuedBytes` holds them. A payload that is too long, or
  /// not Base64, throws and changes nothing.
  void WriteMessage(uint32_t commandId, std::string_view bufferStr);
  void WriteMessageByte(uint32_t commandId, std::string_view message);
  void SendMessage(uint32_t commandId, std::string_view bufferStr) { WriteMessage(commandId, bufferStr); }
  void SendMessageByte(uint32_t commandId, std::string_view message) { WriteMessageByte(commandId, message); }

  State state() const { return state_; }
  bool Connected() const;
  int64_t BytesSend() const { return bytesSend_; }
  int64_t BytesReceived() const { return bytesReceived_; }
  /// The received bytes that do not make a whole frame yet.
  int64_t RemainingBytes() const;
  /// The bytes of frames that have not gone out yet. A connection that has ended holds none.
  int64_t QueuedBytes() const;
  /// The first address of the last successful look-up.
  std::string ResolvedIPAddress() const;

  static std::string BytesToHex(std::string_view bytes);
  /// Logs the remaining bytes.
  void PrintBytes() const;

 private:
  class Connection;

  void OnDisconnected(Protocal code, const std::string& message);
  /// Logs a failure and queues its event; any thread.
  void Report(Protocal code, const std::string& message);

  Sink& sink_;
  const NameLookup::Resolver resolver_;
  std::atomic<State> state_ = State::ResolveDnsState;
  std::atomic<int64_t> bytesSend_ = 0;
  std::atomic<int64_t> bytesReceived_ = 0;
  /// Guards the two members that the connection's thread writes and the owner reads.
  mutable std::mutex mutex_;
  FrameCutter received_;
  std::string resolvedAddress_;
  std::unique_ptr<Connection> connection_;
};

}  // namespace game
