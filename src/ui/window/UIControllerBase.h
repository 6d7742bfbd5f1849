#pragma once

#include <functional>
#include <string>

#include "core/frame/TickTools.h"
#include "core/pools/Pool.h"
#include "engine/meta/Event.h"

namespace game {

class UIControllerBase;

/// What comes with a controller's event; good only during the call.
struct UIEventArgs : IPoolItem {
  UIControllerBase* controller = nullptr;

  void OnPreRecycle() override { controller = nullptr; }
  void Dispose() override {}
};

/// An event whose listeners' failures are logged in the controller's name.
class ControllerEvent : public engine::Event<UIEventArgs&> {
 public:
  ListenerId Add(Callback callback);
};

/// Owns the life of one natively written window. Derive from `UIController`.
class UIControllerBase : public engine::Object, public ITickable {
 public:
  ControllerEvent OnCreateEvent;
  ControllerEvent OnDestroyEvent;
  ControllerEvent OnHideEvent;
  ControllerEvent OnShowEvent;

  /// Whether the window is loaded, and so whether the controller is ticked.
  bool Inited() const { return inited_; }
  void ManualInited() { inited_ = true; }

  std::string GetWindowResource() const { return _WindowResource(); }
  virtual const meta::Type& WindowType() const = 0;
  virtual int GetDefaultControllerLevel() const { return 3; }

  /// Nothing, and no call of `onCreated`, when it is loaded already or its template is missing.
  virtual void LoadUI(std::function<void()> onCreated) = 0;
  virtual void UnloadUI() = 0;
  /// Whether hiding by `setVisible` unloads the window, and showing loads it.
  virtual void SetAutoUnload(bool value) = 0;

  /// Remembered while the window is not loaded.
  virtual bool Visible() const = 0;
  virtual void setVisible(bool value) = 0;
  /// The same without loading or unloading.
  virtual bool VisibleOnly() const = 0;
  virtual void setVisibleOnly(bool value) = 0;

  void Tick(float /*deltaTime*/) override {}
  void Dispose() override;

 protected:
  /// The bundle of the window's template.
  virtual std::string _WindowResource() const = 0;

  virtual void _OnLoadImpl() {}
  virtual void _OnShowImpl() {}
  virtual void _OnHideImpl() {}
  virtual void _OnDisposeImpl() {}

  void _OnLoad();
  void _OnShow();
  void _OnHide();

  bool inited_ = false;

 private:
  void _FireEvent(const ControllerEvent& onEvent);
};

}  // namespace game
