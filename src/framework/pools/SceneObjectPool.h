#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace game {

/// A pool as scene data may describe one.
struct PoolInfo {
  std::string poolName;
  engine::AssetRef<engine::SceneObject> prefab;
  int poolSize = 0;
  bool fixedSize = false;

  static void Describe(meta::Class<PoolInfo>& c);
};

/// Copies of one scene object, waiting inactive to be taken. The copy given back last is taken first.
class SceneObjectPool : public engine::Object {
 public:
  /// Makes `initCount` copies under `pool` now, and `everySize` more whenever it is found empty.
  /// `maxSize` limits nothing.
  static engine::AssetRef<SceneObjectPool> New(std::string_view poolName, engine::SceneObject& poolObjectPrefab,
                                               int initCount, int everySize, int maxSize, engine::Transform* pool);

  /// An activated copy; null when the pool is empty and does not grow.
  engine::Ref<engine::SceneObject> NextAvailableObject();
  /// `pool` must be this pool's name, and `po` no template: neither an asset nor the object that this pool copies.
  /// Without `setParent` the object waits where it is.
  void ReturnObjectToPool(std::string_view pool, engine::SceneObject& po, bool setParent);
  /// Destroys the waiting copies.
  void Release();

  static void Describe(meta::Class<SceneObjectPool, Object>& c);

 private:
  void Grow(int count);
  void AddObjectToPool(engine::SceneObject& po, bool setParent);
  engine::SceneObject* Pop();

  int maxSize = 0;
  int initSize = 0;
  int everySize = 0;
  std::string poolName;
  engine::Ref<engine::Transform> poolRoot;
  engine::AssetRef<engine::SceneObject> poolObjectPrefab;
  std::vector<engine::Ref<engine::SceneObject>> availableObjStack;
};

}  // namespace game
