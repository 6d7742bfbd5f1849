#pragma once

#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/LoadOperation.h"
#include "engine/platform/ZipArchive.h"

namespace engine {

class AssetRequest;
class BundleRequest;

/// An open bundle: a zip file of assets. It stays open until `Unload`, and holds the assets that were loaded from it.
///
/// An asset is named by its file name, in any letter case, with or without the extension; "hero/idle" is a part of
/// the file "hero". A template is asked for as `SceneObject`, anything at all as `Object`. The bundles that an asset
/// refers to must be open when it is loaded.
class AssetBundle : public Object {
 public:
  /// Opens the bundle at a path, or at an address inside the android package. Null when there is no such file, or
  /// after an error entry when it is damaged.
  static Ref<AssetBundle> Open(const std::string& address);
  static AssetRef<BundleRequest> OpenAsync(const std::string& address);

  /// In order of opening.
  static const std::vector<AssetRef<AssetBundle>>& all();
  /// The open bundle of a name such as "ui/common.bundle"; of several, the newest.
  static Ref<AssetBundle> Find(std::string_view name);

  /// Lets go of all assets of the open bundles and the built-in resources: those that nobody else holds are freed.
  static void UnloadUnusedAssets();

  AssetBundle(const ZipArchive& archive, const std::string& address);

  /// Its path in the package, wherever the file lies now.
  const std::string& name() const { return name_; }
  std::vector<std::string> assetNames() const { return library_.fileNames(); }
  bool Contains(std::string_view assetName) const;

  /// Null when there is no such asset of that type, or after an error entry when its content is bad.
  AssetRef<Object> LoadAsset(std::string_view assetName, const meta::Type& type);
  template <class T>
  AssetRef<T> LoadAsset(std::string_view assetName) {
    return static_cast<T*>(LoadAsset(assetName, meta::TypeOf<T>()).get());
  }
  AssetRef<AssetRequest> LoadAssetAsync(std::string_view assetName, const meta::Type& type);

  /// Closes the bundle. Its assets are destroyed with it, or else stay for as long as somebody holds them.
  void Unload(bool withAssets);

  AssetLibrary& library() { return library_; }

  static void Describe(meta::Class<AssetBundle, Object>& c);

 private:
  std::string name_;
  AssetLibrary library_;
};

/// A bundle that is being opened in the background.
class BundleRequest : public LoadOperation {
 public:
  explicit BundleRequest(std::string address);

  /// Null until it is done, and when `Open` would have given null. The bundle counts as open only from the first call
  /// on, so a request whose result is not wanted after all can simply be dropped.
  Ref<AssetBundle> bundle();

  static void Describe(meta::Class<BundleRequest, Operation>& c);

 private:
  friend AssetBundle;

  bool Advance() override;

  std::string address_;
  std::shared_future<std::optional<ZipArchive>> opening_;
  std::optional<ZipArchive> archive_;
  Ref<AssetBundle> bundle_;
};

/// An asset that is being loaded over frames.
class AssetRequest : public LoadOperation {
 public:
  AssetRequest(AssetBundle& bundle, std::string_view name, const meta::Type& type);

  /// Null until it is done, when `LoadAsset` would have given null, and when the bundle was unloaded meanwhile.
  const AssetRef<Object>& asset() const { return asset_; }
  float progress() const override { return isDone() ? 1 : prefetch_.progress(); }

  static void Describe(meta::Class<AssetRequest, Operation>& c);

 private:
  friend AssetBundle;

  bool Advance() override;

  Ref<AssetBundle> bundle_;
  std::string name_;
  const meta::Type& type_;
  Prefetch prefetch_;
  AssetRef<Object> asset_;
};

}  // namespace engine
