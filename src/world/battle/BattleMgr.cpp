/*
 * Holds a battle's clock and time scale and hands both on. Tick passes battle time to EffectMgr,
 * while scale changes run through Apply to the game manager and the actors. The two preload
 * methods warm what the fight draws on later: action resources, and one pooled instance of each
 * effect.
 */
#include "world/battle/BattleMgr.h"

#include "actions/timeline/ActionManager.h"
#include "core/log/DebugLog.h"
#include "engine/platform/Time.h"
#include "engine/render/Material.h"
#include "framework/game/GameManager.h"
#include "framework/pools/CInstancePool.h"
#include "world/actors/GameObjMgr.h"
#include "world/battle/EffectMgr.h"

namespace game {
namespace {

void SetGameTimeScale(float timeScale) {
  if (GameManager* game = GameManager::Existing()) game->SetTimeScale(timeScale);
}

}  // namespace

BattleMgr::BattleMgr() = default;

void BattleMgr::Init() {
  EffectMgr::Ins()->Init();
  Singleton::Init();
}

// EffectMgr forgets its flights before the pool drops the instances they sit on. The scale goes
// straight to the game manager and not through Apply, which would change _TimeScale.
void BattleMgr::UnInit() {
  EffectMgr::Ins()->Clear();
  CInstancePool::Ins()->Clear();
  SetGameTimeScale(1);
  GameObjMgr::Ins()->ClearBattleActors();
  Singleton::UnInit();
}

void BattleMgr::Tick(float deltaTime) {
  _Time += deltaTime;
  if (_IsInited) EffectMgr::Ins()->Tick(deltaTime);
}

void BattleMgr::SetTimeScale(float timeScale) {
  _LastTimeScale = engine::Time::CheckedScale(timeScale);
  Apply(timeScale, "SetTimeScale");
}

// After SetTimeScale(2) and SetTimeScaleNoLast(0.1), TimeScale() is 0.1 and LastTimeScale() is
// still 2.
void BattleMgr::SetTimeScaleNoLast(float timeScale) {
  Apply(engine::Time::CheckedScale(timeScale), "SetTimeScaleNoLast");
}

void BattleMgr::Apply(float timeScale, std::string_view operation) {
  // Stored before the receivers run, so it holds even if one throws, and effects listed later
  // start at it. A throw from the game manager skips the actors.
  _TimeScale = timeScale;
  try {
    SetGameTimeScale(timeScale);
    GameObjMgr::Ins()->SetTimeScale(timeScale);
  } catch (const std::exception& error) {
    DebugLog::Error("[BattleMgr] {0} error = {1}", operation, error);
  }
}

void BattleMgr::PreloadLoadActionResources(const Names& actionNames) {
  if (!actionNames) return;
  for (const std::string& name : *actionNames) ActionManager::Ins()->LoadActionResource(name);
}

void BattleMgr::PrepareGameEffects(const Names& effects) {
  if (!effects) return;
  // The same bundle and name that a spawn asks for: "Hit" gives "Effects/Hit/" and "Hit".
  for (const std::string& name : *effects) CInstancePool::Ins()->PrepareInstances(EffectBundle(name), name, 1);
}

void BattleMgr::Describe(meta::Class<BattleMgr, Singleton>& c) {
  c.Publish("Game.Battle.Mgr");
  c.Constant("BattleAudioPath", BattleAudioPath);
  c.Field<&BattleMgr::AttackSide>("AttackSide", Script);
  c.Field<&BattleMgr::DefenseSide>("DefenseSide", Script);
  c.Field<&BattleMgr::DeathDissolve>("DeathDissolve", Script);
  c.Property<&BattleMgr::Time>("Time");
  c.Property<&BattleMgr::TimeScale>("TimeScale");
  c.Property<&BattleMgr::LastTimeScale>("LastTimeScale");
  c.Method<&BattleMgr::Tick>("Tick");
  c.Method<&BattleMgr::SetTimeScale>("SetTimeScale");
  c.Method<&BattleMgr::SetTimeScaleNoLast>("SetTimeScaleNoLast");
  c.Method<&BattleMgr::PreloadLoadActionResources>("PreloadLoadActionResources");
  c.Method<&BattleMgr::PrepareGameEffects>("PrepareGameEffects");
}

}  // namespace game
