#pragma once

#include <string>

#include "actions/timeline/DurationEvent.h"
#include "actions/timeline/TickEvent.h"

/// The battle events that make an actor play a clip, sound or move. They need no skill context. A move takes the
/// event's length, and runs on in the actor's own tick.
namespace game {

class BattleAnimationPlay : public TickEvent {
 public:
  int targetId = -1;
  std::string clipName;
  unsigned playMode = 0;    ///< an `engine::PlayMode`
  float playSpeed = 1;      ///< a factor of the battle's time scale
  float crossFadeTime = 0;  ///< seconds

  void Process(Action& action, Track& track) override;

  static void Describe(meta::Class<BattleAnimationPlay, TickEvent>& c);
};

/// Plays a clip of `BattleMgr::BattleAudioPath` with the actor's voice.
class BattleSoundPlay : public TickEvent {
 public:
  int targetId = -1;
  std::string clipName;
  float playVolume = 1;
  /// When positive, it plays only if a repeatable draw from 0 to 999 is no greater.
  int probable = 0;

  void Process(Action& action, Track& track) override;

  static void Describe(meta::Class<BattleSoundPlay, TickEvent>& c);
};

class BattleSoundStop : public TickEvent {
 public:
  int targetId = -1;

  void Process(Action& action, Track& track) override;

  static void Describe(meta::Class<BattleSoundStop, TickEvent>& c);
};

class BattleMove : public DurationEvent {
 public:
  int targetId = -1;
  Vector3 moveDir = Vector3::forward();  ///< in the actor's own axes
  float distance = 1;

  void Enter(Action& action, Track& track) override;

  static void Describe(meta::Class<BattleMove, DurationEvent>& c);
};

class BattleMoveTo : public DurationEvent {
 public:
  int fromId = -1;
  int targetId = -1;
  float offset = 0;  ///< a negative one stops short

  void Enter(Action& action, Track& track) override;

  static void Describe(meta::Class<BattleMoveTo, DurationEvent>& c);
};

class BattleMoveBack : public DurationEvent {
 public:
  int targetId = -1;

  void Enter(Action& action, Track& track) override;

  static void Describe(meta::Class<BattleMoveBack, DurationEvent>& c);
};

}  // namespace game
