#pragma once

#include "engine/ui/Image.h"

namespace game {

/// A loading spinner that turns in steps.
class UIIndicator : public engine::Component {
 public:
  engine::Ref<engine::Image> IndicatorImage;
  /// Degrees a step; the sign gives the direction.
  float ImageRotationZ = 0;
  /// Seconds of game time between steps.
  float RotateTime = 0.25F;

  void Start() override;
  void Update() override;

  static void Describe(meta::Class<UIIndicator, Component>& c);

 private:
  double _LoadingTime = 0;
};

}  // namespace game
