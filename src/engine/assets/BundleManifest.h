#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/BundleGraph.h"

namespace engine {

/// The asset "AssetBundleManifest" of the bundle "StreamingAssets": the package's asset bundles by their full names,
/// such as "ui/common.bundle". An unknown bundle has no dependencies and an empty hash.
class BundleManifest : public Asset {
 public:
  explicit BundleManifest(BundleGraph graph) : graph_(std::move(graph)) {}

  /// Sorted.
  std::vector<std::string> bundleNames() const;
  std::vector<std::string> DirectDependencies(const std::string& bundle) const;
  /// The direct ones, then theirs and so on, each once.
  std::vector<std::string> AllDependencies(const std::string& bundle) const { return graph_.AllDependencies(bundle); }
  /// Changes whenever the bundle's bytes do.
  std::string HashOf(const std::string& bundle) const;

  static void Describe(meta::Class<BundleManifest, Asset>& c);

 private:
  BundleGraph graph_;
};

}  // namespace engine
