/*
 * Hands the types of the effects, cameras, maps, battle scene and city to the meta system, in one
 * call for each group.
 */
#include "world/maps/Register.h"

#include "world/city/CityLife.h"
#include "world/city/LightmapMgr.h"
#include "world/city/MainCity.h"
#include "world/city/PrefabLightmapData.h"
#include "world/effects/Bezier.h"
#include "world/effects/FXWave.h"
#include "world/effects/Shake.h"
#include "world/maps/AssignMap.h"
#include "world/maps/GveMap.h"
#include "world/maps/MapBorder.h"
#include "world/maps/MarchMap.h"
#include "world/maps/Movers.h"
#include "world/maps/TurnBattle.h"

namespace game {

// The types are template arguments, so a new entry needs its header above. Some arrive through
// another header, as Camera3D does through MarchMap.h.
void RegisterScenes() {
  meta::Register<BezierMove, Shake, FXWave, ScreenBlur, GizmoBezierLine, GizmoPlane, GizmoRing>();
  meta::Register<Camera2D, Camera2dDragable, Camera3D, Camera3dDragable>();
  meta::Register<MarchMapMgr, MarchMapCamera, ArmyMove, MapUnitMove, MapBorder>();
  meta::Register<AssignMapMgr, AssignMapCamera, GveMapMgr, GveMapCamera, TurnBattle, TurnBattleCamera>();
  meta::Register<MainCity, MainCityCamera, LightmapMgr, PrefabLightmapData, CloudMove, NpcMoveTrigger>();
}

}  // namespace game
