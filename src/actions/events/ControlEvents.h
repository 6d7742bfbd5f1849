#pragma once

#include <string>
#include <vector>

#include "actions/timeline/Action.h"
#include "actions/timeline/DurationEvent.h"
#include "actions/timeline/TickEvent.h"

/// The events by which an action controls itself and other actions. Every stop of an action here is a deferred one.
namespace game {

/// Runs another action as a sub action for as long as it lasts.
class PlaySubAction : public DurationEvent {
 public:
  std::string actionName;
  /// The slots whose objects the sub action is handed, in its own slot order.
  std::vector<int> gameObjectIds;

  void OnUse() override;
  void Enter(Action& action, Track& track) override;
  void Leave(Action& action, Track& track) override;

  static void Describe(meta::Class<PlaySubAction, DurationEvent>& c);

 private:
  /// Taken at the first entry, and kept for later ones.
  std::vector<Ref<SceneObject>> gameObjects;
  ActionHandle subAction;
};

/// Shields the action from conflict stops. Of two that overlap, the first to leave ends the protection.
class Unstoppable : public DurationEvent {
 public:
  void Enter(Action& action, Track& /*track*/) override { action.unstoppable = true; }
  void Leave(Action& action, Track& /*track*/) override { action.unstoppable = false; }

  static void Describe(meta::Class<Unstoppable, DurationEvent>& c);
};

/// Stops its action, and with `transitAction` first hands objects over to a follow-up.
class StopAction : public TickEvent {
 public:
  bool transitAction = false;
  std::string actionName;
  std::vector<int> gameObjectIds;

  void Process(Action& action, Track& track) override;

  static void Describe(meta::Class<StopAction, TickEvent>& c);

 private:
  void PlayFollowUp(Action& action);

  /// A member only so that a pooled copy keeps the room.
  std::vector<Ref<SceneObject>> handedOver_;
};

/// Stops the other stoppable actions that were handed the objects of these slots.
class StopConflictActions : public TickEvent {
 public:
  std::vector<int> gameObjectIds;

  void Process(Action& action, Track& track) override;

  static void Describe(meta::Class<StopConflictActions, TickEvent>& c);
};

/// Stops a track of its action, which may be its own. Tracks count from 0, in the order of the file.
class StopTrack : public TickEvent {
 public:
  int trackId = -1;

  void Process(Action& action, Track& track) override;

  static void Describe(meta::Class<StopTrack, TickEvent>& c);
};

class StopMultipleTracks : public TickEvent {
 public:
  std::vector<int> trackIds;

  void Process(Action& action, Track& track) override;

  static void Describe(meta::Class<StopMultipleTracks, TickEvent>& c);
};

/// A marker for tools; playing it does nothing.
class BreakPoint : public TickEvent {
 public:
  bool enabled = true;
  std::string info;

  static void Describe(meta::Class<BreakPoint, TickEvent>& c);
};

}  // namespace game
