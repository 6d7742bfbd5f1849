#pragma once

#include <type_traits>

#include "engine/math/Color.h"
#include "engine/tween/ValueTween.h"

namespace engine {
class CanvasGroup;
class Graphic;
class RectTransform;
class SpriteRenderer;
class Transform;
}  // namespace engine

/// The ways to start a tween. Durations are in seconds. Scripts find these in `Engine.Tween`.
namespace engine::tweens {

/// Takes a float, a vector or a colour from what `get()` gives when the delay is over to `end`, through `set(value)`.
template <class V>
Tween& To(auto get, auto set, V end, float duration) {
  if constexpr (std::is_same_v<V, float>) {
    return To([get] { return Vector2(get(), 0); }, [set](Vector2 v) { set(v.x); }, Vector2(end, 0), duration);
  } else {
    return ValueTween::Start([get] { return Vector4(get()); }, [set](Vector4 v) { set(V(v)); }, Vector4(end), duration);
  }
}

/// Tweens a property of an object and ends with it: `Property<&Image::fillAmount, &Image::setFillAmount>(bar, 1.0F,
/// 2)`.
template <auto Getter, auto Setter, class T, class V>
Tween& Property(T& target, V end, float duration) {
  const Ref<T> held(target);
  const auto get = [held] { return std::invoke(Getter, *held); };
  const auto set = [held](V value) { std::invoke(Setter, *held, value); };
  return To(get, set, end, duration).SetTarget(target);
}

/// Hands `set` a number that runs from `start` to `end`.
Tween& Number(std::function<void(float)> set, float start, float end, float duration);

/// To a position in the world.
Tween& Move(Transform& target, Vector3 end, float duration);
Tween& LocalMove(Transform& target, Vector3 end, float duration);
Tween& Scale(Transform& target, Vector3 end, float duration);
/// Between local Euler angles, through the whole difference even beyond 360 degrees. The start is given because a
/// rotation does not remember its angles: -30 would read back as 330.
Tween& LocalRotate(Transform& target, Vector3 start, Vector3 end, float duration);

Tween& AnchoredMove(RectTransform& target, Vector2 end, float duration);
/// To a `sizeDelta`.
Tween& Resize(RectTransform& target, Vector2 end, float duration);
Tween& Tint(Graphic& target, Color end, float duration);
Tween& Tint(SpriteRenderer& target, Color end, float duration);
Tween& Fade(CanvasGroup& target, float endAlpha, float duration);

/// Adds these functions to the description of `Tween`.
void Describe(meta::Class<Tween, Object>& c);

}  // namespace engine::tweens
