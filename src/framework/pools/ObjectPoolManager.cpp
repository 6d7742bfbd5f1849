/*
 * Keeps two separate registries, scene object pools by name and plain object pools by type, and
 * gives scripts access to the named ones. A named pool is created under the shared root unless the
 * caller passes another, and calls by name look it up and hand the work to it. `UnInit` empties
 * both registries, and the manager's destruction goes through it as well.
 */
#include "framework/pools/ObjectPoolManager.h"

#include "core/log/DebugLog.h"

namespace game {

using engine::SceneObject;

void ObjectPoolManager::UnInit() {
  MonoSingleton::UnInit();
  if (m_PoolRootObject) m_PoolRootObject->gameObject().Destroy();
  // Reset so that a second `UnInit`, as when `OnDestroy` follows an earlier one, skips the
  // destroyed root, and a later `PoolRootObject` makes a new one.
  m_PoolRootObject = nullptr;
  m_ObjectPools.clear();
  m_GameObjectPools.clear();
}

void ObjectPoolManager::OnDestroy() {
  UnInit();
  DebugLog::Log("~ObjectPoolManager was destroyed");
  MonoSingleton::OnDestroy();
}

engine::Transform& ObjectPoolManager::PoolRootObject() {
  if (!m_PoolRootObject) m_PoolRootObject = gameObject().NewChild("ObjectPool").transform();
  return *m_PoolRootObject;
}

SceneObjectPool& ObjectPoolManager::CreatePool(std::string_view poolName, int initSize, int maxSize,
                                               SceneObject& template_) {
  return CreatePool(poolName, initSize, 1, maxSize, template_);
}

SceneObjectPool& ObjectPoolManager::CreatePool(std::string_view poolName, int initSize, int everySize, int maxSize,
                                               SceneObject& template_) {
  return CreatePoolWithRoot(poolName, initSize, everySize, maxSize, template_, &PoolRootObject());
}

SceneObjectPool& ObjectPoolManager::CreatePoolWithRoot(std::string_view poolName, int initSize, int everySize,
                                                       int maxSize, SceneObject& template_,
                                                       engine::Transform* poolRoot) {
  // The new pool is built before the map changes, so if that throws, the old pool of the name
  // stays registered.
  const auto pool = SceneObjectPool::New(poolName, template_, initSize, everySize, maxSize, poolRoot);
  m_GameObjectPools.insert_or_assign(std::string(poolName), pool);
  return *pool;
}

engine::Ref<SceneObjectPool> ObjectPoolManager::GetPool(std::string_view poolName) const {
  const auto found = m_GameObjectPools.find(poolName);
  return found == m_GameObjectPools.end() ? nullptr : found->second.get();
}

SceneObjectPool* ObjectPoolManager::ExpectPool(std::string_view poolName) const {
  SceneObjectPool* pool = GetPool(poolName);
  if (pool == nullptr) DebugLog::Warning("No pool available with name: {0}", poolName);
  return pool;
}

engine::Ref<SceneObject> ObjectPoolManager::Get(std::string_view poolName) {
  // Uses `GetPool` and not `ExpectPool`, because an unknown name is logged here as an error and
  // not as a warning.
  SceneObjectPool* pool = GetPool(poolName);
  if (pool == nullptr) {
    DebugLog::Error("Invalid pool name specified: {0}", poolName);
    return nullptr;
  }
  const engine::Ref<SceneObject> copy = pool->NextAvailableObject();
  if (!copy) DebugLog::Warning("No object available in pool. Consider setting fixedSize to false.: {0}", poolName);
  return copy;
}

void ObjectPoolManager::Release(std::string_view poolName, SceneObject* go, bool setParent) {
  // Checked before the name, so a null object with an unknown name gives one warning, not two.
  if (go == nullptr) return DebugLog::Warning("The released object is null: {0}", poolName);
  if (SceneObjectPool* pool = ExpectPool(poolName)) pool->ReturnObjectToPool(poolName, *go, setParent);
}

void ObjectPoolManager::ReleasePool(std::string_view poolName) {
  SceneObjectPool* pool = ExpectPool(poolName);
  if (pool == nullptr) return;
  // Released while the map still holds the pool; erasing first could drop the last reference to
  // it.
  pool->Release();
  // The lookups accept a view because of `std::less<>`, but `erase` by key needs a real string
  // before C++23.
  m_GameObjectPools.erase(std::string(poolName));
}

void ObjectPoolManager::Describe(meta::Class<ObjectPoolManager, MonoSingleton<ObjectPoolManager>>& c) {
  using Self = ObjectPoolManager&;
  using Name = std::string_view;
  c.Publish("ClientFramework");
  // `CreatePool`, `GetPool`, `Get` and `Release` are overloaded, so a lambda picks the version
  // meant for scripts. `CreatePoolWithRoot` and `ReleasePool` have one form each and are bound
  // directly.
  c.Method("CreatePool", [](Self self, Name poolName, int initSize, int maxSize, SceneObject& template_) {
    return &self.CreatePool(poolName, initSize, maxSize, template_);
  });
  c.Method("CreatePool",
           [](Self self, Name poolName, int initSize, int everySize, int maxSize, SceneObject& template_) {
             return &self.CreatePool(poolName, initSize, everySize, maxSize, template_);
           });
  c.Method<&ObjectPoolManager::CreatePoolWithRoot>("CreatePoolWithRoot");
  c.Method("GetPool", [](Self self, Name poolName) { return self.GetPool(poolName); });
  c.Method("Get", [](Self self, Name poolName) { return self.Get(poolName); });
  // Takes any value, so that a destroyed object gets the warning too.
  c.Method("Release", [](Self self, Name poolName, const lua::Value& go, std::optional<bool> setParent) {
    // Nil passes this test and ends in the null warning of `Release`, while a value of another
    // kind throws.
    if (!go.isNil() && !go.AsObject<SceneObject>()) throw engine::Error("argument 2: expected Engine.SceneObject");
    // A script that leaves out `setParent` gets true.
    self.Release(poolName, go.AsObject<SceneObject>(), setParent.value_or(true));
  });
  c.Method<&ObjectPoolManager::ReleasePool>("ReleasePool");
}

}  // namespace game
