#pragma once

#include "engine/ui/UiComponent.h"

namespace engine {

/// Scales the root canvas on its object with the screen.
class CanvasScaler : public UiComponent {
 public:
  /// The screen on which one unit is one pixel.
  Vector2 referenceResolution{1334, 750};
  /// At 0 the canvas keeps the reference width, at 1 the reference height.
  float matchWidthOrHeight = 0;

  /// The pixels that one unit covers on a screen of this size; 1 when the reference is unusable.
  float ScaleFor(Vector2 screen) const;

  static void Describe(meta::Class<CanvasScaler, UiComponent>& c);

 protected:
  void OnEnable() override;
};

}  // namespace engine
