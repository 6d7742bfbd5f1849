#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "core/singletons/MonoSingleton.h"
#include "framework/pools/ObjectPool.h"
#include "framework/pools/SceneObjectPool.h"

namespace game {

/// Named pools of scene objects for the scripts, and one pool of plain objects for each type.
class ObjectPoolManager : public MonoSingleton<ObjectPoolManager> {
 public:
  /// Destroys the root with the copies under it, and forgets every pool.
  void UnInit() override;

  /// The object "ObjectPool" under the manager, made on first use.
  engine::Transform& PoolRootObject();

  /// Each replaces a pool of that name, whose copies stay as they are. Without `everySize` a pool grows by one.
  SceneObjectPool& CreatePool(std::string_view poolName, int initSize, int maxSize, engine::SceneObject& template_);
  SceneObjectPool& CreatePool(std::string_view poolName, int initSize, int everySize, int maxSize,
                              engine::SceneObject& template_);
  SceneObjectPool& CreatePoolWithRoot(std::string_view poolName, int initSize, int everySize, int maxSize,
                                      engine::SceneObject& template_, engine::Transform* poolRoot);

  engine::Ref<SceneObjectPool> GetPool(std::string_view poolName) const;

  /// These log an unknown name, an empty pool or a missing object, and change nothing then.
  engine::Ref<engine::SceneObject> Get(std::string_view poolName);
  void Release(std::string_view poolName, engine::SceneObject* go, bool setParent);
  void ReleasePool(std::string_view poolName);

  template <class T>
  std::shared_ptr<ObjectPool<T>> CreatePool(std::function<void(T&)> actionOnGet,
                                            std::function<void(T&)> actionOnRelease) {
    m_ObjectPools[typeid(T)] = std::make_shared<ObjectPool<T>>(std::move(actionOnGet), std::move(actionOnRelease));
    return GetPool<T>();
  }
  template <class T>
  std::shared_ptr<ObjectPool<T>> GetPool() const {
    const auto found = m_ObjectPools.find(typeid(T));
    return found == m_ObjectPools.end() ? nullptr : std::static_pointer_cast<ObjectPool<T>>(found->second);
  }
  /// Null when the type has no pool.
  template <class T>
  std::shared_ptr<T> Get() {
    const auto pool = GetPool<T>();
    return pool ? pool->Get() : nullptr;
  }
  template <class T>
  void Release(std::shared_ptr<T> obj) {
    if (const auto pool = GetPool<T>()) pool->Release(std::move(obj));
  }

  void OnDestroy() override;

  static void Describe(meta::Class<ObjectPoolManager, MonoSingleton<ObjectPoolManager>>& c);

 private:
  /// Warns when there is none.
  SceneObjectPool* ExpectPool(std::string_view poolName) const;

  engine::Ref<engine::Transform> m_PoolRootObject;
  std::map<std::type_index, std::shared_ptr<void>> m_ObjectPools;
  std::map<std::string, engine::AssetRef<SceneObjectPool>, std::less<>> m_GameObjectPools;
};

}  // namespace game
