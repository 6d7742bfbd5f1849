#pragma once

#include <string>

#include "engine/animation/skeleton/UiSkeleton.h"

namespace game {

class SkeletonAssetBuilder {
 public:
  /// Gathers a skeleton's three assets from the bundle "path/name/". Those that are missing are left empty.
  static engine::SkeletonAsset BuildSkeletonAsset(const std::string& path, const std::string& name);
};

/// On its first frame, gives the `UiSkeleton` on its object the skeleton of a bundle, unless that has one already.
class UiSkeletonLoader : public engine::Component {
 public:
  std::string skeletonPath;
  std::string skeletonName;

  /// Plays on track 0: at once, or on the first frame if that is still ahead. Throws for an unknown animation.
  void PlayAnimation(const std::string& anima, bool isLoop);

  void Start() override;

  static void Describe(meta::Class<UiSkeletonLoader, Component>& c);

 private:
  void ResetSkData();
  void PlayRemembered();

  engine::Ref<engine::UiSkeleton> _skg;
  std::string _animName;
  bool _animLoop = true;
  bool _isInited = false;
};

}  // namespace game
