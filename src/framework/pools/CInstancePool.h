#pragma once

#include <deque>
#include <functional>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/singletons/Singleton.h"
#include "engine/scene/SceneObject.h"
#include "framework/pools/CPooledObjectScript.h"

namespace game {

/// Reuses copies of object templates, first in, first out. Name bundles with a trailing "/", as in "Effects/Hit/":
/// that is how a clear finds them again to release them. Return each copy once.
class CInstancePool : public Singleton<CInstancePool> {
 public:
  using OnDelayRecycleDelegate = std::function<void(engine::SceneObject& recycleObj)>;

  void Init() override;

  /// An active copy without a parent, or null when the template does not load. Without `rot` a new copy keeps its
  /// template's rotation and a reused one has none. `isInit` receives `CPooledObjectScript::m_isInit`.
  engine::Ref<engine::SceneObject> GetInstance(std::string_view assetBundleName, std::string_view assetName,
                                               engine::Vector3 pos = {}, std::optional<engine::Quaternion> rot = {},
                                               bool* isInit = nullptr);

  /// Makes copies until `amount` are waiting.
  void PrepareInstances(std::string_view assetBundleName, std::string_view assetName, int amount);

  /// Takes a copy back and cancels its delayed return. What has no pool, or none any more, is destroyed.
  void Recycle(engine::SceneObject* obj);
  /// Takes it back after that much of the pool's time, just after `callback`.
  void RecycleDelay(engine::SceneObject* obj, int delayMillSeconds, OnDelayRecycleDelegate callback = nullptr);
  /// Takes it back as if it were new.
  void RecyclePrepared(engine::SceneObject* obj) { TakeBack(obj, true); }

  /// At the end of the next `UpdateFrame`, destroys the waiting and the delayed copies and releases the templates.
  void Clear() { m_clearPooledObjects = true; }
  void ClearPooledObjects() { Clear(); }

  /// `delta` is in milliseconds.
  void UpdateFrame(int delta);

 private:
  friend Singleton;
  CInstancePool() = default;

  using Copy = engine::Ref<CPooledObjectScript>;

  struct stDelayRecycle {
    /// Null once cancelled.
    engine::Ref<engine::SceneObject> recycleObj;
    int64_t timeMillSecondsLeft;
    OnDelayRecycleDelegate callback;
  };

  Copy Reuse(const std::string& key, engine::Vector3 pos, engine::Quaternion rot);
  Copy Make(const std::string& key, std::string_view assetBundleName, std::string_view assetName, engine::Vector3 pos,
            std::optional<engine::Quaternion> rot);
  void TakeBack(engine::SceneObject* obj, bool setIsInit);
  void Park(const Copy& copy);
  void UpdateDelayRecycle(int delta);
  void ExecuteClear();

  std::map<std::string, std::deque<Copy>> m_pooledGameObjectMap;
  /// A template that did not load stays here as null, so that it is not tried again before the next clear.
  std::map<std::string, engine::AssetRef<engine::SceneObject>> m_LoadedPrefabsMap;
  std::list<stDelayRecycle> m_delayRecycle;
  engine::Ref<engine::SceneObject> m_poolRoot;
  bool m_clearPooledObjects = false;
};

}  // namespace game
