#pragma once

#include "actions/timeline/DurationEvent.h"
#include "actions/timeline/TickEvent.h"

/// The battle events that reach the rules and the clock.
namespace game {

/// Reports a hit on one target to "TurnBattleMgr.SkillImpact", while the caster is still in the battle.
class BattleSkillImpact : public TickEvent {
 public:
  int targetId = -1;
  int impactSeq = 0;  ///< the number of this hit within the skill

  void Process(Action& action, Track& track) override;

  static void Describe(meta::Class<BattleSkillImpact, TickEvent>& c);
};

/// The same for a hit on all targets, to "TurnBattleMgr.SkillImpactAll".
class BattleSkillImpactAll : public TickEvent {
 public:
  int impactSeq = 0;

  void Process(Action& action, Track& track) override;

  static void Describe(meta::Class<BattleSkillImpactAll, TickEvent>& c);
};

/// Sets the battle's time scale while it lasts. Its own length passes at that scale too.
class BattleTimeScale : public DurationEvent {
 public:
  float timeScale = 1;

  void Enter(Action& action, Track& track) override;
  void Leave(Action& action, Track& track) override;

  static void Describe(meta::Class<BattleTimeScale, DurationEvent>& c);
};

}  // namespace game
