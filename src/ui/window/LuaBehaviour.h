#pragma once

#include <string>
#include <vector>

#include "engine/ui/events/Handlers.h"
#include "ui/window/UIWindowBase.h"

namespace game {

/// A scene object that a panel's table gets under a name.
struct LuaInjectionObj {
  std::string name;
  engine::AssetRef<engine::SceneObject> value;

  static void Describe(meta::Class<LuaInjectionObj>& c);
};

/// A text that a panel's table gets under a name.
struct LuaInjectionString {
  std::string name;
  std::string value;

  static void Describe(meta::Class<LuaInjectionString>& c);
};

/// A window whose logic is the global Lua table `mPanelName`. The table's "OnAwake", "OnStart", "OnEnable", "OnUpdate",
/// "OnDisable" and "OnDestroy" get the panel's object; its "OnEvent" gets each window event with that object appended.
class LuaBehaviour : public UIWindowBase, public engine::PointerDownHandler {
 public:
  std::vector<LuaInjectionObj> m_injectionObjs;
  std::vector<LuaInjectionString> m_injectionStrings;
  /// Whether a press on the panel plays the touch effect.
  bool ShowTouchEffect = true;

  /// Binds the table; nothing once that has worked.
  void Init() override;
  void OnEvent(WindowEvent param) override;
  /// Lets go of the table for good.
  void Dispose() override;
  void PlayTouchEffect(engine::Vector2 touchpos, int touchType) override;
  void OnPointerDown(engine::PointerEventData& event) override;

  void OnCreate() override;
  void Start() override { _onStart.Call(_cachedObj); }
  void OnEnable() override { _onEnable.Call(_cachedObj); }
  void Update() override;
  void OnDisable() override { _onDisable.Call(_cachedObj); }
  /// Also releases the bundle `abName`.
  void OnDestroy() override;

  static void Describe(meta::Class<LuaBehaviour, UIWindowBase>& c);

 private:
  /// Takes each function from the table, or forgets them all when that is empty.
  void TakeFunctions();

  lua::Table _mMainTable;
  lua::Function _onAwake;
  lua::Function _onStart;
  lua::Function _onEnable;
  lua::Function _onDisable;
  lua::Function _onDestroy;
  lua::Function _onUpdate;
  lua::Function _onEvent;
};

/// A part of a panel that came from a bundle of its own, which it releases when it is destroyed.
class LuaSubBehaviour : public engine::Component {
 public:
  std::string abName;

  void OnDestroy() override;

  static void Describe(meta::Class<LuaSubBehaviour, Component>& c);
};

}  // namespace game
