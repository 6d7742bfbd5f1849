#pragma once

#include <string>

#include "actions/timeline/DurationEvent.h"

/// The battle events that spawn an effect, each through the `FightComponent` operation of its name.
namespace game {

class BattleAction;
struct SkillEffect;

/// Spawns an effect that lives for the event's length, whatever becomes of the action. It needs a skill context.
class BattleEffectEvent : public DurationEvent {
 public:
  std::string effectName;
  Vector3 localPos;
  Quaternion localDir;
  Vector3 localScale = Vector3::one();

  void Enter(Action& action, Track& track) override;

  static void Describe(meta::Class<BattleEffectEvent, DurationEvent>& c);

 private:
  virtual void Spawn(const BattleAction& battle, const SkillEffect& effect) const = 0;
};

/// At a point of an actor.
class BattleEffectNormal : public BattleEffectEvent {
 public:
  int targetId = -1;
  std::string attachName;
  bool isAttach = true;

  static void Describe(meta::Class<BattleEffectNormal, BattleEffectEvent>& c);

 private:
  void Spawn(const BattleAction& battle, const SkillEffect& effect) const override;
};

/// A projectile from one actor to another.
class BattleEffectEmit : public BattleEffectEvent {
 public:
  int emitId = -1;
  std::string emitName;
  int targetId = -1;
  std::string targetName;
  float flyTime = 1;  ///< seconds

  static void Describe(meta::Class<BattleEffectEmit, BattleEffectEvent>& c);

 private:
  void Spawn(const BattleAction& battle, const SkillEffect& effect) const override;
};

/// A beam between two actors.
class BattleEffectLink : public BattleEffectEvent {
 public:
  int fromId = -1;
  std::string fromName;
  int toId = -1;
  std::string toName;
  float distanceScale = 1;

  static void Describe(meta::Class<BattleEffectLink, BattleEffectEvent>& c);

 private:
  void Spawn(const BattleAction& battle, const SkillEffect& effect) const override;
};

/// At the anchor of the caster's side, for "A", or of the other.
class BattleEffectScene : public BattleEffectEvent {
 public:
  std::string targetSide;

  static void Describe(meta::Class<BattleEffectScene, BattleEffectEvent>& c);

 private:
  void Spawn(const BattleAction& battle, const SkillEffect& effect) const override;
};

/// A projectile from an actor to a point near such an anchor.
class BattleEffectSceneEmit : public BattleEffectEvent {
 public:
  int emitId = -1;
  std::string emitName;
  std::string targetSide;
  Vector3 targetOffset;
  float flyTime = 1;  ///< seconds

  static void Describe(meta::Class<BattleEffectSceneEmit, BattleEffectEvent>& c);

 private:
  void Spawn(const BattleAction& battle, const SkillEffect& effect) const override;
};

}  // namespace game
