#include "framework/net/NetworkManager.h"

#include "core/log/DebugLog.h"
#include "engine/base/Service.h"
#include "engine/platform/Time.h"
#include "framework/lua/LuaFun.h"
#include "framework/net/SocketEventQueue.h"

namespace game {
namespace {

/// The share of a frame, in seconds of real time, that handing events to scripts may take; past it the rest waits
/// for the next frame, and at least one event goes each frame. On the manual clock time stands still within a frame,
/// so there what bounds a delivery is that it takes at most one queue's bound of events beyond those it found.
constexpr double kDeliverySeconds = 0.01;

SocketEventQueue& Events() { return engine::Service<SocketEventQueue>(); }

}  // namespace

NetworkManager::NetworkManager() : socket(Events()) {}

void NetworkManager::Init() {
  MonoSingleton::Init();
  socket.OnRegister();
}

void NetworkManager::UnInit() {
  MonoSingleton::UnInit();
  socket.Dispose();
}

void NetworkManager::OnInit() { LuaFun::NetWorkStart().Call(); }

void NetworkManager::AddEvent(int32_t _event, std::string _data) { Events().Take(_event, std::move(_data)); }

void NetworkManager::Update() {
  const double deadline = engine::Time::realtimeSinceStartup() + kDeliverySeconds;
  for (size_t left = Events().size() + SocketEventQueue::kMostEvents; left > 0; --left) {
    const std::optional<SocketEvent> event = Events().Pop();
    if (!event) return;
    LuaFun::NetWorkOnSocket().Call(event->code, event->text);
    if (engine::Time::realtimeSinceStartup() >= deadline) return;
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
