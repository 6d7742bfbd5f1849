#pragma once

#include <span>
#include <string>

#include "engine/scene/SceneObject.h"
#include "ui/window/UIEVENT.h"

namespace game {

/// One user action: its `UIEVENT` code, the widget's control id, and the values that the code calls for.
using WindowEvent = std::span<const lua::Value>;

/// The base of every window. The widgets on and under its object report to its `OnEvent`.
class UIWindowBase : public engine::Component {
 public:
  /// Who asks for a touch effect; the map cameras use 200 and 201.
  static constexpr int kButtonTouch = 1;
  static constexpr int kToggleTouch = 2;
  static constexpr int kPanelTouch = 100;

  /// Free for the scripts.
  int id = 0;
  /// The name of its Lua table, or its name in `UIWindowMgr`. When empty, `Init` takes the object's.
  std::string mPanelName;
  /// Whether a derived window does its per-frame work.
  bool enableUpdate = false;
  /// The bundle of its template.
  std::string abName;

  virtual void Init();
  virtual void OnEvent([[maybe_unused]] WindowEvent param) {}
  virtual void Dispose() {}
  virtual void PlayTouchEffect([[maybe_unused]] engine::Vector2 touchpos, [[maybe_unused]] int touchType) {}

  bool Visible() const { return gameObject().activeSelf(); }
  /// Runs the show or hide hook, also when nothing changes.
  void setVisible(bool visible);

  void OnCreate() override { Init(); }

  static void Describe(meta::Class<UIWindowBase, Component>& c);

 protected:
  void _OnShow() { _OnShowImpl(); }
  void _OnHide() { _OnHideImpl(); }
  virtual void _OnShowImpl() {}
  virtual void _OnHideImpl() {}

  engine::Ref<engine::SceneObject> _cachedObj;
  /// For a derived window to set once it is ready.
  bool _IsInited = false;
};

}  // namespace game
