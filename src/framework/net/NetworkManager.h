#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/singletons/MonoSingleton.h"
#include "framework/net/SocketClient.h"

namespace game {

/// The scripts' side of the game-server connection; see docs/protocols.md. Once a frame it hands what the socket has
/// queued to "NetWork.OnSocket", within a share of the frame. The queue outlasts a restart, and the manager too.
class NetworkManager : public MonoSingleton<NetworkManager> {
 public:
  NetworkManager();

  void Init() override;
  void UnInit() override;

  /// Calls "NetWork.Start".
  void OnInit();
  void Unload() {}

  /// Queues an event as if it came from the socket.
  static void AddEvent(int32_t _event, std::string _data);

  void SendConnect() { socket.SendConnect(); }
  /// `bufferStr` is the payload in Base64.
  void SendMessage(uint32_t commandId, std::string_view bufferStr) { socket.WriteMessage(commandId, bufferStr); }
  void Logout() { socket.Close(); }

  /// In bytes, headers included.
  int64_t GetNetSend() const { return socket.BytesSend(); }
  int64_t GetNetReceived() const { return socket.BytesReceived(); }

  void Update() override;
  void OnDestroy() override;

  static void Describe(meta::Class<NetworkManager, MonoSingleton<NetworkManager>>& c);

 private:
  SocketClient socket;
};

}  // namespace game
