/*
 * Registers the world's classes with the meta system, together with those of the layers it builds
 * on. `RegisterWorld` runs the groups in turn, from the user interface to the scenes. The actors
 * also get create, update and destroy entries in `GameManager`, which lead to `GameObjMgr`.
 */
#include "world/Register.h"

#include "actions/Register.h"
#include "actions/timeline/Action.h"
#include "framework/game/GameManager.h"
#include "ui/Register.h"
#include "world/actors/ActorBehaviour.h"
#include "world/actors/GameObjMgr.h"
#include "world/battle/BaseEffect.h"
#include "world/battle/BattleMgr.h"
#include "world/battle/events/ActorEvents.h"
#include "world/battle/events/EffectEvents.h"
#include "world/battle/events/SkillEvents.h"
#include "world/maps/Register.h"

namespace game {
namespace {

void RegisterActors() {
  meta::Register<ActorBehaviour, ActorHandle, GameObjMgr>();
  // Lets a timeline action turn a scene object into its actor's record; an object without an
  // `ActorBehaviour` gives an empty handle.
  Action::SetActorLookup([](SceneObject& go) -> PoolObjHandle<ActorRoot> { return ActorHelper::GetActorRoot(&go); });
  GameManager::SetBaseSystem(BaseSystem::Actors,
                             {.create = GameObjMgr::CreateInstance,
                              .update = [](int deltaMs) { GameObjMgr::Ins()->UpdateLogic(deltaMs); },
                              .destroy = GameObjMgr::DestroyInstance});
}

void RegisterBattle() {
  meta::Register<BattleMgr, FlyToTargetEffect>();
  meta::Register<BattleAnimationPlay, BattleSoundPlay, BattleSoundStop, BattleMove, BattleMoveTo, BattleMoveBack>();
  meta::Register<BattleEffectNormal, BattleEffectEmit, BattleEffectLink, BattleEffectScene, BattleEffectSceneEmit>();
  meta::Register<BattleSkillImpact, BattleSkillImpactAll, BattleTimeScale>();
}

}  // namespace

void RegisterWorld() {
  RegisterUi();
  RegisterActions();
  RegisterActors();
  RegisterBattle();
  RegisterScenes();
}

}  // namespace game
