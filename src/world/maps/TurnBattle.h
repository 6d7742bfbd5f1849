#pragma once

#include "framework/lua/BaseLuaMgr.h"
#include "world/cameras/Camera3D.h"

namespace game {

class TurnBattleCamera;

/// The root of a battle scene. It hands `BattleMgr` the children "Attack/Side" and "Defense/Side", and ticks it and
/// then "TurnBattleMgr.UpdateTick" in battle time.
class TurnBattle : public BaseLuaMgr {
 public:
  Ref<TurnBattleCamera> m_nTurnBattleCamera;

  void Start() override;
  void Update() override;

  static void Describe(meta::Class<TurnBattle, BaseLuaMgr>& c);
};

/// Never pans, and reports taps to "TurnBattleMgr.ActorClick".
class TurnBattleCamera : public Camera3D {
 public:
  Ref<TurnBattle> mBattle;
  // Only kept for scenes and scripts.
  Rect m_ScreenMargin{100, 200, 100, 200};
  bool IsCanMoved = true;

  void Move(float /*offsetX*/, float /*offsetY*/) override {}

  static void Describe(meta::Class<TurnBattleCamera, Camera3D>& c);

 private:
  void OnClick(Transform& obj) override;
};

}  // namespace game
