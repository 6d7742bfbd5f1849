/*
 * Resolves the skill, caster and actors of a running action through its parameters, `GameObjMgr`
 * and its slots.
 */
#include "world/battle/events/BattleAction.h"

#include "world/actors/ActorBehaviour.h"
#include "world/actors/GameObjMgr.h"

namespace game {

std::shared_ptr<const SkillUseContext> BattleAction::context() const {
  return action_.refParams.GetRefParamObject<SkillUseContext>(SkillUseContext::kParamName);
}

FightComponent* BattleAction::caster() const {
  const auto skill = context();
  const ActorHandle actor = skill ? GameObjMgr::Ins()->GetActorByActorId(skill->CasterId) : ActorHandle();
  return actor ? actor->FightControl : nullptr;
}

ActorRoot* BattleAction::Actor(int slot) const {
  // An actor without `ObjLinker` counts as absent, because callers dereference it unchecked.
  ActorRoot* actor = action_.GetActorHandle(slot).get();
  return actor != nullptr && actor->ObjLinker ? actor : nullptr;
}

}  // namespace game
