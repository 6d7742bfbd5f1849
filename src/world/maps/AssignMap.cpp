/*
 * Links the manager with its camera and passes the camera's gestures on to Lua. The drag callbacks
 * run only while the inherited _DragObj is set, whereas a tap is reported for whichever object was
 * hit.
 */
#include "world/maps/AssignMap.h"

#include "framework/lua/LuaFun.h"

namespace game {

void AssignMapMgr::Start() {
  MapMgr::Start();
  m_nWorldMapCamera = WireCamera(*this, kCameraChild, &AssignMapCamera::m_pWorldMap);
}

void AssignMapCamera::Move(float offsetX, float offsetY) {
  // Clearing IsCanMoved holds back only this call; drags and taps still reach Lua.
  if (IsCanMoved) Camera3D::Move(offsetX, offsetY);
}

void AssignMapCamera::OnDragStart(Vector3 pos) {
  if (_DragObj) LuaFun::AssignMapDragStart().Call(_DragObj, pos);
}

void AssignMapCamera::OnDrag(Vector3 pos) {
  if (_DragObj) LuaFun::AssignMapDragHandle().Call(_DragObj, pos);
}

void AssignMapCamera::OnDragEnd(Vector3 pos) {
  if (_DragObj) LuaFun::AssignMapDragEnd().Call(_DragObj, pos);
}

void AssignMapCamera::OnClick(Transform& obj) {
  // OnClick receives no position, so the pointer's current one is read here.
  LuaFun::AssignMapClick().Call(&obj, Vector3(GestureReader::PointerPosition()));
}

void AssignMapMgr::Describe(meta::Class<AssignMapMgr, MapMgr>& c) {
  c.Publish("Game.Assign");
  c.Field<&AssignMapMgr::m_nWorldMapCamera>("m_nWorldMapCamera", Saved | Script);
}

void AssignMapCamera::Describe(meta::Class<AssignMapCamera, Camera3D>& c) {
  c.Publish("Game.Assign");
  c.Field<&AssignMapCamera::m_pWorldMap>("m_pWorldMap", Saved | Script);
  c.Field<&AssignMapCamera::IsCanMoved>("IsCanMoved", Saved | Script);
}

}  // namespace game
