#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>

#include "core/singletons/Singleton.h"
#include "ui/window/PanelKinds.h"
#include "ui/window/UIWindowBase.h"

namespace engine {
class Camera;
class CanvasScaler;
class RectTransform;
}  // namespace engine

namespace game {

/// The record of a window that `UIWindowMgr` made.
struct UIWindowObject {
  /// The bundle of its template.
  std::string mModuleName;
  std::string mPanelName;
  engine::Ref<engine::SceneObject> mPanelInst;
  engine::Ref<UIWindowBase> mPanel;
};

/// The frame for screens that are written natively: the "GameUI" root, and a registry of windows by name.
/// A game whose screens are Lua panels never makes it.
class UIWindowMgr : public Singleton<UIWindowMgr> {
 public:
  /// Whether the screen is narrower than the design size, so that the canvases match its width.
  bool mIsPad = false;

  void Init() override;
  /// Takes the "GameUI" of the scene, or makes it from the template, and finds its cameras, canvases and layers.
  void InitGameUI();
  void InitCanvasScaler();

  /// The node of a layer; null when the root lacks it.
  engine::Ref<engine::Transform> layerRoot(PanelType layer) const { return _mLayerRoots.at(static_cast<int>(layer)); }

  /// Instantiates the template `panelName` of a bundle, adds a `T` to it and registers that. `onCreated` is not called
  /// when the template is missing or the name is taken.
  template <class T>
  void CreateUIWindow(std::string_view moduleName, std::string_view panelName,
                      const std::function<void(T&)>& onCreated) {
    UIWindowBase* window = Create(moduleName, panelName, meta::TypeOf<T>());
    if (window && onCreated) onCreated(static_cast<T&>(*window));
  }
  template <class T>
  void CreateUIWindow(std::string_view moduleName, const std::function<void(T&)>& onCreated) {
    CreateUIWindow<T>(moduleName, _GetInstanceName<T>(), onCreated);
  }

  engine::Ref<UIWindowBase> GetUIWindow(std::string_view uiName) const;
  template <class T>
  engine::Ref<T> GetUIWindow() const {
    return dynamic_cast<T*>(GetUIWindow(_GetInstanceName<T>()).get());
  }

  /// Unregisters a window and clears `window`; its object stays in the scene.
  template <class T>
  void DestroyUIWindow(engine::Ref<T>& window, bool /*cache*/) {
    Unregister(std::exchange(window, nullptr));
  }

 private:
  friend Singleton;
  UIWindowMgr() = default;

  template <class T>
  static const std::string& _GetInstanceName() {
    return meta::TypeOf<T>().name;
  }
  static std::optional<UIWindowObject> _LoadUI(std::string_view moduleName, std::string_view panelName,
                                               const meta::Type& type);
  UIWindowBase* Create(std::string_view moduleName, std::string_view panelName, const meta::Type& type);
  void Unregister(const UIWindowBase* window);

  std::map<std::string, UIWindowObject, std::less<>> _uiWindowInstances;
  engine::AssetRef<engine::SceneObject> _mPrefabObj;
  engine::Ref<engine::SceneObject> _mGameObject;
  /// Set only when the root was made here.
  engine::Ref<engine::RectTransform> _mRrectTransform;
  engine::Ref<engine::Camera> _mCamera;
  engine::Ref<engine::Camera> _mHudCamera;
  engine::Ref<engine::RectTransform> _mCanvas;
  engine::Ref<engine::CanvasScaler> _mCanvasScaler;
  engine::Ref<engine::RectTransform> _mHudCanvas;
  engine::Ref<engine::CanvasScaler> _mHudCanvasScaler;
  std::array<engine::Ref<engine::Transform>, static_cast<int>(PanelType::Rolling) + 1> _mLayerRoots;
};

}  // namespace game
