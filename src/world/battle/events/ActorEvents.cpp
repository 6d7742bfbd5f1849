/*
 * Turns timeline events into calls on the animation, sound and fight components of an actor in the
 * running action. The action is wrapped in a `BattleAction`, which resolves a slot id to a
 * component, and a slot that gives nothing ends the event quietly. Clips and sounds fire once
 * through `Process`, while the moves hand their whole length to the `FightComponent` on `Enter`. A
 * clip the model lacks, or an empty sound name, is reported through `DebugLog`.
 */
#include "world/battle/events/ActorEvents.h"

#include "core/log/DebugLog.h"
#include "framework/util/Util.h"
#include "world/actors/AnimaComponent.h"
#include "world/actors/SoundComponent.h"
#include "world/battle/BattleMgr.h"
#include "world/battle/FightComponent.h"
#include "world/battle/events/BattleAction.h"

namespace game {
namespace {

// The range of the sound draw, so `probable` counts in thousandths.
constexpr std::uint32_t kDraws = 1000;

// Names the actor's model for error messages, by its object name when `mShape` is empty.
// `ObjLinker` is dereferenced unchecked, so the actor must come by way of a `BattleAction`
// look-up, which refuses one without it.
std::string ShapeOf(const ActorRoot& actor) {
  const ActorBehaviour& linker = *actor.ObjLinker;
  return linker.mShape.empty() ? linker.name() : linker.mShape;
}

}  // namespace

void BattleAnimationPlay::Process(Action& action, Track& /*track*/) {
  const BattleAction battle(action);
  AnimaComponent* anima = battle.Anima(targetId);
  if (anima == nullptr) return;
  if (anima->IsHasAnim(clipName)) {
    // The battle's scale is read once, here: a scale of 2 with a `playSpeed` of 1.5 starts the
    // clip at 3.
    const float speed = BattleMgr::Ins()->TimeScale() * playSpeed;
    anima->CrossFadeAnim(clipName, crossFadeTime, static_cast<engine::PlayMode>(playMode), speed);
  } else if (const ActorRoot* actor = battle.Actor(targetId)) {
    DebugLog::PopError("模型动作不存在，技能表现文件：{0}，资源：{1}，动作：{2}", action.actionName, ShapeOf(*actor),
                       clipName);
  }
}

void BattleSoundPlay::Process(Action& action, Track& /*track*/) {
  const SoundComponent* sound = BattleAction(action).Sound(targetId);
  // The order matters to the sequence of draws: a missing component or a `probable` of 0 or less
  // takes no draw. With 300, the draws 0 to 300 play and 301 to 999 stay silent.
  if (sound == nullptr || (probable > 0 && Util::Random(kDraws) > probable)) return;
  if (!clipName.empty()) return sound->PlaySound(BattleMgr::BattleAudioPath, clipName, playVolume);
  DebugLog::PopError("音效文件不存在，技能表现文件：{0}，资源：{1}，音效：{2}", action.actionName,
                     ShapeOf(*sound->actor), clipName);
}

void BattleSoundStop::Process(Action& action, Track& /*track*/) {
  if (const SoundComponent* sound = BattleAction(action).Sound(targetId)) sound->StopSound();
}

void BattleMove::Enter(Action& action, Track& /*track*/) {
  if (FightComponent* fight = BattleAction(action).Fight(targetId)) fight->MovingDir(moveDir, lengthSec(), distance);
}

void BattleMoveTo::Enter(Action& action, Track& /*track*/) {
  const BattleAction battle(action);
  FightComponent* fight = battle.Fight(fromId);
  const ActorRoot* target = battle.Actor(targetId);
  // `fromId` is the one that moves and `targetId` only gives the destination, so both must
  // resolve.
  if (fight != nullptr && target != nullptr) fight->MovingTo(*target, lengthSec(), offset);
}

void BattleMoveBack::Enter(Action& action, Track& /*track*/) {
  if (FightComponent* fight = BattleAction(action).Fight(targetId)) fight->MovingBack(lengthSec());
}

void BattleAnimationPlay::Describe(meta::Class<BattleAnimationPlay, TickEvent>& c) {
  DescribeEvent(c, BattleAction::kCategory);
  // Slot ids are the fields marked with `ObjectTemplate`. The quoted string, not the member's
  // identifier, is the name that is registered.
  c.Field<&BattleAnimationPlay::targetId>("targetId", Saved).With(ObjectTemplate{});
  c.Field<&BattleAnimationPlay::clipName>("clipName", Saved);
  c.Field<&BattleAnimationPlay::playMode>("playMode", Saved);
  c.Field<&BattleAnimationPlay::playSpeed>("playSpeed", Saved);
  c.Field<&BattleAnimationPlay::crossFadeTime>("crossFadeTime", Saved);
}

void BattleSoundPlay::Describe(meta::Class<BattleSoundPlay, TickEvent>& c) {
  DescribeEvent(c, BattleAction::kCategory);
  c.Field<&BattleSoundPlay::targetId>("targetId", Saved).With(ObjectTemplate{});
  c.Field<&BattleSoundPlay::clipName>("clipName", Saved);
  c.Field<&BattleSoundPlay::playVolume>("playVolume", Saved);
  c.Field<&BattleSoundPlay::probable>("probable", Saved);
}

void BattleSoundStop::Describe(meta::Class<BattleSoundStop, TickEvent>& c) {
  DescribeEvent(c, BattleAction::kCategory);
  c.Field<&BattleSoundStop::targetId>("targetId", Saved).With(ObjectTemplate{});
}

void BattleMove::Describe(meta::Class<BattleMove, DurationEvent>& c) {
  DescribeEvent(c, BattleAction::kCategory);
  c.Field<&BattleMove::targetId>("targetId", Saved).With(ObjectTemplate{});
  c.Field<&BattleMove::moveDir>("moveDir", Saved);
  c.Field<&BattleMove::distance>("distance", Saved);
}

void BattleMoveTo::Describe(meta::Class<BattleMoveTo, DurationEvent>& c) {
  DescribeEvent(c, BattleAction::kCategory);
  c.Field<&BattleMoveTo::fromId>("fromId", Saved).With(ObjectTemplate{});
  c.Field<&BattleMoveTo::targetId>("targetId", Saved).With(ObjectTemplate{});
  c.Field<&BattleMoveTo::offset>("offset", Saved);
}

void BattleMoveBack::Describe(meta::Class<BattleMoveBack, DurationEvent>& c) {
  DescribeEvent(c, BattleAction::kCategory);
  c.Field<&BattleMoveBack::targetId>("targetId", Saved).With(ObjectTemplate{});
}

}  // namespace game
