#pragma once

#include <optional>
#include <string>

#include "engine/animation/skeleton/SkeletonState.h"
#include "engine/math/Matrix4.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// Shows a 2D skeleton with its origin on the rectangle's pivot, whatever the rectangle's size.
/// It draws with the skeleton's material unless it is given another.
class UiSkeleton : public Graphic {
 public:
  // These four count when it is initialised.
  std::optional<SkeletonAsset> skeletonAsset;
  std::string startingAnimation;
  bool startingLoop = true;
  /// For its state: 0, or less, freezes it. NaN and one above 100 are errors, as for every time scale.
  float timeScale = 1;

  /// Begins anew from the asset; creation does it too. When that is unusable it logs why, and shows nothing.
  void Initialize();
  /// Null while it shows nothing.
  SkeletonState* state() const { return state_; }

  Texture* mainTexture() const override;

  void OnCreate() override { Initialize(); }
  void LateUpdate() override;

  static void Describe(meta::Class<UiSkeleton, Graphic>& c);

 protected:
  void OnPopulateMesh(VertexBuffer& mesh) override;

 private:
  AssetRef<SkeletonState> state_;
  AssetRef<Material> atlasMaterial_;
  float scale_ = 1;
  std::vector<Matrix4> boneMatrices_;
};

}  // namespace engine
