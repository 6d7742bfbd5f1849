/*
 * Resolves bundle names, opens bundles after their dependencies, takes assets out and closes what
 * is no longer used. The loads and unloads share the records in `m_LoadedAssetBundles`: loads add
 * or retain them, `UnloadAssetBundle` only lowers counts, and the sweep in `_Tick` later closes
 * the idle ones. `Initialize` has to finish first, since bare names and dependencies are both
 * looked up in the manifest. `m_Dependencies` remembers each list that was used, so that an unload
 * reaches the same bundles and the sweep spares those a pending request needs.
 */
#include "framework/resources/ResourceManager.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "core/frame/ServerTimeMgr.h"
#include "core/log/DebugLog.h"
#include "core/settings/AppConst.h"
#include "core/text/Text.h"
#include "engine/audio/AudioClip.h"
#include "engine/platform/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "framework/game/FrameGuard.h"
#include "framework/resources/BundlePath.h"
#include "framework/util/Util.h"

namespace game {

using engine::AssetBundle;
using engine::AssetRef;

namespace {

constexpr float kSweepPeriodSeconds = 60;
// Idleness is only looked at in a sweep, so an unused bundle closes roughly four to five minutes
// after its last use.
constexpr double kIdleSeconds = 240;

}  // namespace

void ResourceManager::UnInit() {
  MonoSingleton::UnInit();
  m_elapsedTime = 0;
  // The routines stop before the tables are emptied, so none of them can go on to add a record or
  // serve a request afterwards.
  StopAllRoutines();
  m_LoadRequests.clear();
  // The exchange empties the member before the first `Dispose`, so a lookup made meanwhile finds
  // no record that is about to close.
  for (const auto& [name, record] : std::exchange(m_LoadedAssetBundles, {})) record->Dispose(true);
  m_Dependencies.clear();
  m_AssetBundleNameList.reset();
  m_AssetBundleManifest = nullptr;
  _IsManifestInited = false;
  Util::ClearMemory();
}

void ResourceManager::Initialize(std::string_view manifestName, std::function<void()> callback) {
  // `SetNeedReloadManifest` clears only this flag. The old manifest and name list stay in use
  // until the new ones arrive.
  if (_IsManifestInited) {
    if (callback) callback();
    return;
  }
  LoadAnyAsyn<engine::BundleManifest>(manifestName, {"AssetBundleManifest"}, [this, callback](const Assets& assets) {
    // One name was asked for, so there is exactly one entry, which is null when the asset did not
    // load.
    m_AssetBundleManifest = static_cast<engine::BundleManifest*>(assets.front().get());
    if (m_AssetBundleManifest) m_AssetBundleNameList = m_AssetBundleManifest->bundleNames();
    // Set even when the manifest is null, so later calls return at once until
    // `SetNeedReloadManifest` or `UnInit` clears it. If the bundle itself does not open, this
    // callback never runs and the flag stays false.
    _IsManifestInited = true;
    if (!m_AssetBundleManifest) DebugLog::Error("The manifest bundle holds no usable manifest");
    if (callback) callback();
  });
}

std::optional<std::string> ResourceManager::GetRealAssetPath(std::string_view abName) const {
  // This one name is passed on as it stands, with neither lower case nor extension applied.
  if (abName == AppConst::AssetDir) return std::string(abName);
  while (abName.ends_with('/')) abName.remove_suffix(1);
  // Trailing slashes are gone by now, otherwise the extension would land behind one. "UI/Main/"
  // becomes "ui/main" plus `ExtName`.
  std::string name = ToLower(abName);
  if (!name.ends_with(AppConst::ExtName)) name += AppConst::ExtName;
  // A name with a folder is not compared with the manifest, so a misspelt one is noticed only when
  // its file fails to open.
  if (name.find('/') != std::string::npos) return name;
  if (!m_AssetBundleNameList) return std::nullopt;

  // The leading slash makes the whole last part match: a search for "main" finds "ui/main" but not
  // "ui/domain". If two folders hold the same name, the first in the list wins.
  const std::string lastPart = '/' + name;
  for (const std::string& listed : *m_AssetBundleNameList) {
    if (listed == name || listed.ends_with(lastPart)) return listed;
  }
  DebugLog::Error("GetRealAssetPath Error:>>" + name);
  return std::nullopt;
}

std::string ResourceManager::RequireRealAssetPath(std::string_view abName) const {
  std::optional<std::string> fullName = GetRealAssetPath(abName);
  // Loads throw here, whereas the unloading methods call `GetRealAssetPath` themselves and simply
  // return when nothing is found.
  if (!fullName) throw engine::Error("There is no bundle named \"{}\"", abName);
  return std::move(*fullName);
}

AssetBundleInfo* ResourceManager::FindRecord(const std::string& fullName) const {
  const auto found = m_LoadedAssetBundles.find(fullName);
  // A script may have closed the bundle behind the manager's back.
  return found != m_LoadedAssetBundles.end() && found->second->m_AssetBundle ? found->second.get() : nullptr;
}

AssetRef<AssetBundleInfo> ResourceManager::AddRecord(const std::string& fullName, AssetBundle& bundle, int refCount) {
  // Assigning replaces a record of the same name whose bundle was already closed. Whoever still
  // holds the old record keeps it, with its null bundle.
  return m_LoadedAssetBundles[fullName] = engine::Make<AssetBundleInfo>(fullName, &bundle, refCount);
}

AssetRef<AssetBundleInfo> ResourceManager::GetLoadedAssetBundle(const std::string& assetBundleName) const {
  // One pass is enough, because the noted list already holds the indirect dependencies. A bundle
  // without an entry is judged by its own record alone.
  if (const auto noted = m_Dependencies.find(assetBundleName); noted != m_Dependencies.end()) {
    if (!std::ranges::all_of(noted->second, [&](const std::string& name) { return FindRecord(name); })) return nullptr;
  }
  return FindRecord(assetBundleName);
}

AssetRef<AssetBundleInfo> ResourceManager::LoadAssetBundle(std::string_view assetBundleName, int refCount) {
  return OpenWithDependencies(RequireRealAssetPath(assetBundleName), refCount);
}

AssetRef<AssetBundleInfo> ResourceManager::OpenWithDependencies(const std::string& fullName, int refCount) {
  // Asked before `LoadDependencies`, which opens whatever is missing and would hide that the set
  // was incomplete.
  const bool wasLoaded = GetLoadedAssetBundle(fullName) != nullptr;
  LoadDependencies(fullName);
  if (AssetBundleInfo* record = FindRecord(fullName)) {
    // A bundle that was open with all its noted dependencies keeps its count. One that was open
    // while a dependency was missing gains a reference.
    if (!wasLoaded) record->Retain();
    return record;
  }

  return OpenFile(fullName, refCount);
}

AssetRef<AssetBundleInfo> ResourceManager::OpenFile(const std::string& fullName, int refCount) {
  const std::string path = BundlePath(fullName);
  if (AssetBundle* bundle = AssetBundle::Open(path)) return AddRecord(fullName, *bundle, refCount);
  DebugLog::PopError("资源AB包找不到:[{0}]", path);
  return nullptr;
}

ResourceManager::Names ResourceManager::NoteDependencies(const std::string& fullName) {
  Names dependencies = m_AssetBundleManifest ? m_AssetBundleManifest->AllDependencies(fullName) : Names();
  // The first list noted for a bundle stays until its entry is erased, even if the manifest
  // changes. Empty lists are not stored, so a missing entry also stands for a bundle without
  // dependencies.
  if (!dependencies.empty()) m_Dependencies.try_emplace(fullName, dependencies);
  return dependencies;
}

void ResourceManager::LoadDependencies(const std::string& fullName) {
  for (const std::string& dependency : NoteDependencies(fullName)) {
    // Say A lists B and C, B lists C, and nothing is open. Opening B first opens C with a count of
    // 1, and then A's own walk finds C and raises it to 2, while B ends at 1.
    if (AssetBundleInfo* record = FindRecord(dependency)) record->Retain();
    OpenWithDependencies(dependency, 1);
  }
}

AssetRef<AssetBundleInfo> ResourceManager::LoadABNoDependencies(const std::string& assetBundleName, int refCount) {
  // A record that is there is returned as it is: neither its count nor its time of use changes.
  if (AssetBundleInfo* record = FindRecord(assetBundleName)) return record;
  const std::string path = BundlePath(assetBundleName);
  if (AssetBundle* bundle = AssetBundle::Open(path)) return AddRecord(assetBundleName, *bundle, refCount);
  DebugLog::Log("LoadAB_NoDependencies is null path:[" + path + "]");
  return nullptr;
}

void ResourceManager::LoadAllAssetBundle() {
  if (!m_AssetBundleNameList) throw engine::Error("The manifest is not loaded");
  // The loop walks a copy because opening can log, and a script that hears the log may replace the
  // list through its shared property.
  for (const std::string& name : Names(*m_AssetBundleNameList)) OpenWithDependencies(name, 1);
}

AssetRef<engine::Object> ResourceManager::Load(std::string_view assetBundleName, std::string_view assetName,
                                               const meta::Type& type) {
  // The name is tried exactly as given, which finds only full names. Any other spelling goes
  // through `LoadAssetBundle`, which resolves it.
  AssetRef<AssetBundleInfo> record = GetLoadedAssetBundle(std::string(assetBundleName));
  // The count starts at 0 because the reference is taken below, once the asset is there. A new
  // bundle thus ends at 1, or stays at 0 when the asset is missing and can be swept.
  if (!record) record = LoadAssetBundle(assetBundleName, 0);
  if (!record) return nullptr;

  AssetRef<engine::Object> asset = record->m_AssetBundle->LoadAsset(assetName, type);
  if (asset) {
    record->Retain();
  } else {
    DebugLog::PopError("资源找不到:AB包{0}，资源名称{1}", assetBundleName, assetName);
  }
  return asset;
}

AssetRef<engine::SceneObject> ResourceManager::LoadPrefab(std::string_view assetBundleName,
                                                          std::string_view assetName) {
  return LoadAny<engine::SceneObject>(assetBundleName, assetName);
}

AssetRef<engine::Sprite> ResourceManager::LoadSprite(std::string_view assetBundleName, std::string_view assetName) {
  return LoadAny<engine::Sprite>(assetBundleName, assetName);
}

AssetRef<engine::Texture> ResourceManager::LoadTexture(std::string_view assetBundleName, std::string_view assetName) {
  return LoadAny<engine::Texture>(assetBundleName, assetName);
}

AssetRef<engine::Material> ResourceManager::LoadMaterial(std::string_view assetBundleName, std::string_view assetName) {
  return LoadAny<engine::Material>(assetBundleName, assetName);
}

AssetRef<engine::Shader> ResourceManager::LoadShader(std::string_view assetBundleName, std::string_view assetName) {
  return LoadAny<engine::Shader>(assetBundleName, assetName);
}

AssetRef<engine::AudioClip> ResourceManager::LoadAudioClip(std::string_view assetBundleName,
                                                           std::string_view assetName) {
  return LoadAny<engine::AudioClip>(assetBundleName, assetName);
}

AssetRef<engine::Object> ResourceManager::LoadObject(std::string_view assetBundleName, std::string_view assetName) {
  return LoadAny<engine::Object>(assetBundleName, assetName);
}

void ResourceManager::ReleaseOnce(const std::string& fullName) {
  AssetBundleInfo* record = FindRecord(fullName);
  // At zero `Release` is not called at all, so a surplus unload neither makes the count negative
  // nor renews the time of use.
  if (record && !fullName.starts_with('_') && record->m_ReferencedCount > 0) record->Release();
}

// Unlike `ReleaseOnce`, this also lowers bundles whose names begin with "_", since it undoes
// references that were really taken on them.
void ResourceManager::GiveBack(const Names& taken) {
  for (const std::string& name : taken) {
    AssetBundleInfo* record = FindRecord(name);
    if (record && record->m_ReferencedCount > 0) record->Release();
  }
}

void ResourceManager::UnloadAssetBundle(std::string_view abName, bool /*isThorough*/) {
  const std::optional<std::string> fullName = GetRealAssetPath(abName);
  if (!fullName) return DebugLog::Log("UnloadDependencies: abName is null");
  ReleaseOnce(*fullName);

  const auto noted = m_Dependencies.find(*fullName);
  if (noted == m_Dependencies.end()) return;
  // The dependencies are released even if the bundle itself has no record or is kept for its "_".
  for (const std::string& dependency : noted->second) ReleaseOnce(dependency);
  // A pending request still needs the dependencies that the entry names, and keeps them from the sweep through it.
  if (!FindRecord(*fullName) && !m_LoadRequests.contains(*fullName)) m_Dependencies.erase(noted);
}

void ResourceManager::SafeUnloadAssetBundle(std::string_view abName) {
  const std::optional<std::string> fullName = GetRealAssetPath(abName);
  if (!fullName || fullName->starts_with('_')) return;
  // `Reset` also renews the time of use, so the idle period starts now and the bundle does not
  // close in the very next sweep.
  if (AssetBundleInfo* record = FindRecord(*fullName)) record->Reset();
}

// Every time of use lies before infinity, so only a reference, the keep flag or a running request
// still holds a bundle open.
void ResourceManager::UnloadUselessAssetBundles() { CloseUnusedSince(std::numeric_limits<double>::infinity()); }

bool ResourceManager::UnloadAssetBundleImmediately(const std::string& assetBundleName) {
  // Holding a reference keeps the record alive after it is erased from the map. The lookup also
  // fails, and nothing closes, when a noted dependency is not open.
  const AssetRef<AssetBundleInfo> record = GetLoadedAssetBundle(assetBundleName);
  if (!record) return false;
  m_LoadedAssetBundles.erase(assetBundleName);
  record->Dispose(true);
  return true;
}

/// A request also needs its bundle's dependencies, which have no reference yet while it runs.
bool ResourceManager::IsRequested(const std::string& fullName) const {
  return m_SceneNeeds.contains(fullName) || std::ranges::any_of(m_LoadRequests, [&](const auto& pending) {
           const auto noted = m_Dependencies.find(pending.first);
           return pending.first == fullName ||
                  (noted != m_Dependencies.end() && std::ranges::count(noted->second, fullName) > 0);
         });
}

bool ResourceManager::CloseUnusedSince(double time) {
  const size_t closed = std::erase_if(m_LoadedAssetBundles, [&](const auto& entry) {
    AssetBundleInfo& record = *entry.second;
    // A record made with a count of 0 has a time of 0 until its count is first set, so it counts
    // as long idle and may go in the next sweep.
    const bool unused = !record.m_IsKeepIt && record.m_ReferencedCount <= 0 && record.m_LastTime < time;
    // Asked last, because it searches all pending requests and their dependencies.
    if (!unused || IsRequested(entry.first)) return false;
    // False leaves assets already taken from the bundle alive, so their holders are not affected.
    record.Dispose(false);
    return true;
  });
  return closed > 0;
}

void ResourceManager::Update() {
  GuardFrame("ResourceManager", [&] { _Tick(engine::Time::deltaTime()); });
}

void ResourceManager::_Tick(float deltaTime) {
  if (!_IsInited) return;
  m_elapsedTime += deltaTime;
  if (m_elapsedTime <= kSweepPeriodSeconds) return;
  m_elapsedTime = 0;
  // At a server time of 1000, bundles last used before 760 are closed. Memory is cleared only when
  // at least one was.
  if (CloseUnusedSince(ServerTimeMgr::Ins()->GetSTime() - kIdleSeconds)) Util::ClearMemory();
}

void ResourceManager::Dump() const {
  DebugLog::Log("----------------------------------LoadedAssetBundles Dump----------------------------------");
  // A copy, since scripts hear the log and may load or unload.
  for (const auto& [name, record] : std::map(m_LoadedAssetBundles))
    DebugLog::Log("{0}({1})", name, record->m_ReferencedCount);
  DebugLog::Log("-------------------------------------------------------------------------------------------");
}

std::string_view ResourceManager::GetExtension(std::string_view typeName) {
  if (typeName == "Material") return ".mat";
  if (typeName == "Sprite" || typeName == "Texture") return ".png";
  if (typeName == "AudioClip") return ".ogg";
  return typeName == "Shader" ? ".shader" : ".prefab";
}

std::string_view ResourceManager::GetOtherExtension(std::string_view typeName) {
  if (typeName == "Sprite") return ".jpg";
  if (typeName == "AudioClip") return ".mp3";
  // Types without a second extension get their usual one again, so "Material" gives ".mat" from
  // both methods.
  return typeName == "Texture" ? ".exr" : GetExtension(typeName);
}

void ResourceManager::OnDestroy() {
  UnInit();
  DebugLog::Log("~ResourceManager.OnDestroy");
  MonoSingleton::OnDestroy();
}

namespace {

using Description = meta::Class<ResourceManager, MonoSingleton<ResourceManager>>;

/// Any of the assets may be nil, so a script always gets their count `n` with them.
ResourceManager::AssetsLoaded Counted(lua::Function func) {
  return [func = std::move(func)](const ResourceManager::Assets& assets) {
    func.Call(std::vector<lua::Value>(assets.begin(), assets.end()));
  };
}

template <class T>
void DescribeLoads(Description& c, const std::string& name) {
  // Registers a pair for each asset type: "LoadSprite" loads inside the call, and "LoadSpriteAsyn"
  // takes a list of names and a function.
  c.Method<&ResourceManager::LoadAny<T>>(name);
  c.Method(name + "Asyn",
           [](ResourceManager& self, std::string_view abName, ResourceManager::Names names, lua::Function func) {
             self.LoadAnyAsyn<T>(abName, std::move(names), Counted(std::move(func)));
           });
}

/// Scripts reach these fields through the class as well as through `Ins`.
template <auto Member>
void DescribeShared(Description& c, std::string_view name) {
  using Value = std::remove_reference_t<decltype(std::declval<ResourceManager>().*Member)>;
  // The instance is looked up at each access. The getter returns by value, so a change to a list
  // or map that a script has read counts only once it is assigned back.
  c.StaticProperty(
      name, []() -> Value { return (*ResourceManager::Ins()).*Member; },
      [](Value value) { (*ResourceManager::Ins()).*Member = std::move(value); });
}

}  // namespace

void ResourceManager::Describe(Description& c) {
  c.Publish("ClientFramework");
  DescribeShared<&ResourceManager::m_AssetBundleManifest>(c, "m_AssetBundleManifest");
  DescribeShared<&ResourceManager::m_AssetBundleNameList>(c, "m_AssetBundleNameList");
  DescribeShared<&ResourceManager::m_Dependencies>(c, "m_Dependencies");
  c.Method<&ResourceManager::Initialize>("Initialize");
  c.Method<&ResourceManager::SetNeedReloadManifest>("SetNeedReloadManifest");
  c.Method<&ResourceManager::GetLoadedAssetBundle>("GetLoadedAssetBundle");
  c.Method<&ResourceManager::LoadAssetBundle>("LoadAssetBundle");
  c.Method<&ResourceManager::LoadABNoDependencies>("LoadABNoDependencies");
  c.Method<&ResourceManager::LoadAllAssetBundle>("LoadAllAssetBundle");
  c.Method<&ResourceManager::Load>("Load");
  c.Method<&ResourceManager::LoadObject>("LoadObject");
  DescribeLoads<engine::SceneObject>(c, "LoadPrefab");
  // `DescribeLoads` has just registered this name for a list of asset names. This form takes a
  // single name and wraps it in a list.
  c.Method("LoadPrefabAsyn", [](ResourceManager& self, std::string_view abName, std::string name, lua::Function func) {
    self.LoadAnyAsyn<engine::SceneObject>(abName, {std::move(name)}, Counted(std::move(func)));
  });
  DescribeLoads<engine::Sprite>(c, "LoadSprite");
  DescribeLoads<engine::Texture>(c, "LoadTexture");
  DescribeLoads<engine::Material>(c, "LoadMaterial");
  DescribeLoads<engine::Shader>(c, "LoadShader");
  DescribeLoads<engine::AudioClip>(c, "LoadAudioClip");
  c.Method("PreloadScenePrefabAsyn", [](ResourceManager& self, const std::string& sceneName, lua::Function func) {
    self.PreloadScenePrefabAsyn(sceneName, Counted(std::move(func)));
  });
  c.Method<&ResourceManager::LoadSceneAsyn>("LoadSceneAsyn");
  // A method pointer does not carry the default argument, so the lambda accepts a missing flag;
  // the flag has no effect either way.
  c.Method("UnloadAssetBundle",
           [](ResourceManager& self, std::string_view abName, [[maybe_unused]] std::optional<bool> isThorough) {
             self.UnloadAssetBundle(abName);
           });
  c.Method<&ResourceManager::SafeUnloadAssetBundle>("SafeUnloadAssetBundle");
  c.Method<&ResourceManager::UnloadUselessAssetBundles>("UnloadUselessAssetBundles");
  c.Method<&ResourceManager::UnloadAssetBundleImmediately>("UnloadAssetBundleImmediately");
  c.Method<&ResourceManager::Dump>("Dump");
}

}  // namespace game
