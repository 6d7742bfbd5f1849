/*
 * Builds the window from a built-in resource and destroys it at the end. A failed load or
 * instantiation is logged and leaves `window` empty.
 */
#include "launch/screens/UIUpdateController.h"

#include "core/log/DebugLog.h"
#include "engine/assets/BuiltIn.h"
#include "engine/base/Log.h"

namespace game {

void UIUpdateController::Init() {
  Singleton::Init();
  const AssetRef<SceneObject> original = engine::BuiltIn::Load<SceneObject>("Update/UpdateWindow");
  if (!original) return DebugLog::Error("UpdateWindow Resources.Load Is Null");
  Ref<SceneObject> instance;
  engine::Guarded([&] { instance = SceneObject::Instantiate(*original); });
  if (!instance) return DebugLog::Error("UpdateWindow Instantiate Is Null");

  window = instance->AddComponent<Window>();
  instance->KeepAcrossScenes();
  instance->name = PREFAB_NAME;
  instance->SetActive(true);
}

void UIUpdateController::UnInit() {
  // Must run before the reference is cleared, or `Apply` would find no window to dispose of.
  Apply(&Window::Dispose);
  window = nullptr;
  Singleton::UnInit();
}

}  // namespace game
