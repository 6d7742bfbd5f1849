/*
 * Lends out copies of one scene object and keeps the waiting ones on a stack. `New` fills the
 * stack through `Grow`, `NextAvailableObject` takes a copy off and switches it on, and
 * `ReturnObjectToPool` switches it off and pushes it again. The name, root and prefab must be set
 * before the first `Grow`, which reads them. Copies that are out are not tracked, so the pool
 * knows only those on the stack.
 */
#include "framework/pools/SceneObjectPool.h"

namespace game {
namespace {

using engine::SceneObject;

/// More copies at once than this are a script's mistake, and would take all memory.
constexpr int kMostCopiesAtOnce = 100'000;

}  // namespace

engine::AssetRef<SceneObjectPool> SceneObjectPool::New(std::string_view poolName, SceneObject& poolObjectPrefab,
                                                       int initCount, int everySize, int maxSize,
                                                       engine::Transform* pool) {
  // Both sizes are checked here because `Grow` sets no limit of its own when it later runs with
  // `everySize`. 100,000 passes and 100,001 throws.
  if (std::max(initCount, everySize) > kMostCopiesAtOnce) {
    throw engine::Error("a pool makes at most {} copies at once", kMostCopiesAtOnce);
  }
  auto made = engine::Make<SceneObjectPool>();
  made->maxSize = maxSize;
  made->initSize = initCount;
  made->everySize = everySize;
  made->poolName = poolName;
  made->poolRoot = pool;
  made->poolObjectPrefab = poolObjectPrefab;
  made->Grow(made->initSize);
  return made;
}

void SceneObjectPool::Grow(int count) {
  // Tested at each growth, so a root that was moved under the prefab after `New` is caught too. A
  // count of zero or less makes nothing and skips the test.
  if (count > 0 && poolRoot && poolRoot->IsChildOf(poolObjectPrefab->transform())) {
    throw engine::Error("the pool \"{}\" lies inside what it copies, so each copy would double it", poolName);
  }
  for (int i = 0; i < count; ++i) AddObjectToPool(SceneObject::Instantiate(*poolObjectPrefab), true);
}

void SceneObjectPool::AddObjectToPool(SceneObject& po, bool setParent) {
  po.SetActive(false);
  availableObjStack.emplace_back(po);
  if (setParent) po.transform().SetParent(poolRoot, false);
}

SceneObject* SceneObjectPool::Pop() {
  // A copy that waited elsewhere may have gone with its parent or its scene.
  SceneObject* copy = nullptr;
  // The step `pop_back` also runs after the round that found a live copy, so that copy leaves the
  // stack as well. With A at the bottom and two vanished copies above it, three rounds run, A is
  // returned and the stack is empty.
  for (; copy == nullptr && !availableObjStack.empty(); availableObjStack.pop_back()) copy = availableObjStack.back();
  return copy;
}

engine::Ref<SceneObject> SceneObjectPool::NextAvailableObject() {
  SceneObject* copy = Pop();
  if (copy == nullptr) {
    // With an `everySize` of 5, five copies are made, one is handed out and four wait. With 0
    // nothing is added and the second `Pop` gives null.
    Grow(everySize);
    copy = Pop();
  }
  if (copy) copy->SetActive(true);
  return copy;
}

void SceneObjectPool::ReturnObjectToPool(std::string_view pool, SceneObject& po, bool setParent) {
  // On a wrong name the object is left as it was, neither switched off nor moved.
  if (pool != poolName) return engine::Log::Error("Trying to add object to incorrect pool {} ", poolName);
  // Taking in what copies are made from would make every later copy inactive, and hand out the original itself.
  if (po.isTemplate() || &po == poolObjectPrefab.get()) {
    return engine::Log::Warning("\"{}\" is a template, not a copy, and is not taken into the pool {}", po.name,
                                poolName);
  }
  AddObjectToPool(po, setParent);
}

// Copies that are out stay alive. The pool remains usable, and the next request grows it by
// `everySize`.
void SceneObjectPool::Release() {
  while (SceneObject* copy = Pop()) copy->Destroy();
}

void PoolInfo::Describe(meta::Class<PoolInfo>& c) {
  c.InNamespace("ClientFramework");
  c.Field<&PoolInfo::poolName>("poolName", Saved);
  c.Field<&PoolInfo::prefab>("prefab", Saved);
  c.Field<&PoolInfo::poolSize>("poolSize", Saved);
  c.Field<&PoolInfo::fixedSize>("fixedSize", Saved);
}

void SceneObjectPool::Describe(meta::Class<SceneObjectPool, Object>& c) {
  c.Publish("ClientFramework");
  c.Static<&SceneObjectPool::New>("New");
  c.Method<&SceneObjectPool::NextAvailableObject>("NextAvailableObject");
  c.Method<&SceneObjectPool::ReturnObjectToPool>("ReturnObjectToPool");
  c.Method<&SceneObjectPool::Release>("Release");
}

}  // namespace game
