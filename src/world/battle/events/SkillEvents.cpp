/*
 * Passes the hits of a skill to static `FightComponent` calls, and changes the battle's time scale
 * for the length of an event. A hit is identified by the caster, skill and sequence number from
 * the skill context, together with the event's own `impactSeq`.
 */
#include "world/battle/events/SkillEvents.h"

#include "world/battle/BattleMgr.h"
#include "world/battle/FightComponent.h"
#include "world/battle/events/BattleAction.h"

namespace game {

void BattleSkillImpact::Process(Action& action, Track& /*track*/) {
  const BattleAction battle(action);
  const ActorRoot* target = battle.Actor(targetId);
  // There is a caster only when there is a context, so this check also covers the use of `skill`
  // below.
  if (battle.caster() == nullptr || target == nullptr) return;
  const auto skill = battle.context();
  FightComponent::SkillImpact(skill->CasterId, target->ObjLinker->mActorId, skill->SkillId, skill->SkillSeq, impactSeq);
}

void BattleSkillImpactAll::Process(Action& action, Track& /*track*/) {
  const BattleAction battle(action);
  if (battle.caster() == nullptr) return;
  const auto skill = battle.context();
  FightComponent::SkillImpactAll(skill->CasterId, skill->SkillId, skill->SkillSeq, impactSeq);
}

void BattleTimeScale::Enter(Action& /*action*/, Track& /*track*/) { BattleMgr::Ins()->SetTimeScaleNoLast(timeScale); }

void BattleTimeScale::Leave(Action& /*action*/, Track& /*track*/) {
  BattleMgr& battle = *BattleMgr::Ins();
  // Goes back to the scale that `BattleMgr` holds as the last one, so `Enter` depends on a setter
  // that leaves that value alone.
  battle.SetTimeScaleNoLast(battle.LastTimeScale());
}

void BattleSkillImpact::Describe(meta::Class<BattleSkillImpact, TickEvent>& c) {
  DescribeEvent(c, BattleAction::kCategory);
  c.Field<&BattleSkillImpact::targetId>("targetId", Saved).With(ObjectTemplate{});
  c.Field<&BattleSkillImpact::impactSeq>("impactSeq", Saved);
}

void BattleSkillImpactAll::Describe(meta::Class<BattleSkillImpactAll, TickEvent>& c) {
  DescribeEvent(c, BattleAction::kCategory);
  c.Field<&BattleSkillImpactAll::impactSeq>("impactSeq", Saved);
}

void BattleTimeScale::Describe(meta::Class<BattleTimeScale, DurationEvent>& c) {
  DescribeEvent(c, BattleAction::kCategory);
  c.Field<&BattleTimeScale::timeScale>("timeScale", Saved);
}

}  // namespace game
