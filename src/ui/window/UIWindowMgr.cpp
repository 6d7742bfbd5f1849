/*
 * Builds the root object for native windows and keeps a registry of those windows by name. `Init`
 * loads the root's template, takes or makes the root, then sets the canvas scalers found in it, so
 * its steps depend on their order. A window passes from `_LoadUI`, which instantiates it, to
 * `Create`, which registers it; an empty result from either means that the caller gets no window.
 */
#include "ui/window/UIWindowMgr.h"

#include "core/log/DebugLog.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "framework/resources/ResourceManager.h"
#include "framework/util/Util.h"
#include "ui/adapt/DesignRatio.h"

namespace game {
namespace {

using engine::SceneObject;

constexpr const char* kRootName = "GameUI";

/// In the order of `PanelType`, from `Hud` on.
constexpr const char* kLayerPaths[] = {"HudCanvas/Hud",     "Canvas/Home",       "Canvas/PopUp", "Canvas/Fixed",
                                       "Canvas/Alert",      "Canvas/Tips",       "Canvas/Guide", "Canvas/Util/Notify",
                                       "Canvas/Util/Movie", "Canvas/Util/Debug", "Canvas/Load",  "Canvas/Error",
                                       "Canvas/Rolling"};

}  // namespace

void UIWindowMgr::Init() {
  Singleton::Init();
  _mPrefabObj = ResourceManager::Ins()->LoadPrefab("Prefabs/", kRootName);
  InitGameUI();
  InitCanvasScaler();
}

void UIWindowMgr::InitGameUI() {
  _mGameObject = SceneObject::Find(kRootName);
  if (!_mGameObject) {
    if (!_mPrefabObj) return;  // The resources have said so.
    _mGameObject = SceneObject::Instantiate(*_mPrefabObj);
    // `InitGameUI` looks the root up by this name, so a later call can take this object instead of
    // making another.
    _mGameObject->name = kRootName;
    _mRrectTransform = _mGameObject->GetOrAddComponent<engine::RectTransform>();
    _mRrectTransform->setLocalScale(engine::Vector3::one());
    _mRrectTransform->setLocalPosition({});
    _mRrectTransform->setAnchorMin({0, 0});
    _mRrectTransform->setAnchorMax({1, 1});
    _mRrectTransform->setSizeDelta({});
  }
  _mGameObject->KeepAcrossScenes();

  _mCamera = Util::Get<engine::Camera>(_mGameObject, "GuiCamera");
  _mHudCamera = Util::Get<engine::Camera>(_mGameObject, "HudCamera");
  _mCanvas = Util::Get<engine::RectTransform>(_mGameObject, "Canvas");
  _mCanvasScaler = Util::Get<engine::CanvasScaler>(_mGameObject, "Canvas");
  _mHudCanvas = Util::Get<engine::RectTransform>(_mGameObject, "HudCanvas");
  _mHudCanvasScaler = Util::Get<engine::CanvasScaler>(_mGameObject, "HudCanvas");
  auto layer = _mLayerRoots.begin() + static_cast<int>(PanelType::Hud);
  // The list must not run past `Rolling`, the last slot of `_mLayerRoots`, as nothing checks the
  // iterator. The third path, Canvas/PopUp, lands at index `Hud` + 2; slots before `Hud` stay
  // null.
  for (const char* path : kLayerPaths) *layer++ = _mGameObject->transform().Find(path);
}

void UIWindowMgr::InitCanvasScaler() {
  // A ratio equal to `kDesignRatio` does not count as a pad, so the canvases then match the height
  // (1), not the width (0).
  mIsPad = ScreenRatio() < kDesignRatio;
  for (engine::CanvasScaler* scaler : {_mCanvasScaler, _mHudCanvasScaler}) {
    if (scaler) scaler->matchWidthOrHeight = mIsPad ? 0 : 1;
  }
}

std::optional<UIWindowObject> UIWindowMgr::_LoadUI(std::string_view moduleName, std::string_view panelName,
                                                   const meta::Type& type) {
  const engine::AssetRef<SceneObject> original = ResourceManager::Ins()->LoadPrefab(moduleName, panelName);
  if (!original) return std::nullopt;
  SceneObject& instance = SceneObject::Instantiate(*original);
  if (!instance.alive()) return std::nullopt;
  // The cast is not checked: `type` must be a class derived from `UIWindowBase`.
  auto& window = static_cast<UIWindowBase&>(instance.AddComponent(type));
  window.mPanelName = panelName;
  return UIWindowObject{std::string(moduleName), std::string(panelName), instance, window};
}

UIWindowBase* UIWindowMgr::Create(std::string_view moduleName, std::string_view panelName, const meta::Type& type) {
  const std::optional<UIWindowObject> record = _LoadUI(moduleName, panelName, type);
  if (!record) return nullptr;
  // `emplace` does not replace: the first window keeps the name, and the second caller gets the
  // error and null.
  if (_uiWindowInstances.emplace(panelName, *record).second) return record->mPanel;
  DebugLog::Error("Add window to manager faild! resourceFileName={0},instanceName={1}", moduleName, panelName);
  return nullptr;
}

engine::Ref<UIWindowBase> UIWindowMgr::GetUIWindow(std::string_view uiName) const {
  const auto found = _uiWindowInstances.find(uiName);
  return found == _uiWindowInstances.end() ? nullptr : found->second.mPanel;
}

// Goes by the window's identity, not its name. With null, as when an unloaded controller unloads
// again, it just sweeps out entries whose window is gone.
void UIWindowMgr::Unregister(const UIWindowBase* window) {
  // A window that was destroyed reads as null, and gives up its name here too.
  std::erase_if(_uiWindowInstances, [window](const auto& entry) { return entry.second.mPanel == window; });
}

}  // namespace game
