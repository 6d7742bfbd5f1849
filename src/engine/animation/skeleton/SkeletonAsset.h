#pragma once

#include <string>
#include <vector>

#include "engine/assets/TextAsset.h"
#include "engine/render/Material.h"

namespace engine {

/// How long one animation takes to give way to another, in seconds.
struct SkeletonMix {
  std::string from;
  std::string to;
  float duration = 0;

  static void Describe(meta::Class<SkeletonMix>& c);
};

/// The three files of a 2D skeleton, and how it is played.
struct SkeletonAsset {
  AssetRef<TextAsset> skeleton;
  AssetRef<TextAsset> atlas;
  AssetRef<Material> material;  ///< Its main texture is the atlas.
  /// World units to a pixel of the atlas. A canvas shows a world unit as 100 of its own.
  float scale = 0.01F;
  /// For the pairs that `mixes` does not list.
  float defaultMix = 0.2F;
  std::vector<SkeletonMix> mixes;

  static void Describe(meta::Class<SkeletonAsset>& c);
};

}  // namespace engine
