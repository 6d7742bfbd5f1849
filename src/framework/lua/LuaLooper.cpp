/*
 * Passes the engine's fixed, normal and late updates on to the attached Lua state, and does
 * nothing while none is attached. `Start` and `SetLuaState` may come in either order: the second
 * of them checks the beat tables.
 */
#include "framework/lua/LuaLooper.h"

#include "engine/base/Log.h"
#include "engine/lua/State.h"
#include "engine/platform/Time.h"

namespace game {

using engine::Time;

void LuaLooper::SetLuaState(lua::State& state) {
  luaState = &state;
  if (_IsInited) InitEvents();
}

// Drops only the pointer, as the state belongs to its owner. `_IsInited` stays as it is, so after
// `Start` a new state is checked at once.
void LuaLooper::Destroy() { luaState = nullptr; }

void LuaLooper::Start() {
  InitEvents();
  _IsInited = true;
}

void LuaLooper::FixedUpdate() {
  if (luaState) luaState->FixedUpdate(Time::fixedDeltaTime());
}

void LuaLooper::Update() {
  if (luaState) luaState->Update(Time::deltaTime(), Time::unscaledDeltaTime());
}

void LuaLooper::LateUpdate() {
  if (luaState) luaState->LateUpdate();
}

void LuaLooper::OnDestroy() {
  Destroy();
  engine::Log::Info("~LuaLooper was destroyed");
}

/// The state reaches its beats by itself; this only tells a script's author that one of them has been removed.
void LuaLooper::InitEvents() {
  for (const char* beat : {"UpdateBeat", "LateUpdateBeat", "FixedUpdateBeat"}) {
    if (luaState == nullptr || luaState->FindTable(beat)) continue;
    engine::Log::Error("InitEvents Exception:Lua table {} not exists", beat);
    return;
  }
}

void LuaLooper::Describe(meta::Class<LuaLooper, engine::Component>& c) { c.InNamespace("ClientFramework"); }

}  // namespace game
