/*
 * Lets an action run others, hand its objects to a successor, and stop other actions or its own
 * tracks. Slot numbers are resolved to objects when an event runs, not when it is loaded.
 * `PlaySubAction` holds a handle between `Enter` and `Leave`, whereas the tick events do their
 * work in a single `Process`.
 */
#include "actions/events/ControlEvents.h"

#include "actions/timeline/ActionManager.h"
#include "engine/scene/SceneObject.h"

namespace game {
namespace {

constexpr std::string_view kCategory = "ActionControl";

void Gather(const Action& action, const std::vector<int>& slots, std::vector<Ref<SceneObject>>& objects) {
  objects.clear();
  // An empty slot is passed on as an empty reference, so the positions hold: slots 2 and 0 become
  // the receiver's slots 0 and 1.
  for (const int slot : slots) objects.push_back(action.GetGameObject(slot));
}

void StopTrackAt(Action& action, int index) {
  if (Track* track = action.GetTrack(index)) track->Stop(action);
}

}  // namespace

void PlaySubAction::OnUse() {
  DurationEvent::OnUse();
  // Without this a reused event would hand out the objects of its former run.
  gameObjects.clear();
  subAction = nullptr;
}

void PlaySubAction::Enter(Action& action, Track& track) {
  // Entering twice without leaving would otherwise lose the handle of a sub action that still
  // runs.
  Leave(action, track);
  if (gameObjects.empty()) Gather(action, gameObjectIds, gameObjects);
  subAction = ActionManager::Ins()->InternalPlaySubAction(action, actionName, lengthSec(), gameObjects);
}

void PlaySubAction::Leave(Action& /*action*/, Track& /*track*/) {
  if (subAction) subAction->Stop(false);
  // With the handle cleared, leaving a second time does nothing.
  subAction = nullptr;
}

void StopAction::Process(Action& action, Track& /*track*/) {
  // The follow-up has to start first, while the action still holds the objects to hand over.
  if (transitAction && !actionName.empty()) PlayFollowUp(action);
  action.Stop(false);
}

void StopAction::PlayFollowUp(Action& action) {
  // Must come before the slots are cleared below, or the follow-up would receive empty references.
  Gather(action, gameObjectIds, handedOver_);
  // What the action obtained itself would otherwise be destroyed with it.
  for (const int slot : gameObjectIds) {
    // With a `refGameObjectsCount` of 2 and the slots 0 and 3, only slot 3 is emptied; slot 0 was
    // given to the action from outside.
    if (slot >= action.refGameObjectsCount) action.SetGameObject(slot, nullptr);
  }
  ActionManager::Ins()->InternalPlayAction(actionName, true, false, handedOver_);
}

void StopConflictActions::Process(Action& action, Track& /*track*/) {
  const RunningActions& running = ActionManager::Ins()->running();
  for (const int slot : gameObjectIds) {
    // A deferred stop calls nothing, so the list holds still.
    for (const ActionHandle user : running.Using(action.GetGameObject(slot))) {
      // The action itself uses these objects too and must not end itself here. One inside an
      // `Unstoppable` event is passed over.
      if (user && user.get() != &action && !user->unstoppable) user->Stop(false);
    }
  }
}

void StopTrack::Process(Action& action, Track& /*track*/) { StopTrackAt(action, trackId); }

void StopMultipleTracks::Process(Action& action, Track& /*track*/) {
  // The list may include the track that this event is on.
  for (const int index : trackIds) StopTrackAt(action, index);
}

// The gathered objects and the handle belong to a run and are not described.
void PlaySubAction::Describe(meta::Class<PlaySubAction, DurationEvent>& c) {
  DescribeEvent(c, kCategory);
  c.Field<&PlaySubAction::actionName>("actionName", Saved).With(AssetReference{AssetRefType::Action});
  c.Field<&PlaySubAction::gameObjectIds>("gameObjectIds", Saved);
}

void Unstoppable::Describe(meta::Class<Unstoppable, DurationEvent>& c) { DescribeEvent(c, kCategory); }

void StopAction::Describe(meta::Class<StopAction, TickEvent>& c) {
  DescribeEvent(c, kCategory);
  c.Field<&StopAction::transitAction>("transitAction", Saved);
  c.Field<&StopAction::actionName>("actionName", Saved).With(ActionReference{});
  c.Field<&StopAction::gameObjectIds>("gameObjectIds", Saved);
}

void StopConflictActions::Describe(meta::Class<StopConflictActions, TickEvent>& c) {
  DescribeEvent(c, kCategory);
  c.Field<&StopConflictActions::gameObjectIds>("gameObjectIds", Saved);
}

void StopTrack::Describe(meta::Class<StopTrack, TickEvent>& c) {
  DescribeEvent(c, "ActionControls");
  c.Field<&StopTrack::trackId>("trackId", Saved);
}

void StopMultipleTracks::Describe(meta::Class<StopMultipleTracks, TickEvent>& c) {
  DescribeEvent(c, kCategory);
  c.Field<&StopMultipleTracks::trackIds>("trackIds", Saved);
}

void BreakPoint::Describe(meta::Class<BreakPoint, TickEvent>& c) {
  DescribeEvent(c, "Debug");
  c.Field<&BreakPoint::enabled>("enabled", Saved);
  c.Field<&BreakPoint::info>("info", Saved);
}

}  // namespace game
