#pragma once

#include "engine/scene/Component.h"

namespace lua {
class State;
}

namespace game {

/// Runs the beats of a Lua state from the engine's frame.
class LuaLooper : public engine::Component {
 public:
  /// `state` must stay until `Destroy`.
  void SetLuaState(lua::State& state);
  /// Detaches from the state. Unlike the operation that it hides, it leaves the component on its object.
  void Destroy();

  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

  static void Describe(meta::Class<LuaLooper, engine::Component>& c);

 private:
  void InitEvents();

  bool _IsInited = false;
  lua::State* luaState = nullptr;
};

}  // namespace game
