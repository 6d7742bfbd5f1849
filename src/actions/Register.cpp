/*
 * Makes the timeline's classes known to the reflection system and hooks the action manager into
 * the game manager's tick. The tick goes through a free function that looks the manager up anew
 * each time, so registration needs no manager to exist yet.
 */
#include "actions/Register.h"

#include "actions/curves/CurvlHelper.h"
#include "actions/events/ActionHelper.h"
#include "actions/events/CameraLookAt.h"
#include "actions/events/ControlEvents.h"
#include "actions/events/ModifyTransform.h"
#include "actions/events/ObjectEvents.h"
#include "actions/events/OnTrigger.h"
#include "actions/events/SlotEvents.h"
#include "actions/timeline/ActionManager.h"
#include "actions/timeline/DurationEvent.h"
#include "actions/timeline/TickEvent.h"
#include "framework/Register.h"
#include "framework/game/GameManager.h"

namespace game {
namespace {

// Without a manager the tick passes and nothing happens.
void UpdateActions(int deltaMs) {
  if (const Ref<ActionManager> manager = ActionManager::Ins()) manager->UpdateLogic(deltaMs);
}

}  // namespace

void RegisterActions() {
  // The layers below come first, before the classes that build on them.
  RegisterFramework();
  meta::Register<ActionManager, ActionUser, AssetLoader, Track, TickCondition, DurationCondition>();
  meta::Register<PlaySubAction, Unstoppable, StopAction, StopConflictActions, StopTrack, StopMultipleTracks>();
  meta::Register<FindGameObjectDuration, GetSubObjectDuration, GetSubObjectTick, BreakPoint, OnTrigger>();
  meta::Register<DestroyObject, SetObjActiveTick, SetTagLayer, SetVisibility, ModifyTransform, CameraLookAt>();
  meta::Register<ActionHelper, TriggerHelper, CurvlHelper>();

  GameManager::SetBaseSystem(BaseSystem::Actions, {.update = UpdateActions});
}

}  // namespace game
