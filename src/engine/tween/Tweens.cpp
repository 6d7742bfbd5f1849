/*
 * Builds tweens for common properties of scene and UI objects by pairing a getter with a setter
 * and handing both to the templates in the header. Those that go through `Property` hold the
 * object by `Ref`, read the start value when the tween is first shown and make the object its
 * target. `Number` and `LocalRotate` fix their start at the call. `Describe` registers the
 * functions for scripts.
 */
#include "engine/tween/Tweens.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine::tweens {

Tween& Number(std::function<void(float)> set, float start, float end, float duration) {
  // An empty `std::function` throws only when it is called, which would be at the tween's first
  // step and not here at the caller.
  if (!set) throw Error("The tween of a number needs a setter");
  return To([start] { return start; }, std::move(set), end, duration);
}

Tween& Move(Transform& target, Vector3 end, float duration) {
  return Property<&Transform::position, &Transform::setPosition>(target, end, duration);
}

Tween& LocalMove(Transform& target, Vector3 end, float duration) {
  return Property<&Transform::localPosition, &Transform::setLocalPosition>(target, end, duration);
}

Tween& Scale(Transform& target, Vector3 end, float duration) {
  return Property<&Transform::localScale, &Transform::setLocalScale>(target, end, duration);
}

Tween& LocalRotate(Transform& target, Vector3 start, Vector3 end, float duration) {
  // The tween runs over the angles and not over the rotation, so going from 0 to 720 degrees sets
  // 360 at progress 0.5.
  const auto turn = [held = Ref<Transform>(target)](Vector3 angles) { held->setLocalEulerAngles(angles); };
  return To([start] { return start; }, turn, end, duration).SetTarget(target);
}

Tween& AnchoredMove(RectTransform& target, Vector2 end, float duration) {
  return Property<&RectTransform::anchoredPosition, &RectTransform::setAnchoredPosition>(target, end, duration);
}

Tween& Resize(RectTransform& target, Vector2 end, float duration) {
  return Property<&RectTransform::sizeDelta, &RectTransform::setSizeDelta>(target, end, duration);
}

Tween& Tint(Graphic& target, Color end, float duration) {
  return Property<&Graphic::color, &Graphic::setColor>(target, end, duration);
}

Tween& Tint(SpriteRenderer& target, Color end, float duration) {
  // `color` is assigned directly, without a setter function that `Property` could take, so two
  // lambdas hold the renderer in the same way.
  const Ref<SpriteRenderer> held(target);
  return To([held] { return held->color; }, [held](Color color) { held->color = color; }, end, duration)
      .SetTarget(target);
}

Tween& Fade(CanvasGroup& target, float endAlpha, float duration) {
  return Property<&CanvasGroup::alpha, &CanvasGroup::setAlpha>(target, endAlpha, duration);
}

void Describe(meta::Class<Tween, Object>& c) {
  c.Static<&Number>("Number");
  c.Static<&Move>("Move");
  c.Static<&LocalMove>("LocalMove");
  c.Static<&Scale>("Scale");
  c.Static<&LocalRotate>("LocalRotate");
  c.Static<&AnchoredMove>("AnchoredMove");
  c.Static<&Resize>("Resize");
  // The name is overloaded, so the casts are needed to pick one function each.
  c.Static<static_cast<Tween& (*)(Graphic&, Color, float)>(&Tint)>("Tint");
  c.Static<static_cast<Tween& (*)(SpriteRenderer&, Color, float)>(&Tint)>("Tint");
  c.Static<&Fade>("Fade");
}

}  // namespace engine::tweens
