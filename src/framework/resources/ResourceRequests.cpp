#include <utility>

#include "core/log/DebugLog.h"
#include "engine/assets/SceneLoad.h"
#include "framework/lua/LuaFun.h"
#include "framework/resources/BundlePath.h"
#include "framework/resources/ResourceManager.h"

namespace game {

using engine::AssetRef;
using engine::NextFrame;
using engine::Routine;
using engine::SceneLoad;
using engine::Until;

namespace {

constexpr int kFullPercent = 100;
constexpr int kPercentPerFrame = 2;

void _SetLoadingProgress(int percent) {
  engine::Guarded([&] { LuaFun::GameLoadingProgress().Call(static_cast<float>(percent) / kFullPercent); });
}

/// A load whose activation is held back. It is given up when its routine is stopped before the scene is open.
class HeldSceneLoad {
 public:
  explicit HeldSceneLoad(SceneLoad& load) : load_(load) { load.allowActivation = false; }
  HeldSceneLoad(const HeldSceneLoad&) = delete;
  ~HeldSceneLoad() { load_->Cancel(); }

 private:
  AssetRef<SceneLoad> load_;
};

}  // namespace

/// A routine's local, so that the names go when the routine ends or is stopped.
class ResourceManager::Marks {
 public:
  Marks(std::multiset<std::string>& set, Names names) : set_(set), names_(std::move(names)) {
    for (const std::string& name : names_) set_.insert(name);
  }
  Marks(const Marks&) = delete;
  ~Marks() { Clear(); }

  void Clear() {
    for (const std::string& name : std::exchange(names_, {})) {
      if (const auto found = set_.find(name); found != set_.end()) set_.erase(found);
    }
  }

