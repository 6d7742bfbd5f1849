#include "actions/Register.h"

#include "actions/timeline/ActionManager.h"
#include "actions/timeline/DurationEvent.h"
#include "actions/timeline/TickEvent.h"
#include "framework/Register.h"
#include "framework/game/GameManager.h"

namespace game {
namespace {

void UpdateActions(int deltaMs) {
  if (const Ref<ActionManager> manager = ActionManager::Ins()) manager->UpdateLogic(deltaMs);
}

}  // namespace

void RegisterActions() {
  RegisterFramework();
  meta::Register<ActionManager, ActionUser, AssetLoader, Track, TickCondition, DurationCondition>();

  GameManager::SetBaseSystem(BaseSystem::Actions, {.update = UpdateActions});
}

}  // namespace game
