/*
 * Keeps one queue of waiting copies and one template per key, and serves a request from the queue
 * before it makes a new copy. Copies come back at once through `TakeBack` or from a timed list
 * that `UpdateFrame` counts down, and wait under a common root object. A clear is only flagged
 * when asked for; `UpdateFrame` carries it out after the timed returns, so no callback sees the
 * maps being emptied.
 */
#include "framework/pools/CInstancePool.h"

#include <algorithm>
#include <utility>

#include "core/files/FileTools.h"
#include "core/settings/AppConst.h"
#include "core/text/Text.h"
#include "framework/resources/ResourceManager.h"

namespace game {

using engine::Quaternion;
using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

namespace {

constexpr std::string_view kRootName = "CInstancePool";

std::string KeyOf(std::string_view assetBundleName, std::string_view assetName) {
  // Bundle and asset name are joined without a separator and in lower case: "Effects/Hit/" and
  // "Spark" give "effects/hit/spark".
  return ToLower(std::string(assetBundleName).append(assetName));
}

}  // namespace

void CInstancePool::Init() {
  Singleton::Init();
  m_poolRoot = SceneObject::Find(kRootName);
  if (m_poolRoot) return;
  const Ref<SceneObject> boot = SceneObject::Find(AppConst::BOOT_OBJ);
  m_poolRoot = boot ? boot->NewChild(kRootName) : SceneObject::New(kRootName);
}

Ref<SceneObject> CInstancePool::GetInstance(std::string_view assetBundleName, std::string_view assetName, Vector3 pos,
                                            std::optional<Quaternion> rot, bool* isInit) {
  const std::string key = KeyOf(assetBundleName, assetName);
  Copy copy = Reuse(key, pos, rot.value_or(Quaternion()));
  if (!copy) copy = Make(key, assetBundleName, assetName, pos, rot);
  // Read before `OnGet`, since a hook there could send the copy back and so change the flag.
  if (isInit) *isInit = copy && copy->m_isInit;
  if (!copy) return nullptr;
  const Ref<SceneObject> object = copy->gameObject();
  copy->OnGet();
  return object;
}

CInstancePool::Copy CInstancePool::Reuse(const std::string& key, Vector3 pos, Quaternion rot) {
  // The lookup adds an empty queue for a new key, and `TakeBack` depends on that: it destroys a
  // copy whose key has no queue. After a clear, older copies are therefore pooled again only if
  // their key has been asked for since.
  std::deque<Copy>& waiting = m_pooledGameObjectMap[key];
  while (!waiting.empty() && !waiting.front()) waiting.pop_front();
  if (waiting.empty()) return nullptr;

  const Copy copy = waiting.front();
  waiting.pop_front();
  engine::Transform& transform = copy->transform();
  transform.SetParent(nullptr);
  transform.setPosition(pos);
  transform.setRotation(rot);
  transform.setLocalScale(copy->m_defaultScale);
  return copy;
}

CInstancePool::Copy CInstancePool::Make(const std::string& key, std::string_view assetBundleName,
                                        std::string_view assetName, Vector3 pos, std::optional<Quaternion> rot) {
  // Tests for the key, not for a template, so that a load that gave null is remembered too.
  if (!m_LoadedPrefabsMap.contains(key)) {
    ResourceManager* resources = ResourceManager::Ins();
    m_LoadedPrefabsMap[key] = resources ? resources->LoadPrefab(assetBundleName, assetName) : nullptr;
  }
  const SceneObject* prefab = m_LoadedPrefabsMap[key];
  if (prefab == nullptr) return nullptr;

  SceneObject& object = SceneObject::Instantiate(*prefab, pos, rot.value_or(prefab->transform().localRotation()));
  if (!object.alive()) return nullptr;
  const Copy copy = object.GetOrAddComponent<CPooledObjectScript>();
  // Must come before `OnPoolCreate`, because it collects the components which that call tells.
  copy->Initialize(key);
  copy->OnPoolCreate();
  return copy;
}

void CInstancePool::PrepareInstances(std::string_view assetBundleName, std::string_view assetName, int amount) {
  const std::string key = KeyOf(assetBundleName, assetName);
  // With 3 waiting and an `amount` of 5 this makes 2. A copy that fails still counts as a round,
  // so the loop ends in any case.
  for (auto count = std::ssize(m_pooledGameObjectMap[key]); count < amount; ++count) {
    const Copy copy = Make(key, assetBundleName, assetName, {}, std::nullopt);
    if (!m_LoadedPrefabsMap[key]) return;
    if (!copy) continue;
    m_pooledGameObjectMap[key].push_back(copy);
    // Turns the copy inactive without telling the `OnRecycle` hooks, and `m_isInit` stays true
    // from `Initialize`.
    copy->OnPrepare();
    Park(copy);
  }
}

void CInstancePool::Recycle(SceneObject* obj) {
  if (obj == nullptr) return;
  const auto pending = std::ranges::find_if(m_delayRecycle, [&](const auto& entry) { return entry.recycleObj == obj; });
  // The entry is emptied, not erased, because this may run inside a callback of
  // `UpdateDelayRecycle`, whose iterator still points at it. The next pass that reaches it drops
  // it without a callback.
  if (pending != m_delayRecycle.end()) pending->recycleObj = nullptr;
  TakeBack(obj, false);
}

void CInstancePool::RecycleDelay(SceneObject* obj, int delayMillSeconds, OnDelayRecycleDelegate callback) {
  m_delayRecycle.push_back({obj, delayMillSeconds, std::move(callback)});
}

void CInstancePool::TakeBack(SceneObject* obj, bool setIsInit) {
  if (obj == nullptr || !obj->alive()) return;
  const Copy copy = obj->GetComponent<CPooledObjectScript>();
  const auto pool = copy ? m_pooledGameObjectMap.find(copy->m_prefabKey) : m_pooledGameObjectMap.end();
  if (pool == m_pooledGameObjectMap.end()) return obj->Destroy();

  // It joins the queue last, so that a hook that asks for a copy cannot get this one half way back.
  copy->m_isInit = setIsInit;
  copy->OnRecycle();
  Park(copy);
  pool->second.push_back(copy);
}

void CInstancePool::Park(const Copy& copy) {
  // Without a root the copy stays under the parent it has.
  if (copy && m_poolRoot) copy->transform().SetParent(&m_poolRoot->transform());
}

/// A clear asked for by this tick's callbacks waits for the next tick; one asked for again while it waits runs once.
void CInstancePool::UpdateFrame(int delta) {
  const bool clearing = m_clearPooledObjects;
  UpdateDelayRecycle(delta);
  if (!clearing) return;
  m_clearPooledObjects = false;
  ExecuteClear();
}

/// Callbacks only ever append to the list, and what they append waits for the next frame.
void CInstancePool::UpdateDelayRecycle(int delta) {
  auto entry = m_delayRecycle.begin();
  // The count is fixed up front, so appended entries are left alone, and list iterators stay valid
  // while the list grows. An entry of 50 ms under ticks of 20 goes to 30, 10 and -10, and so
  // returns on the third tick.
  for (size_t left = m_delayRecycle.size(); left > 0; --left) {
    entry->timeMillSecondsLeft -= delta;
    if (entry->recycleObj && entry->timeMillSecondsLeft > 0) {
      ++entry;
      continue;
    }
    if (entry->recycleObj && entry->callback) engine::Guarded([&] { entry->callback(*entry->recycleObj); });
    // If the callback has already recycled the copy, the entry is null by now and `TakeBack` does
    // nothing.
    TakeBack(std::exchange(entry->recycleObj, nullptr), false);
    entry = m_delayRecycle.erase(entry);
  }
}

void CInstancePool::ExecuteClear() {
  // Delayed copies go back to their queues first, without their callbacks, so that the next loop
  // destroys them with the rest. Each container is swapped for an empty one before it is walked,
  // so hooks that use the pool meanwhile cannot disturb the loop.
  for (const stDelayRecycle& entry : std::exchange(m_delayRecycle, {})) TakeBack(entry.recycleObj, false);
  for (const auto& [key, waiting] : std::exchange(m_pooledGameObjectMap, {})) {
    for (const Copy& copy : waiting) {
      if (copy) copy->gameObject().Destroy();
    }
  }
  for (const auto& [key, prefab] : std::exchange(m_LoadedPrefabsMap, {})) {
    // The key is the only record of the bundle here, so its path part has to name it.
    if (ResourceManager::HasInstance()) ResourceManager::Ins()->UnloadAssetBundle(FileTools::EraseFileName(key));
  }
}

}  // namespace game