 private:
  std::multiset<std::string>& set_;
  Names names_;
};

/// The request that started it has been answered, and its key may be gone: so the routine itself keeps the scene's
/// bundles from being closed until the scene has been read. What is missing is opened at once, as a synchronous load
/// would, but without a reference, since nobody would give it back.
Routine ResourceManager::OnLoadScene(std::string fullName, std::string sceneName, std::function<void()> func,
                                     engine::SceneMode mode) {
  Names needs = NoteDependencies(fullName);
  needs.push_back(fullName);
  Marks needed(m_SceneNeeds, needs);
  for (const std::string& name : needs) {
    if (!FindRecord(name)) OpenFile(name, 0);
  }

  const AssetRef<SceneLoad> load = SceneLoad::Begin(sceneName, mode);
  if (!load) co_return;
  const HeldSceneLoad held(*load);

  for (int shown = 0; shown < kFullPercent;) {
    load->allowActivation = load->progress() >= SceneLoad::kReadyProgress;
    // From then on the scene holds what it took from the bundles.
    if (load->allowActivation) needed.Clear();
    if (load->failed()) co_return;
    const int target = load->allowActivation ? kFullPercent : static_cast<int>(load->progress() * kFullPercent);
    if (shown < target) _SetLoadingProgress(shown += kPercentPerFrame);
    co_await NextFrame{};
  }
  _SetLoadingProgress(kFullPercent);
  co_await *load;
  co_await NextFrame{};
  if (func && !load->failed()) func();
}

void ResourceManager::LoadAssetAsyn(std::string_view abName, Names assetNames, const meta::Type& type,
                                    AssetsLoaded callback) {
  const std::string fullName = RequireRealAssetPath(abName);
  Requests& requests = m_LoadRequests[fullName];
  const bool isFirst = requests == nullptr;
  if (isFirst) requests = std::make_shared<std::deque<LoadAssetRequest>>();
  requests->push_back({&type, std::move(assetNames), std::move(callback)});
  if (isFirst) StartRoutine(OnLoadAsset(fullName, requests));
}

/// `UnInit` stops this routine at its next wait, also from inside a callback; so it never meets a later list.
Routine ResourceManager::OnLoadAsset(std::string fullName, Requests requests) {
  for (; !requests->empty(); requests->pop_front()) {
    // Another routine may be opening the bundle as a dependency; what it opens counts as found open.
    co_await Until([this, &fullName] { return !m_Opening.contains(fullName); });
    const auto taken = std::make_shared<Names>();
    if (!GetLoadedAssetBundle(fullName)) {
      const bool isManifest = requests->front().assetType == &meta::TypeOf<engine::BundleManifest>();
      co_await OnLoadAssetBundle(fullName, isManifest, taken);
    }
    if (!GetLoadedAssetBundle(fullName)) {
      GiveBack(*taken);
      m_LoadRequests.erase(fullName);
      engine::Log::Error("OnLoadAsset--->>>{}", fullName);
      co_return;
    }
    co_await Serve(fullName, std::move(requests->front()));
  }
  m_LoadRequests.erase(fullName);
}

Routine ResourceManager::Serve(std::string fullName, LoadAssetRequest request) {
  const AssetRef<AssetBundleInfo> record = FindRecord(fullName);
  Assets assets;
  for (const std::string& name : request.assetNames) {
    AssetRef<engine::AssetRequest> load;
    if (record->m_AssetBundle) load = record->m_AssetBundle->LoadAssetAsync(name, *request.assetType);
    co_await load.get();
    assets.push_back(load ? load->asset() : nullptr);
  }
  if (request.callback) engine::Guarded([&] { request.callback(assets); });
  record->Retain();
}

Routine ResourceManager::OnLoadAssetBundle(std::string fullName, bool isManifest, std::shared_ptr<Names> taken) {
  const Marks opened(m_Opening, {fullName});
  const std::string path = BundlePath(fullName);
  DebugLog::Log("OnLoadAssetBundle:" + (path.starts_with(PathUtil::LocalPath()) ? PathUtil::PlatformPathHead() : "") +
                path);
  const auto take = [&](AssetBundleInfo& record) {
    record.Retain();
    taken->push_back(record.m_AbName);
  };

  const Names dependencies = isManifest ? Names() : NoteDependencies(fullName);
  for (const std::string& dependency : dependencies) {
    if (AssetBundleInfo* record = FindRecord(dependency)) {
      take(*record);
    } else if (m_LoadRequests.contains(dependency)) {
      while (!FindRecord(dependency) && m_LoadRequests.contains(dependency)) co_await NextFrame{};
    } else if (m_Opening.contains(dependency)) {
      // Opened by another walk: once it is, it counts as it would have in turn.
      co_await Until([&] { return !m_Opening.contains(dependency); });
      if (AssetBundleInfo* record = FindRecord(dependency)) take(*record);
    } else {
      co_await OnLoadAssetBundle(dependency, false, taken);
    }
    // Without it the bundle cannot count as loaded, so no more files are read for it.
    if (!FindRecord(dependency)) co_return;
  }

  AssetRef<engine::BundleRequest> opening;
  if (!FindRecord(fullName)) opening = engine::AssetBundle::OpenAsync(path);
  co_await opening.get();
  if (AssetBundleInfo* record = FindRecord(fullName)) {
    take(*record);
  } else if (engine::AssetBundle* bundle = opening->bundle()) {
    AddRecord(fullName, *bundle, 0);
  }
}

void ResourceManager::PreloadScenePrefabAsyn(const std::string& sceneName, AssetsLoaded func) {
  LoadAnyAsyn<engine::Object>("scenes/" + sceneName, {}, std::move(func));
}

void ResourceManager::LoadSceneAsyn(const std::string& sceneName, std::function<void()> func,
                                    engine::SceneMode loadType) {
  const std::string fullName = RequireRealAssetPath("scenes/" + sceneName);
  LoadAnyAsyn<engine::Object>(
      fullName, {}, [=, this](const Assets&) { StartRoutine(OnLoadScene(fullName, sceneName, func, loadType)); });
}

}  // namespace game
