#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/singletons/MonoSingleton.h"
#include "engine/assets/BundleManifest.h"
#include "engine/scene/Scene.h"
#include "framework/resources/AssetBundleInfo.h"

namespace engine {
class AudioClip;
class Material;
class Shader;
class Sprite;
class Texture;
}  // namespace engine

namespace game {

/// Opens bundles with their dependencies, takes assets out of them, and closes the ones that lie idle.
///
/// Bundles are counted, but the counts do not balance: a dependency gains a reference for every way in which it is
/// reached, and none when it is first opened over frames. Scripts rely on the numbers as they are.
class ResourceManager : public MonoSingleton<ResourceManager> {
 public:
  template <class T>
  using AssetRef = engine::AssetRef<T>;
  using Names = std::vector<std::string>;
  /// One for each name asked for, in order; null where an asset did not load.
  using Assets = std::vector<AssetRef<engine::Object>>;
  using AssetsLoaded = std::function<void(const Assets&)>;

  /// Drops all requests and closes every bundle with its assets. `Initialize` must then run again.
  void UnInit() override;

  /// Loads the manifest over frames and then calls `callback`; at once when it is there already.
  void Initialize(std::string_view manifestName, std::function<void()> callback);
  void SetNeedReloadManifest() { _IsManifestInited = false; }

  /// The full name for a name in any letter case, with or without the extension or a trailing "/". A name without a
  /// folder is looked for in the manifest; none when it is not there.
  std::optional<std::string> GetRealAssetPath(std::string_view abName) const;

  // Loads inside the call. They give null, with a log line, for what is missing, and throw for a name that does not
  // resolve.

  /// The record under exactly this name, provided that its dependencies have theirs.
  AssetRef<AssetBundleInfo> GetLoadedAssetBundle(const std::string& assetBundleName) const;
  /// `refCount` is the count of a new record; one that is there keeps its own.
  AssetRef<AssetBundleInfo> LoadAssetBundle(std::string_view assetBundleName, int refCount);
  /// By the exact name.
  AssetRef<AssetBundleInfo> LoadABNoDependencies(const std::string& assetBundleName, int refCount);
  void LoadAllAssetBundle();

  /// Each asset that loads is one reference to its bundle.
  AssetRef<engine::Object> Load(std::string_view assetBundleName, std::string_view assetName, const meta::Type& type);
  template <class T>
  AssetRef<T> LoadAny(std::string_view assetBundleName, std::string_view assetName) {
    return static_cast<T*>(Load(assetBundleName, assetName, meta::TypeOf<T>()).get());
  }
  AssetRef<engine::SceneObject> LoadPrefab(std::string_view assetBundleName, std::string_view assetName);
  AssetRef<engine::Sprite> LoadSprite(std::string_view assetBundleName, std::string_view assetName);
  AssetRef<engine::Texture> LoadTexture(std::string_view assetBundleName, std::string_view assetName);
  AssetRef<engine::Material> LoadMaterial(std::string_view assetBundleName, std::string_view assetName);
  AssetRef<engine::Shader> LoadShader(std::string_view assetBundleName, std::string_view assetName);
  AssetRef<engine::AudioClip> LoadAudioClip(std::string_view assetBundleName, std::string_view assetName);
  AssetRef<engine::Object> LoadObject(std::string_view assetBundleName, std::string_view assetName);

  // Loads over frames, in ResourceRequests.cpp. A bundle's requests are served in order, and each is one reference.
  // When the bundle does not open, there is an error line and no callback.

  void LoadAssetAsyn(std::string_view abName, Names assetNames, const meta::Type& type, AssetsLoaded callback);
  /// Scripts know this as `LoadPrefabAsyn`, `LoadSpriteAsyn` and so on.
  template <class T>
  void LoadAnyAsyn(std::string_view abName, Names assetNames, AssetsLoaded callback) {
    LoadAssetAsyn(abName, std::move(assetNames), meta::TypeOf<T>(), std::move(callback));
  }
  /// Opens the bundle of a scene, and gives `func` no assets.
  void PreloadScenePrefabAsyn(const std::string& sceneName, AssetsLoaded func);
  /// Reports to "GameApp.SetLoadingProgress" in steps of 0.02 a frame, and calls `func` once the scene is open.
  /// Until the scene has been read, its bundle and their dependencies stay open whatever their counts.
  void LoadSceneAsyn(const std::string& sceneName, std::function<void()> func, engine::SceneMode loadType);

