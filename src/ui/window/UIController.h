/*
 * Ties a controller class to the window class it shows. `LoadUI` asks `UIWindowMgr` for the window
 * and finishes in the creation callback; `UnloadUI` lets go of it but keeps `_visible`, so the
 * controller can outlive its window. A visibility change runs the controller's hooks first and
 * then reaches the window, if there is one. Two flags remember, across an unload, what the next
 * load has to replay.
 */
#pragma once

#include "core/log/CallbackTools.h"
#include "ui/window/UIControllerMgr.h"
#include "ui/window/UIWindowMgr.h"

namespace game {

/// The controller `ControllerChild` of the window `WindowChild`, whose template is named after that class.
/// The derived class supplies `_WindowResource`.
template <class WindowChild, class ControllerChild>
class UIController : public UIControllerBase {
 public:
  engine::Event<bool> beforeVisibleChanged;

  const meta::Type& WindowType() const override { return meta::TypeOf<WindowChild>(); }

  void LoadUI(std::function<void()> onCreated) override {
    if (Inited()) return;
    UIWindowMgr::Ins()->CreateUIWindow<WindowChild>(_WindowResource(), [&](WindowChild& window) {
      _window = window;
      // Set before the calls below: with auto-unload on, `setVisible(true)` calls `LoadUI` again,
      // and this makes that call return at once.
      inited_ = true;
      _OnLoad();
      CallbackTools::Handle(onCreated, "[UIController.LoadUI()]");
      // After `UnloadUI` both flags are true, so a plain reload repeats the last visibility with
      // its hooks. If `setVisible(true)` came in between, the hooks have run already and just the
      // window is synced.
      if (_needInitVisible) setVisible(Visible());
      if (_needSyncVisible) _SyncWindowVisible();
    });
  }

  void UnloadUI() override {
    if (UIWindowMgr::HasInstance()) UIWindowMgr::Ins()->DestroyUIWindow(_window, true);
    _window = nullptr;
    inited_ = false;
    _needInitVisible = true;
    _needSyncVisible = true;
  }

  void SetAutoUnload(bool value) override { _unloadWhenHide = value; }

  bool Visible() const override { return VisibleOnly(); }
  void setVisible(bool value) override {
    // Comes first, so that a hide runs its hook and deactivates the window while the controller
    // still holds it.
    setVisibleOnly(value);
    if (_unloadWhenHide) value ? LoadUI(nullptr) : UnloadUI();
  }

  bool VisibleOnly() const override { return _visible; }
  void setVisibleOnly(bool value) override {
    beforeVisibleChanged(value);
    _needInitVisible = false;
    _visible = value;
    value ? _OnShow() : _OnHide();
    _SyncWindowVisible();
  }

  void Dispose() override {
    UnloadUI();
    UIControllerBase::Dispose();
  }

 protected:
  std::string _WindowResource() const override {
    throw engine::Error("_WindowResource is not implemented by {}", meta::SimpleName(typeid(ControllerChild)));
  }

  /// Null while unloaded.
  engine::Ref<WindowChild> _window;

 private:
  void _SyncWindowVisible() {
    if (!_window) return;
    _needSyncVisible = false;
    _window->setVisible(Visible());
  }

  bool _visible = false;
  bool _needInitVisible = false;
  bool _needSyncVisible = false;
  bool _unloadWhenHide = false;
};

/// A window that finds, or makes, its controller when it is created. It describes itself over `UIWindowBase`.
template <class WindowChild, class ControllerChild>
class UIWindow : public UIWindowBase {
 public:
  void Init() override {
    _controller = UIControllerMgr::Ins()->GetController<ControllerChild>();
    UIWindowBase::Init();
  }

 protected:
  engine::Ref<ControllerChild> _controller;
};

}  // namespace game
