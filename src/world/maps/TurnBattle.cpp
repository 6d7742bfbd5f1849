/*
 * Connects a battle scene to the BattleMgr singleton and drives it frame by frame. Start hands
 * over the two side transforms and wires the camera, then marks the scene as ready. Update
 * advances BattleMgr and Lua by one and the same scaled time, and taps go from the camera straight
 * to Lua.
 */
#include "world/maps/TurnBattle.h"

#include "engine/platform/Time.h"
#include "framework/game/FrameGuard.h"
#include "framework/lua/LuaFun.h"
#include "world/battle/BattleMgr.h"
#include "world/maps/MapMgr.h"

namespace game {

void TurnBattle::Start() {
  BattleMgr::Ins()->AttackSide = transform().Find("Attack/Side");
  BattleMgr::Ins()->DefenseSide = transform().Find("Defense/Side");
  m_nTurnBattleCamera = WireCamera(*this, "BattleCamera", &TurnBattleCamera::mBattle);
  _IsInited = true;
}

void TurnBattle::Update() {
  GuardFrame("TurnBattle", [] {
    // Read once before the tick, so a time scale that changes during it affects both calls only
    // from the next frame. At scale 2 a frame of 0.02 seconds counts as 0.04.
    const float seconds = Time::deltaTime() * BattleMgr::Ins()->TimeScale();
    BattleMgr::Ins()->Tick(seconds);
    LuaFun::BattleUpdate().Call(seconds);
  });
}

void TurnBattleCamera::OnClick(Transform& obj) { LuaFun::ActorClick().Call(&obj); }

void TurnBattle::Describe(meta::Class<TurnBattle, BaseLuaMgr>& c) {
  c.Publish("Game.Battle");
  c.Field<&TurnBattle::m_nTurnBattleCamera>("m_nTurnBattleCamera", Saved | Script);
}

void TurnBattleCamera::Describe(meta::Class<TurnBattleCamera, Camera3D>& c) {
  c.Publish("Game.Battle");
  c.Field<&TurnBattleCamera::mBattle>("mBattle", Saved | Script);
  c.Field<&TurnBattleCamera::m_ScreenMargin>("m_ScreenMargin", Saved);
  c.Field<&TurnBattleCamera::IsCanMoved>("IsCanMoved", Saved | Script);
}

}  // namespace game
