/*
 * Links the flat map's manager with its camera at the start and lets a flag block the camera's
 * movement.
 */
#include "world/maps/GveMap.h"

namespace game {

void GveMapMgr::Start() {
  MapMgr::Start();
  m_nWorldMapCamera = WireCamera(*this, kCameraChild, &GveMapCamera::m_pWorldMap);
}

void GveMapCamera::Move(float offsetX, float offsetY) {
  // A blocked offset is dropped, not saved up for when the flag is set again.
  if (IsCanMoved) Camera2D::Move(offsetX, offsetY);
}

void GveMapMgr::Describe(meta::Class<GveMapMgr, MapMgr>& c) {
  c.Publish("Game.Gve");
  c.Field<&GveMapMgr::m_nWorldMapCamera>("m_nWorldMapCamera", Saved | Script);
}

void GveMapCamera::Describe(meta::Class<GveMapCamera, Camera2D>& c) {
  c.Publish("Game.Gve");
  c.Field<&GveMapCamera::m_pWorldMap>("m_pWorldMap", Saved | Script);
  c.Field<&GveMapCamera::IsCanMoved>("IsCanMoved", Saved | Script);
}

}  // namespace game
