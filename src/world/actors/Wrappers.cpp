/*
 * Builds an actor's parts in steps, each `Born` running its base's first: a hero gets clips, then
 * sound, then fight.
 */
#include "world/actors/Wrappers.h"

#include "world/actors/ActorRoot.h"
#include "world/actors/AnimaComponent.h"
#include "world/actors/SoundComponent.h"
#include "world/battle/FightComponent.h"

namespace game {

void ObjWrapper::Born(ActorRoot& owner) {
  LogicComponent::Born(owner);
  owner.CreateLogicComponent<AnimaComponent>(owner.AnimaControl);
}

void NpcWrapper::Born(ActorRoot& owner) {
  ObjWrapper::Born(owner);
  // The base step may have led scripts to release the actor; `actor` is then null, and nothing
  // more may be added.
  if (actor == &owner) owner.CreateLogicComponent<SoundComponent>(owner.SoundControl);
}

void HeroWrapper::Born(ActorRoot& owner) {
  NpcWrapper::Born(owner);
  if (actor == &owner) owner.CreateLogicComponent<FightComponent>(owner.FightControl);
}

}  // namespace game
