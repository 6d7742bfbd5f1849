#include "framework/net/NetworkManager.h"

#include <chrono>

#include "core/log/DebugLog.h"
#include "engine/base/Service.h"
#include "framework/lua/LuaFun.h"
#include "framework/net/SocketEventQueue.h"

namespace game {
namespace {

using Clock = std::chrono::steady_clock;

/// The share of a frame that handing events to scripts may take; past it the rest waits for the next frame, and at
/// least one event goes each frame. It is real time whatever the engine's clock, whose time stands still within a
/// frame when it is manual. However quickly the events go, a delivery also hands on at most one queue's bound of them
/// beyond those it found.
constexpr Clock::duration kDeliveryTime = std::chrono::milliseconds(10);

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
  const Clock::time_point deadline = Clock::now() + kDeliveryTime;
  for (size_t left = Events().size() + SocketEventQueue::kMostEvents; left > 0; --left) {
    const std::optional<SocketEvent> event = Events().Pop();
    if (!event) return;
    LuaFun::NetWorkOnSocket().Call(event->code, event->text);
    if (Clock::now() >= deadline) return;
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
