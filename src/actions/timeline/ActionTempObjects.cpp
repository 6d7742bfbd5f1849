/*
 * Makes the animations and particle effects of listed objects follow the action's play speed.
 * AddTempObject applies the current speed to a new entry at once, and UpdateTempObjectSpeed
 * repeats that for the whole list when the speed changes.
 */
#include <algorithm>

#include "actions/timeline/Action.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace game {

bool Action::TempObject::Is(PlaySpeedAffectedType wanted, const SceneObject* obj) const {
  return type == wanted && object.get() == obj;
}

void Action::AddTempObject(PlaySpeedAffectedType type, Ref<SceneObject> obj) {
  auto& objects = tempObjsAffectedByPlaySpeed;
  const auto same = [&](const TempObject& temp) { return temp.Is(type, obj); };
  // An object may be listed once for each type; adding the same pair again changes nothing.
  if (std::none_of(objects.begin(), objects.end(), same)) ApplySpeed(objects.emplace_back(TempObject{type, obj}));
}

void Action::RemoveTempObject(PlaySpeedAffectedType type, const SceneObject* obj) {
  // The object keeps the speed it was last given.
  std::erase_if(tempObjsAffectedByPlaySpeed, [&](const TempObject& temp) { return temp.Is(type, obj); });
}

void Action::UpdateTempObjectSpeed() {
  for (const TempObject& temp : tempObjsAffectedByPlaySpeed) ApplySpeed(temp);
}

void Action::ApplySpeed(const TempObject& temp) const {
  if (!temp.object) return;
  // A fraction with a zero denominator counts as standing still.
  const float speed = playSpeed.den == 0 ? 0 : playSpeed.single();
  if (temp.type != PlaySpeedAffectedType::ePSAT_Anim) {
    temp.object->ForEachComponentInChildren<engine::ParticleSystem>([speed](auto& fx) { fx.simulationSpeed = speed; });
    return;
  }
  temp.object->ForEachComponentInChildren<engine::Animator>([speed](auto& animator) { animator.setSpeed(speed); });
  temp.object->ForEachComponentInChildren<engine::Animation>([speed](const engine::Animation& animation) {
    // Only the default clip of an animation that plays by itself is adjusted, and it may have no
    // state.
    if (!animation.playAutomatically) return;
    if (engine::AnimationState* state = animation.GetState(animation.defaultClip)) state->setSpeed(speed);
  });
}

}  // namespace game
