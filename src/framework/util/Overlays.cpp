/*
 * Two components that show diagnostics in a text. One counts its updates and turns them into a
 * rate whenever its interval has passed; the other rewrites its text with memory and network
 * figures on every update. Neither writes anything while its text is unset.
 */
#include "framework/util/Overlays.h"

#include <lua.hpp>
#include <malloc.h>

#include "engine/platform/Time.h"
#include "engine/ui/Text.h"
#include "framework/lua/LuaManager.h"
#include "framework/net/NetworkManager.h"

namespace game {
namespace {

constexpr float kPoorRate = 15;
constexpr float kFairRate = 24;
constexpr double kKiB = 1024;
constexpr std::size_t kMiB = 1024 * 1024;

// Lua reports its memory in KiB, hence the factor. The answer is 0 when there is no manager or no
// state.
std::size_t ScriptBytes() {
  std::size_t bytes = 0;
  lua::State* scripts = LuaManager::HasInstance() ? LuaManager::Ins()->state() : nullptr;
  if (scripts) scripts->Protect([&](lua_State* L) { bytes = std::size_t{1024} * lua_gc(L, LUA_GCCOUNT, 0); });
  return bytes;
}

}  // namespace

// Without this the first interval would be measured from zero rather than from the component's
// start.
void ShowFPS::Start() {
  i_Frames = 0;
  f_LastInterval = engine::Time::realtimeSinceStartup();
}

void ShowFPS::Update() {
  ++i_Frames;
  const double now = engine::Time::realtimeSinceStartup();
  // A negative interval counts as 0. Even then time must have moved on, so the division below
  // never has a zero divisor.
  if (now <= f_LastInterval + std::max(0.0F, f_UpdateInterval)) return;
  // Each exchange hands over the old value and starts the next interval: 30 frames in 0.6 seconds
  // give 50.
  f_Fps = static_cast<float>(std::exchange(i_Frames, 0) / (now - std::exchange(f_LastInterval, now)));
  if (!m_uiText) return;
  // The two ranges overlap to make yellow: 12 is red, 20 is both and so yellow, 30 is green.
  m_uiText->setColor({f_Fps <= kFairRate ? 1.0F : 0.0F, f_Fps > kPoorRate ? 1.0F : 0.0F, 0, 1});
  m_uiText->setText(fmt::format("FPS:{:.2f}", f_Fps));
}

void ShowMemorySize::Update() {
  if (!m_uiText) return;
  const NetworkManager* network = NetworkManager::HasInstance() ? &*NetworkManager::Ins() : nullptr;
  const struct mallinfo2 heap = mallinfo2();
  // The sizes are divided as integers and the ".00" is fixed text, so 3.9 MiB reads "3.00M".
  // Blocks that malloc maps separately are missing from `arena`, so `hblkhd` is added.
  m_uiText->setText(
      fmt::format("MonoUsed:{}.00M\nAllMemory:{}.00M\nusedHeapSize:{}.00M\nNetSend:{:.2f}KB\nNetRecv:{:.2f}KB\n",
                  ScriptBytes() / kMiB, (heap.arena + heap.hblkhd) / kMiB, (heap.uordblks + heap.hblkhd) / kMiB,
                  network ? static_cast<double>(network->GetNetSend()) / kKiB : 0,
                  network ? static_cast<double>(network->GetNetReceived()) / kKiB : 0));
}

void ShowFPS::Describe(meta::Class<ShowFPS, Component>& c) {
  c.InNamespace("Game.Helper");
  c.Field<&ShowFPS::m_uiText>("m_uiText", Saved);
  c.Field<&ShowFPS::f_UpdateInterval>("f_UpdateInterval", Saved);
}

void ShowMemorySize::Describe(meta::Class<ShowMemorySize, Component>& c) {
  c.InNamespace("Game.Helper");
  c.Field<&ShowMemorySize::m_uiText>("m_uiText", Saved);
  c.Field<&ShowMemorySize::MaxMonoUsedM>("MaxMonoUsedM", Saved);
  c.Field<&ShowMemorySize::MaxAllMemory>("MaxAllMemory", Saved);
}

}  // namespace game
