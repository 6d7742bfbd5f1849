#include "world/battle/BaseEffect.h"

#include "engine/scene/Transform.h"

namespace game {

void BaseEffect::Rest() {
  _IsActive = false;
  mEffectType = EffectType::Normal;
}

void FlyToTargetEffect::MovingDir(float moveSpeed, Vector3 targetPos) {
  _MoveSpeed = moveSpeed;
  _TargetPosition = targetPos;
}

void FlyToTargetEffect::Tick(float deltaTime) {
  if (_IsActive) StepTowards(transform(), _TargetPosition, _MoveSpeed * deltaTime);
}

void StepTowards(Transform& mover, Vector3 target, float step) {
  // Under a parent an arrival is exact only to rounding, and what is left of the way has no direction to speak of.
  constexpr float kArrived = 1e-3F;
  if (step > 0) mover.setPosition(Vector3::MoveTowards(mover.position(), target, step));
  if (Vector3::Distance(mover.position(), target) > kArrived) mover.LookAt(target);
}

}  // namespace game
