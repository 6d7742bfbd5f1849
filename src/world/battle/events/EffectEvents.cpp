/*
 * Spawns the visual effects of a skill. `Enter` in the base gathers the skill id, action name,
 * lifetime and local placement into one `SkillEffect`, and the virtual `Spawn` of the concrete
 * event picks the actors and the `FightComponent` call. The call goes to the fight component of a
 * slot's actor, or to the caster's for an effect placed by side alone. Where the context, that
 * component or a needed target is missing, nothing is spawned and nothing is reported.
 */
#include "world/battle/events/EffectEvents.h"

#include "world/battle/FightComponent.h"
#include "world/battle/events/BattleAction.h"

namespace game {

void BattleEffectEvent::Enter(Action& action, Track& /*track*/) {
  const BattleAction battle(action);
  if (const auto skill = battle.context()) {
    // The braces fill `SkillEffect` by position, so this order must follow that of its members.
    Spawn(battle, {skill->SkillId, action.actionName, effectName, lengthSec(), localPos, localDir, localScale});
  }
}

void BattleEffectNormal::Spawn(const BattleAction& battle, const SkillEffect& effect) const {
  if (FightComponent* fight = battle.Fight(targetId)) fight->SpawnNormalEffect(effect, attachName, isAttach);
}

void BattleEffectEmit::Spawn(const BattleAction& battle, const SkillEffect& effect) const {
  FightComponent* fight = battle.Fight(emitId);
  const ActorRoot* target = battle.Actor(targetId);
  // The emitting actor makes the call, and the target is passed by reference, so it has to be
  // resolved first.
  if (fight != nullptr && target != nullptr) fight->SpawnEmitEffect(effect, emitName, *target, targetName, flyTime);
}

void BattleEffectLink::Spawn(const BattleAction& battle, const SkillEffect& effect) const {
  FightComponent* fight = battle.Fight(fromId);
  const ActorRoot* target = battle.Actor(toId);
  // Both ends must exist: a link with one end missing is dropped whole.
  if (fight != nullptr && target != nullptr) fight->SpawnLinkEffect(effect, fromName, *target, toName, distanceScale);
}

void BattleEffectScene::Spawn(const BattleAction& battle, const SkillEffect& effect) const {
  // The event has no slot of its own, so the context's caster makes the call. `caster()` gives
  // null once `GameObjMgr` no longer finds that actor.
  if (FightComponent* fight = battle.caster()) fight->SpawnSceneEffect(effect, targetSide);
}

void BattleEffectSceneEmit::Spawn(const BattleAction& battle, const SkillEffect& effect) const {
  // Only the emitter is an actor here. The far end is a side and an offset, so there is no target
  // to check.
  FightComponent* fight = battle.Fight(emitId);
  if (fight != nullptr) fight->SpawnSceneEmitEffect(effect, targetSide, targetOffset, emitName, flyTime);
}

// Registers the fields that the concrete events share. `DescribeEvent` is left to each of them,
// since this class is abstract and cannot be created itself.
void BattleEffectEvent::Describe(meta::Class<BattleEffectEvent, DurationEvent>& c) {
  c.Field<&BattleEffectEvent::effectName>("effectName", Saved);
  c.Field<&BattleEffectEvent::localPos>("localPos", Saved);
  c.Field<&BattleEffectEvent::localDir>("localDir", Saved);
  c.Field<&BattleEffectEvent::localScale>("localScale", Saved);
}

void BattleEffectNormal::Describe(meta::Class<BattleEffectNormal, BattleEffectEvent>& c) {
  DescribeEvent(c, BattleAction::kCategory);
  c.Field<&BattleEffectNormal::targetId>("targetId", Saved).With(ObjectTemplate{});
  c.Field<&BattleEffectNormal::attachName>("attachName", Saved);
  c.Field<&BattleEffectNormal::isAttach>("isAttach", Saved);
}

void BattleEffectEmit::Describe(meta::Class<BattleEffectEmit, BattleEffectEvent>& c) {
  DescribeEvent(c, BattleAction::kCategory);
  c.Field<&BattleEffectEmit::emitId>("emitId", Saved).With(ObjectTemplate{});
  c.Field<&BattleEffectEmit::emitName>("emitName", Saved);
  c.Field<&BattleEffectEmit::targetId>("targetId", Saved).With(ObjectTemplate{});
  c.Field<&BattleEffectEmit::targetName>("targetName", Saved);
  c.Field<&BattleEffectEmit::flyTime>("flyTime", Saved);
}

void BattleEffectLink::Describe(meta::Class<BattleEffectLink, BattleEffectEvent>& c) {
  DescribeEvent(c, BattleAction::kCategory);
  c.Field<&BattleEffectLink::fromId>("fromId", Saved).With(ObjectTemplate{});
  c.Field<&BattleEffectLink::fromName>("fromName", Saved);
  c.Field<&BattleEffectLink::toId>("toId", Saved).With(ObjectTemplate{});
  c.Field<&BattleEffectLink::toName>("toName", Saved);
  c.Field<&BattleEffectLink::distanceScale>("distanceScale", Saved);
}

void BattleEffectScene::Describe(meta::Class<BattleEffectScene, BattleEffectEvent>& c) {
  DescribeEvent(c, BattleAction::kCategory);
  c.Field<&BattleEffectScene::targetSide>("targetSide", Saved);
}

void BattleEffectSceneEmit::Describe(meta::Class<BattleEffectSceneEmit, BattleEffectEvent>& c) {
  DescribeEvent(c, BattleAction::kCategory);
  c.Field<&BattleEffectSceneEmit::emitId>("emitId", Saved).With(ObjectTemplate{});
  c.Field<&BattleEffectSceneEmit::emitName>("emitName", Saved);
  c.Field<&BattleEffectSceneEmit::targetSide>("targetSide", Saved);
  c.Field<&BattleEffectSceneEmit::targetOffset>("targetOffset", Saved);
  c.Field<&BattleEffectSceneEmit::flyTime>("flyTime", Saved);
}

}  // namespace game
