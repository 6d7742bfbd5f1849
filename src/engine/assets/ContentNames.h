#pragma once

#include <string>
#include <string_view>

/// How content is named. The packer and the loaders both follow these rules.
namespace engine {

inline constexpr std::string_view kBundleExtension = ".bundle";

/// The bundle that holds the manifest, and the manifest's file in it.
inline constexpr std::string_view kManifestBundle = "StreamingAssets";
inline constexpr std::string_view kManifestFile = "AssetBundleManifest.manifest-json";

/// The name in the form in which names are compared: ASCII letters in lower case.
std::string FoldedName(std::string_view name);

/// "Hero.Idle.PNG" gives ".png"; empty when there is none.
std::string FoldedExtension(std::string_view fileName);

/// "ui/Hero.Idle.png" gives "ui/Hero.Idle".
std::string_view WithoutExtension(std::string_view fileName);

/// Whether files of this name hold JSON, in which `{"asset": …}` refers to other assets.
bool IsJsonAsset(std::string_view fileName);

/// A reference to an asset, written "bundle:name". The bundle "builtin" stands for the built-in resources.
struct AssetAddress {
  /// Throws when a part is missing.
  static AssetAddress Parse(std::string_view text);

  bool isBuiltin() const { return bundle == "builtin.bundle"; }

  std::string bundle;  ///< Folded, and with the bundle extension.
  std::string name;
};

}  // namespace engine