  // Letting go. A bundle without references closes once it has lain idle for four minutes; its assets stay for as
  // long as they are held.

  /// Takes one reference from the bundle and from each of its dependencies.
  void UnloadAssetBundle(std::string_view abName, bool isThorough = false);
  /// Takes all references from the bundle alone.
  void SafeUnloadAssetBundle(std::string_view abName);
  /// Closes the bundles without references now, however recently they were used.
  void UnloadUselessAssetBundles();
  /// Closes the bundle of this exact name and destroys its assets, whoever holds them. Requests still waiting for it
  /// open it again.
  bool UnloadAssetBundleImmediately(const std::string& assetBundleName);

  /// Logs every record with its count.
  void Dump() const;

  /// The usual file extension, and the other one, for a class name such as "Sprite".
  static std::string_view GetExtension(std::string_view typeName);
  static std::string_view GetOtherExtension(std::string_view typeName);

  void Update() override;
  void OnDestroy() override;

  static void Describe(meta::Class<ResourceManager, MonoSingleton<ResourceManager>>& c);

 private:
  struct LoadAssetRequest {
    const meta::Type* assetType;
    Names assetNames;
    AssetsLoaded callback;
  };
  using Requests = std::shared_ptr<std::deque<LoadAssetRequest>>;

  /// Names marked in one of the manager's sets for as long as it lives.
  class Marks;

  std::string RequireRealAssetPath(std::string_view abName) const;
  /// The record, whether or not its dependencies have theirs.
  AssetBundleInfo* FindRecord(const std::string& fullName) const;
  AssetRef<AssetBundleInfo> AddRecord(const std::string& fullName, engine::AssetBundle& bundle, int refCount);
  /// Opens the file inside the call; null, with a notice, when it does not open.
  AssetRef<AssetBundleInfo> OpenFile(const std::string& fullName, int refCount);
  /// What the manifest lists, direct and indirect; also noted in `m_Dependencies` the first time.
  Names NoteDependencies(const std::string& fullName);
  /// The manifest's own names come here unresolved: as a bare name, "ui.bundle" could find "a/ui.bundle", which may be
  /// the very bundle that depends on it.
  AssetRef<AssetBundleInfo> OpenWithDependencies(const std::string& fullName, int refCount);
  void LoadDependencies(const std::string& fullName);
  void ReleaseOnce(const std::string& fullName);
  /// Gives back the references that a walk over a bundle took, when its requests are dropped.
  void GiveBack(const Names& taken);
  /// Whether a request or a scene load in progress needs the bundle open.
  bool IsRequested(const std::string& fullName) const;
  /// Closes the bundles without references that were last used before `time`, and tells whether there were any.
  bool CloseUnusedSince(double time);
  void _Tick(float deltaTime);

  engine::Routine OnLoadAsset(std::string fullName, Requests requests);
  /// Opens the bundle after its dependencies, and notes in `taken` each reference that it takes on the way. It stops at
  /// the first dependency that does not open.
  engine::Routine OnLoadAssetBundle(std::string fullName, bool isManifest, std::shared_ptr<Names> taken);
  engine::Routine Serve(std::string fullName, LoadAssetRequest request);
  engine::Routine OnLoadScene(std::string fullName, std::string sceneName, std::function<void()> func,
                              engine::SceneMode mode);

  std::optional<Names> m_AssetBundleNameList;
  AssetRef<engine::BundleManifest> m_AssetBundleManifest;
  std::map<std::string, Names> m_Dependencies;
  /// A key exists exactly while a routine works on that bundle.
  std::map<std::string, Requests> m_LoadRequests;
  std::map<std::string, AssetRef<AssetBundleInfo>> m_LoadedAssetBundles;
  /// The bundles that scene loads need open until they have read their scenes, once for each load.
  std::multiset<std::string> m_SceneNeeds;
  /// The bundles that routines are opening, dependencies first. A routine that needs one of them waits for it.
  std::multiset<std::string> m_Opening;
  float m_elapsedTime = 0;
  bool _IsManifestInited = false;
};

}  // namespace game
