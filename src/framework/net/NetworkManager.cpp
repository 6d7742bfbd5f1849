#include "framework/net/NetworkManager.h"

#include "core/log/DebugLog.h"
#include "engine/base/Service.h"
#include "framework/lua/LuaFun.h"
#include "framework/net/SocketEventQueue.h"

namespace game {
namespace {

/// How many of the events that arrive during a delivery still join it. Without a bound, a flooding server, or a
/// script that answers each failure with another send, would keep the frame from ever ending.
constexpr size_t kMostLatecomers = 1000;

SocketEventQueue& Events() { return engine::Service<SocketEventQueue>(); }

}  // namespace

NetworkManager::NetworkManager()
    : socket([&events = Events()](int32_t code, std::string text) {
        events.Push({code, std::move(text)});
      }) {}

void NetworkManager::Init() {
  MonoSingleton::Init();
  socket.OnRegister();
}

void NetworkManager::UnInit() {
  MonoSingleton::UnInit();
  socket.Dispose();
}

void NetworkManager::OnInit() { LuaFun::NetWorkStart().Call(); }

void NetworkManager::AddEvent(int32_t _event, std::string _data) { Events().Push({_event, std::move(_data)}); }

void NetworkManager::Update() {
  for (size_t left = Events().size() + kMostLatecomers; left > 0; --left) {
    const std::optional<SocketEvent> event = Events().Pop();
    if (!event) return;
    LuaFun::NetWorkOnSocket().Call(event->code, event->text);
  }
}

void NetworkManager::OnDestroy() {
  UnInit();
  DebugLog::Log("~NetworkManager was destroy");
  MonoSingleton::OnDestroy();
}

void NetworkManager::Describe(meta::Class<NetworkManager, MonoSingleton<NetworkManager>>& c) {
  c.Publish("ClientFramework");
  meta::Enum<Protocal::Connect, Protocal::ConnectFail, Protocal::Exception, Protocal::Disconnect>().Publish(
      "ClientFramework");
  c.Method<&NetworkManager::OnInit>("OnInit");
  c.Method<&NetworkManager::Unload>("Unload");
  c.Static<&AddEvent>("AddEvent");
  c.Method("AddEvent", [](NetworkManager&, int32_t code, std::string text) { AddEvent(code, std::move(text)); });
  c.Method<&NetworkManager::SendConnect>("SendConnect");
  c.Method<&NetworkManager::SendMessage>("SendMessage");
  c.Method<&NetworkManager::Logout>("Logout");
  c.Method<&NetworkManager::GetNetSend>("GetNetSend");
  c.Method<&NetworkManager::GetNetReceived>("GetNetReceived");
}

}  // namespace game
