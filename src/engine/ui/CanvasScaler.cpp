/*
 * Finds the pixels per canvas unit by comparing the screen with a reference size.
 * `Canvas::FitToScreen` asks for it at each fit, so changed fields show at the next one.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/meta/Class.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

float CanvasScaler::ScaleFor(Vector2 screen) const {
  if (!referenceResolution.IsFinite() || referenceResolution.x < 1 || referenceResolution.y < 1) return 1;
  // For 1334 by 750, a screen of 2668 by 750 gives 2 at match 0, 1 at match 1 and about 1.41 at
  // 0.5.
  const float match = Clamp01(matchWidthOrHeight);
  // The geometric mean: twice the width and half the height balance out.
  const float scale =
      std::pow(screen.x / referenceResolution.x, 1 - match) * std::pow(screen.y / referenceResolution.y, match);
  // `FitToScreen` divides by the scale, so it must not reach zero.
  return std::max(scale, 1e-4f);
}

void CanvasScaler::OnEnable() {
  if (Canvas* own = GetComponent<Canvas>()) own->FitToScreen();
}

void CanvasScaler::Describe(meta::Class<CanvasScaler, UiComponent>& c) {
  c.Publish("Engine");
  c.Field<&CanvasScaler::referenceResolution>("referenceResolution", Saved | Script);
  c.Field<&CanvasScaler::matchWidthOrHeight>("matchWidthOrHeight", Saved | Script);
}

}  // namespace engine
