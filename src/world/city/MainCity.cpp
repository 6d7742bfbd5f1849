/*
 * Connects the city with its camera and passes their events to script functions. The city calls
 * its script in every frame, and the camera reports the start and end of drags and the clicks on
 * buildings.
 */
#include "world/city/MainCity.h"

#include "engine/platform/Time.h"
#include "framework/game/FrameGuard.h"
#include "framework/lua/LuaFun.h"
#include "world/maps/MapMgr.h"

namespace game {

void MainCity::Start() { mMainCityCamera = WireCamera(*this, "CityCamera", &MainCityCamera::mCity); }

void MainCity::Update() {
  GuardFrame("MainCity", [] { LuaFun::MainCityUpdate().Call(Time::deltaTime()); });
}

// Pans in x and y and keeps z, so mapLimit bounds the camera's own position here. While IsCanMoved
// is false the steps are dropped, but the momentum behind them still fades.
void MainCityCamera::Move(float offsetX, float offsetY) {
  if (!IsCanMoved) return;
  const Vector3 from = transform().position();
  PlaceAt(Vector3(Stepped(Vector2(from), {offsetX, offsetY}, mapLimit), from.z));
}

void MainCityCamera::OnDragStart(Vector3 pos) { LuaFun::MainCityDragStart().Call(pos); }
void MainCityCamera::OnDragEnd(Vector3 pos) { LuaFun::MainCityDragEnd().Call(pos); }

void MainCityCamera::OnClick(Transform& obj) {
  // Clicks on objects with other tags are ignored.
  if (obj.gameObject().tag == "Building") LuaFun::MainCityClick().Call(&obj);
}

void MainCity::Describe(meta::Class<MainCity, BaseLuaMgr>& c) {
  c.Publish("Game.City");
  c.Field<&MainCity::mMainCityCamera>("mMainCityCamera", Saved | Script);
  c.Method<&MainCity::SelectBuilding>("SelectBuilding");
}

void MainCityCamera::Describe(meta::Class<MainCityCamera, Camera3D>& c) {
  c.Publish("Game.City");
  c.Field<&MainCityCamera::mCity>("mCity", Saved | Script);
  c.Field<&MainCityCamera::IsCanMoved>("IsCanMoved", Saved | Script);
}

}  // namespace game
