#include "engine/tween/Tweens.h"

#include "engine/scene/Transform.h"

namespace engine::tweens {

Tween& Number(std::function<void(float)> set, float start, float end, float duration) {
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
  const auto turn = [held = Ref<Transform>(target)](Vector3 angles) { held->setLocalEulerAngles(angles); };
  return To([start] { return start; }, turn, end, duration).SetTarget(target);
}

void Describe(meta::Class<Tween, Object>& c) {
  c.Static<&Number>("Number");
  c.Static<&Move>("Move");
  c.Static<&LocalMove>("LocalMove");
  c.Static<&Scale>("Scale");
  c.Static<&LocalRotate>("LocalRotate");
}

}  // namespace engine::tweens
