/*
 * Turns an image by one step whenever more than `RotateTime` has passed since the last step.
 */
#include "ui/widgets/UIIndicator.h"

#include "engine/platform/Time.h"
#include "engine/scene/SceneObject.h"

namespace game {

using engine::Time;

void UIIndicator::Start() { _LoadingTime = Time::time(); }

void UIIndicator::Update() {
  // While the image is hidden the clock is not renewed, so a step may follow as soon as it shows
  // again.
  if (!IndicatorImage || !IndicatorImage->gameObject().activeInHierarchy()) return;
  if (Time::time() - _LoadingTime <= RotateTime) return;
  // Counts from now and not from the time the step was due, so a long frame gives one step without
  // catching up.
  _LoadingTime = Time::time();
  engine::Transform& image = IndicatorImage->transform();
  // The quaternion's z, not an angle: it makes the steps uneven by up to a degree.
  const float step = image.rotation().z + ImageRotationZ;
  // The clamp keeps the direction: with 0.5 and a z of -0.8 the sum is -0.3, which becomes 0
  // instead of a turn backwards.
  image.Rotate({0, 0, ImageRotationZ > 0 ? std::clamp(step, 0.0F, 360.0F) : std::clamp(step, -360.0F, 0.0F)});
}

void UIIndicator::Describe(meta::Class<UIIndicator, Component>& c) {
  c.InNamespace("Game.UI");
  c.Field<&UIIndicator::IndicatorImage>("IndicatorImage", Saved);
  c.Field<&UIIndicator::ImageRotationZ>("ImageRotationZ", Saved);
  c.Field<&UIIndicator::RotateTime>("RotateTime", Saved);
}

}  // namespace game
